/*
 * Plays the real game as a seeded random player and reports the first thing that goes wrong. Run
 * starts the game process and repeats a cycle: a burst of random input, a way back to an idle
 * menu, a check that the menu still answers, and a check of the saved level. Commands pass through
 * Send, which spots errors and exits, and Look turns the game's object listing into the screen on
 * which decisions are based. The failure text is shared by all steps: once it is set, Send does
 * nothing and the loops end, so the walk unwinds without further input.
 */
#include "monkey/monkey_walk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

// Random points are drawn and clamped to this size, so it has to match the screen the game reports
// its rectangles in.
constexpr int SCREEN_W = 1280, SCREEN_H = 720;
// Each step also waits 0.3 s, so a walk that can only wait 0.5 s at a time gives the game about 32
// s to settle before it is failed.
constexpr int MAX_STEPS_BACK = 40;
constexpr const char* MAIN_MENU_POPUPS[] = {"SettingsMenu", "HowToPlayMenu", "CreditsMenu"};
// Escape must stay first: PressKey picks it by its own odds and draws the others from indices 1 to
// 6.
constexpr const char* KEYS[] = {"escape", "space", "left", "right", "up", "down", "return"};

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Any overlap with the screen is enough: x = -50 with width 60 still counts. Empty rectangles are
// refused, which PickTarget relies on when it draws a point between x and x + w - 1.
bool OnScreen(const ListedObject& o) {
    return o.Shown() && o.w > 0 && o.h > 0 && o.x < SCREEN_W && o.y < SCREEN_H && o.x + o.w > 0 && o.y + o.h > 0;
}

bool TakesPointer(const ListedObject& o) {
    return o.interactable && (o.Has("Button") || o.Has("Toggle") || o.Has("Slider") || o.Has("Dropdown") ||
                              o.Has("PointerEvents") || o.Has("Collider"));
}

// An object that is not in the listing counts as unusable, so callers need no null check.
bool Usable(const std::vector<ListedObject>& screen, const std::string& path) {
    const ListedObject* o = FindListed(screen, path);
    return o && o->Shown() && o->interactable;
}

bool InGameScene(const std::vector<ListedObject>& screen) { return FindListed(screen, "Player") != nullptr; }

// rfind with position 0 is a starts-with test. Only children of Player match, not Player itself,
// which is there throughout the game scene.
bool MinigameRunning(const std::vector<ListedObject>& screen) {
    return std::any_of(screen.begin(), screen.end(),
                       [](const ListedObject& o) { return o.path.rfind("Player/", 0) == 0; });
}

bool Loading(const std::vector<ListedObject>& screen) {
    const ListedObject* o = FindListed(screen, "LoadingScreen");
    return o && o->Shown();
}

/// The main menu scene with no popup or list open.
bool MainMenuIdle(const std::vector<ListedObject>& screen) {
    if (!Usable(screen, "Canvas/MainMenu/PlayButton") || Loading(screen) || FindListed(screen, "DropdownList"))
        return false;
    for (const char* popup : MAIN_MENU_POPUPS) {
        const ListedObject* panel = FindListed(screen, std::string("Canvas/") + popup + "/Panel");
        if (panel && panel->active) return false;
    }
    return true;
}

/// The game scene's menu, with nothing playing or shown over it.
bool GameMenuIdle(const std::vector<ListedObject>& screen) {
    const ListedObject* credits = FindListed(screen, "Canvas/Credits");
    const ListedObject* story = FindListed(screen, "Canvas/Story");
    const ListedObject* logo = FindListed(screen, "Canvas/Logo");
    // Credits, story or logo missing from the listing count as not being in the way; only ones
    // that are present can make the menu busy.
    return Usable(screen, "Canvas/Menu/PlayButton") && !MinigameRunning(screen) && !Loading(screen) &&
           (!credits || !credits->Shown()) && (!story || !story->active) && (!logo || !logo->Shown());
}

