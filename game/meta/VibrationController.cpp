/*
 * Plays a medium impact when the player's switch allows it. Awake publishes the controller as the
 * shared instance, reads the switch and prepares the haptics; OnDestroy releases them.
 */
#include "game/meta/VibrationController.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/meta/SoundPrefs.h"

namespace salon {

void Haptics::Prepare() { prepared_ = true; }
void Haptics::Release() { prepared_ = false; }

void Haptics::ImpactMedium() {
    ++impacts_;
    engine::Debug::LogDebug("Haptics: medium impact " + std::to_string(impacts_));
}

void VibrationController::Awake() {
    instance = this;
    // The store holds the inverse: 1 means switched off.
    vibrate = engine::PlayerPrefs::GetInt(SoundPrefs::vibrate, 0) == 0;
    Haptics::Prepare();
    engine::DontDestroyOnLoad(gameObject());
}

void VibrationController::OnDestroy() {
    Haptics::Release();
    // Another controller may have become the instance since, and its reference must stay.
    if (instance.get() == this) instance.reset();
}

void VibrationController::Impact() {
    if (vibrate) Haptics::ImpactMedium();
}

}  // namespace salon
