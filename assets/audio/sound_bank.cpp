/*
 * Renders the game's clips on demand and finds them by name. A fixed table pairs each name with a
 * function that takes no arguments; one entry point runs the whole table into a map, the other
 * runs a single match. The clip functions build a silent mono track, mix chirps, crackles, mallets
 * and bells into it, apply room and fade last, and finish with a peak level. Bird pitches come
 * from one list of note names, which callers can also read as frequencies. Nothing is cached here,
 * so each request renders its sound again.
 */
#include "audio/sound_bank.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace game {

using engine::AudioClip;
using namespace engine;

namespace {

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(SecondsToFrames(seconds)), 0.0f); }

// Short sounds sit a little under the music so a tap never startles.
constexpr float SOFT_PEAK_DB = -6.0f;
// Three decibels above the soft peak, or about 1.4 times its amplitude.
constexpr float FULL_PEAK_DB = -3.0f;

// C D E G A in the sixth octave: high enough to sound like birds, in the theme's key of C.
constexpr std::array<const char*, BIRD_NOTE_COUNT> BIRD_NOTE_NAMES = {"C6", "D6", "E6", "G6", "A6"};

// One chirp: a sine with a touch of second harmonic, shaped by a quick envelope.
void AddChirp(std::vector<float>& out, float startSeconds, float seconds, const PitchGlide& pitch, float level) {
    // The chirp is shaped in a scratch buffer, since an envelope applied to the track itself would
    // also reshape the sounds mixed in earlier.
    std::vector<float> chirp = Silence(seconds);
    AddTone(chirp, Waveform::Sine, pitch, 1.0f);
    PitchGlide octave = pitch;
    // Both ends are doubled while glide time and vibrato stay as copied, so the harmonic follows
    // the main sine through sweeps and trills.
    octave.fromHz *= 2.0f;
    octave.toHz *= 2.0f;
    AddTone(chirp, Waveform::Sine, octave, 0.12f);
    const Adsr envelope{.attack = 0.012f, .decay = 0.06f, .sustain = 0.75f, .release = 0.07f};
    // Counting the release back from the end brings the chirp to rest as its buffer runs out, so
    // it does not end in a click.
    envelope.Apply(chirp, seconds - envelope.release);
    MixInto(out, chirp, SecondsToFrames(startSeconds), level);
}

// One snap of shell: a burst of band-passed noise dying within a few milliseconds.
void AddCrackle(std::vector<float>& out, float startSeconds, float centreHz, float decaySeconds, float level,
                unsigned seed) {
    // The buffer runs 10 ms past the decay time to leave the tail some room.
    std::vector<float> snap = Silence(decaySeconds + 0.01f);
    Noise noise(seed);
    StateVariableFilter band(centreHz, 1.6f);
    // One filter runs over the whole burst, because its output depends on the samples before.
    for (float& s : snap) s = band.Process(noise.Next()).band;
    ApplyExpEnvelope(snap, 0.0005f, decaySeconds);
    MixInto(out, snap, SecondsToFrames(startSeconds), level);
}

}  // namespace

// Looks the index up in the note list and converts the name through its MIDI number: index 0 is
// "C6", which is 84.
float BirdNoteHz(int index) {
    assert(index >= 0 && index < BIRD_NOTE_COUNT && "bird note index out of range");
    // With asserts compiled out, a negative index plays the first note and one past the end plays
    // the last, so the array is never read out of bounds.
    index = std::clamp(index, 0, BIRD_NOTE_COUNT - 1);
    return MidiToHz(static_cast<float>(NoteNumber(BIRD_NOTE_NAMES[static_cast<size_t>(index)])));
}

// The sine finishes its fall after 14 ms and holds 480 Hz while the envelope dies away, so the ear
// hears a pop and not a sweep.
AudioClip SynthClick() {
    std::vector<float> pop = Silence(0.06f);
    AddTone(pop, Waveform::Sine, PitchGlide{.fromHz = 1100.0f, .toHz = 480.0f, .glideSeconds = 0.014f});
    ApplyExpEnvelope(pop, 0.001f, 0.045f);
    std::vector<float> tick = Silence(0.004f);
    AddNoise(tick, 0.25f, 17);
    // Filtering comes before the envelope, so the tick still starts and ends as the envelope says.
    LowPass(tick, 1, 3500.0f);
    ApplyExpEnvelope(tick, 0.0003f, 0.004f);
    MixInto(pop, tick, 0);
    return FinishClip("Click", std::move(pop), 1, SOFT_PEAK_DB);
}

