#pragma once
// Every minigame of the game, one row each, in the order the first sequence plays them. A row is
// all the rest of the game needs to know of a minigame: the sequence plays the rows that have a
// builder, the game scene makes a launcher for each row with a badge, and the sound set gathers
// each row's sounds.
//
// Adding a minigame: a folder src/minigames/<name>/ with its component, record, builder and
// sounds, its records in assets/data/difficulty/<name>.json, its art script under tools/art/, and
// one row below (in minigame_catalog.cpp). For example:
//
//   {.type = MinigameType::Owl, .templateName = "OwlMinigame", .recordsFile = "owl",
//    .makeRecord = MakeDifficultyRecord<OwlMinigameDifficulty>, .build = BuildOwlMinigame,
//    .launcherBadge = "launchers/owl_0", .launcherHint = "Keep the owl\nupright", .sounds = OwlSounds},
#include <span>
#include <string_view>
#include <vector>

#include "flow/base_base_minigame.h"
#include "flow/difficulty_loader.h"
#include "flow/minigame_template.h"
#include "platform/audio/clip_library.h"

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace game {

struct MinigameCatalogRow {
    MinigameType type = MinigameType::None;
    /// The template's name, which is also the name of every instance ("Init minigame <name>").
    const char* templateName = "";
    /// The records live in assets/data/difficulty/<recordsFile>.json ...
    const char* recordsFile = "";
    /// ... and are of this record type.
    DifficultyFactory makeRecord = nullptr;
    /// Assembles the minigame's objects under `root` and returns its minigame component; the row
    /// then hands it its type and records. nullptr: the minigame is still being made (its launcher
    /// shows, and opens nothing).
    BaseBaseMinigame& (*build)(engine::SceneObject& root) = nullptr;
    /// The launcher's animated badge (frame base) and its hover hint; no badge, no launcher.
    const char* launcherBadge = nullptr;
    const char* launcherHint = "";
    /// The minigame's own sounds (registered with the game's sound set at start-up).
    std::span<const engine::SoundRecipe> (*sounds)() = nullptr;
};

/// Every row, in first-sequence order.
std::span<const MinigameCatalogRow> MinigameCatalog();
/// The row whose template is called `templateName`, or nullptr.
const MinigameCatalogRow* FindCatalogRow(std::string_view templateName);

/// The template of `row` with the given records (at least one).
MinigameTemplate MinigameTemplateOf(const MinigameCatalogRow& row, DifficultyList records);
/// The template of every row with a builder, in first-sequence order, each with its records read
/// from its file (a broken file is logged and plays on default values).
std::vector<MinigameTemplate> MinigameSequence(engine::Application& app);

/// The game's whole sound set: the shared sounds, then each row's.
std::vector<engine::SoundRecipe> GameSounds();

}  // namespace game
