// The headless screen lays pictures itself; SDL's software renderer still
// draws into render textures. Both must show the same picture, whatever the
// scale, mirroring, tint or turn, and a picture changed after it was first
// drawn must show its change.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "HeadlessDevice.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareCompositor.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

class SoftwareCompositor : public testing::HeadlessDeviceTest {
protected:
    void SetUp() override {
        width = 160;
        height = 120;
        HeadlessDeviceTest::SetUp();
        target = std::make_shared<RenderTexture>(width, height, 0);
        ASSERT_NE(target->GetNativeTexture(), nullptr);
        picture = MakePicture(40, 30);
    }

    // Four coloured quarters, opaque in the middle, fading out over the
    // outer five pixels: a wrong mirror, offset or scale shows at once.
    static std::shared_ptr<Texture2D> MakePicture(int w, int h) {
        auto tex = std::make_shared<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
                const uint8_t a = static_cast<uint8_t>(std::min(255, 55 + edge * 50));
                const bool right = x >= w / 2, top = y >= h / 2;
                Color32 c = top ? (right ? Color32(250, 250, 250, a) : Color32(230, 40, 40, a))
                                : (right ? Color32(40, 200, 60, a) : Color32(40, 60, 220, a));
                tex->SetPixel32(x, y, c);
            }
        tex->Apply();
        return tex;
    }

    // Draws on the screen (laid by the compositor) and on the render
    // texture (drawn by SDL) alike; returns both pictures, top row first.
    using Draw = void (*)(SDL_Texture*, const Texture2D&);
    std::pair<std::vector<Color32>, std::vector<Color32>> DrawBoth(Draw draw) {
        std::vector<Color32> laid(static_cast<size_t>(width) * height), drawn(laid.size());
        for (SDL_Texture* where : {static_cast<SDL_Texture*>(nullptr), target->GetNativeTexture()}) {
            device->SetRenderTarget(where);
            SDL_SetRenderDrawColor(device->renderer(), 90, 70, 110, 255);
            SDL_RenderClear(device->renderer());
            EXPECT_EQ(compositor::Active(), where == nullptr);
            draw(picture->GetNativeTexture(), *picture);
            device->ReadTargetTopDown({0, 0, width, height}, where ? drawn.data() : laid.data());
        }
        device->SetRenderTarget(nullptr);
        return {laid, drawn};
    }

    struct Difference {
        int largest = 0;
        double mean = 0;
    };
    static Difference Compare(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        Difference d;
        long long sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int k = 0; k < 4; ++k) {
                const int delta = std::abs(int((&a[i].r)[k]) - int((&b[i].r)[k]));
                d.largest = std::max(d.largest, delta);
                sum += delta;
            }
        d.mean = static_cast<double>(sum) / (a.size() * 4.0);
        return d;
    }

    static void Upright(SDL_Texture* native, const Vector2 at, Vector2 size, Rect uv, Color32 tint) {
        const Vector2 corners[4] = {{at.x, at.y + size.y}, at, {at.x + size.x, at.y}, {at.x + size.x, at.y + size.y}};
        const Color32 colours[4] = {tint, tint, tint, tint};
        DrawQuad(native, corners, uv, colours);
    }

    std::shared_ptr<RenderTexture> target;
    std::shared_ptr<Texture2D> picture;
};

