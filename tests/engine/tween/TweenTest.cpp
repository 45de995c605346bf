// Tweens and sequences as the screens and mini-games use them: pulses,
// fades, slides, chained steps, and objects that go away mid-tween.
#include <gtest/gtest.h>

#include "engine/animation/MotionTestSupport.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The expected values in these tests rest on each frame advancing the clock by 0.1 seconds. The
// first test shows it: two frames of a 0.5 second move to 4 give 4 * 0.2 / 0.5 = 1.6.
class Tweens : public testing::MotionTest {
protected:
    Transform* Make(const char* name = "Thing") { return GameObject::Create(name)->transform(); }
};

TEST_F(Tweens, OnCompleteRunsOnceWhenTheDurationIsOver) {
    Transform* t = Make();
    int completed = 0, completedAtFrame = -1;
    Tween tw = Tween::DOMove(t, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
        completedAtFrame = Time::frameCount;
    });
    Frames(2);
    EXPECT_NEAR(t->position().x, 1.6f, 1e-4);
    EXPECT_TRUE(tw.IsPlaying());
    // Runs well past the end at frame 5, so a second completion would be counted.
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAtFrame, 5);
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(Tween::TotalPlayingTweens(), 0);
    tw.Kill(true);  // a handle of an ended tween is harmless
    EXPECT_EQ(completed, 1);
}

// One tween is bound to the transform and the other to a component, and both must end with the
// object. Neither OnComplete nor OnKill may run for it, as callbacks could touch what is already
// gone.
TEST_F(Tweens, TweenOfADestroyedObjectStopsQuietly) {
    Transform* t = Make();
    auto* sr = t->gameObject()->AddComponent<SpriteRenderer>();
    int calls = 0;
    Tween move = Tween::DOLocalMoveX(t, 5.0f, 1.0f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Tween fade = Tween::DOFade(sr, 0.0f, 1.0f).OnUpdate([&] { ++calls; });
    Frames(2);
    Debug::Capture cap;
    Destroy(t->gameObject());
    Frames(1);  // the object lives to the end of this frame
    // Taken after the frame in which the object still lives, because the fade's OnUpdate may still
    // count there.
    const int callsBefore = calls;
    // Takes the clock to 1.5 seconds, past the point where both tweens would have completed.
    Frames(12);
    EXPECT_EQ(cap.lines().size(), 0u);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tween::TotalPlayingTweens(), 0);
    move.Kill(true);
    move.Complete();
    EXPECT_EQ(calls, callsBefore);
    EXPECT_EQ(cap.lines().size(), 0u);
}

// A plain Kill leaves the value where it stands and skips OnComplete; Kill(true) first jumps to
// the end value and runs it.
TEST_F(Tweens, KillCompletesOnlyWhenAskedTo) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    int doneA = 0, doneB = 0;
    Tween ta = Tween::DOScale(a, 2.0f, 1.0f).OnComplete([&] { ++doneA; });
    Tween tb = Tween::DOScale(b, 2.0f, 1.0f).OnComplete([&] { ++doneB; });
    Frames(1);
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(b->localScale(), Vector3(2, 2, 2));
    EXPECT_LT(a->localScale().x, 2.0f);
    Tween::DOMoveY(a, 3.0f, 1.0f);
    Tween::DORotate(a, {0, 0, 90}, 1.0f);
    EXPECT_EQ(Tween::Kill(a->gameObject()), 0);  // bound to the transform, not its object
    // Counts the two tweens just made. The scale tween killed above is no longer among them, or
    // this would be 3.
    EXPECT_EQ(Tween::Kill(a), 2);
}

TEST_F(Tweens, DelayRelativeLoopsAndEases) {
    struct Case {
        const char* what;
        float start;
        std::function<void(Transform*)> make;
        int frames;
        float x;
    };
    // Worked at 0.1 seconds a frame: the delay leaves 0.7 - 0.5 = 0.2; relative gives 1 + 2 * 0.5
    // = 2; yoyo at 1.5 is halfway back; restart at 1.3 is 0.3 into its second loop; incremental is
    // 1 + 0.5. Halfway through, in-quad gives 0.5 * 0.5 = 0.25 and out-quad 1 - 0.25 = 0.75. From
    // swaps the ends, so it runs from 4 to 2 and passes 3.
    const Case cases[] = {
        {"delay waits", 0, [](Transform* t) { Tween::DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f); }, 7, 0.2f},
        {"relative adds", 1, [](Transform* t) { Tween::DOLocalMoveX(t, 2, 1).SetEase(Ease::Linear).SetRelative(); }, 5, 2.0f},
        {"yoyo comes back", 0, [](Transform* t) { Tween::DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo); }, 15, 0.5f},
        {"restart jumps back", 0, [](Transform* t) { Tween::DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(3); }, 13, 0.3f},
        {"incremental adds up", 0, [](Transform* t) { Tween::DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental); }, 15, 1.5f},
        {"in-quad starts slow", 0, [](Transform* t) { Tween::DOLocalMoveX(t, 1, 1).SetEase(Ease::InQuad); }, 5, 0.25f},
        {"out-quad is the default", 0, [](Transform* t) { Tween::DOLocalMoveX(t, 1, 1); }, 5, 0.75f},
        {"from plays backwards", 2, [](Transform* t) { Tween::DOLocalMoveX(t, 4, 1).SetEase(Ease::Linear).From(); }, 5, 3.0f},
    };
    for (const auto& c : cases) {
        Transform* t = Make(c.what);
        // Set before the tween is made, because the relative and From cases depend on the starting
        // value.
        t->SetLocalPosition({c.start, 0, 0});
        c.make(t);
        Frames(c.frames);
        EXPECT_NEAR(t->localPosition().x, c.x, 1e-4) << c.what;
        // Some tweens are still running here, such as the one with three loops; destroying the
        // target ends them before the next case.
        Destroy(t->gameObject());
        Frames(1);
    }
}

