// Animator state machines and clip playback as the tools and mini-games use
// them: clips driving children, sprites and events; triggers, bools, speed,
// re-enabling and normalised time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/animation/MotionTestSupport.h"

namespace engine {
namespace {

// Records the animation events it receives.
class EventLog : public Component {
public:
    // Keeping the frame number lets a test check when an event came as well as how often.
    std::vector<std::pair<int, int>> hits;  // (frame, argument)
    int jumps = 0;
    void Hit(int v) { hits.push_back({Time::frameCount, v}); }
    void Jumped() { ++jumps; }
    // Clip events name their function by string, so these names must match the "function" entries
    // in the JSON below. Hit takes an int and so receives the event's "int" value.
    static void RegisterMethods(MethodTable& t) {
        t.Add("Hit", &EventLog::Hit);
        t.Add("Jumped", &EventLog::Jumped);
    }
};

// The numbers make each expectation follow from clip time: Arm's x is twice the time, and the
// sprite changes at 0.5, the moment of the event. Nothing asks for looping, so the clip runs once.
constexpr const char* kSwingClip = R"({
  "length": 1,
  "curves": [
    {"path": "Arm", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]},
    {"path": "Arm", "component": "SpriteRenderer", "property": "sprite", "keys": [[0, "Texture/A"], [0.5, "Texture/B"]]}
  ],
  "events": [{"time": 0.5, "function": "Hit", "int": 7}]
})";

enum class Player { Animator, Animation };

struct SwingCase {
    Player player;
    float speed;
    int eventFrame;  // the frame (0.1 s each) in which clip time reaches 0.5
};

// Inside namespace engine, plain testing means the engine's own test namespace, so GoogleTest's
// has to be written ::testing. MotionTest already brings the test base class; WithParamInterface
// adds just the parameter.
class ClipPlayback : public testing::MotionTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(ClipPlayback, MovesChildSwitchesSpriteAndRaisesEventOnceAtItsFrame) {
    const SwingCase c = GetParam();
    // The files must exist before Resources::Load asks for them. Load paths carry no extension:
    // "Animation/Swing" gives the controller or the clip depending on the type requested.
    WritePng("Texture/A.png", Color32(255, 0, 0, 255));
    WritePng("Texture/B.png", Color32(0, 0, 255, 255));
    WriteText("Animation/Swing.anim", kSwingClip);
    WriteText("Animation/Swing.controller", R"({"states": [{"name": "Swing", "clip": "Animation/Swing"}]})");

    GameObject* tool = GameObject::Create("Tool");
    auto* log = tool->AddComponent<EventLog>();
    GameObject* arm = GameObject::Create("Arm", tool->transform());
    auto* sr = arm->AddComponent<SpriteRenderer>();
    Animation* legacy = nullptr;
    if (c.player == Player::Animator) {
        auto* anim = tool->AddComponent<Animator>();
        anim->runtimeAnimatorController = Resources::Load<RuntimeAnimatorController>("Animation/Swing");
        ASSERT_NE(anim->runtimeAnimatorController, nullptr);
        anim->speed = c.speed;
    } else {
        // Here the clip is played directly, without a controller, and speed belongs to the clip's
        // state rather than to the component. No Play call is made, so the assigned clip has to
        // start by itself.
        legacy = tool->AddComponent<Animation>();
        legacy->clip = Resources::Load<AnimationClip>("Animation/Swing");
        ASSERT_NE(legacy->clip, nullptr);
        (*legacy)["Swing"]->speed = c.speed;
    }

    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1);
        // The minimum models a clip that holds its last pose. At speed 2, frame 4 gives 0.8 and x
        // = 1.6; from frame 5 on, clip time stays at 1.0 and x at 2.
        const double clipTime = std::min(1.0, frame * 0.1 * c.speed);
        EXPECT_NEAR(arm->transform()->localPosition().x, 2.0 * clipTime, 1e-4) << "frame " << frame;
        ASSERT_NE(sr->sprite, nullptr) << "frame " << frame;
        // The margin keeps a product that rounds to just under 0.5 from asking for A in the frame
        // where the sprite switches.
        EXPECT_EQ(sr->sprite->name, clipTime < 0.5 - 1e-6 ? "A" : "B") << "frame " << frame;
    }
    ASSERT_EQ(log->hits.size(), 1u);
    // The logged frame is compared with the loop's own count, so Time::frameCount must read 1
    // during the first Frames(1).
    EXPECT_EQ(log->hits[0].first, c.eventFrame);
    EXPECT_EQ(log->hits[0].second, 7);
    if (legacy) {
        EXPECT_FALSE(legacy->IsPlaying("Swing"));  // a clip played once ends
    }
}