AudioClip SynthWinJingle() {
    std::vector<float> out = Silence(1.5f);
    // A rising C major arpeggio, then the chord rings with a bell on top.
    constexpr const char* RUN[] = {"C5", "E5", "G5", "C6", "E6"};
    // Velocity climbs from 0.8 to 1.0 over the five notes, which makes the run grow towards the
    // chord.
    for (int i = 0; i < 5; ++i) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(RUN[i])));
        const int at = SecondsToFrames(0.09 * i);
        MixInto(out, MarimbaNote(hz, 0.8f + 0.05f * i), at, 0.55f);
        MixInto(out, BellNote(hz * 2.0f, 0.5f, 0.8f), at, 0.12f);
    }
    // The chord enters 0.14 s after the last note of the run, a slightly longer wait than the 0.09
    // s between the notes before it.
    const int chordAt = SecondsToFrames(0.5);
    for (const char* name : {"C6", "E6", "G6"}) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(name)));
        MixInto(out, MarimbaNote(hz, 1.0f), chordAt, 0.3f);
        MixInto(out, BellNote(hz, 0.8f), chordAt, 0.16f);
    }
    MixInto(out, BellNote(MidiToHz(static_cast<float>(NoteNumber("C7"))), 0.7f), chordAt, 0.14f);
    // Sparkles: a few quiet high bells after the chord.
    constexpr const char* SPARKLES[] = {"G7", "E7", "A7", "C8"};
    // The sparkles start at 0.68, 0.79, 0.90 and 1.01 s, over the ringing chord, and are mixed far
    // below it.
    for (int i = 0; i < 4; ++i)
        MixInto(out, BellNote(MidiToHz(static_cast<float>(NoteNumber(SPARKLES[i]))), 0.6f, 0.7f),
                SecondsToFrames(0.68 + 0.11 * i), 0.06f);
    ApplyRoom(out, 1, Room{.size = 0.8f, .feedback = 0.6f, .dampingHz = 6000.0f, .wet = 0.2f});
    // Late bells would outlast the 1.5 s track, so the fade brings everything down before the end,
    // the room's tail included.
    ApplyFadeOut(out, 1, 0.45f);
    return FinishClip("WinJingle", std::move(out), 1, FULL_PEAK_DB);
}

AudioClip SynthLoseJingle() {
    std::vector<float> out = Silence(1.5f);
    struct Step {
        const char* note;
        float start, seconds, slideSemitones;
    };
    // Three falling notes, the last sliding a little further down, like a kind "aww".
    constexpr Step STEPS[] = {{"G4", 0.0f, 0.34f, 0.0f}, {"E4", 0.36f, 0.34f, 0.0f}, {"C4", 0.72f, 0.78f, -1.5f}};
    // Renders each step alone and mixes it in at its start time. A step's start plus its length
    // must stay within the 1.5 s track: the last one, 0.72 + 0.78, fills it exactly.
    for (const Step& step : STEPS) {
        const float hz = MidiToHz(static_cast<float>(NoteNumber(step.note)));
        std::vector<float> voice = Silence(step.seconds);
        // The glide lasts as long as the note, so the final C4 keeps sinking until it ends. The
        // first two steps have a slide of 0 and keep their pitch apart from the light vibrato.
        const PitchGlide pitch{.fromHz = hz,
                               .toHz = hz * std::exp2(step.slideSemitones / 12.0f),
                               .glideSeconds = step.seconds,
                               .vibratoHz = 5.0f,
                               .vibratoSemitones = 0.15f};
        AddTone(voice, Waveform::Triangle, pitch, 0.8f);
        AddTone(voice, Waveform::SoftSaw, pitch, 0.25f);
        // Twice: a gentle 12 dB per octave, so no buzz is left over the "aww".
        LowPass(voice, 1, 1400.0f);
        LowPass(voice, 1, 1800.0f);
        const Adsr envelope{.attack = 0.035f, .decay = 0.12f, .sustain = 0.8f, .release = 0.14f};
        // Release is counted back from the note's end: the 0.34 s notes start it at 0.20 s.
        envelope.Apply(voice, step.seconds - envelope.release);
        MixInto(out, voice, SecondsToFrames(step.start), 1.0f);
    }
    ApplyRoom(out, 1, Room{.size = 0.9f, .feedback = 0.55f, .dampingHz = 3000.0f, .wet = 0.15f});
    return FinishClip("LoseJingle", std::move(out), 1, SOFT_PEAK_DB);
}

