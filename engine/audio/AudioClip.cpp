/*
 * Turns WAV or Ogg Vorbis bytes into an AudioClip that knows its rate, channels and length and
 * keeps the encoded bytes. FromBytes picks a reader by the first four bytes and builds the clip
 * only when that reader succeeds. Silence writes a WAV in memory and the resource loader reads a
 * file; both go through FromBytes, so their metadata comes from the same parsing.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct ClipInfo {
    int frequency = 0;
    int channels = 0;
    int samples = 0;
};

bool ReadWavInfo(std::span<const uint8_t> bytes, ClipInfo& info, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw whether or not loading works, so no path here has to.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buffer);
    // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes are
    // 44100 samples per channel.
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    info.frequency = spec.freq;
    info.channels = spec.channels;
    info.samples = frameBytes > 0 ? static_cast<int>(length / static_cast<Uint32>(frameBytes)) : 0;
    return true;
}

// The top byte is widened first because from 128 up it would shift into the sign bit of an int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Ogg Vorbis: the rate and channels come from the identification header on
// the first page, the length from the last page's granule position.
bool ReadOggInfo(std::span<const uint8_t> bytes, ClipInfo& info, std::string& error) {
    const size_t n = bytes.size();
    if (n < 28 || std::memcmp(bytes.data(), "OggS", 4) != 0) {
        error = "not an Ogg stream";
        return false;
    }
    // Byte 26 counts the segment table entries that start at 27, so with one segment the first
    // packet begins at 28. Its type byte, "vorbis" and a four-byte version put the channels at
    // offset 11 and the rate at 12.
    size_t segments = bytes[26];
    size_t packet = 27 + segments;
    if (packet + 16 > n || bytes[packet] != 1 || std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0) {
        error = "not Ogg Vorbis";
        return false;
    }
    info.channels = bytes[packet + 11];
    info.frequency = static_cast<int>(Le32(bytes.data() + packet + 12));
    if (info.channels <= 0 || info.frequency <= 0) {
        error = "bad Vorbis header";
        return false;
    }
    // Searching backwards makes the first hit the last page. Starting at n - 15 keeps the granule
    // bytes, i + 6 to i + 13, inside the buffer, and n is at least 28 here, so the subtraction
    // cannot wrap.
    for (size_t i = n - 14; i-- > 0;) {
        if (std::memcmp(bytes.data() + i, "OggS", 4) != 0) continue;
        uint64_t granule = 0;
        for (int b = 7; b >= 0; --b) granule = (granule << 8) | bytes[i + 6 + b];
        info.samples = static_cast<int>(granule);
        break;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string clipName, std::vector<uint8_t> bytes,
                                                std::string* error) {
    ClipInfo info;
    std::string why;
    bool ok = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0 ? ReadOggInfo(bytes, info, why)
                                                                              : ReadWavInfo(bytes, info, why);
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(clipName);
    clip->bytes_ = std::move(bytes);
    clip->frequency_ = info.frequency;
    clip->channels_ = info.channels;
    clip->samples_ = info.samples;
    clip->length_ = info.frequency > 0 ? static_cast<float>(info.samples) / static_cast<float>(info.frequency) : 0.0f;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string clipName, float seconds, int frequency) {
    // A real 16-bit mono WAV, so every back end can play it.
    int samples = static_cast<int>(seconds * static_cast<float>(frequency));
    // Two bytes a sample: 0.5 seconds at 44100 Hz gives 22050 samples and 44100 data bytes.
    uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    std::vector<uint8_t> wav(44 + dataBytes, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](size_t at, uint16_t v) {
        wav[at] = static_cast<uint8_t>(v);
        wav[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    std::memcpy(wav.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44.
    put32(4, 36 + dataBytes);
    std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, static_cast<uint32_t>(frequency));
    put32(28, static_cast<uint32_t>(frequency) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(wav.data() + 36, "data", 4);
    put32(40, dataBytes);
    return FromBytes(std::move(clipName), std::move(wav));
}

void RegisterAudioLoaders() {
    Resources::RegisterLoader<AudioClip>(
        {".wav", ".ogg"}, [](const std::string& resourcePath, const std::filesystem::path& file) {
            std::ifstream in(file, std::ios::binary);
            // A file that cannot be opened gives no bytes, which the WAV reader rejects, so it
            // ends in the logged error and a null clip.
            std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            size_t slash = resourcePath.rfind('/');
            std::string clipName = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
            std::string error;
            auto clip = AudioClip::FromBytes(clipName, std::move(bytes), &error);
            if (!clip) Debug::LogError("AudioClip: cannot read " + file.string() + " (" + error + ")");
            return clip;
        });
}

}  // namespace engine
