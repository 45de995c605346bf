/*
 * Checks Texture2D in two groups: plain tests that create no device and look at the pixels in
 * memory, and Texture2DUpload tests that run on a headless device and follow the pixels to and
 * from it. Writes gather in a pending rectangle, which Apply sends and then empties. Rows count
 * from the bottom here while SDL counts them from the top, so several tests use lopsided pictures
 * that a missed flip would change.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "HeadlessDevice.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(Texture2D, PixelsAreAddressedFromTheBottomLeft) {
    Texture2D tex(4, 3);
    tex.SetPixel(0, 0, Color::red());
    // Entries run row by row, so (3, 2) in a texture 4 wide is entry 2 * 4 + 3 = 11.
    tex.SetPixel(3, 2, Color::blue());
    std::vector<Color32> all = tex.GetPixels32();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], Color32(255, 0, 0, 255));   // first entry = bottom-left
    EXPECT_EQ(all[11], Color32(0, 0, 255, 255));  // last entry = top-right
    EXPECT_EQ(tex.GetPixel(3, 2), Color::blue());
}

TEST(Texture2D, OutOfRangeReadsFollowTheWrapModeAndWritesAreIgnored) {
    Texture2D tex(2, 2);
    tex.SetPixel(0, 0, Color::red());
    tex.SetPixel(1, 0, Color::green());
    // Had this write followed the wrap mode, it would have landed on (0, 0) when clamped or (1, 0)
    // when repeated, and spoiled a colour read below.
    tex.SetPixel(-1, 0, Color::blue());  // ignored
    tex.SetPixel(2, 5, Color::blue());   // ignored
    tex.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(tex.GetPixel(-3, 0), Color::red());
    EXPECT_EQ(tex.GetPixel(9, -2), Color::green());
    tex.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(tex.GetPixel(2, 0), Color::red());
    // Both axes wrap: x = -1 becomes 1 and y = 2 becomes 0. A plain C++ remainder would leave -1
    // negative, so the wrap has to bring it back into range.
    EXPECT_EQ(tex.GetPixel(-1, 2), Color::green());
}

TEST(Texture2D, FormatWithoutAlphaStaysOpaque) {
    Texture2D tex(2, 1, TextureFormat::RGB24);
    // The alpha of 0 is dropped because the format has nowhere to keep it. The other channels
    // scale by 255: 0.2 gives 51, 0.4 gives 102, 0.6 gives 153.
    tex.SetPixel(0, 0, Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(tex.GetPixel(0, 0).a, 1.0f);
    EXPECT_EQ(tex.GetPixel32(0, 0), Color32(51, 102, 153, 255));
}

// With two texels the centres lie at u = 0.25 and 0.75. At u = 1 the sample sits at 1 * 2 - 0.5 =
// 1.5, halfway between texel 1 and its right neighbour; the wrap mode decides whether that
// neighbour is texel 1 again (result 1) or texel 0 (result 0.5).
TEST(Texture2D, BilinearSamplesBlendNeighbouringTexelCentres) {
    Texture2D tex(2, 1);
    tex.SetPixel(0, 0, Color(0, 0, 0, 1));
    tex.SetPixel(1, 0, Color(1, 1, 1, 1));
    tex.wrapMode = TextureWrapMode::Clamp;
    EXPECT_NEAR(tex.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-5f);  // centre of texel 0
    EXPECT_NEAR(tex.GetPixelBilinear(0.75f, 0.5f).r, 1.0f, 1e-5f);  // centre of texel 1
    EXPECT_NEAR(tex.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5f);
    EXPECT_NEAR(tex.GetPixelBilinear(1.0f, 0.5f).r, 1.0f, 1e-5f);   // clamped at the edge
    tex.wrapMode = TextureWrapMode::Repeat;
    EXPECT_NEAR(tex.GetPixelBilinear(1.0f, 0.5f).r, 0.5f, 1e-5f);   // wraps to texel 0
}

TEST(Texture2D, BlockWritesAreClippedAndWrongSizesRefused) {
    Texture2D tex(4, 4);
    std::vector<Color> block(9, Color::green());
    // Of the 3x3 block just the 2x2 corner from (2, 2) to (3, 3) fits; the rest is dropped without
    // moving the part that lands.
    tex.SetPixels(2, 2, 3, 3, block);  // half outside
    EXPECT_EQ(tex.GetPixel(3, 3), Color::green());
    EXPECT_EQ(tex.GetPixel(1, 1), Color::clear());
    EXPECT_EQ(tex.pendingChanges(), RectInt(0, 0, 4, 4));  // new textures start all pending

    Debug::Capture cap;
    // Three colours for sixteen pixels: the whole call is refused, not applied in part.
    std::vector<Color32> tooFew(3);
    tex.SetPixels32(tooFew);
    EXPECT_TRUE(cap.Contains("SetPixels"));
    EXPECT_EQ(tex.GetPixel(3, 3), Color::green());
}

TEST(Texture2D, PngRoundTripKeepsEveryPixelAndOrientation) {
    Texture2D tex(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            tex.SetPixel32(x, y, Color32(static_cast<uint8_t>(x * 80), static_cast<uint8_t>(y * 200), 7,
                                         static_cast<uint8_t>(100 + x + y)));
    std::vector<uint8_t> png = tex.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starts at another size on purpose, since LoadImage must take the size from the picture.
    Texture2D back(2, 2);
    ASSERT_TRUE(back.LoadImage(png));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), tex.GetPixels32());
}

TEST(Texture2D, LoadImageOfBadBytesKeepsTheTextureAndSaysSo) {
    Texture2D tex(2, 2);
    tex.SetPixel(0, 0, Color::red());
    Debug::Capture cap;
    std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(tex.LoadImage(junk));
    EXPECT_TRUE(cap.Contains("LoadImage"));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.GetPixel(0, 0), Color::red());
}

using Texture2DUpload = testing::HeadlessDeviceTest;

TEST_F(Texture2DUpload, ApplySendsOnlyTheRectangleChangedSinceTheLastUpload) {
    Texture2D tex(256, 128);
    // A new texture is pending as a whole, so this first Apply sends everything and gives the
    // later counts a known start.
    tex.Apply();
    EXPECT_EQ(tex.uploadStats().uploads, 1);
    EXPECT_EQ(tex.uploadStats().pixelsUploaded, 256 * 128);

    tex.SetPixel(10, 20, Color::red());
    tex.SetPixel(40, 30, Color::red());
    tex.Apply();
    EXPECT_EQ(tex.uploadStats().uploads, 2);
    // One rectangle covers both changes, ends included: 40 - 10 + 1 = 31 wide and 30 - 20 + 1 = 11
    // high, which is 341 pixels.
    EXPECT_EQ(tex.uploadStats().lastRect, RectInt(10, 20, 31, 11));
    EXPECT_EQ(tex.uploadStats().pixelsUploaded, 256 * 128 + 31 * 11);

    tex.Apply();  // nothing changed: nothing sent
    EXPECT_EQ(tex.uploadStats().uploads, 2);
    EXPECT_TRUE(tex.pendingChanges().empty());
}

TEST_F(Texture2DUpload, UploadedRectangleReachesTheDeviceRightSideUp) {
    // Draw the texture onto the screen and read the screen: the changed
    // texel must show at the matching bottom-left-based place.
    Texture2D tex(width, height);
    tex.Fill(Color32(0, 0, 0, 255));
    tex.Apply();
    tex.SetPixel32(5, 2, Color32(255, 0, 0, 255));
    tex.Apply();
    SDL_Renderer* r = device->renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, tex.GetNativeTexture(), nullptr, nullptr);
    std::vector<Color32> screen = device->ReadScreen();
    EXPECT_EQ(screen[2 * width + 5], Color32(255, 0, 0, 255));
    EXPECT_EQ(screen[2 * width + 6], Color32(0, 0, 0, 255));
}

// The target is 16 rows high, so the band over SDL's top 4 rows is rows 12 to 15 from the bottom.
// Reading from row 10 puts blue in photo rows 0 and 1, green in 2 to 5, and leaves 6 and 7 alone.
TEST_F(Texture2DUpload, ReadPixelsCopiesFromTheActiveRenderTexture) {
    auto rt = std::make_shared<RenderTexture>(32, 16, 24);
    SDL_Renderer* r = device->renderer();
    device->SetRenderTarget(rt->GetNativeTexture());
    SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
    SDL_RenderClear(r);
    // A green band over the top 4 rows (SDL counts rows from the top).
    SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
    SDL_Rect band{0, 0, 32, 4};
    SDL_RenderFillRect(r, &band);
    device->SetRenderTarget(nullptr);

    RenderTexture::active = rt;
    Texture2D photo(8, 8, TextureFormat::RGB24);
    photo.ReadPixels(Rect(0, 10, 8, 8), 0, 0);  // rows 10..17 of 16: 6 rows read
    // The active target is shared state, so it is let go before later tests can read from it.
    RenderTexture::active.reset();

    EXPECT_EQ(photo.GetPixel32(0, 0), Color32(0, 0, 255, 255));  // source row 10: blue
    EXPECT_EQ(photo.GetPixel32(0, 2), Color32(0, 255, 0, 255));  // source row 12: inside the top band
    EXPECT_EQ(photo.GetPixel32(0, 5), Color32(0, 255, 0, 255));  // source row 15, the top row
    EXPECT_EQ(photo.GetPixel32(0, 6), Color32(0, 0, 0, 255));    // beyond the target: untouched
    EXPECT_EQ(photo.pendingChanges(), RectInt(0, 0, 8, 8));      // pending until Apply
}

TEST_F(Texture2DUpload, TexturesOutliveTheirDeviceSafely) {
    Texture2D tex(4, 4);
    tex.Apply();
    ASSERT_NE(tex.GetNativeTexture(), nullptr);
    device.reset();  // frees the device texture with the renderer
    // SDL frees a renderer's textures along with it, so the texture must have dropped its old
    // handle by now; keeping it would leave a dangling pointer.
    EXPECT_EQ(tex.GetNativeTexture(), nullptr);
    device = RenderDevice::CreateHeadless(8, 8);
    EXPECT_NE(tex.GetNativeTexture(), nullptr);  // made again on the new device
}

}  // namespace
}  // namespace engine
