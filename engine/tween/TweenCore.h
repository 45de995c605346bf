#pragma once
// The inside of a tween (engine-internal; game code holds Tween handles).
// A tween's timeline is its delay, then `loops` passes of `duration`; a
// position on it decides the value written. Sequences place child tweens and
// callbacks on a timeline of their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // --- settings ---
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    int loops = 1;  // -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool isFrom = false;
    bool unscaled = false;
    bool autoKill = true;
    std::vector<RefBase> targets;  // objects whose end ends the tween quietly
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state ---
    bool active = true;    // not killed
    bool playing = true;
    bool started = false;  // start values taken
    bool complete = false;
    bool nested = false;   // driven by a sequence
    double elapsed = 0.0;  // position on the timeline, delay included
    int completedLoops = 0;

    double SpanOfOneLoop() const { return duration; }
    // Delay plus every loop; infinite for endless loops.
    double TotalDuration() const;
    virtual bool TargetGone() const;

    // Moves to a timeline position, writing the value; with callbacks the
    // start, step, update and completion calls go out on the way.
    virtual void Goto(double position, bool callbacks);
    // Advances a top-level tween by dt; false once it is over.
    bool Update(double dt);
    void Kill(bool completeFirst);
    void Rewind();

protected:
    // Takes the start values (once, when the tween first moves past its delay).
    virtual void Startup() {}
    // Writes the value for eased progress `e` within loop `loop`.
    virtual void ApplyProgress(float /*e*/, int /*loop*/) {}
    float Eased(float t) const { return customEase ? customEase(t) : EaseValue(ease, t); }
    void Fire(const std::function<void()>& fn);
};

// A tween of one value through a getter and a setter.
template <class V>
class ValueTween : public TweenCore {
public:
    std::function<V()> getter;
    std::function<void(V)> setter;
    V endValue{};
    // How a value moves: start + (end - start) * e (e may overshoot).
    std::function<V(const V&, const V&, float)> lerp;
    // Fixes the end once the start is known (rotations take the short way).
    std::function<V(const V& start, const V& end)> adjustEnd;

protected:
    void Startup() override {
        V current = getter();
        V target = relative ? Add(current, endValue) : endValue;
        if (adjustEnd && !relative) target = adjustEnd(current, target);
        if (isFrom) {
            start_ = target;
            end_ = current;
        } else {
            start_ = current;
            end_ = target;
        }
    }
    void ApplyProgress(float e, int loop) override {
        V v = lerp(start_, end_, e);
        if (loopType == LoopType::Incremental && loop > 0)
            for (int i = 0; i < loop; ++i) v = Add(v, Sub(end_, start_));
        setter(v);
    }

private:
    static V Add(const V& a, const V& b) { return a + b; }
    static V Sub(const V& a, const V& b) { return a - b; }
    V start_{}, end_{};
};

// Child tweens and callbacks on a shared timeline.
class SequenceCore : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;   // or
        std::function<void()> callback;
        double Span() const;
    };
    std::vector<Item> items;
    double lastAppendStart = 0.0;  // where Join puts the next child
    double extent = 0.0;           // where Append puts the next child

    double End() const;
    void Goto(double position, bool callbacks) override;
    bool TargetGone() const override;

private:
    double local_ = 0.0;     // sequence time of the last Goto, within one loop
    int loop_ = 0;
    bool everMoved_ = false;
    void MoveChildren(double from, double to, bool callbacks, bool wrapped);
};

// Every playing top-level tween, updated in the animation phase.
class TweenManager {
public:
    static void Add(std::shared_ptr<TweenCore> t);
    static void UpdateAll();
    static std::vector<std::shared_ptr<TweenCore>>& List();
};

}  // namespace detail
}  // namespace engine
