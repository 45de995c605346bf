#pragma once
// The properties one animated object's clips drive, resolved against its
// hierarchy, and the pose a frame's sampling builds before it is written.
//
// A property is found once by the child path, the component type name and
// the property name, and found again when its target has gone (destroyed or
// re-created). Clips share the property entries of the same binding, so
// blending two states mixes the values of one property.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
class GameObject;
class Component;

class AnimatedProperty {
public:
    explicit AnimatedProperty(CurveBinding binding) : binding_(std::move(binding)) {}
    const CurveBinding& binding() const { return binding_; }

    void SetFloat(Transform* root, float value);
    // Sets an asset field to the asset at a resource path ("" for none).
    void SetAsset(Transform* root, const std::string& path);

private:
    enum class Kind { None, LocalPosition, LocalEuler, LocalScale, Active, Enabled, Field };
    bool Resolve(Transform* root);
    bool TargetAlive() const;
    void WarnOnce(const std::string& what);

    CurveBinding binding_;
    Kind kind_ = Kind::None;
    int axis_ = 0;           // x y z for transform vectors
    std::string field_;      // component field name
    std::string channel_;    // "" or one of x y z w r g b a
    Ref<Transform> transform_;
    Ref<GameObject> object_;
    Ref<Component> component_;
    int lastResolveFrame_ = -1;
    bool resolved_ = false;
    bool warned_ = false;
    std::map<std::string, std::shared_ptr<void>> assets_;  // loaded per key path
};

// Sampled values of one frame, blended state by state, then written. Slots
// are indexed by property; only the touched ones are visited.
class AnimationPose {
public:
    void BlendFloat(size_t property, float value, float weight);
    void BlendAsset(size_t property, const std::string* path, float weight);
    bool empty() const { return touchedFloats_.empty() && touchedAssets_.empty(); }
    void Clear();

private:
    friend class AnimationBindings;
    struct FloatSlot {
        float value = 0.0f;
        bool set = false;
    };
    struct AssetSlot {
        const std::string* path = nullptr;
        bool set = false;
    };
    std::vector<FloatSlot> floats_;
    std::vector<AssetSlot> assets_;
    std::vector<size_t> touchedFloats_, touchedAssets_;
};

class AnimationBindings {
public:
    // Samples `clip` at clip time `clipTime` into `pose` with `weight` (0..1;
    // 1 replaces what earlier states put there).
    void Sample(const std::shared_ptr<AnimationClip>& clip, double clipTime, float weight, AnimationPose& pose);
    // Writes the pose to the objects below `root` and clears it.
    void Apply(Transform* root, AnimationPose& pose);
    void Clear() { properties_.clear(); index_.clear(); clipProperties_.clear(); }

private:
    size_t PropertyFor(const CurveBinding& b);
    struct ClipIndex {
        std::weak_ptr<AnimationClip> clip;  // tells a freed clip from a new one at the same address
        std::vector<size_t> floatCurves;
        std::vector<size_t> objectCurves;
    };
    const ClipIndex& IndexFor(const std::shared_ptr<AnimationClip>& clip);

    std::vector<AnimatedProperty> properties_;
    std::map<std::string, size_t> index_;
    std::map<const AnimationClip*, ClipIndex> clipProperties_;
};

}  // namespace engine
