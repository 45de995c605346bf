#pragma once
// An animation clip: curves that drive properties of an object and of its
// children (named by their path below the animated object), and named
// events at times. Clips are content files "<path>.anim" loaded with
// Resources::Load<AnimationClip>:
//
//   { "length": 1.0, "loop": false,
//     "curves": [
//       { "path": "Arm", "property": "localPosition.x", "keys": [[0, 0], [1, 2]] },
//       { "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [1.2, 1.2, 1]]] },
//       { "path": "Glow", "property": "active", "keys": [[0, 1], [0.8, 0]] },
//       { "path": "Glow", "component": "SpriteRenderer", "property": "color.a",
//         "interpolation": "smooth", "keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": -2}] },
//       { "component": "SpriteRenderer", "property": "sprite", "keys": [[0, "Texture/A"], [0.5, "Texture/B"]] } ],
//     "events": [ { "time": 0.5, "function": "EndStartAni" },
//                 { "time": 0.9, "function": "SetStage", "int": 2 } ] }
//
// Properties: "localPosition", "localEulerAngles", "localScale" (whole, or
// ".x" ".y" ".z"), "active" (the object), and on a component named by its
// registered type: "enabled" or any of its fields ("color", "color.a",
// "fillAmount", "sprite"; asset fields take resource paths as key values).
// Without "length" a clip lasts until its last key or event. "loop" true or
// "wrapMode" ("Once", "Loop", "PingPong", "ClampForever") says what happens
// after the end.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// Which property of which object a curve drives.
struct CurveBinding {
    std::string path;       // below the animated object; "" is the object itself
    std::string component;  // registered type name; "" for the transform and "active"
    std::string property;   // "localPosition.x", "active", "enabled", "color.a", "sprite", ...
    bool operator==(const CurveBinding&) const = default;
};

struct FloatCurve {
    CurveBinding binding;
    AnimationCurve curve;
};

// Keys that switch an asset field (a sprite) at their times.
struct ObjectKey {
    float time = 0.0f;
    std::string path;  // resource path of the asset, "" for none
};
struct ObjectCurve {
    CurveBinding binding;
    std::vector<ObjectKey> keys;  // in time order
    // Index of the key in force at `time` (the first key before it).
    size_t KeyAt(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MethodArg argument;  // none, an int, a float or a string
};

class AnimationClip : public Object {
public:
    float length = 0.0f;
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    std::vector<FloatCurve> curves;
    std::vector<ObjectCurve> objectCurves;
    std::vector<AnimationEvent> events;  // in time order

    void SetCurve(CurveBinding binding, AnimationCurve curve);
    void SetObjectCurve(CurveBinding binding, std::vector<ObjectKey> keys);
    void AddEvent(AnimationEvent e);
    // Makes `length` cover every key and event (if it is shorter).
    void EnsureLength();

    // Clip time (0..length) for a playback time that runs on past the end.
    double WrapTime(double time, WrapMode mode) const;

    // Reads a clip from its JSON form; `context` names it in log lines. Bad
    // parts are logged and skipped, so a damaged clip still plays what it can.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& context);
    static void RegisterLoader();
};

}  // namespace engine

ENUM_NAMES(engine::WrapMode, {engine::WrapMode::Default, "Default"}, {engine::WrapMode::Once, "Once"},
           {engine::WrapMode::Loop, "Loop"}, {engine::WrapMode::PingPong, "PingPong"},
           {engine::WrapMode::ClampForever, "ClampForever"})
