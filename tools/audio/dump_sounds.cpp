// Renders the game's whole sound set and writes it out for listening and inspection:
//   dump_sounds [OUT_DIR]          (default /tmp/zoo_sounds)
// For each clip: OUT_DIR/<name>.wav, OUT_DIR/<name>.png (waveform on top, spectrogram below, 0–12 kHz),
// and one line of numbers: length, peak, DC offset, end samples, the loop seam, and the pitch sung.
#include "minigames/bird/bird_sounds.h"
#include "minigames/minigame_catalog.h"
#include "platform/audio/clip_stats.h"
#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <map>
#include <string>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Must be a power of two, as Fft halves and doubles its way through the array.
constexpr int FFT_SIZE = 1024;
constexpr int IMAGE_WIDTH = 900;
constexpr int WAVE_HEIGHT = 120;
constexpr int SPECTRUM_HEIGHT = 256;
constexpr float TOP_HZ = 12000.0f;

// In-place forward transform, radix 2, without scaling; the size of the array must be a power of
// two.
void Fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    // Puts the values in bit-reversed order, with j counting in reversed bits: for n = 8, i = 1,
    // 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swaps each pair once; without the test the second meeting would undo the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of len / 2 values into ones of len, until one spans the array.
    for (size_t len = 2; len <= n; len <<= 1) {
        const float angle = -2.0f * 3.14159265f / static_cast<float>(len);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Returns false when the surface can't be made or the file can't be written; main then prints the
// SDL error.
bool WritePicture(const engine::AudioClip& clip, const std::string& path) {
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, IMAGE_WIDTH, WAVE_HEIGHT + SPECTRUM_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return false;
    auto* pixels = static_cast<Uint32*>(image->pixels);
    // SDL gives the pitch in bytes, and a pixel here takes four. Rows are stepped by it, since a
    // row may be longer than the picture is wide.
    const int pitch = image->pitch / 4;
    const Uint32 background = SDL_MapRGBA(image->format, 20, 22, 35, 255);
    SDL_FillRect(image, nullptr, background);
    const int frames = clip.Frames();
    // Waveform of the first channel: min..max per column.
    for (int x = 0; x < IMAGE_WIDTH; ++x) {
        // The product is taken in long long, as 899 times about 2.4 million frames would overflow
        // an int.
        const int from = static_cast<int>(static_cast<long long>(x) * frames / IMAGE_WIDTH);
        // A clip of fewer than 900 frames would leave some columns with no frame: with 450, column
        // 0 runs from 0 to 0, so its end is raised to 1.
        const int to = std::max(from + 1, static_cast<int>(static_cast<long long>(x + 1) * frames / IMAGE_WIDTH));
        // Starting both at 0 ties every column to the centre line, and an empty clip draws as a
        // flat line.
        float low = 0, high = 0;
        for (int f = from; f < to && f < frames; ++f) {
            const float s = clip.samples[static_cast<size_t>(f * clip.channels)];
            low = std::min(low, s);
            high = std::max(high, s);
        }
        // Turns the sample upside down, as rows count downwards: 1 lands on row 0, 0 on row 59 and
        // -1 on row 119.
        const int y0 = static_cast<int>((1.0f - high) * 0.5f * (WAVE_HEIGHT - 1));
        const int y1 = static_cast<int>((1.0f - low) * 0.5f * (WAVE_HEIGHT - 1));
        for (int y = y0; y <= y1; ++y) pixels[y * pitch + x] = SDL_MapRGBA(image->format, 120, 200, 250, 255);
    }
    // Spectrogram, dB mapped to brightness.
    std::vector<std::complex<float>> bins(FFT_SIZE);
    for (int x = 0; x < IMAGE_WIDTH; ++x) {
        const int centre = static_cast<int>(static_cast<long long>(x) * frames / IMAGE_WIDTH);
        for (int i = 0; i < FFT_SIZE; ++i) {
            // The window is centred on the column's frame, so at the clip's ends part of it lies
            // outside and is read as silence.
            const int f = centre - FFT_SIZE / 2 + i;
            const float s = f >= 0 && f < frames ? clip.samples[static_cast<size_t>(f * clip.channels)] : 0.0f;
            // A Hann window fades the slice out at both ends, so the cut edges don't smear energy
            // over the other frequencies.
            const float hann = 0.5f - 0.5f * std::cos(2.0f * 3.14159265f * static_cast<float>(i) / FFT_SIZE);
            bins[static_cast<size_t>(i)] = {s * hann, 0.0f};
        }
        // The transform overwrites bins, which is why the loop above refills all of it for each
        // column.
        Fft(bins);
        for (int y = 0; y < SPECTRUM_HEIGHT; ++y) {
            const float hz = TOP_HZ * static_cast<float>(SPECTRUM_HEIGHT - 1 - y) / SPECTRUM_HEIGHT;
            // At 44100 Hz the top row, about 11953 Hz, reads bin 277. The cap matters at low
            // rates: at 16000 Hz the same row would ask for bin 765, past the useful half.
            const int bin = std::min(FFT_SIZE / 2 - 1, static_cast<int>(hz * FFT_SIZE / clip.sampleRate));
            // A full-scale sine under this window peaks at FFT_SIZE / 4, which makes it 0 dB. The
            // small addend keeps the logarithm finite in silence.
            const float db = 20.0f * std::log10(std::abs(bins[static_cast<size_t>(bin)]) / (FFT_SIZE / 4) + 1e-9f);
            // -90 dB and below gives 0, -45 dB gives 0.5 and 0 dB gives 1; silence is therefore
            // drawn dark blue, not black.
            const float level = std::clamp((db + 90.0f) / 90.0f, 0.0f, 1.0f);
            pixels[(WAVE_HEIGHT + y) * pitch + x] =
                SDL_MapRGBA(image->format, static_cast<Uint8>(255 * level), static_cast<Uint8>(200 * level * level),
                            static_cast<Uint8>(80 + 120 * level * (1 - level)), 255);
        }
    }
    const bool ok = IMG_SavePNG(image, path.c_str()) == 0;
    SDL_FreeSurface(image);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outDir = argc > 1 ? argv[1] : "/tmp/zoo_sounds";
    std::error_code error;
    // With an error code this doesn't throw; a folder that can't be made shows up as failed writes
    // below.
    std::filesystem::create_directories(outDir, error);
    engine::Log log;

    const auto start = std::chrono::steady_clock::now();
    std::map<std::string, engine::AudioClip> bank;
    // The map sorts the clips by name for the table, and keeps the first if two recipes share a
    // name.
    for (const engine::SoundRecipe& recipe : game::GameSounds()) bank.emplace(recipe.name, recipe.synthesize());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("synthesised %zu clips in %.1f ms\n\n", bank.size(), ms);
    std::printf("%-12s %5s %7s %8s %8s %8s %8s %8s %9s\n", "clip", "ch", "sec", "peak dB", "dc", "first", "last",
                "seam", "pitch Hz");
    int status = 0;
    for (const auto& [name, clip] : bank) {
        const engine::ClipStats stats = engine::MeasureClip(clip);
        const float hz = engine::EstimatePitchHz(clip);
        std::printf("%-12s %5d %7.3f %8.2f %8.5f %8.5f %8.5f %8.5f %9.1f\n", name.c_str(), clip.channels, stats.seconds,
                    stats.peakDbfs, stats.dcOffset, stats.firstSample, stats.lastSample, stats.seamJump, hz);
        // A failed write sets the exit status but doesn't stop the run, so the other clips are
        // still written and measured.
        if (!clip.SaveWav(outDir + "/" + name + ".wav", log)) status = 1;
        if (!WritePicture(clip, outDir + "/" + name + ".png")) {
            std::fprintf(stderr, "cannot write %s/%s.png: %s\n", outDir.c_str(), name.c_str(), SDL_GetError());
            status = 1;
        }
    }
    std::printf("\nbird notes, intended vs. sung:\n");
    for (int i = 0; i < game::BIRD_NOTE_COUNT; ++i) {
        const std::string name = "BirdNote" + std::to_string(i);
        // Each note must be in the bank under this exact name, as at() throws for a missing one.
        const float sung = engine::EstimatePitchHz(bank.at(name));
        const float want = game::BirdNoteHz(i);
        // Twelve semitones make an octave, so twice the wanted pitch reads +12.00 and half of it
        // -12.00.
        std::printf("  %s %8.1f Hz %8.1f Hz  %+6.2f semitones\n", name.c_str(), want, sung,
                    12.0f * std::log2(sung / want));
    }
    std::printf("\nwritten to %s\n", outDir.c_str());
    return status;
}
