#pragma once
// Markers for the English texts the player reads, so the extraction tool (tools/lang/extract)
// collects them for the translators. They change nothing at run time: the text stays English in
// the code and in every Text field, and is translated where it is drawn (translations.h).
//   N_("Settings")                      a text
//   NC_("switch", "Off")                a short text that may translate two ways, with its use
//   NP_("%1$d minute", "%1$d minutes")  a counter's forms, for one and for many (a Phrase picks
//                                       the language's form for the count)
//   NCP_("context", "one", "many")      both
// A text with numbers or names in it carries positional placeholders (%1$d, %2$s), filled in
// after translation (phrase.h), never built from pieces. A comment starting "TRANSLATORS:" just
// above a marked text reaches the translators. Log lines, stored keys and object names are never
// marked.
//
// Macros, as the gettext tools expect, so a marked literal stays a literal (usable in constexpr
// tables) and the marker costs nothing.

namespace engine {

/// A marked text with the context telling its use apart from the same English elsewhere.
struct TextInContext {
    const char* context;
    const char* english;
};

/// A marked counter text: its English for a count of one and for any other count.
struct CountedText {
    const char* context;
    const char* one;
    const char* many;
};

}  // namespace engine

#define N_(english) english
#define NC_(context, english) (::engine::TextInContext{context, english})
#define NP_(one, many) (::engine::CountedText{"", one, many})
#define NCP_(context, one, many) (::engine::CountedText{context, one, many})
