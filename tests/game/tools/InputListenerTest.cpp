// The first finger as the mini-games read it: began / held / ended, its
// position and movement, the interface under it, and the three notifications.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "game/tools/InputListener.h"
#include "game/tools/InputUnified.h"
#include "game/tools/PointerTestSupport.h"

namespace salon {
namespace {

using engine::Vector2;
using engine::Vector3;

// What the three notifications said, in order.
class Recorder {
public:
    // Each handler captures this and writes into calls, so the Recorder must stay where it was
    // built and be alive whenever a notification is raised. The handles kept here are what the
    // destructor needs to unhook them.
    Recorder() {
        down_ = InputListener::_InputDown.Add([this](Vector3 p) { calls.push_back({"down", p}); });
        have_ = InputListener::_InputHave.Add([this](Vector3 p) { calls.push_back({"have", p}); });
        up_ = InputListener::_InputUp.Add([this](Vector3 p) { calls.push_back({"up", p}); });
    }
    // The notifications belong to the InputListener class and outlast a test. A handler left
    // behind would write into a dead Recorder on the next test's first press.
    ~Recorder() {
        InputListener::_InputDown.Remove(down_);
        InputListener::_InputHave.Remove(have_);
        InputListener::_InputUp.Remove(up_);
    }
    // Drops the positions, so a whole sequence can be compared in one expectation; tests that care
    // where a call happened read calls directly.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.name);
        return out;
    }
    struct Call {
        std::string name;
        Vector3 at;
    };
    std::vector<Call> calls;

private:
    InputListener::Notification::Handle down_, have_, up_;
};

// What InputUnified answered in the Update of each frame.
class UnifiedProbe : public engine::Component {
public:
    struct Seen {
        bool down, up, touching;
        Vector3 position, delta;
        int count;
    };
    // Gains one entry per Update, so the index counts frames since the probe was made and back()
    // is the frame just run.
    std::vector<Seen> frames;
    void Update() override {
        // Sampled inside Update because down and up hold for a single frame; reading them after
        // later frames would miss them.
        frames.push_back({InputUnified::GetMouseDown(), InputUnified::GetMouseUp(), InputUnified::IsTouching(),
                          InputUnified::MousePosition(), InputUnified::MouseDelta(), InputUnified::InputCount()});
    }
};

class InputListenerTest : public PointerTest, public ::testing::WithParamInterface<Pointer> {};

// Down, Move, Up and Frames(1) run one frame each, so the probe's four entries are press, move,
// release and idle, in that order.
TEST_P(InputListenerTest, AGestureIsDownAndHeldOnItsFirstFrameHeldWhileMovingAndUpAlone) {
    const Pointer& p = GetParam();
    auto* listener = engine::GameObject::Create("Input")->AddComponent<InputListener>();
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<UnifiedProbe>();
    Recorder rec;

    Down(p, {100, 200});
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"down", "have"}));
    EXPECT_TRUE(listener->mouse);
    Move(p, {130, 190});
    Up(p, {130, 190});
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"down", "have", "have", "up"}));
    EXPECT_EQ(rec.calls[0].at, Vector3(100, 200, 0));
    // Index 2 is the held call of the moving frame; index 1 is the one raised together with the
    // press.
    EXPECT_EQ(rec.calls[2].at, Vector3(130, 190, 0));
    EXPECT_EQ(rec.calls[3].at, Vector3(130, 190, 0));
    EXPECT_FALSE(listener->mouse);
    Frames(1);
    EXPECT_EQ(rec.calls.size(), 4u);

    ASSERT_EQ(probe->frames.size(), 4u);
    const auto& f = probe->frames;
    EXPECT_TRUE(f[0].down && f[0].touching && !f[0].up);
    EXPECT_TRUE(!f[1].down && f[1].touching && !f[1].up);
    // Movement since the frame before: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(f[1].delta, Vector3(30, -10, 0));
    EXPECT_EQ(f[1].position, Vector3(130, 190, 0));
    EXPECT_TRUE(!f[2].down && !f[2].touching && f[2].up);
    // The lifted pointer still counts in its release frame and is gone from the count one frame
    // later.
    EXPECT_EQ(f[2].count, 1);
    EXPECT_FALSE(f[3].down || f[3].touching || f[3].up);
    EXPECT_EQ(f[3].count, 0);
}

// Where the press began decides for the whole gesture: once the pointer has left the button
// IsOverUI is false, yet neither held nor up is raised.
TEST_P(InputListenerTest, ATapThatBeginsOnAButtonRaisesNothingEvenWhenLiftedOffIt) {
    const Pointer& p = GetParam();
    MakeInterfaceButton({360, 640}, {200, 100});
    engine::GameObject::Create("Input")->AddComponent<InputListener>();
    Recorder rec;

    Down(p, {360, 640});
    EXPECT_TRUE(InputUnified::IsOverUI());
    Move(p, {360, 300});  // off the button
    EXPECT_FALSE(InputUnified::IsOverUI());
    Up(p, {360, 300});
    EXPECT_TRUE(rec.calls.empty());

    // The next press, beside the button, is a gesture again.
    Down(p, {100, 100});
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"down", "have"}));
}

