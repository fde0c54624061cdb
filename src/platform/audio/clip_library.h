#pragma once
// The clips of the run, by name, with stable addresses (voices and sources borrow them). Clips
// come from recipes (code that synthesises them) or files; a recipe runs the first time its clip
// is needed, or earlier on a worker thread through Prefetch, so the first frame does not wait.
// A clip asked for before its prefetch has started is made at once and the prefetch skips it:
// without worker threads (the browser) waiting for it would run every queued job, pictures too.
#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class JobSystem;
class Log;

/// A clip made by code: the name it is found by and the function that renders it.
struct SoundRecipe {
    const char* name;
    AudioClip (*synthesize)();
};

class ClipLibrary {
public:
    using Recipe = std::function<AudioClip()>;

    ClipLibrary(Log& log, JobSystem& jobs) : log(log), jobs(jobs) {}
    ~ClipLibrary();

    /// Registers the code that makes the clip called `name`.
    void AddRecipe(const std::string& name, Recipe recipe);
    /// Registers each recipe under its name.
    void AddRecipes(std::span<const SoundRecipe> recipes);
    /// Adds a ready clip under its own name (replacing none: the first one stays).
    const AudioClip* Add(AudioClip clip);
    /// The clip called `name`, made now if needed; nullptr (and one error logged) when unknown.
    const AudioClip* Get(const std::string& name);
    /// The clip called `name` when it can be had without making it in this frame: made already,
    /// or with worker threads (made now or awaited, as Get). Without threads (the browser) a clip
    /// not made yet gives nullptr and is queued, if it was not, so a long one (the zoo's music,
    /// a third of a second on a slow phone) never stops the frame that asks; ask again later.
    const AudioClip* GetIfReady(const std::string& name);
    /// Starts making every registered clip that is not made yet on worker threads, behind any
    /// other work (a scene's pictures and the clips it names go first); those named in `first`
    /// before the others.
    void PrefetchAll(const std::vector<std::string>& first = {});
    /// Starts making the named clips on worker threads.
    void Prefetch(const std::vector<std::string>& names);
    /// The clip exists (made, or a file clip added); unknown names count as ready.
    bool IsReady(const std::string& name) const;

private:
    /// A prefetch: whichever of its job and Get() claims it first makes the clip.
    struct Making {
        AudioClip clip;
        std::atomic<bool> claimed{false};
        std::atomic<bool> made{false};  // the job has written clip
    };
    struct Entry {
        Recipe recipe;
        std::unique_ptr<AudioClip> clip;
        std::shared_ptr<Making> inFlight;  // queued, or being made on a worker
    };

    void StartMaking(const std::string& name, Entry& entry, bool inBackground);
    /// Get() of a clip in flight: the job's clip once it is made, or the job skipped.
    void TakeOver(const std::string& name, Entry& entry);

    Log& log;
    JobSystem& jobs;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace engine