// The event belongs to the first frame whose clip time reaches 0.5. At speed 2 the times are 0.2,
// 0.4, 0.6, hence frame 3; at speed 0.5 each frame adds 0.05, hence frame 10. Thirty frames are
// enough for the slowest case to finish, as it needs twenty.
INSTANTIATE_TEST_SUITE_P(Speeds, ClipPlayback,
                         ::testing::Values(SwingCase{Player::Animator, 1.0f, 5}, SwingCase{Player::Animator, 0.5f, 10},
                                           SwingCase{Player::Animator, 2.0f, 3}, SwingCase{Player::Animation, 1.0f, 5},
                                           SwingCase{Player::Animation, 0.5f, 10},
                                           SwingCase{Player::Animation, 2.0f, 3}));

class AnimatorStates : public testing::MotionTest {
protected:
    // Puts an EventLog and an Animator on one object, so events of the animator's clips reach the
    // log. Loading is checked with EXPECT because ASSERT cannot be used in a function that returns
    // a value. Each call rewrites the same controller file and replaces log.
    Animator* MakeAnimator(const std::string& controllerJson, GameObject** out = nullptr) {
        WriteText("Animation/Test.controller", controllerJson);
        GameObject* go = GameObject::Create("Animated");
        log = go->AddComponent<EventLog>();
        auto* a = go->AddComponent<Animator>();
        a->runtimeAnimatorController = Resources::Load<RuntimeAnimatorController>("Animation/Test");
        EXPECT_NE(a->runtimeAnimatorController, nullptr);
        if (out) *out = go;
        return a;
    }
    EventLog* log = nullptr;
};

// With no default state named, the animator starts in Idle, the first in the list. Go matters only
// in Idle; Jump and Land leave by themselves when their clips end, so a round trip takes about
// half a second. Jumped fires at time 0 of Jump and so counts entries into that state.
constexpr const char* kJumpController = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true}},
    {"name": "Jump", "clip": {"length": 0.3, "events": [{"time": 0, "function": "Jumped"}]}},
    {"name": "Land", "clip": {"length": 0.2}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Go", "mode": "If"}]},
    {"from": "Jump", "to": "Land", "hasExitTime": true, "exitTime": 1},
    {"from": "Land", "to": "Idle", "hasExitTime": true, "exitTime": 1}
  ]
})";

TEST_F(AnimatorStates, TriggerTakesItsTransitionOnceAndIsUsedUp) {
    Animator* a = MakeAnimator(kJumpController);
    Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(a->GetBool("Go"));  // used up by the transition
    // Two seconds would fit several round trips, so a trigger that was not used up would show as
    // more than one jump.
    Frames(20);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(log->jumps, 1);
}

TEST_F(AnimatorStates, TriggerSetWhereNoTransitionTakesItWaitsUntilResetOrTaken) {
    Animator* a = MakeAnimator(kJumpController);
    a->SetTrigger("Go");
    Frames(1);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    a->SetTrigger("Go");  // Jump and Land do not react to it
    Frames(1);
    EXPECT_TRUE(a->GetBool("Go"));
    Frames(20);  // back in Idle the waiting trigger fires a second jump
    EXPECT_EQ(log->jumps, 2);

    a->SetTrigger("Go");
    // No frame runs between setting and resetting, so no transition gets to see the trigger.
    a->ResetTrigger("Go");
    Frames(20);
    EXPECT_EQ(log->jumps, 2);
}

