// Every text the game shows fits its field, in every shipped language and the pseudo-language, at
// the window sizes players use: the real binary is taken through every screen, and at each the
// game measures every text field (shown or not) at each size. A failure names the screen, the
// field, the text, the language and the size.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scenario.h"
#include "support/text_fit_cases.h"

using testing_support::GameProcess;
using testing_support::TempDir;

namespace {

constexpr int EVERY_ANIMAL = 9;  // the stored level that opens every launcher
constexpr double SCENE_SECONDS = 60;
constexpr int STORY_LOOKS = 4;  // a look every 3 s, as the story's lines are typed

class Visit {
public:
    Visit(const std::string& language, const std::string& profile)
        : language(language),
          game("--headless --seed 5 --lang " + language + " --profile " + profile + " --script -") {}

    /// Fails for every text that does not fit on the screen as it is now.
    void Check(const std::string& screen) {
        std::istringstream out(game.Send("fit " + testing_support::FitWindowSizesArgument()));
        for (std::string line; std::getline(out, line);)
            if (line.rfind("overflow:", 0) == 0) ADD_FAILURE() << screen << ": " << line;
    }
    /// Steps game time until an active object whose whole path matches the regular expression
    /// `path` is listed; false (and a failure) if none is within a minute of game time.
    bool AwaitShown(const std::string& path) {
        for (double waited = 0; waited < SCENE_SECONDS && game.Answered(); waited += 0.25) {
            const std::string tree = game.Send("tree");
            std::smatch m;
            if (std::regex_search(tree, m, std::regex("(^|\n)" + path + " \\[[^\n]*")) &&
                m.str().find("(inactive)") == std::string::npos)
                return true;
            game.Send("wait 0.25");
        }
        ADD_FAILURE() << language << ": " << path << " did not show";
        return false;
    }
    /// Types the product the grown-up gate asks for.
    void AnswerTheGate() {
        std::smatch m;
        const std::string tree = game.Send("tree");
        if (!std::regex_search(tree, m, std::regex("GateQuestion .*\"[^\"0-9]*([0-9]+) \u00D7 ([0-9]+)"))) {
            ADD_FAILURE() << language << ": no question on the grown-up gate";
            return;
        }
        for (char digit : std::to_string(std::stoi(m[1]) * std::stoi(m[2])))
            game.Send(std::string("click **/Key") + digit);
        game.Send("click **/KeyOk");
    }

    std::string language;
    GameProcess game;
};

/// The launchers open at EVERY_ANIMAL, as the zoo lists them.
std::vector<std::string> Launchers(GameProcess& game) {
    std::vector<std::string> found;
    const std::string tree = game.Send("tree");
    const std::regex launcher("Canvas/Menu/Launchers/(Launcher[A-Za-z]+) \\[");
    for (auto it = std::sregex_iterator(tree.begin(), tree.end(), launcher); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

/// The menus, the grown-up gate and page, the child picker, the story, the loading screen, the
/// zoo and each minigame's help card (each minigame's end texts are built with it, not yet shown).
void VisitEveryScreen(const std::string& language) {
    TempDir profile("text-fit-" + language);
    std::ofstream(profile.path / "settings.json") << R"({"Difficulty": )" << EVERY_ANIMAL << "}";
    Visit visit(language, profile.path.string());
    GameProcess& game = visit.game;
    game.Send("frames 2");
    visit.Check("main menu, its popups and pages");
    game.Send("click **/SettingsButton");
    game.Send("wait 1");
    visit.Check("settings");
    game.Send("click **/GrownUpsButton");
    game.Send("frames 2");
    visit.Check("grown-up gate");
    visit.AnswerTheGate();
    game.Send("wait 1");
    visit.Check("grown-ups page");
    game.Send("click Canvas/GrownUps/Panel/AddChild");
    game.Send("wait 1");
    visit.Check("grown-ups page with two children");
    game.Send("key escape");
    game.Send("wait 1");
    game.Send("key escape");
    game.Send("wait 1");
    if (visit.AwaitShown("Canvas/MainMenu/ChildButton")) {
        game.Send("click Canvas/MainMenu/ChildButton");
        game.Send("wait 1");
        visit.Check("child picker");
        game.Send("click Canvas/ChildPicker/Panel/Child0");
        game.Send("wait 1");
    }
    game.Send("click **/PlayButton");
    game.Send("frames 3");
    visit.Check("loading screen");
    if (!visit.AwaitShown("Canvas/Menu/Launchers/LauncherPandas")) return;
    for (int line = 0; line < STORY_LOOKS; ++line) {
        visit.Check("the story");
        game.Send("wait 3");
    }
    game.Send("click Canvas/Story/SkipHint");
    game.Send("wait 2");
    visit.Check("zoo");
    for (const std::string& launcher : Launchers(game)) {
        game.Send("click **/" + launcher);
        if (!visit.AwaitShown("[^ \n]*/Help/Verb")) return;
        visit.Check(launcher + "'s minigame and help card");
        game.Send("key escape");
        if (!visit.AwaitShown("Canvas/Menu/Launchers/" + launcher)) return;
    }
    game.Send("quit");
    game.Finish();
}

TEST(TextFitScenario, EveryTextFitsItsFieldInEveryLanguageAtEveryWindowSize) {
    // One game per language, all at once: each is a process of its own.
    std::vector<std::thread> visits;
    for (const std::string& language : testing_support::FitCheckedLanguages())
        visits.emplace_back(VisitEveryScreen, language);
    for (std::thread& t : visits) t.join();
}

}  // namespace
