/*
 * Keeps the process-wide audio back end in one owning slot, filled with the silent one on first
 * use. Switching destroys the old object, so a reference from backend() must not be held across
 * it.
 */
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

AudioBackend& Audio::backend() {
    auto& current = Current();
    if (!current) current = std::make_unique<SilentAudioBackend>();
    return *current;
}

bool Audio::UseMixer() {
    auto& current = Current();
    current.reset();  // the mixer closes before it is opened again
    if (auto mixer = MixerAudioBackend::Open()) {
        current = std::move(mixer);
        Debug::Log("Audio: playing through SDL2_mixer");
        return true;
    }
    current = std::make_unique<SilentAudioBackend>();
    return false;
}

void Audio::UseSilent() { Current() = std::make_unique<SilentAudioBackend>(); }

SilentAudioBackend* Audio::silent() { return dynamic_cast<SilentAudioBackend*>(&backend()); }

// A later backend() call, even from an AudioSource being destroyed, fills the slot again with a
// silent back end.
void Audio::Shutdown() { Current().reset(); }

}  // namespace engine
