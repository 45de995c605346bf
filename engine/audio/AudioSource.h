#pragma once
// Plays clips on an object: one main clip (Play/Stop, optionally looping)
// and any number of one-shots on top (PlayOneShot). Volume and mute apply
// to everything it plays, at once. Disabling or destroying it stops it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // a copy starts silent
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // The main clip or any one-shot is still sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    struct Voice {
        int64_t id;
        float scale;
    };
    float Effective(float scale) const;
    void ForgetStaleVoices() const;
    void ApplyVolume();

    float volume_ = 1.0f;
    bool mute_ = false;
    mutable int64_t main_ = 0;
    mutable std::vector<Voice> oneShots_;
    mutable uint64_t backendGeneration_ = 0;
};

// The ear of the scene: a master volume over every source.
class AudioListener : public Component {
public:
    static inline float volume = 1.0f;
};

}  // namespace engine
