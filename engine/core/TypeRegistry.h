#pragma once
// The closed table of component types and their methods callable by name.
//
// Types are registered once at start-up from the engine's and the game's type
// tables (a type registers its callable methods in a static RegisterMethods):
//
//   class Door : public Component {
//   public:
//       void Open();
//       void SetSpeed(float s);
//       IEnumerator Slide();
//       static void RegisterMethods(MethodTable& t) {
//           t.Add("Open", &Door::Open);
//           t.Add("SetSpeed", &Door::SetSpeed);
//           t.Add("Slide", &Door::Slide);
//       }
//   };
//   TypeRegistry::Register<Door>("Door");
//
// Prefabs name their components, delayed calls and messages name methods, and
// animation events name the methods they call.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;
class Object;

// The optional argument of a call by name (animation events carry one).
struct MethodArg {
    std::variant<std::monostate, int, float, std::string, Object*> value;
    MethodArg() = default;
    MethodArg(int v) : value(v) {}                 // NOLINT
    MethodArg(float v) : value(v) {}               // NOLINT
    MethodArg(std::string v) : value(std::move(v)) {}  // NOLINT
    MethodArg(const char* v) : value(std::string(v)) {}  // NOLINT
    MethodArg(Object* v) : value(v) {}             // NOLINT
    bool empty() const { return value.index() == 0; }
};

struct MethodEntry {
    // Called with the argument; a method without parameters ignores it.
    std::function<void(Component*, const MethodArg&)> call;
    // Set for methods that are waiting routines.
    std::function<IEnumerator(Component*)> routine;
};

class MethodTable {
public:
    template <class T>
    void Add(std::string name, void (T::*m)()) {
        methods_[std::move(name)].call = [m](Component* c, const MethodArg&) { (static_cast<T*>(c)->*m)(); };
    }
    template <class T>
    void Add(std::string name, void (T::*m)(int)) {
        methods_[std::move(name)].call = [m](Component* c, const MethodArg& a) {
            (static_cast<T*>(c)->*m)(ArgAs<int>(a));
        };
    }
    template <class T>
    void Add(std::string name, void (T::*m)(float)) {
        methods_[std::move(name)].call = [m](Component* c, const MethodArg& a) {
            (static_cast<T*>(c)->*m)(ArgAs<float>(a));
        };
    }
    template <class T>
    void Add(std::string name, void (T::*m)(bool)) {
        methods_[std::move(name)].call = [m](Component* c, const MethodArg& a) {
            (static_cast<T*>(c)->*m)(ArgAs<int>(a) != 0);
        };
    }
    template <class T>
    void Add(std::string name, void (T::*m)(std::string)) {
        methods_[std::move(name)].call = [m](Component* c, const MethodArg& a) {
            (static_cast<T*>(c)->*m)(ArgAs<std::string>(a));
        };
    }
    template <class T>
    void Add(std::string name, void (T::*m)(const std::string&)) {
        methods_[std::move(name)].call = [m](Component* c, const MethodArg& a) {
            (static_cast<T*>(c)->*m)(ArgAs<std::string>(a));
        };
    }
    template <class T>
    void Add(std::string name, IEnumerator (T::*m)()) {
        auto& e = methods_[std::move(name)];
        e.routine = [m](Component* c) { return (static_cast<T*>(c)->*m)(); };
        e.call = nullptr;
    }

    const MethodEntry* Find(std::string_view name) const {
        auto it = methods_.find(name);
        return it == methods_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, MethodEntry, std::less<>>& all() const { return methods_; }

    // Converts an event's argument to what the method takes (0 / "" if absent).
    template <class A>
    static A ArgAs(const MethodArg& a);

private:
    std::map<std::string, MethodEntry, std::less<>> methods_;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    MethodTable methods;
};

template <class T>
concept HasRegisterMethods = requires(MethodTable& t) { T::RegisterMethods(t); };

class TypeRegistry {
public:
    template <class T>
    static TypeInfo& Register(std::string name) {
        TypeInfo& info = Ensure<T>();
        Rename(info, std::move(name));
        return info;
    }
    // The type's entry, created on first use (named by the compiler's type name).
    template <class T>
    static TypeInfo& Ensure() {
        if (TypeInfo* found = FindByType(typeid(T))) return *found;
        TypeInfo info;
        info.name = typeid(T).name();
        info.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
            info.clone = [](const Component& c) {
                return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
            };
        if constexpr (HasRegisterMethods<T>) T::RegisterMethods(info.methods);
        return Add(std::move(info));
    }

    static TypeInfo* FindByName(std::string_view name);
    static TypeInfo* FindByType(std::type_index type);
    static TypeInfo& Of(const Component& c);
    // A new component of a registered type; none if the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static const MethodEntry* FindMethod(const Component& c, std::string_view method);

private:
    static TypeInfo& Add(TypeInfo info);
    static void Rename(TypeInfo& info, std::string name);
};

}  // namespace engine
