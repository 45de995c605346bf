// Two fingers turning and pinching an object, and the one-finger receiver
// that forwards press, move and release in world coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Quaternion.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/DoubleFingersListener.h"
#include "game/tools/OneTouchReceiver.h"
#include "game/tools/PointerTestSupport.h"
#include "game/util/EventManager.h"

namespace salon {
namespace {

using engine::InputFeed;
using engine::PointerKey;
using engine::PointerSource;
using engine::Vector2;
using engine::Vector3;

// Two fingers of a touch screen (touches only, no mouse echo).
constexpr PointerKey kA{PointerSource::Finger, 601};
constexpr PointerKey kB{PointerSource::Finger, 602};

// What the three notifications said.
struct Verdicts {
    // Kept in the order the notifications arrive, so a comparison with a one-entry list also
    // proves that nothing else was sent.
    std::vector<std::string> calls;
    Multicast<DoubleFingersListener*>::Handle plain;
    Multicast<DoubleFingersListener*, bool>::Handle scale, rotate;
    Verdicts() {
        plain = DoubleFingersListener::Action_DoubleFingers.Add([this](DoubleFingersListener*) {
            calls.push_back("plain");
        });
        scale = DoubleFingersListener::Action_DoubleFingersScale.Add([this](DoubleFingersListener*, bool ok) {
            calls.push_back(std::string("scale ") + (ok ? "yes" : "no"));
        });
        rotate = DoubleFingersListener::Action_DoubleFingersRotate.Add([this](DoubleFingersListener*, bool ok) {
            calls.push_back(std::string("rotate ") + (ok ? "yes" : "no"));
        });
    }
    // The three lists are static members that outlive this object, while the lambdas hold its this
    // pointer. Without the removal a later verdict would write into a destroyed vector.
    ~Verdicts() {
        DoubleFingersListener::Action_DoubleFingers.Remove(plain);
        DoubleFingersListener::Action_DoubleFingersScale.Remove(scale);
        DoubleFingersListener::Action_DoubleFingersRotate.Remove(rotate);
    }
};

class TwoFingersTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        MakeMainCamera(5.0f);  // 128 pixels a unit, the origin at (360, 640)
        engine::GameObject* go = engine::GameObject::Create("Card");
        go->layer = engine::LayerMask::NameToLayer("Double");
        // Around (360, 640) the card covers x from 104 to 616 and y from 384 to 896. A finger at x
        // = 700 therefore misses it, even after the card has grown to 1.3 and reaches about 693.
        go->AddComponent<engine::BoxCollider2D>()->size = {4, 4};  // 512 pixels square
        target = go->AddComponent<DoubleFingersListener>();
        Frames(1);
    }
    // Both fingers down (the second one a frame later), at a and b.
    void PlaceFingers(Vector2 a, Vector2 b) {
        Frame([a] { InputFeed::PointerDown(kA, a); });
        Frame([b] { InputFeed::PointerDown(kB, b); });
        at_a = a;
        at_b = b;
    }
    void MoveFingers(Vector2 a, Vector2 b) {
        // Both moves go into one frame, so the listener meets them as one change: 10 pixels
        // outward on each side count as 20. Split over two frames they would be two smaller
        // changes, each measured against the threshold separately.
        Frame([a, b] {
            InputFeed::PointerMove(kA, a);
            InputFeed::PointerMove(kB, b);
        });
        at_a = a;
        at_b = b;
    }
    void LiftFingers() {
        // The fingers leave from where they last stood, so the release adds no movement that could
        // change the scale or angle being judged.
        Vector2 a = at_a, b = at_b;
        Frame([a, b] {
            InputFeed::PointerUp(kA, a);
            InputFeed::PointerUp(kB, b);
        });
        Frames(1);
    }
    float Scale() const { return target->transform()->localScale().x; }
    // Reads back as a positive angle: a turn of -10 degrees from the start shows as 350.
    float Angle() const { return target->transform()->eulerAngles().z; }

