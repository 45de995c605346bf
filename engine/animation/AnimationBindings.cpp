/*
 * Turns the curves of playing clips into writes on transforms, objects and component fields.
 * Sample evaluates a clip's curves and blends them into a pose whose slots are numbered by
 * property entry; Apply then writes the touched slots and empties the pose. Clips with an equal
 * binding share an entry, so states sampled one after another mix in one slot, and their order
 * matters. An entry finds its target on first write and keeps it until it is gone. Slot numbers
 * are positions in that entry list, so a pose belongs to the bindings object that filled it.
 */
#include "engine/animation/AnimationBindings.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Writes one named field of a component (and one channel of it).
class FieldWriter : public FieldVisitor {
public:
    FieldWriter(const std::string& field, const std::string& channel) : field_(field), channel_(channel) {}

    float value = 0.0f;
    // Number visits match only when this is false and asset visits only when it is true, so a
    // curve of the wrong kind leaves `found` false.
    bool assetMode = false;
    const std::string* assetPath = nullptr;
    std::map<std::string, std::shared_ptr<void>>* assetCache = nullptr;
    bool found = false;

    bool Reading() const override { return true; }
    void Value(const char* n, bool& v) override {
        if (Scalar(n)) v = value != 0.0f;
    }
    // Rounds to nearest with halves away from zero: a blended 2.4 gives 2, 2.5 gives 3.
    void Value(const char* n, int& v) override {
        if (Scalar(n)) v = static_cast<int>(std::lround(value));
    }
    void Value(const char* n, int64_t& v) override {
        if (Scalar(n)) v = std::llround(value);
    }
    void Value(const char* n, float& v) override {
        if (Scalar(n)) v = value;
    }
    void Value(const char* n, double& v) override {
        if (Scalar(n)) v = value;
    }
    void Value(const char* n, Vector2& v) override {
        if (float* c = Channel(n, {&v.x, &v.y, nullptr, nullptr}, false)) *c = value;
    }
    void Value(const char* n, Vector3& v) override {
        if (float* c = Channel(n, {&v.x, &v.y, &v.z, nullptr}, false)) *c = value;
    }
    void Value(const char* n, Vector4& v) override {
        if (float* c = Channel(n, {&v.x, &v.y, &v.z, &v.w}, false)) *c = value;
    }
    void Value(const char* n, Color& v) override {
        if (float* c = Channel(n, {&v.r, &v.g, &v.b, &v.a}, true)) *c = value;
    }
    // The key value is the enumerator's integer, not its position in the list.
    void EnumValue(const char* n, int& v, const std::vector<std::pair<int, const char*>>&) override {
        if (Scalar(n)) v = static_cast<int>(std::lround(value));
    }
    void AssetPath(const char* n, std::shared_ptr<void>& asset, std::shared_ptr<void> (*load)(std::string_view)) override {
        if (!assetMode || !Named(n) || !channel_.empty()) return;
        // Set before loading, so an asset that fails to load is not reported as a missing field.
        found = true;
        if (!assetPath || assetPath->empty()) {
            asset.reset();
            return;
        }
        // The result is kept even when it is null, so each path is loaded once per property
        // however many frames write it.
        auto it = assetCache->find(*assetPath);
        if (it == assetCache->end()) it = assetCache->emplace(*assetPath, load(*assetPath)).first;
        asset = it->second;
    }
    bool BeginObject(const char*) override { return false; }
    bool BeginArray(const char*, size_t&) override { return false; }

private:
    bool Named(const char* n) const { return n && field_ == n; }
    bool Scalar(const char* n) {
        if (assetMode || !Named(n) || !channel_.empty()) return false;
        found = true;
        return true;
    }
    // Null parts mark channels the type lacks. Channel "g" of a colour picks index 1 of "rgba";
    // "x" on a colour, or "z" on a Vector2, finds nothing.
    float* Channel(const char* n, std::array<float*, 4> parts, bool colour) {
        if (assetMode || !Named(n) || channel_.size() != 1) return nullptr;
        const char* names = colour ? "rgba" : "xyzw";
        for (int i = 0; i < 4; ++i)
            if (names[i] == channel_[0] && parts[static_cast<size_t>(i)]) {
                found = true;
                return parts[static_cast<size_t>(i)];
            }
        return nullptr;
    }

    // References, not copies: both strings must outlive the writer, which lives for one Fields
    // call.
    const std::string& field_;
    const std::string& channel_;
};

// The newline keeps the parts apart; joined directly, "a" + "bc" and "ab" + "c" would share one
// entry.
std::string KeyOf(const CurveBinding& b) { return b.path + '\n' + b.component + '\n' + b.property; }

}  // namespace

