#pragma once
// Creates service adapters by class name from the game's closed type table,
// each on a scene object named exactly like its class (the phone side
// addresses adapters by that name).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace salon {

// An adapter the facade holds: the component, seen through its interface.
// Reads as none once the adapter's object is gone.
template <class I>
class AdapterSlot {
public:
    AdapterSlot() = default;
    AdapterSlot(engine::Component* owner, I* adapter) : owner_(owner), adapter_(adapter) {}
    I* get() const { return owner_ ? adapter_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    I* operator->() const { return get(); }
    engine::Component* component() const { return owner_.get(); }

private:
    engine::Ref<engine::Component> owner_;
    I* adapter_ = nullptr;
};

class SDKFactory {
public:
    // The class name of a package's adapter: the name followed by "SDKManager".
    static std::string GetSDKClassName(std::string_view name);

    // A new instance of the registered class `className` on an object of its
    // own, as interface I. None, silently, when no such class exists; none,
    // with an error line, when the class does not implement I.
    template <class I>
    static AdapterSlot<I> CreateSceneInstance(const std::string& className, bool dontDestroyOnLoad) {
        engine::Component* c = CreateComponent(className, dontDestroyOnLoad);
        if (!c) return {};
        I* adapter = dynamic_cast<I*>(c);
        if (!adapter) {
            RejectComponent(c, className);
            return {};
        }
        return AdapterSlot<I>(c, adapter);
    }

private:
    static engine::Component* CreateComponent(const std::string& className, bool dontDestroyOnLoad);
    static void RejectComponent(engine::Component* c, const std::string& className);
};

}  // namespace salon
