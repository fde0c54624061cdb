/*
 * Loads sound files into clips of float samples and writes clips back as 16-bit WAV. Both decoders
 * pass their raw samples to ConvertToGameFormat, which sets the clip's rate, channel count and
 * samples, so the rest of the program meets one rate whatever the file held. Problems travel as a
 * reason text until the loader logs them with the path and returns an empty optional.
 */
#include "platform/audio/audio_clip.h"

#include "platform/core/log.h"

#include <SDL.h>
#ifdef ZR_HAVE_VORBIS
#include <vorbis/vorbisfile.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Cuts folders, with either kind of slash, and the last extension: "sfx/hit.soft.ogg" gives
// "hit.soft". A name that starts with its only dot, such as ".ogg", is kept whole.
std::string StemOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = stem.find_last_of('.');
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem;
}

void LogFailure(Log& log, const std::string& path, const std::string& reason) {
    log.Error("Cannot load sound '" + path + "': " + reason);
}

// Converts raw samples of any SDL format, channel count and rate to float at the game rate, mono
// staying mono and everything else becoming stereo. Returns false with a reason when SDL cannot.
bool ConvertToGameFormat(const Uint8* data, Uint32 bytes, SDL_AudioFormat format, int channels, int rate,
                         AudioClip& clip, std::string& reason) {
    const int outChannels = channels == 1 ? 1 : 2;
    SDL_AudioCVT cvt;
    // SDL answers below zero for an error, zero when the samples already have the wanted layout,
    // and above zero when a conversion is needed.
    const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                        static_cast<Uint8>(outChannels), AudioClip::GAME_SAMPLE_RATE);
    if (built < 0) {
        reason = std::string("unsupported sample layout (") + SDL_GetError() + ")";
        return false;
    }
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    // Drops an incomplete frame at the end: 16-bit stereo has 4-byte frames, so 1027 bytes become
    // 1024.
    const Uint32 usable = bytes - bytes % static_cast<Uint32>(frameBytes);
    // SDL converts in place, and the data may grow on the way by up to len_mult, so the buffer is
    // sized for the largest stage. The 16 spare bytes keep it from being empty when there is no
    // input.
    std::vector<Uint8> work(static_cast<size_t>(usable) * static_cast<size_t>(std::max(cvt.len_mult, 1)) + 16);
    if (usable > 0) std::memcpy(work.data(), data, usable);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(usable);
    // Stands as it is when no conversion is needed, since the copied bytes are then the result.
    int outBytes = static_cast<int>(usable);
    if (built > 0) {
        if (SDL_ConvertAudio(&cvt) != 0) {
            reason = std::string("conversion failed (") + SDL_GetError() + ")";
            return false;
        }
        outBytes = cvt.len_cvt;
    }
    const size_t count = static_cast<size_t>(outBytes) / sizeof(float);
    clip.channels = outChannels;
    clip.sampleRate = AudioClip::GAME_SAMPLE_RATE;
    // Keeps whole frames only, so that a stereo clip never ends on a left sample without its right
    // one.
    clip.samples.resize(count - count % static_cast<size_t>(outChannels));
    std::memcpy(clip.samples.data(), work.data(), clip.samples.size() * sizeof(float));
    // Integer formats can reach exactly -1; decoders and resamplers may overshoot a little.
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return true;
}

#ifdef ZR_HAVE_VORBIS
// vorbisfile reads through SDL so that files inside packaged assets (Android) load the same way.
size_t OggRead(void* ptr, size_t size, size_t count, void* source) {
    // SDL_RWread counts whole items as fread does, which is what vorbisfile expects.
    return SDL_RWread(static_cast<SDL_RWops*>(source), ptr, size, count);
}
// SDL returns the new position, while vorbisfile wants fseek's convention: 0 for success, -1 for
// failure.
int OggSeek(void* source, ogg_int64_t offset, int whence) {
    const int sdlWhence = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, sdlWhence) < 0 ? -1 : 0;
}
long OggTell(void* source) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source))); }

const char* VorbisReason(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
        case OV_EBADHEADER: return "broken Vorbis header";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EREAD: return "read error";
        case OV_EBADLINK: return "broken stream";
        default: return "undecodable data";
    }
}
#endif

}  // namespace

