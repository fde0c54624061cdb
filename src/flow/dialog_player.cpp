#include "flow/dialog_player.h"

#include "flow/game_menu.h"
#include "platform/app/application.h"
#include "platform/core/time.h"
#include "platform/locale/text_marker.h"
#include "platform/locale/translations.h"
#include "platform/ui/text.h"

namespace game {

namespace {
// TRANSLATORS: the story, typed out a letter at a time over pictures of the zoo, read aloud to
// children of four to nine. The first four lines play at the start, the last two when the zoo is
// restored.
const std::array<std::string, DialogPlayer::DIALOG_COUNT> DIALOGS = {
    N_("This zoo lost his zookeeper, and now animals suffer."),
    N_("No visitors for a long time."),
    N_("Damaged animal enclosures. Sad animals. If nothing changes, the zoo is gonna shut down."),
    N_("You need to make it beautiful again. You are the new zookeeper. Keep this zoo alive, and take a good care of "
       "our animal friends."),
    N_("Oh my! You do it!!"),
    N_("Don't forget to checkout online hightscores."),
};

/// Byte length of the first `characters` characters of UTF-8 text (never splits a character).
size_t PrefixBytes(const std::string& s, size_t characters) {
    size_t bytes = 0;
    for (size_t n = 0; n < characters && bytes < s.size(); ++n) {
        // Takes the lead byte, then the continuation bytes (binary 10xxxxxx) that belong to it.
        // For "é", stored as C3 A9, one character gives 2 bytes.
        ++bytes;
        while (bytes < s.size() && (static_cast<unsigned char>(s[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return bytes;
}

size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// A negative index turns into a huge size_t, so at() throws for it just as for one past the end.
const std::string& DialogPlayer::Dialog(int index) { return DIALOGS.at(static_cast<size_t>(index)); }

void DialogPlayer::SetDialogId(int id) {
    if (engine::Text* field = text.Get()) field->text.clear();
    i = static_cast<uint8_t>(id);
}

void DialogPlayer::ShowDialog() {
    if (i >= DIALOG_COUNT) {
        App().GetLog().Error("DialogPlayer: there is no story text " + std::to_string(i) +
                             "; the index must be reset with SetDialogId first");
        return;
    }
    std::string next = DIALOGS[i];
    // Advanced before typing starts, so a call made while this text is still being typed takes the
    // following one.
    ++i;
    StartRoutine(Show(std::move(next)));
}

float DialogPlayer::SecondsPerCharacter(const engine::Application& app) {
    return app.CalmMotion() ? SECONDS_PER_CHARACTER * CALM_SLOWDOWN : SECONDS_PER_CHARACTER;
}

engine::Routine DialogPlayer::Show(std::string english) {
    // The line is typed in the player's language; once whole, the field holds the English again,
    // so a later language switch shows in it at once, as in every other field.
    const std::string txt(App().GetTranslations().Translate(english));
    // Steps are timed from the start, not from each other, so typing keeps its pace whatever the
    // frame rate.
    const double start = App().GetTime().Now();
    if (engine::Text* field = text.Get()) field->sizedFor = txt;
    const size_t length = CharacterCount(txt);
    const double perCharacter = SecondsPerCharacter(App());  // fixed for the text, as the story's timing is
    for (size_t k = 0; k <= length; ++k) {
        if (engine::Text* field = text.Get()) field->text = k == length ? english : txt.substr(0, PrefixBytes(txt, k));
        if (k == length) break;
        const double next = start + perCharacter * static_cast<double>(k + 1);
        co_await engine::Seconds{static_cast<float>(next - App().GetTime().Now())};
    }
}

void DialogPlayer::ShowCredits() {
    if (GameMenu* m = menu.Get()) m->ShowCreditsLong();
}

}  // namespace game
