#include "platform/store/settings_store.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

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

/// The shortest decimal that reads back as the same float, so 0.1f is stored as 0.1.
double ShortestDecimal(float value) {
    char text[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
}

bool WriteFileDurably(const std::filesystem::path& path, const std::string& contents) {
    FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    ok = fsync(fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

SettingsStore::SettingsStore(Log& log_) : log(log_), values(std::make_unique<Values>()) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const std::filesystem::path& path) {
    file = path;
    values->data = nlohmann::json::object();
    dirty = false;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;

    std::string reason;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "it cannot be read";
    } else {
        std::stringstream buffer;
        buffer << in.rdbuf();
        try {
            nlohmann::json parsed = nlohmann::json::parse(buffer.str());
            if (parsed.is_object())
                values->data = std::move(parsed);
            else
                reason = "it does not hold a JSON object";
        } catch (const nlohmann::json::parse_error& e) {
            reason = e.what();
        }
    }
    if (reason.empty()) return;

    const std::filesystem::path bad = path.string() + ".bad";
    in.close();
    std::filesystem::rename(path, bad, ec);
    log.Warning("Settings file " + path.string() + " is corrupt (" + reason + "); kept it as " + bad.string() +
                (ec ? " failed: " + ec.message() : "") + " and started from defaults");
}

bool SettingsStore::HasKey(const std::string& key) const { return values->data.contains(key); }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values->data.find(key);
    if (it == values->data.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<int64_t>();
    return static_cast<int>(v);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values->data.find(key);
    if (it == values->data.end() || !it->is_number_float()) return fallback;
    return it->get<float>();
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values->data.find(key);
    if (it == values->data.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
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
    if (!dirty || file.empty()) return true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    bool ok = WriteFileDurably(temp, values->data.dump(2) + "\n");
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
    return true;
}

}  // namespace engine