TEST_F(SoftwareCompositor, LaysWhatSdlDrawsAtAnyScaleMirrorAndTint) {
    struct Case {
        const char* what;
        Draw draw;
        int largest;  // rounding differs by a step or two; filters a little more at soft edges
    };
    const Case cases[] = {
        {"pixel for pixel",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {10, 12}, {40, 30}, Rect(0, 0, 1, 1), {255, 255, 255, 255}); },
         3},
        {"enlarged 2.5 times",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {5, 4}, {100, 75}, Rect(0, 0, 1, 1), {255, 255, 255, 255}); },
         40},
        {"shrunk to 0.7",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {30, 20}, {28, 21}, Rect(0, 0, 1, 1), {255, 255, 255, 255}); },
         48},
        {"at a fraction of a pixel",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {10.6f, 12.3f}, {40, 30}, Rect(0, 0, 1, 1), {255, 255, 255, 255}); },
         3},
        {"mirrored left to right and enlarged",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {5, 4}, {80, 60}, Rect(1, 0, -1, 1), {255, 255, 255, 255}); },
         40},
        {"mirrored upside down",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {10, 12}, {40, 30}, Rect(0, 1, 1, -1), {255, 255, 255, 255}); },
         3},
        {"half see-through",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {10, 12}, {60, 45}, Rect(0, 0, 1, 1), {255, 255, 255, 128}); },
         40},
        {"tinted in colour",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {10, 12}, {60, 45}, Rect(0, 0, 1, 1), {255, 120, 30, 200}); },
         40},
        {"a quarter of the picture",
         [](SDL_Texture* n, const Texture2D&) { Upright(n, {20, 20}, {50, 37}, Rect(0.5f, 0.5f, 0.5f, 0.5f), {255, 255, 255, 255}); },
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scaled as laid at first; from the third frame at one size on, a
        // scaled copy is made and laid.
        for (int frame = 0; frame < 4; ++frame) {
            compositor::BeginFrame();
            auto [laid, drawn] = DrawBoth(c.draw);
            const Difference d = Compare(laid, drawn);
            EXPECT_LE(d.largest, c.largest) << "frame " << frame;
            EXPECT_LT(d.mean, 1.0) << "frame " << frame;
        }
    }
}

