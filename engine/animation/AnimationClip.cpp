/*
 * Builds clips from JSON and maps running time onto clip time. The loader for .anim files passes
 * the parsed document to FromJson, which reads wrap mode, frame rate, curves, events and then
 * length. Unusable curves, keys and events are skipped with a warning, but a value whose type
 * makes the JSON library throw discards the whole clip. List and colour keys are split into one
 * curve per channel, named the way the property bindings look them up. Setting a curve replaces
 * one with the same binding, and object keys and events are held in time order, which the key
 * lookup and length calculation depend on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace engine {

using nlohmann::json;

// Gives the last key at or before `time`, or the first key when `time` lies before it. With keys
// at 0, 0.5 and 1, time 0.7 gives index 1. The keys must be sorted, because the scan ends at the
// first later one.
size_t ObjectCurve::KeyAt(float time) const {
    size_t found = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The tolerance lets a time that rounding left just short of a key still reach it.
        if (keys[i].time <= time + 1e-6f)
            found = i;
        else
            break;
    }
    return found;
}

// A binding that occurs twice keeps its place and takes the later curve. The number of curves then
// stays the same, so indexes cached by AnimationBindings still fit.
void AnimationClip::SetCurve(CurveBinding binding, AnimationCurve curve) {
    for (auto& c : curves)
        if (c.binding == binding) {
            c.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(binding), std::move(curve)});
}

void AnimationClip::SetObjectCurve(CurveBinding binding, std::vector<ObjectKey> keys) {
    // Stable, so of two keys at the same time the one given last stays last, and KeyAt picks it.
    std::stable_sort(keys.begin(), keys.end(), [](const ObjectKey& a, const ObjectKey& b) { return a.time < b.time; });
    for (auto& c : objectCurves)
        if (c.binding == binding) {
            c.keys = std::move(keys);
            return;
        }
    objectCurves.push_back({std::move(binding), std::move(keys)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Inserts behind events of equal time, so these keep the order in which they were added. The
    // search needs `events` to be sorted already.
    auto it = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(it, std::move(e));
}

// Only ever lengthens the clip: with length 0, a curve ending at 1.5 and an event at 2, the result
// is 2. Reading just the last object key and last event relies on their time order.
void AnimationClip::EnsureLength() {
    float end = length;
    for (const auto& c : curves) end = std::max(end, c.curve.endTime());
    for (const auto& c : objectCurves)
        if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
    if (!events.empty()) end = std::max(end, events.back().time);
    length = end;
}

double AnimationClip::WrapTime(double time, WrapMode mode) const {
    const double len = length;
    // Written as a negation so that a NaN length also ends here, before it can reach fmod or
    // clamp.
    if (!(len > 0.0)) return 0.0;
    // A caller's Default falls back to the clip's own mode; if that is Default too, the time is
    // clamped.
    if (mode == WrapMode::Default) mode = wrapMode;
    switch (mode) {
        case WrapMode::Loop: {
            // fmod keeps the sign of its first argument, hence the correction: with length 2, time
            // -0.5 becomes 1.5. A time of exactly 2 gives 0, the start and not the end.
            double t = std::fmod(time, len);
            return t < 0.0 ? t + len : t;
        }
        case WrapMode::PingPong: {
            // One period is there and back. With length 2, time 3 lies on the way back and gives
            // 1; time -0.5 becomes 3.5 and gives 0.5.
            double t = std::fmod(time, 2.0 * len);
            if (t < 0.0) t += 2.0 * len;
            return t > len ? 2.0 * len - t : t;
        }
        default:
            return std::clamp(time, 0.0, len);
    }
}

namespace {

// Matches case exactly and leaves `out` untouched when it returns false.
bool ParseWrapMode(const std::string& s, WrapMode& out) {
    static const std::pair<const char*, WrapMode> names[] = {{"Default", WrapMode::Default},
                                                             {"Once", WrapMode::Once},
                                                             {"Loop", WrapMode::Loop},
                                                             {"PingPong", WrapMode::PingPong},
                                                             {"ClampForever", WrapMode::ClampForever}};
    for (const auto& [n, m] : names)
        if (s == n) {
            out = m;
            return true;
        }
    return false;
}

bool IsTransformVector(const std::string& p) {
    return p == "localPosition" || p == "localEulerAngles" || p == "localScale";
}

bool LooksLikeColour(const std::string& property) {
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char c : property) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("color") != std::string::npos || lower.find("colour") != std::string::npos;
}

// "#RRGGBB" or "#RRGGBBAA" as 3 or 4 channels; empty when it is not one.
std::vector<float> ParseHexColour(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return {};
    if (s[0] != '#') return {};
    std::vector<float> out;
    // Reads two digits per channel: "80" is 8 * 16 + 0 = 128, stored as 128/255, about 0.502. One
    // bad digit rejects the whole string.
    for (size_t i = 1; i + 1 < s.size(); i += 2) {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return {};
            v = v * 16 + d;
        }
        out.push_back(static_cast<float>(v) / 255.0f);
    }
    return out;
}

struct RawKey {
    float time = 0.0f;
    // Points into the JSON document, so a RawKey must not outlive it.
    const json* value = nullptr;
    float inTangent = 0.0f, outTangent = 0.0f;
    bool hasTangents = false;
};

// Accepts [time, value] or an object; only the object form can carry tangents. The value itself is
// not checked here, since its meaning depends on the kind of curve.
bool ReadRawKey(const json& k, RawKey& out) {
    if (k.is_array() && k.size() == 2 && k[0].is_number()) {
        out.time = k[0].get<float>();
        out.value = &k[1];
        return true;
    }
    if (k.is_object() && k.contains("time") && k["time"].is_number() && k.contains("value")) {
        out.time = k["time"].get<float>();
        out.value = &k["value"];
        // One tangent is enough to mark the key as having them; the other then counts as 0.
        if (k.contains("inTangent") || k.contains("outTangent")) {
            out.hasTangents = true;
            out.inTangent = k.value("inTangent", 0.0f);
            out.outTangent = k.value("outTangent", 0.0f);
        }
        return true;
    }
    return false;
}

// Channel values of one key value: a number, a bool, a list, or a hex colour.
bool ChannelsOf(const json& v, std::vector<float>& out) {
    out.clear();
    if (v.is_number()) {
        out.push_back(v.get<float>());
        return true;
    }
    if (v.is_boolean()) {
        out.push_back(v.get<bool>() ? 1.0f : 0.0f);
        return true;
    }
    // A list of one number is treated like a plain number; an empty one or more than four is
    // refused.
    if (v.is_array()) {
        for (const auto& e : v) {
            if (!e.is_number()) return false;
            out.push_back(e.get<float>());
        }
        return !out.empty() && out.size() <= 4;
    }
    if (v.is_string()) {
        out = ParseHexColour(v.get<std::string>());
        return !out.empty();
    }
    return false;
}

// Collects the usable keys first, lets the first of them decide between an asset curve and a
// number curve, and only then builds the curves, so one bad key does not cost the others.
void ReadCurve(AnimationClip& clip, const json& cj, const std::string& where) {
    if (!cj.is_object() || !cj.contains("property") || !cj["property"].is_string()) {
        Debug::LogWarning(where + ": a curve without a \"property\" is skipped");
        return;
    }
    CurveBinding binding;
    binding.path = cj.value("path", std::string());
    binding.component = cj.value("component", std::string());
    binding.property = cj["property"].get<std::string>();
    const std::string here = where + " curve \"" + binding.path + ":" + binding.property + "\"";
    auto keysIt = cj.find("keys");
    if (keysIt == cj.end() || !keysIt->is_array() || keysIt->empty()) {
        Debug::LogWarning(here + " has no keys; skipped");
        return;
    }
    std::vector<RawKey> raw;
    for (const auto& k : *keysIt) {
        RawKey r;
        if (!ReadRawKey(k, r)) {
            Debug::LogWarning(here + ": a key must be [time, value] or {\"time\", \"value\"}; skipped");
            continue;
        }
        raw.push_back(r);
    }
    if (raw.empty()) return;

    // Asset keys: resource paths (or null for none).
    const json& first = *raw.front().value;
    // A null or a string that is no hex colour makes an asset curve. "#FF8000" therefore starts a
    // colour curve, while "textures/a" starts an asset curve.
    bool assetCurve = first.is_null() || (first.is_string() && ParseHexColour(first.get<std::string>()).empty());
    if (assetCurve) {
        std::vector<ObjectKey> keys;
        for (const auto& r : raw) {
            // The empty path stands for no asset; writing it resets the field.
            if (r.value->is_null())
                keys.push_back({r.time, std::string()});
            else if (r.value->is_string())
                keys.push_back({r.time, r.value->get<std::string>()});
            else
                Debug::LogWarning(here + ": an asset key needs a resource path; skipped");
        }
        clip.SetObjectCurve(binding, std::move(keys));
        return;
    }

    CurveInterpolation interp = CurveInterpolation::Linear;
    std::string interpName = cj.value("interpolation", std::string("linear"));
    if (interpName == "constant")
        interp = CurveInterpolation::Constant;
    else if (interpName == "smooth")
        interp = CurveInterpolation::Smooth;
    else if (interpName != "linear")
        Debug::LogWarning(here + ": unknown interpolation \"" + interpName + "\"; using linear");
    // Overrides the file's choice: values between 0 and 1 count as on when written, so
    // interpolating would switch the target at the wrong moment.
    if (binding.property == "active" || binding.property == "enabled") interp = CurveInterpolation::Constant;

    // One curve per channel: vectors split into .x .y .z, colours into .r .g .b .a.
    std::vector<std::vector<Keyframe>> channels;
    std::vector<float> values;
    for (const auto& r : raw) {
        if (!ChannelsOf(*r.value, values)) {
            Debug::LogWarning(here + ": a key value must be a number, a bool, a list of up to 4 numbers or \"#RRGGBB(AA)\"; skipped");
            continue;
        }
        // The first readable value fixes the number of channels; keys with another count are
        // dropped, which keeps all channels equally long.
        if (channels.empty()) channels.resize(values.size());
        if (values.size() != channels.size()) {
            Debug::LogWarning(here + ": keys with different numbers of values; skipped");
            continue;
        }
        for (size_t i = 0; i < values.size(); ++i)
            channels[i].push_back({r.time, values[i], r.inTangent, r.outTangent, r.hasTangents});
    }
    if (channels.empty()) return;
    // A single channel keeps the property name as written, so "color.r" and a plain number field
    // both take this way.
    if (channels.size() == 1) {
        clip.SetCurve(binding, AnimationCurve(std::move(channels[0]), interp));
        return;
    }
    // Adding a channel to "color.r" would give "color.r.x", a name no field answers to.
    if (binding.property.find('.') != std::string::npos) {
        Debug::LogWarning(here + ": a list value needs a whole property (\"color\", \"localPosition\"); skipped");
        return;
    }
    // The property name decides the suffix, not the form of the keys. It has to suit the field
    // type, as colours answer to r g b a and vectors to x y z w.
    bool colour = !IsTransformVector(binding.property) && LooksLikeColour(binding.property);
    static const char* xyzw[] = {".x", ".y", ".z", ".w"};
    static const char* rgba[] = {".r", ".g", ".b", ".a"};
    if (IsTransformVector(binding.property) && channels.size() > 3) {
        Debug::LogWarning(here + ": a transform vector has at most 3 values; skipped");
        return;
    }
    // Only the given channels get a curve: "color" with three values drives .r, .g and .b and
    // leaves the alpha alone.
    for (size_t i = 0; i < channels.size(); ++i) {
        CurveBinding b = binding;
        b.property += colour ? rgba[i] : xyzw[i];
        clip.SetCurve(b, AnimationCurve(std::move(channels[i]), interp));
    }
}

void ReadEvent(AnimationClip& clip, const json& ej, const std::string& where) {
    if (!ej.is_object()) {
        Debug::LogWarning(where + ": an event must be an object; skipped");
        return;
    }
    // "function" wins when both names are present.
    std::string fn = ej.value("function", ej.value("functionName", std::string()));
    if (fn.empty() || !ej.contains("time") || !ej["time"].is_number()) {
        Debug::LogWarning(where + ": an event needs \"time\" and \"function\"; skipped");
        return;
    }
    AnimationEvent e;
    e.time = ej["time"].get<float>();
    e.functionName = fn;
    auto pick = [&](const char* a, const char* b) -> const json* {
        if (auto it = ej.find(a); it != ej.end()) return &*it;
        if (auto it = ej.find(b); it != ej.end()) return &*it;
        return nullptr;
    };
    // Tried in the order string, int, float; an entry of the wrong type is passed over for the
    // next. With none usable, the argument keeps its default.
    if (const json* s = pick("string", "stringParameter"); s && s->is_string())
        e.argument = MethodArg(s->get<std::string>());
    else if (const json* i = pick("int", "intParameter"); i && i->is_number())
        e.argument = MethodArg(i->get<int>());
    else if (const json* f = pick("float", "floatParameter"); f && f->is_number())
        e.argument = MethodArg(f->get<float>());
    if (e.time < 0.0f) {
        Debug::LogWarning(where + ": event \"" + fn + "\" before the start is moved to 0");
        e.time = 0.0f;
    }
    clip.AddEvent(std::move(e));
}

void ReadClip(AnimationClip* clip, const json& j, const std::string& context) {
    // Read before "wrapMode", so a valid "wrapMode" wins over "loop".
    if (auto it = j.find("loop"); it != j.end() && it->is_boolean()) clip->wrapMode = it->get<bool>() ? WrapMode::Loop : WrapMode::Once;
    if (auto it = j.find("wrapMode"); it != j.end()) {
        // Has no initial value: it may be read only after ParseWrapMode has returned true, which
        // the order of the && tests ensures.
        WrapMode m;
        if (it->is_string() && ParseWrapMode(it->get<std::string>(), m) && m != WrapMode::Default)
            clip->wrapMode = m;
        else
            Debug::LogWarning("Animation clip " + context + ": unknown wrapMode; playing it once");
    }
    if (auto it = j.find("frameRate"); it != j.end() && it->is_number() && it->get<float>() > 0)
        clip->frameRate = it->get<float>();
    if (auto it = j.find("curves"); it != j.end()) {
        if (it->is_array())
            for (const auto& c : *it) ReadCurve(*clip, c, "Animation clip " + context);
        else
            Debug::LogWarning("Animation clip " + context + ": \"curves\" must be a list");
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (it->is_array())
            for (const auto& e : *it) ReadEvent(*clip, e, "Animation clip " + context);
        else
            Debug::LogWarning("Animation clip " + context + ": \"events\" must be a list");
    }
    bool hasLength = false;
    if (auto it = j.find("length"); it != j.end()) {
        // A given length is taken as it is, even 0 or one shorter than the last key; EnsureLength
        // is then not called.
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<float>() >= 0.0f) {
            clip->length = it->get<float>();
            hasLength = true;
        } else {
            Debug::LogWarning("Animation clip " + context + ": bad \"length\"; using its last key");
        }
    }
    // Has to come after the curves and events, whose last times it reads.
    if (!hasLength) clip->EnsureLength();
}

}  // namespace

// Returns null after logging an error when the root is no object or reading throws; a partly
// filled clip is never handed out.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j, const std::string& context) {
    if (!j.is_object()) {
        Debug::LogError("Animation clip " + context + " is not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // Takes the part after the last slash: "hero/run" gives "run". Without a slash, npos + 1 wraps
    // to 0 and the whole string is used.
    clip->name = context.substr(context.find_last_of('/') + 1);
    try {
        ReadClip(clip.get(), j, context);
    } catch (const std::exception& e) {
        // A value of the wrong kind (a string where a number belongs).
        Debug::LogError("Animation clip " + context + " is malformed: " + e.what());
        return nullptr;
    }
    return clip;
}

void AnimationClip::RegisterLoader() {
    // The resource path doubles as the context, so it supplies both the clip's name and the text
    // in warnings. A file that yields no JSON gives a null clip.
    Resources::RegisterLoader<AnimationClip>({".anim"}, [](const std::string& path, const std::filesystem::path& file) {
        auto j = ReadJsonFile(file);
        if (!j) return std::shared_ptr<AnimationClip>();
        return FromJson(*j, path);
    });
}

}  // namespace engine
