// Pictures from files are decoded when first drawn or read, keep no copy of
// their pixels once on the device until the game reads them, and give
// their pixels back when read later; a file that turns out bad shows
// transparent with a log line.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TempContent.h"
#include "engine/core/Debug.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCompositor.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

class DeferredPicture : public testing::TempContentTest {
protected:
    void SetUp() override {
        TempContentTest::SetUp();
        RegisterMediaLoaders();
        device = RenderDevice::CreateHeadless(32, 32);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        device.reset();
        TempContentTest::TearDown();
    }
    // A picture whose every pixel tells where it is.
    void WriteMarkedPng(const std::string& relative, int w, int h) {
        Texture2D tex(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex.SetPixel32(x, y, Color32(uint8_t(x * 7), uint8_t(y * 5), 99, 255));
        WriteFile(relative, tex.EncodeToPNG());
    }
    std::unique_ptr<RenderDevice> device;
};

TEST_F(DeferredPicture, IsSizedFromItsHeaderAndDecodedOnlyWhenDrawnOrRead) {
    WriteMarkedPng("Texture/Eye.png", 30, 20);
    auto texture = Resources::Load<Texture2D>("Texture/Eye");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 30);
    EXPECT_EQ(texture->height(), 20);
    EXPECT_FALSE(texture->pixelsInMemory());

    // Drawn: on the device, and no copy kept.
    ASSERT_NE(texture->GetNativeTexture(), nullptr);
    EXPECT_FALSE(texture->pixelsInMemory());
    EXPECT_EQ(texture->uploadStats().pixelsUploaded, 600);

    // Read later: the pixels come back from the file, and stay.
    EXPECT_EQ(texture->GetPixel32(12, 7), Color32(84, 35, 99, 255));
    EXPECT_TRUE(texture->pixelsInMemory());
    ASSERT_NE(texture->GetNativeTexture(), nullptr);
    EXPECT_TRUE(texture->pixelsInMemory());
}

TEST_F(DeferredPicture, WrittenPixelsAreKeptAndSentWithTheNextApply) {
    WriteMarkedPng("Texture/Skin.png", 16, 16);
    auto texture = Resources::Load<Texture2D>("Texture/Skin");
    ASSERT_NE(texture, nullptr);
    texture->GetNativeTexture();
    texture->SetPixel32(3, 4, Color32(1, 2, 3, 255));  // decodes first: the rest stays as in the file
    texture->Apply();
    EXPECT_EQ(texture->uploadStats().lastRect, RectInt(3, 4, 1, 1));
    EXPECT_TRUE(texture->pixelsInMemory());
    EXPECT_EQ(texture->GetPixel32(3, 4), Color32(1, 2, 3, 255));
    EXPECT_EQ(texture->GetPixel32(5, 4), Color32(35, 20, 99, 255));
}

TEST_F(DeferredPicture, DecodedTogetherForDrawingTheyMatchTheFiles) {
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (int i = 0; i < 6; ++i) {
        WriteMarkedPng("Texture/Part" + std::to_string(i) + ".png", 10 + i, 12);
        textures.push_back(Resources::Load<Texture2D>("Texture/Part" + std::to_string(i)));
        ASSERT_NE(textures.back(), nullptr);
    }
    std::vector<Texture2D*> list;
    for (auto& t : textures) list.push_back(t.get());
    list.push_back(textures[0].get());  // a picture drawn twice is decoded once
    Texture2D::DecodeForDrawing(list);
    for (auto& t : textures) {
        EXPECT_TRUE(t->pixelsInMemory());
        EXPECT_EQ(t->GetPixel32(t->width() - 1, 11), Color32(uint8_t((t->width() - 1) * 7), 55, 99, 255));
    }
}

TEST_F(DeferredPicture, ABadFileShowsTransparentWithALogLine) {
    struct Case {
        const char* what;
        bool removeFile;  // else the bytes after the header are damaged
    };
    for (const Case c : {Case{"damaged after its header", false}, Case{"gone from the disk", true}}) {
        SCOPED_TRACE(c.what);
        Resources::UnloadAll();
        WriteMarkedPng("Texture/Bad.png", 8, 8);
        auto texture = Resources::Load<Texture2D>("Texture/Bad");
        ASSERT_NE(texture, nullptr);
        if (c.removeFile) {
            std::filesystem::remove(root / "Texture/Bad.png");
        } else {
            std::vector<uint8_t> bytes(40, 0x5A);
            Texture2D header(8, 8);
            std::vector<uint8_t> png = header.EncodeToPNG();
            std::copy(png.begin(), png.begin() + 33, bytes.begin());  // signature and size only
            WriteFile("Texture/Bad.png", bytes);
        }
        Debug::Capture cap;
        EXPECT_NE(texture->GetNativeTexture(), nullptr);
        EXPECT_EQ(texture->GetPixel32(2, 2), Color32(0, 0, 0, 0));
        EXPECT_TRUE(cap.Contains("shown transparent"));
    }
}

TEST_F(DeferredPicture, AFileThatIsNoPictureIsRefusedAtLoad) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> huge = Texture2D(2, 2).EncodeToPNG();
    huge[16] = 0x7F;  // a width of some two thousand million pixels
    const Case cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"a cut PNG signature", {0x89, 'P', 'N', 'G'}},
        {"a size above the limits", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resources::UnloadAll();
        WriteFile("Texture/NoPicture.png", c.bytes);
        Debug::Capture cap;
        EXPECT_EQ(Resources::Load<Texture2D>("Texture/NoPicture"), nullptr);
        EXPECT_TRUE(cap.Contains("not an image"));
    }
}

}  // namespace
}  // namespace engine
