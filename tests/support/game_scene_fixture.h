#pragma once
// A headless application with the game's services and the real game scene, whose minigame list
// can be replaced by small scripted minigames that end when a test tells them to.
#include <memory>
#include <string>
#include <vector>

#include "flow/base_base_minigame.h"
#include "flow/game_menu.h"
#include "flow/player.h"
#include "platform/input/input_state.h"
#include "test_app.h"

namespace testing_support {

/// A minigame that does nothing until Win() or Lose() is called.
class ScriptedMinigame : public game::BaseBaseMinigame {
public:
    void Win() {
        isPlaying = false;
        ShowWinAnimation();
    }
    void Lose() {
        isPlaying = false;
        ShowLoseAnimation();
    }
};

class GameSceneFixture {
public:
    /// Builds the app (settings in `profile`, or in memory), the services and the game scene, with
    /// `storedLevel` and `cinematicShowed` stored first when given (negative: leave absent).
    explicit GameSceneFixture(int storedLevel = -1, int cinematicShowed = 1, int minigameCount = 3);

    engine::Application& App() { return *app; }
    game::Player& Player() { return *player; }
    game::GameMenu& Menu() { return *menu; }
    /// The running scripted minigame, or nullptr.
    ScriptedMinigame* Running();
    /// The template names in the present sequence order.
    std::vector<std::string> Order();
    void Frames(int n) { RunFrames(*app, n); }
    void For(double seconds) { RunFor(*app, seconds); }
    void Key(engine::Key key);
    void PressPointer();
    /// Clicks the centre of the object at `path` (down, a frame, up, a frame).
    void Click(const std::string& path);
    /// Plays the whole sequence, each entry ended by a loss or a win.
    void PlaySequence(bool win);

    std::unique_ptr<engine::Application> app;
    game::Player* player = nullptr;
    game::GameMenu* menu = nullptr;
};

/// The launchers the catalog gives the menu: at this level every one of them is open.
int LauncherCount();

}  // namespace testing_support
