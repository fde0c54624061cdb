/*
 * Synthesises the bird's notes in code instead of loading recordings. BirdNoteHz turns a note
 * index into a pitch, SynthBirdNote shapes one or two chirps around that pitch, adds a little room
 * and finishes the clip, and BirdSounds lists one recipe per note. The recipe names repeat the
 * names SynthBirdNote builds from the index, so the two have to stay in step.
 */
#include "minigames/bird/bird_sounds.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

namespace {
// C D E G A in the sixth octave: high enough to sound like birds, in the theme's key of C.
constexpr std::array<const char*, BIRD_NOTE_COUNT> BIRD_NOTE_NAMES = {"C6", "D6", "E6", "G6", "A6"};
}  // namespace

float BirdNoteHz(int index) {
    assert(index >= 0 && index < BIRD_NOTE_COUNT && "bird note index out of range");
    // Where asserts are compiled out, the clamp still keeps the table lookup in range: 7 sings as
    // note 4 and -1 as note 0.
    index = std::clamp(index, 0, BIRD_NOTE_COUNT - 1);
    return MidiToHz(static_cast<float>(NoteNumber(BIRD_NOTE_NAMES[static_cast<size_t>(index)])));
}

AudioClip SynthBirdNote(int index) {
    const float hz = BirdNoteHz(index);
    // Twelve semitones double the frequency, so semis(-5) is about 0.75 of hz: note 0 sweeps from
    // about 784 Hz up to 1047 Hz.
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
            AddChirp(out, 0.0f, 0.5f,
                     PitchGlide{.fromHz = hz, .toHz = hz, .vibratoHz = 15.0f, .vibratoSemitones = 1.0f}, 1.0f);
            break;
        case 3:  // double chirp
            out = Silence(0.44f);
            // The second chirp starts 0.03 s after the first ends and finishes at 0.43 s, just
            // inside the 0.44 s buffer.
            for (float start : {0.0f, 0.23f})
                AddChirp(out, start, 0.2f, PitchGlide{.fromHz = semis(-4), .toHz = hz, .glideSeconds = 0.05f}, 1.0f);
            break;
        default:  // warble
            out = Silence(0.55f);
            AddChirp(out, 0.0f, 0.55f,
                     PitchGlide{.fromHz = hz, .toHz = hz, .vibratoHz = 6.5f, .vibratoSemitones = 0.6f}, 1.0f);
            break;
    }
    ApplyRoom(out, 1, Room{.size = 0.6f, .feedback = 0.45f, .dampingHz = 7000.0f, .wet = 0.1f});
    return FinishClip("BirdNote" + std::to_string(index), std::move(out), 1, FULL_PEAK_DB);
}

std::span<const SoundRecipe> BirdSounds() {
    // Static storage keeps the returned span valid after the call.
    static constexpr SoundRecipe RECIPES[] = {
        {"BirdNote0", [] { return SynthBirdNote(0); }}, {"BirdNote1", [] { return SynthBirdNote(1); }},
        {"BirdNote2", [] { return SynthBirdNote(2); }}, {"BirdNote3", [] { return SynthBirdNote(3); }},
        {"BirdNote4", [] { return SynthBirdNote(4); }},
    };
    return RECIPES;
}

}  // namespace game
