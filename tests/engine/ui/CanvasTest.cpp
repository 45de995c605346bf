/*
 * Checks how a canvas gets its size and how RectTransforms follow it, first with the scaler's
 * arithmetic alone and then in a live scene. The scene tests change the screen size, a transform
 * or the canvas's render mode, run ui::UpdateLayout and compare the resulting rects, corners and
 * positions. Layout runs between such a change and its checks, whereas values set through a
 * RectTransform's own setters are read back at once.
 */
#include <gtest/gtest.h>

#include "UiScene.h"

namespace engine {
namespace {

TEST(CanvasScalerMath, MatchBlendsWidthAndHeightInLogScale) {
    CanvasScaler s;
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1080, 1920};
    struct Case {
        float w, h, match, expected;
    };
    // At 768 x 1024 the width ratio is 0.711 and the height ratio 0.533. Halfway between them in
    // log scale is their geometric mean, 0.616, where a plain average would give 0.622; the 1e-4
    // tolerance tells the two apart. In the last case the width ratio is 1 and adds nothing, so
    // the height ratio 1.219 to the power 0.34 remains, about 1.070.
    for (const Case& c : {Case{1080, 1920, 0.4f, 1.0f}, Case{768, 1024, 0.0f, 768.0f / 1080.0f},
                          Case{768, 1024, 1.0f, 1024.0f / 1920.0f},
                          Case{768, 1024, 0.5f, std::sqrt((768.0f / 1080.0f) * (1024.0f / 1920.0f))},
                          Case{1080, 2340, 0.34f, std::pow(2.0f, 0.34f * std::log2(2340.0f / 1920.0f))}}) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.expected, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    }
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    // Expand takes the smaller ratio, 0.533, and Shrink the larger, 0.711, whatever match value
    // the loop left behind.
    EXPECT_NEAR(s.ScaleFor(768, 1024), 1024.0f / 1920.0f, 1e-5f);
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_NEAR(s.ScaleFor(768, 1024), 768.0f / 1080.0f, 1e-5f);
}

class CanvasLayout : public testing::UiScene {};

TEST_F(CanvasLayout, ScalerSizesTheCanvasAndAnchorsFollowAtTwoScreenShapes) {
    CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.0f;  // follow the width
    // A button anchored to the top-right corner, 50 units in from both edges.
    Image* corner = MakeImage("Corner", {-50, -50}, {100, 100}, Color::red());
    corner->rectTransform()->SetAnchorMin({1, 1});
    corner->rectTransform()->SetAnchorMax({1, 1});
    corner->rectTransform()->SetAnchoredPosition({-50, -50});
    // A panel stretched over the whole canvas less 10 units all round.
    Image* panel = MakeImage("Panel", {}, {-20, -20}, Color::blue());
    // With stretched anchors the size is added to the parent's, so -20 leaves 10 units free on
    // both sides.
    panel->rectTransform()->SetAnchorMin({0, 0});
    panel->rectTransform()->SetAnchorMax({1, 1});

    struct Shape {
        const char* name;
        int w, h;
    };
    // Matching the width gives scale 0.5 and a canvas of 1080 x 1920 at 540 x 960, but scale 0.711
    // and 1080 x 1440 at 768 x 1024. The second shape shows that the canvas height follows the
    // screen and not the reference resolution.
    for (const Shape& s : {Shape{"16:9", 540, 960}, Shape{"4:3", 768, 1024}}) {
        SCOPED_TRACE(s.name);
        Screen::SetSize(s.w, s.h);
        ui::UpdateLayout();
        const float scale = s.w / 1080.0f;
        EXPECT_NEAR(canvas->scaleFactor, scale, 1e-5f);
        Rect canvasRect = canvasObject->GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(canvasRect.width, 1080.0f, 1e-2f);
        EXPECT_NEAR(canvasRect.height, s.h / scale, 1e-2f);
        // The corner element's top-right corner is 0 x 0 units from the screen's.
        Vector3 corners[4];
        corner->rectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].x, static_cast<float>(s.w), 0.05f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(s.h), 0.05f);
        // Index 0 is the bottom-left corner and index 2 the top-right. At scale 0.5 the 100-unit
        // image covers 50 pixels, from 490 to 540.
        EXPECT_NEAR(corners[0].x, s.w - 100 * scale, 0.05f);
        panel->rectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 10 * scale, 0.05f);
        EXPECT_NEAR(corners[2].y, s.h - 10 * scale, 0.05f);
    }
}

TEST_F(CanvasLayout, MovingTheTransformIsTakenOverAsTheAnchoredPosition) {
    Image* image = MakeImage("Item", {10, 20}, {50, 50}, Color::white());
    RectTransform* rt = image->rectTransform();
    ui::UpdateLayout();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(image->transform()->position(), Vector3(screenWidth / 2.0f + 10, screenHeight / 2.0f + 20, 0));
    // This goes past the RectTransform, so the next layout must adopt the new place rather than
    // put the old anchored position back.
    image->transform()->SetLocalPosition({-30, 5, 0});  // a tween moving it
    ui::UpdateLayout();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-30, 5));
    EXPECT_EQ(image->transform()->localPosition(), Vector3(-30, 5, 0));
    // Moving the anchors keeps the anchored position and shifts the element instead: the same
    // (-30, 5) now counts from the screen's corner, no longer from its centre.
    rt->SetAnchorMin({0, 0});  // anchored to the bottom-left corner now
    rt->SetAnchorMax({0, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-30, 5));
    EXPECT_EQ(image->transform()->position(), Vector3(-30, 5, 0));
    // The offset is the lower-left corner relative to the anchor: half of the 50-unit size taken
    // from (-30, 5).
    EXPECT_EQ(rt->offsetMin(), Vector2(-55, -20));
}

TEST_F(CanvasLayout, AWorldCanvasStaysWhereItsTransformPutsIt) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetPosition({3, 4, 5});
    board->AddComponent<RectTransform>()->SetSizeDelta({2, 1});
    board->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    ui::UpdateLayout();
    EXPECT_EQ(board->transform()->position(), Vector3(3, 4, 5));
    EXPECT_EQ(board->GetComponent<RectTransform>()->anchoredPosition(), Vector2(3, 4));
    // The anchored position writes x and y through to the transform and leaves the depth of 5
    // alone.
    board->GetComponent<RectTransform>()->SetAnchoredPosition({1, 1});
    EXPECT_EQ(board->transform()->position(), Vector3(1, 1, 5));
}

TEST_F(CanvasLayout, CameraCanvasFillsTheCameraViewInFrontOfIt) {
    Camera* cam = MakeCamera(5.0f, {1, 2});
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 50;
    ui::UpdateLayout();
    Vector3 corners[4];
    canvasObject->GetComponent<RectTransform>()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].y - corners[0].y, 10.0f, 1e-3f);  // 2 x orthographic size
    EXPECT_NEAR(corners[0].z, 40.0f, 1e-3f);                 // camera z -10 + 50
    // The camera stands off the origin at (1, 2), so projecting the corner back to the screen's
    // edge checks the canvas's position and width as well as its height.
    Vector3 topRight = cam->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(topRight.x, static_cast<float>(screenWidth), 1e-2f);
    EXPECT_NEAR(topRight.y, static_cast<float>(screenHeight), 1e-2f);
}

}  // namespace
}  // namespace engine
