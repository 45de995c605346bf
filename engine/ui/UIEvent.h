#pragma once
// An event with listeners added in code (AddListener, removed by the id it
// returns) and listeners wired in prefab data: each names a component on an
// object and one of its methods registered by name (see TypeRegistry), with
// an optional fixed argument. Without one, an event with a single int,
// float, bool or string argument passes its own.
//
// A code listener that works on an object or component names it as its
// target, and is called with it:
//
//   button->onClick.AddListener(card, [](StoreItem& c) { c.Click(); });
//   button->onClick.AddListener(card, &StoreItem::Click);
//
// When the event's owner is copied with Instantiate and the target lies in
// the copied hierarchy, the copy's listener calls the copy of the target
// (one outside it stays with the original). A listener whose target is gone
// is skipped. References a plain listener's lambda captures by value are
// pointed at the copy the same way; raw pointers it captures are not, so a
// lambda must not capture `this` or a plain pointer into a hierarchy that
// may be copied.
//
//   "onClick": {"calls": [{"target": {"ref": "Panel", "component": "StorePanel"}, "method": "Open"},
//                         {"target": {"ref": ""}, "component": "Door", "method": "SetSpeed", "float": 2}]}
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

struct PersistentCall {
    Ref<Component> target;   // the component called (or any on its object when `component` names one)
    std::string component;   // optional type name on the target's object
    std::string method;
    // A fixed argument: the first of these that is set is passed.
    std::string argumentType;  // "", "int", "float", "bool", "string"
    int intArgument = 0;
    float floatArgument = 0.0f;
    bool boolArgument = false;
    std::string stringArgument;
    RECORD_FIELDS(target, component, method, argumentType, intArgument, floatArgument, boolArgument, stringArgument)

    // Calls it; `dynamic` is the event's own argument when it has one.
    void Invoke(const MethodArg& dynamic) const;
};

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = ++nextId_;
        listeners_.push_back({id, std::move(listener), {}});
        return id;
    }
    // A listener called with `target` (a component or an object) and the
    // event's arguments: a callable taking (T&, Args...) or a method of T.
    template <class T, class F>
        requires std::is_base_of_v<RefTarget, T> && std::is_invocable_v<F&, T&, Args...>
    int AddListener(T* target, F call) {
        if (!target) {
            Debug::LogError("Event: a listener was added without its target");
            return 0;
        }
        Ref<T> ref(target);
        RefBase untyped = ref;
        int id = ++nextId_;
        listeners_.push_back({id,
                              [ref, call = std::move(call)](Args... args) mutable {
                                  if (T* t = ref.get()) std::invoke(call, *t, args...);
                              },
                              std::move(untyped)});
        return id;
    }
    template <class T, class F>
        requires std::is_base_of_v<RefTarget, T> && std::is_invocable_v<F&, T&, Args...>
    int AddListener(const Ref<T>& target, F call) {
        return AddListener(target.get(), std::move(call));
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes the listeners added with this target.
    void RemoveListeners(const RefTarget* target) {
        if (!target) return;
        std::erase_if(listeners_, [target](const Entry& e) { return e.target.control() == target->control(); });
    }
    // Code listeners only; wired ones stay, as in the editor.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }

    void Invoke(Args... args) {
        MethodArg dynamic = ToArg(args...);
        for (const PersistentCall& call : std::vector<PersistentCall>(calls))
            Engine::Guard("wired event call", call.target.get(), [&] { call.Invoke(dynamic); });
        // A listener may add or remove listeners while the event runs.
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!e.fn || e.target.IsMissing()) continue;
            Engine::Guard("event listener", nullptr, [&] { e.fn(args...); });
        }
    }

    std::vector<PersistentCall> calls;
    RECORD_FIELDS(calls)

private:
    struct Entry {
        int id;
        Listener fn;
        RefBase target;  // set for listeners added with a target
    };
    static MethodArg ToArg(const Args&... args) {
        if constexpr (sizeof...(Args) == 1) {
            return ToArgOne(args...);
        } else {
            return MethodArg{};
        }
    }
    template <class A>
    static MethodArg ToArgOne(const A& a) {
        using T = std::decay_t<A>;
        if constexpr (std::is_same_v<T, bool>)
            return MethodArg(a ? 1 : 0);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return MethodArg(static_cast<int>(a));
        else if constexpr (std::is_floating_point_v<T>)
            return MethodArg(static_cast<float>(a));
        else if constexpr (std::is_convertible_v<T, std::string>)
            return MethodArg(std::string(a));
        else
            return MethodArg{};
    }

    std::vector<Entry> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
