#include "platform/app/game_info.h"

namespace engine {

namespace {
// The id becomes a folder name on every platform and a word in messages, so keep it plain.
bool IsPlainName(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}
}  // namespace

std::string GameInfo::Problem() const {
    if (title.empty()) return "the title is empty";
    if (!IsPlainName(id))
        return "the id '" + id + "' must be one or more lower-case letters, digits, '-' or '_' (it names folders)";
    if (version.empty()) return "the version is empty";
    if (fontFamilies.empty()) return "no font family is named";
    return "";
}

}  // namespace engine