    DoubleFingersListener* target = nullptr;
    Vector2 at_a, at_b;
};

// The fingers start 120 pixels apart; 140 apart adds 20 / 100 to the scale, giving 1.2. The
// reference distance follows the fingers even when a step is too small to count: after the ignored
// move to 141.5, the next one to 171.5 adds exactly 0.3, not 0.315.
TEST_F(TwoFingersTest, APinchScalesByAHundredthPerPixelWithinHalfAndTwiceTheStartSize) {
    target->_scale = true;
    PlaceFingers({300, 640}, {420, 640});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    MoveFingers({290, 640}, {430, 640});  // 20 pixels further apart
    EXPECT_NEAR(Scale(), 1.2f, 1e-4);
    EXPECT_NEAR(target->transform()->localScale().y, 1.2f, 1e-4);
    EXPECT_FLOAT_EQ(target->transform()->localScale().z, 1.0f);
    MoveFingers({290, 640}, {431.5f, 640});  // 1.5 pixels: below the threshold
    EXPECT_NEAR(Scale(), 1.2f, 1e-4);
    // 30 pixels a frame apart: 1.5, 1.8, then 2.1 is refused (twice the start).
    for (int i = 1; i <= 4; ++i) MoveFingers({290.0f - 15 * i, 640}, {431.5f + 15 * i, 640});
    // A step that would cross the limit is dropped whole, not cut to fit: the scale stays at 1.8
    // and does not become 2.0.
    EXPECT_NEAR(Scale(), 1.8f, 1e-3);
    // Back together: 1.5, 1.2, 0.9, 0.6, then 0.3 is refused (half the start).
    for (int i = 1; i <= 6; ++i) MoveFingers({230.0f + 15 * i, 640}, {491.5f - 15 * i, 640});
    EXPECT_NEAR(Scale(), 0.6f, 1e-3);
}

TEST_F(TwoFingersTest, AFingerOffTheObjectOrOnAnotherLayerDoesNothing) {
    target->_scale = true;
    target->_rotation = true;
    PlaceFingers({300, 640}, {700, 640});  // the second finger off the card
    MoveFingers({280, 640}, {720, 700});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Angle(), 0.0f);
    LiftFingers();

    // From here both fingers are on the card and spread by 40 pixels, which would give 1.4, so the
    // layer alone is what stops the pinch.
    target->gameObject()->layer = 0;
    PlaceFingers({300, 640}, {420, 640});
    MoveFingers({280, 640}, {440, 640});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Movement is taken from the frame before, so the angles add up: 350, then 5, then 13. In these
// steps upward movement turns by plus its pixels and movement to the right by minus its pixels.
// The left finger moving up also turns by plus 15, so the sign does not depend on the side the
// finger is on.
TEST_F(TwoFingersTest, TheLongerFingerMovementTurnsTheObject) {
    target->_rotation = true;
    PlaceFingers({300, 640}, {420, 640});
    struct Step {
        Vector2 a, b;
        float angle;
    };
    const Step steps[] = {
        {{300, 640}, {430, 643}, 350},  // the second finger, mostly across by +10: -10 degrees
        {{300, 655}, {430, 643}, 5},    // the first finger, up by 15: +15
        {{301, 656}, {431, 644}, 5},    // under 2 pixels each way: still
        // Equally long, (8, 4) and (4, 8): the second finger's counts, +8.
        {{309, 660}, {435, 652}, 13},
    };
    int i = 0;
    for (const Step& s : steps) {
        // Names the failing step by its index. As the angles build on each other, one wrong step
        // makes the later ones fail too, so the first index reported is the one to look at.
        SCOPED_TRACE(i++);
        MoveFingers(s.a, s.b);
        EXPECT_NEAR(Angle(), s.angle, 1e-3);
    }
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // turning does not pinch
}

