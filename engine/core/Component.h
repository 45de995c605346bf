#pragma once
// Component: behaviour attached to a GameObject.
//
// Override the lifecycle calls you need; the frame loop calls them in this
// order: Awake (first time the object is active in the hierarchy), OnEnable
// (every activation), Start (once, before the first Update), FixedUpdate
// (every physics step), Update, LateUpdate, OnDisable, OnDestroy.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
struct RoutineState;
struct InvokeEntry;
struct MethodArg;

class Component : public Object, public RefTarget {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    // --- lookups (see GameObject for the same on objects) ---
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // --- waiting routines ---
    Coroutine StartCoroutine(IEnumerator routine);
    // Starts a routine method registered by name (see TypeRegistry).
    Coroutine StartCoroutine(std::string_view methodName);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();
    size_t RunningCoroutineCount() const;

    // --- delayed calls ---
    void Invoke(std::string_view methodName, float delay);
    void Invoke(std::function<void()> call, float delay, std::string name = {});
    void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
    void InvokeRepeating(std::function<void()> call, float delay, float repeatRate, std::string name = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Calls a method registered by name on this component; false when it has none.
    bool CallMethod(std::string_view methodName);
    bool CallMethod(std::string_view methodName, const MethodArg& arg);

    // --- lifecycle (override what you need) ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skipFixedUpdate_ = true; }
    virtual void Update() { skipUpdate_ = true; }
    virtual void LateUpdate() { skipLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Fields that prefabs and data files can set (see Fields.h).
    virtual void Fields(FieldVisitor&) {}
    // Name of this component's type in the registry.
    const std::string& TypeName() const;

    // Engine-internal state; game code does not touch it.
    struct Internal {
        bool awakeCalled = false;
        bool startCalled = false;
        bool enableCalled = false;  // OnEnable ran and OnDisable has not
        bool startQueued = false;
        bool destroyQueued = false;
        bool destroyCalled = false; // OnDestroy ran (or the object went without an Awake)
        bool hadInvokes = false;    // delayed calls may be pending
        int activeIndex = -1;       // slot in the frame loop's list
        std::vector<std::shared_ptr<RoutineState>> routines;
    };
    Internal& internal() { return internal_; }
    const Internal& internal() const { return internal_; }
    bool skipUpdate_ = false;
    bool skipLateUpdate_ = false;
    bool skipFixedUpdate_ = false;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    Internal internal_;
};

}  // namespace engine

#include "engine/core/GameObject.h"  // the templates above need it
