// Image bytes are decoded only when they are a PNG or a JPEG file: the
// image library would try any format it knows on them otherwise.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PngCodec.h"

namespace {

// A PNG file written by hand, for the colour types the game's own encoder
// never writes: `rows` are the filtered-free scanlines (no filter byte),
// stored uncompressed in the image data.
std::vector<uint8_t> HandMadePng(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType,
                                 const std::vector<std::vector<uint8_t>>& rows,
                                 const std::vector<std::vector<uint8_t>>& chunksBeforeData = {}) {
    const auto crc32 = [](const std::vector<uint8_t>& bytes, size_t from) {
        uint32_t crc = 0xffffffffu;
        for (size_t i = from; i < bytes.size(); ++i) {
            crc ^= bytes[i];
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto be32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        be32(file, static_cast<uint32_t>(data.size()));
        const size_t typeAt = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        std::vector<uint8_t> typed(file.begin() + static_cast<std::ptrdiff_t>(typeAt), file.end());
        be32(file, crc32(typed, 0));
    };
    std::vector<uint8_t> header;
    be32(header, width);
    be32(header, height);
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    chunk("IHDR", header);
    for (const std::vector<uint8_t>& c : chunksBeforeData) chunk(std::string(c.begin(), c.begin() + 4).c_str(), {c.begin() + 4, c.end()});
    // A zlib stream of one stored block: the scanlines, each after filter byte 0.
    std::vector<uint8_t> raw;
    for (const std::vector<uint8_t>& row : rows) {
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    std::vector<uint8_t> data{0x78, 0x01, 0x01};
    const auto length = static_cast<uint16_t>(raw.size());
    data.insert(data.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(~length), static_cast<uint8_t>(~length >> 8)});
    data.insert(data.end(), raw.begin(), raw.end());
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    be32(data, (b << 16) | a);
    chunk("IDAT", data);
    chunk("IEND", {});
    return file;
}

// Grey, palette with transparency, grey with alpha, 16-bit and 1-bit files
// all read as 8-bit RGBA, bottom row first.
TEST(PngCodec, EveryColourTypeReadsAsRgba) {
    using engine::Color32;
    const auto named = [](const char* type, std::vector<uint8_t> data) {
        data.insert(data.begin(), type, type + 4);
        return data;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<Color32> pixels;  // bottom row first
    };
    const Case cases[] = {
        {"grey", HandMadePng(2, 2, 8, 0, {{0, 255}, {100, 200}}),
         {{100, 100, 100, 255}, {200, 200, 200, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"palette with transparency",
         HandMadePng(2, 1, 8, 3, {{0, 1}}, {named("PLTE", {255, 0, 0, 0, 0, 255}), named("tRNS", {255, 64})}),
         {{255, 0, 0, 255}, {0, 0, 255, 64}}},
        {"grey with alpha", HandMadePng(1, 1, 8, 4, {{10, 20}}), {{10, 10, 10, 20}}},
        {"16-bit colour", HandMadePng(1, 1, 16, 2, {{0x12, 0x34, 0xab, 0xcd, 0xff, 0xff}}), {{0x12, 0xab, 0xff, 255}}},
        {"1-bit grey", HandMadePng(3, 1, 1, 0, {{0b10100000}}),
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto image = engine::DecodeImage(c.file, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->pixels, c.pixels);
    }
    // A damaged image stream is refused with the reason.
    std::vector<uint8_t> damaged = HandMadePng(2, 2, 8, 0, {{0, 255}, {100, 200}});
    damaged[damaged.size() - 20] ^= 0xff;  // inside IDAT: its check sum no longer holds
    std::string error;
    EXPECT_FALSE(engine::DecodeImage(damaged, &error));
    EXPECT_FALSE(error.empty());
}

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