/// Names for what the screen shows: menus, popups, cinematics and the minigame playing.
std::vector<std::string> ScreensShown(const std::vector<ListedObject>& screen) {
    std::vector<std::string> names;
    const auto shown = [&](const char* path) {
        const ListedObject* o = FindListed(screen, path);
        return o && o->Shown();
    };
    static const std::pair<const char*, const char*> PARTS[] = {{"Canvas/MainMenu/PlayButton", "MainMenu"},
                                                                {"Canvas/SettingsMenu/Panel", "Settings"},
                                                                {"Canvas/HowToPlayMenu/Panel", "HowToPlay"},
                                                                {"Canvas/CreditsMenu/Panel", "MainMenuCredits"},
                                                                {"DropdownList", "ScreenSizeList"},
                                                                {"LoadingScreen", "Loading"},
                                                                {"Canvas/Menu/PlayButton", "GameMenu"},
                                                                {"Canvas/Credits", "GameCredits"},
                                                                {"Canvas/Story/Rundown", "Intro"},
                                                                {"Canvas/Story/Restored", "Ending"},
                                                                {"Canvas/Logo", "Logo"}};
    for (const auto& [path, name] : PARTS)
        if (shown(path)) names.push_back(name);
    // 7 is the length of "Player/". Only direct children are named: "Player/A" gives "A", while
    // "Player/A/B" has another slash and is skipped.
    for (const ListedObject& o : screen)
        if (o.path.rfind("Player/", 0) == 0 && o.path.find('/', 7) == std::string::npos)
            names.push_back(o.path.substr(7));
    return names;
}

/// One step towards a menu from wherever the walk left the game, as a player would take it.
std::string StepBack(const std::vector<ListedObject>& screen, bool alternate) {
    // The order goes from the topmost layer down: an open list is closed before the popup under
    // it, and a popup before anything in the scene. Escape is sent only in the game scene, after
    // loading is ruled out.
    if (Usable(screen, "DropdownList/Blocker")) return "click DropdownList/Blocker";
    for (const char* popup : MAIN_MENU_POPUPS) {
        const std::string back = std::string("Canvas/") + popup + "/Panel/BackButton";
        if (Usable(screen, back)) return "click " + back;
    }
    if (Loading(screen) || !InGameScene(screen)) return "wait 0.5";
    if (MinigameRunning(screen)) return "key escape";
    const ListedObject* credits = FindListed(screen, "Canvas/Credits");
    // BackToMenu sets alternate on every second step, so the credits are left by Escape on one
    // step and by their button on the next if they are still up.
    if (credits && credits->Shown())
        return alternate && Usable(screen, "Canvas/Credits/Panel/CreditsBackButton")
                   ? "click Canvas/Credits/Panel/CreditsBackButton"
                   : "key escape";
    const ListedObject* story = FindListed(screen, "Canvas/Story");
    if (story && story->active) return "key space";  // any key skips a cinematic
    return "wait 0.5";
}

/// Whether a release at (x, y) may press an exit button: the one way a tap quits the game.
bool OnExitButton(const std::vector<ListedObject>& screen, int x, int y) {
    return std::any_of(screen.begin(), screen.end(), [&](const ListedObject& o) {
        // The path must end in "ExitButton", which is 10 characters. The length test comes first
        // because the subtraction would wrap round on a shorter path.
        return o.Shown() && o.path.size() >= 10 && o.path.compare(o.path.size() - 10, 10, "ExitButton") == 0 &&
               o.Contains(x, y);
    });
}

/// The level in the profile's settings file; 0 before the first save, as the game reads it.
int StoredLevel(const std::filesystem::path& profile, std::string& problem) {
    const std::filesystem::path file = profile / "settings.json";
    if (!std::filesystem::exists(file)) return 0;
    // With these arguments a parse error yields a discarded value instead of an exception, so
    // broken JSON becomes a reported problem. The return value -1 tells CheckLevel to read that
    // problem.
    const nlohmann::json settings = nlohmann::json::parse(Read(file), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        problem = "settings.json is not a JSON object: " + Read(file);
        return -1;
    }
    const auto found = settings.find("Difficulty");
    if (found == settings.end()) return 0;
    if (!found->is_number_integer()) {
        problem = "the stored level is not an integer: " + found->dump();
        return -1;
    }
    return found->get<int>();
}

}  // namespace

// The error file sits beside the profile, not in it: a profile "p" gives "p-stderr.txt". One seed
// drives both this generator and the game, so a walk can be repeated.
MonkeyWalk::MonkeyWalk(std::uint64_t seed_, std::filesystem::path profile_)
    : seed(seed_), profile(std::move(profile_)), errors(profile.string() + "-stderr.txt"), rng(seed_) {}

MonkeyWalk::~MonkeyWalk() {
    // The process goes first, because its standard error is redirected into the file removed next.
    game.reset();
    std::filesystem::remove(errors);
}

