#pragma once
// Every minigame of the game, one row each, in the order the first sequence plays them. A row is
// all the rest of the game needs to know of a minigame: the sequence plays the rows that have a
// builder, the game scene makes a launcher for each row with a badge, the sound set gathers each
// row's sounds, the how-to-play popup shows each row's page and the loading screen its tip.
//
// Adding a minigame: a folder src/minigames/<name>/ with its component, record, builder, sounds
// and its row (<name>_row.h/.cpp: `<Name>Row()`, holding every word the player reads of it, each
// marked N_() for the translators), its records in assets/data/difficulty/<name>.json, its art
// script under tools/art/, and one call to `<Name>Row()` in the list of minigame_catalog.cpp. For
// example (minigames/owl/owl_row.cpp):
//
//   {.type = MinigameType::Owl, .typeName = "Owl", .templateName = "OwlMinigame", .recordsFile = "owl",
//    .makeRecord = MakeDifficultyRecord<OwlMinigameDifficulty>, .build = BuildOwlMinigame,
//    .launcherBadge = "launchers/owl_0", .launcherHint = N_("Keep the owl\nupright"), .sounds = OwlSounds,
//    .howTo = {"howto/owl", N_("Wobbly owl"), N_("Keep the owl standing\nwith the left and right buttons")},
//    .loadingTip = N_("Owl: press left and right to keep the owl standing up.")}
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

/// A minigame's page of the how-to-play popup, short enough for a parent to read aloud.
struct HowToPlayPage {
    /// The big picture's sprite name: the animal and the gesture at once, for a child who cannot
    /// read the line.
    const char* picture = "";
    const char* title = "";
    /// One or two lines.
    const char* text = "";
};

/// A launcher's pen on the zoo grounds, mended once the launcher opens.
struct ZooPen {
    /// The habitat's pictures are menu/pen_<habitat>_broken and menu/pen_<habitat>_mended.
    const char* habitat = nullptr;
    /// The first frame of the idle sequence of the animal that comes back to it.
    const char* animal = nullptr;
};

struct MinigameCatalogRow {
    MinigameType type = MinigameType::None;
    /// The type's name, as objects and scripts call it ("Launcher<typeName>"); "None" for no type.
    const char* typeName = "None";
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
    /// The launcher's pen on the zoo grounds; a launcher without one has no pen.
    ZooPen pen = {};
    /// The minigame's own sounds (registered with the game's sound set at start-up).
    std::span<const engine::SoundRecipe> (*sounds)() = nullptr;
    /// Its page of the how-to-play popup.
    HowToPlayPage howTo;
    /// Its line among the loading screen's tips (two lines of the tip field at most); nullptr: none.
    const char* loadingTip = nullptr;
};

/// Every row, in first-sequence order.
std::span<const MinigameCatalogRow> MinigameCatalog();
/// The row whose template is called `templateName`, or nullptr.
const MinigameCatalogRow* FindCatalogRow(std::string_view templateName);
/// The name of `type` as its row gives it; "None" for a type no row carries.
const char* MinigameTypeName(MinigameType type);

/// The template of `row` with the given records (at least one).
MinigameTemplate MinigameTemplateOf(const MinigameCatalogRow& row, DifficultyList records);
/// The template of every row with a builder, in first-sequence order, each with its records read
/// from its file (a broken file is logged and plays on default values).
std::vector<MinigameTemplate> MinigameSequence(engine::Application& app);

/// The game's whole sound set: the shared sounds, then each row's.
std::vector<engine::SoundRecipe> GameSounds();

}  // namespace game
