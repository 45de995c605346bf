/*
 * Plays clips through SDL2_mixer, using a table that maps each channel to the voice id last
 * started on it. Open sets up SDL audio and the mixer before it creates the object, and the
 * destructor takes them down. Play decodes a clip when needed, keeps the chunk on the clip and
 * gives out a new id. The other calls look the id up in the table, so an id whose channel has gone
 * to a newer sound finds nothing.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int kStartChannels = 32;

// Clamps to 0..1 and scales to the mixer's integer range: with MIX_MAX_VOLUME at 128, 0.3 gives
// 38.4 and so 38, and 1.7 gives 128.
int MixerVolume(float volume) {
    float v = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by the count the mixer returns, not the count asked for. 0 marks a channel without a
    // voice, so ids start at 1.
    backend->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before the device closes, and the subsystem goes last because the mixer runs
    // on it.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int64_t MixerAudioBackend::Play(AudioClip& clip, float volume, bool loop) {
    // A chunk left by an earlier backend carries another generation number and is decoded anew.
    if (!clip.backendData || clip.backendGeneration != generation()) {
        auto bytes = clip.bytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the mixer free rw itself, also when decoding fails.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Debug::LogError("Audio: cannot decode \"" + clip.name + "\": " + Mix_GetError());
            return 0;
        }
        clip.backendData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        clip.backendGeneration = generation();
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.backendData.get());
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room rather than drop the sound.
        int more = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
        channelVoice_.resize(static_cast<size_t>(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Debug::LogWarning("Audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    int64_t id = nextId_++;
    if (static_cast<size_t>(channel) >= channelVoice_.size()) channelVoice_.resize(static_cast<size_t>(channel) + 1, 0);
    // Replaces the id of a sound that ended by itself; such an id stays here until its channel is
    // reused.
    channelVoice_[static_cast<size_t>(channel)] = id;
    return id;
}

int MixerAudioBackend::ChannelOf(int64_t voice) const {
    for (size_t c = 0; c < channelVoice_.size(); ++c)
        if (channelVoice_[c] == voice) return static_cast<int>(c);
    return -1;
}

void MixerAudioBackend::Stop(int64_t voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
}

void MixerAudioBackend::SetVolume(int64_t voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int64_t voice) const {
    int channel = ChannelOf(voice);
    // An id can outlive its sound, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
