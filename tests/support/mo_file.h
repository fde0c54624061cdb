#pragma once
// Compiled catalogs made in a test, laid out byte for byte as msgfmt writes them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// Each entry: the original (msgctxt + '\x04' + msgid, or "" for the header) and its translation.
using Entries = std::vector<std::pair<std::string, std::string>>;

/// A .mo file as msgfmt lays it out: header, the originals' table, the translations' table, then
/// the strings. `bigEndian` writes it as a big-endian machine would.
inline std::vector<std::byte> MoFile(const Entries& entries, bool bigEndian = false) {
    std::vector<std::byte> file;
    auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            int shift = bigEndian ? 24 - 8 * i : 8 * i;
            file.push_back(static_cast<std::byte>((value >> shift) & 0xff));
        }
    };
    auto count = static_cast<std::uint32_t>(entries.size());
    std::uint32_t originals = 28, translations = originals + 8 * count, strings = translations + 8 * count;
    for (std::uint32_t value : {0x950412deu, 0u, count, originals, translations, 0u, strings}) word(value);
    std::string blob;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tables[2];
    for (const auto& [original, translation] : entries) {
        for (int side = 0; side < 2; ++side) {
            const std::string& text = side == 0 ? original : translation;
            tables[side].emplace_back(static_cast<std::uint32_t>(text.size()),
                                      strings + static_cast<std::uint32_t>(blob.size()));
            blob += text;
            blob += '\0';
        }
    }
    for (const auto& table : tables)
        for (auto [length, offset] : table) word(length), word(offset);
    for (char c : blob) file.push_back(static_cast<std::byte>(c));
    return file;
}

/// Writes `entries` as the catalog file `path`.
inline void WriteMoFile(const std::filesystem::path& path, const Entries& entries) {
    const std::vector<std::byte> bytes = MoFile(entries);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
