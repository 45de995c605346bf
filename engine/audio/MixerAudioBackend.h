#pragma once
// Sounds through SDL2_mixer: each voice is a mixer channel.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // None (and a log line) when the audio device cannot be opened.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    const char* name() const override { return "SDL2_mixer"; }
    int64_t Play(AudioClip& clip, float volume, bool loop) override;
    void Stop(int64_t voice) override;
    void SetVolume(int64_t voice, float volume) override;
    bool IsPlaying(int64_t voice) const override;

private:
    MixerAudioBackend() = default;
    int ChannelOf(int64_t voice) const;

    std::vector<int64_t> channelVoice_;  // which voice owns each channel
    int64_t nextId_ = 1;
};

}  // namespace engine
