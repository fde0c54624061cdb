#include "platform/store/settings_store.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/store/file_writer.h"
#include "platform/store/settings_salvage.h"

namespace engine {

struct SettingsStore::Values {
    nlohmann::json data = nlohmann::json::object();

    /// Stores value; false when the key already held the same value of the same kind.
    bool Set(const std::string& key, nlohmann::json value) {
        auto it = data.find(key);
        if (it != data.end() && *it == value && it->type() == value.type()) return false;
        data[key] = std::move(value);
        return true;
    }
};

namespace {

/// The shortest decimal that reads back as the same float the way GetFloat reads it (a double,
/// then a float), so 0.1f is stored as 0.1; else the float's exact value. Nine digits of the
/// largest float (3.40282347e38) lie above it as a double and would read back as the fallback.
double ShortestDecimal(float value) {
    char text[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double decimal = std::strtod(text, nullptr);
        if (std::fabs(decimal) <= std::numeric_limits<float>::max() && static_cast<float>(decimal) == value)
            return decimal;
    }
    return value;
}

}  // namespace

SettingsStore::SettingsStore(Log& log_) : log(log_), values(std::make_unique<Values>()) {}

SettingsStore::~SettingsStore() = default;

namespace {

/// Why the file at `path` cannot be the settings, or empty when `text` now holds its bytes.
std::string ReadSettingsFile(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder, not a file";
    if (!std::filesystem::is_regular_file(path, ec)) return "it is not a regular file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "it cannot be read";
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return "";
}

/// Why `text` is no settings object, or empty when `parsed` now holds it.
std::string ParseSettings(std::string_view text, nlohmann::json& parsed) {
    std::string reason = ParseJsonValue(text, SETTINGS_MAX_NESTING, parsed);
    if (!reason.empty()) return reason;
    return parsed.is_object() ? "" : "it does not hold a JSON object";
}

/// `text` with every byte that is no printable ASCII as '?': the JSON library quotes the bytes it
/// stopped at, which in a damaged file may be anything.
std::string Printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return text;
}

/// What was read of a damaged file, for the one line that reports it.
std::string SalvageReport(const SettingsSalvage& salvage) {
    constexpr size_t NAMED = 8;  // beyond this many dropped entries only their number is given
    const size_t kept = salvage.kept.size();
    std::string report = "read back " + std::to_string(kept) + (kept == 1 ? " setting" : " settings");
    if (!salvage.dropped.empty()) {
        report += " and dropped ";
        for (size_t i = 0; i < salvage.dropped.size() && i < NAMED; ++i) {
            const std::string& name = salvage.dropped[i];
            report += (i ? ", " : "") + (name.size() > 40 ? name.substr(0, 40) + "..." : name);
        }
        if (salvage.dropped.size() > NAMED)
            report += " and " + std::to_string(salvage.dropped.size() - NAMED) + " more";
    }
    if (salvage.trailingText) report += ", leaving out the text after them";
    return report;
}

/// settings.json.bad, or .bad.2, .bad.3 ... when earlier backups are kept there.
std::filesystem::path FreeBackupName(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path bad = path.string() + ".bad";
    for (int n = 2; std::filesystem::symlink_status(bad, ec).type() != std::filesystem::file_type::not_found; ++n)
        bad = path.string() + ".bad." + std::to_string(n);
    return bad;
}

}  // namespace

void SettingsStore::Open(const std::filesystem::path& path) {
    file = path;
    values->data = nlohmann::json::object();
    dirty = false;
    fileProtected = false;
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return;

    std::string text;
    std::string reason = ReadSettingsFile(path, text);
    const bool read = reason.empty();
    if (read) reason = Load(text);
    if (reason.empty()) return;
    // One bad value must not cost the rest: what reads cleanly is kept.
    SettingsSalvage salvage = read ? SalvageSettings(text) : SettingsSalvage{};
    const bool salvaged = !salvage.kept.empty();
    const std::string salvageReport = SalvageReport(salvage);
    if (salvaged) values->data = std::move(salvage.kept);
    const std::filesystem::path bad = FreeBackupName(path);
    std::filesystem::rename(path, bad, ec);
    const std::string what =
        "Settings file " + path.string() + (salvaged ? " is damaged (" : " is corrupt (") + Printable(reason) + ")";
    if (ec) {
        // The file is the only copy of what could not be read: never written over.
        fileProtected = true;
        log.Warning(what + (salvaged ? "; " + salvageReport + ", but the file" : " and") + " cannot be kept aside as " +
                    bad.string() + " (" + ec.message() + "), so this run " +
                    (salvaged ? "" : "starts from defaults and ") + "saves nothing over it");
        return;
    }
    dirty = salvaged;  // the readable part goes back in place at the next flush
    log.Warning(what + "; kept it as " + bad.string() +
                (salvaged ? "; " + salvageReport : " and started from defaults"));
}