// The index picks two things: the pitch, through BirdNoteHz, and the shape of the call, through
// the switch. Differing shapes let the notes be told apart by more than their pitch. An index
// outside 0 to 3 gets the warble.
AudioClip SynthBirdNote(int index) {
    const float hz = BirdNoteHz(index);
    // Pitch a number of semitones away from the note: -5 gives about 0.75 times its frequency and
    // 5 about 1.33 times.
    const auto semis = [hz](float s) { return hz * std::exp2(s / 12.0f); };
    std::vector<float> out;
    switch (index) {
        case 0:  // up-sweep into a held note
            out = Silence(0.42f);
            AddChirp(out, 0.0f, 0.42f, PitchGlide{.fromHz = semis(-5), .toHz = hz, .glideSeconds = 0.09f}, 1.0f);
            break;
        case 1:  // down-sweep from above
            out = Silence(0.45f);
            AddChirp(out, 0.0f, 0.45f, PitchGlide{.fromHz = semis(5), .toHz = hz, .glideSeconds = 0.1f}, 1.0f);
            break;
        case 2:  // trill
            out = Silence(0.5f);
            AddChirp(out, 0.0f, 0.5f, PitchGlide{.fromHz = hz, .toHz = hz, .vibratoHz = 15.0f, .vibratoSemitones = 1.0f},
                     1.0f);
            break;
        case 3:  // double chirp
            out = Silence(0.44f);
            // The chirps cover 0 to 0.2 s and 0.23 to 0.43 s, so 30 ms of silence separates them
            // and the pair fits the 0.44 s track.
            for (float start : {0.0f, 0.23f})
                AddChirp(out, start, 0.2f, PitchGlide{.fromHz = semis(-4), .toHz = hz, .glideSeconds = 0.05f}, 1.0f);
            break;
        default:  // warble
            out = Silence(0.55f);
            AddChirp(out, 0.0f, 0.55f, PitchGlide{.fromHz = hz, .toHz = hz, .vibratoHz = 6.5f, .vibratoSemitones = 0.6f},
                     1.0f);
            break;
    }
    ApplyRoom(out, 1, Room{.size = 0.6f, .feedback = 0.45f, .dampingHz = 7000.0f, .wet = 0.1f});
    // The number in the name must match the entry in SoundRecipes that calls this function, such
    // as "BirdNote3" for index 3.
    return FinishClip("BirdNote" + std::to_string(index), std::move(out), 1, FULL_PEAK_DB);
}

AudioClip SynthEggCrack() {
    std::vector<float> out = Silence(0.16f);
    // Each snap's buffer is its decay plus 10 ms, so the first ends at 28 ms and the second at 50
    // ms, just where the next begins. Changing pitch, level and seed keeps the three from sounding
    // like one snap repeated.
    AddCrackle(out, 0.0f, 3200.0f, 0.018f, 1.0f, 3);
    AddCrackle(out, 0.028f, 2400.0f, 0.012f, 0.6f, 5);
    AddCrackle(out, 0.05f, 4100.0f, 0.02f, 0.8f, 9);
    // The shell's small hollow body under the snaps.
    std::vector<float> body = WoodBlock(700.0f);
    MixInto(out, body, 0, 0.25f);
    return FinishClip("EggCrack", std::move(out), 1, FULL_PEAK_DB);
}

// The shell breaks first and the chick calls after it: the last snap is over by 0.17 s and the
// first cheep starts at 0.27 s.
AudioClip SynthEggHatch() {
    std::vector<float> out = Silence(0.8f);
    // Each row is a start time in seconds, a band centre in hertz and a level.
    constexpr float SNAPS[][3] = {{0.0f, 3000.0f, 1.0f}, {0.03f, 2300.0f, 0.7f}, {0.07f, 3900.0f, 0.9f},
                                  {0.1f, 2700.0f, 0.8f}, {0.14f, 3400.0f, 0.6f}};
    unsigned seed = 21;
    // The seed is raised before it is passed on, so the five snaps use 27, 33, 39, 45 and 51.
    for (const auto& snap : SNAPS) AddCrackle(out, snap[0], snap[1], 0.02f, snap[2], seed += 6);
    MixInto(out, WoodBlock(620.0f), 0, 0.3f);
    // Hello, world: two rising cheeps, the second a little higher.
    AddChirp(out, 0.27f, 0.13f, PitchGlide{.fromHz = 1500.0f, .toHz = 2500.0f, .glideSeconds = 0.08f}, 0.55f);
    // This cheep ends at 0.63 s, which leaves 0.17 s of the track for the room to die away.
    AddChirp(out, 0.47f, 0.16f, PitchGlide{.fromHz = 1700.0f, .toHz = 2900.0f, .glideSeconds = 0.09f}, 0.55f);
    ApplyRoom(out, 1, Room{.size = 0.6f, .feedback = 0.4f, .dampingHz = 6000.0f, .wet = 0.1f});
    return FinishClip("EggHatch", std::move(out), 1, FULL_PEAK_DB);
}

