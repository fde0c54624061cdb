/*
 * Turns a JSON text into a list of difficulty records, all or nothing. LoadDifficulties finds the
 * file, has its text read and passes it to ParseDifficulties, which makes a default record for
 * each object in the array and lets its ReadFields pull values through a DifficultyReader. The
 * reader appends problems to the load's error list instead of throwing, so one pass can report
 * faults in several fields and records. A single error withholds the whole list, and
 * LoadDifficulties then logs the problems and returns one default record.
 */
#include "flow/difficulty_loader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/store/file_reader.h"

namespace game {

using nlohmann::json;

std::string DifficultyError::Text() const {
    std::string text = "Difficulty file " + file;
    // Tests whether an index is present, not its value, so the first record is named as "record
    // 0".
    if (index) text += ", record " + std::to_string(*index);
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + problem;
}

// ---- reader ----

DifficultyReader::DifficultyReader(const json& record, const std::string& file, size_t index,
                                   std::vector<DifficultyError>& errors)
    : record(record), file(file), index(index), errors(errors) {}

// Notes the name even when the record lacks it, because ReportUnknownFields compares the record's
// keys with these names. The pointer leads into the parsed document and is valid only while that
// lives.
const json* DifficultyReader::Find(std::string_view name) {
    asked.emplace_back(name);
    const auto it = record.find(std::string(name));
    return it == record.end() ? nullptr : &*it;
}

// Remembering the field here is what keeps later checks of it silent; the list of failed fields
// belongs to one record, the error list to the whole file.
void DifficultyReader::Fail(std::string_view field, std::string problem) {
    failed.emplace_back(field);
    errors.push_back({file, index, std::string(field), std::move(problem)});
}

namespace {
std::string Found(const json& value) { return std::string("found ") + value.type_name(); }

/// A whole number within [lo, hi], or nothing.
std::optional<int64_t> WholeNumber(const json& value, int64_t lo, int64_t hi) {
    // The library parses non-negative whole numbers as unsigned, and reading 18446744073709551615
    // as int64_t would give -1, so these are compared unsigned first. The lower bound needs no
    // test here because the callers pass one of 0 or less.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    // A number written as 3.0 is a float to the library and is refused, although its value is
    // whole.
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

std::string WholeNumberProblem(const json& value, int64_t lo, int64_t hi) {
    // True for signed and unsigned alike, so 300 for a byte field is answered with the range 0 to
    // 255, while 2.5 gets the message without a range.
    if (value.is_number_integer())
        return "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found " +
               value.dump();
    if (value.is_number()) return "expected a whole number, found " + value.dump();
    return "expected a whole number, " + Found(value);
}

/// Why `value` is no float a record can use (1e99 would become infinity), or empty.
std::string FloatProblem(const json& value) {
    if (!value.is_number()) return "expected a number, " + Found(value);
    // Compared as a double, before narrowing to float could lose the value.
    if (std::fabs(value.get<double>()) > std::numeric_limits<float>::max())
        return "the number " + value.dump() + " is too large";
    return {};
}
}  // namespace

void DifficultyReader::Field(std::string_view name, float& value) {
    const json* v = Find(name);
    if (!v) return;
    if (std::string problem = FloatProblem(*v); !problem.empty()) return Fail(name, std::move(problem));
    value = v->get<float>();
}

void DifficultyReader::Field(std::string_view name, int& value) {
    const json* v = Find(name);
    if (!v) return;
    constexpr int64_t LO = std::numeric_limits<int>::min(), HI = std::numeric_limits<int>::max();
    if (auto n = WholeNumber(*v, LO, HI))
        value = static_cast<int>(*n);
    else
        Fail(name, WholeNumberProblem(*v, LO, HI));
}

void DifficultyReader::Field(std::string_view name, uint8_t& value) {
    const json* v = Find(name);
    if (!v) return;
    // Without the range, 256 would wrap to 0 in the cast.
    if (auto n = WholeNumber(*v, 0, 255))
        value = static_cast<uint8_t>(*n);
    else
        Fail(name, WholeNumberProblem(*v, 0, 255));
}

void DifficultyReader::Field(std::string_view name, bool& value) {
    const json* v = Find(name);
    if (!v) return;
    // The numbers 0 and 1 are not taken as booleans.
    if (!v->is_boolean()) return Fail(name, "expected true or false, " + Found(*v));
    value = v->get<bool>();
}

void DifficultyReader::Field(std::string_view name, std::string& value) {
    const json* v = Find(name);
    if (!v) return;
    if (!v->is_string()) return Fail(name, "expected a text, " + Found(*v));
    value = v->get<std::string>();
}

void DifficultyReader::Field(std::string_view name, std::vector<int>& value) {
    const json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Fail(name, "expected an array of whole numbers, " + Found(*v));
    constexpr int64_t LO = std::numeric_limits<int>::min(), HI = std::numeric_limits<int>::max();
    // Elements gather in a separate list, so a bad one midway leaves the default whole. An empty
    // array is accepted and replaces the default with an empty list.
    std::vector<int> out;
    for (size_t i = 0; i < v->size(); ++i) {
        const auto n = WholeNumber((*v)[i], LO, HI);
        if (!n) return Fail(name, "element " + std::to_string(i) + ": " + WholeNumberProblem((*v)[i], LO, HI));
        out.push_back(static_cast<int>(*n));
    }
    value = std::move(out);
}

void DifficultyReader::Field(std::string_view name, std::vector<float>& value) {
    const json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Fail(name, "expected an array of numbers, " + Found(*v));
    std::vector<float> out;
    for (size_t i = 0; i < v->size(); ++i) {
        if (std::string problem = FloatProblem((*v)[i]); !problem.empty())
            return Fail(name, "element " + std::to_string(i) + ": " + problem);
        out.push_back((*v)[i].get<float>());
    }
    value = std::move(out);
}

void DifficultyReader::Check(bool ok, std::string_view field, std::string_view problem) {
    // Gives at most one problem per field: a timer of -1 fails the "greater than 0" check, and the
    // range check that follows adds nothing.
    if (ok || std::find(failed.begin(), failed.end(), field) != failed.end()) return;
    Fail(field, std::string(problem));
}

void DifficultyReader::InRange(std::string_view field, float value, float lo, float hi) {
    if (value >= lo && value <= hi) return;
    Check(false, field,
          "must be from " + engine::NumberText(lo) + " to " + engine::NumberText(hi) + ", found " +
              engine::NumberText(value));
}

void DifficultyReader::ReportUnknownFields() {
    // Must run after ReadFields, since until then no name has been asked for and every key would
    // count as unknown.
    for (const auto& [key, value] : record.items())
        if (std::find(asked.begin(), asked.end(), key) == asked.end())
            errors.push_back({file, index, key, "is not a field of this record"});
}

// ---- files ----

DifficultyLoad ParseDifficulties(std::string_view text, const std::string& file, DifficultyFactory make) {
    DifficultyLoad load;
    // Records a problem that concerns the file as a whole and returns the load, whose records are
    // still empty at each use.
    auto fileError = [&](std::string problem) {
        load.errors.push_back({file, std::nullopt, "", std::move(problem)});
        return load;
    };
    json document;
    struct TooManyRecords {};
    try {
        bool records = false;  // the document is an array, so its elements are records
        size_t count = 0;
        // The callback counts elements while parsing. In an array document an element finishes at
        // depth 1, whether it is a plain value, an object or a nested array; values inside a
        // record lie deeper and are not counted.
        document = json::parse(text.begin(), text.end(), [&](int depth, json::parse_event_t event, json&) {
            if (depth == 0 && event == json::parse_event_t::array_start) records = true;
            const bool elementDone = event == json::parse_event_t::value || event == json::parse_event_t::object_end ||
                                     event == json::parse_event_t::array_end;
            // An object document also has values at depth 1, which is why the array flag is
            // needed. The 257th element throws, because returning false would only discard it and
            // parse on.
            if (records && depth == 1 && elementDone && ++count > MAX_DIFFICULTY_RECORDS) throw TooManyRecords{};
            return true;
        });
    } catch (const TooManyRecords&) {
        return fileError("holds more than " + std::to_string(MAX_DIFFICULTY_RECORDS) +
                         " records, one for each level a player can reach; it is not read");
    } catch (const json::parse_error& e) {
        return fileError(std::string("is not valid JSON (") + e.what() + ")");
    } catch (const json::out_of_range& e) {
        // The library reports a number beyond double, such as 1e999, with this exception rather
        // than as a parse error.
        return fileError(std::string("holds a number too large to read (") + e.what() + ")");
    }
    if (!document.is_array()) return fileError("expected an array of records, " + Found(document));
    if (document.empty()) return fileError("holds no records; at least one is needed");

    DifficultyList records;
    for (size_t i = 0; i < document.size(); ++i) {
        const json& entry = document[i];
        if (!entry.is_object()) {
            load.errors.push_back({file, i, "", "expected an object, " + Found(entry)});
            // Goes on to the next entry so its problems are reported as well; the index in
            // messages is the position in the file.
            continue;
        }
        std::shared_ptr<BaseMinigameDifficulty> record = make();
        DifficultyReader reader(entry, file, i, load.errors);
        record->ReadFields(reader);
        reader.ReportUnknownFields();
        records.push_back(std::move(record));
    }
    // Position in the list is the level, so a list with a skipped entry would shift each later
    // record down one level; one error anywhere therefore keeps back all of them.
    if (load.Ok()) load.records = std::move(records);
    return load;
}

DifficultyLoad ReadDifficultyFile(const std::filesystem::path& file, DifficultyFactory make) {
    std::string problem;
    const std::optional<std::string> text = engine::ReadFileText(file, problem);
    if (!text) {
        DifficultyLoad load;
        load.errors.push_back({file.string(), std::nullopt, "", problem});
        return load;
    }
    return ParseDifficulties(*text, file.string(), make);
}

std::filesystem::path DifficultyFilePath(const engine::Application& app, std::string_view minigame) {
    return app.AssetFolder() / "data" / "difficulty" / (std::string(minigame) + ".json");
}

DifficultyList LoadDifficulties(engine::Application& app, std::string_view minigame, DifficultyFactory make) {
    const std::filesystem::path file = DifficultyFilePath(app, minigame);
    DifficultyLoad load = ReadDifficultyFile(file, make);
    // A member of a local is not moved implicitly on return, so the move avoids copying the list.
    if (load.Ok()) return std::move(load.records);
    for (const DifficultyError& e : load.errors) app.GetLog().Error(e.Text());
    app.GetLog().Error("Difficulty file " + file.string() + ": not used; the " + std::string(minigame) +
                       " minigame plays one record of default values");
    // One record serves all levels, as the last record caps the level.
    return {make()};
}

}  // namespace game
