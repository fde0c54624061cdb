#pragma once
// Difficulty records from data files: assets/data/difficulty/<minigame>.json holds a JSON array of
// objects, one record per level in level order, all of one record type. A field left out keeps the
// record's default. A file that cannot be read, is not such an array, is empty, or has a field of
// the wrong type, an unknown field or a value its record rejects is reported with the file, the
// record index and the field, and yields no records.
//
// A file of more than MAX_DIFFICULTY_RECORDS records is refused the same way.
//
// A minigame's records are loaded once, when its template is made from its catalog row
// (minigames/minigame_catalog.h), and shared by every instance:
//
//   DifficultyList records = LoadDifficulties<OwlMinigameDifficulty>(app, "owl");
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "flow/base_minigame_difficulty.h"

namespace engine {
class Application;
}

namespace game {

/// One problem found in a difficulty file.
struct DifficultyError {
    std::string file;
    std::optional<size_t> index;  ///< the record, when the problem is inside one
    std::string field;            ///< the field, when the problem is about one
    std::string problem;

    /// One line naming the file, the record and the field, e.g.
    /// `Difficulty file .../owl.json, record 2, field "timer": expected a number, found string`.
    std::string Text() const;
};

/// What reading a file gave: the records, or (never both) the problems found.
struct DifficultyLoad {
    DifficultyList records;
    std::vector<DifficultyError> errors;
    bool Ok() const { return errors.empty(); }
};

/// Reads the fields of one record; handed to BaseMinigameDifficulty::ReadFields. A field that is
/// absent leaves the value untouched; one of the wrong type is reported and leaves it untouched.
class DifficultyReader {
public:
    /// Reads field `name` into `value` when the record has it (floats take any number, whole
    /// numbers must be whole and in range, lists are read whole or not at all).
    void Field(std::string_view name, float& value);
    void Field(std::string_view name, int& value);
    void Field(std::string_view name, uint8_t& value);
    void Field(std::string_view name, bool& value);
    void Field(std::string_view name, std::string& value);
    void Field(std::string_view name, std::vector<int>& value);
    void Field(std::string_view name, std::vector<float>& value);
    /// Reports `problem` for `field` unless `ok` (skipped when that field already failed to read).
    void Check(bool ok, std::string_view field, std::string_view problem);
    /// Reports "must be from LO to HI, found V" for `field` unless `value` lies within [lo, hi]
    /// (skipped like Check). Every field gets one, so a typo such as a timer of 1e30 is caught.
    void InRange(std::string_view field, float value, float lo, float hi);

    /// Made by the loader for record `index` of `file`; problems go to `errors`.
    DifficultyReader(const nlohmann::json& record, const std::string& file, size_t index,
                     std::vector<DifficultyError>& errors);
    DifficultyReader(const DifficultyReader&) = delete;
    DifficultyReader& operator=(const DifficultyReader&) = delete;

    /// Reports every field of the record that no Field call asked for (a misspelt name).
    void ReportUnknownFields();

private:
    const nlohmann::json* Find(std::string_view name);
    void Fail(std::string_view field, std::string problem);

    const nlohmann::json& record;
    const std::string& file;
    size_t index;
    std::vector<DifficultyError>& errors;
    std::vector<std::string> asked;
    std::vector<std::string> failed;
};

/// Most records a file may hold: one per level a player can reach (0 to 255). Reading stops past
/// it, so a huge file costs neither the time nor the memory of reading it all.
constexpr size_t MAX_DIFFICULTY_RECORDS = 256;

/// Makes one record of the type a file holds, at its defaults.
using DifficultyFactory = std::shared_ptr<BaseMinigameDifficulty> (*)();

template <class T>
std::shared_ptr<BaseMinigameDifficulty> MakeDifficultyRecord() {
    static_assert(std::is_base_of_v<BaseMinigameDifficulty, T>,
                  "a difficulty record derives from BaseMinigameDifficulty");
    return std::make_shared<T>();
}

/// Records from JSON text; `file` names the source in the messages.
DifficultyLoad ParseDifficulties(std::string_view text, const std::string& file, DifficultyFactory make);
/// Records from a file.
DifficultyLoad ReadDifficultyFile(const std::filesystem::path& file, DifficultyFactory make);
/// Where the records of `minigame` live: <assets>/data/difficulty/<minigame>.json.
std::filesystem::path DifficultyFilePath(const engine::Application& app, std::string_view minigame);
/// The records of `minigame`. On any problem, logs each one as an error and falls back to one
/// record of default values, so the minigame still plays. Never empty.
DifficultyList LoadDifficulties(engine::Application& app, std::string_view minigame, DifficultyFactory make);

template <class T>
DifficultyLoad ParseDifficulties(std::string_view text, const std::string& file) {
    return ParseDifficulties(text, file, &MakeDifficultyRecord<T>);
}
template <class T>
DifficultyLoad ReadDifficultyFile(const std::filesystem::path& file) {
    return ReadDifficultyFile(file, &MakeDifficultyRecord<T>);
}
template <class T>
DifficultyList LoadDifficulties(engine::Application& app, std::string_view minigame) {
    return LoadDifficulties(app, minigame, &MakeDifficultyRecord<T>);
}

}  // namespace game