void SettingsStore::SwitchTo(const std::filesystem::path& path, const std::vector<std::string>& carriedKeys) {
    Flush();
    const nlohmann::json before = values->data;
    Open(path);
    for (const std::string& key : carriedKeys) {
        if (auto it = before.find(key); it != before.end()) {
            if (values->Set(key, *it)) dirty = true;
        } else {
            DeleteKey(key);  // unset on this machine: the new file's own value would not be the machine's
        }
    }
}

std::string SettingsStore::Load(std::string_view text) {
    nlohmann::json parsed;
    std::string reason = ParseSettings(text, parsed);
    values->data = reason.empty() ? std::move(parsed) : nlohmann::json::object();
    return reason;
}

std::string SettingsStore::Text() const { return values->data.dump(2) + "\n"; }

bool SettingsStore::HasKey(const std::string& key) const { return values->data.contains(key); }

// A value of another kind than asked for is used as it stands where that loses nothing (5.0 as the
// whole number 5, 1 as the float 1.0); anything else falls back, with a warning naming the key once.
int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values->data.find(key);
    if (it == values->data.end()) return fallback;
    // Unsigned first: get<int64_t> would turn one beyond INT64_MAX negative.
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) return static_cast<int>(it->get<uint64_t>());
    } else if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    } else if (it->is_number_float()) {
        const double v = it->get<double>();
        if (v == std::floor(v) && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    }
    WarnOnce(key, it->dump(), "a whole number", std::to_string(fallback));
    return fallback;
}

namespace {
/// The number a stored value says, whatever its kind: a text holding only a number counts.
std::optional<double> NumberIn(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (text.empty() || end != text.c_str() + text.size() || std::isnan(v)) return std::nullopt;
    return v;
}
}  // namespace

int SettingsStore::GetIntInRange(const std::string& key, int fallback, int lo, int hi) const {
    auto it = values->data.find(key);
    if (it == values->data.end()) return fallback;
    int result = fallback;
    bool exact = false;
    if (it->is_number_unsigned()) {
        const uint64_t v = it->get<uint64_t>();
        result = v > static_cast<uint64_t>(hi) ? hi : std::max(lo, static_cast<int>(v));
        exact = v <= static_cast<uint64_t>(hi) && static_cast<int64_t>(v) >= lo;
    } else if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        result = static_cast<int>(std::clamp<int64_t>(v, lo, hi));
        exact = result == v;
    } else if (const std::optional<double> v = NumberIn(*it)) {
        // Cut towards zero, then clamped: as a double, so 1e300 or -inf clamp rather than overflow.
        result = static_cast<int>(std::clamp(std::trunc(*v), static_cast<double>(lo), static_cast<double>(hi)));
        exact = it->is_number() && *v == result;
    }
    if (!exact)
        WarnOnce(key, it->dump(), ("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str(),
                 std::to_string(result));
    return result;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values->data.find(key);
    if (it == values->data.end()) return fallback;
    if (it->is_number()) {
        const double v = it->get<double>();
        if (std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
    }
    WarnOnce(key, it->dump(), "a number", NumberText(fallback));
    return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values->data.find(key);
    if (it == values->data.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    WarnOnce(key, it->dump(), "a text", "\"" + fallback + "\"");
    return fallback;
}

void SettingsStore::WarnOnce(const std::string& key, const std::string& stored, const char* wanted,
                             const std::string& used) const {
    if (!warnedKeys.insert(key).second) return;
    const std::string shown = stored.size() > 40 ? stored.substr(0, 40) + "..." : stored;
    log.Warning("Setting \"" + key + "\" holds " + shown + " where " + wanted + " belongs; using " + used);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    if (values->Set(key, value)) dirty = true;
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    if (values->Set(key, ShortestDecimal(value))) dirty = true;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    if (values->Set(key, value)) dirty = true;
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (values->data.erase(key) > 0) dirty = true;
}

bool SettingsStore::Flush() {
    if (!dirty || file.empty() || !writable || fileProtected) return true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    const std::string text = Text();
    std::string error;
    bool ok = WriteFileBytes(temp, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, FileSync::ToDisk,
                             error);
    if (ok) {
        std::filesystem::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        if (!writeFailureLogged) log.Warning("Cannot write settings to " + file.string() + "; will retry");
        writeFailureLogged = true;
        return false;
    }
    dirty = false;
    writeFailureLogged = false;
    if (onWritten) onWritten();
    return true;
}

}  // namespace engine
