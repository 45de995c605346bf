/*
 * Copies values out of a parsed JSON tree into the variables that an object offers through the
 * FieldVisitor calls. A read goes through Next, which looks the value up in the frame on top of
 * stack_, and the calling method then checks its form and converts it. An absent field is passed
 * over in silence and one of the wrong form is logged; either way the variable keeps what it held,
 * so defaults must be set before reading. BeginObject and BeginArray push a frame and the End
 * calls pop it, so the calls have to nest as the JSON does.
 */
#include "engine/resources/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Debug.h"

namespace engine {

using nlohmann::json;

// A JSON number as a whole number of T, or nothing when it lies outside T's
// range (a huge or tiny value from a data file must not wrap around).
template <typename T>
static std::optional<T> WholeNumber(const json& j) {
    // Must come before the is_number_integer test, which is also true for unsigned numbers: 2^63
    // read as int64_t would turn negative and slip past the upper bound.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(i);
    }
    double d = j.get<double>();
    // The bounds as doubles: min is exact, max + 1 is a power of two.
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    // For int, lo is -2147483648 and hi is 2147483648, so 2147483647.9 passes and is cut to
    // 2147483647, while 2147483648.0 is refused. The condition below is written as a negation so
    // that NaN, which fails every comparison, is refused too.
    const double hi = -lo;
    if (!(d > lo - 1.0 && d < hi)) return std::nullopt;
    // The cast drops the fraction towards zero: 3.9 gives 3 and -3.9 gives -3. It is defined only
    // because the range was checked first.
    return static_cast<T>(d);
}

JsonFieldReader::JsonFieldReader(const json& root, std::string context, ReferenceHandler onReference)
    : context_(std::move(context)), onReference_(std::move(onReference)) {
    // The frame keeps a pointer to the caller's JSON, not a copy, so root must outlive the reader.
    stack_.push_back({&root, 0});
}

// With a name it looks in the current object, without one it takes the next array element. Null
// means "nothing to read" and covers an absent key, the end of an array, and a frame of the other
// kind, such as a name asked of an array.
const json* JsonFieldReader::Next(const char* name) {
    Frame& f = stack_.back();
    if (!f.node) return nullptr;
    if (name) {
        if (!f.node->is_object()) return nullptr;
        // Applies at the outermost level alone; a key of the same name inside a nested object is
        // still read as a field.
        if (stack_.size() == 1 && !ignoredKey_.empty() && ignoredKey_ == name) return nullptr;
        auto it = f.node->find(name);
        return it == f.node->end() ? nullptr : &*it;
    }
    if (!f.node->is_array() || f.index >= f.node->size()) return nullptr;
    // The index moves on before the caller looks at the element, so an element of the wrong form
    // is used up and the next call reads the one after it.
    return &(*f.node)[f.index++];
}

// Writes the log line and nothing else; the default survives because callers report a mismatch
// instead of assigning. A null name stands for an array element.
void JsonFieldReader::Mismatch(const char* name, const char* expected) {
    Debug::LogWarning(context_ + ": field \"" + (name ? name : "[element]") + "\" should be " + expected +
                      "; keeping its default");
}

void JsonFieldReader::Value(const char* name, bool& v) {
    const json* j = Next(name);
    if (!j) return;
    // Integers count as flags, 0 being false and others true. A number with a fraction part, even
    // 1.0, is a mismatch.
    if (j->is_boolean())
        v = j->get<bool>();
    else if (j->is_number_integer())
        v = j->get<int64_t>() != 0;
    else
        Mismatch(name, "true or false");
}

void JsonFieldReader::Value(const char* name, int& v) {
    const json* j = Next(name);
    if (!j) return;
    // Fractions are cut by WholeNumber, so 2.7 reads as 2, whereas 3000000000 does not fit an int
    // and leaves v alone.
    if (j->is_number()) {
        if (auto n = WholeNumber<int>(*j))
            v = *n;
        else
            Mismatch(name, "a whole number within range");
    } else if (j->is_boolean())
        v = j->get<bool>() ? 1 : 0;
    else
        Mismatch(name, "a whole number");
}

