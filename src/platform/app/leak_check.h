#pragma once
// Sanitizer builds look for leaks when the game is done but while the system libraries that SDL's
// video loads (the GL driver and those it pulls in) are still in memory. Once SDL unloads them,
// memory they still point to can no longer be traced: it shows as leaks from an unknown module,
// which no suppression can name. Other builds do nothing here.
namespace engine {

/// Lives around the application in main: keeps SDL's video up (when `windowed`) until after the
/// application is gone, then runs the leak check (which ends the process on a leak), then lets
/// the video go.
class LeakCheckAtEnd {
public:
    explicit LeakCheckAtEnd(bool windowed);
    ~LeakCheckAtEnd();
    LeakCheckAtEnd(const LeakCheckAtEnd&) = delete;
    LeakCheckAtEnd& operator=(const LeakCheckAtEnd&) = delete;

private:
    [[maybe_unused]] bool holdsVideo = false;  // only sanitizer builds hold it
};

}  // namespace engine
