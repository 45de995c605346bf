#pragma once
// A sound loaded from the content tree (WAV or OGG). The file's bytes are
// kept; the audio back end decodes them when the clip is first played.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    // None, with `error` set, when the bytes are not a WAV or Ogg Vorbis file.
    static std::shared_ptr<AudioClip> FromBytes(std::string clipName, std::vector<uint8_t> bytes,
                                                std::string* error = nullptr);
    // A silent clip of that length (tests, placeholders).
    static std::shared_ptr<AudioClip> Silence(std::string clipName, float seconds, int frequency = 44100);

    float length() const { return length_; }  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return samples_; }  // per channel
    std::span<const uint8_t> bytes() const { return bytes_; }

    // What the playing back end decoded the bytes into, and which back end
    // that was (a new back end decodes again).
    std::shared_ptr<void> backendData;
    uint64_t backendGeneration = 0;

private:
    AudioClip() = default;
    std::vector<uint8_t> bytes_;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    int samples_ = 0;
};

// Registers the loader of AudioClip (".wav", ".ogg") with Resources.
void RegisterAudioLoaders();

}  // namespace engine
