#pragma once
// Animator: runs a controller's state machine on its object. Each frame (in
// the animation phase, or each physics step with AnimatePhysics) the states
// advance by the frame time times `speed`, their clips' events fire, the
// transitions whose conditions hold are taken, and the clips' pose is written
// to the object and its children.
//
// Enabling the animator again (or its object) starts over from the default
// states with the parameters at their defaults, unless
// `keepAnimatorStateOnDisable` is set. Unknown state and parameter names are
// a log line (once per name) and change nothing.
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FreshOnCopy.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;       // the state's name ("" when there is none)
    std::string layerName;
    float normalizedTime = 0.0f;  // whole loops + fraction; runs past 1
    float length = 0.0f;          // seconds of one pass at the state's speed
    float speed = 1.0f;
    bool loop = false;
    // The state's name, alone or as "Layer.State".
    bool IsName(std::string_view n) const {
        return !name.empty() && (n == name || (n.size() == layerName.size() + 1 + name.size() &&
                                               n.substr(0, layerName.size()) == layerName &&
                                               n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name));
    }
};

class Animator : public Component {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;
    FIELDS(runtimeAnimatorController, speed, updateMode, keepAnimatorStateOnDisable)

    // --- parameters ---
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);

    // --- states ---
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Jumps to a state ("State" or "Layer.State"; layer -1: the first layer
    // that has it) at a normalised time. Without a time, a state that is
    // already playing goes on where it is.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    bool HasState(int layer, std::string_view stateName);
    int layerCount();
    // Back to the default states, parameters at their defaults.
    void Rebind();

    // One step of `seconds` of game time (the frame loop calls this).
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    // Every live animator (engine-internal).
    static const std::vector<Animator*>& All();

private:
    struct Playback {
        int state = -1;
        double time = 0.0;   // seconds of clip time since the state started
        bool fresh = true;   // not advanced yet: events at the start time fire
    };
    struct LayerRun {
        Playback current;
        Playback next;
        bool inTransition = false;
        double transitionElapsed = 0.0;
        double transitionDuration = 0.0;
    };
    struct Runtime {
        const RuntimeAnimatorController* builtFor = nullptr;
        std::shared_ptr<RuntimeAnimatorController> controller;  // kept alive while in use
        std::vector<float> floats;
        std::vector<int> ints;
        std::vector<bool> bools;  // bools and triggers
        std::vector<LayerRun> layers;
        AnimationBindings bindings;
        AnimationPose pose;
        std::set<std::string> warned;        // names already logged
        std::set<std::string> eventWarned;   // events without a receiver
        unsigned generation = 0;             // changes when a state is forced
        bool wasDisabled = false;
    };

    bool EnsureRuntime(const char* what);
    int Parameter(std::string_view name, AnimatorControllerParameterType type, const char* what);
    void WarnOnce(const std::string& key, const std::string& text);
    const AnimatorState& StateOf(size_t layer, int state) const;
    double StateSpeed(size_t layer, int state) const;
    void AdvanceLayer(size_t layer, double dt);
    bool CheckTransitions(size_t layer, double prevTime);
    bool Ready(const AnimatorStateTransition& t, const AnimatorState& from, double prevTime, double curTime) const;
    void Take(size_t layer, const AnimatorStateTransition& t);
    AnimatorStateInfo InfoOf(size_t layer, const Playback& p);
    bool LayerIndex(int layer, const char* what, size_t& out);

    FreshOnCopy<Runtime> run_;
};

}  // namespace engine

ENUM_NAMES(engine::AnimatorUpdateMode, {engine::AnimatorUpdateMode::Normal, "Normal"},
           {engine::AnimatorUpdateMode::AnimatePhysics, "AnimatePhysics"},
           {engine::AnimatorUpdateMode::UnscaledTime, "UnscaledTime"})
