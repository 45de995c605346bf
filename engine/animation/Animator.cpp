/*
 * Steps a layered state machine and turns its clips into one pose. Advance moves each layer
 * through AdvanceLayer (time, then events, then transitions), and only afterwards samples all
 * layers into the pose and applies it. The controller is only read here; what changes during
 * playback lives in run_, whose lists run parallel to the controller's parameters and layers.
 * EnsureRuntime builds that state on first use or after a controller swap, so the parameter and
 * state calls go through it first. Event receivers can call back into all of this, which is why
 * stepping checks a generation counter and whether the animator still exists.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using PType = AnimatorControllerParameterType;

// A function-local static is built on first use, so an Animator constructed during static
// initialisation still finds the list ready.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> all;
    return all;
}

const char* ParameterTypeName(PType t) {
    switch (t) {
        case PType::Float: return "Float";
        case PType::Int: return "Int";
        case PType::Bool: return "Bool";
        case PType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() { Registry().push_back(this); }
// run_ is not in the initialiser list, so a copy starts with empty playback state and builds its
// own on first use. It has to register itself like any new instance, or All() would miss it.
Animator::Animator(const Animator& other)
    : Component(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      speed(other.speed),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {
    Registry().push_back(this);
}
Animator::~Animator() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Hands out the live list: creating or destroying an animator while walking it changes the vector
// underneath the loop.
const std::vector<Animator*>& Animator::All() { return Registry(); }

void Animator::WarnOnce(const std::string& key, const std::string& text) {
    // insert reports false for a key already present. Rebind leaves this set alone, so a restart
    // does not repeat old messages.
    if (!run_->warned.insert(key).second) return;
    std::string who = gameObject() ? gameObject()->name : std::string("?");
    Debug::LogWarning("Animator on '" + who + "': " + text);
}

bool Animator::EnsureRuntime(const char* what) {
    Runtime& r = *run_;
    if (!runtimeAnimatorController) {
        WarnOnce("#nocontroller", std::string(what) + " without a controller does nothing");
        return false;
    }
    // Catches both the first use and a controller assigned since the last build. Bindings and pose
    // are dropped here because Rebind does not touch them.
    if (r.builtFor != runtimeAnimatorController.get()) {
        r.bindings.Clear();
        r.pose.Clear();
        Rebind();
    }
    return true;
}

void Animator::Rebind() {
    Runtime& r = *run_;
    // Shared ownership keeps the controller in use alive even if the public field is reassigned in
    // the middle of a step; the old one is let go only here.
    r.controller = runtimeAnimatorController;
    r.builtFor = runtimeAnimatorController.get();
    r.floats.clear();
    r.ints.clear();
    r.bools.clear();
    r.layers.clear();
    // Tells an AdvanceLayer further up the call stack that the layer data it was working on has
    // been replaced.
    r.generation++;
    if (!r.controller) return;
    // Every parameter gets a slot in all three lists whatever its type, so its controller index is
    // valid in each of them. A trigger starts unset even if its default is true.
    for (const auto& p : r.controller->parameters) {
        r.floats.push_back(p.defaultFloat);
        r.ints.push_back(p.defaultInt);
        r.bools.push_back(p.type == PType::Trigger ? false : p.defaultBool);
    }
    for (const auto& l : r.controller->layers) {
        LayerRun lr;
        lr.current.state = l.states.empty() ? -1 : l.defaultState;
        r.layers.push_back(lr);
    }
}

// Returns the parameter's index in the controller, or -1 after logging. Callers must test for -1
// before indexing the value lists.
int Animator::Parameter(std::string_view name, PType type, const char* what) {
    if (!EnsureRuntime(what)) return -1;
    int i = run_->controller->FindParameter(name);
    if (i < 0) {
        WarnOnce("p:" + std::string(name), "no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    PType actual = run_->controller->parameters[static_cast<size_t>(i)].type;
    // A trigger may be read through GetBool but not written through SetBool. The caller is
    // recognised by the text of `what`, so renaming that string changes the rule.
    bool fits = actual == type || (type == PType::Bool && actual == PType::Trigger && std::string_view(what) == "GetBool");
    if (!fits) {
        WarnOnce("t:" + std::string(name) + what, std::string(what) + ": parameter \"" + std::string(name) + "\" is a " +
                                                      ParameterTypeName(actual) + ", not a " + ParameterTypeName(type));
        return -1;
    }
    return i;
}

// The flag stays set over any number of steps until Take uses it up, ResetTrigger clears it or
// Rebind starts over.
void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, PType::Trigger, "SetTrigger");
    if (i >= 0) run_->bools[static_cast<size_t>(i)] = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, PType::Trigger, "ResetTrigger");
    if (i >= 0) run_->bools[static_cast<size_t>(i)] = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, PType::Bool, "SetBool");
    if (i >= 0) run_->bools[static_cast<size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) {
    int i = Parameter(name, PType::Bool, "GetBool");
    return i >= 0 && run_->bools[static_cast<size_t>(i)];
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, PType::Float, "SetFloat");
    if (i >= 0) run_->floats[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) {
    int i = Parameter(name, PType::Float, "GetFloat");
    return i >= 0 ? run_->floats[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = Parameter(name, PType::Int, "SetInteger");
    if (i >= 0) run_->ints[static_cast<size_t>(i)] = value;
}
int Animator::GetInteger(std::string_view name) {
    int i = Parameter(name, PType::Int, "GetInteger");
    return i >= 0 ? run_->ints[static_cast<size_t>(i)] : 0;
}

// There is no range check: a layer without a state holds -1, so callers have to rule that out
// first.
const AnimatorState& Animator::StateOf(size_t layer, int state) const {
    return run_->controller->layers[layer].states[static_cast<size_t>(state)];
}

// Leaves out the Animator's own speed, which Advance has already multiplied into dt. A state speed
// of 2 with a parameter value of 0.5 gives 1.
double Animator::StateSpeed(size_t layer, int state) const {
    const AnimatorState& s = StateOf(layer, state);
    double v = s.speed;
    if (s.speedParameter >= 0) v *= run_->floats[static_cast<size_t>(s.speedParameter)];
    return v;
}

// `out` is written only when the result is true, so callers may pass an uninitialised index.
bool Animator::LayerIndex(int layer, const char* what, size_t& out) {
    if (!EnsureRuntime(what)) return false;
    if (layer < 0 || layer >= static_cast<int>(run_->layers.size())) {
        WarnOnce("l:" + std::to_string(layer) + what, std::string(what) + ": no layer " + std::to_string(layer));
        return false;
    }
    out = static_cast<size_t>(layer);
    return true;
}

int Animator::layerCount() { return EnsureRuntime("layerCount") ? static_cast<int>(run_->layers.size()) : 0; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureRuntime("Play")) return;
    const auto& layers = run_->controller->layers;
    int foundLayer = -1, foundState = -1;
    // Stops at the first match in layer order; a non-negative `layer` limits the search to that
    // one.
    auto search = [&](std::string_view layerName, std::string_view state) {
        for (size_t l = 0; l < layers.size() && foundState < 0; ++l) {
            if (layer >= 0 && static_cast<int>(l) != layer) continue;
            if (!layerName.empty() && layers[l].name != layerName) continue;
            int s = layers[l].FindState(state);
            if (s >= 0) foundLayer = static_cast<int>(l), foundState = s;
        }
    };
    // The whole name goes first, so a state with a dot in its own name is still found. Only then
    // is "Base Layer.Run" split at its first dot into layer "Base Layer" and state "Run".
    search({}, stateName);
    // "Layer.State" names the layer too.
    if (auto dot = stateName.find('.'); foundState < 0 && dot != std::string_view::npos)
        search(stateName.substr(0, dot), stateName.substr(dot + 1));
    if (foundState < 0) {
        WarnOnce("s:" + std::string(stateName), "no state \"" + std::string(stateName) + "\"" +
                                                    (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
        return;
    }
    LayerRun& lr = run_->layers[static_cast<size_t>(foundLayer)];
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    // Only a settled layer is left running. During a transition, even playing the current state
    // cancels the blend and restarts that state at 0.
    if (keep && lr.current.state == foundState && !lr.inTransition) return;
    lr.inTransition = false;
    lr.current.state = foundState;
    // Converts to clip seconds: 0.5 in a state of length 2 starts at 1.0.
    lr.current.time = (keep ? 0.0 : normalizedTime) * StateOf(static_cast<size_t>(foundLayer), foundState).length();
    lr.current.fresh = true;
    // If an event receiver made this call, AdvanceLayer sees the change and leaves the forced
    // state alone for the rest of its step.
    run_->generation++;
}

AnimatorStateInfo Animator::InfoOf(size_t layer, const Playback& p) {
    AnimatorStateInfo info;
    info.layerName = run_->controller->layers[layer].name;
    if (p.state < 0) return info;
    const AnimatorState& s = StateOf(layer, p.state);
    info.name = s.name;
    const double len = s.length();
    // Not wrapped: 3 seconds into a state of length 2 reads 1.5.
    info.normalizedTime = static_cast<float>(p.time / len);
    double sp = StateSpeed(layer, p.state);
    info.speed = static_cast<float>(sp);
    // Playing time of one pass: a length of 2 at speed -2 takes 1 second. A speed near zero has no
    // finite playing time, so the plain length is reported.
    info.length = static_cast<float>(std::fabs(sp) > 1e-9 ? len / std::fabs(sp) : len);
    info.loop = s.looping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    size_t l;
    if (!LayerIndex(layer, "GetCurrentAnimatorStateInfo", l)) return {};
    return InfoOf(l, run_->layers[l].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    size_t l;
    if (!LayerIndex(layer, "GetNextAnimatorStateInfo", l)) return {};
    if (!run_->layers[l].inTransition) {
        AnimatorStateInfo none;
        none.layerName = run_->controller->layers[l].name;
        return none;
    }
    return InfoOf(l, run_->layers[l].next);
}

bool Animator::IsInTransition(int layer) {
    size_t l;
    return LayerIndex(layer, "IsInTransition", l) && run_->layers[l].inTransition;
}

bool Animator::HasState(int layer, std::string_view stateName) {
    size_t l;
    return LayerIndex(layer, "HasState", l) && run_->controller->layers[l].FindState(stateName) >= 0;
}

void Animator::OnEnable() {
    Runtime& r = *run_;
    // The first enabling resets nothing, so parameters set before it survive; only a disable
    // followed by an enable starts over.
    if (r.wasDisabled && !keepAnimatorStateOnDisable) {
        r.pose.Clear();
        if (runtimeAnimatorController) Rebind();
    }
    r.wasDisabled = false;
}

void Animator::OnDisable() { run_->wasDisabled = true; }

// Tells whether a transition may fire now: the exit time, if used, and every condition must hold.
// The two times are the source state's clip time before and after this step.
bool Animator::Ready(const AnimatorStateTransition& t, const AnimatorState& from, double prevTime,
                     double curTime) const {
    if (t.hasExitTime) {
        const double len = from.length();
        const double prev = prevTime / len, cur = curTime / len, e = t.exitTime;
        // With exit time 0.75, a step from 1.70 to 1.80 passes because floor(0.95) = 0 becomes
        // floor(1.05) = 1. A step from 1.80 to 1.90 does not, so if the conditions fail at the
        // crossing, the transition waits for the next loop.
        if (from.looping() && e < 1.0) {
            // Once per loop, in the frame the fraction passes the exit time.
            if (!(std::floor(cur - e) >= 0.0 && std::floor(cur - e) > std::floor(prev - e))) return false;
        } else if (cur < e - 1e-6) {
            // This branch is a threshold, not a crossing: once reached in forward play it stays
            // satisfied, so the transition can go on waiting for its conditions.
            return false;
        }
    }
    const Runtime& r = *run_;
    for (const auto& c : t.conditions) {
        const size_t p = static_cast<size_t>(c.parameter);
        const auto type = r.controller->parameters[p].type;
        const double v = type == PType::Float ? r.floats[p] : type == PType::Int ? r.ints[p] : (r.bools[p] ? 1.0 : 0.0);
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!r.bools[p]) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (r.bools[p]) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(v > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(v < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // Compares as integers, with the float threshold rounded to the nearest one, so
                // 2.0 matches the value 2 exactly.
                if (r.ints[p] != static_cast<int>(std::lround(c.threshold))) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (r.ints[p] == static_cast<int>(std::lround(c.threshold))) return false;
                break;
        }
    }
    return true;
}

// Starts a transition, or completes it at once when it has no duration. Triggers are cleared here
// and not in Ready, so a transition that fails another condition leaves them set. Layers step in
// order, so a later layer no longer sees a trigger that an earlier one used.
void Animator::Take(size_t layer, const AnimatorStateTransition& t) {
    Runtime& r = *run_;
    // Triggers are used up by the transition they fire.
    for (const auto& c : t.conditions)
        if (r.controller->parameters[static_cast<size_t>(c.parameter)].type == PType::Trigger)
            r.bools[static_cast<size_t>(c.parameter)] = false;
    const AnimatorControllerLayer& cl = r.controller->layers[layer];
    int dest = t.destination == AnimatorStateTransition::kExitState ? cl.defaultState : t.destination;
    LayerRun& lr = r.layers[layer];
    Playback p;
    p.state = dest;
    p.time = t.offset * StateOf(layer, dest).length();
    p.fresh = true;
    // A relative duration is a fraction of the state being left, so it is worked out before
    // `current` is replaced: 0.25 of a length of 2 is 0.5 seconds.
    double duration = t.hasFixedDuration ? t.duration : t.duration * StateOf(layer, lr.current.state).length();
    // Blends therefore always have a positive duration, which Advance relies on when it divides by
    // it.
    if (duration <= 1e-6) {
        lr.current = p;
        lr.inTransition = false;
    } else {
        lr.next = p;
        lr.inTransition = true;
        lr.transitionElapsed = 0.0;
        lr.transitionDuration = duration;
    }
}

// Takes at most one transition per call. Those from any state come before the state's own, and
// within a list the first that is ready wins, so list order is priority. A running blend is not
// interrupted.
bool Animator::CheckTransitions(size_t layer, double prevTime) {
    Runtime& r = *run_;
    LayerRun& lr = r.layers[layer];
    if (lr.inTransition || lr.current.state < 0) return false;
    const AnimatorControllerLayer& cl = r.controller->layers[layer];
    const AnimatorState& from = cl.states[static_cast<size_t>(lr.current.state)];
    for (const auto& t : cl.anyStateTransitions) {
        int dest = t.destination == AnimatorStateTransition::kExitState ? cl.defaultState : t.destination;
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (dest == lr.current.state && !t.canTransitionToSelf) continue;
        if (Ready(t, from, prevTime, lr.current.time)) {
            Take(layer, t);
            return true;
        }
    }
    for (const auto& t : from.transitions) {
        if (Ready(t, from, prevTime, lr.current.time)) {
            Take(layer, t);
            return true;
        }
    }
    return false;
}

void Animator::AdvanceLayer(size_t layer, double dt) {
    Runtime& r = *run_;
    // Lets the code after each callback notice that this object is gone before it touches `r` or
    // any member.
    Ref<Animator> self(this);
    const unsigned generation = r.generation;
    LayerRun& lr = r.layers[layer];
    if (lr.current.state < 0) return;

    // 1. Time.
    Playback before = lr.current, nextBefore = lr.next;
    lr.current.time += dt * StateSpeed(layer, lr.current.state);
    if (lr.inTransition) {
        lr.next.time += dt * StateSpeed(layer, lr.next.state);
        // Counts up even when time runs backwards, so a blend still ends under a negative speed.
        lr.transitionElapsed += std::fabs(dt);
    }
    const bool wasFresh = before.fresh, nextWasFresh = nextBefore.fresh;
    // Cleared before events fire: a receiver may call Play, and the fresh mark that sets must
    // survive.
    lr.current.fresh = false;
    if (lr.inTransition) lr.next.fresh = false;

    // 2. Events of what played; a receiver may change anything, even destroy us.
    if (auto clip = StateOf(layer, lr.current.state).motion)
        FireClipEvents(gameObject(), *clip, WrapMode::Default, before.time, lr.current.time, wasFresh, r.eventWarned);
    // Checking self first matters, since `r` belongs to the animator. A changed generation means
    // some state was forced or rebuilt, so the old times no longer describe this layer.
    if (!self || r.generation != generation) return;
    if (r.layers[layer].inTransition) {
        LayerRun& l2 = r.layers[layer];
        if (auto clip = StateOf(layer, l2.next.state).motion)
            FireClipEvents(gameObject(), *clip, WrapMode::Default, nextBefore.time, l2.next.time, nextWasFresh,
                           r.eventWarned);
        if (!self || r.generation != generation) return;
    }

    // 3. Transitions.
    LayerRun& l3 = r.layers[layer];
    // The tolerance absorbs rounding: ten steps of 0.1 can add up to slightly less than 1. The
    // arriving state keeps the time it gathered during the blend, and its own transitions are
    // first looked at in the next step.
    if (l3.inTransition && l3.transitionElapsed >= l3.transitionDuration - 1e-9) {
        l3.current = l3.next;
        l3.inTransition = false;
    } else if (!l3.inTransition) {
        CheckTransitions(layer, before.time);
    }
}

// Returns quietly without a controller, whereas the named calls log a warning.
void Animator::Advance(float seconds) {
    if (!runtimeAnimatorController) return;
    if (!EnsureRuntime("Advance")) return;
    Ref<Animator> self(this);
    Runtime& r = *run_;
    const double dt = static_cast<double>(seconds) * speed;
    // The size is read again on each pass because a receiver may rebind to a controller with fewer
    // layers.
    for (size_t l = 0; l < r.layers.size(); ++l) {
        AdvanceLayer(l, dt);
        if (!self || !run_->controller) return;
    }
    // Pose: each layer over the ones before it; a blend mixes two states.
    for (size_t l = 0; l < r.layers.size(); ++l) {
        const LayerRun& lr = r.layers[l];
        if (lr.current.state < 0) continue;
        const AnimatorState& cur = StateOf(l, lr.current.state);
        if (cur.motion) r.bindings.Sample(cur.motion, cur.motion->WrapTime(lr.current.time, WrapMode::Default), 1.0f, r.pose);
        if (lr.inTransition) {
            const AnimatorState& nx = StateOf(l, lr.next.state);
            // The share of the incoming state: 0.1 seconds into a 0.4 second blend gives 0.25. It
            // is sampled after the current state so that it mixes over it.
            float w = static_cast<float>(std::clamp(lr.transitionElapsed / lr.transitionDuration, 0.0, 1.0));
            if (nx.motion) r.bindings.Sample(nx.motion, nx.motion->WrapTime(lr.next.time, WrapMode::Default), w, r.pose);
        }
    }
    r.bindings.Apply(transform(), r.pose);
}

}  // namespace engine