void JsonFieldReader::Value(const char* name, int64_t& v) {
    const json* j = Next(name);
    if (!j) return;
    if (j->is_number()) {
        if (auto n = WholeNumber<int64_t>(*j))
            v = *n;
        else
            Mismatch(name, "a whole number within range");
    } else
        Mismatch(name, "a whole number");
}

void JsonFieldReader::Value(const char* name, float& v) {
    const json* j = Next(name);
    if (!j) return;
    // The size is compared as a double before narrowing, since converting a double beyond float's
    // range is undefined. 1e39 is therefore reported and v keeps its value.
    if (j->is_number() && std::fabs(j->get<double>()) <= std::numeric_limits<float>::max())
        v = static_cast<float>(j->get<double>());
    else
        Mismatch(name, j->is_number() ? "a number within range" : "a number");
}

void JsonFieldReader::Value(const char* name, double& v) {
    const json* j = Next(name);
    if (!j) return;
    if (j->is_number())
        v = j->get<double>();
    else
        Mismatch(name, "a number");
}

void JsonFieldReader::Value(const char* name, std::string& v) {
    const json* j = Next(name);
    if (!j) return;
    // An explicit null empties the text, unlike an absent key, which leaves it as it was.
    if (j->is_string())
        v = j->get<std::string>();
    else if (j->is_null())
        v.clear();
    else
        Mismatch(name, "a text");
}

