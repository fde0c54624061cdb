/*
 * Lists the catalogs in a folder and switches the active language between them. `Use` checks the
 * wanted code against `ShippedLanguages`, reads and parses the file, and only then replaces the
 * catalog, the language and the generation together. A failed switch returns false with a message
 * and leaves the previous language working.
 */
#include "platform/locale/translations.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/locale/page_language.h"

namespace engine {

namespace {

constexpr std::string_view CATALOG_SUFFIX = ".mo";

std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Stream buffer iterators take the bytes as they are, without skipping white space.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

}  // namespace

Translations::Translations(std::filesystem::path catalogFolder) : folder(std::move(catalogFolder)) {}

std::vector<std::string> Translations::ShippedLanguages() const {
    std::vector<std::string> catalogs;
    // With an error code the iterator does not throw: a missing or unreadable folder ends the
    // loop, and the list then holds English alone.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == CATALOG_SUFFIX && it->is_regular_file(ec))
            catalogs.push_back(it->path().stem().string());
    std::sort(catalogs.begin(), catalogs.end());
    // English goes in after sorting, so it stands first whatever the other codes are.
    catalogs.insert(catalogs.begin(), std::string(ENGLISH));
    return catalogs;
}

bool Translations::Use(std::string_view wanted, std::string* error) {
    // Only a listed language is opened, so a code can never name a file outside the folder.
    const std::vector<std::string> shipped = ShippedLanguages();
    if (std::find(shipped.begin(), shipped.end(), wanted) == shipped.end()) {
        std::string list;
        for (const std::string& code : shipped) list += (list.empty() ? "" : ", ") + code;
        *error = "the language '" + std::string(wanted) + "' is not shipped (shipped: " + list + ")";
        return false;
    }
    if (wanted == ENGLISH) {
        // English needs no file: an empty catalog hands each text back as written.
        catalog = {};
        language = ENGLISH;
        ++generation;
        ShowPageLanguage(language);
        return true;
    }
    const std::filesystem::path file = folder / (std::string(wanted) + std::string(CATALOG_SUFFIX));
    const std::optional<std::vector<std::byte>> bytes = ReadFile(file);
    if (!bytes) {
        *error = "cannot read the catalog " + file.string();
        return false;
    }
    std::string problem;
    std::optional<TranslationCatalog> read = TranslationCatalog::FromMo(*bytes, &problem);
    if (!read) {
        *error = "the catalog " + file.string() + " is broken: " + problem;
        return false;
    }
    // From here on nothing can report an error, so the members change only after the new catalog
    // has been read completely.
    catalog = std::move(*read);
    language = wanted;
    // The counter moves on each successful switch, even to the language already in use.
    ++generation;
    ShowPageLanguage(language);
    return true;
}

}  // namespace engine
