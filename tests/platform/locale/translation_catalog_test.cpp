/*
 * Checks the reading of .mo catalogs and of the plural rules in their headers. Most files are
 * built in memory by MoFile from pairs of original and translation, and Read turns them into a
 * catalog for the lookups. Broken files and rules go straight to FromMo and Parse, which must
 * refuse them instead of giving a partial result. The rules are also tested alone, with the form
 * expected for chosen numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/locale/plural_rule.h"
#include "platform/locale/translation_catalog.h"
#include "support/mo_file.h"

namespace {

using namespace std::string_literals;
using testing_support::Entries;
using testing_support::MoFile;

const std::string POLISH_HEADER =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";

// For files that should be good. A failed read is reported here, and the empty catalog returned
// lets the caller go on without reading an empty optional.
engine::TranslationCatalog Read(const std::vector<std::byte>& file) {
    std::string error;
    auto catalog = engine::TranslationCatalog::FromMo(file, &error);
    EXPECT_TRUE(catalog) << error;
    return catalog ? *catalog : engine::TranslationCatalog();
}

TEST(TranslationCatalog, TranslatesByOriginalAndContextInEitherByteOrder) {
    Entries entries = {{"", POLISH_HEADER}, {"Play", "Graj"}, {"Button\x04On", "Wł."}, {"Untranslated", ""}};
    // The magic number at the start of a .mo file tells its byte order, so the same entries must
    // read alike both ways.
    for (bool bigEndian : {false, true}) {
        engine::TranslationCatalog catalog = Read(MoFile(entries, bigEndian));
        EXPECT_EQ(catalog.Translate("Play"), "Graj");
        EXPECT_EQ(catalog.Translate("On", "Button"), "Wł.");
        EXPECT_EQ(catalog.Translate("On"), "On") << "a context keeps two uses apart";
        EXPECT_EQ(catalog.Translate("Untranslated"), "Untranslated") << "an empty translation shows the English";
        EXPECT_EQ(catalog.Translate("Never seen"), "Never seen");
    }
}

TEST(TranslationCatalog, PluralFormsFollowTheLanguagesRule) {
    // The original holds singular and plural with a zero byte between them, and the translation
    // its three forms in the same way. The s suffix keeps the literals from ending at the first
    // zero byte.
    engine::TranslationCatalog catalog =
        Read(MoFile({{"", POLISH_HEADER}, {"%d turtle\0%d turtles"s, "%d żółw\0%d żółwie\0%d żółwi"s}}));
    struct Case {
        std::uint64_t n;
        const char* form;
    };
    // 12 and 22 both end in 2, but 12%100 is neither below 10 nor at least 20, so 12 takes form 2,
    // while 22 takes form 1. Zero fails both conditions and also takes form 2.
    for (Case c : {Case{1, "%d żółw"},
                   {2, "%d żółwie"},
                   {4, "%d żółwie"},
                   {5, "%d żółwi"},
                   {12, "%d żółwi"},
                   {22, "%d żółwie"},
                   {0, "%d żółwi"}}) {
        EXPECT_EQ(catalog.TranslatePlural("%d turtle", "%d turtles", c.n), std::string_view(c.form)) << "n = " << c.n;
    }
    // A catalog without a file has the English rule: the singular for 1, the plural otherwise.
    engine::TranslationCatalog english;
    EXPECT_EQ(english.TranslatePlural("%d turtle", "%d turtles", 1), "%d turtle");
    EXPECT_EQ(english.TranslatePlural("%d turtle", "%d turtles", 3), "%d turtles");
}

TEST(TranslationCatalog, BrokenFilesAreRefusedWithAReason) {
    std::vector<std::byte> good = MoFile({{"", POLISH_HEADER}, {"Play", "Graj"}});
    // The tables at the front stay whole and still point to the strings, whose end is now cut off.
    std::vector<std::byte> truncated(good.begin(), good.end() - 6);
    std::vector<std::byte> badOffset = good;
    // The header takes 28 bytes and each table entry 8: a length of four bytes, then an offset of
    // four. The second entry starts at 36 and its offset fills bytes 40 to 43, lowest first, so 28
    // + 8 + 7 = 43 is the top one.
    badOffset[28 + 8 + 7] = std::byte{0xff};  // the top byte of the second original's offset: far past the end
    std::vector<std::byte> badCount = good;
    // The number of strings is stored from byte 8 on. Its two low bytes set to 0xff make it 65535,
    // and tables of that length would run far past this small file.
    badCount[8] = std::byte{0xff}, badCount[9] = std::byte{0xff};
    struct Case {
        const char* what;
        std::vector<std::byte> file;
    };
    for (const Case& c :
         {Case{"empty", {}}, Case{"not a catalog", std::vector<std::byte>(40, std::byte{'x'})},
          Case{"truncated strings", truncated}, Case{"offset past the end", badOffset},
          Case{"count past the tables", badCount},
          Case{"broken plural rule", MoFile({{"", "Plural-Forms: nplurals=3; plural=(n==1 ? 0 :;\n"}})}}) {
        std::string error;
        EXPECT_FALSE(engine::TranslationCatalog::FromMo(c.file, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PluralRule, EvaluatesTheRulesOfTheShippedLanguages) {
    struct Case {
        const char* header;
        std::vector<std::pair<std::uint64_t, unsigned>> forms;
    };
    // In the Ukrainian rule 11 ends in 1 but is shut out by n%100!=11, and falls through to form
    // 2, while 21 takes form 0. In the last rule 5+7 is 12, which is held to form 1, the last of
    // two.
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},  // French, Brazilian Portuguese
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {24, 1}, {5, 2}}},  // Ukrainian
        {"nplurals=1; plural=0;", {{0, 0}, {7, 0}}},
        {"nplurals=2; plural=n%0;", {{5, 0}}},  // a division by zero is 0, not a crash
        {"nplurals=2; plural=n+7;", {{5, 1}}},  // past the forms: the last form
    };
    for (const Case& c : cases) {
        std::string error;
        auto rule = engine::PluralRule::Parse(c.header, &error);
        ASSERT_TRUE(rule) << c.header << ": " << error;
        for (auto [n, form] : c.forms) EXPECT_EQ(rule->FormFor(n), form) << c.header << " n=" << n;
    }
    // In turn: no forms at all, no expression, a missing operand, an open parenthesis, an operator
    // the rules do not have, and text left over after a complete expression.
    for (const char* bad : {"nplurals=0; plural=0;", "nplurals=2;", "nplurals=2; plural=n ==;",
                            "nplurals=2; plural=(n;", "nplurals=2; plural=n | 1;", "nplurals=2; plural=n != 1 x;"}) {
        std::string error;
        EXPECT_FALSE(engine::PluralRule::Parse(bad, &error)) << bad;
    }
    // The parentheses match, so the depth of 300 is the one reason to refuse this rule.
    std::string deep = "nplurals=2; plural=" + std::string(300, '(') + "n" + std::string(300, ')') + ";";
    std::string error;
    EXPECT_FALSE(engine::PluralRule::Parse(deep, &error)) << "a hostile nesting is refused, not recursed into";
}

}  // namespace
