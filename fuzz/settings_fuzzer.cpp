// Any bytes as settings.json. What the store takes, whole or salvaged entry by entry, must survive
// every getter and be written back as text that reads again to the same values, also after a value
// is set from what a getter gave (the round a start, a change in the menu and the next start take).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/core/log.h"
#include "platform/store/settings_salvage.h"
#include "platform/store/settings_store.h"

namespace {

// The keys the game keeps (settings.json and window.json), and a short one the fuzzer finds easily; each is read as
// every kind.
constexpr const char* KEYS[] = {"Difficulty",
                                "GameMenu.isCinematicShowed",
                                "AudioManager.Enabled",
                                "AudioManager.MasterVolume",
                                "AudioManager.MusicVolume",
                                "AudioManager.SoundVolume",
                                "VideoOptionsData",
                                "Window.Width",
                                "Window.Height",
                                "Window.Fullscreen",
                                "k"};

/// The store's text must read back to itself.
void CheckRoundTrip(const engine::SettingsStore& store, engine::Log& log) {
    const std::string saved = store.Text();
    engine::SettingsStore again(log);
    FUZZ_CHECK(again.Load(saved).empty());
    FUZZ_CHECK(again.Text() == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::SettingsStore store(log);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!store.Load(text).empty()) {
        // What is salvaged of a file that does not parse is a settings object the store takes.
        const engine::SettingsSalvage salvage = engine::SalvageSettings(text);
        FUZZ_CHECK(salvage.kept.is_object());
        FUZZ_CHECK(store.Load(salvage.kept.dump()).empty());
    }
    for (const char* key : KEYS) {
        store.GetString(key);
        const int whole = store.GetInt(key);
        const int level = store.GetIntInRange(key, 0, 0, 255);
        FUZZ_CHECK(level >= 0 && level <= 255);
        const float number = store.GetFloat(key);
        CheckRoundTrip(store, log);
        if (!store.HasKey(key)) continue;
        store.SetFloat(key, number);
        FUZZ_CHECK(store.GetFloat(key) == number);
        store.SetInt(key, whole);
        FUZZ_CHECK(store.GetInt(key) == whole);
    }
    CheckRoundTrip(store, log);
    return 0;
}