// Returns an empty string for a good walk, otherwise the report of the first failure. The
// CheckLevel before the loop sets the level that later checks compare with.
std::string MonkeyWalk::Run(int bursts) {
    Launch();
    CheckLevel();
    for (int i = 0; i < bursts && failure.empty(); ++i) {
        Burst();
        BackToMenu();
        CheckMenuAnswers();
        CheckLevel();
    }
    Send("quit");
    // "quit" is answered before the game goes down; its exit status and standard error say how.
    if (failure.empty() && EndedCleanly("quit")) CheckLevel();
    return failure;
}

std::string MonkeyWalk::CommandList() const {
    std::string out;
    for (const std::string& c : commands) out += c + "\n";
    return out;
}

void MonkeyWalk::Launch() {
    // The redirection empties the error file on every start, so the output of an ended game must
    // be read before this is called. A restart keeps seed and profile, and with them the saved
    // progress.
    game = std::make_unique<GameProcess>("--headless --log --seed " + std::to_string(seed) + " --profile " +
                                         profile.string() + " --script - 2>" + errors.string());
    if (!commands.empty()) commands.push_back("# restart");
}

void MonkeyWalk::Fail(const std::string& what) {
    // The first failure is kept, as later ones are mostly its consequences.
    if (!failure.empty()) return;
    std::ostringstream out;
    out << what << "\nlast screen (" << lastScreen.size() << " objects):\n";
    for (const ListedObject& o : lastScreen)
        if (o.Shown()) out << "  " << o.path << " [" << o.x << ' ' << o.y << ' ' << o.w << ' ' << o.h << "]\n";
    const std::string stderrText = Read(errors);
    out << "game's standard error (last 4000 characters):\n"
        << stderrText.substr(stderrText.size() > 4000 ? stderrText.size() - 4000 : 0);
    failure = out.str();
}

// Sends one command and returns its output. With mayQuit set, a clean exit is accepted and the
// game is started again; without it, the same exit is a failure. An empty result means a failure
// or a restart, so callers look at the failure text or at a fresh screen.
std::string MonkeyWalk::Send(const std::string& command, bool mayQuit) {
    if (!failure.empty()) return "";
    // Listings are read before nearly every action and change nothing, so they would only swell
    // the command list.
    if (command != "tree") commands.push_back(command);
    const std::string out = game->Send(command);
    if (out.find("error:") != std::string::npos) {
        Fail("'" + command + "' printed an error:\n" + out);
        return "";
    }
    bool answered = game->Answered();
    if (answered && mayQuit) {
        // A quit is answered first and takes effect after the frame: one more frame tells.
        commands.push_back("frames 1");
        game->Send("frames 1");
        answered = game->Answered();
    }
    // No answer means the process is gone. If it ended badly, EndedCleanly has already recorded
    // the failure and the output is simply passed back.
    if (answered || !EndedCleanly(command)) return out;
    if (!mayQuit) {
        Fail("the game quit by itself during '" + command + "'");
        return "";
    }
    ++restarts;
    // The level is checked against what the ended game saved, before the new process can write to
    // the same profile.
    CheckLevel();
    Launch();
    return "";
}

// Collects the exit status, then searches standard error even when the status is 0, since some
// sanitizer findings are printed without stopping the program. Must be called once per process,
// before the next Launch.
bool MonkeyWalk::EndedCleanly(const std::string& command) {
    const int status = game->Finish();
    const std::string stderrText = Read(errors);
    if (status != 0)
        Fail("the game ended with status " + std::to_string(status) + " during '" + command + "'");
    else if (stderrText.find("Sanitizer") != std::string::npos ||
             stderrText.find("runtime error") != std::string::npos || stderrText.find("error:") != std::string::npos)
        Fail("the game reported an error or a sanitizer finding before it ended");
    return failure.empty();
}

std::vector<ListedObject> MonkeyWalk::Look() {
    const std::string out = Send("tree");
    // After a failure the list is empty and lastScreen keeps the last good listing, which is what
    // the report shows.
    if (!failure.empty()) return {};
    lastScreen = ParseTree(out);
    for (std::string& name : ScreensShown(lastScreen)) screensSeen.insert(std::move(name));
    return lastScreen;
}

int MonkeyWalk::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
double MonkeyWalk::Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); }

void MonkeyWalk::Burst() {
    // One burst in four plays a round; the others make 4 to 16 random actions, each chosen from a
    // fresh look at the screen.
    if (Uniform(0, 3) == 0) return PlayARound();
    const int actions = Uniform(4, 16);
    for (int i = 0; i < actions && failure.empty(); ++i) RandomAction(Look());
}

