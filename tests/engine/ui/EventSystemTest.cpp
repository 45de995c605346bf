/*
 * Checks how pointer input finds a UI element and which handlers then hear of it. Some tests ask
 * ui::RaycastAll directly about order, masks, groups and cameras; others feed presses, moves and
 * releases frame by frame and look at button clicks or at the calls a PointerRecorder has noted.
 * The last test builds its own scene in the real frame loop and lets an input script do the
 * tapping.
 */
#include <gtest/gtest.h>

#include "../render/MediaLayerTest.h"
#include "UiScene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Media.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// Writes down the order in which pointer events arrive, so a test can compare a whole gesture with
// one list.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    std::vector<std::string> calls;
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Consecutive drag calls are folded into one entry, so the expected list does not depend
        // on how many frames the pointer moved. The distance still adds up in dragged on each
        // call.
        if (calls.empty() || calls.back() != "drag") calls.push_back("drag");
        dragged += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
};

class EventSystemTest : public testing::UiScene {
protected:
    // Press, move and release must carry the same key to count as one gesture.
    const PointerKey mouse{PointerSource::Mouse, 0};
};

TEST_F(EventSystemTest, TheTopmostRaycastTargetIsPickedAndOthersAreSkipped) {
    Image* back = MakeImage("Back", {0, 0}, {100, 100}, Color::white());
    Image* front = MakeImage("Front", {0, 0}, {60, 60}, Color::white());
    Image* label = MakeImage("Label", {0, 0}, {20, 20}, Color::white());
    label->raycastTarget = false;  // decorations let the pointer through
    ui::UpdateLayout();
    // Hits come topmost first. The centre lies inside all three images, yet the label is left out,
    // so two remain.
    auto hits = ui::RaycastAll(ScreenOf({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), front->gameObject());
    EXPECT_EQ(hits[1].gameObject.get(), back->gameObject());
    // At x = 45 the point is past the front image's half width of 30 but within the back one's 50;
    // at 80 it is outside both.
    hits = ui::RaycastAll(ScreenOf({45, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), back->gameObject());
    EXPECT_TRUE(ui::RaycastAll(ScreenOf({80, 0})).empty());

    // A later sibling is on top; moving it first puts it below.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(ui::RaycastAll(ScreenOf({0, 0}))[0].gameObject.get(), back->gameObject());
    // A group that does not block, and a canvas without a raycaster, are not hit.
    back->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // The back image is on top by now, so the front one comes first only because the group lets
    // the pointer pass.
    EXPECT_EQ(ui::RaycastAll(ScreenOf({0, 0}))[0].gameObject.get(), front->gameObject());
    canvasObject->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(ui::RaycastAll(ScreenOf({0, 0})).empty());
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTopAndMasksCutOffChildren) {
    Image* low = MakeImage("Low", {0, 0}, {100, 100}, Color::white());
    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<RectTransform>();
    Canvas* popupCanvas = popup->AddComponent<Canvas>();
    // The popup is a canvas of its own and needs its own raycaster to be hit at all.
    popup->AddComponent<GraphicRaycaster>();
    popupCanvas->sortingOrder = 5;
    canvas->sortingOrder = 0;
    GameObject* item = GameObject::Create("Item", popup->transform());
    item->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
    item->AddComponent<Image>();
    ui::UpdateLayout();
    EXPECT_EQ(ui::RaycastAll(ScreenOf({0, 0}))[0].gameObject.get(), item);
    // The change takes effect on the next raycast with no layout in between, and it also keeps the
    // popup beneath everything in the mask checks that follow.
    popupCanvas->sortingOrder = -1;
    EXPECT_EQ(ui::RaycastAll(ScreenOf({0, 0}))[0].gameObject.get(), low->gameObject());

    // A masked child reaches only as far as its mask.
    Image* viewport = MakeImage("Viewport", {0, 0}, {50, 50}, Color::white());
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* wide = MakeImage("Wide", {0, 0}, {200, 20}, Color::white(), viewport->transform());
    ui::UpdateLayout();
    EXPECT_EQ(ui::RaycastAll(ScreenOf({20, 0}))[0].gameObject.get(), wide->gameObject());
    // The wide image reaches to x = 100 by its own rect, but its viewport ends at 25. At 40 the
    // hit therefore falls through to the low image, which ends at 50.
    EXPECT_EQ(ui::RaycastAll(ScreenOf({40, 0}))[0].gameObject.get(), low->gameObject());
}

TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsTheTouchOverAnElement) {
    MakeImage("Button", {0, 0}, {80, 80}, Color::white());
    PointerFrame([&] { InputFeed::PointerDown(mouse, ScreenOf({0, 0})); });
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_TRUE(events->IsPointerOverGameObject());  // the mouse is the same finger
    // The element reaches 40 units from its centre, so (90, 90) is off it and (10, 10) is back on
    // it, with the pointer held down throughout.
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({90, 90})); });
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({10, 10})); });
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    PointerFrame([&] { InputFeed::PointerUp(mouse, ScreenOf({10, 10})); });
    EXPECT_FALSE(events->IsPointerOverGameObject(0));  // a lifted finger is over nothing
    EXPECT_FALSE(events->IsPointerOverGameObject(3));  // no such finger
}

