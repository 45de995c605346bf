// Readers of data files hold what a damaged or hostile file asks of them to
// sane bounds, with a line in the log saying what was refused: how deep
// objects nest, how big a picture claims to be, how long a scripted drag is.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

int Depth(const GameObject* go) {
    int depth = 0;
    for (; go; go = go->childObjects().empty() ? nullptr : go->childObjects()[0].get()) ++depth;
    return depth;
}

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth - 1; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < depth - 1; ++i) text += "]}";
    return text;
}

class ReaderBounds : public EngineTest {};

TEST_F(ReaderBounds, PrefabNestingIsCutAtItsLimitWithALogLine) {
    struct Case {
        int depth;
        int built;
        bool logged;
    };
    const Case cases[] = {{4, 4, false}, {64, 64, false}, {65, 64, true}, {12000, 64, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Debug::Capture log;
        const nlohmann::json node = nlohmann::json::parse(Nested(c.depth));
        std::unique_ptr<GameObject> root = Prefab::FromJson(node, "Prefab/Deep");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(Depth(root.get()), c.built);
        EXPECT_EQ(log.Contains("Prefab/Deep: objects are nested more than 64 levels deep"), c.logged);
    }
}

// A PNG of the right signature whose header claims any size: 8 bytes of
// signature, the IHDR chunk, and a few bytes of data that decode to nothing.
std::vector<uint8_t> PngClaiming(uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    for (uint8_t b : {8, 6, 0, 0, 0}) png.push_back(b);   // 8-bit RGBA
    for (int i = 0; i < 4; ++i) png.push_back(0);         // (crc)
    png.resize(74, 0);
    return png;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> JpegClaiming(uint16_t w, uint16_t h) {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F',  // start, a short APP0
            0xFF, 0xC0, 0, 11, 8, static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(w >> 8),
            static_cast<uint8_t>(w), 1, 1, 0x11, 0};
}

TEST_F(ReaderBounds, APictureIsMeasuredByItsHeaderBeforeItIsDecoded) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* refusal;  // none: the header allows decoding
    };
    const std::vector<Color32> pixels(6, Color32{10, 20, 30, 255});
    const Case cases[] = {
        {"a real small PNG", EncodePng(3, 2, pixels.data()), nullptr},
        {"a PNG claiming 60000x60000", PngClaiming(60000, 60000), "PNG of 60000x60000 pixels is larger"},
        {"a PNG claiming 8193 wide", PngClaiming(8193, 1), "larger than the game reads"},
        {"a PNG claiming 8192x8192", PngClaiming(8192, 8192), "larger than the game reads"},
        {"a PNG claiming no width", PngClaiming(0, 10), "PNG of 0x10"},
        {"a PNG without its IHDR", Cut(PngClaiming(1, 1), 20), "damaged PNG header"},
        {"a JPEG claiming 60000x60000", JpegClaiming(60000, 60000), "JPEG of 60000x60000 pixels is larger"},
        {"a JPEG of 640x480", JpegClaiming(640, 480), nullptr},
        {"a JPEG with no frame header", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2}, "damaged JPEG header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool png = c.bytes[0] == 0x89;
        auto refused = ImageHeaderRefusal(c.bytes, png);
        ASSERT_EQ(refused.has_value(), c.refusal != nullptr) << refused.value_or("");
        if (!c.refusal) continue;
        EXPECT_NE(refused->find(c.refusal), std::string::npos) << *refused;
        // Through a texture, as content and album photos are read: a log
        // line, the texture as it was.
        Texture2D tex(2, 2);
        tex.name = "Photo/claims";
        Debug::Capture log;
        EXPECT_FALSE(tex.LoadImage(c.bytes));
        EXPECT_TRUE(log.Contains(c.refusal));
        EXPECT_TRUE(log.Contains("Photo/claims"));
        EXPECT_EQ(tex.width(), 2);
    }
    auto small = DecodeImage(cases[0].bytes);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 3);
}

// A PNG whose chunk claims more bytes than the file holds is refused before
// the image library sees it (it could spend a minute on such a file).
TEST_F(ReaderBounds, APngWhoseChunkRunsPastItsEndIsRefusedBeforeDecoding) {
    const std::vector<Color32> pixels(6, Color32{10, 20, 30, 255});
    const std::vector<uint8_t> whole = EncodePng(3, 2, pixels.data());
    const auto idat = std::search(whole.begin(), whole.end(), std::begin("IDAT"), std::begin("IDAT") + 4);
    ASSERT_NE(idat, whole.end());
    const size_t lengthAt = static_cast<size_t>(idat - whole.begin()) - 4;

    std::vector<uint8_t> claims = whole;  // IDAT claims 591689 bytes
    claims[lengthAt] = 0x00, claims[lengthAt + 1] = 0x09, claims[lengthAt + 2] = 0x07, claims[lengthAt + 3] = 0x49;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        bool decodes;
    } cases[] = {
        {"the whole file", whole, true},
        {"an IDAT claiming more than the file", claims, false},
        {"the file cut inside its IDAT", Cut(whole, lengthAt + 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto image = DecodeImage(c.bytes, &error);
        EXPECT_EQ(image.has_value(), c.decodes) << error;
        if (!c.decodes) {
            EXPECT_NE(error.find("truncated PNG"), std::string::npos) << error;
        }
    }
}

TEST_F(ReaderBounds, ScriptNumbersOutOfRangeAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* error;  // none: read
        int steps;
    };
    const Case cases[] = {
        {R"([{"frame": 1, "drag": {"from": [0, 0], "to": [9, 9], "frames": 3600}}])", nullptr, 3602},
        {R"([{"frame": 1, "drag": {"from": [0, 0], "to": [9, 9], "frames": 2e9}}])",
         "a drag's frames must be a whole number from 1 to 3600", 0},
        {R"([{"frame": 1, "drag": {"from": [0, 0], "to": [9, 9], "frames": 0}}])", "a drag's frames", 0},
        {R"([{"frame": 1e30, "tap": [1, 1]}])", "a step's frame must be a whole number", 0},
        {R"([{"frame": 2147483647, "tap": [1, 1]}])", "a step's frame must be a whole number", 0},
        {R"([{"frame": 2.5, "tap": [1, 1]}])", "a step's frame must be a whole number", 0},
        {R"([{"frame": -1, "tap": [1, 1]}])", "frame numbers start at 0", 0},
        {R"([{"frame": 3, "tap": [1, 1], "finger": 1e30}])", "a finger number must be", 0},
        {R"([{"frame": 3, "tap": ["a", 1]}])", "a point must be [x, y]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto script = InputScript::FromJson(c.json, &error);
        ASSERT_EQ(script.has_value(), c.error == nullptr) << error;
        if (c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(static_cast<int>(script->SortedSteps().size()), c.steps);
    }
    // In code too a drag is held to its limit.
    InputScript direct;
    direct.Drag(0, {0, 0}, {1, 1}, 2'000'000'000);
    EXPECT_EQ(direct.SortedSteps().size(), 3602u);
}

}  // namespace