void MonkeyWalk::PlayARound() {
    constexpr int MAX_STEPS = 150;
    // A patient player: Play, then taps now and then and no keys, until the round is over and the
    // menu is back, so rounds end, levels rise and the minigames late in a round are reached.
    bool playing = false;
    // Running out of steps is no failure: the burst just ends and BackToMenu takes over from
    // there.
    for (int step = 0; step < MAX_STEPS && failure.empty(); ++step) {
        const std::vector<ListedObject> screen = Look();
        // An idle menu ends the round only once Play has been pressed in the game scene. From the
        // main menu, the first click leaves playing false, the second one, on the game's menu,
        // sets it, and the next idle menu returns.
        if (GameMenuIdle(screen) && playing) return;
        if (Usable(screen, "Canvas/Menu/PlayButton") || Usable(screen, "Canvas/MainMenu/PlayButton")) {
            Send(InGameScene(screen) ? "click Canvas/Menu/PlayButton" : "click Canvas/MainMenu/PlayButton");
            playing = playing || InGameScene(screen);
        } else if (Uniform(0, 2) == 0) {
            const Target t = PickTarget(screen);
            // A tap that would land on an exit button is dropped, as quitting here would cut the
            // round short.
            if (!OnExitButton(screen, t.x, t.y)) Send("click " + t.where);
        }
        Send("wait " + std::to_string(Uniform(0.3, 2.5)));
    }
}

void MonkeyWalk::RandomAction(const std::vector<ListedObject>& screen) {
    if (!failure.empty()) return;
    // The thresholds are running totals: 34% clicks, 14% drags, 10% holds, 14% keys, 3% moves, 5%
    // single frames and the remaining 20% waits.
    const int roll = Uniform(0, 99);
    if (roll < 34) return PointerAction("click", screen);
    if (roll < 48) return PointerAction("drag", screen);
    if (roll < 58) return Hold(screen);
    if (roll < 72) return PressKey(screen);
    if (roll < 75) return PointerAction("move", screen);
    if (roll < 80) {
        Send("frames " + std::to_string(Uniform(1, 5)));
        return;
    }
    // Waits mostly short, now and then long enough for a countdown to run out.
    const double wait = Uniform(0, 9) == 0 ? Uniform(2.0, 12.0) : Uniform(0.05, 1.5);
    Send("wait " + std::to_string(wait));
}

// Chooses where to act: 60% on something that takes the pointer, 25% on any visible object, 15% on
// a random point. An empty pool also falls back to a random point. The result carries both the
// text for the command and the coordinates for the exit button test.
MonkeyWalk::Target MonkeyWalk::PickTarget(const std::vector<ListedObject>& screen) {
    std::vector<const ListedObject*> takers, seen;
    for (const ListedObject& o : screen) {
        if (!OnScreen(o)) continue;
        seen.push_back(&o);
        if (TakesPointer(o)) takers.push_back(&o);
    }
    const int roll = Uniform(0, 99);
    const std::vector<const ListedObject*>& pool = roll < 60 ? takers : seen;
    Target t;
    if (roll >= 85 || pool.empty()) {
        t.x = Uniform(0, SCREEN_W - 1);
        t.y = Uniform(0, SCREEN_H - 1);
    } else {
        const ListedObject& o = *pool[Uniform(0, static_cast<int>(pool.size()) - 1)];
        // Half the time the object is addressed by its path, which means its centre. A path with a
        // star is addressed by coordinates instead, because commands read stars as wildcards.
        if (Uniform(0, 1) == 0 && o.path.find('*') == std::string::npos) {
            t.where = o.path;
            t.x = o.x + o.w / 2;
            t.y = o.y + o.h / 2;
            return t;
        }
        // An object may stick out of the screen, so the drawn point is pulled back: with x = 1200
        // and width 200, a draw of 1350 becomes 1279.
        t.x = std::clamp(Uniform(o.x, o.x + o.w - 1), 0, SCREEN_W - 1);
        t.y = std::clamp(Uniform(o.y, o.y + o.h - 1), 0, SCREEN_H - 1);
    }
    t.where = std::to_string(t.x) + " " + std::to_string(t.y);
    return t;
}

