// The grown-up gate from a keyboard alone, through the real binary: the digits of the main row
// type, Backspace takes one back, Enter answers and Escape closes. What the gate shows is read
// from the tree, as a grown-up reads the screen.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "scenario.h"

using testing_support::GameProcess;
using testing_support::GateAnswer;
using testing_support::ProfileAtLevel;

namespace {

constexpr size_t NOT_FOUND = std::string::npos;

/// The digits typed so far, as the gate shows them (the listing leaves an empty text out).
std::string Typed(const std::string& tree) {
    std::smatch m;
    return std::regex_search(tree, m, std::regex(R"re(GateAnswer/Digits [^\n"]*(?:"([^"]*)")?\n)re")) ? m[1].str()
                                                                                                      : "?";
}

void TypeByKeys(GameProcess& game, const std::string& digits) {
    for (char digit : digits) game.Send(std::string("key ") + digit);
}

TEST(GateKeysScenario, AGrownUpTypesTheAnswerErasesAndClosesFromTheKeyboard) {
    ProfileAtLevel profile("gate-keys");
    GameProcess game("--headless --seed 6 --profile " + profile.path.string() + " --script -");
    game.Send("frames 2");
    game.Send("click **/SettingsButton");
    game.Send("wait 1");
    game.Send("click **/GrownUpsButton");
    game.Send("frames 2");

    // Escape closes the gate alone: the settings behind it stay open.
    game.Send("key escape");
    game.Send("frames 2");
    std::string tree = game.Send("tree");
    EXPECT_EQ(tree.find("GrownUpGate"), NOT_FOUND) << testing_support::Tail(tree);
    ASSERT_NE(tree.find("GrownUpsButton ["), NOT_FOUND) << "the settings stay open";

    game.Send("click **/GrownUpsButton");
    game.Send("frames 2");
    tree = game.Send("tree");
    const int first = GateAnswer(tree);
    ASSERT_GT(first, 0) << testing_support::Tail(tree);
    // A wrong answer by keys: a new question and an empty answer.
    TypeByKeys(game, std::to_string(first + 1));
    game.Send("key return");
    game.Send("frames 1");
    tree = game.Send("tree");
    const int second = GateAnswer(tree);
    ASSERT_GT(second, 0) << "the gate stays after a wrong answer";
    EXPECT_EQ(Typed(tree), "");

    // One digit too many, taken back with Backspace, then Enter.
    TypeByKeys(game, std::to_string(second) + "7");
    game.Send("frames 1");
    EXPECT_EQ(Typed(game.Send("tree")), std::to_string(second) + "7");
    game.Send("key backspace");
    game.Send("frames 1");
    EXPECT_EQ(Typed(game.Send("tree")), std::to_string(second));
    game.Send("key return");
    game.Send("wait 1");
    tree = game.Send("tree");
    EXPECT_EQ(tree.find("GrownUpGate"), NOT_FOUND);
    EXPECT_NE(tree.find("Canvas/GrownUps ["), NOT_FOUND) << testing_support::Tail(tree);
    game.Send("quit");
    ASSERT_EQ(game.Finish(), 0) << testing_support::Tail(game.All());
}

}  // namespace
