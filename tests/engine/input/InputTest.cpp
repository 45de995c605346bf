/*
 * Checks what a game reads from Input once events have gone through InputFeed, and that an
 * InputScript leads to the same readings. A frame opens with BeginFrame, takes its events and
 * closes with EndFrame; the getters are asked after that. Phases and the down and up flags depend
 * on the frame before, so the frames of a test form one sequence and cannot be reordered. The feed
 * is shared by the whole process, which is why the fixture resets it around each test. The JSON
 * tests at the end only parse scripts and play nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

class InputFrames : public ::testing::Test {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }
    // One frame with whatever `events` feeds in.
    template <class F>
    void Frame(F&& events) {
        // The events have to fall between the two calls to belong to this frame. The overload
        // without events runs an empty frame, which is how a test lets time pass.
        InputFeed::BeginFrame(1.0f / 60.0f);
        events();
        InputFeed::EndFrame();
    }
    void Frame() {
        InputFeed::BeginFrame(1.0f / 60.0f);
        InputFeed::EndFrame();
    }
    const PointerKey mouse{PointerSource::Mouse, 0};
};

TEST_F(InputFrames, TheMouseIsAlsoTouchZeroWithMatchingPhases) {
    struct Expect {
        int touches;
        TouchPhase phase;
        bool held, down, up;
    };
    // With no touches there is no touch 0 to ask, so the phase is compared only when `touches` is
    // not 0; the phase given for "after release" is not looked at.
    auto check = [](const Expect& e, const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(Input::touchCount(), e.touches);
        if (e.touches) {
            EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
            EXPECT_EQ(Input::GetTouch(0).phase, e.phase);
        }
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
    };
    Frame([&] { InputFeed::PointerDown(mouse, {100, 200}); });
    check({1, TouchPhase::Began, true, true, false}, "press");
    Frame();
    check({1, TouchPhase::Stationary, true, false, false}, "held still");
    Frame([&] { InputFeed::PointerMove(mouse, {110, 190}); });
    check({1, TouchPhase::Moved, true, false, false}, "moved");
    // The delta is the new position minus the last frame's: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::mousePosition(), Vector3(110, 190, 0));
    Frame([&] { InputFeed::PointerUp(mouse, {110, 190}); });
    // A released touch stays in the list for one frame as Ended, so the count is still 1 here and
    // drops to 0 in the frame after.
    check({1, TouchPhase::Ended, false, false, true}, "released");
    Frame();
    check({0, TouchPhase::Ended, false, false, false}, "after release");
}

TEST_F(InputFrames, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    // A touch shows one phase a frame, so the three events are spread out: Began, then Ended, then
    // Began again at (9, 9). Applied all at once, the first tap would never be seen by the game.
    Frame([&] {
        InputFeed::PointerDown(mouse, {5, 5});
        InputFeed::PointerUp(mouse, {5, 5});
        InputFeed::PointerDown(mouse, {9, 9});  // a second tap waits behind the first
    });
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 9));
}

TEST_F(InputFrames, FingersGetTheLowestFreeIdAndOnlyTheMouseWorksTheButton) {
    PointerKey a{PointerSource::Finger, 1001}, b{PointerSource::Finger, 1002}, c{PointerSource::Finger, 1003};
    Frame([&] {
        InputFeed::PointerDown(a, {1, 1});
        InputFeed::PointerDown(b, {2, 2});
    });
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame([&] { InputFeed::PointerUp(a, {1, 1}); });
    // Pressed a frame after the release, because the ended touch is still listed in its last frame
    // and its id is free only afterwards.
    Frame([&] { InputFeed::PointerDown(c, {3, 3}); });
    ASSERT_EQ(Input::touchCount(), 2);
    // Index and fingerId are different things. The older touch moves up to index 0 and keeps id 1,
    // while the new one comes last in the list with the freed id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is reused
}

TEST_F(InputFrames, KeysAreDownHeldAndUp) {
    Frame([&] { InputFeed::Key(KeyCode::Escape, true); });
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // In the frame of the release GetKeyUp is true and GetKey already false; the two do not
    // overlap.
    Frame([&] { InputFeed::Key(KeyCode::Escape, false); });
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputFrames, AskingForAMissingTouchLogsAndGivesACancelledTouch) {
    Debug::Capture cap;
    // No touch exists at all, so index 3 is out of range. The call logs and returns a touch marked
    // Canceled instead of throwing, and a caller can tell it by its phase.
    Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(cap.Contains("GetTouch"));
}

TEST_F(InputFrames, TheDesktopGyroscopeIsAtRest) {
    EXPECT_EQ(Input::gyro().rotationRate, Vector3(0, 0, 0));
    EXPECT_TRUE(Input::gyro().attitude == Quaternion::identity());
    EXPECT_EQ(Input::gyro().gravity, Vector3(0, 0, -1));
}

TEST_F(InputFrames, ScriptFeedsTheSameStateFromTheNextFrame) {
    InputScript script;
    // The steps are not given in frame order: the press for frame 1 comes after the release for
    // frame 3. They are played by frame number, where frame 0 is the first frame after Play.
    script.Press(0, {10, 10}).Move(2, {30, 10}).Release(3, {30, 10}).Press(1, {50, 60}, 1).KeyPress(3, KeyCode::Escape);
    Input::Play(script);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // finger 0 is the mouse too
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // finger 1 is a touch only
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Finger 0 goes from x = 10 to x = 30 on script frame 2, a delta of 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // KeyPress(3) also plans the key's release for frame 4, so the script is still running
    // although every step written out above has been played.
    EXPECT_TRUE(Input::scriptRunning());  // the key's release is still to come
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::scriptRunning());
}

TEST(InputScriptJson, ReadsEveryKindOfStep) {
    std::string error;
    auto script = InputScript::FromJson(R"({"steps":[
        {"frame": 1, "tap": [10, 20]},
        {"frame": 5, "drag": {"from": [0, 0], "to": [90, 0], "frames": 3}},
        {"frame": 12, "key": "Escape"},
        {"frame": 14, "press": [1, 2], "finger": 2}]})",
                                        &error);
    ASSERT_TRUE(script) << error;
    auto steps = script->SortedSteps();
    // The tap gives press and release, the drag a press, three moves and a release, the key down
    // and up, and the press a single step: 10 in all. ASSERT is needed because the lines below
    // index up to 9.
    ASSERT_EQ(steps.size(), 2u + 5u + 2u + 1u);
    EXPECT_EQ(steps[0].action, InputScript::Action::Press);
    EXPECT_EQ(steps[1].frame, 2);  // tap releases one frame later
    // The first of three moves covers a third of the way from 0 to 90. The drag presses on frame
    // 5, moves on 6, 7 and 8, and releases on 9.
    EXPECT_EQ(steps[3].position, Vector2(30, 0));
    EXPECT_EQ(steps[6].frame, 9);  // drag release after the last move
    EXPECT_EQ(steps[7].key, KeyCode::Escape);
    EXPECT_EQ(steps[9].finger, 2);
}

TEST(InputScriptJson, RefusesBadScriptsWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each script has one mistake: an unknown action, a negative frame, an unknown key, a position
    // with one number, and text that breaks off. Only a fragment of the reason is compared, so the
    // wording around it may change.
    for (const Case& c : {Case{R"([{"frame": 1, "poke": [1, 2]}])", "needs one of"},
                          Case{R"([{"frame": -1, "tap": [1, 2]}])", "start at 0"},
                          Case{R"([{"frame": 1, "key": "Hyper"}])", "unknown key"},
                          Case{R"([{"frame": 1, "tap": [1]}])", "[x, y]"}, Case{R"([{"frame": )", "parse"}}) {
        std::string error;
        EXPECT_FALSE(InputScript::FromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave " << error;
    }
}

}  // namespace
}  // namespace engine
