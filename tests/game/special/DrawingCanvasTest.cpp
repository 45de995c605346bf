// The drawing canvas: blending, pencil strokes, stickers placed by the
// press, the eraser, saving and showing the drawing again, and its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/special/DrawingCanvas/DrawingCanvas.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

using engine::Color32;
using engine::Vector2;

// Checks drawing at two levels: first the pixel raster alone, with its blending, strokes, discs
// and clipping, then the canvas component that turns pointer events into raster calls. Canvas
// tests build a 256 x 256 image, so canvas pixels and screen units match one to one, and call the
// pointer handlers directly. A press paints at once, but a drag is only remembered and painted in
// the next frame. Saved drawings pass from one canvas to the next through a file in the data
// directory.
const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

TEST(DrawingBlend, ChannelsMoveByTheNewAlphaAndAlphaTakesTheLarger) {
    struct Case {
        Color32 old, color, expected;
    };
    // Each channel moves by (new - old) * alpha / 255, cut toward zero. In the third case red
    // changes by -100.4, cut to -100, giving 100, and green by 77.8, cut to 77, giving 177. Alpha
    // is the larger of the two, max(100, 128) = 128.
    const Case cases[] = {
        {{200, 100, 50, 255}, {0, 0, 0, 0}, {200, 100, 50, 255}},        // alpha 0 changes no channel
        {{200, 100, 50, 255}, {10, 20, 30, 255}, {10, 20, 30, 255}},     // opaque replaces
        {{200, 100, 50, 100}, {0, 255, 50, 128}, {100, 177, 50, 128}},  // half way, whole numbers
        {{0, 0, 0, 0}, {255, 0, 0, 51}, {51, 0, 0, 51}},
    };
    for (const Case& c : cases) {
        Color32 got = TextureDrawingAux::Blend(c.old, c.color);
        EXPECT_EQ(got, c.expected) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    }
}

TEST(DrawingRaster, APencilStrokeDrawsEachPixelOnceWithRoundEnds) {
    TextureDrawingAux aux(40, 20);
    aux.Clear(kWhite);
    // Half-transparent on purpose: one blend over white gives 127 and a second would give 64, so a
    // pixel painted twice shows up. Opaque black would hide it.
    const Color32 halfBlack{0, 0, 0, 128};
    aux.DrawPencil({10, 10}, {20, 10}, 3, halfBlack, false);  // radius 3
    const Color32 once = TextureDrawingAux::Blend(kWhite, halfBlack);
    // On the line, at both ends (where end discs and band overlap) and
    // between: blended exactly once.
    for (int x : {10, 11, 15, 20}) EXPECT_EQ(aux.GetPixel(x, 10), once) << "x " << x;
    // Round ends: past an end by the radius along the line, not at the corner.
    EXPECT_EQ(aux.GetPixel(23, 10), once);
    // Three right and three up of the end point is about 4.2 away, outside the radius of 3.
    EXPECT_EQ(aux.GetPixel(23, 13), kWhite);
    // Beside the middle of the line the band reaches the full radius, so row 13 is painted and row
    // 14 is not.
    EXPECT_EQ(aux.GetPixel(15, 13), once);
    EXPECT_EQ(aux.GetPixel(15, 14), kWhite);
    // The texture shows the raster.
    EXPECT_EQ(aux.texture->GetPixel32(15, 10), once);
    EXPECT_EQ(aux.texture->GetPixel32(0, 0), kWhite);
}

