/*
 * Runs the media layer without drawing on demand in mind: it starts with given options, steps
 * engine frames and checks the picture files that come out. Options go in before media::Start, the
 * scene is built after it, and the pictures are decoded again to check size and pixels. Files go
 * to a temporary folder owned by the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "MediaLayerTest.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class MediaRun : public MediaLayerTest {
protected:
    static std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto tex = std::make_shared<Texture2D>(1, 1);
        // Null stands for bytes that do not load as an image; the tests assert on it before using
        // the texture.
        if (!tex->LoadImage(bytes)) return nullptr;
        return tex;
    }
    TempDir dir{"salon-media-run"};
};

TEST_F(MediaRun, HeadlessFramesEndWithAScreenshotOfTheScreenSize) {
    media::Options o;
    o.screenshot = (dir.path() / "out.png").string();
    o.screenshotEvery = 2;
    o.screenshotDir = (dir.path() / "frames").string();
    ASSERT_TRUE(media::Start(o));
    // No size was set in the options, so these are the defaults.
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    auto tex = std::make_shared<Texture2D>(100, 100);
    tex->Fill(Color32(255, 0, 0, 255));
    GameObject::Create("Dot")->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, Rect(0, 0, 100, 100), {0.5f, 0.5f});
    Engine::StepFrames(5);
    // The final screenshot is looked for only after Stop, which ends the run.
    media::Stop();

    auto shot = ReadPng(dir.path() / "out.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 720);
    EXPECT_EQ(shot->height(), 1280);
    // The middle of a 720 by 1280 screen, where the dot sits.
    EXPECT_EQ(shot->GetPixel32(360, 640), Color32(255, 0, 0, 255));
    // The background as bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
    EXPECT_EQ(shot->GetPixel32(10, 10), Color32(51, 102, 153, 255));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "frames" / "frame_000002.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "frames" / "frame_000004.png"));
    // Five frames with a shot every 2 give frames 2 and 4; the last frame gets no numbered picture
    // of its own.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "frames" / "frame_000005.png"));
}

TEST_F(MediaRun, TheScreenSizeCanBeChosen) {
    media::Options o;
    o.width = 300;
    o.height = 500;
    ASSERT_TRUE(media::Start(o));
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    // No frame has been stepped and no camera made, yet a screenshot must still come out at the
    // chosen size.
    EXPECT_TRUE(media::Screenshot((dir.path() / "small.png").string()));
    auto shot = ReadPng(dir.path() / "small.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 300);
}

}  // namespace
}  // namespace engine
