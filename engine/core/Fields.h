#pragma once
// Field reflection: a component or record lists its fields once, and the
// engine reads them from prefab and data files and remaps references when a
// hierarchy is copied.
//
//   class Spinner : public Component {
//   public:
//       float speed = 90;
//       Ref<Transform> target;
//       std::vector<std::shared_ptr<Sprite>> frames;
//       FIELDS(speed, target, frames)
//   };
//
// Records (plain structs in data files) use RECORD_FIELDS the same way.
// Enums are read as names when EnumTraits<E> lists them, else as numbers.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"

namespace engine {

class Object;

// Names for an enum's values: specialise with ENUM_NAMES (below).
template <class E>
struct EnumTraits {
    static constexpr bool known = false;
};

template <class E>
const char* EnumName(E value) {
    if constexpr (EnumTraits<E>::known) {
        for (const auto& [v, n] : EnumTraits<E>::entries())
            if (v == value) return n;
    }
    return "";
}
// Parses an enum name; false when the name is unknown.
template <class E>
bool EnumParse(std::string_view name, E& out) {
    if constexpr (EnumTraits<E>::known) {
        for (const auto& [v, n] : EnumTraits<E>::entries())
            if (name == n) {
                out = v;
                return true;
            }
    }
    return false;
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // Readers fill fields in; other visitors only look.
    virtual bool Reading() const { return false; }

    virtual void Value(const char*, bool&) {}
    virtual void Value(const char*, int&) {}
    virtual void Value(const char*, int64_t&) {}
    virtual void Value(const char*, float&) {}
    virtual void Value(const char*, double&) {}
    virtual void Value(const char*, std::string&) {}
    virtual void Value(const char*, Vector2&) {}
    virtual void Value(const char*, Vector3&) {}
    virtual void Value(const char*, Vector4&) {}
    virtual void Value(const char*, Color&) {}
    virtual void Value(const char*, Rect&) {}
    // An enum: the number, and its known names (empty when none).
    virtual void EnumValue(const char*, int&, const std::vector<std::pair<int, const char*>>&) {}
    // A reference to a scene object or component; `accepts` tells whether an
    // object is of the field's type.
    virtual void Reference(const char*, RefBase&, bool (*)(Object*)) {}
    // A shared asset; `load` turns a resource path into the asset.
    virtual void AssetPath(const char*, std::shared_ptr<void>&, std::shared_ptr<void> (*)(std::string_view)) {}
    // Nested record or container. Begin returns false to skip its contents.
    virtual bool BeginObject(const char*) { return true; }
    virtual void EndObject() {}
    // For readers `size` is set from the data; for others it is the current size.
    virtual bool BeginArray(const char*, size_t&) { return true; }
    virtual void EndArray() {}
};

template <class T>
concept HasRecordFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using element = T;
};

template <class T>
std::shared_ptr<void> LoadAssetErased(std::string_view path) {
    return Resources::Load<T>(path);
}

template <class T>
bool AcceptsAs(Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
}

template <class T>
void Visit(FieldVisitor& v, const char* name, T& field);

template <class T>
void Visit(FieldVisitor& v, const char* name, std::vector<T>& vec) {
    size_t n = vec.size();
    if (!v.BeginArray(name, n)) return;
    if (v.Reading()) vec.resize(n);
    for (size_t i = 0; i < vec.size(); ++i) {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = vec[i];
            Visit(v, nullptr, b);
            vec[i] = b;
        } else {
            Visit(v, nullptr, vec[i]);
        }
    }
    v.EndArray();
}

template <class T, size_t N>
void Visit(FieldVisitor& v, const char* name, std::array<T, N>& arr) {
    size_t n = N;
    if (!v.BeginArray(name, n)) return;
    for (size_t i = 0; i < N && i < n; ++i) Visit(v, nullptr, arr[i]);
    v.EndArray();
}

template <class T>
void Visit(FieldVisitor& v, const char* name, T& field) {
    if constexpr (std::is_enum_v<T>) {
        int n = static_cast<int>(field);
        static const std::vector<std::pair<int, const char*>> names = [] {
            std::vector<std::pair<int, const char*>> out;
            if constexpr (EnumTraits<T>::known)
                for (const auto& [val, nm] : EnumTraits<T>::entries()) out.emplace_back(static_cast<int>(val), nm);
            return out;
        }();
        v.EnumValue(name, n, names);
        field = static_cast<T>(n);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        v.Reference(name, field, &AcceptsAs<std::remove_pointer_t<decltype(field.get())>>);
    } else if constexpr (IsSharedPtr<T>::value) {
        using A = typename IsSharedPtr<T>::element;
        std::shared_ptr<void> erased = field;
        v.AssetPath(name, erased, &LoadAssetErased<A>);
        if (v.Reading()) field = std::static_pointer_cast<A>(erased);
    } else if constexpr (HasRecordFields<T>) {
        if (!v.BeginObject(name)) return;
        field.Fields(v);
        v.EndObject();
    } else {
        v.Value(name, field);
    }
}

namespace detail {
// Splits "a, b, c" (the stringified FIELDS list) into names, once per type.
std::vector<std::string> SplitFieldNames(const char* list);

template <class... Ts>
void VisitAll(FieldVisitor& v, const std::vector<std::string>& names, Ts&... fields) {
    size_t i = 0;
    (Visit(v, names[i++].c_str(), fields), ...);
}
}  // namespace detail

}  // namespace engine

// Lists a component's fields (overrides Component::Fields).
#define FIELDS(...)                                                                      \
    void Fields(::engine::FieldVisitor& visitor_) override {                             \
        static const auto names_ = ::engine::detail::SplitFieldNames(#__VA_ARGS__);      \
        ::engine::detail::VisitAll(visitor_, names_, __VA_ARGS__);                       \
    }
// The same for a component whose base class has fields of its own.
#define FIELDS_WITH_BASE(Base, ...)                                                      \
    void Fields(::engine::FieldVisitor& visitor_) override {                             \
        Base::Fields(visitor_);                                                          \
        static const auto names_ = ::engine::detail::SplitFieldNames(#__VA_ARGS__);      \
        ::engine::detail::VisitAll(visitor_, names_, __VA_ARGS__);                       \
    }
// Lists a plain record's fields.
#define RECORD_FIELDS(...)                                                               \
    void Fields(::engine::FieldVisitor& visitor_) {                                      \
        static const auto names_ = ::engine::detail::SplitFieldNames(#__VA_ARGS__);      \
        ::engine::detail::VisitAll(visitor_, names_, __VA_ARGS__);                       \
    }
// Gives an enum its value names, used in data files:
//   ENUM_NAMES(Ambience, {Ambience::Club, "Club"}, {Ambience::None, "None"})
// Must be written at global scope.
#define ENUM_NAMES(Enum, ...)                                                            \
    template <>                                                                          \
    struct engine::EnumTraits<Enum> {                                                    \
        static constexpr bool known = true;                                              \
        static const std::vector<std::pair<Enum, const char*>>& entries() {              \
            static const std::vector<std::pair<Enum, const char*>> e{__VA_ARGS__};       \
            return e;                                                                    \
        }                                                                                \
    };
