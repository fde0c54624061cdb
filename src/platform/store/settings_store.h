#pragma once
// Persistent key-value settings: integers, floats and text, kept as one JSON object in
// settings.json in the profile folder. Changes are held in memory and written by Flush(), which the
// application calls at the end of every frame, so a change reaches the disk within its frame.
// Writes are atomic (temporary file, then rename). A file that does not parse is read again entry
// by entry (settings_salvage.h): the entries that read cleanly are kept and written back, and one
// warning names the rest. Either way the original is kept aside as settings.json.bad (.bad.2, ...
// when earlier backups are there); where it cannot be, nothing is written over it. A file with
// nothing readable, or unreadable as a whole, starts the game from defaults. Only a regular file is
// read, nested at most 64 levels deep.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class SettingsStore {
public:
    explicit SettingsStore(Log& log);
    ~SettingsStore();

    /// Loads `file` (missing is fine: empty store). Later flushes write there.
    void Open(const std::filesystem::path& file);
    /// Writes what is pending to the present file, then opens `file` as Open() does, keeping
    /// `carriedKeys` as they are now, set or unset (settings that belong to the machine, not to the
    /// file: they follow into the new file, and are stored there at the next flush).
    void SwitchTo(const std::filesystem::path& file, const std::vector<std::string>& carriedKeys);
    /// Replaces every value with those of the settings object in `text`. Returns why `text` is no
    /// settings object (the store is then empty), or "" when it was taken.
    std::string Load(std::string_view text);
    /// The values as the JSON text Flush() writes.
    std::string Text() const;
    /// Where the store is kept; empty when it only lives in memory (tests).
    const std::filesystem::path& File() const { return file; }

    bool HasKey(const std::string& key) const;
    /// The stored integer, or `fallback` when the key is absent. A value of another kind is taken
    /// when it converts exactly (5.0 as 5); otherwise `fallback`, with a warning naming the key.
    int GetInt(const std::string& key, int fallback = 0) const;
    /// The stored whole number from `lo` to `hi`, read so that a damaged value still keeps what it
    /// says: beyond the range it is the nearest bound, a fraction is cut to its whole part (5.5 as
    /// 5), a text that holds a number is that number ("5" as 5), each with a warning naming the
    /// key. Anything else is `fallback`, with a warning; absent is `fallback`.
    int GetIntInRange(const std::string& key, int fallback, int lo, int hi) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    /// Writes pending changes to disk atomically. Returns false (and logs once) on failure.
    bool Flush();
    /// Called after every write that reached the file (the browser copies the profile folder to
    /// lasting storage then).
    void SetOnWritten(std::function<void()> callback) { onWritten = std::move(callback); }
    /// A store that may not write (another copy of the game owns the file) keeps its changes in
    /// memory only, so it never overwrites what the other copy saved.
    void SetWritable(bool on) { writable = on; }
    /// Whether the owner lets the store write (SetWritable); a damaged file that could not be kept
    /// aside is protected on its own, for as long as the store holds that file.
    bool Writable() const { return writable; }

private:
    // The JSON object lives behind a pointer so that the JSON library's header, which is heavy to
    // parse, stays out of everything that includes the application.
    struct Values;

    void WarnOnce(const std::string& key, const std::string& stored, const char* wanted, const std::string& used) const;

    Log& log;
    mutable std::set<std::string> warnedKeys;
    std::filesystem::path file;
    std::unique_ptr<Values> values;
    std::function<void()> onWritten;
    bool dirty = false;
    bool writable = true;
    bool fileProtected = false;
    bool writeFailureLogged = false;
};

}  // namespace engine
