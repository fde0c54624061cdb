/*
 * Synthesises the crab's three mono clips in code. Each recipe mixes its notes into a silent
 * buffer of fixed length, then names the clip and sets its peak level; CrabSounds pairs the names
 * with the recipes.
 */
#include "minigames/crab/crab_sounds.h"

#include "audio/instruments.h"
#include "platform/audio/synth.h"

namespace game {

using engine::AudioClip;
using namespace engine;

namespace {
float Hz(const char* note) { return MidiToHz(static_cast<float>(NoteNumber(note))); }
}  // namespace

AudioClip SynthCrabMove() {
    std::vector<float> out = Silence(0.16f);
    // The clicks start at 0, 0.045 and 0.09 s, at 1300, 1450 and 1600, so they rise as they go.
    for (int i = 0; i < 3; ++i)
        MixInto(out, WoodBlock(1300.0f + 150.0f * static_cast<float>(i)), SecondsToFrames(0.045 * i), 0.5f);
    return FinishClip("CrabMove", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthCrabHit() {
    constexpr float SECONDS = 0.35f;
    std::vector<float> out = Silence(SECONDS);
    AddTone(out, Waveform::Sine, PitchGlide{.fromHz = 330.0f, .toHz = 150.0f, .glideSeconds = 0.25f}, 0.9f);
    // A quiet octave above the sine at both ends of the glide: 660 over 330, 300 over 150.
    AddTone(out, Waveform::Triangle, PitchGlide{.fromHz = 660.0f, .toHz = 300.0f, .glideSeconds = 0.25f}, 0.15f);
    LowPass(out, 1, 1500.0f);
    const Adsr envelope{.attack = 0.005f, .decay = 0.12f, .sustain = 0.4f, .release = 0.15f};
    // The release starts at 0.35 - 0.15 = 0.2 s, so it ends with the buffer.
    envelope.Apply(out, SECONDS - envelope.release);
    return FinishClip("CrabHit", std::move(out), 1, SOFT_PEAK_DB);
}

AudioClip SynthCrabFanfare() {
    std::vector<float> out = Silence(3.0f);
    // Call and answer: a rising three-note call twice, then the tonic chord rings with bells.
    struct Note {
        const char* name;
        float at, velocity;
    };
    // The second call starts at 0.6 s and climbs to G5 instead of E5; the last two notes lead into
    // the chord at 1.6 s.
    constexpr Note CALL[] = {{"G4", 0.0f, 0.8f},   {"C5", 0.15f, 0.85f}, {"E5", 0.3f, 0.9f}, {"G4", 0.6f, 0.8f},
                             {"C5", 0.75f, 0.85f}, {"G5", 0.9f, 1.0f},   {"E5", 1.2f, 0.9f}, {"G5", 1.35f, 0.95f}};
    for (const Note& n : CALL) {
        MixInto(out, MarimbaNote(Hz(n.name), n.velocity), SecondsToFrames(n.at), 0.5f);
        MixInto(out, BellNote(Hz(n.name) * 2.0f, 0.5f, 0.7f), SecondsToFrames(n.at), 0.1f);
    }
    const int chordAt = SecondsToFrames(1.6);
    for (const char* name : {"C5", "E5", "G5", "C6"}) {
        // Four notes sound at once, so each is mixed lower than the single notes of the call.
        MixInto(out, MarimbaNote(Hz(name), 1.0f), chordAt, 0.28f);
        MixInto(out, BellNote(Hz(name), 0.8f, 1.3f), chordAt, 0.14f);
    }
    MixInto(out, BassNote(Hz("C3"), 1.1f), chordAt, 0.35f);
    ApplyRoom(out, 1, Room{.size = 0.8f, .feedback = 0.6f, .dampingHz = 6000.0f, .wet = 0.2f});
    // Comes after the room effect so that its tail fades too, from 2.5 s to the end.
    ApplyFadeOut(out, 1, 0.5f);
    return FinishClip("CrabFanfare", std::move(out), 1, FULL_PEAK_DB);
}

std::span<const SoundRecipe> CrabSounds() {
    // Static, because the returned span only points at this array.
    static constexpr SoundRecipe RECIPES[] = {
        {"CrabMove", SynthCrabMove}, {"CrabHit", SynthCrabHit}, {"CrabFanfare", SynthCrabFanfare}};
    return RECIPES;
}

}  // namespace game
