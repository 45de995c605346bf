/*
 * Applies a two-finger gesture to the object's own transform and announces the verdict through the
 * class-wide events. Update first checks that both touches hit the object, then either stores them
 * as a new baseline or hands them to DoRotation and DoScale. The baseline in old_touches is
 * replaced only after both have run, since DoScale compares against it. The verdicts are read from
 * the transform itself, so they include the last frame's movement.
 */
#include "game/tools/DoubleFingersListener.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"

namespace salon {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kMinStep = 2.0f;        // pixels per frame below which a finger is at rest
// A change of 100 pixels in the distance between the fingers adds or takes away 1.0 of scale.
constexpr float kPixelsPerScale = 100.0f;
}  // namespace

void DoubleFingersListener::Start() {
    sceneCamera = engine::Camera::main();
    // Taken once here, this is the fixed reference for the size limits in DoScale, so repeated
    // pinches cannot add up beyond them.
    default_scale = transform()->localScale();
}

void DoubleFingersListener::Update() {
    if (!sceneCamera || engine::Input::touchCount() != 2) return;
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (!DoubleRight(touches)) return;
    new_touches = touches;
    // A gesture starts afresh when either finger has just come down (the
    // second finger may land frames after the first) or when the pair kept
    // is not the previous frame's: a pinch is measured only against the
    // frame before, never against a pair left from an earlier gesture.
    const bool fresh = new_touches[0].phase == TouchPhase::Began || new_touches[1].phase == TouchPhase::Began ||
                       old_touches.size() != 2 || oldTouchesFrame_ != engine::Time::frameCount - 1;
    // Stored after the test above has used the old value, and before the early return so that the
    // next frame can continue from this baseline. A pair kept in frame 10 is stale in frame 12,
    // because 10 is not 11.
    oldTouchesFrame_ = engine::Time::frameCount;
    if (fresh) {
        old_touches = new_touches;
        return;
    }
    DoRotation(new_touches);
    DoScale(new_touches);
    old_touches = new_touches;
    if (new_touches[0].phase == TouchPhase::Ended && new_touches[1].phase == TouchPhase::Ended) {
        // Turning takes precedence: with both gestures enabled, only the rotation event is raised.
        if (_rotation) {
            if (Action_DoubleFingersRotate.HasListeners()) Action_DoubleFingersRotate.Invoke(this, JudgmentResultRotation());
        } else if (_scale) {
            if (Action_DoubleFingersScale.HasListeners()) Action_DoubleFingersScale.Invoke(this, JudgmentResultScale());
        } else if (Action_DoubleFingers.HasListeners()) {
            Action_DoubleFingers.Invoke(this);
        }
    }
}

bool DoubleFingersListener::DoubleRight(const std::vector<engine::Touch>& touches) const {
    engine::Camera* camera = sceneCamera.get();
    if (!camera) return false;
    const int mask = engine::LayerMask::GetMask({"Double"});
    for (const engine::Touch& t : touches) {
        Vector3 world = camera->ScreenToWorldPoint({t.position.x, t.position.y, 0.0f});
        engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, Vector2::right(), 0.01f, mask);
        // A hit on a different object of the layer fails as well, and one failing finger rejects
        // the pair.
        if (!hit || hit.gameObject.get() != gameObject()) return false;
    }
    return true;
}

void DoubleFingersListener::DoRotation(const std::vector<engine::Touch>& touches) {
    if (!_rotation || touches.size() < 2) return;
    const Vector2 d0 = touches[0].deltaPosition;
    const Vector2 d1 = touches[1].deltaPosition;
    const Vector2 d = d0.magnitude() > d1.magnitude() ? d0 : d1;
    if (std::fabs(d.x) < kMinStep && std::fabs(d.y) < kMinStep) return;
    // The stronger axis of the faster finger decides, at one degree per pixel: a step of (12, 5)
    // turns by -12 degrees, a step of (3, 7) by 7.
    const float degrees = std::fabs(d.x) > std::fabs(d.y) ? -d.x : d.y;
    // About the world z axis.
    transform()->SetRotation(engine::Quaternion::AngleAxis(degrees, Vector3::forward()) * transform()->rotation());
}

void DoubleFingersListener::DoScale(const std::vector<engine::Touch>& touches) {
    if (!_scale || touches.size() < 2 || old_touches.size() < 2) return;
    const float dn = Vector2::Distance(touches[0].position, touches[1].position);
    const float dOld = Vector2::Distance(old_touches[0].position, old_touches[1].position);
    const float change = dn - dOld;
    if (std::fabs(change) < kMinStep) return;
    const Vector3 s = transform()->localScale();
    // Fingers moving from 200 to 230 pixels apart raise a scale of 1.0 to 1.3 on x and y.
    const Vector3 candidate{s.x + change / kPixelsPerScale, s.y + change / kPixelsPerScale, 1.0f};
    // Between half and twice the start size, measured on x.
    const float ratio = default_scale.x / candidate.x;
    // Both limits are exclusive, and a step that would cross one is dropped whole, not shortened
    // to fit. From a start of 1.0, a candidate of 2.0 gives the ratio 0.5 and is refused; zero or
    // negative candidates fail too.
    if (ratio > 0.5f && ratio < 2.0f) transform()->SetLocalScale(candidate);
}

bool DoubleFingersListener::JudgmentResultRotation() const {
    if (!_rotation) return false;
    const float z = transform()->eulerAngles().z;
    return size_rotation ? z >= objective_rotation : z <= objective_rotation;
}

bool DoubleFingersListener::JudgmentResultScale() const {
    if (!_scale) return false;
    const float s = transform()->localScale().x;
    // With a target of 1.5, a scale of 1.6 succeeds when size_scale is set and fails when it is
    // clear; exactly 1.5 succeeds either way.
    return size_scale ? s >= objective_scale : s <= objective_scale;
}

}  // namespace salon
