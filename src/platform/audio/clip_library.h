#pragma once
// The clips of the run, by name, with stable addresses (voices and sources borrow them). Clips
// come from recipes (code that synthesises them) or files; a recipe runs the first time its clip
// is needed, or earlier on a worker thread through Prefetch, so the first frame does not wait.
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
    /// Starts making every registered clip that is not made yet on worker threads.
    void PrefetchAll();
    /// Starts making the named clips on worker threads.
    void Prefetch(const std::vector<std::string>& names);
    /// The clip exists (made, or a file clip added); unknown names count as ready.
    bool IsReady(const std::string& name) const;

private:
    struct Entry {
        Recipe recipe;
        std::unique_ptr<AudioClip> clip;
        std::shared_ptr<AudioClip> inFlight;  // being made on a worker
    };

    void StartMaking(const std::string& name, Entry& entry);

    Log& log;
    JobSystem& jobs;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace engine
