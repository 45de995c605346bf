/*
 * Drives tweens by timeline position: UpdateAll hands the frame time to Update, which adds it to
 * elapsed and calls Goto. Goto works out the pass and the progress within it, takes start values
 * once through Startup, writes through ApplyProgress and sends callbacks. A sequence replaces Goto
 * and moves its children instead of writing a value itself. Callbacks may kill a tween halfway, so
 * active is tested again after they run.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {
constexpr double kInfinite = std::numeric_limits<double>::infinity();
}

// A loops of 0 counts as one pass. Delay 0.5, duration 2 and loops 3 give 6.5.
double TweenCore::TotalDuration() const {
    if (loops < 0) return kInfinite;
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

bool TweenCore::TargetGone() const {
    for (const auto& t : targets)
        if (t.IsMissing()) return true;
    return false;
}

void TweenCore::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto keep = shared_from_this();  // a callback may drop the last handle
    Engine::Guard("Tween callback", nullptr, fn);
}

void TweenCore::Goto(double position, bool callbacks) {
    auto keep = shared_from_this();
    const double total = TotalDuration();
    const int loopCount = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1);
    position = std::clamp(position, 0.0, total);
    elapsed = position;
    if (position < delay && !started) return;  // still waiting
    if (!started) {
        started = true;
        // Start values are taken before onStart, so a change made by that callback does not alter
        // them.
        Startup();
        if (callbacks) Fire(onStart);
        if (!active) return;
    }
    const double t = std::max(0.0, position - delay);
    int loop = 0;
    double progress = 1.0;
    if (duration > 0.0f) {
        double whole = std::floor(t / duration);
        // At the very end floor gives one pass too many, so the last pass is kept: duration 2,
        // loops 3, t 6 gives whole 3, loop 2 and progress (6 - 4) / 2 = 1. Comparing as double
        // keeps a huge quotient out of the int cast.
        loop = whole >= loopCount ? loopCount - 1 : static_cast<int>(whole);
        progress = std::clamp((t - loop * static_cast<double>(duration)) / duration, 0.0, 1.0);
    } else {
        loop = loops < 0 ? 0 : loopCount - 1;
    }
    const bool atEnd = std::isfinite(total) && position >= total;
    const int finished = atEnd ? loopCount : loop;
    // A long step can finish several passes: going from completedLoops 0 into loop 2 calls
    // onStepComplete twice. Moving backwards calls it for none.
    if (callbacks)
        for (int i = completedLoops; i < finished && active; ++i) Fire(onStepComplete);
    completedLoops = finished;
    if (!active) return;
    const bool back = loopType == LoopType::Yoyo && (loop % 2 == 1);
    const float p = static_cast<float>(back ? 1.0 - progress : progress);
    // The ends bypass the curve, so a custom ease that misses 0 or 1 there still yields exactly
    // those values.
    ApplyProgress(p <= 0.0f ? 0.0f : p >= 1.0f ? 1.0f : Eased(p), loopType == LoopType::Incremental ? loop : 0);
    if (callbacks) Fire(onUpdate);
    if (atEnd && !complete) {
        complete = true;
        if (callbacks && active) Fire(onComplete);
    } else if (!atEnd) {
        // Leaving the end re-arms completion, so reaching it again calls onComplete again.
        complete = false;
    }
}

bool TweenCore::Update(double dt) {
    if (!active) return false;
    if (TargetGone()) {
        active = false;  // its object is gone: no values, no calls
        return false;
    }
    if (!playing) return true;
    auto keep = shared_from_this();
    Goto(elapsed + dt, true);
    if (!active) return false;
    if (complete && autoKill) {
        // Cleared before onKill, so a Kill call made inside that callback returns at once.
        active = false;
        Fire(onKill);
        return false;
    }
    return true;
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    auto keep = shared_from_this();
    // An endless tween has no end to jump to. The jump may run callbacks that kill the tween, and
    // the next test then keeps onKill from going out twice.
    if (completeFirst && !complete && std::isfinite(TotalDuration()) && !TargetGone()) Goto(TotalDuration(), true);
    if (!active) return;
    active = false;
    if (!TargetGone()) Fire(onKill);
}

void TweenCore::Rewind() {
    // started stays true, so a replay reuses the first start values and sends no second onStart.
    if (started) Goto(0.0, false);
    elapsed = 0.0;
    completedLoops = 0;
    complete = false;
}

double SequenceCore::Item::Span() const { return tween ? tween->TotalDuration() : 0.0; }

double SequenceCore::End() const {
    double end = 0.0;
    for (const auto& i : items) end = std::max(end, i.start + i.Span());
    return std::max(end, extent);
}

bool SequenceCore::TargetGone() const {
    if (TweenCore::TargetGone()) return true;
    for (const auto& i : items)
        if (i.tween && i.tween->TargetGone()) return true;
    return false;
}

// Moves the children within a single pass. A callback fires when its start lies after from and not
// beyond to: one at 1.0 fires on 0.5 to 1.0 and not again on 1.0 to 1.5. The first move, or one
// that begins a wrapped pass, also includes from itself, so a callback at 0 is not lost. Backward
// moves fire none.
void SequenceCore::MoveChildren(double from, double to, bool callbacks, bool wrapped) {
    const bool forward = to >= from;
    const bool first = !everMoved_ || wrapped;
    auto step = [&](Item& item) {
        if (!active) return;
        if (item.callback) {
            if (callbacks && forward && item.start <= to + 1e-9 &&
                (item.start > from + 1e-9 || (first && item.start >= from - 1e-9)))
                Fire(item.callback);
            return;
        }
        if (!item.tween) return;
        TweenCore& child = *item.tween;
        // An unreached child is left alone so that it takes its start values only when its turn
        // comes.
        if (to < item.start && !child.started) return;  // not reached yet
        const double childPos = std::clamp(to - item.start, 0.0, item.Span());
        // A child already resting at this position, such as a finished one, gets no repeated
        // onUpdate.
        if (child.started && child.elapsed == childPos) return;
        child.Goto(childPos, callbacks && forward);
    };
    // Items are visited in the direction of travel, so later ones win.
    std::vector<Item> snapshot = items;
    if (forward)
        for (auto& i : snapshot) step(i);
    else
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) step(*it);
    everMoved_ = true;
}

void SequenceCore::Goto(double position, bool callbacks) {
    auto keep = shared_from_this();
    duration = static_cast<float>(End());
    const double total = TotalDuration();
    const int loopCount = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1);
    position = std::clamp(position, 0.0, total);
    elapsed = position;
    if (position < delay && !started) return;
    if (!started) {
        started = true;
        if (callbacks) Fire(onStart);
        if (!active) return;
    }
    const double t = std::max(0.0, position - delay);
    int loop = 0;
    double local = duration;
    if (duration > 0.0f) {
        double whole = std::floor(t / duration);
        loop = whole >= loopCount ? loopCount - 1 : static_cast<int>(whole);
        local = std::clamp(t - loop * static_cast<double>(duration), 0.0, static_cast<double>(duration));
    } else {
        loop = loops < 0 ? 0 : loopCount - 1;
    }
    const bool yoyo = loopType == LoopType::Yoyo;
    const bool back = yoyo && (loop % 2 == 1);
    if (back) local = duration - local;
    if (loop != loop_) {
        // Finish the pass that ended, then run the new one from its start.
        const bool wasBack = yoyo && (loop_ % 2 == 1);
        // With duration 2 and Restart, going from 1.8 to 2.3 moves the children 1.8 to 2, then 0
        // to 0.3.
        MoveChildren(local_, wasBack ? 0.0 : duration, callbacks, false);
        if (!active) return;
        MoveChildren(back ? duration : 0.0, local, callbacks, !back);
    } else {
        MoveChildren(local_, local, callbacks, false);
    }
    if (!active) return;
    local_ = local;
    loop_ = loop;
    const bool atEnd = std::isfinite(total) && position >= total;
    const int finished = atEnd ? loopCount : loop;
    if (callbacks)
        for (int i = completedLoops; i < finished && active; ++i) Fire(onStepComplete);
    completedLoops = finished;
    if (callbacks && active) Fire(onUpdate);
    if (atEnd && !complete) {
        complete = true;
        if (callbacks && active) Fire(onComplete);
    } else if (!atEnd) {
        complete = false;
    }
}

std::vector<std::shared_ptr<TweenCore>>& TweenManager::List() {
    static std::vector<std::shared_ptr<TweenCore>> list;
    return list;
}

void TweenManager::Add(std::shared_ptr<TweenCore> t) { List().push_back(std::move(t)); }

void TweenManager::UpdateAll() {
    auto& list = List();
    // Tweens made during this pass (in callbacks) start moving next frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // The copy keeps the tween alive while callbacks add to the list, which may move its
        // storage; the index stays usable through that.
        std::shared_ptr<TweenCore> t = list[i];
        if (!t->active || t->nested) continue;
        t->Update(t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->nested; }),
               list.end());
}

}  // namespace engine::detail
