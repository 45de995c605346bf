// Dragging scene objects onto their spots or home, and what the drop tells.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/special/BookCase/SortingTestSupport.h"
#include "game/special/DragClick/ClickTrigger.h"
#include "game/special/DragClick/DragObj.h"
#include "game/special/DragClick/DragTrigger.h"
#include "game/special/DragClick/DragUI.h"
#include "game/special/DragClick/PutManager.h"
#include "game/special/DragClick/TestImageCustomCollideerRect.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drags scene pieces, taps click triggers and moves interface elements, then checks what was
// placed and who was told. The fixture listens to the shared end-of-drag signal and records each
// notice in ends_, so a test can tell a drop that was taken from one that told nobody. Some tests
// call OnStartDrag and OnEndDrag directly for exact distances; others send a simulated finger
// through the input path, which needs frames first so that the new objects are set up.
class DragTriggerTest : public testing::SortingTest {
protected:
    void SetUp() override {
        SortingTest::SetUp();
        // The signal is static and shared by all triggers, so the handle is kept to take exactly
        // this listener off again.
        endHandle_ = DragTriggerListener::Action_OnEndDrag.Add([this](DragTrigger* t, GameObject* home) {
            ends_.push_back({t, home});
        });
    }
    void TearDown() override {
        // The listener captures this fixture. Left in place, a drop in a later test would write
        // into a destroyed ends_.
        DragTriggerListener::Action_OnEndDrag.Remove(endHandle_);
        SortingTest::TearDown();
    }

    DragTarget* Spot(Vector3 at, int occupyNum = 1) {
        GameObject* go = GameObject::Create("Spot");
        go->transform()->SetPosition(at);
        auto* spot = go->AddComponent<DragTarget>();
        spot->occupyNum = occupyNum;
        return spot;
    }
    // A draggable square of 0.6 units under `parent` (its home), at `at`.
    DragTrigger* Draggable(Vector3 at, GameObject* parent = nullptr, DragMode mode = DragMode::accurate) {
        GameObject* go = GameObject::Create("Piece", parent ? parent->transform() : nullptr);
        // This sets the world position after parenting, so a piece can start away from its home
        // although it is the home's child.
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
        go->AddComponent<DragObj>();
        auto* trigger = go->AddComponent<DragTrigger>();
        trigger->mode = mode;
        return trigger;
    }
    struct End {
        DragTrigger* trigger;
        GameObject* home;
    };
    std::vector<End> ends_;

private:
    Multicast<DragTrigger*, GameObject*>::Handle endHandle_ = 0;
};

struct DropCase {
    const char* name;
    float away;
    // Turns the distance test round: the drop is then taken when the piece is far from the spot
    // and refused when it is close.
    bool near;
    bool placed;
};

class DropDistanceTest : public DragTriggerTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropDistanceTest, JudgedAgainstTheSpotDistance) {
    const DropCase& c = GetParam();
    DragTarget* spot = Spot({1, 1, 0});
    DragTrigger* piece = Draggable({1 + c.away, 1, 0});
    piece->target = {spot};
    piece->near = c.near;
    Frames(1);
    // Called directly, without a finger, so the distance is the case's own number and not one that
    // went through screen coordinates.
    piece->OnStartDrag();
    piece->OnEndDrag();
    EXPECT_EQ(piece->dragCorrect, c.placed);
    EXPECT_EQ(spot->occupy, c.placed ? 1 : 0);
    EXPECT_EQ(ends_.size(), c.placed ? 1u : 0u);  // a drop no spot takes tells nobody
    // A placed object is out of reach; a wrongly dropped one can be taken again.
    EXPECT_EQ(piece->m_collider2D->enabled(), !c.placed);
}

