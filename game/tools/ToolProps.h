#pragma once
// Small props of the tools and screens: the turning target marker on the
// face, a particle player that runs in real time, and a switch that puts an
// object's animation on real time. The last two keep effects going while
// the game's time is slowed or stopped.
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace salon {

// Turns about its own z axis by one degree every physics step while active.
class VirtualBox : public engine::Component {
public:
    static constexpr float kDegreesPerStep = 1.0f;
    void OnEnable() override;

private:
    engine::IEnumerator Turn();
};

// Advances its object's particle system (and the systems below it) by the
// real time of each frame.
class ParticaleAnimator : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particle_;
    float lastTime_ = 0.0f;
};

// Puts its object's animation controller on unscaled time when it starts.
class SetAniUpdate : public engine::Component {
public:
    void Start() override;
};

}  // namespace salon
