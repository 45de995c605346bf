// The texture tools' shared grid: picture paths, the brush footprint, the
// texel under a screen point through a camera and a shown book, stamping
// with each tool's alpha rule (every source alpha filling after as many
// stamps as the sums say), records that know their texel wherever the grid
// goes, the completion share, giving a shared picture back wherever its
// untouched colours are kept, and a missing picture.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/tools/TextureProgress.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using salon::FaceType;
using salon::GridCount;
using salon::GridStart;
using salon::PixelColor;
using salon::PixelGrid;
using salon::TextureProgress;
using salon::ToolMode;

// A picture whose every texel differs from its neighbours, with alpha `a`.
std::shared_ptr<Texture2D> Picture(int w, int h, uint8_t a = 255) {
    // Red steps by 7 a column and green by 5 a row, wrapping at 256. Both steps are odd, so in a
    // picture of up to 256 texels a side no two texels share both red and green, and a value read
    // from the wrong place shows up. Texel (4, 2) gets red 31, green 11 and blue 18.
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, y, Color32(static_cast<uint8_t>(x * 7 + 3), static_cast<uint8_t>(y * 5 + 1),
                                        static_cast<uint8_t>((x + y) * 3), a));
    return t;
}

// With no transparent texel to leave out, the size alone decides which offsets a footprint made
// from this pattern holds.
std::shared_ptr<Texture2D> OpaquePattern(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->Fill(Color32(255, 255, 255, 255));
    return t;
}

// Gives (2 * half + 1) squared offsets, lowest row first and left to right in a row, the order
// BuildFootprint also uses. Square(1) is 9 offsets, Square(2) is 25, and Square(10) is wide enough
// to cover an 8 x 8 picture from its middle.
std::vector<Vector2> Square(int half) {
    std::vector<Vector2> out;
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x) out.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return out;
}

// Holds what the picture tests share: a screen of known size, a camera and books placed by their
// shown box. The expected pixel and texel numbers rest on these values, so a change to the screen
// size, the camera's size or the 100 pixels per unit changes the numbers in the tests too.
class TextureProgressTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The camera's size of 5 spans 10 world units over these 1280 pixels, and the sizes
        // expected in pixels are worked out from that.
        engine::Screen::SetSize(720, 1280);
    }

    engine::Camera* MakeCamera() {
        GameObject* go = GameObject::Create("Tool Camera");
        // Set back from z = 0, the plane in which the books and the tool tip are placed.
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;  // 128 screen pixels per world unit on 720 x 1280
        return camera;
    }

    // A book showing `texture` with the given pivot, placed so that its
    // shown box is centred at `centre`.
    GameObject* MakeBook(const std::shared_ptr<Texture2D>& texture, Vector2 pivot, Vector3 scale, bool flipX,
                         bool flipY, Vector2 centre) {
        GameObject* book = GameObject::Create("Book");
        auto* display = book->AddComponent<engine::SpriteRenderer>();
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        // At 100 pixels per unit a 200 x 100 picture is 2 x 1 world units before the book's scale.
        display->sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, w, h), pivot, 100.0f);
        display->flipX = flipX;
        display->flipY = flipY;
        book->transform()->SetLocalScale(scale);
        // The box's centre in the book's own space, mirrored about the pivot as the display draws it.
        float cx = (0.5f - pivot.x) * w / 100.0f, cy = (0.5f - pivot.y) * h / 100.0f;
        // A flipped display mirrors the drawing about the pivot, so the centre's offset changes
        // sign. With a centred pivot the offset is 0 and the flip moves nothing.
        if (flipX) cx = -cx;
        if (flipY) cy = -cy;
        // The offset is scaled with its sign, so a mirrored book lands right as well. For a 200 x
        // 100 picture with its pivot at (0, 0), scale (-1.5, 1.5) and centre (1, -2), the offset
        // is (1, 0.5) and the book goes to (2.5, -2.75); the box's centre is then 2.5 - 1.5 = 1
        // across.
        book->transform()->SetPosition({centre.x - cx * scale.x, centre.y - cy * scale.y, 0});
        return book;
    }
};

// --- Paths and loading --------------------------------------------------------

