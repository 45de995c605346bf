/*
 * Connects a component to its game object, the type registry and the scheduler. Callbacks for
 * enabling and new routines need an object that is live and active in the hierarchy. Calls by name
 * are looked up through TypeRegistry::FindMethod. Routines and delayed calls are handed to the
 * routines namespace with this component as their owner, and they are stopped, cancelled and
 * queried through it as well.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::Component() { control()->object = this; }

// A copy carries the fields, not the engine's bookkeeping: it is a new,
// unattached component that has not been awoken.
Component::Component(const Component& other) : Object(other), RefTarget(other), enabled_(other.enabled_) {
    // The default constructor does not run for a copy, so the copy has to set its own control
    // block here.
    control()->object = this;
}

Component::~Component() {
    Engine::ForgetComponent(this);
    ClearControl();
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    // The result is a reference, so without an object it needs a string that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->isLive() && gameObject_->activeInHierarchy() &&
           internal_.awakeCalled;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before RunOnEnable or RunOnDisable, so code they run reads the new value. On an
    // inactive object, or before Awake, the flag is all that changes.
    enabled_ = value;
    if (!gameObject_ || !gameObject_->isLive() || !gameObject_->activeInHierarchy() || !internal_.awakeCalled) return;
    if (value)
        Engine::RunOnEnable(this);
    else
        Engine::RunOnDisable(this);
}

const std::string& Component::TypeName() const { return TypeRegistry::Of(*this).name; }

Coroutine Component::StartCoroutine(IEnumerator routine) {
    if (!gameObject_ || !gameObject_->isLive() || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive!");
        // The refused routine is destroyed with the parameter, before its body ran. The empty
        // Coroutine reads as done, so awaiting it does not block.
        return {};
    }
    return Coroutine(routines::Start(this, std::move(routine)));
}

Coroutine Component::StartCoroutine(std::string_view methodName) {
    const MethodEntry* m = TypeRegistry::FindMethod(*this, methodName);
    if (!m || !m->routine) {
        Debug::LogError("StartCoroutine: " + TypeName() + " has no routine named \"" + std::string(methodName) + "\"");
        return {};
    }
    // Checked before m->routine is called, so a refused start does not call the method at all.
    if (!gameObject_ || !gameObject_->isLive() || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive!");
        return {};
    }
    return Coroutine(routines::Start(this, m->routine(this), std::string(methodName)));
}

void Component::StopCoroutine(const Coroutine& routine) {
    const auto& s = routine.state();
    // Either side may stop it: the component that started it or the one whose method it runs.
    if (s && (s->owner == this || s->host == this)) routines::Stop(s);
}

void Component::StopCoroutine(std::string_view methodName) {
    // A copy, because stopping a routine erases it from internal_.routines.
    auto list = internal_.routines;
    for (auto& s : list)
        if (s->name == methodName) routines::Stop(s);
}

void Component::StopAllCoroutines() { routines::StopAll(this); }

size_t Component::RunningCoroutineCount() const {
    size_t n = 0;
    // A routine that awaits a nested one counts as two, since the nested one gets the same owner.
    for (const auto& s : internal_.routines)
        if (!s->finished && s->owner == this) ++n;  // not those of others that run a method of ours
    return n;
}

// The negative repeat rate makes it a single call.
void Component::Invoke(std::string_view methodName, float delay) { InvokeRepeating(methodName, delay, -1.0f); }

void Component::Invoke(std::function<void()> call, float delay, std::string name) {
    InvokeRepeating(std::move(call), delay, -1.0f, std::move(name));
}

void Component::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
    const MethodEntry* m = TypeRegistry::FindMethod(*this, methodName);
    if (!m || !m->call) {
        Debug::LogError("Trying to Invoke method: " + TypeName() + "." + std::string(methodName) +
                        " couldn't be called.");
        return;
    }
    auto call = m->call;
    // The method is looked up once, when the call is scheduled, and not again at each repeat.
    InvokeRepeating([this, call] { call(this, MethodArg{}); }, delay, repeatRate, std::string(methodName));
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float repeatRate, std::string name) {
    internal_.hadInvokes = true;
    InvokeEntry e;
    e.owner = this;
    e.name = std::move(name);
    e.call = std::move(call);
    // A negative delay counts as 0. At time 10, a delay of 2 with a rate of 0.5 falls due at 12,
    // 12.5, 13 and so on.
    e.due = Time::timeAsDouble + std::max(delay, 0.0f);
    e.repeatRate = repeatRate;
    routines::AddInvoke(std::move(e));
}

void Component::CancelInvoke() { routines::CancelInvokes(this, nullptr); }

void Component::CancelInvoke(std::string_view methodName) {
    // The scheduler takes a pointer to a string, where null matches any name.
    std::string n(methodName);
    routines::CancelInvokes(this, &n);
}

bool Component::IsInvoking() const { return routines::HasInvoke(this, nullptr); }

bool Component::IsInvoking(std::string_view methodName) const {
    std::string n(methodName);
    return routines::HasInvoke(this, &n);
}

bool Component::CallMethod(std::string_view methodName) { return CallMethod(methodName, MethodArg{}); }

// A plain call is preferred over a routine. For a routine, true means that it exists, even if
// StartCoroutine refuses to start it on an inactive object.
bool Component::CallMethod(std::string_view methodName, const MethodArg& arg) {
    const MethodEntry* m = TypeRegistry::FindMethod(*this, methodName);
    if (!m) return false;
    if (m->call) {
        m->call(this, arg);
        return true;
    }
    if (m->routine) {
        StartCoroutine(methodName);
        return true;
    }
    return false;
}

}  // namespace engine
