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

}  // namespace
