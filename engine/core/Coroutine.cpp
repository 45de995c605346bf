/*
 * Runs waiting routines and delayed calls. Start takes over a coroutine frame, lists it with the
 * scheduler and its components and resumes it at once. Each co_await that suspends records in
 * RoutineState what it waits for, and ResumeFrameWaits, ResumeKind or the Finish of an awaited
 * routine resumes it later. Ending and stopping both lead to Finish, which destroys the frame,
 * while the entry stays in the scheduler's list until Compact. The scheduler is one shared object
 * without locks, so use it from a single thread.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> all;
    std::vector<InvokeEntry> invokes;
    bool invokesDirty = false;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

std::string OwnerName(const RoutineState& s) {
    if (!s.owner) return "(no owner)";
    std::string n = s.owner->gameObject() ? s.owner->gameObject()->name : std::string("?");
    return n + "/" + s.owner->TypeName();
}

void Finish(const std::shared_ptr<RoutineState>& s);

void Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->finished || s->stopRequested || !s->handle || s->running) return;
    // Cleared before resuming, because the next co_await fills these in again during resume().
    s->wait = WaitKind::None;
    s->condition = nullptr;
    s->awaited.reset();
    // While this is set, Stop only leaves a request, as a frame must not be destroyed while it
    // executes. The check after the resume acts on it.
    s->running = true;
    {
        // The routine's objects are in use while it runs: they cannot be
        // destroyed at once from inside it (see DestroyImmediate).
        GameObject::Access::Busy ownerBusy(s->owner ? s->owner->gameObject() : nullptr);
        GameObject::Access::Busy hostBusy(s->host ? s->host->gameObject() : nullptr);
        s->handle.resume();
    }
    s->running = false;
    if (s->stopRequested || s->handle.done()) Finish(s);
}

// Ends a routine once, whether it ran out or was stopped. s must not refer to an element of a
// component's routines list, because the erase below shifts those elements; callers pass a
// reference held elsewhere.
void Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->finished) return;
    // Set first: destroying the frame runs destructors that may try to stop this routine again,
    // and they must find it finished.
    s->finished = true;
    if (s->handle) {
        auto h = s->handle;
        s->handle = {};
        h.destroy();
    }
    for (Component* c : {s->owner, s->host}) {
        if (!c) continue;
        auto& list = c->internal().routines;
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
    }
    // Routines waiting on this one go on at once.
    auto waiters = std::move(s->waiters);
    // Waiters go on after a stop too, not just after a normal end. One that no longer waits for
    // this routine is left alone.
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->wait == WaitKind::Routine && ws->awaited == s) Resume(ws);
}

// Valid only after Start has set the promise's state pointer.
RoutineState& StateOf(IEnumerator::Handle h) { return *h.promise().state; }

void Suspend(IEnumerator::Handle h, WaitKind kind) {
    RoutineState& s = StateOf(h);
    s.wait = kind;
    // Lets Due keep a frame or time wait from ending in the frame it began in.
    s.suspendedFrame = Time::frameCount;
}


}  // namespace

// Rethrows to learn the type. The routine then reaches its final suspend, so Resume sees done()
// and finishes it like a normal end.
void IEnumerator::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("Routine of " + (state ? OwnerName(*state) : std::string("?")) + " stopped: " + what);
}

IEnumerator& IEnumerator::operator=(IEnumerator&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

IEnumerator::~IEnumerator() {
    // Release empties the handle, so a frame handed to Start is not destroyed here.
    if (handle_) handle_.destroy();
}

// Starts the nested routine at once. Returning false lets the awaiting routine go on without
// suspending.
bool IEnumerator::await_suspend(Handle awaiting) {
    RoutineState& parent = StateOf(awaiting);
    if (parent.stopRequested) return false;  // stopped while it ran: it starts nothing more
    auto child = routines::Start(parent.owner, std::move(*this));
    // A finished child has already gone through its waiters, so a parent that began to wait now
    // would not be woken by it.
    if (!child || child->finished) return false;  // ended without waiting: go on
    parent.wait = WaitKind::Routine;
    parent.awaited = child;
    parent.suspendedFrame = Time::frameCount;
    if (auto self = parent.self.lock()) child->waiters.push_back(self);
    return true;
}

// An empty handle, as a refused start returns, reads as done. await_ready relies on this, so
// co_await reaches await_suspend only with a state to wait on.
bool Coroutine::done() const { return !state_ || state_->finished; }

void Coroutine::await_suspend(IEnumerator::Handle awaiting) {
    RoutineState& parent = StateOf(awaiting);
    parent.wait = WaitKind::Routine;
    parent.awaited = state_;
    parent.suspendedFrame = Time::frameCount;
    if (auto self = parent.self.lock()) state_->waiters.push_back(self);
}

void WaitForSeconds::await_suspend(IEnumerator::Handle h) const {
    Suspend(h, WaitKind::Seconds);
    StateOf(h).until = Time::timeAsDouble + seconds;
}

void WaitForSecondsRealtime::await_suspend(IEnumerator::Handle h) const {
    Suspend(h, WaitKind::RealSeconds);
    StateOf(h).until = Time::unscaledTimeAsDouble + seconds;
}

void WaitForNextFrame::await_suspend(IEnumerator::Handle h) const { Suspend(h, WaitKind::NextFrame); }
void WaitForFixedUpdate::await_suspend(IEnumerator::Handle h) const { Suspend(h, WaitKind::FixedUpdate); }
void WaitForEndOfFrame::await_suspend(IEnumerator::Handle h) const { Suspend(h, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(IEnumerator::Handle h) const {
    Suspend(h, WaitKind::Until);
    StateOf(h).condition = condition;
}

void WaitWhile::await_suspend(IEnumerator::Handle h) const {
    Suspend(h, WaitKind::While);
    StateOf(h).condition = condition;
}

namespace routines {

// Gives null for an empty routine, and an already finished state when the component whose method
// it is cannot run it; in both cases an awaiting parent goes on.
std::shared_ptr<RoutineState> Start(Component* owner, IEnumerator routine, std::string name) {
    if (!routine.valid()) return nullptr;
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->handle.promise().state = s.get();
    s->self = s;
    s->owner = owner;
    s->name = std::move(name);
    Component* host = s->handle.promise().methodOwner;
    if (host && host != owner) {
        GameObject* hg = host->gameObject();
        if (!hg || !hg->isLive() || !hg->activeInHierarchy() || hg->destroyPending()) {
            Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                              (hg ? hg->name : std::string("?")) + "' whose routine it is is inactive or destroyed");
            s->finished = true;
            auto h = s->handle;
            s->handle = {};
            h.destroy();
            return s;
        }
        s->host = host;
        host->internal().routines.push_back(s);
    }
    S().all.push_back(s);
    // Listed before Resume, which may run the routine to its end: Finish must find the entries it
    // has to remove.
    if (owner) owner->internal().routines.push_back(s);
    Resume(s);
    return s;
}

void Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->finished) return;
    s->stopRequested = true;
    if (!s->running) Finish(s);
    // A running routine is finished by whoever resumed it, at its next wait.
}

void StopAll(Component* owner) {
    if (!owner) return;
    auto list = owner->internal().routines;  // copy: Finish edits the owner's list
    for (auto& s : list) Stop(s);
}

// Frame times are sums of floats: a wait that ends "at" a frame boundary
// must not slip to the next frame by a rounding error.
constexpr double kSlack = 1e-6;

// Checks the waits that are polled. With until at 1.5, a clock of 1.4999995 plus the slack is
// enough, but even a wait of 0 seconds needs a later frame. Fixed step, end of frame and routine
// waits give false here, as ResumeKind and Finish end them.
static bool Due(const RoutineState& s) {
    const int frame = Time::frameCount;
    switch (s.wait) {
        case WaitKind::NextFrame: return frame > s.suspendedFrame;
        case WaitKind::Seconds: return frame > s.suspendedFrame && Time::timeAsDouble + kSlack >= s.until;
        case WaitKind::RealSeconds: return frame > s.suspendedFrame && Time::unscaledTimeAsDouble + kSlack >= s.until;
        case WaitKind::Until: return s.condition && s.condition();
        case WaitKind::While: return !s.condition || !s.condition();
        default: return false;
    }
}

// Runs after a pass, not during it, because the passes walk the list by index.
static void Compact() {
    auto& all = S().all;
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& s) { return s->finished; }), all.end());
}

void ResumeFrameWaits() {
    auto& all = S().all;
    // The size is read anew each round, since a resumed routine can start others. Those are
    // visited in this pass too.
    for (size_t i = 0; i < all.size(); ++i) {
        std::shared_ptr<RoutineState> s = all[i];  // keep alive across the resume
        if (s->finished || s->running) continue;
        bool due = false;
        try {
            due = Due(*s);
        } catch (const std::exception& e) {
            Debug::LogError("Routine of " + OwnerName(*s) + " stopped: its wait condition failed: " + e.what());
            // Ends just the routine whose condition threw; the pass goes on with the next.
            Stop(s);
            continue;
        }
        if (due) Resume(s);
    }
    Compact();
}

void ResumeKind(WaitKind kind) {
    auto& all = S().all;
    const size_t n = all.size();  // routines that start waiting now wait for the next one
    for (size_t i = 0; i < n && i < all.size(); ++i) {
        std::shared_ptr<RoutineState> s = all[i];
        if (!s->finished && !s->running && s->wait == kind) Resume(s);
    }
    Compact();
}

void Clear() {
    // Moved out so that changes to the scheduler's list during Finish do not disturb the loop.
    auto all = std::move(S().all);
    S().all.clear();
    for (auto& s : all) {
        s->stopRequested = true;
        // A routine that is running, such as one that led to this call, is finished by its own
        // Resume.
        if (!s->running) Finish(s);
    }
    S().invokes.clear();
}

size_t Count() {
    size_t n = 0;
    for (auto& s : S().all)
        if (!s->finished) ++n;
    return n;
}

void AddInvoke(InvokeEntry e) { S().invokes.push_back(std::move(e)); }

void CancelInvokes(Component* owner, const std::string* name) {
    // Marked, not erased, because RunDueInvokes may be in the middle of the list; it removes them
    // at the end of its pass.
    for (auto& e : S().invokes)
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool HasInvoke(const Component* owner, const std::string* name) {
    for (const auto& e : S().invokes)
        if (!e.cancelled && e.owner == owner && (!name || e.name == *name)) return true;
    return false;
}

void RunDueInvokes() {
    auto& inv = S().invokes;
    // Calls added during the pass wait for the next one.
    const size_t n = inv.size();
    for (size_t i = 0; i < n && i < inv.size(); ++i) {
        if (inv[i].cancelled || Time::timeAsDouble + 1e-6 < inv[i].due) continue;
        std::function<void()> call = inv[i].call;  // the list may grow during the call
        Component* owner = inv[i].owner;
        std::string name = inv[i].name;
        if (inv[i].repeatRate < 0) {
            // Marked before the call, so inside it IsInvoking no longer sees this entry, and a
            // call that schedules itself again adds a new one.
            inv[i].cancelled = true;
        } else {
            // Counted from the due time, not from now, so delays do not add up: due at 12 with a
            // rate of 0.5 and run at 12.02, it is next due at 12.5. A rate of 0 is raised to the
            // minimum.
            inv[i].due += std::max(inv[i].repeatRate, 0.0001f);
        }
        try {
            call();
        } catch (const std::exception& e) {
            Debug::LogError("Delayed call " + name + " on " + (owner ? owner->TypeName() : std::string("?")) +
                            " failed: " + e.what());
        }
    }
    inv.erase(std::remove_if(inv.begin(), inv.end(), [](const InvokeEntry& e) { return e.cancelled; }), inv.end());
}

}  // namespace routines
}  // namespace engine
