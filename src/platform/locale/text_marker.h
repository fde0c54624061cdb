#pragma once
// N_("...") marks an English text that the player reads, so the extraction tool (xgettext
// --keyword=N_) collects it for the translators. It changes nothing: the text stays English in the
// code and in every Text field, and is translated where it is drawn (translations.h). Log lines,
// stored keys and object names are never marked.
//
// A macro, as the gettext tools expect, so a marked literal stays a literal (usable in constexpr
// tables) and the marker costs nothing.
#define N_(english) english
