// The first sequence played to a win from the keyboard alone, and from a pad alone, through the
// real binary: the focus ring is moved with Tab (keys) or towards a target with the arrows (pad),
// each minigame is played with its own keys, and what to do is read from the tree as a player
// reads the screen. One table row per minigame of the sequence says how it is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::ProfileAtLevel;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Cx() const { return x + w / 2; }
    float Cy() const { return y + h / 2; }
};

/// An object of a tree listing: its name, its rectangle and the rest of its line.
struct Listed {
    std::string name;
    Box box;
    std::string rest;
};

/// Every listed object whose path matches `path`, a regular expression whose one group is the name.
std::vector<Listed> Find(const std::string& tree, const std::string& path) {
    std::vector<Listed> found;
    const std::regex line(path + R"( \[(-?[0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+)\]([^\n]*))");
    for (std::sregex_iterator it(tree.begin(), tree.end(), line), end; it != end; ++it)
        found.push_back(
            {(*it)[1], {std::stof((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4]), std::stof((*it)[5])}, (*it)[6]});
    return found;
}

bool Active(const Listed& o) { return o.rest.find("(inactive)") == NOT_FOUND; }

/// The player at one device: "key" (the keyboard) or "pad".
class Player {
public:
    Player(GameProcess& game, std::string device) : game(game), device(std::move(device)) {}

    std::string Tree() { return game.Send("tree"); }
    void Wait(double seconds) { game.Send("wait " + std::to_string(seconds)); }
    /// One press of `key` (left, return, 3 ...), as the pad's button for it where it has one.
    void Press(const std::string& key) { game.Send(device + " " + PadName(key)); }
    void Hold(const std::string& key, double seconds) {
        game.Send(device + " " + PadName(key) + " " + std::to_string(seconds));
    }
    bool Ended(const std::string& minigame) const { return Printed("Animation minigame " + minigame); }
    bool Printed(const std::string& text) const { return game.All().find(text) != NOT_FOUND; }
    bool Keyboard() const { return device == "key"; }

    /// Brings the ring onto the object at `path` (Tab, or the arrow towards it) and, with
    /// `press`, presses it; false when it never got there.
    bool FocusOn(const std::string& path, bool press = true) {
        for (int step = 0; step < MAX_FOCUS_STEPS; ++step) {
            const std::string tree = Tree();
            const std::vector<Listed> target = Find(tree, "(" + std::regex_replace(path, SPECIAL, R"(\$&)") + ")");
            const std::vector<Listed> ring = Find(tree, "FocusNavigator/(FocusRing)");
            if (!target.empty() && !ring.empty() && SameBox(ring[0].box, target[0].box)) {
                if (press) Press("return");
                return true;
            }
            Press(Keyboard() ? "tab" : Towards(ring, target));
            game.Send("frames 1");
        }
        return false;
    }
    /// Whether the minigame's help card is up, and so takes the next press.
    bool HelpUp(const std::string& tree, const std::string& minigame) {
        for (const Listed& card : Find(tree, "Player/" + minigame + "/Canvas/(Help)"))
            if (card.rest.find("HelpCardKeys") != NOT_FOUND && card.rest.find("(hidden)") == NOT_FOUND && Active(card))
                return true;
        return false;
    }

private:
    static constexpr int MAX_FOCUS_STEPS = 40;
    inline static const std::regex SPECIAL{R"([.*+?()\[\]])"};

