#pragma once
// Short haptic impacts, switched by the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace salon {

// The phone's haptics library; on the desktop the impacts are counted and
// logged at debug level.
class Haptics {
public:
    static void Prepare();
    static void Release();
    static void ImpactMedium();
    static int impactCount() { return impacts_; }
    static bool prepared() { return prepared_; }
    static void ResetCount() { impacts_ = 0; }

private:
    static inline int impacts_ = 0;
    static inline bool prepared_ = false;
};

class VibrationController : public engine::Component {
public:
    static inline engine::Ref<VibrationController> instance;
    bool vibrate = true;

    void Awake() override;
    void OnDestroy() override;
    // One medium impact when vibration is on.
    void Impact();
};

}  // namespace salon
