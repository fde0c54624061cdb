// Each loading tip and each line of the story fits its field in every checked language at every
// window size: they are shown one at a time, at random or as the story goes on, so a walk through
// the screens meets only some of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/dialog_player.h"
#include "menus/loading_bar.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/phrase.h"
#include "platform/locale/translations.h"
#include "platform/render/graphics.h"
#include "platform/render/viewport.h"
#include "platform/ui/text.h"
#include "scenes/loading_tips.h"
#include "support/game_scene_fixture.h"
#include "support/text_fit_cases.h"

namespace {

engine::Text* TextNamed(engine::Application& app, const std::string& name) {
    engine::Text* found = nullptr;
    app.GetWorld().ForEachObject([&](engine::SceneObject& o, int) {
        if (!found && o.Name() == name) found = o.GetComponent<engine::Text>();
    });
    return found;
}

TEST(StoryAndTipsFit, EveryLoadingTipAndEveryLineOfTheStoryFitsInEveryLanguage) {
    testing_support::GameSceneFixture game(0, 0);
    engine::Application& app = game.App();
    struct Field {
        engine::Text* text;
        std::vector<engine::Phrase> said;  // as the loading screen and the story say them
    } fields[] = {{TextNamed(app, "Tip"), {}}, {TextNamed(app, "DialogText"), {}}};
    ASSERT_NE(fields[0].text, nullptr) << "the loading screen's tip";
    ASSERT_NE(fields[1].text, nullptr) << "the story's text";
    for (const std::string& tip : game::LoadingTips())
        fields[0].said.push_back(engine::Phrase(game::LoadingBar::TIP_TEXT).WithPhrase(tip));
    for (int i = 0; i < game::DialogPlayer::DIALOG_COUNT; ++i)
        fields[1].said.push_back(engine::Phrase(game::DialogPlayer::Dialog(i)));

    engine::TextRasterizer& rasterizer = app.GetGraphics().Text();
    for (const std::string& language : testing_support::FitCheckedLanguages()) {
        std::string error;
        ASSERT_TRUE(app.GetTranslations().Use(language, &error)) << error;
        for (const Field& field : fields)
            for (const engine::Phrase& phrase : field.said) {
                field.text->Say(phrase);
                for (const engine::Vec2 size : testing_support::FIT_WINDOW_SIZES)
                    EXPECT_TRUE(field.text->Fit(rasterizer, engine::Viewport::Fit(size.x, size.y).scale).fits)
                        << field.text->Owner().Name() << " \"" << *field.text->InspectText() << "\" language "
                        << language << " at " << size.x << "x" << size.y;
            }
    }
}

}  // namespace