// The AnyState transitions keep their conditions true while their target plays. They must not
// re-enter the current state, or it would restart each frame and never advance.
constexpr const char* kOutlineController = R"({
  "parameters": [{"name": "Idle", "type": "Bool", "default": true},
                 {"name": "Flicker", "type": "Bool"}, {"name": "Hight", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
               {"name": "Flicker", "clip": {"length": 0.5, "loop": true}},
               {"name": "Hight", "clip": {"length": 1, "loop": true}}],
    "transitions": [
      {"from": "AnyState", "to": "Idle", "conditions": [{"parameter": "Idle", "mode": "If"}]},
      {"from": "AnyState", "to": "Flicker", "conditions": [{"parameter": "Flicker", "mode": "If"}]},
      {"from": "AnyState", "to": "Hight", "conditions": [{"parameter": "Hight", "mode": "If"}]}]}]
})";

TEST_F(AnimatorStates, BoolHoldsItsStateWithoutRestartingIt) {
    Animator* a = MakeAnimator(kOutlineController);
    Frames(1);
    // Idle has to be cleared as well, since its default is true and two AnyState transitions would
    // otherwise hold at once.
    a->SetBool("Idle", false);
    a->SetBool("Flicker", true);
    Frames(1);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Flicker"));
    // The frame that took the transition left Flicker at time zero, so just these nine frames
    // count: 0.9 / 0.5 = 1.8.
    Frames(9);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Flicker"));
    EXPECT_NEAR(info.normalizedTime, 1.8f, 1e-4);  // 0.9 s of a 0.5 s loop: it ran on, never restarted
    a->SetBool("Flicker", false);
    a->SetBool("Hight", true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hight"));
    EXPECT_TRUE(a->GetBool("Hight"));
}

TEST_F(AnimatorStates, EnablingAgainStartsOverFromTheDefaultState) {
    GameObject* go = nullptr;
    Animator* a = MakeAnimator(kOutlineController, &go);
    a->SetBool("Idle", false);
    a->SetBool("Hight", true);
    Frames(3);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hight"));

    a->SetEnabled(false);
    a->SetEnabled(true);
    // Read without running a frame, so the reset must already be visible once the component is
    // enabled again.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FALSE(a->GetBool("Hight"));  // parameters are back at their defaults
    EXPECT_TRUE(a->GetBool("Idle"));

    // The reset made Idle true again, so both bools have to be switched anew before the object
    // itself is turned off and on.
    a->SetBool("Idle", false);
    a->SetBool("Hight", true);
    Frames(2);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Repeats the same steps with one flag changed; now the state survives deactivation.
    a->keepAnimatorStateOnDisable = true;
    a->SetBool("Idle", false);
    a->SetBool("Hight", true);
    Frames(2);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hight"));
}

TEST_F(AnimatorStates, LoopingStateCountsNormalisedTimePastOne) {
    Animator* a = MakeAnimator(R"({"states": [{"name": "Spin", "clip": {"length": 0.5, "loop": true}}]})");
    // Twelve frames are 1.2 s, or 1.2 / 0.5 = 2.4: two full loops and 0.4 of a third.
    Frames(12);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Spin"));
    // A state also answers to its layer-qualified name. The JSON names no layer, so the layer is
    // called "Base Layer". The shortened name after it must fail, which rules out prefix matching.
    EXPECT_TRUE(info.IsName("Base Layer.Spin"));
    EXPECT_FALSE(info.IsName("Base Layer.Spi"));
    EXPECT_NEAR(info.normalizedTime, 2.4f, 1e-4);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_TRUE(info.loop);

    a->speed = 0.0f;  // a tool's frozen animation stands where it is
    Frames(5);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.4f, 1e-4);
}

