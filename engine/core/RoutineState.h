#pragma once
// Engine-internal bookkeeping of waiting routines and delayed calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

struct RoutineState {
    IEnumerator::Handle handle{};
    Component* owner = nullptr;
    // The component whose method the routine is, when that is not the
    // owner: the routine runs on it, so it ends with it too.
    Component* host = nullptr;
    std::string name;             // method name when started by name
    WaitKind wait = WaitKind::None;
    double until = 0.0;           // Seconds / RealSeconds
    int suspendedFrame = 0;       // frame in which the routine last waited
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;  // WaitKind::Routine
    std::weak_ptr<RoutineState> self;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one
    bool running = false;         // inside resume() right now
    bool finished = false;
    bool stopRequested = false;
};

struct InvokeEntry {
    Component* owner = nullptr;
    std::string name;
    std::function<void()> call;
    double due = 0.0;
    float repeatRate = -1.0f;     // < 0: once
    bool cancelled = false;
};

namespace routines {
// Starts a routine on `owner`: runs it at once up to its first wait.
std::shared_ptr<RoutineState> Start(Component* owner, IEnumerator routine, std::string name = {});
// Stops: the frame is destroyed now, or when it next waits if it is running.
void Stop(const std::shared_ptr<RoutineState>& s);
void StopAll(Component* owner);
// Resumes every routine whose wait of that kind is over.
void ResumeFrameWaits();
void ResumeKind(WaitKind kind);
void Clear();
size_t Count();

void AddInvoke(InvokeEntry e);
void CancelInvokes(Component* owner, const std::string* name);
bool HasInvoke(const Component* owner, const std::string* name);
void RunDueInvokes();
}  // namespace routines

}  // namespace engine