std::optional<AudioClip> AudioClip::LoadWav(const std::string& path, Log& log) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        LogFailure(log, path, "file not found or unreadable");
        return std::nullopt;
    }
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // The argument 1 makes SDL close the file whether or not loading succeeds, so no path here
    // closes it.
    if (!SDL_LoadWAV_RW(file, 1, &wavFormat, &data, &bytes)) {
        LogFailure(log, path, std::string("not a readable WAV file (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    AudioClip clip;
    clip.name = StemOf(path);
    std::string reason;
    const bool converted =
        ConvertToGameFormat(data, bytes, wavFormat.format, wavFormat.channels, wavFormat.freq, clip, reason);
    // Freed before the result is looked at, so that a failed conversion releases the buffer too;
    // the clip holds its own copy.
    SDL_FreeWAV(data);
    if (!converted) {
        LogFailure(log, path, reason);
        return std::nullopt;
    }
    if (clip.Empty()) {
        LogFailure(log, path, "it holds no samples");
        return std::nullopt;
    }
    return clip;
}

bool AudioClip::CanLoadOgg() {
#ifdef ZR_HAVE_VORBIS
    return true;
#else
    return false;
#endif
}

#ifdef ZR_HAVE_VORBIS
std::optional<AudioClip> AudioClip::LoadOgg(const std::string& path, Log& log) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        LogFailure(log, path, "file not found or unreadable");
        return std::nullopt;
    }
    OggVorbis_File vorbis;
    // With no close callback, ov_clear leaves the file open, and closing it stays this function's
    // job on both the failing and the normal path.
    const ov_callbacks callbacks = {OggRead, OggSeek, nullptr, OggTell};
    const int opened = ov_open_callbacks(file, &vorbis, nullptr, 0, callbacks);
    if (opened < 0) {
        SDL_RWclose(file);
        LogFailure(log, path, VorbisReason(opened));
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info ? info->channels : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    std::vector<float> decoded;
    std::string reason;
    // From here on a non-empty reason marks failure: it skips the decoding loop and the
    // conversion, yet the cleanup below still runs.
    if (channels <= 0 || rate <= 0) reason = "missing stream information";
    int section = 0;
    while (reason.empty()) {
        float** planes = nullptr;
        // Yields up to 4096 frames, one array per channel in memory owned by vorbisfile, so they
        // are copied out before the next read. Zero means the end of the stream.
        const long got = ov_read_float(&vorbis, &planes, 4096, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the data; the rest still plays
        if (got < 0) {
            reason = VorbisReason(static_cast<int>(got));
            break;
        }
        const size_t start = decoded.size();
        // The arrays are interleaved into the clip's order: in stereo, frame 3 of the right
        // channel (i = 3, c = 1) lands at start + 7.
        decoded.resize(start + static_cast<size_t>(got) * static_cast<size_t>(channels));
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c) decoded[start + static_cast<size_t>(i * channels + c)] = planes[c][i];
    }
    ov_clear(&vorbis);
    SDL_RWclose(file);
    if (reason.empty() && decoded.empty()) reason = "it holds no samples";
    AudioClip clip;
    clip.name = StemOf(path);
    if (reason.empty()) {
        // The returned flag can be ignored because a failed conversion also fills `reason`, which
        // is tested next.
        ConvertToGameFormat(reinterpret_cast<const Uint8*>(decoded.data()),
                            static_cast<Uint32>(decoded.size() * sizeof(float)), AUDIO_F32SYS, channels, rate, clip,
                            reason);
    }
    if (!reason.empty()) {
        LogFailure(log, path, reason);
        return std::nullopt;
    }
    return clip;
}
#else
// Built without libvorbisfile (the browser build, whose sounds are all synthesised).
std::optional<AudioClip> AudioClip::LoadOgg(const std::string& path, Log& log) {
    LogFailure(log, path, "this build reads no Ogg Vorbis files");
    return std::nullopt;
}
#endif

// Writes the 44-byte header field by field in little-endian order, then all samples in one block.
// `ok` carries the first failure through to the end, so the file is closed in every case.
bool AudioClip::SaveWav(const std::string& path, Log& log) const {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        log.Error("Cannot write sound '" + path + "': clip '" + name + "' has no valid format");
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) {
        log.Error("Cannot write sound '" + path + "': " + SDL_GetError());
        return false;
    }
    const Uint32 dataBytes = static_cast<Uint32>(samples.size() * 2);
    const Uint16 blockAlign = static_cast<Uint16>(channels * 2);
    // The RIFF size leaves out its own first 8 bytes, hence 36 plus the data. One second of mono
    // at 48 kHz has 96000 data bytes and stores 96036 here.
    bool ok = SDL_RWwrite(file, "RIFF", 4, 1) == 1 && SDL_WriteLE32(file, 36 + dataBytes) &&
              SDL_RWwrite(file, "WAVEfmt ", 8, 1) == 1 && SDL_WriteLE32(file, 16) && SDL_WriteLE16(file, 1) &&
              SDL_WriteLE16(file, static_cast<Uint16>(channels)) &&
              SDL_WriteLE32(file, static_cast<Uint32>(sampleRate)) &&
              SDL_WriteLE32(file, static_cast<Uint32>(sampleRate) * blockAlign) && SDL_WriteLE16(file, blockAlign) &&
              SDL_WriteLE16(file, 16) && SDL_RWwrite(file, "data", 4, 1) == 1 && SDL_WriteLE32(file, dataBytes);
    std::vector<Sint16> pcm(samples.size());
    // Scaling by 32767 maps -1..1 evenly to -32767..32767, and clamping first keeps louder samples
    // from wrapping round. The swap matters only on big-endian machines, as WAV data is
    // little-endian.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<Sint16>(SDL_SwapLE16(
            static_cast<Uint16>(static_cast<Sint16>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f)))));
    // An empty clip skips this write, since a zero-byte item would not be counted as written; its
    // file is the header alone.
    if (ok && !pcm.empty()) ok = SDL_RWwrite(file, pcm.data(), pcm.size() * 2, 1) == 1;
    // Closing can flush buffered data, so an error here also means the file is incomplete.
    if (SDL_RWclose(file) != 0) ok = false;
    if (!ok) log.Error("Cannot write sound '" + path + "': write failed");
    return ok;
}

}  // namespace engine