TEST_F(AnimatorStates, UnknownNamesAreOneLogLineEachAndChangeNothing) {
    Animator* a = MakeAnimator(kJumpController);
    Frames(1);
    // Capturing starts after the first frame, so lines logged while loading are not counted.
    Debug::Capture cap;
    a->SetBool("Nope", true);
    a->SetBool("Nope", true);
    a->SetTrigger("Nope");
    a->Play("Nowhere");
    a->SetFloat("Go", 1.0f);  // a trigger is not a float
    EXPECT_FALSE(a->GetBool("Nope"));
    EXPECT_TRUE(cap.Contains("no parameter \"Nope\""));
    EXPECT_TRUE(cap.Contains("no state \"Nowhere\""));
    EXPECT_TRUE(cap.Contains("\"Go\" is a Trigger, not a Float"));
    // The calls that use "Nope" share one line between them; the unknown state and the wrong
    // parameter type add one each.
    EXPECT_EQ(cap.lines().size(), 3u);
    Frames(1);
    // The rejected SetFloat must not have fired the trigger it named.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStates, PlayJumpsToAStateAtANormalisedTime) {
    Animator* a = MakeAnimator(kJumpController);
    Frames(3);
    a->Play("Idle");  // already playing: goes on where it is
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4);
    // Giving a time restarts a state that is already playing, unlike the call above without one.
    a->Play("Idle", 0, 0.0f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Layer -1 leaves the layer open, and the state is found by name. Half of Land's 0.2 s clip
    // remains, so the next frame reaches its exit time.
    a->Play("Land", -1, 0.5f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Land"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    Frames(1);  // 0.1 s of a 0.2 s clip: it ends and Land leaves for Idle
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStates, TransitionWithDurationBlendsTheTwoPoses) {
    GameObject* go = nullptr;
    Animator* a = MakeAnimator(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "states": [
        {"name": "Left", "clip": {"length": 1, "loop": true, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 0]]}]}},
        {"name": "Right", "clip": {"length": 1, "loop": true, "curves": [{"property": "localPosition.x", "keys": [[0, 10], [1, 10]]}]}}],
      "transitions": [{"from": "Left", "to": "Right", "duration": 0.4, "conditions": [{"parameter": "Go"}]}]
    })", &go);
    Frames(1);
    a->SetTrigger("Go");
    // The frame that takes the trigger starts the blend at weight zero, with both states alive.
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Right"));
    // Left holds x at 0 and Right at 10. Each 0.1 s frame is a quarter of the 0.4 blend, so x
    // rises by 2.5 until the fourth frame completes the transition.
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float x : expected) {
        Frames(1);
        EXPECT_NEAR(go->transform()->localPosition().x, x, 1e-3);
    }
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Right"));
}

TEST_F(AnimatorStates, UnscaledAnimatorRunsWhileGameTimeIsStopped) {
    Animator* a = MakeAnimator(R"({"states": [{"name": "Spin", "clip": {"length": 1, "loop": true}}]})");
    GameObject* other = GameObject::Create("Other");
    auto* scaled = other->AddComponent<Animator>();
    // Both animators share one controller, yet each must keep its own playback time: with game
    // time stopped, the unscaled one advances 0.4 s and the other stays at zero.
    scaled->runtimeAnimatorController = a->runtimeAnimatorController;
    a->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::timeScale = 0.0f;
    Frames(4);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorStates, SpeedParameterMultipliesTheStateSpeed) {
    Animator* a = MakeAnimator(R"({
      "parameters": [{"name": "Rate", "type": "Float", "default": 1}],
      "states": [{"name": "Spin", "speed": 2, "speedParameter": "Rate", "clip": {"length": 1, "loop": true}}]})");
    // State speed 2 times Rate 1 covers 0.4 in two frames. With Rate at 0.5 the product is 1, so
    // two more frames add 0.2 to reach 0.6; time already played is not rescaled. The reported
    // speed is the product.
    Frames(2);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4);
    a->SetFloat("Rate", 0.5f);
    Frames(2);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(info.speed, 1.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("Rate"), 0.5f);
}

}  // namespace
}  // namespace engine
