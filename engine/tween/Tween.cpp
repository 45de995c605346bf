/*
 * Implements the Tween and Sequence handles, which configure, control and build the shared cores
 * that hold the real state. The factories wrap a getter and a setter in a core and register it
 * with TweenManager, which then moves it. Settings that shape the timeline, such as delay, loops
 * and relative mode, count only until the core has started. A Sequence takes over other tweens by
 * marking their cores as nested and placing them on its own timeline, so the calls that act on all
 * tweens skip them and reach them only through their sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

namespace engine {

using detail::SequenceCore;
using detail::TweenCore;
using detail::TweenManager;

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease == Ease::Unset ? Ease::OutQuad : ease;
        // Drops an earlier custom function, so the latest SetEase call decides the curve.
        core_->customEase = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(EaseFunction ease) {
    if (core_) core_->customEase = std::move(ease);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->started) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_ && !core_->started) {
        // Any negative count becomes -1 and zero becomes one pass: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->started) core_->relative = relative;
    return *this;
}
Tween& Tween::From(bool relative) {
    if (core_ && !core_->started) {
        core_->isFrom = true;
        // Replaces whatever an earlier SetRelative chose, so From() without an argument makes the
        // tween absolute again. The jump below uses the delay known now, so SetDelay belongs
        // before From in the chain.
        core_->relative = relative;
        // The value jumps to the "from" end at once, as the player sees it.
        core_->Goto(core_->delay, false);
    }
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (core_) core_->unscaled = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetLink(GameObject* go) {
    // The object joins the same list as the tween's own target, so Tween::Kill with this object
    // finds the tween too.
    if (core_ && go) {
        RefBase r;
        r.SetControl(go->control());
        core_->targets.push_back(std::move(r));
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}
void Tween::Complete() {
    if (!core_ || !core_->active || core_->TargetGone()) return;
    // The total includes the delay and all loops. A tween that loops for ever has no end to jump
    // to and stays where it is.
    if (std::isfinite(core_->TotalDuration())) core_->Goto(core_->TotalDuration(), true);
    // A nested tween is left alive because its sequence still drives it.
    if (core_->complete && core_->autoKill && !core_->nested) core_->Kill(false);
}
void Tween::Pause() {
    if (core_) core_->playing = false;
}
void Tween::Play() {
    if (core_) core_->playing = true;
}
void Tween::Restart() {
    if (!core_ || !core_->active) return;
    core_->Rewind();
    core_->playing = true;
}
// Time counts from the start of the delay, so with a delay of 0.5 the motion begins at 0.5.
// Without andPlay the tween is left paused at the new position, even if it was playing before.
void Tween::Goto(float seconds, bool andPlay) {
    if (!core_ || !core_->active || core_->TargetGone()) return;
    core_->Goto(seconds, false);
    core_->playing = andPlay;
}

bool Tween::IsActive() const { return core_ && core_->active && !core_->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
// Unlike IsActive, this does not ask whether the tween is still active or its target still exists.
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->duration;
    return static_cast<float>(core_->TotalDuration() - core_->delay);
}
float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    double t = std::max(0.0, core_->elapsed - core_->delay);
    // Reduces the time to the current pass: with delay 0.5, duration 1 and 2.75 seconds elapsed,
    // 2.25 remains and the result is 0.25. A zero duration skips this, since fmod by zero gives
    // NaN.
    if (!includeLoops && core_->duration > 0.0f) t = std::fmod(t, static_cast<double>(core_->duration));
    return static_cast<float>(t);
}
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

namespace {
enum What { Position, LocalPosition, Scale };
}

// Builds the position and scale tweens from one getter and setter pair; axis is -1 for the whole
// vector or 0, 1, 2 for x, y, z. The closures hold a Ref instead of the raw pointer, so once the
// transform is destroyed they read zero and write nothing.
Tween Tween::MakeTransform(Transform* t, int what, int axis, Vector3 to, float duration) {
    Ref<Transform> ref(t);
    std::function<Vector3()> get = [ref, what]() -> Vector3 {
        if (!ref) return {};
        return what == Position ? ref->position() : what == LocalPosition ? ref->localPosition() : ref->localScale();
    };
    std::function<void(Vector3)> set = [ref, what](Vector3 v) {
        if (!ref) return;
        if (what == Position)
            ref->SetPosition(v);
        else if (what == LocalPosition)
            ref->SetLocalPosition(v);
        else
            ref->SetLocalScale(v);
    };
    if (axis >= 0) {
        // One axis: the others keep whatever they are at each step.
        std::function<float()> get1 = [get, axis] { Vector3 v = get(); return (&v.x)[axis]; };
        // Reading the vector afresh lets DOMoveX and DOMoveY run on one transform at the same time
        // without undoing each other.
        std::function<void(float)> set1 = [get, set, axis](float x) {
            Vector3 v = get();
            (&v.x)[axis] = x;
            set(v);
        };
        return Make<float>(t, std::move(get1), std::move(set1), (&to.x)[axis], duration, &LerpFloat);
    }
    return Make<Vector3>(t, std::move(get), std::move(set), to, duration, &LerpVector3);
}

Tween Tween::DOMove(Transform* t, Vector3 to, float d) { return MakeTransform(t, Position, -1, to, d); }
Tween Tween::DOMoveX(Transform* t, float to, float d) { return MakeTransform(t, Position, 0, {to, 0, 0}, d); }
Tween Tween::DOMoveY(Transform* t, float to, float d) { return MakeTransform(t, Position, 1, {0, to, 0}, d); }
Tween Tween::DOMoveZ(Transform* t, float to, float d) { return MakeTransform(t, Position, 2, {0, 0, to}, d); }
Tween Tween::DOLocalMove(Transform* t, Vector3 to, float d) { return MakeTransform(t, LocalPosition, -1, to, d); }
Tween Tween::DOLocalMoveX(Transform* t, float to, float d) { return MakeTransform(t, LocalPosition, 0, {to, 0, 0}, d); }
Tween Tween::DOLocalMoveY(Transform* t, float to, float d) { return MakeTransform(t, LocalPosition, 1, {0, to, 0}, d); }
Tween Tween::DOLocalMoveZ(Transform* t, float to, float d) { return MakeTransform(t, LocalPosition, 2, {0, 0, to}, d); }
Tween Tween::DOScale(Transform* t, Vector3 to, float d) { return MakeTransform(t, Scale, -1, to, d); }
Tween Tween::DOScale(Transform* t, float to, float d) { return MakeTransform(t, Scale, -1, {to, to, to}, d); }
Tween Tween::DOScaleX(Transform* t, float to, float d) { return MakeTransform(t, Scale, 0, {to, 0, 0}, d); }
Tween Tween::DOScaleY(Transform* t, float to, float d) { return MakeTransform(t, Scale, 1, {0, to, 0}, d); }

Tween Tween::MakeRotation(Transform* t, bool local, Vector3 to, float duration, RotateMode mode) {
    Ref<Transform> ref(t);
    std::function<Vector3()> get = [ref, local]() -> Vector3 {
        if (!ref) return {};
        return local ? ref->localEulerAngles() : ref->rotation().eulerAngles();
    };
    std::function<void(Vector3)> set = [ref, local](Vector3 e) {
        if (!ref) return;
        if (local)
            ref->SetLocalEulerAngles(e);
        else
            ref->SetEulerAngles(e);
    };
    Tween tw = Make<Vector3>(t, std::move(get), std::move(set), to, duration, &LerpVector3);
    // The cast holds because the tween was just made with Vector3 values. From 350 to 10 degrees
    // the difference is 20, so the end becomes 370 and the value does not sweep back through 180.
    // The other mode keeps the end as given, so 0 to 720 makes two full turns.
    if (mode == RotateMode::Fast) {
        // Each angle takes the short way round.
        static_cast<detail::ValueTween<Vector3>*>(tw.core().get())->adjustEnd = [](const Vector3& s, const Vector3& e) {
            return Vector3(s.x + Mathf::DeltaAngle(s.x, e.x), s.y + Mathf::DeltaAngle(s.y, e.y),
                           s.z + Mathf::DeltaAngle(s.z, e.z));
        };
    }
    return tw;
}

Tween Tween::DORotate(Transform* t, Vector3 to, float d, RotateMode mode) { return MakeRotation(t, false, to, d, mode); }
Tween Tween::DOLocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    return MakeRotation(t, true, to, d, mode);
}

// GameObject only names a type that a null target cannot supply. With no target bound, Tween::Kill
// by object cannot find this tween and no destroyed object stops it, unless SetLink adds one.
Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    return Make<float, GameObject>(nullptr, std::move(getter), std::move(setter), to, d, &LerpFloat);
}
Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float d) {
    return Make<Vector3, GameObject>(nullptr, std::move(getter), std::move(setter), to, d, &LerpVector3);
}
Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float d) {
    return Make<Color, GameObject>(nullptr, std::move(getter), std::move(setter), to, d, &LerpColor);
}

int Tween::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // A copy: kill callbacks may start new tweens.
    auto list = TweenManager::List();
    for (auto& t : list) {
        // Checked at each step because the callbacks of an earlier kill may have ended tweens
        // further down the copy.
        if (!t->active || t->nested) continue;
        bool bound = false;
        // A flag rather than a kill inside the loop, so a tween bound to the same object twice is
        // killed and counted once.
        for (const auto& r : t->targets)
            if (r.GetObject() == target) bound = true;
        if (!bound) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int Tween::KillAll(bool complete) {
    int n = 0;
    auto list = TweenManager::List();
    for (auto& t : list) {
        if (!t->active || t->nested) continue;
        t->Kill(complete);
        ++n;
    }
    // Also removes the entries the loop passed over, nested and already ended ones, which the
    // count leaves out.
    TweenManager::List().clear();
    return n;
}

int Tween::TotalPlayingTweens() {
    int n = 0;
    // A running sequence counts as one, however many tweens it holds.
    for (const auto& t : TweenManager::List())
        if (t->active && !t->nested && t->playing && !t->complete && !t->TargetGone()) ++n;
    return n;
}

void Tween::UpdateAll() { TweenManager::UpdateAll(); }

// --- sequences ---

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    // Sequence time should run evenly, since each child applies its own curve; left unset, the
    // ease would mean OutQuad.
    core->ease = Ease::Linear;
    TweenManager::Add(core);
    return Sequence(core);
}

// The cast relies on Create having filled core_ with a SequenceCore. An empty handle gives null,
// so callers test core_ or go through Adopt first.
SequenceCore* Sequence::seq() const { return static_cast<SequenceCore*>(core_.get()); }

// Checks whether a tween may join and, if so, hands control of it to this sequence. On refusal
// nothing in the tween changes and the caller must add no item. An empty tween is refused without
// a warning.
bool Sequence::Adopt(const Tween& t, const char* what) {
    if (!core_) return false;
    if (core_->started) {
        Debug::LogWarning(std::string("Sequence.") + what + ": the sequence has already started; ignored");
        return false;
    }
    const auto& child = t.core();
    if (!child) return false;
    if (child.get() == core_.get() || child->nested) {
        Debug::LogWarning(std::string("Sequence.") + what + ": that tween is already part of a sequence; ignored");
        return false;
    }
    // An endless child would give the sequence no finite length, so this must happen before the
    // callers read its span.
    if (child->loops < 0) {
        Debug::LogWarning(std::string("Sequence.") + what + ": a tween that loops for ever plays once inside a sequence");
        child->loops = 1;
    }
    child->nested = true;  // the sequence drives it from now on
    // Undoes an earlier Pause on the child; from here pausing is meant for the sequence as a
    // whole.
    child->playing = true;
    return true;
}

Sequence& Sequence::Append(const Tween& t) {
    if (!Adopt(t, "Append")) return *this;
    SequenceCore& s = *seq();
    // Read before the item is added, so the new tween cannot push back its own start. If the end
    // is at 0.3 and the tween spans 0.5, it starts at 0.3 and the extent becomes 0.8.
    double start = s.End();
    s.items.push_back({start, t.core(), nullptr});
    s.lastAppendStart = start;
    s.extent = std::max(s.extent, start + s.items.back().Span());
    s.duration = static_cast<float>(s.End());
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (!Adopt(t, "Join")) return *this;
    SequenceCore& s = *seq();
    // Starts with the last appended tween, not with the last item: after an Append at 0 and an
    // AppendInterval, the joined tween still starts at 0. Insert does not move this mark either.
    s.items.push_back({s.lastAppendStart, t.core(), nullptr});
    s.duration = static_cast<float>(s.End());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
    if (!Adopt(t, "Insert")) return *this;
    SequenceCore& s = *seq();
    s.items.push_back({std::max(0.0f, at), t.core(), nullptr});
    s.duration = static_cast<float>(s.End());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    if (!Adopt(t, "Prepend")) return *this;
    SequenceCore& s = *seq();
    const double span = t.core()->TotalDuration();
    // Everything moves back by the full span, delay and loops included: with a span of 0.5, items
    // at 0 and 0.3 go to 0.5 and 0.8. The mark then points at the new first tween, so a following
    // Join runs beside it.
    for (auto& i : s.items) i.start += span;
    s.extent += span;
    s.lastAppendStart = 0.0;
    s.items.insert(s.items.begin(), {0.0, t.core(), nullptr});
    s.duration = static_cast<float>(s.End());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_ || core_->started) return *this;
    SequenceCore& s = *seq();
    // A gap has no item of its own, so only the extent records it: an end of 0.3 plus 0.2 makes
    // the next Append start at 0.5. Negative gaps count as zero.
    s.extent = s.End() + std::max(0.0f, seconds);
    s.duration = static_cast<float>(s.End());
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_ || core_->started) return *this;
    SequenceCore& s = *seq();
    const double d = std::max(0.0f, seconds);
    for (auto& i : s.items) i.start += d;
    s.extent += d;
    // The mark moves with the items, so a later Join still lines up with the tween appended last.
    s.lastAppendStart += d;
    s.duration = static_cast<float>(s.End());
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!core_ || core_->started) return *this;
    SequenceCore& s = *seq();
    // An item without a tween takes no time, so the duration stays as it is and the next Append
    // starts at the same moment.
    s.items.push_back({s.End(), nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!core_ || core_->started) return *this;
    SequenceCore& s = *seq();
    s.items.push_back({std::max(0.0f, at), nullptr, std::move(fn)});
    return *this;
}

}  // namespace engine
