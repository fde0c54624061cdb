/*
 * Holds the table of minigames and the lookups and lists made from it. MinigameSequence loads the
 * records of each row that has a builder and wraps both in a template, GameSounds gathers the
 * sound recipes, and two searches go by template name or by type. Pointers to rows are handed out
 * and kept, so the table must stay in place once built.
 */
#include "minigames/minigame_catalog.h"

#include "audio/shared_sounds.h"
#include "minigames/bird/bird_row.h"
#include "minigames/crab/crab_row.h"
#include "minigames/croco/croco_row.h"
#include "minigames/egg/egg_hatch_row.h"
#include "minigames/owl/owl_row.h"
#include "minigames/panda/panda_row.h"
#include "minigames/snake/snake_row.h"
#include "minigames/turtleflipper/turtle_flipper_row.h"
#include "minigames/turtletap/turtle_tap_row.h"
#include "platform/core/scene_object.h"

namespace game {

std::span<const MinigameCatalogRow> MinigameCatalog() {
    // Static, so the rows are built on the first call and the span stays valid afterwards.
    static const MinigameCatalogRow rows[] = {
        PandaRow(), BirdRow(), EggHatchRow(), SnakeRow(),         TurtleTapRow(),
        OwlRow(),   CrabRow(), CrocoRow(),    TurtleFlipperRow(),
    };
    return rows;
}

const MinigameCatalogRow* FindCatalogRow(std::string_view templateName) {
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (templateName == row.templateName) return &row;
    return nullptr;
}

const char* MinigameTypeName(MinigameType type) {
    // A row left at the default type None is never matched.
    if (type != MinigameType::None)
        for (const MinigameCatalogRow& row : MinigameCatalog())
            if (row.type == type) return row.typeName;
    return "None";
}

MinigameTemplate MinigameTemplateOf(const MinigameCatalogRow& row, DifficultyList records) {
    // The closure keeps this pointer, so the row must outlive the template; a temporary row would
    // leave it dangling.
    const MinigameCatalogRow* source = &row;
    engine::Template tmpl{row.templateName, [source, records = std::move(records)](engine::SceneObject& root) {
                              BaseBaseMinigame& game = source->build(root);
                              // Type and records are set after build returns, so a builder cannot
                              // rely on them.
                              game.type = source->type;
                              game.SetDifficulties(records);
                          }};
    return {std::move(tmpl), row.type};
}

std::vector<MinigameTemplate> MinigameSequence(engine::Application& app) {
    std::vector<MinigameTemplate> sequence;
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.build)
            sequence.push_back(MinigameTemplateOf(row, LoadDifficulties(app, row.recordsFile, row.makeRecord)));
    return sequence;
}

std::vector<engine::SoundRecipe> GameSounds() {
    const std::span<const engine::SoundRecipe> shared = SharedSounds();
    std::vector<engine::SoundRecipe> sounds(shared.begin(), shared.end());
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.sounds)
            for (const engine::SoundRecipe& recipe : row.sounds()) sounds.push_back(recipe);
    return sounds;
}

}  // namespace game
