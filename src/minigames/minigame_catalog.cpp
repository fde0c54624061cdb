/*
 * Holds the table that ties each minigame's builder, record type, launcher and sounds together,
 * and turns it into what the game runs on. MinigameSequence walks the rows in order, loads each
 * row's records and has MinigameTemplateOf wrap them with the row's builder, so the objects are
 * made later, when the template is run on a root. GameSounds walks the same rows for their sound
 * recipes. The table is constant and lives as long as the program, which is why rows can be handed
 * out and kept by pointer.
 */
#include "minigames/minigame_catalog.h"

#include "audio/shared_sounds.h"
#include "minigames/bird/bird_minigame_difficulty.h"
#include "minigames/bird/bird_sounds.h"
#include "minigames/bird/bird_template.h"
#include "minigames/crab/crab_minigame_difficulty.h"
#include "minigames/crab/crab_sounds.h"
#include "minigames/crab/crab_template.h"
#include "minigames/croco/croco_sounds.h"
#include "minigames/croco/croco_template.h"
#include "minigames/croco/crocodile_minigame_difficulty.h"
#include "minigames/egg/egg_hatch_minigame_difficulty.h"
#include "minigames/egg/egg_hatch_sounds.h"
#include "minigames/egg/egg_hatch_template.h"
#include "minigames/owl/owl_minigame_difficulty.h"
#include "minigames/owl/owl_sounds.h"
#include "minigames/owl/owl_template.h"
#include "minigames/panda/panda_minigame_difficulty.h"
#include "minigames/panda/panda_sounds.h"
#include "minigames/panda/panda_template.h"
#include "minigames/snake/snake_minigame_difficulty.h"
#include "minigames/snake/snake_sounds.h"
#include "minigames/snake/snake_template.h"
#include "minigames/turtleflipper/turtle_flipper_sounds.h"
#include "minigames/turtleflipper/turtle_flipper_template.h"
#include "minigames/turtletap/turtle_minigame_difficulty.h"
#include "minigames/turtletap/turtle_tap_sounds.h"
#include "minigames/turtletap/turtle_tap_template.h"
#include "platform/core/scene_object.h"

