/*
 * Runs the frame loop and keeps the lists behind it in one World. An enabled component first waits
 * in the start queue; RunStarts calls its Start and moves it to the active list, which CallAll
 * walks for the update callbacks. Disabling nulls its slot, and CompactActive closes the gaps late
 * in the frame. QueueDestroy only records a request; ProcessDestroys carries it out at set points
 * of Step or on FlushDestroys, putting off whatever is inside one of its own callbacks. Nothing
 * here takes a lock, so it all belongs to a single thread.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct System {
    int id;
    FramePhase phase;
    std::function<void()> fn;
};

// One of the two references is set, the other stays empty. `due` is in scaled game time, so a
// timeScale of 0 holds the destroy back.
struct DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
};

struct World {
    // Started, enabled components on active objects, in the order they
    // became so. Slots of disabled ones are cleared and compacted later.
    std::vector<Component*> active;
    // How many slots of `active` are null. With 10 slots and 3 nulls, activeComponentCount reports
    // 7, and at 0 CompactActive has nothing to do.
    size_t activeNulls = 0;
    std::vector<Component*> startQueue;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<DelayedDestroy> delayed;
    std::vector<System> systems;
    int nextSystemId = 1;
    float fixedFrameTime = 0.0f;
    // Scaled seconds not yet used up by physics steps; the remainder carries over to the next
    // frame.
    double accumulator = 0.0;
    bool inFrame = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

World& W() {
    static World w;
    return w;
}

bool quitFlag = false;

void RunSystems(FramePhase phase) {
    auto& sys = W().systems;
    for (size_t i = 0; i < sys.size(); ++i) {
        if (sys[i].phase != phase) continue;
        // Called through a copy, because the function may add or remove systems and so move or
        // free the stored one while it runs.
        auto fn = sys[i].fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Engine system failed: ") + e.what());
        }
    }
}

void LogCallbackFailure(const char* what, const Component* c, const char* message) {
    std::string who = c && c->gameObject() ? c->gameObject()->name : std::string("?");
    std::string type = c ? c->TypeName() : std::string("?");
    Debug::LogError(std::string(what) + " of " + type + " on '" + who + "' failed: " + message);
}

enum class Call { Fixed, Update, Late };

// Index i means the same entry for the whole pass: disabling nulls a slot without shifting the
// others, and additions go to the end, past n.
void CallAll(Call which) {
    auto& list = W().active;
    const size_t n = list.size();  // components enabled during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        assert(c->internal().activeIndex == static_cast<int>(i) && "the active list and its slots disagree");
        // Destroyed after the Update pass: not seen by LateUpdate any more.
        if (which == Call::Late &&
            (c->skipLateUpdate_ || c->internal().destroyQueued || c->gameObject()->destroyPending()))
            continue;
        // Marks the object as in use while the callback runs, so a flush from inside it puts the
        // object's destroy off and DestroyNow refuses.
        GameObject::Access::Busy busy(c->gameObject());
        try {
            switch (which) {
                case Call::Fixed:
                    if (!c->skipFixedUpdate_) c->FixedUpdate();
                    break;
                case Call::Update:
                    if (!c->skipUpdate_) c->Update();
                    break;
                case Call::Late:
                    if (!c->skipLateUpdate_) c->LateUpdate();
                    break;
            }
        } catch (const std::exception& e) {
            LogCallbackFailure(which == Call::Update ? "Update" : which == Call::Late ? "LateUpdate" : "FixedUpdate",
                               c, e.what());
        }
    }
}

void RunStarts() {
    auto& w = W();
    // By index over the live queue: a Start may queue more components (they
    // start in the next pass of this frame) or destroy queued ones (their
    // slots are cleared when they go).
    size_t begin = 0;
    // If A and B are queued and A's Start enables C, the first pass covers slots 0 to 1 and the
    // second covers slot 2. The cap ends a chain of Starts that keeps queueing more; what is left
    // waits for the next RunStarts.
    for (int pass = 0; pass < 16 && begin < w.startQueue.size(); ++pass) {
        const size_t end = w.startQueue.size();
        for (size_t i = begin; i < end; ++i) {
            Component* c = w.startQueue[i];
            if (!c) continue;
            // The slot and the flag are given up before the checks below, so a component that was
            // disabled while waiting can be queued again when it is next enabled.
            w.startQueue[i] = nullptr;
            auto& in = c->internal();
            in.startQueued = false;
            if (in.startCalled || !c->isActiveAndEnabled()) continue;
            if (c->internal().destroyQueued || c->gameObject()->destroyPending()) continue;  // goes before it starts
            // Set before the call: if Start turns the component off and on again,
            // OnComponentEnabled then puts it straight into the active list. The activeIndex check
            // below keeps it from being added twice.
            in.startCalled = true;
            Engine::Guard("Start", c, [c] { c->Start(); });
            if (c->isActiveAndEnabled() && in.activeIndex < 0) {
                in.activeIndex = static_cast<int>(w.active.size());
                w.active.push_back(c);
            }
        }
        begin = end;
    }
    w.startQueue.erase(w.startQueue.begin(), w.startQueue.begin() + static_cast<std::ptrdiff_t>(begin));
}

void CompactActive() {
    auto& w = W();
    if (w.activeNulls == 0) return;
    // Keeps the order: [A, null, C] becomes [A, C] and C's activeIndex drops from 2 to 1. `out`
    // never passes i, so no unread slot is overwritten.
    size_t out = 0;
    for (size_t i = 0; i < w.active.size(); ++i) {
        Component* c = w.active[i];
        if (!c) continue;
        c->internal().activeIndex = static_cast<int>(out);
        w.active[out++] = c;
    }
    w.active.resize(out);
    w.activeNulls = 0;
}

// Pre-order list of an object and its descendants.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (const auto& c : go->childObjects()) CollectSubtree(c.get(), out);
}

void DestroyObjectNow(GameObject* go) {
    if (GameObject::Access::Destroying(go)) return;  // its destroy pass runs further up the stack
    // OnDisable for what was running, then OnDestroy for what was awoken,
    // each once. The subtree is marked first: while the pass walks it nothing
    // in it can be destroyed at once or moved out. Whatever a callback adds
    // to it meanwhile (an object instantiated under it, a component added)
    // is taken down by the next round, so nothing is freed unannounced.
    std::vector<GameObject*> objects;
    // Ends after the first round that made no callback. Usually round one disables and destroys,
    // and round two finds nothing left to call.
    for (int round = 0; round < 16; ++round) {
        objects.clear();
        CollectSubtree(go, objects);
        for (GameObject* g : objects) GameObject::Access::Destroying(g) = true;
        bool called = false;
        for (GameObject* g : objects) {
            // Indexed with a fresh size each time, since a callback may add a component and
            // reallocate the list.
            for (size_t i = 0; i < g->components().size(); ++i) {
                Component* c = g->components()[i].get();
                routines::StopAll(c);
                routines::CancelInvokes(c, nullptr);
                if (c->internal().enableCalled) {
                    called = true;
                    Engine::RunOnDisable(c);
                }
            }
        }
        // A second sweep, so that within a round every OnDisable in the subtree has run before the
        // first OnDestroy.
        for (GameObject* g : objects) {
            for (size_t i = 0; i < g->components().size(); ++i) {
                Component* c = g->components()[i].get();
                routines::StopAll(c);  // OnDisable may have started some
                auto& in = c->internal();
                if (in.destroyCalled) continue;
                // Set even for a component that was never awoken and gets no OnDestroy, so later
                // rounds skip it.
                in.destroyCalled = true;
                if (in.awakeCalled) {
                    called = true;
                    Engine::Guard("OnDestroy", c, [c] { c->OnDestroy(); });
                }
            }
        }
        if (!called) break;
    }
#ifndef NDEBUG
    // Nothing leaves unannounced: every component was disabled and told of its end.
    objects.clear();
    CollectSubtree(go, objects);
    for (GameObject* g : objects)
        for (const auto& c : g->components())
            assert(!c->internal().enableCalled && c->internal().destroyCalled && "freed without OnDisable/OnDestroy");
#endif
    auto owned = GameObject::Access::Detach(go);
    owned.reset();  // frees the subtree; each component leaves the engine's lists
}

void DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (go && c == static_cast<Component*>(go->transform())) {
        Debug::LogError("Destroying the Transform of '" + go->name + "' is not allowed; destroy the object instead");
        return;
    }
    if (go && GameObject::Access::Destroying(go)) return;  // goes with its object's destroy pass
    auto& in = c->internal();
    if (in.destroyCalled) return;
    routines::StopAll(c);
    routines::CancelInvokes(c, nullptr);
    Engine::RunOnDisable(c);
    in.destroyCalled = true;
    if (in.awakeCalled) Engine::Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    routines::StopAll(c);  // OnDisable or OnDestroy may have started some
    if (go) GameObject::Access::RemoveComponent(go, c).reset();
}

// True when something in go's subtree is in use (a callback of it runs).
bool SubtreeInUse(const GameObject* go) {
    // The whole subtree counts, because freeing an object frees its children too.
    if (go->inUse()) return true;
    for (const auto& c : go->childObjects())
        if (SubtreeInUse(c.get())) return true;
    return false;
}

void ProcessDestroys() {
    auto& w = W();
    // What is in use now (a flush from inside one of its own callbacks)
    // waits for the next flush.
    std::vector<Ref<GameObject>> laterObjects;
    std::vector<Ref<Component>> laterComps;
    // The lists are moved out first, so destroys requested by the callbacks land in the emptied
    // lists and are taken by the next pass. Anything left after the last pass stays queued.
    for (int pass = 0; pass < 64; ++pass) {
        if (w.destroyObjects.empty() && w.destroyComponents.empty()) break;
        auto objects = std::move(w.destroyObjects);
        auto comps = std::move(w.destroyComponents);
        w.destroyObjects.clear();
        w.destroyComponents.clear();
        for (auto& c : comps)
            if (Component* p = c.get()) {
                GameObject* g = p->gameObject();
                // An object already in its destroy pass is let through although it is in use: the
                // call below returns without destroying, and the entry is dropped instead of
                // waiting for another flush.
                if (g && g->inUse() && !GameObject::Access::Destroying(g))
                    laterComps.push_back(std::move(c));
                else
                    DestroyComponentNow(p);
            }
        for (auto& o : objects)
            if (GameObject* p = o.get()) {
                if (SubtreeInUse(p) && !GameObject::Access::Destroying(p))
                    laterObjects.push_back(std::move(o));
                else
                    DestroyObjectNow(p);
            }
    }
    // Put back only after the loop; inside it, they would be picked up again by each remaining
    // pass.
    for (auto& o : laterObjects) w.destroyObjects.push_back(std::move(o));
    for (auto& c : laterComps) w.destroyComponents.push_back(std::move(c));
}

void QueueDueDelayedDestroys() {
    auto& d = W().delayed;
    for (auto& e : d) {
        // The slack absorbs rounding in the summed frame times: with due at 1.0, a clock at
        // 0.9999995 already counts as reached.
        if (Time::timeAsDouble + 1e-6 < e.due) continue;
        if (GameObject* g = e.object.get()) Engine::QueueDestroy(g);
        if (Component* c = e.component.get()) Engine::QueueDestroy(c);
        // Emptying both references marks the entry as done for the erase below.
        e.object.reset();
        e.component.reset();
    }
    d.erase(std::remove_if(d.begin(), d.end(), [](const DelayedDestroy& e) { return !e.object && !e.component; }),
            d.end());
}

}  // namespace

// Only raises a flag. The current frame runs to its end, then Step returns false, and keeps doing
// so until Shutdown clears the flag.
void Application::Quit() { quitFlag = true; }
bool Application::quitRequested() { return quitFlag; }

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    // Ids are not reused, and Shutdown leaves the counter alone, so an old id cannot remove a
    // system added later.
    int id = W().nextSystemId++;
    W().systems.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    auto& s = W().systems;
    s.erase(std::remove_if(s.begin(), s.end(), [id](const System& x) { return x.id == id; }), s.end());
}

void Engine::SetFixedFrameTime(float dt) { W().fixedFrameTime = dt; }
float Engine::fixedFrameTime() { return W().fixedFrameTime; }

bool Engine::Step(float realDeltaSeconds) {
    auto& w = W();
    w.inFrame = true;
    Application::isPlaying = true;
    float udt = w.fixedFrameTime > 0.0f ? w.fixedFrameTime : realDeltaSeconds;
    // Negative lengths become 0 and a long stall is cut to maximumDeltaTime. The fixed frame time
    // goes through the same clamp.
    udt = std::clamp(udt, 0.0f, Time::maximumDeltaTime);

    Time::frameCount += 1;
    Time::unscaledDeltaTime = udt;
    Time::unscaledTimeAsDouble += udt;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    // With a fixed frame time this clock is summed from frames as well, so runs do not depend on
    // the wall clock. Otherwise it is real elapsed time, untouched by the clamp.
    if (w.fixedFrameTime > 0.0f) {
        Time::realtimeSinceStartup += udt;
    } else {
        Time::realtimeSinceStartup =
            std::chrono::duration<float>(std::chrono::steady_clock::now() - w.started).count();
    }
    Time::deltaTime = udt * Time::timeScale;
    // Summed in double and then narrowed, so small frame times are not lost as the total grows.
    Time::timeAsDouble += Time::deltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);

    RunSystems(FramePhase::Input);

    // Physics steps from an accumulator of scaled time.
    w.accumulator += Time::deltaTime;
    // Each physics step sets deltaTime to the step length; this value is put back afterwards for
    // Update and the rest of the frame.
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    // With a step of 0.02 and an empty accumulator, a frame of 0.05 runs two steps and leaves
    // 0.01. The small slack keeps rounding from delaying a step that is due, and the check for a
    // positive step length avoids steps that use up no time.
    while (w.accumulator >= Time::fixedDeltaTime - 1e-7 && Time::fixedDeltaTime > 0.0f && steps < 16) {
        w.accumulator -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        // Run in each step so that a component gets Start before its first FixedUpdate.
        RunStarts();
        CallAll(Call::Fixed);
        RunSystems(FramePhase::FixedStep);
        routines::ResumeKind(WaitKind::FixedUpdate);
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
    if (steps == 16) w.accumulator = 0.0;  // a long stall: drop the backlog

    // Needed again for frames without a physics step and for components enabled during the last
    // one.
    RunStarts();
    CallAll(Call::Update);
    // What the Update pass destroyed is gone before anything else sees it.
    ProcessDestroys();
    routines::ResumeFrameWaits();
    routines::RunDueInvokes();
    // Queued just ahead of the flush, so objects whose delay ran out are gone before animation,
    // LateUpdate and rendering.
    QueueDueDelayedDestroys();
    ProcessDestroys();
    RunSystems(FramePhase::Animate);
    CallAll(Call::Late);
    RunSystems(FramePhase::Render);
    routines::ResumeKind(WaitKind::EndOfFrame);

    ProcessDestroys();
    // Waits until all callback passes are over, because it moves entries to new slots.
    CompactActive();
    SceneManager::ProcessPendingLoad();
    // Takes down what the scene load queued, before the EndFrame systems run.
    ProcessDestroys();
    RunSystems(FramePhase::EndFrame);
    w.inFrame = false;
    return !quitFlag;
}

bool Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        if (!Step(W().fixedFrameTime > 0.0f ? W().fixedFrameTime : 1.0f / 60.0f)) return false;
    return true;
}

void Engine::Shutdown() {
    auto& w = W();
    // Goes first, while the lists and systems still exist, because the callbacks and bookkeeping
    // of dying components use them.
    SceneManager::UnloadAll();
    routines::Clear();
    w.active.clear();
    w.activeNulls = 0;
    w.startQueue.clear();
    w.destroyObjects.clear();
    w.destroyComponents.clear();
    w.delayed.clear();
    w.systems.clear();
    w.accumulator = 0.0;
    w.fixedFrameTime = 0.0f;
    quitFlag = false;
    Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
    Time::time = Time::unscaledTime = Time::fixedTime = Time::realtimeSinceStartup = 0.0f;
    Time::timeAsDouble = Time::unscaledTimeAsDouble = 0.0;
    Time::timeScale = 1.0f;
    Time::frameCount = 0;
    Time::fixedDeltaTime = 0.02f;
    Application::isPlaying = false;
}

void Engine::RunOnEnable(Component* c) {
    auto& in = c->internal();
    if (in.enableCalled) return;
    // Set before the callback, so a nested call does nothing and a disable inside OnEnable can be
    // noticed afterwards.
    in.enableCalled = true;
    Guard("OnEnable", c, [c] { c->OnEnable(); });
    if (in.enableCalled) OnComponentEnabled(c);  // unless OnEnable turned it off again
}

void Engine::RunOnDisable(Component* c) {
    auto& in = c->internal();
    if (!in.enableCalled) return;
    in.enableCalled = false;
    // Leaves the active list before the callback, so the component gets no further updates even if
    // OnDisable throws.
    OnComponentDisabled(c);
    Guard("OnDisable", c, [c] { c->OnDisable(); });
}

// Before its first Start a component goes through the start queue. Later enables append it to the
// active list directly, behind those already there.
void Engine::OnComponentEnabled(Component* c) {
    auto& in = c->internal();
    if (!in.startCalled) {
        QueueStart(c);
        return;
    }
    if (in.activeIndex >= 0) return;
    in.activeIndex = static_cast<int>(W().active.size());
    W().active.push_back(c);
}

// A component still waiting for Start keeps its queue slot; RunStarts passes over it unless it is
// enabled again by then.
void Engine::OnComponentDisabled(Component* c) {
    auto& in = c->internal();
    if (in.activeIndex >= 0) {
        auto& list = W().active;
        // The slot is compared first, since Shutdown empties the list without resetting the
        // indexes held by components.
        if (static_cast<size_t>(in.activeIndex) < list.size() && list[static_cast<size_t>(in.activeIndex)] == c) {
            list[static_cast<size_t>(in.activeIndex)] = nullptr;
            W().activeNulls++;
        }
        in.activeIndex = -1;
    }
}

void Engine::QueueStart(Component* c) {
    auto& in = c->internal();
    if (in.startQueued || in.startCalled) return;
    in.startQueued = true;
    W().startQueue.push_back(c);
}

void Engine::QueueDestroy(GameObject* go) {
    if (!go || !go->isLive()) {
        if (go) Debug::LogError("Destroy: '" + go->name + "' is a prefab template, not a scene object");
        return;
    }
    // The flag makes repeated requests harmless: the object is queued once.
    auto& flag = GameObject::Access::DestroyQueued(go);
    if (flag) return;
    flag = true;
    W().destroyObjects.emplace_back(go);
}

void Engine::QueueDestroy(Component* c) {
    if (!c) return;
    auto& in = c->internal();
    if (in.destroyQueued) return;
    in.destroyQueued = true;
    W().destroyComponents.emplace_back(c);
}

// Whether the object may be destroyed is checked by QueueDestroy when the time comes. A delay of
// zero or less is due at the next check in Step.
void Engine::QueueDestroyAfter(GameObject* go, float seconds) {
    if (!go) return;
    W().delayed.push_back({Ref<GameObject>(go), {}, Time::timeAsDouble + seconds});
}

void Engine::QueueDestroyAfter(Component* c, float seconds) {
    if (!c) return;
    W().delayed.push_back({{}, Ref<Component>(c), Time::timeAsDouble + seconds});
}

// Removes each pointer the loop holds to a component about to be freed: routines, delayed calls,
// active slot and start queue.
void Engine::ForgetComponent(Component* c) {
    auto& in = c->internal();
    // Prefab templates never reach the loop: leave the loop's state alone
    // (it may already be gone when the last templates die at exit).
    if (!in.awakeCalled && !in.startQueued && in.routines.empty() && in.activeIndex < 0 && !in.hadInvokes) return;
    auto& w = W();
    if (!in.routines.empty()) {
        // A copy, so the loop stays valid if stopping a routine changes the component's own list.
        auto list = in.routines;
        for (auto& s : list) {
            routines::Stop(s);
            // A running routine must not reach back into freed memory.
            if (s->owner == c) s->owner = nullptr;
            if (s->host == c) s->host = nullptr;
        }
        in.routines.clear();
    }
    if (in.hadInvokes) routines::CancelInvokes(c, nullptr);
    OnComponentDisabled(c);
    if (in.startQueued) {
        // Slots are nulled rather than erased, because RunStarts may be walking the queue by index
        // further up the stack.
        for (auto& q : w.startQueue)
            if (q == c) q = nullptr;
        in.startQueued = false;
    }
}

// The exception ends here, so the caller's bookkeeping after the callback still runs. Only types
// derived from std::exception are caught; others pass through.
void Engine::Guard(const char* what, const Component* c, const std::function<void()>& fn) {
    GameObject::Access::Busy busy(c ? c->gameObject() : nullptr);
    try {
        fn();
    } catch (const std::exception& e) {
        LogCallbackFailure(what, c, e.what());
    }
}

bool Engine::inFrame() { return W().inFrame; }

void Engine::FlushDestroys() { ProcessDestroys(); }

bool Engine::DestroyNow(GameObject* go) {
    if (!go || !go->isLive()) return false;
    if (SubtreeInUse(go)) return false;
    auto& flag = GameObject::Access::DestroyQueued(go);
    // Set so that a QueueDestroy from one of the object's own callbacks is ignored. If it was
    // queued earlier, ProcessDestroys finds an empty reference and moves on.
    flag = true;
    DestroyObjectNow(go);
    return true;
}

bool Engine::DestroyNow(Component* c) {
    if (!c) return false;
    GameObject* g = c->gameObject();
    // Checking the owner is enough here, since removing a component leaves the child objects
    // alone.
    if (g && g->inUse()) return false;
    c->internal().destroyQueued = true;
    DestroyComponentNow(c);
    return true;
}

size_t Engine::activeComponentCount() { return W().active.size() - W().activeNulls; }

}  // namespace engine
