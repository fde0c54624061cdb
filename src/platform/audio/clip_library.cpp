/*
 * Makes each clip at most once into the map and hands out pointers to it, either on demand or
 * through jobs queued ahead. A job and a caller that needs the clip at once share a Making record,
 * and whoever sets its claimed flag first runs the recipe. A job writes only to that record; its
 * completion moves the result into the map, unless a caller has detached the record by then.
 */
#include "platform/audio/clip_library.h"

#include "platform/core/job_system.h"
#include "platform/core/log.h"

namespace engine {

// Queued completions capture this library, so the jobs have to finish before the entries go.
ClipLibrary::~ClipLibrary() { jobs.WaitIdle(); }

void ClipLibrary::AddRecipe(const std::string& name, Recipe recipe) { entries[name].recipe = std::move(recipe); }

void ClipLibrary::AddRecipes(std::span<const SoundRecipe> recipes) {
    for (const SoundRecipe& recipe : recipes) AddRecipe(recipe.name, recipe.synthesize);
}

const AudioClip* ClipLibrary::Add(AudioClip clip) {
    Entry& e = entries[clip.name];
    if (!e.clip) e.clip = std::make_unique<AudioClip>(std::move(clip));
    return e.clip.get();
}

const AudioClip* ClipLibrary::Get(const std::string& name) {
    auto it = entries.find(name);
    if (it == entries.end()) {
        log.Error("Sound '" + name + "' does not exist");
        // The empty entry has neither clip nor recipe, so later calls find it and return nullptr
        // without logging.
        entries[name];  // log once
        return nullptr;
    }
    Entry& e = it->second;
    if (e.clip) return e.clip.get();
    if (e.inFlight) TakeOver(name, e);
    if (!e.clip && e.recipe) {
        e.clip = std::make_unique<AudioClip>(e.recipe());
        e.clip->name = name;
    }
    return e.clip.get();
}

const AudioClip* ClipLibrary::GetIfReady(const std::string& name) {
    auto it = entries.find(name);
    if (jobs.HasWorkers() || it == entries.end() || it->second.clip) return Get(name);
    StartMaking(name, it->second, false);
    return nullptr;
}

void ClipLibrary::PrefetchAll(const std::vector<std::string>& first) {
    for (const std::string& name : first)
        if (auto it = entries.find(name); it != entries.end()) StartMaking(name, it->second, true);
    // Names queued by the first loop are already in flight, so they are passed over here and keep
    // their earlier place.
    for (auto& [name, entry] : entries) StartMaking(name, entry, true);
}

void ClipLibrary::Prefetch(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (auto it = entries.find(name); it != entries.end()) StartMaking(name, it->second, false);
}

bool ClipLibrary::IsReady(const std::string& name) const {
    auto it = entries.find(name);
    return it == entries.end() || it->second.clip || !it->second.recipe;
}

void ClipLibrary::StartMaking(const std::string& name, Entry& entry, bool inBackground) {
    if (entry.clip || entry.inFlight || !entry.recipe) return;
    auto making = std::make_shared<Making>();
    entry.inFlight = making;
    // The job gets its own copy of the recipe, so it never reads the map from another thread.
    Recipe recipe = entry.recipe;
    const std::string clipName = name;
    auto work = [making, recipe] {
        if (making->claimed.exchange(true)) return;
        making->clip = recipe();
        making->made = true;
    };
    auto done = [this, making, clipName] {
        Entry& e = entries[clipName];
        // TakeOver has emptied inFlight, or a newer prefetch replaced it: this result is no longer
        // wanted.
        if (e.inFlight != making) return;
        e.inFlight.reset();
        // A clip added while the job ran stays, since its address may already have been handed
        // out.
        if (e.clip) return;
        making->clip.name = clipName;
        e.clip = std::make_unique<AudioClip>(std::move(making->clip));
    };
    if (inBackground)
        jobs.SubmitInBackground(std::move(work), std::move(done));
    else
        jobs.Submit(std::move(work), std::move(done));
}

void ClipLibrary::TakeOver(const std::string& name, Entry& entry) {
    const std::shared_ptr<Making> making = std::move(entry.inFlight);  // its completion now leaves it
    // Setting the flag makes the queued job return at once when its turn comes; the clip is still
    // null here, so Get runs the recipe itself.
    if (!making->claimed.exchange(true)) return;                       // not started: Get() makes it
    if (!making->made) jobs.WaitIdle();                                // a worker is making it now
    entry.clip = std::make_unique<AudioClip>(std::move(making->clip));
    entry.clip->name = name;
}

}  // namespace engine