// The cases lie around a distance of 0.2. Without near, 0.19 is placed and 0.2 is not; with near
// set, 0.25 is placed and 0.19 is not.
INSTANTIATE_TEST_SUITE_P(Drops, DropDistanceTest,
                         ::testing::Values(DropCase{"JustInside", 0.19f, false, true},
                                           DropCase{"OnTheThreshold", 0.2f, false, false},
                                           DropCase{"NearSetAndFar", 0.25f, true, true},
                                           DropCase{"NearSetAndClose", 0.19f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTriggerTest, ASpotWithOccupyNumOneTakesTwoAndTheThirdGoesToTheNext) {
    DragTarget* first = Spot({0, 0, 0}, 1);
    DragTarget* second = Spot({0.05f, 0, 0}, 1);
    std::vector<DragTrigger*> pieces;
    for (int i = 0; i < 3; ++i) {
        // Each piece lies 0.02 from the first spot and 0.03 from the second, well within reach of
        // both, so only how full the spots are decides where it goes.
        pieces.push_back(Draggable({0.02f, 0, 0}));
        pieces.back()->target = {first, second};
    }
    Frames(1);
    // Drops are judged in this order. The first spot still takes a piece when occupy equals
    // occupyNum, so it reaches 2 before it counts as full and the third piece moves on to the
    // second spot.
    for (DragTrigger* p : pieces) p->OnEndDrag();
    EXPECT_EQ(first->occupy, 2);
    EXPECT_TRUE(first->IsOccupy());
    EXPECT_EQ(second->occupy, 1);
    for (DragTrigger* p : pieces) EXPECT_TRUE(p->dragCorrect);
}

TEST_F(DragTriggerTest, AWrongDropKeepsItsColliderAndTheFingerCanDragItAgain) {
    DragTarget* spot = Spot({1.5f, -2, 0});
    DragTrigger* piece = Draggable({-1.5f, -2, 0});
    piece->target = {spot};
    Frames(2);

    Drag({-1.5f, -2, 0}, {0.5f, 0.5f, 0});  // nowhere near the spot
    EXPECT_FALSE(piece->dragCorrect);
    EXPECT_TRUE(piece->m_collider2D->enabled());
    // In this mode a refused piece stays where it was let go, so the next drag has to pick it up
    // at (0.5, 0.5).
    EXPECT_NEAR(piece->transform()->position().x, 0.5f, 0.02f);
    EXPECT_TRUE(ends_.empty());

    // Ends 0.05 beside the spot, which is close enough. The piece is not pulled onto the spot,
    // hence the x of 1.55 expected further down.
    Drag({0.5f, 0.5f, 0}, {1.55f, -2, 0});  // picked up again and put on the spot
    EXPECT_TRUE(piece->dragCorrect);
    EXPECT_FALSE(piece->m_collider2D->enabled());
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_EQ(spot->occupy, 1);

    // The collider was switched off by the placing, so the finger finds nothing to pick up here.
    Drag({1.55f, -2, 0}, {-1, 3, 0});  // placed: the finger no longer moves it
    EXPECT_NEAR(piece->transform()->position().x, 1.55f, 0.02f);
    EXPECT_EQ(ends_.size(), 1u);
}

TEST_F(DragTriggerTest, AnAdsorbedObjectSnapsHomeDuringTheDragAndThePutManagerEndsTheLevelOnce) {
    GameObject* homeA = GameObject::Create("HomeA");
    homeA->transform()->SetPosition({-1, 3, 0});
    GameObject* homeB = GameObject::Create("HomeB");
    homeB->transform()->SetPosition({1, 3, 0});
    // For adsorbed pieces the parent is the home they snap to, so no target list is set.
    DragTrigger* a = Draggable({-1, -2, 0}, homeA, DragMode::adsorbed);
    DragTrigger* b = Draggable({1, -2, 0}, homeB, DragMode::adsorbed);
    GameObject* hint = GameObject::Create("Hint");
    hint->SetActive(false);
    a->TargetGroundObj = hint;
    auto* put = GameObject::Create("Put")->AddComponent<PutManager>();
    // The level ends only when both listed pieces are placed, so the first one alone must leave
    // ends at 0.
    put->dragTriggers = {a, b};
    CountEnds();
    Frames(2);

    // The finger passes over home and goes on: the object stays home.
    Drag({-1, -2, 0}, {-1, 4.5f, 0});
    EXPECT_TRUE(a->dragCorrect);
    // Home is the parent, so a local position of zero means exactly at home, even though the
    // finger went on to y 4.5.
    EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(ends, 0);  // one of two placed
    EXPECT_FALSE(hint->activeSelf());  // shown while dragged, gone once placed

    Drag({1, -2, 0}, {1, 3.05f, 0});
    EXPECT_TRUE(b->dragCorrect);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lastFinish);
    // Repeats the last notice by hand, at a moment when all pieces are placed and the end
    // condition still holds.
    put->OnEndDrag(b, homeB);  // a later notification ends nothing more
    EXPECT_EQ(ends, 1);
}

TEST_F(DragTriggerTest, ANeverJudgedObjectTellsNobody) {
    GameObject* home = GameObject::Create("Home");
    // The piece lies right on its home, so distance cannot be the reason for the silence; only the
    // mode can.
    DragTrigger* piece = Draggable({0, 0, 0}, home, DragMode::none);
    int starts = 0;
    auto h = DragTriggerListener::Action_OnStartDrag.Add([&](DragTrigger*) { ++starts; });
    Frames(1);
    piece->OnStartDrag();
    piece->OnEndDrag();
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    DragTriggerListener::Action_OnStartDrag.Remove(h);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(ends_.empty());
    EXPECT_TRUE(piece->m_collider2D->enabled());
}

TEST_F(DragTriggerTest, ATapOnTheClickLayerReachesItsTriggerAndOnlyThere) {
    GameObject::Create("Listener")->AddComponent<ClickTriggerListener>();
    GameObject* tappable = GameObject::Create("Tappable");
    tappable->layer = engine::LayerMask::NameToLayer("ClickTrigger");
    tappable->transform()->SetPosition({-1, 0, 0});
    tappable->AddComponent<engine::BoxCollider2D>();
    tappable->AddComponent<ClickTrigger>();
    // Built like the tappable object apart from its layer and place, so the layer is what keeps
    // its tap from counting.
    GameObject* plain = GameObject::Create("Plain");  // default layer
    plain->transform()->SetPosition({1.5f, 0, 0});
    plain->AddComponent<engine::BoxCollider2D>();
    plain->AddComponent<ClickTrigger>();
    int clicks = 0;
    auto h = ClickTriggerListener::Action_OnClick.Add([&] { ++clicks; });
    Frames(2);

    Down(kMouse, ScreenOf({1.5f, 0, 0}));
    Up(kMouse, ScreenOf({1.5f, 0, 0}));
    EXPECT_EQ(clicks, 0);
    Down(kMouse, ScreenOf({-1, 0, 0}));
    Frames(2);  // holding is not tapping again
    Up(kMouse, ScreenOf({-1, 0, 0}));
    ClickTriggerListener::Action_OnClick.Remove(h);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragTriggerTest, ARoundImageIsHitOnlyInsideItsCircle) {
    GameObject* go = GameObject::Create("Round");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    auto* image = go->AddComponent<TestImageCustomCollideerRect>();
    // With radius 40, (30, 20) is about 36 from the centre and hits. (45, 45) is about 64 away and
    // misses, though it is inside the square's half width of 50.
    go->AddComponent<engine::CircleCollider2D>()->radius = 40;
    Frames(1);
    EXPECT_TRUE(image->IsRaycastLocationValid({0, 0}));
    EXPECT_TRUE(image->IsRaycastLocationValid({30, 20}));
    EXPECT_FALSE(image->IsRaycastLocationValid({45, 45}));  // in the square, outside the circle
}


struct UiDragCase {
    const char* name;
    bool isPrecision;
    engine::Vector2 expectedCentre;  // screen point the element's centre ends on
};

class DragUITest : public DragTriggerTest, public ::testing::WithParamInterface<UiDragCase> {};

TEST_P(DragUITest, TheElementFollowsThePointer) {
    const UiDragCase& c = GetParam();
    GameObject* button = MakeInterfaceButton({300, 500}, {120, 120});
    auto* drag = button->AddComponent<DragUI>();
    drag->isPrecision = c.isPrecision;
    // This ends counts the element's drag ends and hides the fixture's counter of level ends.
    int begins = 0, ends = 0;
    drag->action_OnBeginDrag = [&](engine::PointerEventData&) { ++begins; };
    drag->action_OnEndDrag = [&](engine::PointerEventData&) { ++ends; };
    Frames(1);
    // The grab is (30, 20) off the centre at (300, 500), and the pointer then travels (150, 100).
    // Keeping the offset puts the centre at (450, 600); centring on the pointer puts it at (480,
    // 620).
    Down(kMouse, {330, 520});  // grabbed off its centre
    for (int i = 1; i <= 10; ++i) Move(kMouse, {330.0f + 15.0f * i, 520.0f + 10.0f * i});
    Up(kMouse, {480, 620});
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    auto* rt = button->GetComponent<engine::RectTransform>();
    // The anchored position is measured from the middle of the screen here, so half the screen
    // size is added to get a screen point.
    const engine::Vector2 centre = rt->anchoredPosition() + engine::Vector2(kScreenWidth / 2.0f, kScreenHeight / 2.0f);
    EXPECT_NEAR(centre.x, c.expectedCentre.x, 1.0f);
    EXPECT_NEAR(centre.y, c.expectedCentre.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Grabs, DragUITest,
                         ::testing::Values(UiDragCase{"KeepsTheGrabOffset", true, {450, 600}},
                                           UiDragCase{"CentresOnThePointer", false, {480, 620}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon
