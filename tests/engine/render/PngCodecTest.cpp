// Image bytes are decoded only when they are a PNG or a JPEG file: the
// image library would try any format it knows on them otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PngCodec.h"

namespace {

TEST(PngCodec, OnlyPngAndJpegBytesAreDecoded) {
    const std::vector<engine::Color32> pixels(6, engine::Color32{10, 20, 30, 255});
    const std::vector<uint8_t> png = engine::EncodePng(3, 2, pixels.data());
    ASSERT_FALSE(png.empty());
    auto image = engine::DecodeImage(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case others[] = {
        // Found by the fuzzer: a scrap the image library took for a picture and leaked on.
        {"an svg scrap", {0x4d, 0x1a, 0x0a, '<', 's', 'v', 'g', 0, 0x10, 0, 0xc0, 'B', 1, 0, 'M', 0x15}},
        {"a jpeg start, then svg", {0xff, 0xd8, 0xff, 0x0a, '#', '<', 's', 'v', 'g'}},
        {"a bitmap header", {'B', 'M', 0x3a, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0}},
        {"a gif header", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"a cut png signature", {0x89, 'P', 'N', 'G', '\r', '\n'}},
    };
    for (const Case& c : others) {
        EXPECT_FALSE(engine::DecodeImage(c.bytes)) << c.what;
    }
}

// What is written reads back as it was, bottom row first, alpha kept or
// (for an RGB file) read as opaque; a picture wide and varied enough that
// the row filters and the compression have something to do.
TEST(PngCodec, EncodedPicturesReadBackPixelForPixel) {
    struct Case {
        const char* what;
        int width, height;
        bool withAlpha;
    };
    const Case cases[] = {
        {"one pixel", 1, 1, true},
        {"RGBA, odd width", 37, 5, true},
        {"RGB, odd width", 37, 5, false},
        {"RGBA, a screen strip", 720, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::Color32> pixels(static_cast<size_t>(c.width) * c.height);
        uint32_t noise = 12345;
        for (size_t i = 0; i < pixels.size(); ++i) {
            noise = noise * 1664525u + 1013904223u;
            const auto x = static_cast<uint8_t>(i % c.width), y = static_cast<uint8_t>(i / c.width);
            pixels[i] = {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 40), static_cast<uint8_t>(noise >> 24),
                         static_cast<uint8_t>(noise >> 16)};
        }
        const std::vector<uint8_t> png = engine::EncodePng(c.width, c.height, pixels.data(), c.withAlpha);
        ASSERT_FALSE(png.empty());
        auto image = engine::DecodeImage(png);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, c.width);
        ASSERT_EQ(image->height, c.height);
        for (size_t i = 0; i < pixels.size(); ++i) {
            engine::Color32 expected = pixels[i];
            if (!c.withAlpha) expected.a = 255;
            ASSERT_EQ(image->pixels[i], expected) << "pixel " << i;
        }
    }
    EXPECT_TRUE(engine::EncodePng(0, 4, nullptr).empty());
}

}  // namespace
