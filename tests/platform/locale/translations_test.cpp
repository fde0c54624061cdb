/*
 * Checks translations as the texts on screen show them, and the Translations class alone over
 * folders of its own. The fixture builds an application, takes its Translations and makes a Text
 * with a marked original; Use switches the language, and InspectText reads what is shown while the
 * `text` field keeps the English. The same Text must follow a switch without being set again. The
 * tests without the fixture cover a broken catalog and a missing folder, where English remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/locale/phrase.h"
#include "platform/locale/translations.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/test_folders.h"
#include "test_app.h"

using namespace engine;

namespace {

// The build makes the pseudo-language catalog from the marked texts; "Settings" is one of them.
constexpr const char* MARKED = "Settings";
constexpr const char* PSEUDO = "pseudo";

class TranslationsTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    // Members are built in the order of their declaration: this reference and MakeText below both
    // need `app`, so it must stay first.
    Translations& translations = app->GetTranslations();
    Text& text = MakeText(MARKED);

    // The object belongs to the application's world, so the reference returned must not be used
    // once `app` is gone.
    Text& MakeText(const std::string& english) {
        SceneObject& o = app->GetWorld().CreateObject("Label");
        o.AddComponent<RectTransform>();
        Text& t = o.AddComponent<Text>();
        t.text = english;
        return t;
    }
    void Use(const std::string& language) {
        std::string error;
        // A failed ASSERT leaves this helper but not the test that called it, which goes on in the
        // language it had.
        ASSERT_TRUE(translations.Use(language, &error)) << error;
    }
};

TEST_F(TranslationsTest, TextShowsTheTranslationAndKeepsItsEnglish) {
    ASSERT_EQ(translations.Language(), "en") << "English until a language is chosen";
    EXPECT_EQ(text.InspectText(), MARKED);

    Use(PSEUDO);
    // InspectText returns an optional; a missing text becomes an empty one, which fails the checks
    // below with a message instead of throwing.
    const std::string shown = text.InspectText().value_or("");
    EXPECT_NE(shown, MARKED);
    EXPECT_NE(shown.find("Šéttîñgš"), std::string::npos) << shown;
    EXPECT_EQ(text.text, MARKED) << "the field keeps the English original";
    EXPECT_EQ(MakeText("Not a marked text").InspectText(), "Not a marked text")
        << "a text without a translation stays English";

    Use("en");
    EXPECT_EQ(text.InspectText(), MARKED) << "a switch back shows at once";
}

TEST_F(TranslationsTest, PhraseIsTranslatedBeforeItsValuesGoIn) {
    // The grown-ups' question is marked with its numbers as placeholders.
    Text& question = MakeText("");
    // The English original is the key of the lookup, so it must match the marked text to the
    // letter, the multiplication sign included.
    question.Say(Phrase("Grown-ups: what is %1$d \u00D7 %2$d?").With(7).With(4));
    EXPECT_EQ(question.text, "Grown-ups: what is 7 \u00D7 4?") << "the field holds the English, filled in";
    EXPECT_EQ(question.InspectText(), question.text);

    Use(PSEUDO);
    // Had the values gone in first, the lookup would be for a text with 7 and 4 in it, which is
    // not the marked original, and English would show.
    const std::string shown = question.InspectText().value_or("");
    EXPECT_NE(shown.find("Gr\u00F6w\u00F1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("7 \u00D7 4"), std::string::npos) << shown;
    // A percent sign left over would mean a placeholder that got no value.
    EXPECT_EQ(shown.find('%'), std::string::npos) << shown;

    question.text = "Not a marked text";
    EXPECT_EQ(question.InspectText(), "Not a marked text") << "a text set afterwards replaces the phrase";
}

TEST_F(TranslationsTest, ShipsEnglishFirstAndTheBuiltCatalogs) {
    const std::vector<std::string> shipped = translations.ShippedLanguages();
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.front(), "en");
    // The pseudo-language counts as shipped, although it is not among the languages offered for
    // choice.
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), PSEUDO), shipped.end());
}

TEST_F(TranslationsTest, LanguageNotShippedIsRefusedAndTheCurrentOneKept) {
    // Starting from a language other than English shows that a refusal keeps the current one
    // instead of falling back.
    Use(PSEUDO);
    // Near misses as well as unknown names: a path that ends in a real code, a file name with its
    // extension, and English in capitals, since codes are matched by case.
    for (const char* wanted : {"xx", "", "../locale/pseudo", "pseudo.mo", "EN"}) {
        std::string error;
        EXPECT_FALSE(translations.Use(wanted, &error)) << wanted;
        EXPECT_NE(error.find(std::string("'") + wanted + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("shipped: en"), std::string::npos) << error;
        EXPECT_EQ(translations.Language(), PSEUDO);
    }
}

TEST(Translations, BrokenCatalogIsRefusedNamingTheFile) {
    const std::filesystem::path folder = testing_support::ProcessFolder() / "broken_catalog";
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Use reads it.
    std::ofstream(folder / "de.mo") << "not a catalog";
    Translations translations(folder);
    std::string error;
    EXPECT_FALSE(translations.Use("de", &error));
    EXPECT_NE(error.find("de.mo"), std::string::npos) << error;
    EXPECT_EQ(translations.Language(), "en");
    EXPECT_EQ(translations.Translate("Music"), "Music");
}

TEST(Translations, MissingFolderShipsEnglishOnly) {
    // A folder that does not exist must not throw; it counts as one without catalogs.
    Translations translations("/nonexistent/catalogs");
    EXPECT_EQ(translations.ShippedLanguages(), std::vector<std::string>{"en"});
}

}  // namespace