// Fills out from an array by position or from an object by key; keys needs at least count entries.
// It may have written some numbers before it returns false, so callers pass a scratch copy and
// assign the result on success.
static bool ReadFloats(const json& j, float* out, size_t count, const char* const* keys) {
    if (j.is_array()) {
        // Accepts from 2 to count + 1 elements. For count 3, [5, 6] sets the first two and leaves
        // the third as the caller preset it, [5, 6, 7, 8] ignores the 8, and a list of one or five
        // fails.
        if (j.size() < 2 || j.size() > count + 1) return false;
        for (size_t i = 0; i < count && i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < count; ++i) {
            auto it = j.find(keys[i]);
            // A key that is missing or not a number leaves its slot at the preset value, so {"y":
            // 2} changes y alone.
            if (it != j.end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

void JsonFieldReader::Value(const char* name, Vector2& v) {
    const json* j = Next(name);
    if (!j) return;
    static const char* const keys[] = {"x", "y"};
    // Starts from the current value so that components the JSON leaves out are kept.
    float f[2] = {v.x, v.y};
    if (!ReadFloats(*j, f, 2, keys)) return Mismatch(name, "[x, y]");
    v = {f[0], f[1]};
}

void JsonFieldReader::Value(const char* name, Vector3& v) {
    const json* j = Next(name);
    if (!j) return;
    static const char* const keys[] = {"x", "y", "z"};
    float f[3] = {v.x, v.y, v.z};
    if (!ReadFloats(*j, f, 3, keys)) return Mismatch(name, "[x, y, z]");
    v = {f[0], f[1], f[2]};
}

void JsonFieldReader::Value(const char* name, Vector4& v) {
    const json* j = Next(name);
    if (!j) return;
    static const char* const keys[] = {"x", "y", "z", "w"};
    float f[4] = {v.x, v.y, v.z, v.w};
    if (!ReadFloats(*j, f, 4, keys)) return Mismatch(name, "[x, y, z, w]");
    v = {f[0], f[1], f[2], f[3]};
}

// Sets out at the very end of each accepted form, so a refused colour leaves it untouched.
bool JsonFieldReader::ParseColor(const json& j, Color& out) {
    if (j.is_array()) {
        if (j.size() < 3 || j.size() > 4) return false;
        // Alpha starts at 1, which makes a list of three numbers opaque. The size check above
        // keeps the loop within these four slots.
        float f[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            f[i] = j[i].get<float>();
        }
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
        unsigned v[4] = {0, 0, 0, 255};
        // Seven characters give (7 - 1) / 2 = 3 channels and nine give 4; with three, alpha stays
        // at its preset 255.
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            unsigned byte = 0;
            for (size_t k = 0; k < 2; ++k) {
                // Skips the '#', then takes two digits per channel: for i = 1 these are s[3] and
                // s[4]. In "#FF8000" they are '8' and '0', giving 8 * 16 + 0 = 128, or about 0.502
                // after the division by 255.
                char c = s[1 + i * 2 + k];
                byte <<= 4;
                if (c >= '0' && c <= '9') byte |= static_cast<unsigned>(c - '0');
                else if (c >= 'a' && c <= 'f') byte |= static_cast<unsigned>(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F') byte |= static_cast<unsigned>(c - 'A' + 10);
                else return false;
            }
            v[i] = byte;
        }
        out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
        return true;
    }
    return false;
}

void JsonFieldReader::Value(const char* name, Color& v) {
    const json* j = Next(name);
    if (!j) return;
    if (!ParseColor(*j, v)) Mismatch(name, "a colour [r, g, b, a] or \"#RRGGBB\"");
}

void JsonFieldReader::Value(const char* name, Rect& v) {
    const json* j = Next(name);
    if (!j) return;
    static const char* const keys[] = {"x", "y", "width", "height"};
    float f[4] = {v.x, v.y, v.width, v.height};
    // Stricter than ReadFloats, which would take lists of 2 to 5 numbers: a rectangle list needs
    // exactly four. An object may still name just some of the keys.
    if (!(j->is_array() && j->size() == 4) && !j->is_object()) return Mismatch(name, "[x, y, width, height]");
    if (!ReadFloats(*j, f, 4, keys)) return Mismatch(name, "[x, y, width, height]");
    v = {f[0], f[1], f[2], f[3]};
}

// Takes either the number itself or one of the listed names. A number is stored without being
// looked up in names, and a name must match exactly, including case; the first match wins.
void JsonFieldReader::EnumValue(const char* name, int& v, const std::vector<std::pair<int, const char*>>& names) {
    const json* j = Next(name);
    if (!j) return;
    if (j->is_number_integer()) {
        if (auto n = WholeNumber<int>(*j))
            v = *n;
        else
            Mismatch(name, "a name or a number within range");
        return;
    }
    if (j->is_string()) {
        std::string s = j->get<std::string>();
        for (const auto& [value, n] : names)
            if (s == n) {
                v = value;
                return;
            }
        Debug::LogWarning(context_ + ": field \"" + (name ? name : "[element]") + "\" has unknown value \"" + s +
                          "\"; keeping its default");
        return;
    }
    Mismatch(name, "a name or a number");
}

// Does not set ref itself. It passes the field and its JSON on to the handler, and an absent or
// null entry leaves the field as it is.
void JsonFieldReader::Reference(const char* name, RefBase& ref, bool (*accepts)(Object*)) {
    const json* j = Next(name);
    if (!j || j->is_null()) return;
    if (!j->is_object() || !j->contains("ref")) return Mismatch(name, "{\"ref\": \"path\"}");
    if (onReference_) onReference_(ref, *j, accepts);
}

// An absent or null entry keeps the current asset and an empty path drops it. For other paths the
// result of load replaces the asset, even when that result is null.
void JsonFieldReader::AssetPath(const char* name, std::shared_ptr<void>& asset,
                                std::shared_ptr<void> (*load)(std::string_view)) {
    const json* j = Next(name);
    if (!j || j->is_null()) return;
    if (!j->is_string()) return Mismatch(name, "a resource path");
    std::string path = j->get<std::string>();
    if (path.empty()) {
        asset.reset();
        return;
    }
    asset = load(path);
}

// Only a true result pushes a frame, so EndObject must be called after true and never after false;
// an extra pop would take away the parent's frame.
bool JsonFieldReader::BeginObject(const char* name) {
    const json* j = Next(name);
    if (!j) return false;
    if (!j->is_object()) {
        Mismatch(name, "an object");
        return false;
    }
    stack_.push_back({j, 0});
    return true;
}

void JsonFieldReader::EndObject() { stack_.pop_back(); }

bool JsonFieldReader::BeginArray(const char* name, size_t& size) {
    const json* j = Next(name);
    if (!j) return false;
    if (!j->is_array()) {
        Mismatch(name, "a list");
        return false;
    }
    // size is written only on success. The caller then reads that many elements in order, passing
    // a null name for each.
    size = j->size();
    stack_.push_back({j, 0});
    return true;
}

void JsonFieldReader::EndArray() { stack_.pop_back(); }

}  // namespace engine
