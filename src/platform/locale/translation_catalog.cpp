/*
 * Builds a lookup table from the bytes of a .mo file and answers translation requests from it.
 * `FromMo` checks the header, walks the paired tables of originals and translations, and copies
 * each text into the catalog, so the file's bytes are not needed afterwards. The entry with an
 * empty original supplies the plural rule instead of a text. `Translate` and `TranslatePlural`
 * both go through `Find`, and fall back to the caller's English when it returns null.
 */
#include "platform/locale/translation_catalog.h"

namespace engine {
namespace {

constexpr std::uint32_t MO_MAGIC = 0x950412de;
constexpr std::uint32_t MO_MAGIC_SWAPPED = 0xde120495;
constexpr size_t HEADER_BYTES = 28;  // magic, revision, count, two table offsets, hash size and offset
constexpr char CONTEXT_SEPARATOR = '\x04';

/// Reads the .mo file's 32-bit words in the byte order its magic number announces (msgfmt writes
/// the machine's own; `swapped` means big-endian here).
class MoReader {
public:
    explicit MoReader(std::span<const std::byte> file) : file(file) {}

    // `at` is compared with the size first, so the subtraction cannot wrap around. `out` is left
    // alone on failure.
    bool Word(size_t at, std::uint32_t& out) const {
        if (at > file.size() || file.size() - at < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            // The word is built from its highest byte down. Normally that byte stands last, so 01
            // 00 00 00 reads as 1; with `swapped` it stands first, so 00 00 00 01 does.
            auto byte = std::to_integer<std::uint32_t>(file[at + static_cast<size_t>(swapped ? i : 3 - i)]);
            out = (out << 8) | byte;
        }
        return true;
    }

    /// The string of table entry `index` in the table at `table`: a length and an offset.
    bool String(std::uint32_t table, std::uint32_t index, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        // A table entry takes 8 bytes, the length first and the offset 4 bytes later.
        size_t entry = size_t{table} + size_t{index} * 8;
        if (!Word(entry, length) || !Word(entry + 4, offset)) return false;
        if (offset > file.size() || file.size() - offset < size_t{length}) return false;
        // The text is not copied: the view points into the file's bytes and is valid only while
        // they are.
        out = std::string_view(reinterpret_cast<const char*>(file.data()) + offset, length);
        return true;
    }

    std::span<const std::byte> file;
    bool swapped = false;
};

// Plural forms are stored with a zero byte between them. Empty text still gives one empty form, so
// the list is never empty, and `Find` and the lookups rely on that when they take its front or
// back.
std::vector<std::string> SplitForms(std::string_view text) {
    std::vector<std::string> forms;
    for (size_t start = 0;;) {
        size_t end = text.find('\0', start);
        forms.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return forms;
        start = end + 1;
    }
}

// An original without context gets no separator, which is how the file stores it too.
std::string Key(std::string_view original, std::string_view context) {
    if (context.empty()) return std::string(original);
    std::string key(context);
    key += CONTEXT_SEPARATOR;
    key += original;
    return key;
}

/// The value of "Plural-Forms:" in the catalog's header entry (the translation of "").
std::string_view PluralHeader(std::string_view header) {
    constexpr std::string_view NAME = "Plural-Forms:";
    size_t at = header.find(NAME);
    if (at == std::string_view::npos) return {};
    size_t end = header.find('\n', at);
    // The count leaves out the name and the line break, since the header holds one field per line.
    return header.substr(at + NAME.size(),
                         end == std::string_view::npos ? std::string_view::npos : end - at - NAME.size());
}

}  // namespace

std::optional<TranslationCatalog> TranslationCatalog::FromMo(std::span<const std::byte> file, std::string* error) {
    MoReader reader(file);
    std::uint32_t magic = 0, revision = 0, count = 0, originals = 0, translated = 0;
    // The magic number is read before `swapped` is known, so a file in the other byte order shows
    // up as the reversed constant.
    if (file.size() < HEADER_BYTES || !reader.Word(0, magic) || (magic != MO_MAGIC && magic != MO_MAGIC_SWAPPED)) {
        *error = "it is not a compiled translation catalog (no .mo header)";
        return std::nullopt;
    }
    reader.swapped = magic == MO_MAGIC_SWAPPED;
    // These reads cannot fail: the size check above covers the whole header.
    reader.Word(4, revision);
    reader.Word(8, count);
    reader.Word(12, originals);
    reader.Word(16, translated);
    // The upper 16 bits hold the major revision; the minor one below them is ignored.
    if (revision >> 16 > 1) {
        *error = "its format revision " + std::to_string(revision >> 16) + " is newer than this game reads";
        return std::nullopt;
    }
    TranslationCatalog catalog;
    // `count` comes from the file and reserves nothing in advance, so an absurd number ends at the
    // first entry outside the file.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!reader.String(originals, i, original) || !reader.String(translated, i, translation)) {
            *error = "text " + std::to_string(i) + " of " + std::to_string(count) + " lies outside the file";
            return std::nullopt;
        }
        // A counter's original holds both English forms, as in "%1$d minute", a zero byte, "%1$d
        // minutes". Only the first becomes the key, which is why `TranslatePlural` looks up its
        // singular. A context stands before it and stays in the key.
        std::string_view singular = original.substr(0, original.find('\0'));
        if (singular.empty()) {
            std::string_view rule = PluralHeader(translation);
            // A header without the field leaves English's rule in place.
            if (!rule.empty()) {
                auto parsed = PluralRule::Parse(rule, error);
                if (!parsed) return std::nullopt;
                catalog.plural = *parsed;
            }
            continue;
        }
        // If an original occurs twice, the first entry is kept.
        catalog.translations.emplace(std::string(singular), SplitForms(translation));
    }
    return catalog;
}

const std::vector<std::string>* TranslationCatalog::Find(std::string_view original, std::string_view context) const {
    // Every text field asks each frame; in English (no catalog) that must cost nothing, not a key built.
    if (translations.empty()) return nullptr;
    auto found = translations.find(Key(original, context));
    // An empty first form marks a text not translated yet, and is treated like one that is absent.
    return found == translations.end() || found->second.front().empty() ? nullptr : &found->second;
}

// The views point into the catalog and must not outlive it.
std::vector<std::string_view> TranslationCatalog::AllTranslations() const {
    std::vector<std::string_view> all;
    for (const auto& [key, forms] : translations) all.insert(all.end(), forms.begin(), forms.end());
    return all;
}

std::string_view TranslationCatalog::Translate(std::string_view original, std::string_view context) const {
    const auto* forms = Find(original, context);
    return forms ? std::string_view(forms->front()) : original;
}

std::string_view TranslationCatalog::TranslatePlural(std::string_view singular, std::string_view plural,
                                                     std::uint64_t n, std::string_view context) const {
    const auto* forms = Find(singular, context);
    if (!forms) return n == 1 ? singular : plural;
    // `this->` is needed because the parameter `plural` hides the member.
    unsigned form = this->plural.FormFor(n);
    // An entry may hold fewer forms than the rule counts: with two forms stored and form 2 asked
    // for, the last one is used.
    return form < forms->size() ? std::string_view((*forms)[form]) : std::string_view(forms->back());
}

}  // namespace engine
