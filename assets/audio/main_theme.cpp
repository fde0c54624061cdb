// The main theme: sixteen bars of C major at 112.5 beats a minute (a whole 25 600 frames per beat, so
// bars meet exactly), a marimba tune over an oom-pah of soft bass and mallet chords, with a kick,
// a shaker and a wood block. Everything that rings past the last bar, the room's tail included, is
// wrapped round to the start, so the loop has no seam.
#include "audio/instruments.h"
#include "audio/shared_sounds.h"
#include "platform/audio/synth.h"

#include <array>
#include <cassert>
#include <map>
#include <string_view>

namespace game {

using namespace engine;

namespace {

constexpr int FRAMES_PER_EIGHTH = 12800;  // 48 000 * 60 / 112.5 / 2
constexpr int EIGHTHS_PER_BAR = 8;
constexpr int BARS = 16;
constexpr int LOOP_FRAMES = FRAMES_PER_EIGHTH * EIGHTHS_PER_BAR * BARS;

// One chord per bar. The last bar sits on G so the loop leans back into its first C.
constexpr std::array<std::string_view, BARS> CHORDS = {"C", "G", "Am", "F",  "C", "F", "G", "C",
                                                       "F", "G", "Em", "Am", "F", "G", "C", "G"};

// The tune, a bar a line, as NOTE:EIGHTHS ("r" rests).
constexpr std::string_view MELODY =
    "E5:1 G5:1 C6:2 G5:1 E5:1 G5:2 "
    "D5:1 G5:1 B5:2 A5:1 G5:1 D5:2 "
    "C5:1 E5:1 A5:2 G5:1 E5:1 C5:2 "
    "F5:2 A5:1 G5:1 F5:1 E5:1 D5:2 "
    "E5:1 G5:1 C6:2 D6:1 C6:1 G5:2 "
    "A5:1 C6:1 A5:1 F5:1 G5:2 A5:2 "
    "B5:1 A5:1 G5:1 D5:1 G5:2 B5:2 "
    "C6:4 r:2 G5:1 A5:1 "
    "C6:1 A5:1 F5:1 A5:1 C6:2 D6:2 "
    "B5:1 G5:1 D5:1 G5:1 B5:2 D6:2 "
    "E6:2 D6:1 B5:1 G5:2 E5:2 "
    "A5:1 B5:1 C6:1 A5:1 E5:2 r:2 "
    "F5:1 A5:1 C6:1 F6:1 E6:1 D6:1 C6:2 "
    "D6:1 C6:1 B5:1 A5:1 G5:2 B5:2 "
    "C6:1 G5:1 E5:1 G5:1 C6:2 E6:2 "
    "D6:3 B5:1 G5:2 G5:1 F5:1";  // ...and steps down into the first bar's E

struct ScoreNote {
    int startEighth;
    int midi;
    int eighths;
};

std::vector<ScoreNote> ParseLine(std::string_view line) {
    std::vector<ScoreNote> notes;
    int at = 0;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t end = line.find(' ', i);
        const std::string_view token = line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        i = end == std::string_view::npos ? line.size() : end;
        if (token.empty()) continue;
        const size_t colon = token.find(':');
        assert(colon != std::string_view::npos && "theme note without a length");
        const int eighths = token[colon + 1] - '0';
        const std::string_view pitch = token.substr(0, colon);
        if (pitch != "r") {
            const int midi = NoteNumber(pitch);
            assert(midi >= 0 && "theme note with a bad name");
            notes.push_back({at, midi, eighths});
        }
        at += eighths;
    }
    assert(at == BARS * EIGHTHS_PER_BAR && "the tune must fill the loop exactly");
    return notes;
}

struct Chord {
    int rootClass;  // 0 = C
    bool minor;
};

Chord ChordOf(std::string_view name) {
    const int root = NoteNumber(std::string(name.substr(0, 1)) + "4") % 12;
    return {root, name.size() > 1 && name[1] == 'm'};
}

int Frame(int bar, int eighth) { return (bar * EIGHTHS_PER_BAR + eighth) * FRAMES_PER_EIGHTH; }

// Renders each distinct note once; the theme repeats them many times.
class NoteCache {
public:
    const std::vector<float>& Marimba(int midi, float velocity) {
        const int key = midi * 16 + static_cast<int>(velocity * 10.0f);
        auto it = notes.find(key);
        if (it == notes.end()) it = notes.emplace(key, MarimbaNote(MidiToHz(static_cast<float>(midi)), velocity)).first;
        return it->second;
    }
    const std::vector<float>& Bell(int midi) {
        const int key = -1 - midi;
        auto it = notes.find(key);
        if (it == notes.end()) it = notes.emplace(key, BellNote(MidiToHz(static_cast<float>(midi)), 0.6f, 0.8f)).first;
        return it->second;
    }