bool AnimatedProperty::TargetAlive() const {
    switch (kind_) {
        case Kind::LocalPosition:
        case Kind::LocalEuler:
        case Kind::LocalScale:
            return transform_.get() != nullptr;
        case Kind::Active:
            return object_.get() != nullptr;
        case Kind::Enabled:
        case Kind::Field:
            return component_.get() != nullptr;
        case Kind::None:
            return false;
    }
    return false;
}

// One warning per property entry, whatever its text, as the same write may be repeated every
// frame.
void AnimatedProperty::WarnOnce(const std::string& what) {
    if (warned_) return;
    warned_ = true;
    Debug::LogWarning("Animation: " + what);
}

bool AnimatedProperty::Resolve(Transform* root) {
    if (resolved_ && TargetAlive()) return true;
    resolved_ = false;
    // A missing child may appear later; look again at most once a frame.
    if (lastResolveFrame_ == Time::frameCount) return false;
    // Stored before the search so a failed attempt counts too; further writes in this frame return
    // without walking the hierarchy.
    lastResolveFrame_ = Time::frameCount;
    if (!root) return false;
    Transform* t = binding_.path.empty() ? root : root->Find(binding_.path);
    if (!t) return false;
    GameObject* go = t->gameObject();
    const std::string& prop = binding_.property;
    const std::string& comp = binding_.component;
    std::string base = prop, channel;
    // Splits at the first dot: "color.r" gives field "color" and channel "r"; without a dot the
    // channel stays empty.
    if (auto dot = prop.find('.'); dot != std::string::npos) {
        base = prop.substr(0, dot);
        channel = prop.substr(dot + 1);
    }
    auto axisOf = [&](int& axis) {
        if (channel.size() != 1 || channel[0] < 'x' || channel[0] > 'z') return false;
        axis = channel[0] - 'x';
        return true;
    };
    // An empty component name reaches both "active" and the transform vectors; a given name allows
    // only its own kind.
    if (comp.empty() || comp == "Transform" || comp == "GameObject") {
        if (prop == "active" && comp != "Transform") {
            kind_ = Kind::Active;
            object_ = go;
        } else if (comp != "GameObject" && (base == "localPosition" || base == "localEulerAngles" || base == "localScale") &&
                   axisOf(axis_)) {
            kind_ = base == "localPosition" ? Kind::LocalPosition
                    : base == "localScale"  ? Kind::LocalScale
                                            : Kind::LocalEuler;
            transform_ = t;
        } else {
            WarnOnce("no property \"" + prop + "\" on an object (path \"" + binding_.path + "\")");
            kind_ = Kind::None;
            return false;
        }
        resolved_ = true;
        return true;
    }
    Component* found = nullptr;
    for (const auto& c : go->components())
        if (c->TypeName() == comp) {
            found = c.get();
            break;
        }
    // No warning here, as with a missing child: the component may be added later.
    if (!found) return false;
    component_ = found;
    // Tested ahead of the fields, so "enabled" goes through SetEnabled and is never looked up as a
    // field.
    if (prop == "enabled") {
        kind_ = Kind::Enabled;
    } else {
        kind_ = Kind::Field;
        field_ = base;
        channel_ = channel;
    }
    resolved_ = true;
    return true;
}

void AnimatedProperty::SetFloat(Transform* root, float value) {
    if (!Resolve(root)) return;
    switch (kind_) {
        // Only one axis is replaced, so the x, y and z curves can be written one by one: (1, 2, 3)
        // with axis 1 and value 5 becomes (1, 5, 3).
        case Kind::LocalPosition: {
            Vector3 p = transform_->localPosition();
            (&p.x)[axis_] = value;
            transform_->SetLocalPosition(p);
            break;
        }
        case Kind::LocalEuler: {
            Vector3 e = transform_->localEulerAngles();
            (&e.x)[axis_] = value;
            transform_->SetLocalEulerAngles(e);
            break;
        }
        case Kind::LocalScale: {
            Vector3 s = transform_->localScale();
            (&s.x)[axis_] = value;
            transform_->SetLocalScale(s);
            break;
        }
        // Anything but exactly 0 is on, so a blend of 0 and 1 at weight 0.3 activates the object.
        case Kind::Active:
            object_->SetActive(value != 0.0f);
            break;
        case Kind::Enabled:
            component_->SetEnabled(value != 0.0f);
            break;
        case Kind::Field: {
            FieldWriter w(field_, channel_);
            w.value = value;
            component_->Fields(w);
            if (!w.found)
                WarnOnce(binding_.component + " on '" + component_->gameObject()->name + "' has no number field \"" +
                         binding_.property + "\"");
            break;
        }
        case Kind::None:
            break;
    }
}

