/*
 * Keeps small effects moving: a coroutine turns a marker at the physics rate, while particles and
 * an animator are put on real time.
 */
#include "game/tools/ToolProps.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace salon {

void VirtualBox::OnEnable() { StartCoroutine(Turn()); }

engine::IEnumerator VirtualBox::Turn() {
    while (true) {
        transform()->Rotate(0.0f, 0.0f, kDegreesPerStep);
        co_await engine::WaitForFixedUpdate();
    }
}

void ParticaleAnimator::Awake() { particle_ = GetComponent<engine::ParticleSystem>(); }

// Takes the clock as it is now, so the first Update simulates only the time since this call, not
// since the program began.
void ParticaleAnimator::Start() { lastTime_ = engine::Time::realtimeSinceStartup; }

void ParticaleAnimator::Update() {
    const float now = engine::Time::realtimeSinceStartup;
    if (engine::ParticleSystem* ps = particle_.get()) ps->Simulate(now - lastTime_, true, false);
    lastTime_ = now;
}

void SetAniUpdate::Start() {
    if (engine::Animator* animator = GetComponent<engine::Animator>())
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
}

}  // namespace salon
