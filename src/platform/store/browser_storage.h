#pragma once
// Files that outlast the page: a browser build's files live in memory, so the profile folder is
// backed by the page's IndexedDB. Mount() copies what was saved into the folder (it takes a moment:
// wait for Ready() before reading it), Persist() copies the folder back; the page also persists
// when it is hidden or closed. Elsewhere every call does nothing and the folder is ready at once.
#include <filesystem>
#include <string>

namespace engine {

class BrowserStorage {
public:
    enum class State { Loading, Ready, Failed };

    /// Starts loading the saved copy of folder (created when missing); the page's console warnings
    /// about it name the game by `title`.
    static void Mount(const std::filesystem::path& folder, const std::string& title);
    /// Loading until the saved copy is in place; Failed when IndexedDB could not be read, in which
    /// case Persist() does nothing, so what was saved before is never overwritten.
    static State Loaded();
    /// Copies the folder to IndexedDB in the background; writes asked for while one runs are
    /// folded into one more after it.
    static void Persist();
};

}  // namespace engine