TEST_F(TwoFingersTest, LiftingBothFingersGivesTheVerdictOfWhatIsEnabled) {
    struct Case {
        // The first two are the switches as they stand when the fingers lift. The size flags
        // choose the comparison with the objective: true asks for at least that value, false for
        // at most.
        bool rotation, scale, sizeRotation, sizeScale;
        std::string verdict;
    };
    // The pinch below grows the card to 1.2 and turns it to 340 degrees.
    const Case cases[] = {
        {true, false, true, false, "rotate yes"},   // 340 >= 300
        {true, false, false, false, "rotate no"},   // 340 <= 300 fails
        {true, true, true, true, "rotate yes"},     // turning wins over pinching
        {false, true, false, true, "scale yes"},    // 1.2 >= 1.1
        {false, true, false, false, "scale no"},    // 1.2 <= 1.1 fails
        {false, false, false, false, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        // All cases share one card. Without this reset the second pass would start from 1.2 and
        // 340 degrees and end at 1.4 and 320.
        target->transform()->SetLocalScale({1, 1, 1});
        target->transform()->SetRotation(engine::Quaternion::identity());
        // Both gestures are on during the movement so that every case reaches the same 1.2 and 340
        // degrees. The switches of the case are set just before the lift, where they decide which
        // verdict is given.
        target->_rotation = true;
        target->_scale = true;
        target->objective_rotation = 300;
        target->objective_scale = 1.1f;
        target->size_rotation = c.sizeRotation;
        target->size_scale = c.sizeScale;
        // Made anew in each pass, so it holds this case's verdict alone and unsubscribes before
        // the next case begins.
        Verdicts verdicts;
        PlaceFingers({300, 640}, {420, 640});
        MoveFingers({300, 640}, {440, 640});  // +20 apart, +20 across: 1.2 and -20 degrees
        MoveFingers({300, 640}, {440, 640});
        target->_rotation = c.rotation;
        target->_scale = c.scale;
        LiftFingers();
        EXPECT_EQ(verdicts.calls, std::vector<std::string>{c.verdict});
    }
}

TEST_F(TwoFingersTest, ANewPinchIsMeasuredFromItsOwnFingers) {
    target->_scale = true;
    PlaceFingers({300, 640}, {420, 640});
    MoveFingers({290, 640}, {430, 640});
    ASSERT_NEAR(Scale(), 1.2f, 1e-4);
    LiftFingers();
    // The next pinch starts far wider apart; only its own movement counts.
    PlaceFingers({200, 640}, {500, 640});
    EXPECT_NEAR(Scale(), 1.2f, 1e-4);
    // 310 pixels against the 300 this pinch began with adds 0.1. The 140 pixels at which the last
    // pinch ended play no part.
    MoveFingers({195, 640}, {505, 640});
    EXPECT_NEAR(Scale(), 1.3f, 1e-4);
    // A finger that slides off for a frame and back does not count the
    // distance from before either.
    MoveFingers({195, 640}, {700, 640});
    // Back on the card the fingers are 355 apart. Measured from the 310 before the slide this
    // would add 0.45 and reach 1.75, which is within the limits and would show. The frame merely
    // sets a new reference, and the next one, at 360, adds 0.05.
    MoveFingers({150, 640}, {505, 640});
    EXPECT_NEAR(Scale(), 1.3f, 1e-4);
    MoveFingers({145, 640}, {505, 640});
    EXPECT_NEAR(Scale(), 1.35f, 1e-4);
}

TEST_F(TwoFingersTest, NoCameraNoGesture) {
    // The main camera from SetUp is still in the scene, so this also shows that the listener
    // relies on its own reference and does not look for another camera during the gesture.
    target->sceneCamera = nullptr;
    target->_scale = true;
    PlaceFingers({300, 640}, {420, 640});
    MoveFingers({280, 640}, {440, 640});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// --- one finger ---

class OneTouchTest : public PointerTest, public ::testing::WithParamInterface<Pointer> {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        camera = MakeMainCamera(5.0f);
        engine::GameObject::Create("Events")->AddComponent<EventManager>();
        engine::GameObject* go = engine::GameObject::Create("Button");
        go->layer = OneTouchReceiver::kHitLayer;
        // Centred on the origin, the button reaches half a unit each way: a press at (0.2, -0.2)
        // is on it and one at (2, 3) is beside it.
        go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        receiver = go->AddComponent<OneTouchReceiver>();
        receiver->eventWhenTouchDown.AddListener([this](Vector3 p) { seen.push_back({"down", p}); });
        receiver->eventWhenTouchMove.AddListener([this](Vector3 p) { seen.push_back({"move", p}); });
        receiver->eventWhenTouchUp.AddListener([this](Vector3 p) { seen.push_back({"up", p}); });
        Frames(1);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& s : seen) out.push_back(s.name);
        return out;
    }
    // Lets the tests speak in world units. With 128 pixels a unit, (2, 3) becomes the pixel (616,
    // 1024); x must stay within about 2.8 of the origin to be on the screen.
    Vector2 Screen(float x, float y) const {
        const Vector3 s = camera->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    struct Seen {
        std::string name;
        Vector3 at;
    };
    std::vector<Seen> seen;
    engine::Camera* camera = nullptr;
    OneTouchReceiver* receiver = nullptr;
};

TEST_P(OneTouchTest, PressMoveAndReleaseArriveInWorldPoints) {
    const Pointer& p = GetParam();
    EXPECT_TRUE(receiver->isEnabled);
    Down(p, Screen(2, 3));
    Move(p, Screen(2.5f, 3));
    Move(p, Screen(2.5f, 3));  // held without moving: still a move
    Up(p, Screen(2.7f, 1));
    // A spare frame after the release, so that a repeated or late notification would show up in
    // the exact list below.
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"down", "move", "move", "up"}));
    EXPECT_NEAR(seen[0].at.x, 2.0f, 1e-3);
    EXPECT_NEAR(seen[0].at.y, 3.0f, 1e-3);
    EXPECT_NEAR(seen[1].at.x, 2.5f, 1e-3);
    EXPECT_NEAR(seen[3].at.x, 2.7f, 1e-3);
    EXPECT_NEAR(seen[3].at.y, 1.0f, 1e-3);
}

