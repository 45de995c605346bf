#pragma once
// Tweens: values that move over time toward a target, bound to an object.
//
//   Tween::DOScale(t, 1.2f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   Sequence s = Sequence::Create();
//   s.Append(Tween::DOLocalMoveY(t, 2.0f, 0.3f)).Join(Tween::DOFade(image, 0.0f, 0.3f))
//    .AppendInterval(0.2f).AppendCallback([] { ... });
//
// A Tween is a handle: copies refer to the same tween, and a handle of a tween
// that has ended is harmless. Tweens start on their own in the next
// animation phase, move by the frame's game time (or real time after
// SetUpdate(true)) and are removed when they end (unless SetAutoKill(false)).
// When the object they drive is destroyed they stop quietly: no more values,
// no callbacks.
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

enum class RotateMode { Fast, FastBeyond360 };

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // --- settings (chainable) ---
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // Passes in all; -1 for ever. Yoyo goes back and forth, Incremental adds up.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The target value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the target value to the current one.
    Tween& From(bool relative = false);
    // True: moves in real time, also while the game is paused.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetAutoKill(bool autoKill);
    // Also ends quietly when this object is destroyed.
    Tween& SetLink(GameObject* go);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // --- control ---
    // Ends the tween; with `complete` it first jumps to its end (and calls OnComplete).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

    // --- tweens of transforms ---
    static Tween DOMove(Transform* t, Vector3 to, float duration);
    static Tween DOMoveX(Transform* t, float to, float duration);
    static Tween DOMoveY(Transform* t, float to, float duration);
    static Tween DOMoveZ(Transform* t, float to, float duration);
    static Tween DOLocalMove(Transform* t, Vector3 to, float duration);
    static Tween DOLocalMoveX(Transform* t, float to, float duration);
    static Tween DOLocalMoveY(Transform* t, float to, float duration);
    static Tween DOLocalMoveZ(Transform* t, float to, float duration);
    static Tween DOScale(Transform* t, Vector3 to, float duration);
    static Tween DOScale(Transform* t, float to, float duration);
    static Tween DOScaleX(Transform* t, float to, float duration);
    static Tween DOScaleY(Transform* t, float to, float duration);
    static Tween DORotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);

    // --- tweens of anything with a `color` (sprite renderers, interface
    // graphics), an `alpha` (canvas groups) or a `fillAmount` (images) ---
    template <class G>
        requires requires(G* g) { g->color = Color(); }
    static Tween DOColor(G* target, Color to, float duration) {
        Ref<G> ref(target);
        return Make<Color>(
            target, [ref] { return ref ? ref->color : Color(); }, [ref](Color c) { if (ref) ref->color = c; }, to,
            duration, &LerpColor);
    }
    template <class G>
        requires requires(G* g) { g->color.a = 1.0f; } || requires(G* g) { g->alpha = 1.0f; }
    static Tween DOFade(G* target, float to, float duration) {
        Ref<G> ref(target);
        if constexpr (requires(G* g) { g->color.a = 1.0f; })
            return Make<float>(
                target, [ref] { return ref ? ref->color.a : 0.0f; }, [ref](float a) { if (ref) ref->color.a = a; },
                to, duration, &LerpFloat);
        else
            return Make<float>(
                target, [ref] { return ref ? ref->alpha : 0.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, to,
                duration, &LerpFloat);
    }
    template <class G>
        requires requires(G* g) { g->fillAmount = 1.0f; }
    static Tween DOFillAmount(G* target, float to, float duration) {
        Ref<G> ref(target);
        return Make<float>(
            target, [ref] { return ref ? ref->fillAmount : 0.0f; },
            [ref](float a) { if (ref) ref->fillAmount = a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a; }, to, duration,
            &LerpFloat);
    }
    // Interface elements: anything with anchoredPosition() / SetAnchoredPosition.
    template <class R>
        requires requires(R* r, Vector2 v) { r->SetAnchoredPosition(v); Vector2(r->anchoredPosition()); }
    static Tween DOAnchorPos(R* target, Vector2 to, float duration) {
        Ref<R> ref(target);
        return Make<Vector2>(
            target, [ref] { return ref ? Vector2(ref->anchoredPosition()) : Vector2(); },
            [ref](Vector2 v) { if (ref) ref->SetAnchoredPosition(v); }, to, duration, &LerpVector2);
    }
    template <class R>
        requires requires(R* r, Vector2 v) { r->SetSizeDelta(v); Vector2(r->sizeDelta()); }
    static Tween DOSizeDelta(R* target, Vector2 to, float duration) {
        Ref<R> ref(target);
        return Make<Vector2>(
            target, [ref] { return ref ? Vector2(ref->sizeDelta()) : Vector2(); },
            [ref](Vector2 v) { if (ref) ref->SetSizeDelta(v); }, to, duration, &LerpVector2);
    }

    // --- any value, through a getter and a setter (bound to no object) ---
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

    // --- every tween ---
    // Ends the tweens bound to that object or component; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int TotalPlayingTweens();
    // Moves every playing tween by its frame time (the frame loop calls this).
    static void UpdateAll();

protected:
    template <class V, class T>
    static Tween Make(T* target, std::function<V()> getter, std::function<void(V)> setter, V to, float duration,
                      V (*lerp)(const V&, const V&, float)) {
        auto core = std::make_shared<detail::ValueTween<V>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->endValue = to;
        core->lerp = lerp;
        core->duration = duration > 0.0f ? duration : 0.0f;
        if (target) {
            RefBase r;
            r.SetControl(target->control());
            core->targets.push_back(std::move(r));
        }
        detail::TweenManager::Add(core);
        return Tween(core);
    }
    static float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
    static Vector2 LerpVector2(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static Vector3 LerpVector3(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Color LerpColor(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
    static Tween MakeTransform(Transform* t, int what, int axis, Vector3 to, float duration);
    static Tween MakeRotation(Transform* t, bool local, Vector3 to, float duration, RotateMode mode);

    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks one after another (Append), side by side (Join) or at
// set times (Insert), played as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& t);
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atPosition, const Tween& t);
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);

private:
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore* seq() const;
    bool Adopt(const Tween& t, const char* what);
};

}  // namespace engine
