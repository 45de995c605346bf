/*
 * Writes small pictures and settings files into temporary content, loads them through Resources
 * and checks the sprites, textures and sorting layers that come out. The loaders have to be
 * registered before a load, which the fixture does. A sprite takes its geometry from the picture
 * plus an optional JSON sidecar beside it, and shares its texture with whoever else loads the same
 * path. Bad input is expected to give a log line and a default or a null result. The last test
 * swaps the global resource roots to read the shipped layer table.
 */
#include <gtest/gtest.h>

#include "TempContent.h"
#include "engine/core/Debug.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

class SpriteLoading : public testing::TempContentTest {
protected:
    void SetUp() override {
        TempContentTest::SetUp();
        RegisterMediaLoaders();
    }
};

// With no sidecar the whole picture is used. 200 x 100 pixels at 100 per unit give bounds of 2 x 1
// units, and a centre pivot puts their centre at the origin.
TEST_F(SpriteLoading, WholePictureWithCentrePivotAndHundredPixelsPerUnit) {
    WritePng("Texture/Face/Skin.png", 200, 100, Color32(10, 20, 30, 255));
    auto sprite = Resources::Load<Sprite>("Texture/Face/Skin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Skin");
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 200, 100));
    EXPECT_EQ(sprite->pivot(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->bounds().size(), Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(sprite->bounds().center, Vector3(0, 0, 0));
}

// The rectangle is x, y, width, height: 32 x 16 pixels at 32 per unit is 1 x 0.5 units. With the
// pivot in the lower-left corner, the centre of the bounds lies half that size away, at (0.5,
// 0.25).
TEST_F(SpriteLoading, SidecarSetsPivotScaleAndRectangle) {
    WritePng("Texture/Tool/Brush.png", 64, 32, Color32(1, 2, 3, 255));
    WriteText("Texture/Tool/Brush.sprite.json", R"({"pivot":[0,0],"pixelsPerUnit":32,"rect":[16,0,32,16]})");
    auto sprite = Resources::Load<Sprite>("Texture/Tool/Brush");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), Rect(16, 0, 32, 16));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0, 0));
    EXPECT_EQ(sprite->bounds().center, Vector3(0.5f, 0.25f, 0));
}

TEST_F(SpriteLoading, BrokenSidecarFallsBackToDefaults) {
    WritePng("Texture/Bad.png", 10, 10, Color32(1, 2, 3, 255));
    // The JSON stops in the middle of the pivot array. The picture itself is sound, so the sprite
    // must still load, with the centre pivot and a log line.
    WriteText("Texture/Bad.sprite.json", R"({"pivot":[0,)");
    Debug::Capture cap;
    auto sprite = Resources::Load<Sprite>("Texture/Bad");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(cap.Contains("bad sprite settings"));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
}

TEST_F(SpriteLoading, OnePictureIsSharedByEveryUserOfItsPath) {
    WritePng("Texture/KoreaGirlFace/Shaver/0.png", 8, 8, Color32(200, 100, 50, 255));
    auto texture = Resources::Load<Texture2D>("Texture/KoreaGirlFace/Shaver/0");
    auto again = Resources::Load<Texture2D>("Texture/KoreaGirlFace/Shaver/0");
    auto sprite = Resources::Load<Sprite>("Texture/KoreaGirlFace/Shaver/0");
    ASSERT_NE(texture, nullptr);
    // Compares the pointers, not the pixels: both loads must return the same object.
    EXPECT_EQ(texture, again);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), texture);
    // A tool's change to the picture is what every holder sees.
    texture->SetPixel(0, 0, Color::clear());
    EXPECT_EQ(sprite->texture()->GetPixel(0, 0), Color::clear());
    // A pixel that was not touched keeps the colour from the file, so the change stayed local.
    EXPECT_EQ(texture->GetPixel(1, 1), Color(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1));
}

TEST_F(SpriteLoading, AnyTextureFieldReadsThePictureOfThatPath) {
    WritePng("Texture/Album/Frame.png", 4, 4, Color32(9, 9, 9, 255));
    auto any = Resources::Load<Texture>("Texture/Album/Frame");
    ASSERT_NE(any, nullptr);
    // The two loads return pointers of different static types, so the raw addresses are compared
    // to show they are one object.
    EXPECT_EQ(any.get(), Resources::Load<Texture2D>("Texture/Album/Frame").get());
}

TEST_F(SpriteLoading, CorruptPictureIsALogLineAndNoAsset) {
    WriteText("Texture/Broken.png", "not a png at all");
    // The capture must exist before the loads, since it is the load that logs the failure.
    Debug::Capture cap;
    EXPECT_EQ(Resources::Load<Texture2D>("Texture/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Texture/Broken"), nullptr);
    EXPECT_TRUE(cap.Contains("LoadImage"));
}

TEST_F(SpriteLoading, SortingLayerTableGivesDrawingOrder) {
    WriteText("Settings/SortingLayers.json", R"(["Background", "Default", "Face", "Tool"])");
    // Makes the file just written take the place of a table read earlier.
    SortingLayer::Reload();
    Debug::Capture cap;
    // Default is always moved to rank 0, even when the file lists another name before it. The
    // others keep their order, so Background becomes 1, Face 2 and Tool 3. An unknown name also
    // yields 0, with a log line.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);  // moved first
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Background"), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Tool"), 3);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0);
    EXPECT_TRUE(cap.Contains("unknown sorting layer \"Nope\""));
    SortingLayer::Reload();
}

TEST(SortingLayerTable, TheShippedTableStartsWithDefault) {
    // The roots are global and this test has no fixture to restore them, so they are copied before
    // being cleared and added back at the end. The final reload then drops the shipped table.
    std::vector<std::filesystem::path> saved = Resources::Roots();
    Resources::ClearRoots();
    Resources::AddRoot(SALON_TEST_SOURCE_DIR "/content/data");
    SortingLayer::Reload();
    ASSERT_FALSE(SortingLayer::layers().empty());
    EXPECT_EQ(SortingLayer::layers().front(), "Default");
    EXPECT_GT(SortingLayer::layers().size(), 1u);
    Resources::ClearRoots();
    for (const auto& r : saved) Resources::AddRoot(r);
    SortingLayer::Reload();
}

}  // namespace
}  // namespace engine