void MonkeyWalk::PointerAction(const std::string& verb, const std::vector<ListedObject>& screen) {
    const Target t = PickTarget(screen);
    if (verb != "drag") {
        Send(verb + " " + t.where, OnExitButton(screen, t.x, t.y));
        return;
    }
    const int dx = Uniform(-400, 400), dy = Uniform(-300, 300);
    std::ostringstream seconds;
    seconds << Uniform(0.0, 1.2);
    // A drag presses a button only where it is let go, so the exit test uses the end point, not
    // the start.
    Send("drag " + t.where + " " + std::to_string(dx) + " " + std::to_string(dy) + " " + seconds.str(),
         OnExitButton(screen, t.x + dx, t.y + dy));
}

void MonkeyWalk::Hold(const std::vector<ListedObject>& screen) {
    const Target t = PickTarget(screen);
    Send("down " + t.where);
    // The position is tracked through the moves because the exit test at "up" needs the place of
    // release.
    int x = t.x, y = t.y;
    for (int moves = Uniform(0, 3); moves > 0; --moves) {
        x = std::clamp(x + Uniform(-200, 200), 0, SCREEN_W - 1);
        y = std::clamp(y + Uniform(-150, 150), 0, SCREEN_H - 1);
        Send("move " + std::to_string(x) + " " + std::to_string(y));
        Send("wait " + std::to_string(Uniform(0.02, 0.4)));
    }
    Send("wait " + std::to_string(Uniform(0.1, 1.5)));
    Send("up", OnExitButton(screen, x, y));
}

void MonkeyWalk::PressKey(const std::vector<ListedObject>& screen) {
    // Escape comes up one time in five; the other six keys share the rest evenly.
    const std::string key = Uniform(0, 4) == 0 ? "escape" : KEYS[Uniform(1, 6)];
    // Escape on the game's menu quits, as it should; the walk then starts the game again.
    Send("key " + key, key == "escape" && InGameScene(screen));
}

void MonkeyWalk::BackToMenu() {
    for (int step = 0; step < MAX_STEPS_BACK && failure.empty(); ++step) {
        const std::vector<ListedObject> screen = Look();
        if (MainMenuIdle(screen) || GameMenuIdle(screen)) return;
        const std::string back = StepBack(screen, step % 2 == 1);
        // Escape may quit even though the last look showed something to leave: that thing can
        // close by itself in between, and the key then reaches the menu.
        Send(back, back == "key escape");
        Send("wait 0.3");
    }
    // If the loop ended because of an earlier failure, this call changes nothing, since the first
    // report stands.
    Fail("no way back to a menu within " + std::to_string(MAX_STEPS_BACK) + " steps");
}

// Expects an idle menu, as BackToMenu leaves it, and tells from the screen which of the two menus
// it is.
void MonkeyWalk::CheckMenuAnswers() {
    const std::vector<ListedObject> menu = Look();
    if (!failure.empty()) return;
    const bool inGame = GameMenuIdle(menu);
    // Open a page of the menu and close it again: the menu takes the pointer, and comes back idle.
    Send(inGame ? "click Canvas/Menu/CreditsButton" : "click Canvas/MainMenu/HowToPlayButton");
    Send("wait 0.8");
    const std::vector<ListedObject> opened = Look();
    const ListedObject* page = FindListed(opened, inGame ? "Canvas/Credits/Panel" : "Canvas/HowToPlayMenu/Panel");
    // This has to come before the closing key: with no page open, Escape on the game's menu would
    // quit the game and hide the real cause.
    if (failure.empty() && !(page && page->Shown())) return Fail("the menu did not open its page when tapped");
    Send(inGame ? "key escape" : "click Canvas/HowToPlayMenu/Panel/BackButton");
    Send("wait 0.8");
    const std::vector<ListedObject> closed = Look();
    if (failure.empty() && !(inGame ? GameMenuIdle(closed) : MainMenuIdle(closed)))
        Fail("the menu did not come back after its page");
}

void MonkeyWalk::CheckLevel() {
    if (!failure.empty()) return;
    std::string problem;
    const int now = StoredLevel(profile, problem);
    if (now < 0) return Fail(problem);
    // Between two checks the level may stay or rise by one: after 5, only 5 and 6 pass. A negative
    // level means nothing has been read yet, so the first value is taken as it is.
    if (level >= 0 && (now < level || now > level + 1))
        return Fail("the stored level went from " + std::to_string(level) + " to " + std::to_string(now));
    level = now;
    if (firstLevel < 0) firstLevel = now;
}

}  // namespace testing_support