TEST_F(TextureProgressTest, PicturePathsNameFaceKindInstanceAndStyle) {
    struct Case {
        std::string got, want;
    };
    // The style is joined to the instance number as it is given, so its dash has to be part of the
    // argument. A plain folder name can take the face's place, as the last row does.
    const Case cases[] = {
        {TextureProgress::TexturePath(FaceType::KoreaGirlFace, ToolMode::Shaver, 0),
         "Texture/KoreaGirlFace/Shaver/0"},
        {TextureProgress::TexturePath(FaceType::KoreaGirlFace, ToolMode::Lipstick, 0, "-3"),
         "Texture/KoreaGirlFace/Lipstick/0-3"},
        {TextureProgress::TexturePath(FaceType::EuropeGrilFace, ToolMode::HairDrye, 12),
         "Texture/EuropeGrilFace/HairDrye/12"},
        {TextureProgress::TexturePath("Tool", ToolMode::BlackheadSticker, 0), "Texture/Tool/BlackheadSticker/0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// --- Footprint ----------------------------------------------------------------

TEST_F(TextureProgressTest, FootprintOffsetsComeRowByRowAroundThePatternMiddle) {
    struct Case {
        const char* name;
        int w, h;
        Vector2 first, last;
        size_t count;
    };
    // A side of n texels runs from -(n / 2), rounded down, to n - 1 - n / 2. An odd side is even
    // about the middle, 5 giving -2 to 2, while an even one reaches a texel further to the left or
    // down, 4 giving -2 to 1 and 16 giving -8 to 7.
    const Case cases[] = {
        {"5x5", 5, 5, {-2, -2}, {2, 2}, 25},
        {"4x4", 4, 4, {-2, -2}, {1, 1}, 16},
        {"4x16 line", 4, 16, {-2, -8}, {1, 7}, 64},
        {"1x1 dot", 1, 1, {0, 0}, {0, 0}, 1},
        {"1x3 column", 1, 3, {0, -1}, {0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> modelPos{{99, 99}};  // a former footprint is replaced
        TextureProgress::BuildFootprint(modelPos, OpaquePattern(c.w, c.h).get(), 1.0f);
        ASSERT_EQ(modelPos.size(), c.count);
        EXPECT_EQ(modelPos.front(), c.first);
        EXPECT_EQ(modelPos.back(), c.last);
        // Row by row: the second offset is the next column of the first row.
        if (c.w > 1) { EXPECT_EQ(modelPos[1], Vector2(c.first.x + 1, c.first.y)); }
    }
}

TEST_F(TextureProgressTest, FootprintLeavesOutTransparentTexelsAndFollowsTheWarp) {
    // Columns 0..2 opaque, 3..4 transparent.
    auto pattern = std::make_shared<Texture2D>(5, 5);
    // Cleared first, so the columns not written below are transparent by intent and not by
    // whatever a new texture holds.
    pattern->Fill(Color32(0, 0, 0, 0));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) pattern->SetPixel32(x, y, Color32(255, 255, 255, 255));

    std::vector<Vector2> straight, warped;
    TextureProgress::BuildFootprint(straight, pattern.get(), 1.0f);
    TextureProgress::BuildFootprint(warped, pattern.get(), 2.0f);
    // Three opaque columns in five rows. Column 0 is offset -2 and column 2 is offset 0, hence no
    // offset right of the middle.
    ASSERT_EQ(straight.size(), 15u);
    for (const Vector2& o : straight) EXPECT_LE(o.x, 0.0f);
    // Squared sampling coordinates pull column 3 onto the opaque side.
    ASSERT_EQ(warped.size(), 20u);
    // Column 3 keeps its own offset, 3 - 2 = 1; the warp changes where the pattern is sampled, not
    // where the brush lands. Taken at 3/5 of the width it is read at 0.36, inside the opaque 3/5,
    // while column 4 at 4/5 is read at 0.64 and stays out. That makes four columns of five.
    EXPECT_EQ(warped[3], Vector2(1, -2));
}

TEST_F(TextureProgressTest, NoPatternGivesAnEmptyFootprintAndALogLine) {
    engine::Debug::Capture log;
    // Starts with nine offsets, so the empty result shows that a build without a pattern also
    // drops the former footprint. Otherwise a tool would go on stamping with its old brush.
    std::vector<Vector2> modelPos = Square(1);
    TextureProgress::BuildFootprint(modelPos, nullptr, 1.0f);
    EXPECT_TRUE(modelPos.empty());
    EXPECT_TRUE(log.Contains("no brush pattern"));

    // A pattern that exists but has no texels ends the same way, with nothing to stamp.
    auto empty = std::make_shared<Texture2D>(0, 0);
    TextureProgress::BuildFootprint(modelPos, empty.get(), 1.0f);
    EXPECT_TRUE(modelPos.empty());
}

// --- From the screen to a texel -------------------------------------------------

TEST_F(TextureProgressTest, ScreenPointMapsWithTheWidthRatioAndOnlyStrictlyInside) {
    auto texture = Picture(100, 50);
    const Vector2 centre(200, 100);
    struct Case {
        const char* name;
        Vector2 size, point, want;
    };
    // The box is centred on (200, 100), so at 200 x 100 it spans (100, 50) to (300, 150), and the
    // ratio is 100 texels over 200 pixels, 0.5. Point (299, 149) lies (199, 99) from the corner
    // and gives (99.5, 49.5). At 200 x 300 the box starts at y = -50, so y = -10 is 40 pixels up
    // and gives 20; the picture's own height ratio would give about 6.7.
    const Case cases[] = {
        {"inside", {200, 100}, {101, 51}, {0.5f, 0.5f}},
        {"near the top right", {200, 100}, {299, 149}, {99.5f, 49.5f}},
        {"bottom-left corner", {200, 100}, {100, 50}, {0, 0}},
        {"on the left edge", {200, 100}, {100, 80}, {0, 0}},
        {"on the bottom edge", {200, 100}, {150, 50}, {0, 0}},
        {"on the right edge", {200, 100}, {300, 80}, {0, 0}},
        {"above", {200, 100}, {150, 151}, {0, 0}},
        // Shown three times as high as wide a ratio: y still scales by the widths.
        {"non-square shown size", {200, 300}, {150, -10}, {25, 20}},
        {"no size", {0, 0}, {150, 80}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 t = TextureProgress::ReadScreenPositionTextureColor(c.point, centre, c.size, texture.get());
        EXPECT_NEAR(t.x, c.want.x, 1e-3f);
        EXPECT_NEAR(t.y, c.want.y, 1e-3f);
    }
    // Without a picture the answer is the same zero vector as for a miss. A point strictly inside
    // gives a value above 0 on both axes, so a hit cannot be taken for it.
    EXPECT_EQ(TextureProgress::ReadScreenPositionTextureColor({150, 80}, centre, {200, 100}, nullptr), Vector2());
}

TEST_F(TextureProgressTest, TexelUnderAPointIsTheTexelTheBookShowsThere) {
    engine::Camera* camera = MakeCamera();
    auto texture = Picture(200, 100);
    const Vector2 centre(1.0f, -2.0f);
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 scale;
        bool flipX, flipY;
    };
    // The rows pair off what can turn a picture round, a negative scale on the book and a flip on
    // the display, with pivots off the middle. A flip on top of a negative scale cancels it, so
    // that row reads the picture the right way round again.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {1.5f, 1.5f, 1}, false, false},
        {"pivot at a corner", {0.0f, 0.0f}, {1.5f, 1.5f, 1}, false, false},
        {"odd pivot", {0.8f, 0.3f}, {2.0f, 2.0f, 1}, false, false},
        {"mirrored by scale", {0.5f, 0.5f}, {-1.5f, 1.5f, 1}, false, false},
        {"mirrored by scale, corner pivot", {0.0f, 0.0f}, {-1.5f, 1.5f, 1}, false, false},
        {"flipped display", {0.5f, 0.5f}, {1.5f, 1.5f, 1}, true, false},
        {"flipped and mirrored", {0.5f, 0.5f}, {-1.5f, 1.5f, 1}, true, false},
        {"upside down", {0.3f, 0.5f}, {1.5f, -1.5f, 1}, false, false},
        {"flipped vertically", {0.5f, 0.5f}, {1.0f, 1.0f, 1}, false, true},
    };
    const Vector2 fractions[] = {{0.1f, 0.2f}, {0.5f, 0.5f}, {0.93f, 0.71f}, {0.02f, 0.97f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* book = MakeBook(texture, c.pivot, c.scale, c.flipX, c.flipY, centre);
        auto* display = book->GetComponent<engine::SpriteRenderer>();
        // The bounds run from the smaller to the larger coordinate whichever way the book is
        // turned, so the fractions below are shares of the shown box and not of the texture.
        engine::Bounds box = display->bounds();
        for (Vector2 f : fractions) {
            Vector3 world(box.min().x + f.x * box.size().x, box.min().y + f.y * box.size().y, 0);
            // What the display draws there: the point in the book's space,
            // mirrored about the pivot where the display is flipped.
            Vector3 local = book->transform()->InverseTransformPoint(world);
            if (c.flipX) local.x = -local.x;
            if (c.flipY) local.y = -local.y;
            // Back from units to texels, counted from the picture's corner. In the row mirrored by
            // scale, fraction (0.1, 0.2) is world (-0.2, -2.45) and local (0.8, -0.3), which gives
            // texel (180, 20): a tenth from the left on the screen is nine tenths across the
            // picture.
            Vector2 want(local.x * 100.0f + c.pivot.x * 200.0f, local.y * 100.0f + c.pivot.y * 100.0f);

            Vector2 t = TextureProgress::TexelUnderTool(camera, book, texture.get(), world);
            EXPECT_NEAR(t.x, want.x, 0.05f) << f.x << "," << f.y;
            EXPECT_NEAR(t.y, want.y, 0.05f) << f.x << "," << f.y;

            // And back: the world point of a texel is where that texel is worked.
            const int tx = int(want.x), ty = int(want.y);
            // The way back starts from a whole texel and is given its centre, so the round trip is
            // expected at half a texel past the index. The wanted values are positive here, so the
            // casts round down.
            const std::optional<Vector3> at = TextureProgress::TexelWorldPosition(book, texture.get(), tx, ty);
            ASSERT_TRUE(at);
            const Vector2 back = TextureProgress::TexelUnderTool(camera, book, texture.get(), *at);
            EXPECT_NEAR(back.x, tx + 0.5f, 0.05f) << tx << "," << ty;
            EXPECT_NEAR(back.y, ty + 0.5f, 0.05f) << tx << "," << ty;
        }
        // Outside the shown box: nothing.
        Vector3 outside(box.max().x + 0.1f, box.center.y, 0);
        // A tenth of a unit past the right edge, at half height, so x alone decides the miss.
        EXPECT_EQ(TextureProgress::TexelUnderTool(camera, book, texture.get(), outside), Vector2());
        engine::DestroyImmediate(book);
    }
}

TEST_F(TextureProgressTest, ToolTipIsTakenFromTheGameManagersCameraAndTip) {
    engine::Camera* camera = MakeCamera();
    auto texture = Picture(200, 100);
    GameObject* book = MakeBook(texture, {0.5f, 0.5f}, {-1.5f, 1.5f, 1}, false, false, {1, -2});
    GameObject* tip = GameObject::Create("Tool tip");
    tip->transform()->SetPosition({0.2f, -2.3f, 0});
    // The tip is looked up through the game manager's instance, and asking before one exists has
    // to give the zero vector and not a fault.
    EXPECT_EQ(TextureProgress::TexelUnderToolTip(book, texture.get()), Vector2());  // no game manager

    auto* manager = GameObject::Create("GameManager")->AddComponent<salon::GameManager>();
    // The instance is set once the component is added; the lookups below reach the camera and the
    // tip through it.
    ASSERT_EQ(salon::GameManager::instance.get(), manager);
    EXPECT_EQ(TextureProgress::TexelUnderToolTip(book, texture.get()), Vector2());  // no camera, no tip yet
    manager->_camera = camera;
    manager->ToolTrans = tip->transform();
    const Vector2 want = TextureProgress::TexelUnderTool(camera, book, texture.get(), {0.2f, -2.3f, 0});
    // The zero vector also stands for a miss, so without this check two misses would compare equal
    // and the test would say nothing.
    ASSERT_NE(want, Vector2());
    EXPECT_EQ(TextureProgress::TexelUnderToolTip(book, texture.get()), want);
}

TEST_F(TextureProgressTest, OnScreenSizeOfABookIsItsShownBoxInPixels) {
    engine::Camera* camera = MakeCamera();
    auto texture = Picture(200, 100);
    GameObject* book = MakeBook(texture, {0.5f, 0.5f}, {-1.5f, 1.5f, 1}, false, false, {1, -2});
    Vector2 size = TextureProgress::GetWorldToScreenSize(camera, book);
    // The book is 2 x 1 units scaled by 1.5, so 3 x 1.5 units or 384 x 192 pixels. The negative x
    // scale must not make the width negative, since the texel lookup divides the box by it.
    EXPECT_NEAR(size.x, 3.0f * 128.0f, 0.01f);
    EXPECT_NEAR(size.y, 1.5f * 128.0f, 0.01f);

    GameObject* bare = GameObject::Create("No display");
    EXPECT_EQ(TextureProgress::GetWorldToScreenSize(camera, bare), Vector2());
    EXPECT_EQ(TextureProgress::GetWorldToScreenSize(nullptr, book), Vector2());
    // The middle of the 720 x 1280 screen, but a book with no display has no box for the point to
    // lie in.
    EXPECT_EQ(TextureProgress::TexelUnderScreenPoint(camera, bare, texture.get(), {360, 640}), Vector2());
}

TEST_F(TextureProgressTest, ShowingOnABookKeepsItsMirror) {
    auto texture = Picture(40, 20);
    GameObject* book = GameObject::Create("Book");
    book->AddComponent<engine::SpriteRenderer>();
    // Started hidden, so that the active state checked further down can be put to ShowOnBook.
    book->SetActive(false);
    book->transform()->SetLocalScale({-2, 1, 1});

    ASSERT_TRUE(TextureProgress::ShowOnBook(book, texture, 3.0f));
    auto* display = book->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(display->sprite);
    EXPECT_EQ(display->sprite->texture(), texture);
    EXPECT_EQ(display->sprite->rect().width, 40.0f);
    EXPECT_EQ(display->sprite->rect().height, 20.0f);
    EXPECT_EQ(display->sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(display->sprite->pixelsPerUnit(), 100.0f);
    EXPECT_TRUE(book->activeSelf());
    // The scale given replaces the size and keeps the sign: 3 put on (-2, 1, 1) gives (-3, 3, 3).
    // Losing the sign would turn a mirrored face part the wrong way round.
    EXPECT_EQ(book->transform()->localScale(), Vector3(-3, 3, 3));

    book->transform()->SetLocalScale({0.7f, 0.7f, 1});
    TextureProgress::ShowOnBook(book, texture, 0.0f);  // 0 leaves the authored scale
    EXPECT_EQ(book->transform()->localScale(), Vector3(0.7f, 0.7f, 1));
    EXPECT_FALSE(TextureProgress::ShowOnBook(nullptr, texture, 2.0f));
}

// --- Grid, lookup and stamping -----------------------------------------------------

TEST_F(TextureProgressTest, GridRecordsEveryTexelAndCountsByTheToolsRule) {
    auto texture = Picture(6, 4);
    for (int x = 0; x < 6; ++x) texture->SetPixel32(x, 3, Color32(10, 20, 30, 0));  // top row transparent
    // Texels come row by row from the bottom, so (x, y) is at y * width + x, while a grid is
    // indexed by column first. Texel (4, 2) of this 6 x 4 picture is therefore index 2 * 6 + 4 =
    // 16 here and grid[4][2] there.
    const std::vector<Color32> before = texture->GetPixels32();

    PixelGrid grid;
    // Under EveryPixel the transparent top row counts too, 6 * 4 = 24. This number is what the
    // filled count is later divided by.
    EXPECT_EQ(TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel), 24.0f);
    ASSERT_EQ(grid.size(), 6u);
    ASSERT_EQ(grid[5].size(), 4u);
    const PixelColor& r = grid[4][2];
    EXPECT_EQ(r.PixelPos, Vector2(4, 2));
    EXPECT_EQ(static_cast<Color32>(r._color), before[2 * 6 + 4]);
    EXPECT_FLOAT_EQ(r._a, 1.0f);
    EXPECT_TRUE(r.isColor);
    EXPECT_FALSE(grid[0][3].isColor);
    float y = 0;
    for (const PixelColor& record : grid[4]) {
        EXPECT_EQ(record.PixelPos, Vector2(4, y));  // a column runs from the bottom up
        y += 1;
    }
    EXPECT_EQ(y, 4.0f);
    EXPECT_EQ(texture->GetPixels32(), before);  // kept

    PixelGrid mask;
    // Leaves out the six transparent texels, 24 - 6 = 18. The same texture can be used again
    // because KeepPicture changed nothing in it.
    EXPECT_EQ(TextureProgress::BuildGrid(mask, texture, GridStart::HidePicture, GridCount::ColouredPixels), 18.0f);
    EXPECT_FLOAT_EQ(mask[4][2]._a, 0.0f);
    // Hiding whitens the texture but not the record, which holds the source colour and is what the
    // painting rules and Restore later write back.
    EXPECT_EQ(static_cast<Color32>(mask[4][2]._color), before[2 * 6 + 4]);
    for (const Color32& c : texture->GetPixels32()) EXPECT_EQ(c, Color32(255, 255, 255, 0));
}

TEST_F(TextureProgressTest, RecordsKnowTheirTexelWhereverTheGridGoes) {
    auto texture = Picture(7, 3);
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    // An ASSERT that fails in here leaves just this lambda; the test goes on with the next grid,
    // and the trace tells which one it was.
    auto expectPlaces = [](const PixelGrid& g, const char* where) {
        SCOPED_TRACE(where);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) {
                const PixelColor& r = g[x][y];
                ASSERT_EQ(r.PixelPos, Vector2(x, y));
                // The stamp rules turn single coordinates into indexes in this way, so the integer
                // reading has to agree with the vector as well.
                ASSERT_EQ(int(r.PixelPos.x), x);
                ASSERT_EQ(int(r.PixelPos.y), y);
            }
    };
    expectPlaces(grid, "built");
    PixelGrid copy = grid;
    expectPlaces(copy, "copied");
    // Moving hands the records to another grid object; their places have to hold there too, both
    // when the target is built by the move and when it is an existing grid.
    PixelGrid moved = std::move(grid);
    expectPlaces(moved, "moved");
    PixelGrid assigned;
    assigned = std::move(moved);
    expectPlaces(assigned, "move-assigned");
    // A record taken out of its grid lies in none.
    const PixelColor loose = assigned[6][2];
    EXPECT_EQ(loose.PixelPos, Vector2(0, 0));
    EXPECT_EQ(static_cast<Color32>(loose._color), texture->GetPixel32(6, 2));
}

TEST_F(TextureProgressTest, EverySourceAlphaFillsAfterAsManyStampsAsTheSumsSay) {
    // The stamps a texel of each source alpha takes, as the sums of floats
    // count them (within a hair of the threshold), against the grid.
    auto floatShaverStamps = [](uint8_t a) {
        float alpha = a / 255.0f;
        // Ends without a bound of its own because alpha falls by a fixed step. The small allowance
        // absorbs the rounding of repeated float sums: fourteen steps from opaque come to 0.30,
        // and a sum a hair above it would otherwise ask for a fifteenth.
        for (int n = 1;; ++n) {
            alpha -= TextureProgress::kShaverStep;
            if (alpha <= TextureProgress::kShaverClearedAt + 1.0e-4f) return n;
        }
    };
    auto floatOintmentStamps = [](uint8_t a) {
        float alpha = 0.0f;
        for (int n = 1;; ++n) {
            alpha += TextureProgress::kOintmentStep;
            if (a / 255.0f <= alpha + 1.0e-4f) return n;
        }
    };
    auto texture = Picture(16, 16);
    // One texel for each byte alpha, texel i at (i % 16, i / 16) with alpha i. Alpha 200 sits at
    // (8, 12), so a fill count can be read off by alpha alone.
    for (int i = 0; i < 256; ++i) {
        const Color32 c = texture->GetPixel32(i % 16, i / 16);
        texture->SetPixel32(i % 16, i / 16, Color32(c.r, c.g, c.b, static_cast<uint8_t>(i)));
    }
    struct Case {
        const char* name;
        GridStart start;
        bool (*rule)(PixelColor&, Texture2D&);
        int (*stamps)(uint8_t);
    };
    // The plus sign turns a lambda without captures into the plain function pointer that the
    // struct holds.
    const Case cases[] = {
        {"shaver", GridStart::KeepPicture, [](PixelColor& r, Texture2D& t) { return TextureProgress::FadeOut(r, t); },
         +floatShaverStamps},
        {"ointment", GridStart::HidePicture, [](PixelColor& r, Texture2D& t) { return TextureProgress::FadeIn(r, t); },
         +floatOintmentStamps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelGrid grid;
        TextureProgress::BuildGrid(grid, texture, c.start, GridCount::EveryPixel);
        std::vector<int> filledAt(256, 0);
        // Offsets from 0 to 15 on both axes, laid from texel (0, 0), reach the whole picture in
        // one stamp.
        const std::vector<Vector2> everything = [] {
            std::vector<Vector2> all;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) all.emplace_back(float(x), float(y));
            return all;
        }();
        // Twenty is more than the slowest texel needs, fourteen for an opaque one under the
        // shaver. A texel not filled by then would keep its 0 and fail the comparison. Filled
        // records are skipped, so the stamp number noted for a texel is not overwritten by a later
        // one.
        for (int stamp = 1; stamp <= 20; ++stamp)
            TextureProgress::Stamp(grid, texture.get(), everything, {0.5f, 0.5f}, true, [&](PixelColor& r) {
                // The same numbering as the alphas were laid out with, so filledAt is indexed by
                // source alpha.
                const int i = int(r.PixelPos.y) * 16 + int(r.PixelPos.x);
                if (c.rule(r, *texture)) filledAt[i] = stamp;
                // The texel shows the worked alpha, to the nearest byte level.
                EXPECT_LE(std::fabs(texture->GetPixel32(i % 16, i / 16).a - r._a * 255.0f), 0.501f) << i;
            });
        for (int a = 0; a < 256; ++a) EXPECT_EQ(filledAt[a], c.stamps(static_cast<uint8_t>(a))) << "alpha " << a;
        // The ointment's grid is built from this same texture and has to find the source alphas in
        // it, not what the shaver left.
        TextureProgress::Restore(grid, texture.get());
    }
}

TEST_F(TextureProgressTest, RuleOutsideAStampWritesItsTexelAndMarksItForUpload) {
    // Uploads are counted on a device, so one has to exist before the first Apply.
    auto device = engine::RenderDevice::CreateHeadless(64, 64);
    auto texture = Picture(20, 10);
    // Sends the picture in full now, so that the rectangle looked at later holds nothing but the
    // painted texel.
    texture->Apply();
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    const Color32 before = texture->GetPixel32(13, 7);
    // Painting answers true, since one touch fills the record. Alpha goes to 0 and the colour
    // bytes stay.
    EXPECT_TRUE(TextureProgress::Paint(*grid.At(13, 7), *texture, 0.0f));
    EXPECT_EQ(texture->GetPixel32(13, 7), Color32(before.r, before.g, before.b, 0));
    texture->Apply();
    EXPECT_EQ(texture->uploadStats().lastRect, engine::RectInt(13, 7, 1, 1));
    // A record of no grid changes no texel.
    PixelColor loose;
    const std::vector<Color32> all = texture->GetPixels32();
    TextureProgress::Paint(loose, *texture, 0.5f);
    EXPECT_EQ(texture->GetPixels32(), all);
    // The Apply above took the one pending change, so whatever stood here would come from the
    // loose record.
    EXPECT_TRUE(texture->pendingChanges().empty());
}

TEST_F(TextureProgressTest, TheNearestUnworkedTexelCountsByTheToolsRule) {
    auto texture = Picture(8, 6);
    texture->SetPixel32(3, 3, Color32(0, 0, 0, 0));  // a clear texel in the middle
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    // Under EveryPixel a clear texel still has to be worked, so the starting point itself is the
    // nearest.
    EXPECT_EQ(TextureProgress::NearestUnworked(grid, {3, 3}, GridCount::EveryPixel), Vector2(3, 3));
    const std::optional<Vector2> coloured = TextureProgress::NearestUnworked(grid, {3, 3}, GridCount::ColouredPixels);
    ASSERT_TRUE(coloured);
    // Four neighbours are equally near, so the distance is checked and not which of them is
    // chosen.
    EXPECT_EQ((*coloured - Vector2(3, 3)).sqrMagnitude(), 1.0f);  // a neighbour
    EXPECT_EQ(TextureProgress::UnworkedCount(grid, GridCount::ColouredPixels), 47);

    // Filled records are worked: the nearest is farther away, and none once all are.
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x) grid.At(x, y)->isFilling = true;
    const std::optional<Vector2> next = TextureProgress::NearestUnworked(grid, {3, 3}, GridCount::EveryPixel);
    ASSERT_TRUE(next);
    // The filled block covers columns and rows 2 to 4. The nearest open texels are two steps
    // straight out, such as (5, 3) or (3, 1), at 2 * 2 = 4; the diagonal (1, 1) would be 8.
    EXPECT_EQ((*next - Vector2(3, 3)).sqrMagnitude(), 4.0f);
    EXPECT_EQ(TextureProgress::UnworkedCount(grid, GridCount::EveryPixel), 48 - 9);
    for (PixelColor& r : grid.cells()) r.isFilling = true;
    EXPECT_FALSE(TextureProgress::NearestUnworked(grid, {3, 3}, GridCount::EveryPixel));
    EXPECT_EQ(TextureProgress::UnworkedCount(grid, GridCount::EveryPixel), 0);
    // A grid without records answers with nothing rather than with a position.
    EXPECT_FALSE(TextureProgress::NearestUnworked(PixelGrid{}, {0, 0}, GridCount::EveryPixel));
}

TEST_F(TextureProgressTest, LookupAnswersOnlyWholeTexelsInsideTheGrid) {
    auto texture = Picture(8, 5);
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    // The one filled record. With skipFilled it counts as absent, which keeps a stamp from working
    // a texel again after it is done.
    grid[2][3].isFilling = true;
    struct Case {
        Vector2 pos;
        bool skipFilled;
        bool found;
    };
    // The upper limits are exclusive, 8 and 5 here. Fractions are refused instead of rounded:
    // (-0.5, 0) cut down to a whole number would become (0, 0) and pass for a texel of the
    // picture.
    const Case cases[] = {
        {{3, 4}, true, true},     {{0, 0}, true, true},      {{7, 4}, true, true},     {{-1, 0}, true, false},
        {{8, 0}, true, false},    {{0, 5}, true, false},     {{0, -1}, true, false},   {{1.5f, 2}, true, false},
        {{2, 3}, true, false},    {{2, 3}, false, true},     {{-0.5f, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pos.x << "," << c.pos.y << " skip " << c.skipFilled);
        PixelColor* r = TextureProgress::GetColorByPixelPos(grid, c.pos, c.skipFilled);
        ASSERT_EQ(r != nullptr, c.found);
        if (r) { EXPECT_EQ(r->PixelPos, c.pos); }
    }
}

TEST_F(TextureProgressTest, StampChangesOnlyTheFootprintAndUploadsOnlyItsRectangle) {
    auto device = engine::RenderDevice::CreateHeadless(64, 64);
    auto texture = Picture(64, 64);
    texture->Apply();  // on the device in full
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    const std::vector<Color32> before = texture->GetPixels32();
    const std::vector<Vector2> modelPos = Square(2);

    // The tip's fractions are dropped, so (30.7, 20.2) is texel (30, 20), and Square(2) covers
    // columns 28 to 32 and rows 18 to 22. This rule returns nothing, so it cannot end the stamp
    // early.
    int visited = TextureProgress::Stamp(grid, texture.get(), modelPos, {30.7f, 20.2f}, true,
                                         [&](PixelColor& r) { TextureProgress::FadeOut(r, *texture); });
    EXPECT_EQ(visited, 25);
    const std::vector<Color32> after = texture->GetPixels32();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool inFootprint = x >= 28 && x <= 32 && y >= 18 && y <= 22;
            const Color32 b = before[y * 64 + x], a = after[y * 64 + x];
            if (inFootprint) {
                EXPECT_EQ(a, Color32(b.r, b.g, b.b, 242)) << x << "," << y;  // alpha 0.95
            } else {
                ASSERT_EQ(a, b) << x << "," << y;
            }
        }
    // The stamp uploads by itself, with no Apply from the caller, and sends 25 texels instead of
    // the 4096 of the whole picture.
    const engine::RectInt sent = texture->uploadStats().lastRect;
    EXPECT_EQ(sent.x, 28);
    EXPECT_EQ(sent.y, 18);
    EXPECT_EQ(sent.width, 5);
    EXPECT_EQ(sent.height, 5);
    EXPECT_TRUE(texture->pendingChanges().empty());
}

TEST_F(TextureProgressTest, StampAtTheTextureEdgesTouchesOnlyTexelsInside) {
    struct Case {
        const char* name;
        Vector2 texel;
        int visited;
    };
    // Offsets run from -2 to 2 and those outside are dropped. From (1.5, 20) columns -1 to 3 keep
    // 0 to 3, so 4 * 5 = 20; from the corner texel three columns and three rows are left, 9. A tip
    // of exactly (0, 0) is the answer for a miss and stamps nothing, while (0.5, 0.5) is the first
    // real texel.
    const Case cases[] = {
        {"off the picture: nothing", {0, 0}, 0},
        {"bottom-left texel", {0.5f, 0.5f}, 9},
        {"left edge", {1.5f, 20}, 20},
        {"top right corner", {31.9f, 31.9f}, 9},
        {"bottom edge", {10, 0.4f}, 15},
        {"far outside", {-40, 90}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = Picture(32, 32);
        PixelGrid grid;
        TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
        int changed = 0;
        int visited = TextureProgress::Stamp(grid, texture.get(), Square(2), c.texel, true, [&](PixelColor& r) {
            TextureProgress::Paint(r, *texture, 0.0f);
            ++changed;
        });
        EXPECT_EQ(visited, c.visited);
        int cleared = 0;
        for (const Color32& p : texture->GetPixels32()) cleared += p.a == 0;
        // The picture starts opaque, so the cleared texels are those the rule wrote. More or fewer
        // than the calls would mean that an offset past an edge had landed on another row.
        EXPECT_EQ(cleared, changed);
    }
}

TEST_F(TextureProgressTest, EachToolRuleFillsAfterItsNumberOfStamps) {
    using Rule = bool (*)(PixelColor&, Texture2D&);
    const Rule shaver = [](PixelColor& r, Texture2D& t) { return TextureProgress::FadeOut(r, t); };
    const Rule ointment = [](PixelColor& r, Texture2D& t) { return TextureProgress::FadeIn(r, t); };
    const Rule razor = [](PixelColor& r, Texture2D& t) { return TextureProgress::Paint(r, t, 0.0f); };
    const Rule mask = [](PixelColor& r, Texture2D& t) { return TextureProgress::Reveal(r, t); };
    struct Case {
        const char* name;
        Rule rule;
        GridStart start;
        uint8_t sourceAlpha;
        int stampsToFill;
        uint8_t alphaAfterFirst;  // texel alpha after the first stamp
        uint8_t alphaWhenFilled;
    };
    // The shaver takes 0.05 a stamp and clears at 0.3: opaque needs 14, and alpha 128 (0.502) is
    // at 0.302 after four and clears on the fifth. The first stamp shows 0.95 * 255, rounded to
    // 242. The ointment adds 0.1, shown as 26, until it reaches the source alpha: 128 needs six
    // and stops at 128, not at 0.6, and a transparent texel is full at the first touch.
    const Case cases[] = {
        {"shaver, opaque", shaver, GridStart::KeepPicture, 255, 14, 242, 0},
        {"shaver, half", shaver, GridStart::KeepPicture, 128, 5, 115, 0},
        {"shaver, faint", shaver, GridStart::KeepPicture, 76, 1, 0, 0},
        {"ointment, opaque", ointment, GridStart::HidePicture, 255, 10, 26, 255},
        {"ointment, half", ointment, GridStart::HidePicture, 128, 6, 26, 128},
        {"ointment, transparent", ointment, GridStart::HidePicture, 0, 1, 0, 0},
        {"razor", razor, GridStart::KeepPicture, 255, 1, 0, 0},
        {"mask", mask, GridStart::HidePicture, 200, 1, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = Picture(3, 3, c.sourceAlpha);
        // Read before the grid is built, because HidePicture overwrites the texture.
        const Color32 source = texture->GetPixel32(1, 1), neighbour = texture->GetPixel32(0, 1);
        PixelGrid grid;
        TextureProgress::BuildGrid(grid, texture, c.start, GridCount::EveryPixel);
        const std::vector<Vector2> dot{{0, 0}};
        int stamps = 0, filled = 0;
        // The bound of 50 ends the loop if a rule fails to fill; the count then differs from the
        // table instead of the test hanging.
        while (filled == 0 && stamps < 50) {
            ++stamps;
            TextureProgress::Stamp(grid, texture.get(), dot, {1.5f, 1.5f}, true, [&](PixelColor& r) {
                if (c.rule(r, *texture)) ++filled;
            });
            if (stamps == 1) { EXPECT_EQ(texture->GetPixel32(1, 1).a, c.alphaAfterFirst); }
        }
        EXPECT_EQ(stamps, c.stampsToFill);
        EXPECT_TRUE(grid[1][1].isFilling);
        const Color32 now = texture->GetPixel32(1, 1);
        // The colour is the source's even where the texture had been whitened at the start, so the
        // painting rules take it from the record.
        EXPECT_EQ(now, Color32(source.r, source.g, source.b, c.alphaWhenFilled));
        // A filled record is skipped from now on.
        int visited = TextureProgress::Stamp(grid, texture.get(), dot, {1.5f, 1.5f}, true,
                                             [&](PixelColor& r) { c.rule(r, *texture); });
        EXPECT_EQ(visited, 0);
        // The neighbour outside the one-texel brush is as the grid started it.
        EXPECT_EQ(texture->GetPixel32(0, 1),
                  c.start == GridStart::HidePicture ? Color32(255, 255, 255, 0) : neighbour);
    }
}

TEST_F(TextureProgressTest, RuleThatAnswersFalseEndsTheStamp) {
    auto texture = Picture(10, 10);
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    int seen = 0;
    TextureProgress::Stamp(grid, texture.get(), Square(1), {5, 5}, true, [&](PixelColor& r) {
        TextureProgress::Paint(r, *texture, 0.0f);
        // The fourth call answers false, after its texel was painted. The record that ends a stamp
        // is therefore worked too, and five of the nine stay untouched.
        return ++seen < 4;
    });
    EXPECT_EQ(seen, 4);
    int cleared = 0;
    for (const Color32& p : texture->GetPixels32()) cleared += p.a == 0;
    EXPECT_EQ(cleared, 4);
}

// A tool may change its footprint in place (a new brush size in the same
// vector): the next stamp follows the offsets as they are now.
TEST_F(TextureProgressTest, AFootprintChangedInPlaceIsStampedAsItNowIs) {
    auto device = engine::RenderDevice::CreateHeadless(16, 16);
    auto texture = Picture(16, 16);
    texture->Apply();
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    std::vector<Vector2> footprint = Square(1);
    const auto clear = [&](PixelColor& r) { TextureProgress::Paint(r, *texture, 0.0f); };
    EXPECT_EQ(TextureProgress::Stamp(grid, texture.get(), footprint, {4.5f, 4.5f}, true, clear), 9);
    const Vector2* memory = footprint.data();
    footprint[0] = {6, 6};  // the corner (-1, -1) moves out to (6, 6)
    // Same address, same size, other contents. A stamp that told footprints apart by pointer and
    // length alone would go on with the old offsets.
    ASSERT_EQ(footprint.data(), memory);
    // The tip is texel (4, 8). Eight offsets fill the block of columns 3 to 5 and rows 7 to 9
    // except (3, 7), and the moved one lands on (10, 14). Nothing here was filled by the first
    // stamp, which stayed in rows 3 to 5.
    EXPECT_EQ(TextureProgress::Stamp(grid, texture.get(), footprint, {4.5f, 8.5f}, true, clear), 9);
    for (const auto& [x, y, cleared] : {std::tuple{3, 7, false}, {10, 14, true}, {4, 8, true}, {3, 3, true}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(texture->GetPixel32(x, y).a == 0, cleared);
    }
    // The upload is the smallest rectangle around what changed, columns 3 to 10 and rows 7 to 14,
    // even though the far texel leaves most of it unchanged.
    EXPECT_EQ(texture->uploadStats().lastRect, (engine::RectInt{3, 7, 8, 8}));
}

// --- Progress -------------------------------------------------------------------

TEST_F(TextureProgressTest, ShaverCompletesAtTheTexelThatClearsHalfThePicture) {
    auto texture = Picture(10, 10);
    PixelGrid allcolorOut;
    float AllFilling = TextureProgress::BuildGrid(allcolorOut, texture, GridStart::KeepPicture, GridCount::EveryPixel);
    std::vector<Vector2> modelPos;
    TextureProgress::BuildFootprint(modelPos, OpaquePattern(5, 5).get(), 1.0f);
    float currentFilling = 0, CompleteSchedule = 0.6f;
    float completedAt = -1;
    auto stampAt = [&](Vector2 t) {
        TextureProgress::Stamp(allcolorOut, texture.get(), modelPos, t, true, [&](PixelColor& r) {
            if (TextureProgress::FadeOut(r, *texture)) currentFilling += 1;
            // Tested after each record, and noted just the first time, so the exact texel that
            // reaches the target is known and not merely the stamp it fell in.
            if (completedAt < 0 &&
                TextureProgress::Reached(currentFilling, AllFilling, TextureProgress::ShaverTarget(CompleteSchedule)))
                completedAt = currentFilling;
        });
    };
    // Fourteen stamps bring opaque texels to the clearing point. The 5 x 5 brush on texel (2, 2)
    // covers columns and rows 0 to 4, a quarter of the 100 texels.
    for (int i = 0; i < 14; ++i) stampAt({2.5f, 2.5f});
    EXPECT_EQ(currentFilling, 25);
    EXPECT_FLOAT_EQ(TextureProgress::FillingShare(currentFilling, AllFilling), 0.25f);
    // Thirteen stamps leave the second block at 0.35, just above the clearing point, so nothing
    // more has been counted yet.
    for (int i = 0; i < 13; ++i) stampAt({7.5f, 2.5f});
    EXPECT_LT(completedAt, 0);
    stampAt({7.5f, 2.5f});
    // A schedule of 0.6 gives the shaver a target of 0.5, so the 50th texel of 100 completes it,
    // the last one of that stamp.
    EXPECT_EQ(completedAt, 50);
}

// The shaver's stamp works its rows several records at a time; record for
// record it must do what a stamp with the rule (fade, count, test after each
// record, stop once reached) does: the same records and texels, the same
// count, and the same stop, whatever state the records are in.
TEST_F(TextureProgressTest, ShaverStampDoesWhatTheRuleDoesRecordForRecord) {
    using engine::TextureFormat;
    struct Case {
        const char* name;
        TextureFormat format;
        int shrinkTo;  // the picture's width after its grid was built (a grid may outgrow it); 0: kept
        float allFilling, startFilling, target;
        bool reached;      // within the stamps below
        bool clearAtOnce;  // every record open and cleared by its next stamp
    };
    // Where all the texels count, 1920 is 48 * 40. A target of 0.08 is 153.6, reached by the 154th
    // fill; 0.1 is 192, which a count starting at 10.5 passes at 192.5. Starting at 1000 is
    // already past 960, and a total of 0 has no share to reach. The other formats and the narrowed
    // picture leave the stamp with texels it cannot write in the usual way.
    const Case cases[] = {
        {"far from the target", TextureFormat::RGBA32, 0, 1920, 0, 0.5f, false, false},
        {"reached in the middle of a row", TextureFormat::RGBA32, 0, 1920, 0, 0.08f, true, false},
        // The first stamp's rows of 5 and 7 fill 12 records: the last of the second row reaches 0.12 of 100.
        {"reached at the last record of a row", TextureFormat::RGBA32, 0, 100, 0, 0.12f, true, true},
        {"reached before the first record", TextureFormat::RGBA32, 0, 1920, 1000, 0.5f, true, false},
        {"nothing counts", TextureFormat::RGBA32, 0, 0, 0, 0.5f, false, false},
        {"a count that is not whole", TextureFormat::RGBA32, 0, 1920, 10.5f, 0.1f, true, false},
        {"a picture without alpha", TextureFormat::RGB24, 0, 1920, 0, 0.1f, true, false},
        {"a picture of alpha only", TextureFormat::Alpha8, 0, 1920, 0, 0.1f, true, false},
        {"a grid wider than its picture", TextureFormat::RGBA32, 30, 1920, 0, 0.1f, true, false},
    };
    constexpr int kW = 48, kH = 40;
    std::vector<Vector2> disc;  // rows of every length from 1 to 13
    for (int y = -6; y <= 6; ++y)
        for (int x = -6; x <= 6; ++x)
            if (x * x + y * y <= 40) disc.emplace_back(static_cast<float>(x), static_cast<float>(y));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two copies of one picture and grid in one worked state: random
        // colours and alphas, records faded part way, some filled.
        struct Copy {
            std::shared_ptr<Texture2D> texture;
            PixelGrid grid;
            float filling = 0;
        } rule, rows;
        for (Copy* copy : {&rule, &rows}) {
            // Seeded afresh for each copy, so that both draw the same numbers in the same order
            // and begin equal. Sharing one generator would make two different pictures.
            std::mt19937 random(7);
            copy->texture = std::make_shared<Texture2D>(kW, kH, c.format);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    copy->texture->SetPixel32(x, y, std::bit_cast<Color32>(static_cast<uint32_t>(random())));
            TextureProgress::BuildGrid(copy->grid, copy->texture, GridStart::KeepPicture, GridCount::EveryPixel);
            for (PixelColor& r : copy->grid.cells()) {
                // Any amount from 0 up to fully opaque, whatever the texel's own alpha is, so
                // records turn up on both sides of the clearing point. About one in four is marked
                // filled and has to be skipped.
                r._a.units = static_cast<uint16_t>(random() % (salon::WorkedAlpha::kOne + 1));
                r.isFilling = random() % 4 == 0;
                if (c.clearAtOnce) {
                    // One step above the clearing point, so the next stamp lands on it and fills
                    // the record. With none filled beforehand, the place where the target is
                    // reached can be counted out by hand.
                    r._a = TextureProgress::kShaverClearedAt + TextureProgress::kShaverStep;
                    r.isFilling = false;
                }
            }
            // Has to come after the grid is built, which keeps its 48 columns. Columns 30 and up
            // then have a record but no texel, and must be worked without writing outside the
            // picture.
            if (c.shrinkTo > 0) copy->texture->Reinitialize(c.shrinkTo, kH);
            copy->filling = c.startFilling;
        }
        // A generator of its own, seeded per case, so the cases stamp at the same places whatever
        // their pictures drew.
        std::mt19937 tips(11);
        for (int stamp = 0; stamp < 40; ++stamp) {
            SCOPED_TRACE(testing::Message() << "stamp " << stamp);
            // The first stamp in the middle, the others anywhere, over the edges too.
            const Vector2 tip = stamp == 0 ? Vector2(24.25f, 20.75f)
                                           : Vector2(static_cast<float>(tips() % (kW + 8)) - 4.0f + 0.25f,
                                                     static_cast<float>(tips() % (kH + 8)) - 4.0f + 0.75f);
            bool reachedByRule = false;
            // The rule's way of stamping is the measure: one record, one test, and an end as soon
            // as the target is reached.
            const int visitedByRule = TextureProgress::Stamp(
                rule.grid, rule.texture.get(), disc, tip, true, [&](PixelColor& r) {
                    if (TextureProgress::FadeOut(r, *rule.texture)) rule.filling += 1.0f;
                    reachedByRule = TextureProgress::Reached(rule.filling, c.allFilling, c.target);
                    return !reachedByRule;
                });
            // Takes the running count by reference and adds to it, as the lambda above does with
            // its own copy's count.
            const auto byRows = TextureProgress::StampFadeOut(rows.grid, rows.texture.get(), disc, tip, rows.filling,
                                                              c.allFilling, c.target);
            ASSERT_EQ(byRows.visited, visitedByRule);
            ASSERT_EQ(byRows.reached, reachedByRule);
            ASSERT_EQ(rows.filling, rule.filling);
            const std::span<const PixelColor> a = rule.grid.cells(), b = rows.grid.cells();
            // Compared byte for byte, so the worked alphas have to agree in their stored units and
            // not just within a tolerance. A difference too small to change a texel now could fill
            // a record one stamp early later on.
            ASSERT_EQ(std::memcmp(a.data(), b.data(), a.size_bytes()), 0);
            ASSERT_EQ(rows.texture->GetPixels32(), rule.texture->GetPixels32());
            if (reachedByRule) break;  // the tool is done and stamps no more
        }
        // Makes sure that the case did what its name says; a target not met within the 40 stamps
        // would leave the stop itself untried.
        EXPECT_EQ(TextureProgress::Reached(rule.filling, c.allFilling, c.target), c.reached);
    }
}

TEST_F(TextureProgressTest, CompletionTargetsOfEachTool) {
    EXPECT_FALSE(TextureProgress::Reached(49, 100, 0.5f));
    // The target itself counts as reached: 50 of 100 is done and 49 is not.
    EXPECT_TRUE(TextureProgress::Reached(50, 100, 0.6f - 0.1f));
    EXPECT_FALSE(TextureProgress::Reached(0, 0, 0.0f));  // nothing counts: never done
    EXPECT_FALSE(TextureProgress::Reached(3, 0, 0.5f));
    EXPECT_FLOAT_EQ(TextureProgress::FillingShare(3, 0), 0.0f);

    struct Stage {
        float schedule;
        ToolMode kind;
        float target, scheduleAfter;
    };
    // The beard's target is its schedule less 0.1. From 1.2 that would be 1.1, more than the whole
    // picture, so the schedule is cut to 1.0 and the target becomes 0.9. 1.1 gives exactly 1.0 and
    // is left alone. The eyeliner's 0.95 does not follow from its schedule.
    const Stage stages[] = {
        {0.6f, ToolMode::Beard, 0.5f, 0.6f},
        {1.2f, ToolMode::Beard, 0.9f, 1.0f},
        {1.1f, ToolMode::Beard, 1.0f, 1.1f},
        {0.6f, ToolMode::Eyeliner, 0.95f, 0.6f},
    };
    for (const Stage& s : stages) {
        // Passed by reference and perhaps rewritten by the call, so each row works on its own
        // copy.
        float cs = s.schedule;
        EXPECT_NEAR(TextureProgress::StageTarget(cs, s.kind), s.target, 1e-6f) << s.schedule;
        EXPECT_FLOAT_EQ(cs, s.scheduleAfter);
    }

    struct Mask {
        ToolMode kind;
        FaceType face;
        float target, schedule;
    };
    // Here the kind and the face set both numbers, and the target is 0.1 below the schedule except
    // for the eyeliner's 0.95. Foundation shows how much the face matters: 0.75, 0.8 or 0.9 for
    // the same tool.
    const Mask masks[] = {
        {ToolMode::Blush, FaceType::ThailandFace, 0.75f, 0.85f},
        {ToolMode::Foundation, FaceType::SoGayFace, 0.75f, 0.85f},
        {ToolMode::Foundation, FaceType::KoreaGirlFace, 0.8f, 0.9f},
        {ToolMode::Foundation, FaceType::AsianWomenFace, 0.8f, 0.9f},
        {ToolMode::Foundation, FaceType::ThailandFace, 0.9f, 1.0f},
        {ToolMode::Lipstick, FaceType::AfricaGirlFace, 0.8f, 0.9f},
        {ToolMode::Lipstick, FaceType::KoreaGirlFace, 0.9f, 1.0f},
        {ToolMode::Eyeliner, FaceType::AfricaGirlFace, 0.95f, 1.0f},
        {ToolMode::FacialMask, FaceType::SoGayFace, 0.9f, 1.0f},
    };
    for (const Mask& m : masks) {
        float cs = 0.3f;  // whatever the tool record gave
        EXPECT_NEAR(TextureProgress::FacialMaskTarget(m.kind, m.face, cs), m.target, 1e-6f)
            << engine::EnumName(m.kind) << " " << engine::EnumName(m.face);
        EXPECT_FLOAT_EQ(cs, m.schedule);
    }
}

TEST_F(TextureProgressTest, MaskCountsOnlyColouredTexels) {
    auto texture = Picture(4, 4);
    for (int y = 0; y < 4; ++y) texture->SetPixel32(0, y, Color32(0, 0, 0, 0));  // left column transparent
    PixelGrid grid;
    float AllFilling = TextureProgress::BuildGrid(grid, texture, GridStart::HidePicture, GridCount::ColouredPixels);
    EXPECT_EQ(AllFilling, 12.0f);
    float currentFilling = 0;
    TextureProgress::Stamp(grid, texture.get(), Square(1), {1, 1}, true, [&](PixelColor& r) {
        TextureProgress::Reveal(r, *texture);
        // Counts by the same rule as the total did. Adding the three transparent texels would make
        // it 9 of 12 instead of 6, and the mask would be done too early.
        if (r.isColor) currentFilling += 1;
    });
    EXPECT_EQ(currentFilling, 6.0f);  // 9 revealed, 3 of them transparent
}

// --- Giving the picture back ----------------------------------------------------

TEST_F(TextureProgressTest, BeardStagesRestoreBetweenAndClearAtTheEnd) {
    auto device = engine::RenderDevice::CreateHeadless(16, 16);
    auto texture = Picture(8, 8);
    const std::vector<Color32> source = texture->GetPixels32();
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::HidePicture, GridCount::EveryPixel);
    // Square(10) from the middle covers the 8 x 8 picture, so three stamps bring the whole of it
    // to 0.3.
    for (int i = 0; i < 3; ++i)
        TextureProgress::Stamp(grid, texture.get(), Square(10), {4, 4}, true,
                               [&](PixelColor& r) { TextureProgress::FadeIn(r, *texture); });
    // Seven more stamps bring the nine middle texels to 1.0 and fill them; the last three find
    // them filled and pass over them. The picture then holds both finished and half-worked texels,
    // and Restore has to deal with the two alike.
    for (int i = 0; i < 10; ++i)
        TextureProgress::Stamp(grid, texture.get(), Square(1), {4, 4}, true,
                               [&](PixelColor& r) { TextureProgress::FadeIn(r, *texture); });
    EXPECT_TRUE(grid[4][4].isFilling);

    // Two steps, because Restore gives the texels back while ClearFilling opens the records. If
    // the records stayed filled, the next stage's stamps would skip them.
    TextureProgress::Restore(grid, texture.get());
    TextureProgress::ClearFilling(grid);
    EXPECT_EQ(texture->GetPixels32(), source);
    EXPECT_TRUE(texture->pendingChanges().empty());  // on the screen too
    for (const PixelColor& r : grid.cells()) EXPECT_FALSE(r.isFilling);

    // Unlike the start with HidePicture, which turns texels white, this takes away the alpha alone
    // and keeps the source colours.
    TextureProgress::HideAll(grid, texture.get());
    EXPECT_TRUE(texture->pendingChanges().empty());
    const std::vector<Color32> hidden = texture->GetPixels32();
    for (size_t i = 0; i < hidden.size(); ++i)
        EXPECT_EQ(hidden[i], Color32(source[i].r, source[i].g, source[i].b, 0));
}

TEST_F(TextureProgressTest, EraseStrokeResetsItsRecordsAndTheTrailBlanks) {
    auto cover = Picture(6, 6);
    const std::vector<Color32> source = cover->GetPixels32();
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, cover, GridStart::KeepPicture, GridCount::ColouredPixels);
    TextureProgress::Stamp(grid, cover.get(), Square(1), {3, 3}, true,
                           [&](PixelColor& r) { TextureProgress::Paint(r, *cover, 0.0f); });
    EXPECT_FLOAT_EQ(grid[3][3]._a, 0.0f);
    TextureProgress::Restore(grid, cover.get());
    // Puts the records back as well, both the filled mark and the worked alpha, so they agree with
    // the restored texels before the next stroke.
    TextureProgress::ResetRecords(grid);
    EXPECT_EQ(cover->GetPixels32(), source);
    EXPECT_FALSE(grid[3][3].isFilling);
    EXPECT_FLOAT_EQ(grid[3][3]._a, 1.0f);

    // Painting at full alpha changes nothing to be seen on an opaque picture, but it marks the
    // records as filled, and this gives Blank something to undo.
    TextureProgress::Stamp(grid, cover.get(), Square(1), {3, 3}, true,
                           [&](PixelColor& r) { TextureProgress::Paint(r, *cover, 1.0f); });
    TextureProgress::Blank(grid, cover.get());
    for (const Color32& c : cover->GetPixels32()) EXPECT_EQ(c, Color32(255, 255, 255, 0));
    EXPECT_FALSE(grid[3][3].isFilling);
}

// Loads its picture through Resources from a PNG on disk instead of building it in memory. A
// loaded picture is one object shared by whoever asks for its path, so what one tool leaves in it
// is there for the next; these tests rest on that.
class SharedPictureTest : public TextureProgressTest {
protected:
    void SetUp() override {
        TextureProgressTest::SetUp();
        engine::RegisterMediaLoaders();
        // Drops roots set elsewhere, so the temporary directory is the one place a picture can
        // come from.
        engine::Resources::ClearRoots();
        engine::Resources::AddRoot(dir_.path());
        source_ = Picture(16, 12);
        // PNG keeps texels without loss, so source_ can stand for the untouched picture after
        // loading.
        std::vector<uint8_t> png = source_->EncodeToPNG();
        std::filesystem::create_directories(dir_.path() / "Texture/KoreaGirlFace/FacialMask");
        // Opened as binary so that no byte is translated. The stream is a temporary that closes at
        // the end of the statement, and the file is complete before a test loads it.
        std::ofstream(dir_.path() / "Texture/KoreaGirlFace/FacialMask/0.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    void TearDown() override {
        TextureProgressTest::TearDown();
        // Roots outlive the fixture, and a later test would otherwise look for its pictures in
        // this directory.
        engine::Resources::ClearRoots();
    }
    std::string Path() const { return TextureProgress::TexturePath(FaceType::KoreaGirlFace, ToolMode::FacialMask, 0); }

    TempDir dir_{"salon-texture-progress"};
    std::shared_ptr<Texture2D> source_;
};

TEST_F(SharedPictureTest, RestoredPictureIsTheOriginalForItsNextUser) {
    auto main_tex = TextureProgress::LoadTexture(Path());
    ASSERT_TRUE(main_tex);
    EXPECT_EQ(TextureProgress::LoadTexture(Path()), main_tex);  // one object per path
    const std::vector<Color32> original = source_->GetPixels32();
    {
        PixelGrid allcolorOut;
        TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::HidePicture, GridCount::ColouredPixels);
        TextureProgress::Stamp(allcolorOut, main_tex.get(), Square(3), {8, 6}, true,
                               [&](PixelColor& r) { TextureProgress::Reveal(r, *main_tex); });
        // Shows that the shared picture really was changed; if the stamp had done nothing, the
        // comparison after Restore would hold for the wrong reason.
        EXPECT_NE(main_tex->GetPixels32(), original);
        TextureProgress::Restore(allcolorOut, main_tex.get());
    }
    // The level is entered again: the same object, with its original pixels.
    auto again = TextureProgress::LoadTexture(Path());
    EXPECT_EQ(again, main_tex);
    EXPECT_EQ(again->GetPixels32(), original);
}

TEST_F(SharedPictureTest, ToolLeftHalfwayDoesNotLoseThePictureForTheNextOne) {
    const std::vector<Color32> original = source_->GetPixels32();
    struct Case {
        const char* name;
        GridStart start;
    };
    for (const Case& c : {Case{"painting tool", GridStart::HidePicture}, Case{"shaver", GridStart::KeepPicture}}) {
        SCOPED_TRACE(c.name);
        auto main_tex = TextureProgress::LoadTexture(Path());
        ASSERT_TRUE(main_tex);
        {
            // A tool hides the picture, paints a little and goes without restoring it.
            PixelGrid left;
            TextureProgress::BuildGrid(left, main_tex, GridStart::HidePicture, GridCount::EveryPixel);
            TextureProgress::Stamp(left, main_tex.get(), Square(1), {3, 3}, true,
                                   [&](PixelColor& r) { TextureProgress::Reveal(r, *main_tex); });
        }
        // The grid is gone and the picture is still hidden and part painted, so the untouched
        // colours cannot come from its texels.
        ASSERT_NE(main_tex->GetPixels32(), original);

        PixelGrid next;
        TextureProgress::BuildGrid(next, TextureProgress::LoadTexture(Path()), c.start, GridCount::EveryPixel);
        // Row 7, column 10 of a picture 16 wide. Neither this texel nor (0, 0) was painted by the
        // former tool, so both are white and transparent in the texture when the new grid asks for
        // them.
        EXPECT_EQ(static_cast<Color32>(next[10][7]._color), original[7 * 16 + 10]);
        EXPECT_EQ(static_cast<Color32>(next[0][0]._color), original[0]);
        // A shaver starts on the picture as it was made.
        if (c.start == GridStart::KeepPicture) { EXPECT_EQ(main_tex->GetPixels32(), original); }
        TextureProgress::Stamp(next, main_tex.get(), Square(2), {10, 7}, true,
                               [&](PixelColor& r) { TextureProgress::Paint(r, *main_tex, 0.5f); });
        TextureProgress::Restore(next, main_tex.get());
        EXPECT_EQ(main_tex->GetPixels32(), original);
    }
}

TEST_F(SharedPictureTest, NextGridFindsTheUntouchedColoursWhereverTheyAre) {
    const std::vector<Color32> original = source_->GetPixels32();
    auto main_tex = TextureProgress::LoadTexture(Path());
    ASSERT_TRUE(main_tex);
    auto paintSome = [&](PixelGrid& g) {
        // Painting at half alpha on top of hiding leaves texels in two wrong states, neither of
        // them the source.
        TextureProgress::BuildGrid(g, main_tex, GridStart::HidePicture, GridCount::EveryPixel);
        TextureProgress::Stamp(g, main_tex.get(), Square(1), {3, 3}, true,
                               [&](PixelColor& r) { TextureProgress::Paint(r, *main_tex, 0.5f); });
    };
    auto expectSource = [&](const PixelGrid& g) {
        // Checked before the columns are indexed, since an empty grid has none.
        ASSERT_EQ(g.width(), 16);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_EQ(static_cast<Color32>(g[x][y]._color), original[y * 16 + x]);
    };
    struct Case {
        const char* name;
        void (*leave)(std::unique_ptr<PixelGrid>& first);  // what becomes of the first grid
    };
    // The untouched colours have to outlast whatever happens to the grid that first read them.
    // Moving the grid takes them along to a local one that ends with the function, and building it
    // on another picture lets go of the first.
    const Case cases[] = {
        {"still working", [](std::unique_ptr<PixelGrid>&) {}},
        {"gone", [](std::unique_ptr<PixelGrid>& first) { first.reset(); }},
        {"cleared", [](std::unique_ptr<PixelGrid>& first) { first->clear(); }},
        {"moved on and gone",
         [](std::unique_ptr<PixelGrid>& first) {
             PixelGrid elsewhere = std::move(*first);
             first.reset();
         }},
        {"built on another picture",
         [](std::unique_ptr<PixelGrid>& first) {
             TextureProgress::BuildGrid(*first, Picture(5, 5), GridStart::KeepPicture, GridCount::EveryPixel);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by pointer so that a case can end the grid's life before the next one is built.
        auto first = std::make_unique<PixelGrid>();
        paintSome(*first);
        ASSERT_NE(main_tex->GetPixels32(), original);
        c.leave(first);
        PixelGrid next;
        paintSome(next);
        expectSource(next);
        // The same grid built again on its worked picture (a style chosen) keeps them too.
        paintSome(next);
        expectSource(next);
        // Also sets up the following case, which starts from the same shared picture and needs it
        // whole.
        TextureProgress::Restore(next, main_tex.get());
        EXPECT_EQ(main_tex->GetPixels32(), original);
    }
}

TEST_F(SharedPictureTest, MissingPictureIsLoggedAndTheToolNeverCompletes) {
    engine::Debug::Capture log;
    const std::string path = TextureProgress::TexturePath(FaceType::KoreaGirlFace, ToolMode::Shaver, 7);
    std::shared_ptr<Texture2D> main_tex = TextureProgress::LoadTexture(path);
    EXPECT_FALSE(main_tex);
    EXPECT_TRUE(log.Contains("no picture at \"Texture/KoreaGirlFace/Shaver/7\""));

    GameObject* book = GameObject::Create("Book");
    auto* display = book->AddComponent<engine::SpriteRenderer>();
    auto authored = engine::Sprite::Create(Picture(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    display->sprite = authored;
    // Answers true although there is no picture: the book exists, and the sprite it was given
    // stays instead of being swapped for an empty one.
    EXPECT_TRUE(TextureProgress::ShowOnBook(book, main_tex, 2.0f));
    EXPECT_EQ(display->sprite, authored);

    PixelGrid allcolorOut;
    float AllFilling = TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::KeepPicture, GridCount::EveryPixel);
    // A total of 0 is what keeps the tool from completing, since Reached answers false for it
    // whatever the target is.
    EXPECT_EQ(AllFilling, 0.0f);
    EXPECT_TRUE(allcolorOut.empty());
    engine::Camera* camera = MakeCamera();
    Vector2 t = TextureProgress::TexelUnderTool(camera, book, main_tex.get(), book->transform()->position());
    EXPECT_EQ(t, Vector2());
    // The tip is the zero vector here, the grid is empty and the picture is null. The rule fails
    // the test if it is called, so the stamp has to stop before it gets to a record.
    int visited = TextureProgress::Stamp(allcolorOut, main_tex.get(), Square(2), t, true,
                                         [](PixelColor&) { ADD_FAILURE() << "stamped without a picture"; });
    EXPECT_EQ(visited, 0);
    EXPECT_FALSE(TextureProgress::Reached(0, AllFilling, TextureProgress::ShaverTarget(0.6f)));
    TextureProgress::Restore(allcolorOut, main_tex.get());  // nothing to give back, and no fault
}

}  // namespace
