#pragma once
// An animator controller: the state machine an Animator runs. Content files
// "<path>.controller", loaded with Resources::Load<RuntimeAnimatorController>:
//
//   { "parameters": [ {"name": "Go", "type": "Trigger"},
//                     {"name": "Idle", "type": "Bool", "default": true},
//                     {"name": "Speed", "type": "Float"}, {"name": "Step", "type": "Int"} ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ {"name": "Idle", "clip": "Animation/Book/Idle", "speed": 1},
//                   {"name": "Jump", "clip": { ...a clip written in place... },
//                    "speedParameter": "Speed"} ],
//       "transitions": [
//         {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Go", "mode": "If"}]},
//         {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.1},
//         {"from": "AnyState", "to": "Idle", "conditions": [{"parameter": "Step", "mode": "Equals", "threshold": 0}]},
//         {"from": "Jump", "to": "Exit", "conditions": [{"parameter": "Idle", "mode": "If"}]} ] } ] }
//
// A single layer may also be written at the top level ("defaultState",
// "states", "transitions"). Condition modes: "If", "IfNot" (bools and
// triggers), "Greater", "Less" (numbers), "Equals", "NotEqual" (ints).
// "Exit" goes back to the default state. Transitions from "AnyState" do not
// restart the state they lead to unless "canTransitionToSelf" is set.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = -1;  // state index; kExitState goes to the default state
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;        // normalised time of the source state
    float duration = 0.0f;        // blend length
    bool hasFixedDuration = true; // duration in seconds, else in source lengths
    float offset = 0.0f;          // normalised start time in the destination
    bool canTransitionToSelf = false;
    static constexpr int kExitState = -2;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;  // may be none: the state only waits
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying the speed
    std::vector<AnimatorStateTransition> transitions;
    // Seconds the state takes at speed 1 (1 for a state without a clip).
    float length() const { return motion && motion->length > 0.0f ? motion->length : 1.0f; }
    bool looping() const { return motion && motion->isLooping(); }
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    int FindState(std::string_view name) const;
};

class RuntimeAnimatorController : public Object {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    int FindParameter(std::string_view name) const;
    // Every clip the states play.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    // Bad parts are logged and left out; none when nothing usable is left.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(const nlohmann::json& j, const std::string& context);
    static void RegisterLoader();
};

}  // namespace engine