TEST_F(Tweens, RealTimeTweensRunWhileTheGameIsPaused) {
    Transform* scaled = Make("Scaled");
    Transform* real = Make("Real");
    Tween::DOLocalMoveX(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOLocalMoveX(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // Stops scaled time before the first frame, so the ordinary tween gets no progress at all
    // while SetUpdate(true) follows real time.
    Time::timeScale = 0.0f;
    Frames(4);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_NEAR(real->localPosition().x, 0.4f, 1e-4);
}

// The timeline is: move and fade together from 0 to 0.5, a wait until 0.8, the callback, then the
// second move until 1.0. Join adds no length because it starts with the step before it.
TEST_F(Tweens, SequenceAppendsJoinsWaitsAndCalls) {
    Transform* t = Make();
    auto* sr = t->gameObject()->AddComponent<SpriteRenderer>();
    std::vector<int> calledAt;
    int done = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::DOLocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::DOFade(sr, 0.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .AppendCallback([&] { calledAt.push_back(Time::frameCount); })
        .Append(Tween::DOLocalMoveY(t, 2.0f, 0.2f).SetEase(Ease::Linear));
    s.OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Frames(3);
    // At 0.3 of 0.5 seconds both joined steps are 60% done: x is 0.6 and alpha has fallen from 1
    // to 0.4.
    EXPECT_NEAR(t->localPosition().x, 0.6f, 1e-4);
    EXPECT_NEAR(sr->color.a, 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.0f);  // the later step has not begun
    Frames(5);
    EXPECT_EQ(calledAt, std::vector<int>{8});
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(sr->color.a, 0.0f);
    Frames(1);
    // Frame 9 is 0.1 seconds into the 0.2 second step, so y is half of 2.
    EXPECT_NEAR(t->localPosition().y, 1.0f, 1e-4);
    Frames(5);
    EXPECT_NEAR(t->localPosition().y, 2.0f, 1e-5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(calledAt.size(), 1u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, PulseChainedOnCompleteAddsToTheCurrentScale) {
    // Grow by a share of the scale, then shrink by the same amount when that ends.
    Transform* t = Make();
    t->SetLocalScale({2, 2, 2});
    const Vector3 grow = Vector3(2, 2, 2) * 0.3f;
    // Both tweens need SetRelative: the first adds 0.6 to reach 2.6, the second takes 0.6 off
    // again. As an absolute target, -grow would drive the scale to -0.6.
    Tween::DOScale(t, grow, 0.3f).SetRelative().OnComplete([t, grow] { Tween::DOScale(t, -grow, 0.3f).SetRelative(); });
    Frames(3);
    EXPECT_NEAR(t->localScale().x, 2.6f, 1e-4);
    // One frame more than the 0.3 seconds need, as the second tween starts from the first one's
    // completion.
    Frames(4);
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-4);
}

TEST_F(Tweens, SequenceWhoseTargetGoesAwayEndsQuietly) {
    Transform* keep = Make("Keep");
    Transform* gone = Make("Gone");
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::DOLocalMoveX(keep, 1.0f, 0.5f)).Append(Tween::DOLocalMoveX(gone, 1.0f, 0.5f));
    s.AppendCallback([&] { ++calls; }).OnComplete([&] { ++calls; });
    Frames(2);
    // At 0.2 seconds the first step is still playing, so the target vanishes before its own step
    // has begun. The sequence must end without running the later callback or its OnComplete.
    Destroy(gone->gameObject());
    Debug::Capture cap;
    Frames(15);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(cap.lines().size(), 0u);
}

TEST_F(Tweens, InterfaceColourFadeAndFill) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Bar", canvas->transform());
    auto* image = go->AddComponent<Image>();
    auto* group = canvas->AddComponent<CanvasGroup>();
    image->fillAmount = 0.0f;
    Tween::DOFillAmount(image, 1.5f, 0.5f).SetEase(Ease::Linear);
    Tween::DOColor(image, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    Tween::DOFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(5);
    // Unclamped, the fill would stand at its target of 1.5 by now.
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);  // a fill never passes full
    EXPECT_NEAR(image->color.g, 0.5f, 1e-4);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
}

TEST(Eases, StartAtZeroEndAtOneAndKeepTheirShape) {
    // Walks the enum by number, so just the eases declared from Unset to InOutBounce are covered;
    // one added after that needs the bound moved.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);   // overshoots
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);    // pulls back first
    // The bounce curve first touches 1 at about 0.364, where 7.5625 * t * t = 1, so reaching 1
    // doesn't mean the ease is over.
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5);
}

}  // namespace
}  // namespace engine
