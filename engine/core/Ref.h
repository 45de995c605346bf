#pragma once
// Safe references to scene objects and components.
//
// Every GameObject and Component owns a small shared control block. A Ref<T>
// holds that block, not the object: once the object is destroyed the block is
// cleared and every Ref to it reads as none. Using a cleared Ref through ->
// or * logs an error and throws MissingReferenceException, which the frame
// loop catches around every call into game code, so a stale reference is a
// logged error, never undefined behaviour.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

class Object;

struct ObjectControl {
    Object* object = nullptr;  // none once destroyed
};

class MissingReferenceException : public std::runtime_error {
public:
    explicit MissingReferenceException(const std::string& what) : std::runtime_error(what) {}
};

// Logs and throws; out of line so Ref stays small.
[[noreturn]] void ThrowMissingReference(const char* typeName);

namespace detail {
// While Instantiate copies a hierarchy: the control block of every object and
// component of the original, mapped to the one its copy will have. Every
// reference copied meanwhile (a field, an element of a list, a value captured
// by a listener's lambda) that points into the original is pointed at the
// copy; references to anything outside the copied hierarchy are kept.
struct HierarchyCopy {
    std::unordered_map<const ObjectControl*, std::shared_ptr<ObjectControl>> controls;
    const std::shared_ptr<ObjectControl>* Find(const ObjectControl* original) const {
        auto it = controls.find(original);
        return it == controls.end() ? nullptr : &it->second;
    }
};
// The copy being made on this thread, if any (see Lifetime.cpp).
inline thread_local const HierarchyCopy* activeHierarchyCopy = nullptr;

inline std::shared_ptr<ObjectControl> CopiedControl(const std::shared_ptr<ObjectControl>& c) {
    if (const HierarchyCopy* copy = activeHierarchyCopy; copy && c) [[unlikely]]
        if (const auto* mapped = copy->Find(c.get())) return *mapped;
    return c;
}
}  // namespace detail

// Implemented by everything a Ref can point at.
class RefTarget {
public:
    RefTarget() : control_(std::make_shared<ObjectControl>()) {}
    // A copy is a new target; made by Instantiate, it takes the control block
    // that references to the original were already pointed at.
    RefTarget(const RefTarget& other) : control_(CopyControl(other)) {}
    RefTarget& operator=(const RefTarget&) { return *this; }
    ~RefTarget() { control_->object = nullptr; }
    const std::shared_ptr<ObjectControl>& control() const { return control_; }

protected:
    void ClearControl() { control_->object = nullptr; }

private:
    friend struct HierarchyCopyAccess;
    static std::shared_ptr<ObjectControl> CopyControl(const RefTarget& original) {
        if (const detail::HierarchyCopy* copy = detail::activeHierarchyCopy)
            if (const auto* mapped = copy->Find(original.control_.get())) return *mapped;
        return std::make_shared<ObjectControl>();
    }
    std::shared_ptr<ObjectControl> control_;
};

// Untyped part, used by the field visitors to read and remap references.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : control_(detail::CopiedControl(other.control_)) {}
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(const RefBase& other) {
        control_ = detail::CopiedControl(other.control_);
        return *this;
    }
    RefBase& operator=(RefBase&&) noexcept = default;
    Object* GetObject() const { return control_ ? control_->object : nullptr; }
    void SetControl(std::shared_ptr<ObjectControl> c) { control_ = std::move(c); }
    const std::shared_ptr<ObjectControl>& control() const { return control_; }
    // True when this once pointed at an object that has since been destroyed.
    bool IsMissing() const { return control_ && !control_->object; }

protected:
    std::shared_ptr<ObjectControl> control_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: implicit, as the game assigns objects to fields
        if (p) control_ = p->control();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {  // NOLINT
        control_ = detail::CopiedControl(o.control());
    }

    T* get() const { return control_ && control_->object ? static_cast<T*>(control_->object) : nullptr; }
    operator T*() const { return get(); }  // NOLINT
    T* operator->() const {
        T* p = get();
        if (!p) ThrowMissingReference(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() { control_.reset(); }
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}
template <class T>
bool operator==(const Ref<T>& a, const T* b) {
    return a.get() == b;
}

}  // namespace engine
