#include "game/special/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace salon {

void CameraControl::Start() { instance = this; }

void CameraControl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

engine::IEnumerator CameraControl::MoveCamera(engine::Ref<engine::Camera> camera, float orSize,
                                              engine::Vector3 CameraPos) {
    // The routine may run on another component than this one: hold ourselves
    // by a safe reference and look again after every wait.
    engine::Ref<CameraControl> self(this);
    if (!camera) {
        engine::Debug::LogWarning("CameraControl: no camera to move");
        co_return;
    }
    const engine::Camera* key = camera.get();
    const std::uint64_t glide = ++glides_;
    latestGlide_[key] = glide;
    self->CameraIsMove = true;
    camera->SetEnabled(true);
    const float distance = engine::Vector3::Distance(camera->transform()->localPosition(), CameraPos);
    while (true) {
        engine::Transform* t = camera->transform();
        const bool sizeThere = std::fabs(camera->orthographicSize - orSize) <= kCloseEnough;
        const bool placeThere = engine::Vector3::Distance(t->localPosition(), CameraPos) <= kCloseEnough;
        if (sizeThere && placeThere) {
            co_await engine::WaitForNextFrame();
            if (!self) co_return;
            // A glide that started meanwhile owns the flag now.
            auto latest = self->latestGlide_.find(key);
            if (latest != self->latestGlide_.end() && latest->second == glide) {
                self->latestGlide_.erase(latest);
                self->CameraIsMove = false;
            }
            co_return;
        }
        const float dt = engine::Time::deltaTime;
        if (!sizeThere) camera->orthographicSize += (orSize - camera->orthographicSize) * std::min(1.0f, dt * 3.0f);
        t->SetLocalPosition(engine::Vector3::MoveTowards(t->localPosition(), CameraPos, distance * dt));
        co_await engine::WaitForFixedUpdate();
        // A camera gone mid-glide ends it; the flag stays for the screens to clear.
        if (!camera || !self) co_return;
        // Two glides pulling one camera toward two places would never end.
        auto latest = self->latestGlide_.find(key);
        if (latest == self->latestGlide_.end() || latest->second != glide) co_return;
    }
}

}  // namespace salon
