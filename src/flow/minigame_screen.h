#pragma once
// The screen every minigame shows over its play field, built the same way everywhere: the help
// card (a picture of the gesture, one verb and one short line), the countdown bar, the home and
// help buttons in the top-right corner, the hidden debug line, and the gentle win and lose pictures
// with their sounds and sparkles. The base minigame keeps it (BaseBaseMinigame::screen) and answers
// its buttons; automation finds its parts by name: "Help", "Timer", "HomeButton", "HelpButton",
// "DebugText", "WinAnimation", "LoseAnimation".
//
// The field names are the game's own; a minigame whose pictures the game calls `WinAnimation` and
// `LoseAnimation` finds them here as winAnimation and loseAnimation, in one casing for all.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
class UiGroup;
}  // namespace engine

namespace game {

/// What the help card shows.
struct HelpCard {
    std::string gesture;  ///< frame sequence base, e.g. "minigame/gesture_tap_0"
    std::string verb;     ///< one word in capitals: "TAP!"
    std::string line;     ///< at most one short line
    /// What plays it from the keyboard and from a pad, shown in the gesture's place when the last
    /// press was a key or a pad button ("\u2190 \u2192", "1 2 3 4 5"); empty: the gesture stays.
    std::string keys;
    std::string pad;
};

/// The animal of the end pictures: where it stands, and (as frame bases, "snake/snake_happy_0")
/// the picture of it each end shows there — happy on a win, gently sleepy or shrugging on a loss.
/// An empty frame base shows no picture: the animal is still in its field and shows its own end
/// pose. Every badge goes beside the animal, up and to its right, the same way in every minigame.
struct EndAnimal {
    std::string win;
    std::string lose;
    /// The animal's centre and size, reference pixels from the bottom-left.
    engine::Vec2 at{800, 480};
    float size = 600;
    /// The badge goes above the animal instead, for a field that leaves no room beside it.
    bool badgeAbove = false;
    /// The win picture's jingle; empty for a minigame that plays a win sound of its own.
    std::string winJingle = "WinJingle";
};

struct MinigameScreen {
    /// Local y the help card slides to while it fades out, and how long that takes (coming back
    /// takes as long).
    static constexpr float HELP_HIDE_Y = 100;
    static constexpr float HELP_HIDE_TIME = 0.2f;
    /// The home and help buttons: their size and their row along the top edge, right of the
    /// countdown (reference pixels from the bottom-left). On a phone held sideways the canvas is
    /// about 390 CSS pixels tall, so this is some 52 there: more than a small fingertip.
    static constexpr float CORNER_BUTTON_SIZE = 144;
    static constexpr engine::Vec2 HOME_BUTTON_CENTRE{1920 - 30 - CORNER_BUTTON_SIZE / 2,
                                                     1080 - 24 - CORNER_BUTTON_SIZE / 2};
    static constexpr engine::Vec2 HELP_BUTTON_CENTRE{HOME_BUTTON_CENTRE.x - CORNER_BUTTON_SIZE - 32,
                                                     HOME_BUTTON_CENTRE.y};

    /// The canvas everything below lives on (a child "Canvas" of the minigame's root).
    engine::Ref<engine::SceneObject> canvas;
    /// The layer for the minigame's own buttons (a child "Controls" filling the canvas): over the
    /// help card, under the corner buttons and under the end pictures' shade, which dims them.
    engine::Ref<engine::SceneObject> controls;
    /// The help card shown at the start.
    engine::Ref<engine::UiGroup> helpGroup;
    /// The countdown: the remaining fraction of it (a slider, despite the name); empty when the
    /// minigame has none.
    engine::Ref<engine::Slider> timerTextField;
    /// Back to the zoo menu without an outcome, as Escape ("HomeButton").
    engine::Ref<engine::Button> homeButton;
    /// Shows the help card again ("HelpButton").
    engine::Ref<engine::Button> helpButton;
    /// Where the help card stands while shown (reference pixels from the bottom-left), and its scale.
    engine::Vec2 helpCentre;
    float helpScale = 1;
    /// The debug line: kept up to date for testers, never shown to players.
    engine::Ref<engine::Text> debugTextField;
    /// The end pictures, inactive until the end.
    engine::Ref<engine::SceneObject> winAnimation, loseAnimation;

    /// Writes the debug line (nothing when there is none).
    void SetDebugText(const std::string& text) const;
    /// The debug line as it stands ("" when there is none).
    std::string DebugText() const;
    /// Shows the win or the lose picture; it pops in with its jingle (and, for a win, sparkles).
    void ShowEndPicture(bool win) const;
    /// Moves the help card to `centre` (reference pixels from the bottom-left) at `scale`, for a
    /// minigame whose play field needs the middle of the screen.
    void PlaceHelp(engine::Vec2 centre, float scale);
    /// Slides the help card to HELP_HIDE_Y while its alpha fades to 0, both linear over
    /// HELP_HIDE_TIME; its pointer settings stay as they are.
    void HideHelp() const;
    /// Brings the hidden (or hiding) help card back to its place, fading in over HELP_HIDE_TIME.
    void ShowHelp() const;
};

/// Builds the screen under `root`: help card, the countdown bar when `withTimer`, the home and help
/// buttons (their clicks are the minigame's to bind), the debug line (switched off) and the two end
/// pictures (inactive, over the buttons) with `animal` ("Animal") and the badge ("Badge") beside it.
MinigameScreen BuildMinigameScreen(engine::SceneObject& root, const HelpCard& help, bool withTimer,
                                   const EndAnimal& animal);

}  // namespace game
