/*
 * Connects the moving parts to the engine: one function registers the types and loaders, the other
 * adds two systems to the frame loop. PhysicsStep handles the animators timed by physics and then
 * the simulation, and AnimateFrame handles tweens, the other animators, clip animations and
 * particles. Both walk over a copied list of handles and test each handle again just before use,
 * because an earlier callback may have disabled or destroyed its component.
 */
#include "engine/animation/MotionSetup.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Live components of one kind that take part this frame, as safe handles:
// what runs for one may destroy another.
template <class T>
std::vector<Ref<T>> Running(const std::vector<T*>& all) {
    // Copied before anything runs: ParticleSystem::All, for one, returns the live registry, which
    // changes whenever a system is made or destroyed, and that would break a loop over it.
    std::vector<Ref<T>> out;
    out.reserve(all.size());
    for (T* c : all)
        if (c->gameObject() && c->gameObject()->isLive() && c->isActiveAndEnabled() &&
            !c->gameObject()->destroyPending())
            out.emplace_back(c);
    return out;
}

void AnimateFrame() {
    Tween::UpdateAll();
    for (auto& a : Running(Animator::All())) {
        // Animators timed by physics are left to PhysicsStep; advancing them here too would move
        // them twice.
        if (!a || !a->isActiveAndEnabled() || a->updateMode == AnimatorUpdateMode::AnimatePhysics) continue;
        if (a->gameObject()->destroyPending()) continue;  // destroyed by what ran before it
        Engine::Guard("Animator", a.get(), [&] {
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
        });
    }
    for (auto& a : Running(Animation::All())) {
        if (!a || !a->isActiveAndEnabled() || a->gameObject()->destroyPending()) continue;
        Engine::Guard("Animation", a.get(), [&] { a->Advance(Time::deltaTime); });
    }
    for (auto& p : Running(ParticleSystem::All())) {
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Advance(p->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

void PhysicsStep() {
    // Animators go before Simulate, so the simulation works with the poses of this same step.
    for (auto& a : Running(Animator::All())) {
        if (!a || !a->isActiveAndEnabled() || a->updateMode != AnimatorUpdateMode::AnimatePhysics) continue;
        Engine::Guard("Animator", a.get(), [&] { a->Advance(Time::fixedDeltaTime); });
    }
    Physics2D::Simulate(Time::fixedDeltaTime);
}

}  // namespace

void RegisterMotionTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<Animation>("Animation");
    TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
    TypeRegistry::Register<LineRenderer>("LineRenderer");
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    AnimationClip::RegisterLoader();
    RuntimeAnimatorController::RegisterLoader();
}

void RegisterMotionSystems() {
    static int fixedId = 0, animateId = 0;
    // The ids outlive the call, so a repeated call takes out the earlier pair before adding a new
    // one. Otherwise physics and animation would run twice.
    Engine::RemoveSystem(fixedId);
    Engine::RemoveSystem(animateId);
    detail::TweenManager::List().clear();
    fixedId = Engine::AddSystem(FramePhase::FixedStep, PhysicsStep);
    animateId = Engine::AddSystem(FramePhase::Animate, AnimateFrame);
}

}  // namespace engine