TEST_F(SoftwareCompositor, ATurnedPictureLandsWhereSdlPutsIt) {
    auto draw = [](SDL_Texture* n, const Texture2D&) {
        // 30 degrees about (80, 60), 60 x 45 pixels.
        const float c = std::cos(0.5236f), s = std::sin(0.5236f);
        auto at = [&](float x, float y) { return Vector2{80 + x * c - y * s, 60 + x * s + y * c}; };
        const Vector2 corners[4] = {at(-30, 22.5f), at(-30, -22.5f), at(30, -22.5f), at(30, 22.5f)};
        const Color32 white[4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
        DrawQuad(n, corners, Rect(0, 0, 1, 1), white);
    };
    auto [laid, drawn] = DrawBoth(draw);
    const Difference d = Compare(laid, drawn);
    // Edges are smoothed here and stepped in SDL's triangles; the inside matches.
    EXPECT_LT(d.mean, 3.0);
    EXPECT_EQ(laid[static_cast<size_t>(50) * width + 70], drawn[static_cast<size_t>(50) * width + 70]);
    EXPECT_EQ(laid[static_cast<size_t>(70) * width + 90], drawn[static_cast<size_t>(70) * width + 90]);
}

TEST_F(SoftwareCompositor, AChangedPictureShowsItsChangeInItsScaledCopy) {
    auto draw = [](SDL_Texture* n, const Texture2D&) {
        Upright(n, {0, 0}, {120, 90}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
    };
    for (int frame = 0; frame < 3; ++frame) {
        compositor::BeginFrame();
        DrawBoth(draw);
    }
    // A brush stroke on the lower-left quarter, as a tool paints.
    for (int y = 5; y < 12; ++y)
        for (int x = 6; x < 14; ++x) picture->SetPixel32(x, y, Color32(255, 220, 0, 255));
    picture->Apply();
    compositor::BeginFrame();
    auto [laid, drawn] = DrawBoth(draw);
    EXPECT_LE(Compare(laid, drawn).largest, 40);
    // Picture (9, 8) is screen (27 + 1, 90 - 25 - 1) at three times the size.
    EXPECT_EQ(laid[static_cast<size_t>(64) * width + 28], Color32(255, 220, 0, 255));
}

// A picture that starts wholly clear (the make-up a brush reveals) and is
// painted part by part, laid pixel for pixel: each part shows, whether it
// widens what was seen of the picture so far or lies within it.
TEST_F(SoftwareCompositor, APictureRevealedPartByPartShowsEveryPart) {
    picture = std::make_shared<Texture2D>(40, 30);
    picture->Fill(Color32(0, 0, 0, 0));
    picture->Apply();
    auto draw = [](SDL_Texture* n, const Texture2D&) {
        Upright(n, {0, 0}, {40, 30}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
    };
    struct Part {
        const char* name;
        int x, y;  // its lower-left texel; 4 x 4 texels
        Color32 colour;
    };
    const Part parts[] = {
        {"the first part of a clear picture", 4, 4, Color32(230, 40, 40, 255)},
        {"a part beyond what was seen", 30, 22, Color32(40, 200, 60, 255)},
        {"a part within what was seen", 16, 12, Color32(40, 60, 220, 255)},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        for (int y = part.y; y < part.y + 4; ++y)
            for (int x = part.x; x < part.x + 4; ++x) picture->SetPixel32(x, y, part.colour);
        picture->Apply();
        compositor::BeginFrame();
        auto [laid, drawn] = DrawBoth(draw);
        EXPECT_EQ(Compare(laid, drawn).largest, 0);
        // The part's texels, top row first.
        EXPECT_EQ(laid[static_cast<size_t>(30 - 1 - (part.y + 1)) * width + part.x + 1], part.colour);
    }
}

TEST_F(SoftwareCompositor, APictureLongLaidOnlyFromItsScaledCopyIsMadeAgainWhenNeeded) {
    auto scaled = [](SDL_Texture* n, const Texture2D&) {
        Upright(n, {0, 0}, {120, 90}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
    };
    auto unscaled = [](SDL_Texture* n, const Texture2D&) {
        Upright(n, {10, 12}, {40, 30}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
    };
    const size_t whole = compositor::stats().bytes;
    for (int frame = 0; frame < 80; ++frame) {
        compositor::BeginFrame();
        DrawBoth(scaled);
    }
    EXPECT_LT(compositor::stats().bytes, whole + size_t{120} * 90 * 4);  // the picture's own copy went
    compositor::BeginFrame();
    auto [laid, drawn] = DrawBoth(unscaled);
    EXPECT_LE(Compare(laid, drawn).largest, 3);
    // A change while it is let go is laid too.
    compositor::BeginFrame();
    for (int frame = 0; frame < 80; ++frame) {
        compositor::BeginFrame();
        DrawBoth(scaled);
    }
    picture->SetPixel32(20, 20, Color32(0, 0, 0, 255));
    picture->Apply();
    compositor::BeginFrame();
    auto [laid2, drawn2] = DrawBoth(scaled);
    EXPECT_LE(Compare(laid2, drawn2).largest, 40);
    EXPECT_LT(Compare(laid2, drawn2).mean, 1.0);
}

TEST_F(SoftwareCompositor, DrawsOnlyInsideTheClipAndNothingForAClearTint) {
    auto draw = [](SDL_Texture* n, const Texture2D&) {
        SDL_Renderer* r = RenderDevice::Current()->renderer();
        const SDL_Rect clip{20, 20, 30, 25};
        SDL_RenderSetClipRect(r, &clip);
        Upright(n, {0, 0}, {120, 90}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
        SDL_RenderSetClipRect(r, nullptr);
        Upright(n, {60, 10}, {80, 60}, Rect(0, 0, 1, 1), {255, 255, 255, 0});
    };
    // (SDL shifts the samples of a clipped, scaled copy by up to a pixel:
    // the laid picture is compared with the facts, not with it.)
    auto [laid, drawn] = DrawBoth(draw);
    EXPECT_LT(Compare(laid, drawn).mean, 1.0);
    const Color32 background(90, 70, 110, 255);
    EXPECT_EQ(laid[static_cast<size_t>(10) * width + 10], background);   // left of the clip
    EXPECT_EQ(laid[static_cast<size_t>(30) * width + 100], background);  // under the clear one
    EXPECT_NE(laid[static_cast<size_t>(30) * width + 30], background);
}

TEST_F(SoftwareCompositor, KeepsTheOrderOfItsCopiesAndSdlsDrawingAndLeavesOutWhatIsCovered) {
    auto cover = std::make_shared<Texture2D>(50, 40);
    cover->Fill(Color32(10, 200, 30, 255));
    cover->Apply();
    SDL_Texture* coverNative = cover->GetNativeTexture();
    auto draw = [&](SDL_Texture* where) {
        device->SetRenderTarget(where);
        SDL_SetRenderDrawColor(device->renderer(), 90, 70, 110, 255);
        SDL_RenderClear(device->renderer());
        Upright(picture->GetNativeTexture(), {20, 20}, {40, 30}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
        Upright(coverNative, {10, 10}, {50, 40}, Rect(0, 0, 1, 1), {255, 255, 255, 255});  // hides the first
        // SDL's own fill between two laid copies stays between them.
        const Vector2 fill[4] = {{70, 50}, {70, 10}, {110, 10}, {110, 50}};
        const Color32 blue[4] = {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}};
        DrawQuad(nullptr, fill, Rect(0, 0, 1, 1), blue);
        Upright(picture->GetNativeTexture(), {90, 30}, {40, 30}, Rect(0, 0, 1, 1), {255, 255, 255, 255});
        std::vector<Color32> out(static_cast<size_t>(width) * height);
        device->ReadTargetTopDown({0, 0, width, height}, out.data());
        device->SetRenderTarget(nullptr);
        return out;
    };
    const long long hiddenBefore = compositor::stats().hidden;
    const std::vector<Color32> laid = draw(nullptr);
    const std::vector<Color32> drawn = draw(target->GetNativeTexture());
    EXPECT_EQ(compositor::stats().hidden, hiddenBefore + 1);
    EXPECT_LE(Compare(laid, drawn).largest, 3);
    EXPECT_EQ(laid[static_cast<size_t>(40) * width + 100], drawn[static_cast<size_t>(40) * width + 100]);  // picture over the fill
    EXPECT_EQ(laid[static_cast<size_t>(15) * width + 75], Color32(0, 0, 255, 255));
}

TEST_F(SoftwareCompositor, APictureLetGoOfIsNotLaidAgain) {
    SDL_Texture* native = picture->GetNativeTexture();
    ASSERT_NE(native, nullptr);
    const size_t before = compositor::stats().sources;
    picture.reset();  // its device texture goes, and its copy with it
    EXPECT_EQ(compositor::stats().sources, before - 1);
    device.reset();
    EXPECT_EQ(compositor::stats().sources, 0u);
}

// The copies keep every pixel premultiplied, c * a / 255 rounded; the fast
// row must give exactly what one pixel at a time gives, for every colour
// and alpha, and at any row length (the groups of eight and of four where
// the processor has them, and the tail after the last whole group).
TEST(PremultiplyTest, EveryColourAndAlphaRoundsAsOnePixelAtATime) {
    for (const size_t length : {size_t{256}, size_t{259}, size_t{263}, size_t{3}}) {
        std::vector<Color32> row(length);
        std::vector<uint32_t> out(length);
        for (int a = 0; a < 256; ++a) {
            for (size_t i = 0; i < length; ++i) {
                const auto c = static_cast<uint8_t>(i);
                row[i] = Color32(c, static_cast<uint8_t>(255 - c), static_cast<uint8_t>(c ^ 0x5a), static_cast<uint8_t>(a));
            }
            compositor::PremultiplyRow(row.data(), out.data(), length);
            for (size_t i = 0; i < length; ++i) {
                const Color32 p = row[i];
                auto channel = [&](uint8_t v) { return static_cast<uint32_t>(std::lround(v * p.a / 255.0)); };
                const uint32_t expected =
                    (uint32_t{p.a} << 24) | (channel(p.b) << 16) | (channel(p.g) << 8) | channel(p.r);
                ASSERT_EQ(out[i], expected) << "length " << length << " alpha " << a << " pixel " << i;
                ASSERT_EQ(compositor::Premultiplied(p), expected);
            }
        }
    }
}

}  // namespace
}  // namespace engine