namespace game {

namespace {

// Row order is play order, so moving a row changes the sequence. The record type in makeRecord has
// to match the one the row's minigame reads: OwlMinigame, for one, takes its record as
// OwlMinigameDifficulty. Fields a row leaves out keep their defaults, so the last row has a null
// badge and an empty hint.
constexpr MinigameCatalogRow ROWS[] = {
    {.type = MinigameType::Pandas, .templateName = "PandaMinigame", .recordsFile = "panda",
     .makeRecord = MakeDifficultyRecord<PandaMinigameDifficulty>, .build = BuildPandaMinigame,
     .launcherBadge = "launchers/panda_0", .launcherHint = "Find the panda\nthat is different", .sounds = PandaSounds},
    {.type = MinigameType::Bird, .templateName = "BirdSongMinigame", .recordsFile = "bird",
     .makeRecord = MakeDifficultyRecord<BirdMinigameDifficulty>, .build = BuildBirdSongMinigame,
     .launcherBadge = "launchers/bird_0", .launcherHint = "Sing the bird's\nsong back", .sounds = BirdSounds},
    {.type = MinigameType::EggHatch, .templateName = "EggHatchMinigame", .recordsFile = "egg",
     .makeRecord = MakeDifficultyRecord<EggHatchMinigameDifficulty>, .build = BuildEggHatchMinigame,
     .launcherBadge = "launchers/chick_0", .launcherHint = "Rub the egg\nuntil it hatches", .sounds = EggHatchSounds},
    {.type = MinigameType::Snake, .templateName = "SnakeMinigame", .recordsFile = "snake",
     .makeRecord = MakeDifficultyRecord<SnakeMinigameDifficulty>, .build = BuildSnakeMinigame,
     .launcherBadge = "launchers/snake_0", .launcherHint = "Guide the snake\nto its treat", .sounds = SnakeSounds},
    {.type = MinigameType::TurtleTap, .templateName = "TurtleTupperMinigame", .recordsFile = "turtletap",
     .makeRecord = MakeDifficultyRecord<TurtleMinigameDifficulty>, .build = BuildTurtleTapMinigame,
     .launcherBadge = "launchers/turtle_0", .launcherHint = "Wake every\nturtle", .sounds = TurtleTapSounds},
    {.type = MinigameType::Owl, .templateName = "OwlMinigame", .recordsFile = "owl",
     .makeRecord = MakeDifficultyRecord<OwlMinigameDifficulty>, .build = BuildOwlMinigame,
     .launcherBadge = "launchers/owl_0", .launcherHint = "Keep the owl\nupright", .sounds = OwlSounds},
    {.type = MinigameType::CrabRun, .templateName = "CrabMinigame", .recordsFile = "crab",
     .makeRecord = MakeDifficultyRecord<CrabMinigameDifficulty>, .build = BuildCrabMinigame,
     .launcherBadge = "launchers/crab_0", .launcherHint = "Help the crab\ndodge the rocks", .sounds = CrabSounds},
    {.type = MinigameType::Aligator, .templateName = "CrocoMinigame", .recordsFile = "croco",
     .makeRecord = MakeDifficultyRecord<CrocodileMinigameDifficulty>, .build = BuildCrocoMinigame,
     .launcherBadge = "launchers/crocodile_0", .launcherHint = "Brush the\ncrocodile's teeth", .sounds = CrocoSounds},
    // Plays in the sequence only: it has no launcher and no record of its own.
    {.type = MinigameType::None, .templateName = "TurtleFlipperMinigame", .recordsFile = "flipper",
     .makeRecord = MakeDifficultyRecord<BaseMinigameDifficulty>, .build = BuildTurtleFlipperMinigame,
     .sounds = TurtleFlipperSounds},
};

}  // namespace

// A view of the table itself, with nothing copied; it stays valid for the whole run.
std::span<const MinigameCatalogRow> MinigameCatalog() { return ROWS; }

// Compares the text, not the pointers, and case counts. The first match wins, so a second row with
// the same template name would not be found. The result points into the table and needs no
// freeing.
const MinigameCatalogRow* FindCatalogRow(std::string_view templateName) {
    for (const MinigameCatalogRow& row : ROWS)
        if (templateName == row.templateName) return &row;
    return nullptr;
}

// The row must have a builder, as the template calls it without a check. The template also keeps a
// pointer to the row, so the row has to outlive it: pass one from the table, not a local copy. The
// records are moved in and stay with the template, ready for each time it is run.
MinigameTemplate MinigameTemplateOf(const MinigameCatalogRow& row, DifficultyList records) {
    const MinigameCatalogRow* source = &row;
    engine::Template tmpl{row.templateName, [source, records = std::move(records)](engine::SceneObject& root) {
                              // The type and records are set only after the builder returns, so a
                              // builder can't use them while it assembles the objects.
                              BaseBaseMinigame& game = source->build(root);
                              game.type = source->type;
                              game.SetDifficulties(records);
                          }};
    // The type travels beside the template, so it can be read without building the minigame.
    return {std::move(tmpl), row.type};
}

std::vector<MinigameTemplate> MinigameSequence(engine::Application& app) {
    std::vector<MinigameTemplate> sequence;
    // Rows without a builder are skipped here, before their records are loaded, which also keeps
    // the null builder out of the template.
    for (const MinigameCatalogRow& row : ROWS)
        if (row.build)
            sequence.push_back(MinigameTemplateOf(row, LoadDifficulties(app, row.recordsFile, row.makeRecord)));
    return sequence;
}

// Recipes are copied in table order behind the shared ones, and a row with no sounds function adds
// nothing. Names are not compared, so a recipe listed twice ends up in the result twice.
std::vector<engine::SoundRecipe> GameSounds() {
    const std::span<const engine::SoundRecipe> shared = SharedSounds();
    std::vector<engine::SoundRecipe> sounds(shared.begin(), shared.end());
    for (const MinigameCatalogRow& row : ROWS)
        if (row.sounds)
            for (const engine::SoundRecipe& recipe : row.sounds()) sounds.push_back(recipe);
    return sounds;
}

}  // namespace game
