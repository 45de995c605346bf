#pragma once
// The frame loop. One frame:
//   1. input            (systems in the Input phase: events, touches)
//   2. physics steps    (0..n steps of Time::fixedDeltaTime from an
//                        accumulator: FixedUpdate, the physics systems,
//                        routines waiting for a physics step)
//   3. Start            (components that have not started yet)
//   4. Update, then what it destroyed is removed
//   5. routines and delayed calls (frames, seconds, conditions)
//   6. destroys queued so far; animation (systems in the Animate phase:
//      animators, tweens)
//   7. LateUpdate
//   8. render           (systems in the Render phase)
//   9. end-of-frame routines
//  10. destroys, then a pending scene load, then the preference store flush
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

enum class FramePhase { Input, FixedStep, Animate, Render, EndFrame, Count };

class Engine {
public:
    // Systems are the engine's own per-frame services (input, physics,
    // animation, rendering) plugged in by phase, in registration order.
    static int AddSystem(FramePhase phase, std::function<void()> fn);
    static void RemoveSystem(int id);

    // Deterministic mode: every frame lasts exactly `dt` seconds.
    static void SetFixedFrameTime(float dt);
    static float fixedFrameTime();

    // Runs one frame with the given real-time length (ignored in
    // deterministic mode). Returns false once the game asked to quit.
    static bool Step(float realDeltaSeconds = 0.0f);
    static bool StepFrames(int frames);
    // True while a frame runs (between the start of Step and its end).
    static bool inFrame();
    // Resets all engine state: destroys every object, clears routines, time
    // and systems (tests, end of the program).
    static void Shutdown();

    // --- internal hooks used by GameObject and Component ---
    // OnEnable / OnDisable with the bookkeeping around them; each does
    // nothing when the component is already in that state.
    static void RunOnEnable(Component* c);
    static void RunOnDisable(Component* c);
    static void OnComponentEnabled(Component* c);
    static void OnComponentDisabled(Component* c);
    static void QueueStart(Component* c);
    static void QueueDestroy(GameObject* go);
    static void QueueDestroy(Component* c);
    static void QueueDestroyAfter(GameObject* go, float seconds);
    static void QueueDestroyAfter(Component* c, float seconds);
    static void ForgetComponent(Component* c);
    // Carries out every queued Destroy now (scene loads, shutdown); what is
    // in use at that moment (see GameObject::inUse) waits for the next flush.
    static void FlushDestroys();
    // Destroys one object (with its children) or one component at once;
    // false, doing nothing, while it is in use.
    static bool DestroyNow(GameObject* go);
    static bool DestroyNow(Component* c);
    // Runs fn, turning an escaping exception into a log line naming `what`.
    static void Guard(const char* what, const Component* c, const std::function<void()>& fn);
    static size_t activeComponentCount();
};

}  // namespace engine
