/*
 * Brings up the real game with its team scene and replaces the player's minigames with scripted
 * ones that a test can win or lose on demand. The constructor prepares stored settings, starts the
 * application, loads the scene and fills the list. The other methods feed input through the normal
 * input state and run frames, so the game reacts as it would to a real player.
 */
#include "support/game_scene_fixture.h"

#include "minigames/minigame_catalog.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "scenes/game_setup.h"
#include "scenes/team_scene.h"
#include "services/audio_manager.h"

namespace testing_support {

namespace {
// The constructor picks from this table with i % 9, so a change in its length must be made there
// too.
const game::MinigameType TYPES[] = {
    game::MinigameType::Pandas,  game::MinigameType::Bird,      game::MinigameType::EggHatch,
    game::MinigameType::Snake,   game::MinigameType::TurtleTap, game::MinigameType::Owl,
    game::MinigameType::CrabRun, game::MinigameType::Aligator,  game::MinigameType::None};
}

// A negative level or cinematic value leaves its key unset, as in a fresh profile. Both are stored
// before the game is registered and started, so that start-up already sees them.
GameSceneFixture::GameSceneFixture(int storedLevel, int cinematicShowed, int minigameCount) {
    app = MakeTestApp();
    if (storedLevel >= 0) app->Settings().SetInt("Difficulty", storedLevel);
    if (cinematicShowed >= 0) app->Settings().SetInt("GameMenu.isCinematicShowed", cinematicShowed);
    game::RegisterGame(*app);
    app->Start();
    // As in the game, the stored sound switch is applied (a moment after the first scene) before
    // the game scene comes up.
    RunFor(*app, game::AudioManager::INIT_AFTER_LOAD_DELAY + 0.05);
    const int index = app->Scenes().IndexOf(game::TEAM_SCENE_NAME);
    // Loads at once rather than over later frames, which is why the next lines can already search
    // the new scene.
    app->Scenes().LoadImmediately(index);
    player = app->GetWorld().ActiveScene().FindRoot("Player")->GetComponent<game::Player>();
    menu = app->GetWorld().ActiveScene().FindRoot("GameMenu")->GetComponent<game::GameMenu>();
    player->minigames.clear();
    for (int i = 0; i < minigameCount; ++i) {
        const std::string name = "Scripted" + std::to_string(i);
        // Types repeat after nine entries: entry 8 gets None and entry 9 gets Pandas again, while
        // the names stay unique.
        const game::MinigameType type = TYPES[i % 9];
        // The type is captured by value because the function is stored in the list and outlives
        // this pass of the loop.
        player->minigames.push_back(
            {{name, [type](engine::SceneObject& root) { root.AddComponent<ScriptedMinigame>().type = type; }}, type});
    }
}

// Null when no minigame runs, and also when the running one is not a scripted one.
ScriptedMinigame* GameSceneFixture::Running() { return dynamic_cast<ScriptedMinigame*>(player->CurrMinigame()); }

// Reads the player's list as it stands now, not the order in which the constructor filled it.
std::vector<std::string> GameSceneFixture::Order() {
    std::vector<std::string> names;
    for (const auto& m : player->minigames) names.push_back(m.tmpl.name);
    return names;
}

// Press and release are both fed before a single frame, so the game sees a whole keystroke within
// that frame.
void GameSceneFixture::Key(engine::Key key) {
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = key;
    app->Input().Feed(down);
    engine::InputEvent up = down;
    up.type = engine::InputEvent::Type::KeyUp;
    app->Input().Feed(up);
    app->RunFrame();
}

void GameSceneFixture::PressPointer() {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::PointerDown;
    e.position = {5, 5};
    app->Input().Feed(e);
    app->RunFrame();
    // The press has had a frame of its own, so the game sees the pointer held before it is
    // released here.
    e.type = engine::InputEvent::Type::PointerUp;
    app->Input().Feed(e);
    app->RunFrame();
}

// Finds the object by path and clicks the centre of its rectangle on screen. A wrong path throws,
// so the test stops instead of clicking elsewhere.
void GameSceneFixture::Click(const std::string& path) {
    engine::SceneObject* o = engine::FindObjectByPath(*app, path);
    if (!o) throw std::runtime_error("no object " + path);
    const engine::Vec2 centre = app->ScreenRectOf(*o).Center();
    engine::InputEvent e;
    // The pointer is moved onto the target before the press, in the same frame, as a real mouse
    // would arrive first.
    e.type = engine::InputEvent::Type::PointerMove;
    e.position = centre;
    app->Input().Feed(e);
    e.type = engine::InputEvent::Type::PointerDown;
    app->Input().Feed(e);
    app->RunFrame();
    e.type = engine::InputEvent::Type::PointerUp;
    app->Input().Feed(e);
    app->RunFrame();
}

// Ends every entry of the list the same way, by winning or losing it. With three entries that is
// three minigames in turn, and an exception names the entry at which none was running.
void GameSceneFixture::PlaySequence(bool win) {
    player->StartLoop();
    for (size_t i = 0; i < player->minigames.size(); ++i) {
        // The frame lets the player bring up the next minigame before it is looked for.
        Frames(1);
        ScriptedMinigame* m = Running();
        if (!m) throw std::runtime_error("no minigame running at entry " + std::to_string(i));
        if (win)
            m->Win();
        else
            m->Lose();
    }
    Frames(2);
}

// Counts the catalogue rows that have a launcher badge, so that tests follow the catalogue instead
// of a fixed number.
int LauncherCount() {
    int count = 0;
    for (const game::MinigameCatalogRow& row : game::MinigameCatalog()) count += row.launcherBadge ? 1 : 0;
    return count;
}

}  // namespace testing_support
