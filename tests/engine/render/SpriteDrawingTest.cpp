/*
 * Draws sprites through a camera and reads pixels back to check what ends up visible. The fixture
 * installs a known sorting layer table, and the tests then place sprites, render and compare
 * colours at points worked out from the camera's scale. They cover draw order, placement, tint,
 * flipping, culling and a second camera that draws into a render texture. The layer table is
 * shared state outside the scene, so tear-down has to reload it.
 */
#include <gtest/gtest.h>

#include "MediaScene.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

class SpriteDrawing : public testing::MediaScene {
protected:
    // A fixed table makes the ranks known: Default below Face below Tool, whatever the content's
    // own table says.
    void SetUp() override {
        MediaScene::SetUp();
        SortingLayer::SetLayers({"Default", "Face", "Tool"});
    }
    // The layer table outlives the scene. Without the reload, later tests in the same process
    // would see these three names.
    void TearDown() override {
        SortingLayer::Reload();
        MediaScene::TearDown();
    }
};

// Each case lets the later keys argue against the deciding one where it can. In the first, Tool
// beats Face although the order is 0 against 99; in the second, order 5 beats 4 although the other
// sprite is nearer at z -5. The last two differ in z alone, where the smaller z is nearer and ends
// on top.
TEST_F(SpriteDrawing, OrderIsLayerThenOrderInLayerThenDistance) {
    struct Case {
        const char* what;
        // Two overlapping sprites: (layer, order, z) each; which colour shows.
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aOnTop;
    };
    const Case cases[] = {
        {"higher layer wins over order", "Tool", 0, 0, "Face", 99, 0, true},
        {"same layer: higher order wins", "Face", 5, 0, "Face", 4, -5, true},
        {"same layer and order: nearer wins", "Face", 1, -1, "Face", 1, 0, true},
        {"same layer and order: farther loses", "Default", 0, 2, "Default", 0, 1, false},
    };
    Camera* cam = MakeCamera(2.0f);
    (void)cam;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* a = MakeSprite("A", Color32(255, 0, 0, 255), {0, 0, c.zA});
        SpriteRenderer* b = MakeSprite("B", Color32(0, 0, 255, 255), {0, 0, c.zB});
        a->sortingLayerName = c.layerA;
        a->sortingOrder = c.orderA;
        b->sortingLayerName = c.layerB;
        b->sortingOrder = c.orderB;
        Render();
        Color32 middle = At(screenWidth / 2, screenHeight / 2);
        EXPECT_EQ(middle, c.aOnTop ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
        // Both sprites go at once rather than at the end of a frame, or this pair would still
        // cover the middle when the next case renders.
        DestroyImmediate(a->gameObject());
        DestroyImmediate(b->gameObject());
    }
}

TEST_F(SpriteDrawing, SpritesSitWhereTheCameraProjectsThemAndHonourTintFlipAndMasks) {
    Camera* cam = MakeCamera(2.0f);  // 4 units high on 400 pixels: 100 pixels per unit
    SpriteRenderer* red = MakeSprite("Red", Color32(255, 0, 0, 255), {-0.5f, 1.0f, 0});
    SpriteRenderer* tinted = MakeSprite("Tinted", Color32(255, 255, 255, 255), {0.5f, -1.0f, 0});
    tinted->color = Color(0, 1, 0, 1);
    SpriteRenderer* hidden = MakeSprite("Hidden", Color32(255, 255, 0, 255), {0.5f, 1.0f, 0});
    hidden->gameObject()->layer = 3;
    // Clears bit 3 alone, so layer 3 is skipped while sprites on the other layers still draw.
    cam->cullingMask = ~(1 << 3);
    SpriteRenderer* off = MakeSprite("Off", Color32(255, 0, 255, 255), {-0.5f, -1.0f, 0});
    off->SetEnabled(false);
    Render();
    Vector3 redAt = cam->WorldToScreenPoint({-0.5f, 1.0f, 0});
    EXPECT_EQ(At(redAt), Color32(255, 0, 0, 255));
    // The square reaches 50 pixels from its centre: 45 is still inside, and 55 on the next line is
    // already background.
    EXPECT_EQ(At(static_cast<int>(redAt.x) + 45, static_cast<int>(redAt.y) + 45), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(static_cast<int>(redAt.x) + 55, static_cast<int>(redAt.y)), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(cam->WorldToScreenPoint({0.5f, -1.0f, 0})), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(cam->WorldToScreenPoint({0.5f, 1.0f, 0})), Color32(0, 0, 0, 255));   // culled layer
    EXPECT_EQ(At(cam->WorldToScreenPoint({-0.5f, -1.0f, 0})), Color32(0, 0, 0, 255));  // disabled

    // A two-coloured sprite flipped on x shows its right half on the left.
    auto tex = std::make_shared<Texture2D>(2, 1);
    // Without point filtering the two texels would blend across the enlarged sprite, and the
    // samples 20 pixels from the centre would not be pure red or blue.
    tex->filterMode = FilterMode::Point;
    tex->SetPixel32(0, 0, Color32(255, 0, 0, 255));
    tex->SetPixel32(1, 0, Color32(0, 0, 255, 255));
    // Two texels at 2 pixels per unit make one unit, or 100 screen pixels. Each colour fills 50 of
    // them, so 20 pixels to either side of the centre lies well inside one half.
    red->sprite = Sprite::Create(tex, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 2.0f);  // one unit wide
    red->flipX = true;
    Render();
    EXPECT_EQ(At(static_cast<int>(redAt.x) - 20, static_cast<int>(redAt.y)), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(static_cast<int>(redAt.x) + 20, static_cast<int>(redAt.y)), Color32(255, 0, 0, 255));
}

