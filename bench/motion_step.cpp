// What the moving parts cost per frame: a physics step with many dragged
// colliders (each pair tested by our own overlap pass), animators writing
// their poses, and tweens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/MotionSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Gives each benchmark run an engine of its own: the shutdown comes first, so that objects of an
// earlier run do not add to the cost, and types and systems are registered again after it. The
// library may call a benchmark function several times while it settles the iteration count.
void Fresh() {
    Engine::Shutdown();
    RegisterEngineTypes();
    RegisterMotionSystems();
    Engine::SetFixedFrameTime(0.02f);
}

// Kinematic triggers dragged through a grid of body-less slots every step.
void BM_PhysicsStepDraggedColliders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Fresh();
    std::vector<Transform*> dragged;
    for (int i = 0; i < count; ++i) {
        GameObject* slot = GameObject::Create("Slot");
        // Slots stand 20 to a row, 1.5 apart both ways: slot 45 is at (7.5, 3).
        slot->transform()->SetPosition({static_cast<float>(i % 20) * 1.5f, static_cast<float>(i / 20) * 1.5f, 0});
        slot->AddComponent<BoxCollider2D>()->isTrigger = true;
        GameObject* piece = GameObject::Create("Piece");
        piece->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        piece->AddComponent<PolygonCollider2D>()->isTrigger = true;
        dragged.push_back(piece->transform());
    }
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // Each piece slides along its own row of slots by 0.06 a step and wraps at 30, the width
        // of 20 slots. Piece 45 is at x = 67.56 mod 30 = 7.56, y = 3 after the first step, so
        // overlaps keep changing while the crowding stays alike.
        for (size_t i = 0; i < dragged.size(); ++i)
            dragged[i]->SetPosition({std::fmod(t * 3.0f + i * 1.5f, 30.0f), static_cast<float>(i / 20) * 1.5f, 0});
        Physics2D::Simulate(0.02f);
    }
    // Each step handles a slot and a piece per count, hence 2 * count, or 200 for the argument
    // 100. The flags multiply that by the iterations, divide by the time and invert the result,
    // which leaves time per collider.
    state.counters["us_per_collider"] =
        benchmark::Counter(static_cast<double>(2 * count), benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStepDraggedColliders)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_AnimatorsWritingPoses(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Fresh();
    // Both curves end in the pose they began with (360 degrees is 0 again), so the loop has no
    // jump. The path "Arm" has to match the name of the child created below. One controller serves
    // all the animators.
    auto controller = RuntimeAnimatorController::FromJson(nlohmann::json::parse(R"({"states": [{"name": "Bob",
      "clip": {"length": 1, "loop": true, "curves": [
        {"property": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [1, 2, 0]], [1, [0, 0, 0]]]},
        {"path": "Arm", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 360]]}]}}]})"), "bench");
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Animated");
        GameObject::Create("Arm", go->transform());
        go->AddComponent<Animator>()->runtimeAnimatorController = controller;
    }
    // Set after Fresh, so that it is the value in force when the steps run.
    Time::fixedDeltaTime = 1000.0f;  // the frame, not physics steps
    // An untimed first step keeps the animators' start-up work out of the measurement.
    Engine::Step();
    for (auto _ : state) Engine::Step();
    Engine::Shutdown();
}
BENCHMARK(BM_AnimatorsWritingPoses)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TweensMovingTransforms(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Fresh();
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("Moved")->transform();
        // Endless back-and-forth loops keep every tween busy however many iterations run. A single
        // one-second pass would be over after 50 frames of 0.02 s, and later steps would have
        // nothing to move.
        Tween::DOMove(t, {5, 5, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    // As for the animators, a huge physics interval leaves the frame's own work to be timed.
    Time::fixedDeltaTime = 1000.0f;
    for (auto _ : state) Engine::Step();
    Engine::Shutdown();
}
BENCHMARK(BM_TweensMovingTransforms)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