// The pointer's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, InputListenerTest, ::testing::Values(kMouse, kFinger),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, AScriptedDragReachesTheListenersThroughTheFrameLoop) {
    engine::GameObject::Create("Input")->AddComponent<InputListener>();
    Recorder rec;
    engine::InputScript script;
    script.Drag(1, {0, 0}, {40, 0}, 4);
    engine::Input::Play(script);
    Frames(8);
    // The press frame gives down and have, four more frames give one have each, and the release
    // gives up: six frames, within the eight that are run.
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"down", "have", "have", "have", "have", "have", "up"}));
    EXPECT_EQ(rec.calls.back().at, Vector3(40, 0, 0));
}

TEST_F(PointerTest, ACancelledTouchEndsTheGestureSoTheNextOneBeginsAgain) {
    auto* listener = engine::GameObject::Create("Input")->AddComponent<InputListener>();
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<UnifiedProbe>();
    Recorder rec;
    Down(kFinger, {100, 100});
    Move(kFinger, {120, 100});
    // Unlike a lift, which raises up alone, the cancelled frame raises have and then up. The
    // listener closes the gesture although InputUnified reports no release.
    Frame([] { engine::InputFeed::PointerCancel(kFinger.key); });
    // Still touching in the frame it is cancelled, but not lifted.
    EXPECT_TRUE(probe->frames.back().touching);
    EXPECT_FALSE(probe->frames.back().up);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"down", "have", "have", "have", "up"}));
    EXPECT_FALSE(listener->mouse);
    Frames(1);
    // Emptied so that the next press is compared by itself.
    rec.calls.clear();
    Down(kFinger, {300, 300});
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"down", "have"}));
}

TEST_F(PointerTest, AListenerGoneDoesNotHearTheRelease) {
    auto* listener = engine::GameObject::Create("Input")->AddComponent<InputListener>();
    Frames(1);
    // Read after a frame, when the listener has subscribed, and before the Recorder adds its own
    // handler, so the difference of one is the listener's alone.
    const size_t before = InputListener::_InputUp.Count();
    engine::Destroy(listener->gameObject());
    Frames(1);
    EXPECT_EQ(InputListener::_InputUp.Count(), before - 1);
    Recorder rec;
    Down(kMouse, {5, 5});
    Up(kMouse, {5, 5});
    EXPECT_TRUE(rec.calls.empty());
}

// No listener is needed here: the probe asks InputUnified directly. The count covers both fingers,
// while position, down and up follow the first.
TEST_F(PointerTest, UnifiedQueriesOnlyReadTheFirstTouch) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<UnifiedProbe>();
    Down(kFinger, {10, 10});
    Down(kSecondFinger, {500, 500});
    // The second finger's press is not touch 0's.
    EXPECT_FALSE(probe->frames.back().down);
    EXPECT_EQ(probe->frames.back().count, 2);
    EXPECT_EQ(probe->frames.back().position, Vector3(10, 10, 0));
    Up(kSecondFinger, {500, 500});
    EXPECT_FALSE(probe->frames.back().up);
    EXPECT_TRUE(probe->frames.back().touching);
}

TEST_F(PointerTest, RealMovementIsPixelsOverTheScreenDensity) {
    engine::Screen::SetDpi(200);
    Down(kMouse, {0, 0});
    Move(kMouse, {100, 50});
    // 100 / 200 = 0.5 and 50 / 200 = 0.25.
    EXPECT_EQ(InputUnified::MouseRealDelta(), Vector3(0.5f, 0.25f, 0));
    // A screen that reports no density gives a finite movement.
    engine::Screen::SetDpi(0);
    // The frame's movement is still (100, 50), so a plain division by the zero density would give
    // infinity.
    const Vector3 d = InputUnified::MouseRealDelta();
    EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
    // The density is shared by the whole run; leaving it at zero would carry over into later
    // tests.
    engine::Screen::SetDpi(160);
}

TEST_F(PointerTest, WorldPositionAndRaycastGoThroughTheCamera) {
    engine::Camera* camera = MakeMainCamera(5);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({1, 2, 0});
    target->AddComponent<engine::BoxCollider2D>()->size = {1, 1};

    Down(kMouse, camera->WorldToScreenPoint({1, 2, 0}));
    // The second argument becomes the z of the result; x and y come from the pointer.
    const Vector3 world = InputUnified::WorldPosition(camera, 3);
    EXPECT_NEAR(world.x, 1, 1e-3);
    EXPECT_NEAR(world.y, 2, 1e-3);
    EXPECT_EQ(world.z, 3);

    Vector3 point;
    engine::RaycastHit2D hit;
    // The one-unit box around (1, 2) spans x 0.5 to 1.5 and y 1.5 to 2.5, so (1.2, 2.1) lies
    // inside, off its centre. That shows point is the place touched, not the target's position.
    EXPECT_TRUE(InputListener::Raycast(camera->WorldToScreenPoint({1.2f, 2.1f, 0}), point, hit));
    EXPECT_EQ(hit.gameObject.get(), target);
    EXPECT_NEAR(point.x, 1.2f, 1e-3);
    // The same hit is passed again on purpose: a miss must clear the target found before.
    EXPECT_FALSE(InputListener::Raycast(camera->WorldToScreenPoint({-3, -3, 0}), point, hit));
    EXPECT_FALSE(hit);
}

}  // namespace
}  // namespace salon
