// The erase mini-game's companion painter on a canvas image of its own,
// while the game's erase level plays: strokes that reveal its picture, the
// undo steps, the press-to-press mode, the stroke that ends the stage, and
// the guards (beside the canvas, after the play, a long session).
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/special/Erase/ErasePaint.h"
#include "game/special/Erase/EraseTestSupport.h"

namespace salon::testing {
namespace {

using engine::Vector2;

// The canvas: 200 x 200 screen pixels from (260, 540).
constexpr float kLeft = 260.0f, kBottom = 540.0f, kSide = 200.0f;

// Paints on a canvas image with mouse strokes while stage 1 of the erase level is running, then
// reads the result from the canvas texture, the painter's fill count and its list of records.
// SetUp opens the level first, builds the canvas and its event system, and activates the painter
// last, once its textures and image are set. Picture, canvas texture and screen square are all 200
// units wide, so one screen pixel matches one texel, which the stroke and lookup helpers rely on.
class ErasePaintTest : public EraseTest {
protected:
    void SetUp() override {
        EraseTest::SetUp();
        ASSERT_TRUE(Open(1));
        engine::GameObject* canvas = engine::GameObject::Create("PaintCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* imageObject = engine::GameObject::Create("Canvas image", canvas->transform());
        auto* rt = imageObject->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({kSide, kSide});
        // Moves from corner-based screen pixels to an offset from the screen centre: the square's
        // own centre is (360, 640), and half the screen size is taken off each axis.
        rt->SetAnchoredPosition({kLeft + kSide / 2 - kScreenWidth / 2.0f, kBottom + kSide / 2 - kScreenHeight / 2.0f});
        image = imageObject->AddComponent<engine::RawImage>();

        picture = std::make_shared<engine::Texture2D>(200, 200);
        picture->Fill({250, 120, 170, 255});
        target = std::make_shared<engine::Texture2D>(200, 200);
        // The image and the painter share this one texture, so what is painted can be read through
        // `target`.
        image->texture = target;

        engine::GameObject* go = engine::GameObject::Create("Painter");
        go->SetActive(false);
        paint = go->AddComponent<ErasePaint>();
        paint->mainTexture = picture;
        paint->targetTexture = target;
        paint->targetRawImage = image;
        // The corner is given as fractions of the screen, and the three pairs get the same values,
        // so they all describe the same lower left corner.
        for (float* f : {&paint->WidthFloat, &paint->XWidthFloat, &paint->PadWidthFloat}) *f = kLeft / kScreenWidth;
        for (float* f : {&paint->HeightFloat, &paint->XHeightFloat, &paint->PadHeightFloat})
            *f = kBottom / kScreenHeight;
        go->SetActive(true);
        Frames(1);
    }
    // A stroke from `a` to `b` in steps of 10 pixels, released at `b`.
    void Stroke(Vector2 a, Vector2 b) {
        Down(kMouse, a);
        // The + 1 keeps the count above zero, so a stroke with equal ends does not divide by zero.
        // A distance of 100 gives 11 moves of about 9 pixels.
        const int steps = static_cast<int>(Vector2::Distance(a, b) / 10.0f) + 1;
        for (int i = 1; i <= steps; ++i) Move(kMouse, a + (b - a) * (static_cast<float>(i) / steps));
        Up(kMouse, b);
    }
    // The canvas texel under a screen point.
    engine::Color32 CanvasAt(Vector2 screen) const {
        // Subtracting the corner gives the texel: screen point (350, 600) reads texel (90, 60).
        // The point must lie on the canvas.
        return target->GetPixel32(static_cast<int>(screen.x - kLeft), static_cast<int>(screen.y - kBottom));
    }

    engine::RawImage* image = nullptr;
    // Shared ownership keeps both textures readable after a test destroys the painter.
    std::shared_ptr<engine::Texture2D> picture, target;
    ErasePaint* paint = nullptr;
};

TEST_F(ErasePaintTest, ALineStrokeRevealsThePictureOnTheCanvasAndIsAStepThatCanBeUndoneAndRedone) {
    EXPECT_EQ(paint->AllFilling, 200 * 200);
    EXPECT_EQ(picture->GetPixel32(10, 10).a, 0) << "the picture hides while it is painted";
    EXPECT_EQ(CanvasAt({300, 600}).a, 0);
    paint->SetLineType(TextureLineType::line);
    Stroke({300, 600}, {400, 600});
    EXPECT_EQ(CanvasAt({350, 600}), (engine::Color32{250, 120, 170, 255}));
    EXPECT_EQ(CanvasAt({350, 700}).a, 0) << "away from the stroke";
    EXPECT_GT(paint->currentFilling, 0);
    // One stroke gives two records, because the blank canvas before it is a step as well; StepUp
    // needs it to go back to.
    ASSERT_EQ(paint->textureRecords.size(), 2u);

    paint->StepUp();
    EXPECT_EQ(CanvasAt({350, 600}).a, 0);
    paint->StepDown();
    EXPECT_EQ(CanvasAt({350, 600}).a, 255);
    paint->ClearTexture();
    EXPECT_EQ(CanvasAt({350, 600}).a, 0);
    EXPECT_EQ(paint->currentFilling, 0);

    // Destroyed at once, so the picture can be checked on the next line; `paint` must not be used
    // afterwards.
    engine::DestroyImmediate(paint->gameObject());
    EXPECT_EQ(picture->GetPixel32(10, 10).a, 255) << "the picture goes back as loaded";
}

TEST_F(ErasePaintTest, AStrokeBesideTheCanvasOrAfterThePlayPaintsNothing) {
    paint->SetLineType(TextureLineType::line);
    // This path lies left of x 260 and below y 540, so no point of it touches the canvas.
    Stroke({100, 300}, {200, 300});
    EXPECT_EQ(paint->currentFilling, 0);
    manager->NextLevel();  // the level ends
    // The same path paints in the line stroke test, so an empty canvas here comes from the ended
    // play and not from the position.
    Stroke({300, 600}, {400, 600});
    EXPECT_EQ(paint->currentFilling, 0);
    EXPECT_EQ(CanvasAt({350, 600}).a, 0);
}

TEST_F(ErasePaintTest, DotLineJoinsOnePressToTheNext) {
    paint->SetLineType(TextureLineType::dotLine);
    Down(kMouse, {300, 600});
    Up(kMouse, {300, 600});
    EXPECT_EQ(paint->currentFilling, 0) << "the first press only remembers its point";
    Down(kMouse, {400, 640});
    Up(kMouse, {400, 640});
    EXPECT_GT(paint->currentFilling, 0);
    // Two presses leave a single new step beside the starting record, since the first press draws
    // nothing.
    EXPECT_EQ(paint->textureRecords.size(), 2u);
}

TEST_F(ErasePaintTest, AnEraseLineStrokeEndsTheStageWhenTheFingerLifts) {
    paint->SetLineType(TextureLineType::eraseLine);
    // Choosing the type also sets the width, so it is checked before any stroke is made.
    EXPECT_EQ(paint->lineWidth, 30);
    Stroke({300, 600}, {400, 600});
    EXPECT_GT(paint->currentFilling, 0);
    EXPECT_EQ(CanvasAt({350, 600}).a, 0) << "an erase stroke only counts";
    // A single stroke across half the canvas width is enough to end the play; the canvas need not
    // be covered.
    EXPECT_FALSE(manager->gameIsPlay);
}

TEST_F(ErasePaintTest, ALongSessionKeepsABoundedHistory) {
    paint->SetLineType(TextureLineType::line);
    // Eight presses more than the limit, each a tap on the same point, push the history past its
    // bound.
    for (size_t i = 0; i < ErasePaint::kMaxRecords + 8; ++i) {
        Down(kMouse, {300, 600});
        Up(kMouse, {300, 600});
    }
    EXPECT_EQ(paint->textureRecords.size(), ErasePaint::kMaxRecords);
    // The index counts from zero, so the last record is the current one even after old records
    // were dropped.
    EXPECT_EQ(paint->index, static_cast<int>(ErasePaint::kMaxRecords) - 1);
}

}  // namespace
}  // namespace salon::testing