// Two notes rising a fourth, E6 to A6, or MIDI 88 to 93. Mallet and bell play the same pitch
// together, one for the attack and the other for the shimmer.
AudioClip SynthPandaRight() {
    std::vector<float> out = Silence(0.8f);
    const float first = MidiToHz(static_cast<float>(NoteNumber("E6")));
    const float second = MidiToHz(static_cast<float>(NoteNumber("A6")));
    MixInto(out, MarimbaNote(first, 0.9f), 0, 0.5f);
    MixInto(out, BellNote(first, 0.7f), 0, 0.3f);
    // The second note enters while the first still rings, so the two blend; it is also struck a
    // little harder.
    const int secondAt = SecondsToFrames(0.12);
    MixInto(out, MarimbaNote(second, 1.0f), secondAt, 0.5f);
    MixInto(out, BellNote(second, 0.8f), secondAt, 0.35f);
    ApplyRoom(out, 1, Room{.size = 0.7f, .feedback = 0.55f, .dampingHz = 7000.0f, .wet = 0.15f});
    // These bells ring for 1.6 s, twice the length of the track, so without the fade the clip
    // would break off while they still sound.
    ApplyFadeOut(out, 1, 0.25f);
    return FinishClip("PandaRight", std::move(out), 1, FULL_PEAK_DB);
}

// One falling tone, kept soft and low. Sine and triangle share the same glide, so they merge into
// a single voice, and the low-pass dulls the triangle's overtones.
AudioClip SynthPandaWrong() {
    std::vector<float> out = Silence(0.36f);
    const PitchGlide pitch{.fromHz = 250.0f, .toHz = 196.0f, .glideSeconds = 0.26f};
    AddTone(out, Waveform::Sine, pitch, 0.85f);
    AddTone(out, Waveform::Triangle, pitch, 0.25f);
    LowPass(out, 1, 1200.0f);
    const Adsr envelope{.attack = 0.018f, .decay = 0.1f, .sustain = 0.7f, .release = 0.13f};
    // The release starts at 0.23 s, before the glide ends at 0.26 s, so the pitch is still falling
    // as the sound begins to fade.
    envelope.Apply(out, 0.36f - envelope.release);
    return FinishClip("PandaWrong", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthWhoosh() {
    constexpr float SECONDS = 0.45f;
    std::vector<float> out = Silence(SECONDS);
    Noise noise(77);
    StateVariableFilter band(500.0f, 1.1f);
    // An int count keeps the loop index and the division below in signed arithmetic.
    const int frames = static_cast<int>(out.size());
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / frames;
        const float swell = SineOfCycles(0.5 * t);  // 0 → 1 → 0
        // Runs on the first sample too, so the 500 Hz given to the constructor is replaced by 400
        // Hz before any noise passes through.
        if (i % 32 == 0) band.Set(400.0f + 2200.0f * swell * swell, 1.1f);  // retuning every sample is wasted work
        // The squared swell drives loudness and pitch together, so the air is brightest where it
        // is loudest, at the midpoint.
        out[static_cast<size_t>(i)] = band.Process(noise.Next()).band * swell * swell;
    }
    return FinishClip("Whoosh", std::move(out), 1, -8.0f);
}

// The table that both lookups below walk; a clip left out of it cannot be reached by name. The
// bird entries wrap their call in a lambda without captures, which fixes the index and gives them
// the same form as the plain functions.
std::span<const SoundRecipe> SoundRecipes() {
    // Must stay static: the span only points at this array, which has to outlive the call.
    static constexpr SoundRecipe RECIPES[] = {
        {"Click", SynthClick},
        {"WinJingle", SynthWinJingle},
        {"LoseJingle", SynthLoseJingle},
        {"BirdNote0", [] { return SynthBirdNote(0); }},
        {"BirdNote1", [] { return SynthBirdNote(1); }},
        {"BirdNote2", [] { return SynthBirdNote(2); }},
        {"BirdNote3", [] { return SynthBirdNote(3); }},
        {"BirdNote4", [] { return SynthBirdNote(4); }},
        {"EggCrack", SynthEggCrack},
        {"EggHatch", SynthEggHatch},
        {"PandaRight", SynthPandaRight},
        {"PandaWrong", SynthPandaWrong},
        {"Whoosh", SynthWhoosh},
        {"MainTheme", SynthMainTheme},
    };
    return RECIPES;
}

// Renders the whole table at once, the main theme included, so its cost is the sum of all the
// clips. The map is ordered by name, not by table order.
std::map<std::string, AudioClip> SynthesizeSoundBank() {
    std::map<std::string, AudioClip> bank;
    // If a name were listed twice, emplace would keep the first clip, though the second would
    // still be rendered.
    for (const SoundRecipe& recipe : SoundRecipes()) bank.emplace(recipe.name, recipe.synthesize());
    return bank;
}

// Renders only the entry whose name matches exactly, case included. An unknown name gives an empty
// optional, which the caller must check before using the clip.
std::optional<AudioClip> SynthesizeSound(std::string_view name) {
    for (const SoundRecipe& recipe : SoundRecipes())
        if (name == recipe.name) return recipe.synthesize();
    return std::nullopt;
}

}  // namespace game