    std::string PadName(const std::string& key) const {
        if (Keyboard()) return key;
        return key == "return" ? "a" : key == "escape" ? "b" : key;
    }
    static bool SameBox(const Box& a, const Box& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
    /// The arrow a pad player presses to bring the ring nearer the target.
    static std::string Towards(const std::vector<Listed>& ring, const std::vector<Listed>& target) {
        if (ring.empty() || target.empty()) return "right";  // the first press shows the ring
        const float dx = target[0].box.Cx() - ring[0].box.Cx(), dy = target[0].box.Cy() - ring[0].box.Cy();
        if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? "right" : "left";
        return dy > 0 ? "down" : "up";
    }

    GameProcess& game;
    std::string device;
};

// Each minigame, played until it ends; the help card takes the first press of each.
void PlayPandas(Player& p) {
    const std::string name = "PandaMinigame";
    for (int step = 0; step < 200 && !p.Ended(name); ++step) {
        const std::string tree = p.Tree();
        if (p.HelpUp(tree, name)) {
            p.Press("left");
            continue;
        }
        std::vector<Listed> pandas;
        for (const Listed& o : Find(tree, "Player/PandaMinigame/Minigame/(Panda[0-9])"))
            if (Active(o)) pandas.push_back(o);
        if (pandas.size() == 3) {
            // The centre panda is the biggest; the side one that differs from it is the pick.
            std::sort(pandas.begin(), pandas.end(), [](const Listed& a, const Listed& b) { return a.box.w > b.box.w; });
            const Listed& left = pandas[1].box.x < pandas[2].box.x ? pandas[1] : pandas[2];
            const Listed& right = &left == &pandas[1] ? pandas[2] : pandas[1];
            if (left.name != pandas[0].name) p.Press("left");
            if (right.name != pandas[0].name) p.Press("right");
        }
        p.Wait(0.6);
    }
}

void PlayBird(Player& p) {
    const std::string name = "BirdSongMinigame";
    static const std::regex waiting(R"re("(Curr Id: \d+/\d+ Seq len: \d+/\d+ CurrNote: (\d+))")re");
    for (int step = 0; step < 600 && !p.Ended(name); ++step) {
        std::string tree = p.Tree();
        if (p.HelpUp(tree, name)) {
            p.Press("left");
            continue;
        }
        std::smatch note;
        if (tree.find("\"Repeat bird sounds\"") == NOT_FOUND || !std::regex_search(tree, note, waiting)) {
            p.Wait(0.25);
            continue;
        }
        const std::string before = note[1];
        const int id = std::stoi(note[2]);
        if (p.Keyboard())
            p.Press(std::to_string(id + 1));
        else
            p.FocusOn("Player/BirdSongMinigame/Notes/Note" + std::to_string(id));
        // A note counts once it has sounded out.
        for (int i = 0; i < 30 && tree.find(before) != NOT_FOUND && !p.Ended(name); ++i) {
            p.Wait(0.1);
            tree = p.Tree();
        }
    }
}

void PlayEgg(Player& p) {
    for (int step = 0; step < 400 && !p.Ended("EggHatchMinigame"); ++step) {
        if (p.HelpUp(p.Tree(), "EggHatchMinigame")) p.Press("left");
        p.Press("right");
        p.Press("left");
    }
}

/// Holds the arrow towards (dx, dy), screen pixels, for a moment.
void SteerTowards(Player& p, float dx, float dy, double seconds) {
    if (std::abs(dx) > std::abs(dy))
        p.Hold(dx > 0 ? "right" : "left", seconds);
    else
        p.Hold(dy > 0 ? "down" : "up", seconds);
}

void PlaySnake(Player& p) {
    for (int step = 0; step < 300 && !p.Ended("SnakeMinigame"); ++step) {
        const std::string tree = p.Tree();
        if (p.HelpUp(tree, "SnakeMinigame")) {
            p.Press("left");
            continue;
        }
        const auto snake = Find(tree, "Player/SnakeMinigame/Minigame/(Snake)");
        const auto treat = Find(tree, "Player/SnakeMinigame/Minigame/(Target)");
        if (snake.empty() || treat.empty()) continue;
        SteerTowards(p, treat[0].box.Cx() - snake[0].box.Cx(), treat[0].box.Cy() - snake[0].box.Cy(), 0.15);
    }
}

void PlayTurtleTap(Player& p) {
    const std::string name = "TurtleTupperMinigame";
    std::vector<std::string> tapped;  // each turtle once, then any that is still up
    for (int step = 0; step < 300 && !p.Ended(name); ++step) {
        const std::string tree = p.Tree();
        if (p.HelpUp(tree, name)) {
            p.Press("left");
            continue;
        }
        std::vector<std::string> up, fresh;
        for (const Listed& turtle : Find(tree, "Player/TurtleTupperMinigame/Minigame/(Turtle[0-9]+)"))
            if (Active(turtle) && turtle.rest.find("Focusable") != NOT_FOUND) {
                up.push_back(turtle.name);
                if (std::find(tapped.begin(), tapped.end(), turtle.name) == tapped.end()) fresh.push_back(turtle.name);
            }
        const std::vector<std::string>& pick = fresh.empty() ? up : fresh;
        if (!pick.empty() && p.FocusOn("Player/TurtleTupperMinigame/Minigame/" + pick[0])) tapped.push_back(pick[0]);
        p.Wait(0.2);
    }
}

void PlayOwl(Player& p) {
    static const std::regex angle(R"re(OwlMinigame/Canvas/DebugText \[.*"Angle: (-?\d+)/)re");
    for (int step = 0; step < 800 && !p.Ended("OwlMinigame"); ++step) {
        const std::string tree = p.Tree();
        std::smatch lean;
        if (p.HelpUp(tree, "OwlMinigame"))
            p.Press("left");
        else if (std::regex_search(tree, lean, angle) && std::abs(std::stoi(lean[1])) > 4)
            p.Press(std::stoi(lean[1]) > 0 ? "left" : "right");  // push back against the lean
        p.Wait(0.05);
    }
}

void PlayCrab(Player& p) {
    // At 1280 x 720 the crab stands at x 640 and its three lanes are 216 pixels apart.
    const auto lane = [](float y) { return static_cast<int>(std::floor((360 - y + 324) / 216)) - 1; };
    for (int step = 0; step < 600 && !p.Ended("CrabMinigame"); ++step) {
        const std::string tree = p.Tree();
        const auto crab = Find(tree, "CrabMinigame/Minigame/(Crab)");
        if (p.HelpUp(tree, "CrabMinigame") || crab.empty()) {
            if (!crab.empty()) p.Press("left");
            continue;
        }
        const int at = lane(crab[0].box.Cy());
        std::vector<int> coming;
        for (const Listed& o : Find(tree, "/(Obstacle)"))
            if (o.box.Cx() > 560 && o.box.Cx() < 970) coming.push_back(lane(o.box.Cy()));
        const auto free = [&](int l) { return std::find(coming.begin(), coming.end(), l) == coming.end(); };
        int want = at;
        if (!free(at))
            for (int l : {at - 1, at + 1, at - 2, at + 2})
                if (l >= -1 && l <= 1 && free(l)) {
                    want = l;
                    break;
                }
        if (want != at) p.Press(want > at ? "up" : "down");
        p.Wait(0.05);
    }
}

void PlayCroco(Player& p) {
    for (int step = 0; step < 1200 && !p.Ended("CrocoMinigame"); ++step) {
        const std::string tree = p.Tree();
        if (p.HelpUp(tree, "CrocoMinigame")) {
            p.Press("left");
            continue;
        }
        std::vector<Listed> spots;
        for (const Listed& o : Find(tree, R"(CrocoMinigame/Minigame/\w+/(Caries[0-9]+))"))
            if (Active(o)) spots.push_back(o);
        const auto head = Find(tree, "CrocoMinigame/Minigame/Toothbrush/(Foam)");  // the foam is at the bristles
        if (spots.empty() || head.empty()) {
            p.Wait(0.05);
            continue;
        }
        const float dx = spots[0].box.Cx() - head[0].box.x, dy = spots[0].box.Cy() - head[0].box.y;
        if (std::abs(dx) < 20 && std::abs(dy) < 20) {
            p.Hold("left", 0.05);  // scrub
            p.Hold("right", 0.05);
        } else {
            SteerTowards(p, dx, dy, 0.05);
        }
    }
}

/// Degrees the flipper's arrow points away from straight up; large when it cannot be read.
double ArrowFromUp(const std::string& tree) {
    const auto hub = Find(tree, "TurtleFlipperMinigame/Minigame/(Arrow)");
    const auto tip = Find(tree, "TurtleFlipperMinigame/Minigame/Arrow/(Tip)");
    if (hub.empty() || tip.empty()) return 999;
    const double dx = tip[0].box.x - hub[0].box.Cx(), up = hub[0].box.Cy() - tip[0].box.y;
    return std::abs(std::atan2(dx, up) * 180 / 3.14159265358979);
}

void PlayFlipper(Player& p) {
    p.Wait(1.6);  // the help card goes by itself
    for (int turtle = 0; turtle < 3; ++turtle) {
        p.FocusOn("Player/TurtleFlipperMinigame/Minigame/Turtle" + std::to_string(turtle), false);
        for (int step = 0; step < 400 && ArrowFromUp(p.Tree()) > 12; ++step) p.Wait(0.02);
        p.Press("return");
        p.Wait(0.8);  // up, over and down again
    }
    for (int i = 0; i < 20 && !p.Ended("TurtleFlipperMinigame"); ++i) p.Wait(0.5);
}

struct SequenceRow {
    const char* minigame;
    void (*play)(Player&);
};

const SequenceRow FIRST_SEQUENCE[] = {
    {"PandaMinigame", PlayPandas},
    {"BirdSongMinigame", PlayBird},
    {"EggHatchMinigame", PlayEgg},
    {"SnakeMinigame", PlaySnake},
    {"TurtleTupperMinigame", PlayTurtleTap},
    {"OwlMinigame", PlayOwl},
    {"CrabMinigame", PlayCrab},
    {"CrocoMinigame", PlayCroco},
    {"TurtleFlipperMinigame", PlayFlipper},
};

class WholeSequenceScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeSequenceScenario, EveryMinigameOfTheFirstSequenceIsWonWithThisDeviceAlone) {
    ProfileAtLevel profile(std::string("sequence-") + GetParam());
    GameProcess game("--headless --seed 3 --size 1280x720 --profile " + profile.path.string() + " --script -");
    Player player(game, GetParam());
    game.Send("frames 2");
    ASSERT_TRUE(player.FocusOn("Canvas/MainMenu/PlayButton")) << testing_support::Tail(game.All());
    game.Send("wait 2.5");
    ASSERT_TRUE(player.FocusOn("Canvas/Menu/PlayButton")) << testing_support::Tail(game.All());
    for (const SequenceRow& row : FIRST_SEQUENCE) {
        for (int i = 0; i < 120 && !player.Printed(std::string("Init minigame ") + row.minigame); ++i)
            player.Wait(0.25);
        ASSERT_TRUE(player.Printed(std::string("Init minigame ") + row.minigame)) << testing_support::Tail(game.All());
        row.play(player);
        EXPECT_TRUE(player.Printed(std::string("Win Animation minigame ") + row.minigame))
            << row.minigame << " by " << GetParam() << "\n"
            << testing_support::Tail(game.All());
    }
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(OneDevice, WholeSequenceScenario, ::testing::Values("key", "pad"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "key" ? "Keys" : "Pad";
                         });

}  // namespace
