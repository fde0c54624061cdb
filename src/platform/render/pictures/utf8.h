#pragma once
// The characters of UTF-8 text, for asking the font about each of them.
#include <string>
#include <string_view>

namespace engine {

/// The code points of `text`; a byte that starts no valid sequence stands for itself, so text
/// from any file decodes without failing.
inline std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        std::size_t next = at + 1;
        for (; next < at + length && next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80;
             ++next)
            code = (code << 6) | (static_cast<unsigned char>(text[next]) & 0x3Fu);
        if (next != at + length) {  // cut short: the lead byte alone
            code = lead;
            next = at + 1;
        }
        out.push_back(code);
        at = next;
    }
    return out;
}

}  // namespace engine