TEST_F(EventSystemTest, ATapOnAButtonCallsItsListenersOnlyWhenPressedAndReleasedOnIt) {
    Image* image = MakeImage("Start", {0, 0}, {100, 60}, Color::white());
    Button* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    // The id is kept because a lambda has no target to be removed by; RemoveListener takes it
    // further down.
    int id = button->onClick.AddListener([&] { ++clicks; });
    Tap(ScreenOf({10, 5}));
    EXPECT_EQ(clicks, 1);

    // Pressed on it, released off it: no click.
    PointerFrame([&] { InputFeed::PointerDown(mouse, ScreenOf({0, 0})); });
    // The button ends 30 units above its centre, so at 100 the pointer has clearly left it.
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({0, 100})); });
    PointerFrame([&] { InputFeed::PointerUp(mouse, ScreenOf({0, 100})); });
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 1);
    // Made interactable again first, so that the missing click can be put down to the removed
    // listener alone.
    button->interactable = true;
    button->onClick.RemoveListener(id);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragEventsGoToTheDragHandlerPastTheThreshold) {
    Image* image = MakeImage("Knob", {0, 0}, {100, 100}, Color::white());
    auto* rec = image->gameObject()->AddComponent<PointerRecorder>();
    PointerFrame([&] { InputFeed::PointerDown(mouse, ScreenOf({0, 0})); });
    // Four units leave no trace in the recorded calls: no "begin" and no "drag" come from this
    // frame.
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({4, 0})); });  // under the threshold
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({30, 0})); });
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({30, 20})); });
    PointerFrame([&] { InputFeed::PointerUp(mouse, ScreenOf({30, 20})); });
    // The press and the drag go to the same object, so the release still clicks.
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
    // The first 4 units went by before the drag began and are not made up for: 30 - 4 = 26 across,
    // then 20 up.
    EXPECT_EQ(rec->dragged, Vector2(26, 20));
}

TEST_F(EventSystemTest, DraggingAwayFromAButtonInsideADraggableCancelsItsClick) {
    Image* list = MakeImage("List", {0, 0}, {150, 150}, Color::white());
    auto* rec = list->gameObject()->AddComponent<PointerRecorder>();
    Image* item = MakeImage("Item", {0, 0}, {60, 60}, Color::white(), list->transform());
    Button* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    PointerFrame([&] { InputFeed::PointerDown(mouse, ScreenOf({0, 0})); });
    // At 15 units up the pointer is still on the button, which reaches to 30. The click is lost
    // because the list took over the drag, not because the release missed.
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({0, 15})); });
    PointerFrame([&] { InputFeed::PointerUp(mouse, ScreenOf({0, 15})); });
    EXPECT_EQ(clicks, 0);
    // No "down", "up" or "click" here: the press belonged to the button, and the list, as the
    // nearest drag handler above it, received the drag alone.
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(EventSystemTest, ACameraCanvasIsHitThroughItsCamera) {
    // With the camera at (3, 0) and an orthographic size of 2, world coordinates are nothing like
    // pixels, so a hit requires converting the point through this camera.
    Camera* cam = MakeCamera(2.0f, {3, 0});
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    Image* image = MakeImage("Corner", {0, 0}, {40, 40}, Color::white());
    image->rectTransform()->SetAnchorMin({0, 0});
    image->rectTransform()->SetAnchorMax({0, 0});
    image->rectTransform()->SetAnchoredPosition({20, 20});
    ui::UpdateLayout();
    // The image is anchored to the bottom-left corner with its centre at (20, 20), so it covers
    // pixels 0 to 40. The point at x = 10 is inside and the one at 60 is not.
    auto hits = ui::RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].eventCamera, cam);
    EXPECT_TRUE(ui::RaycastAll({60, 10}).empty());
}

// The whole path of a run: the input script feeds the frame loop's input
// phase, the event system finds the button, the listener runs.
class EventSystemInTheFrameLoop : public MediaLayerTest {};

// This fixture is not a UiScene, so the canvas, raycaster and event system are put together by
// hand once the media layer has started.
TEST_F(EventSystemInTheFrameLoop, AScriptedTapReachesAButton) {
    media::Options options;
    options.width = 300;
    options.height = 600;
    ASSERT_TRUE(media::Start(options));
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* go = GameObject::Create("Next", root->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({100, 50});
    go->AddComponent<Image>();
    Button* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    InputScript script;
    // Presses on frame 2 at the middle of the 300 x 600 window, where the button sits by default.
    // The listener must wait for the release, hence the two checks around the extra frames.
    script.Tap(2, {150, 300});
    Input::Play(script);
    Engine::StepFrames(3);
    EXPECT_EQ(clicks, 0);  // pressed on frame 2, not yet released
    Engine::StepFrames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