    /// A soft mallet triad, voiced under the tune.
    const std::vector<float>& Triad(int rootClass, int third) {
        const int key = 100000 + rootClass * 16 + third;
        auto it = notes.find(key);
        if (it != notes.end()) return it->second;
        std::vector<float> triad;
        for (int interval : {0, third, 7}) {
            int midi = 60 + (rootClass + interval) % 12;
            if (midi > 67) midi -= 12;
            const std::vector<float>& note = Marimba(midi, 0.6f);
            if (triad.size() < note.size()) triad.resize(note.size(), 0.0f);
            MixInto(triad, note, 0);
        }
        return notes.emplace(key, std::move(triad)).first->second;
    }

private:
    std::map<int, std::vector<float>> notes;
};

}  // namespace

AudioClip SynthMainTheme() {
    std::vector<float> mix(static_cast<size_t>(LOOP_FRAMES) * 2, 0.0f);
    NoteCache cache;
    const auto place = [&mix](const std::vector<float>& sound, int frame, float gain, float pan) {
        MixIntoStereo(mix, sound, frame, gain, pan, true);
    };

    // Lead: marimba, with a bell doubling in the second half for a lift.
    for (const ScoreNote& n : ParseLine(MELODY)) {
        const bool onBeat = n.startEighth % 2 == 0;
        const int frame = n.startEighth * FRAMES_PER_EIGHTH;
        place(cache.Marimba(n.midi, 1.0f), frame, onBeat ? 0.6f : 0.5f, 0.1f);
        if (n.startEighth >= 8 * EIGHTHS_PER_BAR) place(cache.Bell(n.midi + 12), frame, 0.05f, 0.25f);
    }

    const std::vector<float> kick = SoftKick();
    const std::vector<float> block = WoodBlock();
    std::array<std::vector<float>, 4> shakers;
    for (unsigned i = 0; i < shakers.size(); ++i)
        shakers[i] = ShakerTick(101 + i, 0.9f + 0.05f * static_cast<float>(i));
    std::map<int, std::vector<float>> bassNotes;
    const auto bass = [&](int midi, int eighths) -> const std::vector<float>& {
        const int key = midi * 16 + eighths;
        auto it = bassNotes.find(key);
        if (it == bassNotes.end())
            it = bassNotes
                     .emplace(key, BassNote(MidiToHz(static_cast<float>(midi)),
                                            0.7f * eighths * FRAMES_PER_EIGHTH / SYNTH_RATE))
                     .first;
        return it->second;
    };

    for (int bar = 0; bar < BARS; ++bar) {
        const Chord chord = ChordOf(CHORDS[static_cast<size_t>(bar)]);
        const bool lastBar = bar == BARS - 1;
        // Bass between E2 and D#3: low enough to be round, high enough for small speakers.
        const int root = 40 + (chord.rootClass - 4 + 12) % 12;
        place(bass(root, 3), Frame(bar, 0), 0.5f, 0.0f);
        if (!lastBar) place(bass(root + 12, 1), Frame(bar, 3), 0.3f, 0.0f);
        place(bass(root + 7, 2), Frame(bar, 4), 0.45f, 0.0f);
        // The last bar walks up a third, to the leading note of the loop's first C.
        place(bass(lastBar ? root + 4 : root, 2), Frame(bar, 6), 0.45f, 0.0f);

        // Mallet chords on beats 2 and 4.
        const int third = chord.minor ? 3 : 4;
        for (int beatEighth : {2, 6}) {
            const float pan = beatEighth == 2 ? -0.35f : 0.35f;
            place(cache.Triad(chord.rootClass, third), Frame(bar, beatEighth), 0.14f, pan);
        }

        for (int e = 0; e < EIGHTHS_PER_BAR; ++e) {
            if (e % 4 == 0) place(kick, Frame(bar, e), 0.3f, 0.0f);
            place(shakers[static_cast<size_t>((bar + e) % 4)], Frame(bar, e), e % 2 ? 0.3f : 0.18f, 0.45f);
        }
        if (bar % 2 == 1) place(block, Frame(bar, 7), 0.12f, -0.4f);
    }

    ApplyRoom(mix, 2, Room{.size = 1.0f, .feedback = 0.7f, .dampingHz = 4500.0f, .wet = 0.16f}, true);
    return FinishClip("MainTheme", std::move(mix), 2, -3.0f, true);
}

}  // namespace game
