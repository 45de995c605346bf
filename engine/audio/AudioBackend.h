#pragma once
// Where sounds go. The game plays through Audio::backend(): SDL2_mixer on a
// real run, or a silent back end that only records what was played (headless
// runs and tests). A voice is one playing clip; its id is never reused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts the clip; 0 when it cannot be played.
    virtual int64_t Play(AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int64_t voice) = 0;
    virtual void SetVolume(int64_t voice, float volume) = 0;
    virtual bool IsPlaying(int64_t voice) const = 0;
    // Moves the back end's clock on (the silent one ends clips by it).
    virtual void Advance(float /*seconds*/) {}
    uint64_t generation() const { return generation_; }

protected:
    AudioBackend();

private:
    uint64_t generation_;
};

// One play request as the silent back end saw it.
struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    float at = 0.0f;  // back-end clock when it started
};

class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    int64_t Play(AudioClip& clip, float volume, bool loop) override;
    void Stop(int64_t voice) override;
    void SetVolume(int64_t voice, float volume) override;
    bool IsPlaying(int64_t voice) const override;
    void Advance(float seconds) override;

    const std::vector<PlayedSound>& played() const { return played_; }
    int PlayCount(const std::string& clipName) const;
    // Clips playing now, by name.
    std::vector<std::string> Playing() const;
    float VolumeOf(int64_t voice) const;
    void ClearHistory() { played_.clear(); }

private:
    struct Voice {
        int64_t id;
        std::string clip;
        float remaining;
        float volume;
        bool loop;
    };
    std::vector<Voice> voices_;
    std::vector<PlayedSound> played_;
    float clock_ = 0.0f;
    int64_t nextId_ = 1;
};

class Audio {
public:
    // The back end in use; the silent one until another is chosen.
    static AudioBackend& backend();
    // Opens SDL2_mixer; on failure logs, keeps the silent back end, returns false.
    static bool UseMixer();
    static void UseSilent();
    // The recorder when the silent back end is in use, else null.
    static SilentAudioBackend* silent();
    static void Shutdown();
};

}  // namespace engine
