#pragma once
// Waiting routines: C++20 coroutines that the frame loop resumes.
//
//   IEnumerator Blink() {
//       sprite->SetEnabled(false);
//       co_await WaitForSeconds(0.2f);
//       sprite->SetEnabled(true);
//   }
//   ...
//   StartCoroutine(Blink());
//
// A routine belongs to the component that started it and, when it is a
// method of another component, to that one as well: it runs at once up to
// its first wait, is resumed by the frame loop while both live and are
// active, and is dropped (its frame destroyed, never resumed) when either is
// deactivated or destroyed. Keep every co_await a statement of its own and
// take parameters by value: the caller's frame is gone after the first wait.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind {
    None,           // running or just started
    NextFrame,      // resume after Update of a later frame
    Seconds,        // scaled game time
    RealSeconds,    // unscaled time
    FixedUpdate,    // after the next physics step
    EndOfFrame,     // after rendering of this frame
    Until,          // until the condition holds
    While,          // while the condition holds
    Routine,        // until another routine ends
};

class IEnumerator {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        // The component whose method this routine is (its `this`), if any:
        // the routine runs on it, so it must end when that component goes.
        Component* methodOwner = nullptr;
        promise_type() = default;
        // A coroutine's promise is built from its parameters; for a method
        // the first is the object itself.
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&&...) : methodOwner(OwnerOf(&self)) {}
        static Component* OwnerOf(const Component* c) { return const_cast<Component*>(c); }
        static Component* OwnerOf(const volatile void*) { return nullptr; }
        IEnumerator get_return_object() {
            return IEnumerator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    IEnumerator() = default;
    explicit IEnumerator(Handle h) : handle_(h) {}
    IEnumerator(IEnumerator&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    IEnumerator& operator=(IEnumerator&& o) noexcept;
    IEnumerator(const IEnumerator&) = delete;
    IEnumerator& operator=(const IEnumerator&) = delete;
    ~IEnumerator();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the frame over to whoever runs it.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine directly runs it as a nested routine of the same
    // owner (and of the component whose method it is) and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle_{};
};

// A started routine, as StartCoroutine returns it. Reads as done once the
// routine has ended or was stopped. Awaiting it waits for its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool done() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(IEnumerator::Handle awaiting);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

// The waits. Each suspends the routine until its condition is met.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

// One frame (the phone engine's "yield return null").
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

// GCC 12 destroys a lambda twice when the lambda expression is written
// inside a co_await and its captures own memory (a string, a shared
// pointer). Conditions that capture only pointers, references and numbers
// may be written in place; the others must be named lambdas:
//     auto loaded = [op] { return op->isDone; };
//     co_await WaitUntil(loaded);
template <class F>
constexpr bool kSafeInPlaceCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

struct WaitUntil {
    std::function<bool()> condition;
    template <class F>
    explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
        static_assert(kSafeInPlaceCondition<F>,
                      "this wait condition captures values that own memory: make it a named lambda first "
                      "(auto ready = [..] { ... }; co_await WaitUntil(ready);)");
    }
    bool await_ready() const { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    template <class F>
    explicit WaitWhile(F&& c) : condition(std::forward<F>(c)) {
        static_assert(kSafeInPlaceCondition<F>,
                      "this wait condition captures values that own memory: make it a named lambda first "
                      "(auto busy = [..] { ... }; co_await WaitWhile(busy);)");
    }
    bool await_ready() const { return false; }
    void await_suspend(IEnumerator::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
