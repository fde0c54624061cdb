/*
 * Ties a folder of the page's in-memory file system to IndexedDB. The C++ calls are thin and hand
 * over to JavaScript functions sharing one object, whose state goes from 0 (loading) to 1 (ready)
 * or 2 (failed). Mount() comes first and returns before the load ends, so Loaded() has to be
 * polled; saving does nothing until the state is 1.
 */
#include "platform/store/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The state lives on the JavaScript side (Module.zrStorage), beside the file system it drives.
// clang-format off
EM_JS(void, zr_storage_mount, (const char* folder, const char* title), {
    const storage = Module.zrStorage = { path: UTF8ToString(folder), title: UTF8ToString(title), state: 0, busy: false, again: false };
    storage.persist = () => {
        if (storage.state !== 1) return;
        if (storage.busy) { storage.again = true; return; }
        storage.busy = true;
        FS.syncfs(false, (error) => {
            storage.busy = false;
            if (error) console.warn(storage.title + ': saving progress in the browser failed', error);
            if (storage.again) { storage.again = false; storage.persist(); }
        });
    };
    FS.mkdirTree(storage.path);
    FS.mount(IDBFS, {}, storage.path);
    FS.syncfs(true, (error) => {
        if (error) console.warn(storage.title + ': saved progress could not be read; playing without saving', error);
        storage.state = error ? 2 : 1;
    });
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') storage.persist(); });
    window.addEventListener('pagehide', () => storage.persist());
});
// With nothing mounted this answers 1, so Loaded() says Ready rather than Loading for ever.
EM_JS(int, zr_storage_state, (), { return Module.zrStorage ? Module.zrStorage.state : 1; });
EM_JS(void, zr_storage_persist, (), { if (Module.zrStorage) Module.zrStorage.persist(); });
// clang-format on
#endif

namespace engine {

void BrowserStorage::Mount([[maybe_unused]] const std::filesystem::path& folder,
                           [[maybe_unused]] const std::string& title) {
#ifdef __EMSCRIPTEN__
    // The path string is a temporary that dies with this statement; UTF8ToString copies it before
    // the asynchronous load starts, so no pointer is kept.
    zr_storage_mount(folder.string().c_str(), title.c_str());
#endif
}

BrowserStorage::State BrowserStorage::Loaded() {
#ifdef __EMSCRIPTEN__
    switch (zr_storage_state()) {
        case 0: return State::Loading;
        case 2: return State::Failed;
        default: return State::Ready;
    }
#else
    return State::Ready;
#endif
}

void BrowserStorage::Persist() {
#ifdef __EMSCRIPTEN__
    zr_storage_persist();
#endif
}

}  // namespace engine
