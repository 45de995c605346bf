#pragma once
// Lets the player turn or pinch its own object with two fingers placed on it
// (both must hit the object's collider on the layer "Double"), and reports,
// when both fingers lift, whether the angle or the scale reached the target.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "game/util/Multicast.h"

namespace salon {

class DoubleFingersListener : public engine::Component {
public:
    // Both fingers lifted, neither turning nor pinching enabled.
    static inline Multicast<DoubleFingersListener*> Action_DoubleFingers;
    // Both fingers lifted with pinching enabled; the verdict of the scale.
    static inline Multicast<DoubleFingersListener*, bool> Action_DoubleFingersScale;
    // Both fingers lifted with turning enabled; the verdict of the angle.
    static inline Multicast<DoubleFingersListener*, bool> Action_DoubleFingersRotate;

    engine::Ref<engine::Camera> sceneCamera;
    bool _rotation = false;
    // Set: the angle must reach at least the target; clear: at most.
    bool size_rotation = false;
    float objective_rotation = 0.0f;  // degrees, 0..360
    bool _scale = false;
    // Set: the x scale must reach at least the target; clear: at most.
    bool size_scale = false;
    float objective_scale = 1.0f;
    engine::Vector3 default_scale{1, 1, 1};
    std::vector<engine::Touch> old_touches;
    std::vector<engine::Touch> new_touches;
    FIELDS(sceneCamera, _rotation, size_rotation, objective_rotation, _scale, size_scale, objective_scale,
           default_scale)

    void Start() override;
    void Update() override;

    // Every touch lies on this object.
    bool DoubleRight(const std::vector<engine::Touch>& touches) const;
    void DoRotation(const std::vector<engine::Touch>& touches);
    void DoScale(const std::vector<engine::Touch>& touches);
    bool JudgmentResultRotation() const;
    bool JudgmentResultScale() const;

private:
    int oldTouchesFrame_ = -1;  // the frame old_touches were taken in
};

}  // namespace salon
