/*
 * Checks how values get into a text and in which order that happens: the original is looked up
 * with its context or count, and the values go in afterwards. The first test fills patterns
 * directly. The second reads the same Phrase objects once in English and once through a small
 * Polish catalog built in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/locale/phrase.h"
#include "platform/locale/translation_catalog.h"
#include "support/mo_file.h"

namespace {

using namespace std::string_literals;
using engine::FillPlaceholders;
using engine::Phrase;

TEST(FillPlaceholders, PutsEachValueWhereTheTextSays) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    // Numbered places count from 1, so %2$s takes the second value; places without a number take
    // the values in turn. Widths and precisions have no effect, because the values are already
    // strings.
    for (const Case& c : {
             Case{"%1$d X %2$d", {"1280", "720"}, "1280 X 720"},
             Case{"%2$s, %1$s", {"first", "second"}, "second, first"},  // a language's own order
             Case{"%1$d and %1$d", {"7"}, "7 and 7"},
             Case{"%d of %d", {"3", "5"}, "3 of 5"},
             Case{"%-5d|%02ld|%.1f", {"a", "b", "c"}, "a|b|c"},  // the values come formatted
             Case{"100%% done", {}, "100% done"},
             Case{"no placeholder", {"unused"}, "no placeholder"},
             // A placeholder without its value stays as written, never reading past the values.
             Case{"%3$d left", {"1", "2"}, "%3$d left"},
             Case{"%0$d", {"1"}, "%0$d"},
             Case{"%99999999999999999999$d", {"1"}, "%99999999999999999999$d"},
             Case{"%d %d", {"1"}, "1 %d"},
             Case{"50% y", {"1"}, "50% y"},
             Case{"ends in %", {"1"}, "ends in %"},
             Case{"%1$", {"1"}, "%1$"},
         }) {
        EXPECT_EQ(FillPlaceholders(c.pattern, c.values), c.filled) << c.pattern;
    }
}

// The rule picks the form by number: 1 gives form 0; 3 gives form 1, as 3%10 lies between 2 and 4
// and 3%100 is below 10; 25 gives form 2, as 25%10 is 5.
const std::string POLISH_HEADER =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";

// A zero byte parts the plural forms, so those literals need the s suffix, or they would end at
// the first one. \x04 parts the context from the original. A hex escape takes in all hex digits
// that follow: the O of Off ends it, but a word starting with A to F would need a split literal.
engine::TranslationCatalog Polish() {
    std::string error;
    auto catalog = engine::TranslationCatalog::FromMo(
        testing_support::MoFile({{"", POLISH_HEADER},
                                 {"%1$d minute\0%1$d minutes"s, "%1$d minuta\0%1$d minuty\0%1$d minut"s},
                                 {"switch\x04Off", "Wył."},
                                 {"Off", "Wyłączone"},
                                 {"%1$d X %2$d", "%2$d na %1$d"},
                                 {"TIP: %1$s", "RADA: %1$s"},
                                 {"Tap!", "Stuknij!"},
                                 {"Lost %1$s", "Zgubione"}}),
        &error);
    EXPECT_TRUE(catalog) << error;
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed read the empty
    // catalog lets the tests go on without reading an empty optional.
    return catalog ? *catalog : engine::TranslationCatalog();
}

TEST(Phrase, TranslatesFirstAndFillsTheValuesAfter) {
    const engine::TranslationCatalog polish = Polish();
    struct Case {
        Phrase phrase;
        const char* english;
        const char* translated;
    };
    // The count in the constructor chooses the plural form and With supplies the number shown, so
    // both are given. Values are numbered in the order of the With calls: 1280 is %1$d and lands
    // last in the Polish "%2$d na %1$d".
    for (const Case& c : {
             Case{Phrase(NP_("%1$d minute", "%1$d minutes"), 1).With(1), "1 minute", "1 minuta"},
             Case{Phrase(NP_("%1$d minute", "%1$d minutes"), 3).With(3), "3 minutes", "3 minuty"},
             Case{Phrase(NP_("%1$d minute", "%1$d minutes"), 25).With(25), "25 minutes", "25 minut"},
             Case{Phrase(NC_("switch", "Off")), "Off", "Wył."},
             Case{Phrase("Off"), "Off", "Wyłączone"},            // the same English out of its context
             Case{Phrase(NC_("heading", "Off")), "Off", "Off"},  // a context the catalog lacks stays English
             Case{Phrase("%1$d X %2$d").With(1280).With(720), "1280 X 720", "720 na 1280"},
             // A value may be a marked text itself, translated with the phrase; a plain value is not.
             Case{Phrase("TIP: %1$s").WithPhrase("Tap!"), "TIP: Tap!", "RADA: Stuknij!"},
             Case{Phrase("TIP: %1$s").With("Tap!"), "TIP: Tap!", "RADA: Tap!"},
             // A translation that drops a value drops only that value.
             Case{Phrase("Lost %1$s").With("Ben"), "Lost Ben", "Zgubione"},
         }) {
        EXPECT_EQ(c.phrase.English(), c.english);
        EXPECT_EQ(c.phrase.In(polish), c.translated) << c.english;
    }
}

}  // namespace