// Two of the four sprites count as drawn: the one in the centre and the one that is partly in
// view. This pins down that culling tests a sprite's extent, not just its centre.
TEST_F(SpriteDrawing, SpritesOutsideTheViewAreNotDrawn) {
    MakeCamera(2.0f);
    MakeSprite("Seen", Color32(255, 0, 0, 255), {0, 0, 0});
    MakeSprite("Far away", Color32(255, 0, 0, 255), {40, 0, 0});
    MakeSprite("Behind", Color32(255, 0, 0, 255), {0, 0, -20});
    MakeSprite("Just in", Color32(255, 0, 0, 255), {1.45f, 0, 0});  // overlaps the right edge
    Render();
    EXPECT_EQ(RenderPipeline::itemsDrawnLastFrame(), 2);
}

TEST_F(SpriteDrawing, APhotoThroughARenderTextureIsWhatTheCameraSees) {
    MakeCamera(2.0f);  // the main camera, drawing the screen
    GameObject* photoGo = GameObject::Create("Photo Camera");
    photoGo->transform()->SetPosition({0, 0, -10});
    Camera* photo = photoGo->AddComponent<Camera>();
    photo->orthographicSize = 1.0f;  // 2 x 2 units on 100 x 100 pixels
    photo->backgroundColor = Color(1, 1, 1, 1);
    auto rt = std::make_shared<RenderTexture>(100, 100, 25);
    photo->targetTexture = rt;
    // Being disabled keeps this camera out of the normal frame; the explicit Render call below
    // still works on it.
    photo->SetEnabled(false);  // renders only when asked

    MakeSprite("Red", Color32(255, 0, 0, 255), {-0.5f, 0.5f, 0});   // top-left quarter
    MakeSprite("Green", Color32(0, 255, 0, 255), {0.5f, 0.5f, 0});  // top-right quarter
    SpriteRenderer* blue = MakeSprite("Blue", Color32(0, 0, 255, 255), {0.5f, -0.5f, 0}, 50);  // small, bottom-right
    blue->sortingOrder = 1;

    photo->Render();
    // ReadPixels takes its pixels from the active render texture, so this must be set before the
    // read. It is reset afterwards so that later reads do not come from the photo.
    RenderTexture::active = rt;
    Texture2D picture(100, 100, TextureFormat::RGB24);
    picture.ReadPixels(Rect(0, 0, 100, 100), 0, 0);
    picture.Apply();
    RenderTexture::active.reset();

    // Pixel rows count from the bottom. At 50 pixels per unit, world (-0.5, 0.5) is pixel ((-0.5 +
    // 1) * 50, (0.5 + 1) * 50) = (25, 75).
    EXPECT_EQ(picture.GetPixel32(25, 75), Color32(255, 0, 0, 255));
    EXPECT_EQ(picture.GetPixel32(75, 75), Color32(0, 255, 0, 255));
    EXPECT_EQ(picture.GetPixel32(75, 25), Color32(0, 0, 255, 255));     // the blue square's centre
    EXPECT_EQ(picture.GetPixel32(55, 5), Color32(255, 255, 255, 255));  // outside the small square
    EXPECT_EQ(picture.GetPixel32(25, 25), Color32(255, 255, 255, 255)); // background
    // The round trip through PNG keeps the photo.
    Texture2D reloaded(2, 2);
    // The target starts as 2 x 2 and must take on the size of the encoded picture, or the pixel
    // arrays compared next would differ in length.
    ASSERT_TRUE(reloaded.LoadImage(picture.EncodeToPNG()));
    EXPECT_EQ(reloaded.GetPixels32(), picture.GetPixels32());
}

}  // namespace
}  // namespace engine
