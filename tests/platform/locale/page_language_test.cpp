// The page's <html lang> must be a language tag a screen reader knows, not a catalog's file name.
#include <gtest/gtest.h>

#include "platform/locale/page_language.h"

TEST(PageLanguage, TheCatalogCodeBecomesThePagesTag) {
    const struct {
        const char* code;
        const char* tag;
    } cases[] = {
        {"en", "en"},
        {"de", "de"},
        {"pt_BR", "pt-BR"},
        {"pseudo", "en"},  // accented English: read with an English voice
    };
    for (const auto& c : cases) EXPECT_EQ(engine::PageLanguageTag(c.code), c.tag) << c.code;
}