void AnimatedProperty::SetAsset(Transform* root, const std::string& path) {
    if (!Resolve(root)) return;
    if (kind_ != Kind::Field) {
        WarnOnce("\"" + binding_.property + "\" takes numbers, not assets");
        return;
    }
    FieldWriter w(field_, channel_);
    w.assetMode = true;
    w.assetPath = &path;
    w.assetCache = &assets_;
    component_->Fields(w);
    if (!w.found)
        WarnOnce(binding_.component + " on '" + component_->gameObject()->name + "' has no asset field \"" +
                 binding_.property + "\"");
}

// The first state to touch a slot sets it in full, whatever its weight; later ones pull it towards
// their value. 10, then 20 at weight 0.25, gives 12.5.
void AnimationPose::BlendFloat(size_t property, float value, float weight) {
    if (property >= floats_.size()) floats_.resize(property + 1);
    FloatSlot& s = floats_[property];
    if (!s.set) {
        s.value = value;
        s.set = true;
        touchedFloats_.push_back(property);
    } else if (weight >= 1.0f) {
        s.value = value;
    } else {
        s.value += (value - s.value) * weight;
    }
}

// Keeps the pointer, not a copy: the string must stay alive and in place until Apply has run.
void AnimationPose::BlendAsset(size_t property, const std::string* path, float weight) {
    if (property >= assets_.size()) assets_.resize(property + 1);
    AssetSlot& s = assets_[property];
    // A switch has no in-between: the heavier state decides.
    if (!s.set) {
        s.path = path;
        s.set = true;
        touchedAssets_.push_back(property);
    } else if (weight >= 0.5f) {
        s.path = path;
    }
}

// Resets only the flags of touched slots. The slots stay allocated, and their old values are
// ignored because the next blend sees them as unset.
void AnimationPose::Clear() {
    for (size_t i : touchedFloats_) floats_[i].set = false;
    for (size_t i : touchedAssets_) assets_[i].set = false;
    touchedFloats_.clear();
    touchedAssets_.clear();
}

// Hands out an index, not a pointer, because the vector may move its entries when it grows.
// Entries are only appended, so an index holds until Clear.
size_t AnimationBindings::PropertyFor(const CurveBinding& b) {
    std::string key = KeyOf(b);
    auto it = index_.find(key);
    if (it != index_.end()) return it->second;
    properties_.emplace_back(b);
    index_.emplace(std::move(key), properties_.size() - 1);
    return properties_.size() - 1;
}

const AnimationBindings::ClipIndex& AnimationBindings::IndexFor(const std::shared_ptr<AnimationClip>& clip) {
    ClipIndex& idx = clipProperties_[clip.get()];
    // A new entry or a freed clip locks to null and is rebuilt, as is a clip whose number of
    // curves changed. New keys on an existing binding need no rebuild, since only indexes are
    // cached.
    if (idx.clip.lock() != clip || idx.floatCurves.size() != clip->curves.size() ||
        idx.objectCurves.size() != clip->objectCurves.size()) {
        idx.clip = clip;
        idx.floatCurves.clear();
        idx.objectCurves.clear();
        for (const auto& c : clip->curves) idx.floatCurves.push_back(PropertyFor(c.binding));
        for (const auto& c : clip->objectCurves) idx.objectCurves.push_back(PropertyFor(c.binding));
    }
    return idx;
}

void AnimationBindings::Sample(const std::shared_ptr<AnimationClip>& clip, double clipTime, float weight,
                               AnimationPose& pose) {
    if (!clip) return;
    const ClipIndex& idx = IndexFor(clip);
    const float t = static_cast<float>(clipTime);
    for (size_t i = 0; i < clip->curves.size(); ++i)
        pose.BlendFloat(idx.floatCurves[i], clip->curves[i].curve.Evaluate(t), weight);
    for (size_t i = 0; i < clip->objectCurves.size(); ++i) {
        const ObjectCurve& oc = clip->objectCurves[i];
        // KeyAt returns 0 for an empty list as well, so indexing without this test would read past
        // the end.
        if (oc.keys.empty()) continue;
        pose.BlendAsset(idx.objectCurves[i], &oc.keys[oc.KeyAt(t)].path, weight);
    }
}

void AnimationBindings::Apply(Transform* root, AnimationPose& pose) {
    // The range test skips slots whose entries were dropped by Clear after sampling.
    for (size_t i : pose.touchedFloats_)
        if (i < properties_.size()) properties_[i].SetFloat(root, pose.floats_[i].value);
    for (size_t i : pose.touchedAssets_)
        if (i < properties_.size() && pose.assets_[i].path) properties_[i].SetAsset(root, *pose.assets_[i].path);
    pose.Clear();
}

}  // namespace engine
