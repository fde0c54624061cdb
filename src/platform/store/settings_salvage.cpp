#include "platform/store/settings_salvage.h"

#include <stdexcept>

namespace engine {

using nlohmann::json;

std::string ParseJsonValue(std::string_view text, int maxDepth, json& parsed) {
    try {
        parsed = json::parse(text, [maxDepth](int depth, json::parse_event_t, json&) {
            if (depth > maxDepth)
                throw std::length_error("it is nested deeper than " + std::to_string(maxDepth) + " levels");
            return true;
        });
    } catch (const json::exception& e) {
        // Not only malformed text: a number beyond a double (1e400) is an out_of_range error.
        return e.what();
    } catch (const std::length_error& e) {
        return e.what();
    }
    return "";
}

namespace {

constexpr size_t END = std::string_view::npos;

/// A lexical walk over the text: where strings end and where a value ends, without judging what
/// lies in between (that is the JSON library's job, entry by entry).
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    size_t SkipSpace(size_t at) const {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
        return at;
    }
    /// Just past the string that opens at `at` (a '"'), or END when the text ends inside it.
    size_t StringEnd(size_t at) const {
        for (size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return END;
    }
    /// The ',' or '}' that ends the value starting at `at`, outside strings and brackets, or END.
    size_t ValueEnd(size_t at) const {
        int depth = 0;
        for (size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                i = StringEnd(i);
                if (i == END) return END;
                --i;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            } else if ((c == ',' || c == '}') && depth == 0) {
                return i;
            }
        }
        return END;
    }

private:
    std::string_view text;
};

}  // namespace

SettingsSalvage SalvageSettings(std::string_view text) {
    SettingsSalvage out;
    const Scanner scan(text);
    size_t at = scan.SkipSpace(0);
    if (at >= text.size() || text[at] != '{') {
        out.noObject = true;
        return out;
    }
    ++at;
    while (true) {
        at = scan.SkipSpace(at);
        if (at < text.size() && text[at] == ',') {  // a stray comma costs nothing
            ++at;
            continue;
        }
        if (at >= text.size()) break;  // cut off before the closing brace
        if (text[at] == '}') {
            out.trailingText = scan.SkipSpace(at + 1) < text.size();
            break;
        }
        // One entry: "key": value, up to the next ',' or '}' outside strings and brackets.
        const size_t entryStart = at;
        std::string key = "the entry at byte " + std::to_string(entryStart);
        json parsedKey;
        size_t colon = END;
        if (text[at] == '"') {
            const size_t keyEnd = scan.StringEnd(at);
            if (keyEnd != END && ParseJsonValue(text.substr(at, keyEnd - at), 0, parsedKey).empty())
                key = parsedKey.get<std::string>();
            if (keyEnd != END && scan.SkipSpace(keyEnd) < text.size() && text[scan.SkipSpace(keyEnd)] == ':')
                colon = scan.SkipSpace(keyEnd);
        }
        const size_t valueStart = colon == END ? entryStart : colon + 1;
        const size_t valueEnd = scan.ValueEnd(valueStart);
        json value;
        // A value the end of the file cuts into may have lost digits: not kept.
        const bool readable =
            parsedKey.is_string() && colon != END && valueEnd != END &&
            ParseJsonValue(text.substr(valueStart, valueEnd - valueStart), SETTINGS_MAX_NESTING - 1, value).empty();
        if (readable) {
            out.kept[key] = std::move(value);
        } else {
            out.dropped.push_back(parsedKey.is_string() ? json(key).dump() : key);
        }
        if (valueEnd == END) break;
        at = valueEnd;
    }
    return out;
}

}  // namespace engine
