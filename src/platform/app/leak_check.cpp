#include "platform/app/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZR_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_LEAK_CHECK 1
#endif
#endif

#if ZR_LEAK_CHECK
#include <SDL.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

#if ZR_LEAK_CHECK

// SDL counts its subsystem starts: the render device's own stop then leaves the video running.
LeakCheckAtEnd::LeakCheckAtEnd(bool windowed) : holdsVideo(windowed && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

LeakCheckAtEnd::~LeakCheckAtEnd() {
    __lsan_do_leak_check();  // the check at exit is then skipped
    if (holdsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

#else

LeakCheckAtEnd::LeakCheckAtEnd(bool) {}
LeakCheckAtEnd::~LeakCheckAtEnd() = default;

#endif

}  // namespace engine
