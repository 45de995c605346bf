/*
 * Renders a canvas and reads pixels back to check what images, masks, camera pictures and text
 * really put on the screen. Tests place elements in canvas coordinates, call Render and then
 * sample points through AtCanvas, or scan the pixels themselves for text. A change to an element
 * shows up in the samples only after another Render. The radial fill's shape is also tested on its
 * own, as a polygon without any scene.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class CanvasDrawing : public testing::UiScene {
protected:
    // Takes a point measured from the canvas centre, as MakeImage does, and truncates it to a
    // whole pixel. Sample points should therefore stay clear of edges.
    Color32 AtCanvas(Vector2 p) const {
        Vector2 s = ScreenOf(p);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    const Color32 black{0, 0, 0, 255};
    const Color32 red{255, 0, 0, 255};
};

TEST_F(CanvasDrawing, ImagesDrawInHierarchyOrderWithGroupFadesAndMasks) {
    MakeImage("Back", {0, 0}, {100, 100}, Color::red());
    Image* front = MakeImage("Front", {0, 0}, {40, 40}, Color::blue());
    Render();
    EXPECT_EQ(AtCanvas({0, 0}), Color32(0, 0, 255, 255));
    // The front image ends at 20 and the back one at 50, so 45 shows the back alone and 60 the
    // cleared background.
    EXPECT_EQ(AtCanvas({45, 0}), red);
    EXPECT_EQ(AtCanvas({60, 0}), black);

    front->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Render();
    EXPECT_EQ(AtCanvas({0, 0}), red);

    Image* viewport = MakeImage("Viewport", {0, -100}, {40, 40}, Color::white());
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // The mask covers y from -120 to -80 and x up to 20; the content covers y from -110 to -90 and
    // x up to 60. So (0, -115) is in the mask but off the content, and (30, -100) is the reverse.
    MakeImage("Content", {0, 0}, {120, 20}, Color::green(), viewport->transform());
    Render();
    EXPECT_EQ(AtCanvas({0, -100}), Color32(0, 255, 0, 255));
    EXPECT_EQ(AtCanvas({0, -115}), black);  // the mask's own picture is hidden
    EXPECT_EQ(AtCanvas({30, -100}), black); // outside the mask
}

TEST_F(CanvasDrawing, FilledImagesShowTheirShare) {
    Image* bar = MakeImage("Bar", {0, 100}, {100, 20}, Color::red());
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar runs from -50 to 50, so 30 percent from the left ends at -20: -25 is filled and -15
    // is not.
    bar->fillAmount = 0.3f;
    Image* ring = MakeImage("Ring", {0, -50}, {100, 100}, Color::red());
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 0;  // from the bottom
    ring->fillAmount = 0.25f;
    Render();
    EXPECT_EQ(AtCanvas({-40, 100}), red);
    EXPECT_EQ(AtCanvas({-25, 100}), red);
    EXPECT_EQ(AtCanvas({-15, 100}), black);
    EXPECT_EQ(AtCanvas({-20, -70}), red);    // clockwise from the bottom: the lower-left quarter
    EXPECT_EQ(AtCanvas({20, -70}), black);
    EXPECT_EQ(AtCanvas({-20, -30}), black);
    // Both directions are reversed: the bar now fills from 20 to 50, and the ring's quarter moves
    // from the lower left to the lower right.
    bar->fillOrigin = 1;  // from the right
    ring->fillClockwise = false;
    Render();
    EXPECT_EQ(AtCanvas({40, 100}), red);
    EXPECT_EQ(AtCanvas({-40, 100}), black);
    EXPECT_EQ(AtCanvas({20, -70}), red);
    EXPECT_EQ(AtCanvas({-20, -70}), black);
}

TEST(RadialFill, PolygonsFollowOriginDirectionAndAmount) {
    using FM = Image::FillMethod;
    // Looks for a vertex within a thousandth of the point. Neither the order nor the number of
    // vertices is checked.
    auto contains = [](const std::vector<Vector2>& poly, Vector2 p) {
        for (const Vector2& q : poly)
            if ((q - p).sqrMagnitude() < 1e-6f) return true;
        return false;
    };
    EXPECT_TRUE(Image::RadialFillPolygon(FM::Radial360, 0, 0.0f, true).empty());
    // The polygon lives in a unit square with (0, 0) at the bottom left. Half a clockwise turn
    // from the bottom sweeps the left side, so both left corners belong to it and (1, 1) does not.
    auto half = Image::RadialFillPolygon(FM::Radial360, 0, 0.5f, true);
    EXPECT_TRUE(contains(half, {0.5f, 0.0f}));  // starts at the bottom
    EXPECT_TRUE(contains(half, {0, 0}));
    EXPECT_TRUE(contains(half, {0, 1}));
    EXPECT_TRUE(contains(half, {0.5f, 1.0f}));  // half way round: the top
    EXPECT_FALSE(contains(half, {1, 1}));
    // A full quarter turn about a corner covers the whole square, including the corner opposite.
    auto corner = Image::RadialFillPolygon(FM::Radial90, 0, 1.0f, true);
    EXPECT_TRUE(contains(corner, {1, 1}));
    auto top = Image::RadialFillPolygon(FM::Radial180, 2, 0.5f, true);
    EXPECT_TRUE(contains(top, {0.5f, 1.0f}));   // centre of the top edge
    EXPECT_TRUE(contains(top, {1.0f, 1.0f}));   // starts to the right
    EXPECT_TRUE(contains(top, {0.5f, 0.0f}));   // a quarter turn: straight down
}

TEST_F(CanvasDrawing, PreserveAspectAndNativeSize) {
    Image* image = MakeImage("Photo", {0, 0}, {100, 100}, Color::white());
    image->sprite = SolidSprite(red, 10);
    // Twice as wide as high, so fitting it into the square box leaves empty bands above and below:
    // the picture ends 25 units from the centre.
    auto wide = std::make_shared<Texture2D>(40, 20);
    wide->Fill(red);
    image->sprite = Sprite::Create(wide, Rect(0, 0, 40, 20), {0.5f, 0.5f});
    image->preserveAspect = true;
    Render();
    EXPECT_EQ(AtCanvas({0, 20}), red);
    EXPECT_EQ(AtCanvas({0, 30}), black);  // 100 x 50 inside the 100 x 100 box
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(40, 20));
}

TEST_F(CanvasDrawing, RawImageShowsACameraPicture) {
    auto rt = std::make_shared<RenderTexture>(16, 16, 0);
    GameObject* go = GameObject::Create("Photo Camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    cam->targetTexture = rt;
    cam->backgroundColor = Color::green();
    // Fills the texture once by hand. The camera is then switched off, so the canvas shows the
    // stored picture.
    cam->Render();
    cam->SetEnabled(false);
    Image* holder = MakeImage("Holder", {0, 0}, {50, 50}, Color::white());
    // The holder lends its rectangle only. With its white image off, the green can come from
    // nowhere but the RawImage.
    holder->SetEnabled(false);
    RawImage* raw = holder->gameObject()->AddComponent<RawImage>();
    raw->texture = rt;
    Render();
    EXPECT_EQ(AtCanvas({0, 0}), Color32(0, 255, 0, 255));
}

TEST_F(CanvasDrawing, ChineseTextRendersInkInItsRectangleWithAlignmentAndGradient) {
    GameObject* go = GameObject::Create("Label", canvasObject->transform());
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({180, 60});
    Text* text = go->AddComponent<Text>();
    text->text = "截屏了一张照片";
    text->fontSize = 24;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    Render();
    ASSERT_NE(text->rasterTexture(), nullptr);
    int ink = 0, outside = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            // Half the 180 x 60 box in each direction. The brightness limit on the next line keeps
            // faint glyph edges out of both counts.
            bool inBox = std::abs(x - screenWidth / 2) < 90 && std::abs(y - screenHeight / 2) < 30;
            bool lit = At(x, y).r > 128;
            (inBox ? ink : outside) += lit;
        }
    EXPECT_GT(ink, 150);
    EXPECT_EQ(outside, 0);

    // Gradient: red at the top of the glyphs, blue at their bottom.
    text->SetGradient(Color32(255, 0, 0, 255), Color32(0, 0, 255, 255));
    Render();
    int topRed = 0, bottomBlue = 0;
    for (int x = screenWidth / 2 - 90; x < screenWidth / 2 + 90; ++x) {
        for (int dy = 0; dy < 10; ++dy) {
            // Samples rows 4 to 13 pixels above and below the middle. Black background has equal
            // red and blue, so the margin of 40 counts inked pixels alone and skips the blended
            // tones near the centre.
            Color32 hi = At(x, screenHeight / 2 + 4 + dy), lo = At(x, screenHeight / 2 - 4 - dy);
            topRed += hi.r > hi.b + 40;
            bottomBlue += lo.b > lo.r + 40;
        }
    }
    EXPECT_GT(topRed, 20);
    EXPECT_GT(bottomBlue, 20);
}

TEST_F(CanvasDrawing, BestFitShrinksTextToItsBox) {
    GameObject* go = GameObject::Create("Title", canvasObject->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({120, 30});
    Text* text = go->AddComponent<Text>();
    text->text = "恭喜你完成了今天的化妆";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 6;
    text->resizeTextMaxSize = 60;
    Render();
    // At size 20 about six full-width characters fit across 120, so eleven need two rows, some 40
    // high in a box of 30. The fitted size must come out smaller than that, yet not below the
    // minimum of 6.
    EXPECT_LT(text->cachedFontSize(), 20);
    EXPECT_GE(text->cachedFontSize(), 6);
    // One pixel more than the box is allowed, for rounding.
    EXPECT_LE(text->rasterTexture()->width(), 121);
}

}  // namespace
}  // namespace engine