TEST(DrawingRaster, DrawingPastTheEdgesIsClipped) {
    TextureDrawingAux aux(8, 8);
    aux.Clear(kWhite);
    // The size of a disc is its diameter: 5 reaches 2 pixels from the centre, so (2, 0) is painted
    // and (3, 3) is not.
    aux.DrawCircleFill(0, 0, 5, kBlack, false);
    // Both ends lie outside the raster. Radius 3 around row 7 leaves rows 4 to 7 to paint.
    aux.DrawPencil({-10, 7}, {20, 7}, 3, kBlack, false);
    engine::Texture2D sticker(4, 4);
    sticker.Fill(Color32{255, 0, 0, 255});
    // The position is the sticker's low corner, so it spans x 6..9 and y -2..1. Only x 6..7 and y
    // 0..1 fall on the raster.
    aux.DrawTexture(6, -2, sticker);
    EXPECT_EQ(aux.GetPixel(0, 0), kBlack);
    EXPECT_EQ(aux.GetPixel(2, 0), kBlack);
    EXPECT_EQ(aux.GetPixel(3, 3), kWhite);
    EXPECT_EQ(aux.GetPixel(4, 7), kBlack);
    EXPECT_EQ(aux.GetPixel(7, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(aux.GetPixel(7, 2), kWhite);
}

class DrawingCanvasTest : public SceneTest {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the size is already in place when it runs.
        screenWidth = 360;
        screenHeight = 640;
        SceneTest::SetUp();
        RegisterDrawingCanvasTypes();
    }
    // A 256 x 256 canvas image in the middle of an overlay canvas.
    DrawingCanvas* MakeCanvas() {
        engine::GameObject* root = MakeOverlayCanvas();
        auto* go = engine::GameObject::Create("Drawing", root->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({256, 256});
        auto* image = go->AddComponent<engine::Image>();
        auto* canvas = go->AddComponent<DrawingCanvas>();
        // Must be assigned before the first frame, because the canvas sets itself up on this image
        // during the frames below.
        canvas->imageCanvas = image;
        // Brings the layout up to date before those frames, so the canvas meets the image at its
        // 256 x 256 size.
        engine::ui::UpdateLayout();
        Frames(2);  // set up, then the frame that looks for a saved drawing
        return canvas;
    }
    // Screen point of a canvas pixel.
    Vector2 ScreenOf(Vector2 p) const { return {screenWidth / 2.0f - 128 + p.x, screenHeight / 2.0f - 128 + p.y}; }
    // Only the position is filled in. On the 360 x 640 screen the image's low corner is at (52,
    // 192), so canvas point (100, 100) becomes screen point (152, 292).
    engine::PointerEventData Press(Vector2 canvasPoint) {
        engine::PointerEventData e;
        e.position = ScreenOf(canvasPoint);
        return e;
    }
    std::filesystem::path SavedFile() const {
        return std::filesystem::path(engine::Paths::DataDir()) / DrawingCanvas::FILENAME;
    }
};

TEST_F(DrawingCanvasTest, AFreshCanvasIsTheEraseColourShownWholeOnTheImage) {
    DrawingCanvas* canvas = MakeCanvas();
    ASSERT_NE(canvas->textureDrawingAux, nullptr);
    const TextureDrawingAux& aux = *canvas->textureDrawingAux;
    EXPECT_EQ(aux.Width, 256);
    EXPECT_EQ(aux.Height, 256);
    for (Color32 p : aux.pixels) ASSERT_EQ(p, kWhite);
    auto sprite = canvas->imageCanvas->sprite;
    ASSERT_NE(sprite, nullptr);
    // The sprite shares the raster's own texture object, so later strokes show without making a
    // new sprite.
    EXPECT_EQ(sprite->texture().get(), aux.texture.get());
    auto at = canvas->ToCanvas(ScreenOf({100, 100}), nullptr);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, 100, 1e-3);
    EXPECT_NEAR(at->y, 100, 1e-3);
}

TEST_F(DrawingCanvasTest, AStickerIsCentredOnThePress) {
    DrawingCanvas* canvas = MakeCanvas();
    engine::Debug::Capture log;
    canvas->mode = DrawingCanvas::Mode::Sticker;
    auto press = Press({100, 100});
    // Sticker mode with no texture chosen yet: the press must end in a log line.
    canvas->OnPointerDown(press);
    EXPECT_TRUE(log.Contains("Sticker texture not set!"));

    // Even sides have no middle pixel, so the sticker starts half its size before the press: 100 -
    // 32 = 68 across and 100 - 16 = 84 up.
    auto sticker = std::make_shared<engine::Texture2D>(64, 32);
    sticker->Fill(Color32{255, 0, 0, 255});
    canvas->ToggleSticker(sticker);
    canvas->OnPointerDown(press);
    const TextureDrawingAux& aux = *canvas->textureDrawingAux;
    // Covers x 68..131 and y 84..115.
    EXPECT_EQ(aux.GetPixel(68, 84), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(aux.GetPixel(131, 115), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(aux.GetPixel(67, 84), kWhite);
    EXPECT_EQ(aux.GetPixel(132, 115), kWhite);
    EXPECT_EQ(aux.GetPixel(68, 83), kWhite);
    EXPECT_EQ(aux.GetPixel(68, 116), kWhite);
}

TEST_F(DrawingCanvasTest, OnlyTheLatestDragOfAFrameIsDrawnAndTheEraserPaintsTheBackground) {
    DrawingCanvas* canvas = MakeCanvas();
    canvas->TogglePencilWithSize(4);
    canvas->SetColor(engine::Color::black());
    engine::PointerEventData drag;
    drag.position = ScreenOf({50, 50});
    // The stroke runs from position minus delta to position, here x 40 to 50.
    drag.delta = {10, 0};
    canvas->OnDrag(drag);
    drag.position = ScreenOf({50, 150});
    // Replaces the drag remembered a moment ago, as no frame has run in between. Row 50 therefore
    // stays white and only row 150 is drawn.
    canvas->OnDrag(drag);
    Frames(1);
    const TextureDrawingAux& aux = *canvas->textureDrawingAux;
    EXPECT_EQ(aux.GetPixel(45, 150), kBlack);
    EXPECT_EQ(aux.GetPixel(45, 50), kWhite);
    // Cleared once the stroke is painted, so the same drag is not drawn again in the next frame.
    EXPECT_FALSE(canvas->drawPencil);

    canvas->ToggleEraserWithSize(8);
    auto press = Press({45, 150});
    canvas->OnPointerDown(press);
    // No frame is needed, since a press paints immediately.
    EXPECT_EQ(aux.GetPixel(45, 150), kWhite);
    canvas->ClearCanvas();
    // This pixel is 5 away from the eraser's press, beyond its reach of 4, so it was still black
    // until ClearCanvas.
    EXPECT_EQ(aux.GetPixel(50, 150), kWhite);
}

TEST_F(DrawingCanvasTest, ADragStrokeHasTheSizeAsRadiusAndATapDotAsDiameter) {
    DrawingCanvas* canvas = MakeCanvas();
    // Stops the test if the default size changes, as the pixel numbers below are worked out from
    // 5.
    ASSERT_EQ(canvas->drawingSize, 5);
    engine::PointerEventData drag;
    drag.position = ScreenOf({60, 100});
    drag.delta = {20, 0};
    // The line goes from (40, 100) to (60, 100). With radius 5 its round end reaches x 65, and x
    // 50 lies in the plain band.
    canvas->OnDrag(drag);
    Frames(1);
    const TextureDrawingAux& aux = *canvas->textureDrawingAux;
    // The stroke reaches 5 pixels either side of its line, 11 rows in all.
    for (int y = 95; y <= 105; ++y) EXPECT_EQ(aux.GetPixel(50, y), kBlack) << "y " << y;
    EXPECT_EQ(aux.GetPixel(50, 94), kWhite);
    EXPECT_EQ(aux.GetPixel(50, 106), kWhite);
    EXPECT_EQ(aux.GetPixel(65, 100), kBlack);  // round end past the last point
    EXPECT_EQ(aux.GetPixel(66, 100), kWhite);

    auto press = Press({150, 100});
    // The same size 5 is now a diameter, so the dot reaches 2 pixels from 150, to x 152.
    canvas->OnPointerDown(press);
    EXPECT_EQ(aux.GetPixel(152, 100), kBlack);
    EXPECT_EQ(aux.GetPixel(153, 100), kWhite);
}

TEST_F(DrawingCanvasTest, ASavedDrawingComesBackCentredOnTheNextCanvas) {
    DrawingCanvas* first = MakeCanvas();
    first->SetColor(engine::Color(0, 0, 1, 1));
    first->TogglePencilWithSize(6);
    auto press = Press({20, 30});
    first->OnPointerDown(press);
    first->SaveToFile();
    ASSERT_TRUE(std::filesystem::exists(SavedFile()));
    // Destroys the whole overlay canvas, the parent of the drawing, so that the second canvas can
    // only get its picture from the file.
    engine::Destroy(first->gameObject()->transform()->parent()->gameObject());
    Frames(1);

    DrawingCanvas* second = MakeCanvas();
    // Both canvases are 256 x 256, so centring shifts nothing and the dot returns at its old
    // coordinates.
    EXPECT_EQ(second->textureDrawingAux->GetPixel(20, 30), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(second->textureDrawingAux->GetPixel(128, 128), kWhite);
}

TEST_F(DrawingCanvasTest, AnUnreadableSavedDrawingIsKeptAndTheCanvasStartsBlank) {
    // Written before the canvas exists, because the canvas looks for a saved drawing in its first
    // frames. The temporary stream closes at the end of this statement, so the content is on disk
    // by then.
    std::ofstream(SavedFile(), std::ios::binary) << "not a picture";
    engine::Debug::Capture log;
    DrawingCanvas* canvas = MakeCanvas();
    EXPECT_TRUE(log.Contains("could not be read"));
    for (Color32 p : canvas->textureDrawingAux->pixels) ASSERT_EQ(p, kWhite);
    EXPECT_TRUE(std::filesystem::exists(SavedFile()));
}

TEST_F(DrawingCanvasTest, ButtonsSetTheColourAndStickerOrSayTheyHaveNoCanvas) {
    DrawingCanvas* canvas = MakeCanvas();
    auto* colour = engine::GameObject::Create("Red")->AddComponent<SetColorButton>();
    colour->color = engine::Color(1, 0, 0, 1);
    auto* sticker = engine::GameObject::Create("Star")->AddComponent<SetSticker>();
    sticker->texture = std::make_shared<engine::Texture2D>(4, 4);
    {
        engine::Debug::Capture log;
        colour->OnClick();
        sticker->OnClick();
        int said = 0;
        // Counts the matching lines, because both buttons log the same text and a plain search
        // could not tell one from two.
        for (const auto& line : log.lines()) said += line.text.find("No DrawingCanvas assigned to button") != std::string::npos;
        EXPECT_EQ(said, 2);
    }
    colour->drawingCanvas = canvas;
    sticker->drawingCanvas = canvas;
    colour->OnClick();
    sticker->OnClick();
    EXPECT_EQ(canvas->drawingColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(canvas->mode, DrawingCanvas::Mode::Sticker);
    // The canvas holds the very texture object of the button, not a copy of its pixels.
    EXPECT_EQ(canvas->stickerTexture, sticker->texture);
}

}  // namespace
}  // namespace salon