TEST_P(OneTouchTest, WithTheHitCheckOnlyAPressOnTheObjectCountsButMovesAndReleaseAlwaysDo) {
    const Pointer& p = GetParam();
    receiver->checkIfHitThisObject = true;
    Down(p, Screen(2, 3));  // beside the button
    Move(p, Screen(0, 0));
    Up(p, Screen(0, 0));
    // The finger passed over the button after pressing beside it, and that does not make up for
    // the missed press. Listeners must therefore cope with a move or a release that had no press
    // before it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"move", "up"}));

    seen.clear();
    Down(p, Screen(0.2f, -0.2f));  // on it
    Up(p, Screen(0.2f, -0.2f));
    EXPECT_EQ(Names(), (std::vector<std::string>{"down", "up"}));

    // A collider on another layer does not count.
    seen.clear();
    receiver->gameObject()->layer = 0;
    Down(p, Screen(0, 0));
    Up(p, Screen(0, 0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"up"}));
}

TEST_P(OneTouchTest, TheHubMessagesSilenceAndWakeTheReceiver) {
    const Pointer& p = GetParam();
    EventManager::TriggerEvent("DisableInput", {});
    EXPECT_FALSE(receiver->isEnabled);
    Down(p, Screen(0, 0));
    // Unlike a press that misses the button, a silenced receiver holds back the release as well.
    Up(p, Screen(0, 0));
    EXPECT_TRUE(seen.empty());
    EventManager::TriggerEvent("EnableInput", {});
    EXPECT_TRUE(receiver->isEnabled);
    Down(p, Screen(0, 0));
    EXPECT_EQ(Names(), (std::vector<std::string>{"down"}));
    Up(p, Screen(0, 0));
}

// Runs each test of the suite once with the mouse and once with a finger. The pointer's name
// becomes part of the test name, where gtest accepts no spaces, so a pointer added here needs a
// one-word name.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, OneTouchTest, ::testing::Values(kMouse, kFinger),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon
