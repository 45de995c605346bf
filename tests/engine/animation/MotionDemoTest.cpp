// A small scene with an animated sprite, a line and particles, drawn
// headless. It checks that each shows, and writes the picture to the file
// named by SALON_MOTION_DEMO_PNG (if set) for a look by eye:
//   SALON_MOTION_DEMO_PNG=/tmp/motion.png ./salon_engine_tests --gtest_filter='MotionDemo*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/MotionTestSupport.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Plays one scene for 1.3 s and checks a single frame of it, partly through component state and
// partly through pixels. The test writes its pictures, clip and controller first, because the
// controller names the clip and the clip names the pictures, and only then loads the controller.
// Frames moves the animator and the particles on, RenderFrame draws, and ReadScreen copies the
// result into one buffer that the later colour checks share. Pixel finds world points in that
// buffer through the camera, so the camera must exist before it is called.
constexpr int kWidth = 360, kHeight = 640;

class MotionDemo : public testing::MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        device = RenderDevice::CreateHeadless(kWidth, kHeight);
        ASSERT_NE(device, nullptr);
        Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        MotionTest::TearDown();
        device.reset();
        Screen::SetSize(720, 1280);
    }
    // A round badge of one colour with a light rim, as a picture file.
    void WriteBadge(const std::string& path, Color32 fill) {
        const int n = 64;
        Texture2D tex(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Measures from the pixel's middle to the picture's centre, in units of the
                // radius, so 1 is the edge of the disc. The corner pixel (0, 0) gives about 1.39
                // and stays clear, 0.85 to 1 is the rim, and anything nearer takes the fill.
                float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
                Color32 c = d > 1.0f ? Color32(0, 0, 0, 0) : d > 0.85f ? Color32(255, 255, 255, 255) : fill;
                tex.SetPixel32(x, y, c);
            }
        std::vector<uint8_t> png = tex.EncodeToPNG();
        // The PNG bytes travel in a string, which can hold zeros, and WriteText opens the file in
        // binary mode, so they arrive unchanged.
        WriteText(path + ".png", std::string(png.begin(), png.end()));
    }
    Color32 Pixel(const std::vector<Color32>& px, Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        // A point off the screen reads the nearest edge pixel instead of indexing outside the
        // buffer.
        int x = std::clamp(static_cast<int>(s.x), 0, kWidth - 1), y = std::clamp(static_cast<int>(s.y), 0, kHeight - 1);
        return px[static_cast<size_t>(y * kWidth + x)];
    }
    std::unique_ptr<RenderDevice> device;
    Camera* camera = nullptr;
};

TEST_F(MotionDemo, AnimatedSpriteLineAndParticlesShowOnScreen) {
    WriteBadge("Texture/Demo/Pink", Color32(240, 110, 170, 255));
    WriteBadge("Texture/Demo/Mint", Color32(90, 220, 170, 255));
    // One turn and one bob share the 2 s loop, and the picture changes at 1 s. The names in the
    // clip and the controller leave out the file endings that WriteBadge and WriteText put on
    // disk.
    WriteText("Animation/Demo/Bob.anim", R"({"length": 2, "loop": true, "curves": [
        {"property": "localPosition.y", "interpolation": "smooth", "keys": [[0, 2], [1, 3], [2, 2]]},
        {"property": "localEulerAngles.z", "keys": [[0, 0], [2, 360]]},
        {"component": "SpriteRenderer", "property": "sprite", "keys": [[0, "Texture/Demo/Pink"], [1, "Texture/Demo/Mint"]]}]})");
    WriteText("Animation/Demo/Bob.controller", R"({"states": [{"name": "Bob", "clip": "Animation/Demo/Bob"}]})");

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    // Half the height is 8, so 16 units cover 640 pixels, 40 to the unit. The width is then 9
    // units, which holds the line from -3.5 to 3.5.
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = Color(0.08f, 0.08f, 0.14f, 1.0f);

    GameObject* badge = GameObject::Create("Badge");
    badge->transform()->SetLocalScale({3, 3, 1});
    auto* sr = badge->AddComponent<SpriteRenderer>();
    sr->sortingOrder = 2;
    auto* animator = badge->AddComponent<Animator>();
    animator->runtimeAnimatorController = Resources::Load<RuntimeAnimatorController>("Animation/Demo/Bob");
    // Stops here if the load failed, since every badge check below depends on the clip.
    ASSERT_NE(animator->runtimeAnimatorController, nullptr);

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3.5f, -1, 0}, {-1.5f, 0.5f, 0}, {0.5f, -1, 0}, {2.5f, 0.5f, 0}, {3.5f, -0.5f, 0}});
    line->SetWidth(0.5f, 0.2f);
    line->SetColors(Color(1.0f, 0.85f, 0.2f, 1.0f), Color(0.3f, 0.6f, 1.0f, 1.0f));
    line->numCapVertices = 6;

    GameObject* fx = GameObject::Create("Sparkles");
    fx->transform()->SetPosition({0, -5, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 11;
    ps->rateOverTime = 40.0f;
    ps->bursts.push_back({0.0f, 20, 1, 0.01f});
    ps->startLifetime = {1.2f, 1.8f};
    ps->startSpeed = {1.5f, 3.0f};
    ps->startSize = {0.3f, 0.6f};
    ps->angle = 35.0f;
    ps->radius = 0.5f;
    ps->gravityModifier = 0.1f;
    ps->colorOverLifetime = {{0.0f, Color(1, 1, 0.6f, 1)}, {0.5f, Color(1, 0.5f, 0.8f, 0.9f)}, {1.0f, Color(0.6f, 0.4f, 1, 0)}};
    ps->sizeOverLifetime = {1.0f, 0.3f};

    Frames(13);  // 1.3 s: the badge is up high, turned and mint
    RenderPipeline::RenderFrame();
    // The pixels are copied once, so later checks all look at the same frame.
    std::vector<Color32> px = device->ReadScreen();
    if (const char* out = std::getenv("SALON_MOTION_DEMO_PNG")) {
        EXPECT_TRUE(device->SaveScreenPng(out));
    }

    // The badge moved with its clip and shows its second picture.
    EXPECT_NEAR(badge->transform()->localPosition().y, 2.0f + 0.784f, 0.01f);
    ASSERT_NE(sr->sprite, nullptr);
    EXPECT_EQ(sr->sprite->name, "Mint");
    // The middle of the badge is plain fill far from the rim, so the turn does not affect its
    // colour.
    Color32 centre = Pixel(px, badge->transform()->position());
    EXPECT_NEAR(centre.r, 90, 4);
    EXPECT_NEAR(centre.g, 220, 4);
    // The line: yellow near its start, bluish near its end.
    Color32 start = Pixel(px, {-3.3f, -0.85f, 0});
    EXPECT_GT(start.r, 180);
    EXPECT_GT(start.g, 150);
    // The last leg passes x 3.3 at y -0.3, and this point is close enough to fall inside the band,
    // which is still about 0.1 wide on each side there.
    Color32 end = Pixel(px, {3.3f, -0.35f, 0});
    EXPECT_GT(end.b, 150);
    // Particles above their emitter: some pixels there are bright.
    int bright = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The camera stands at z -10, so a depth of 10 gives the point on the plane z 0 where
            // the scene lies.
            Vector3 w = camera->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(y), 10});
            // The strip starts just above the emitter at y -5 and ends below the line, whose
            // lowest points are at y -1, so the line's pixels are not counted as particles.
            if (w.y < -4.8f || w.y > -1.5f) continue;
            const Color32& c = px[static_cast<size_t>(y * kWidth + x)];
            // The background is about (20, 20, 36), far under both limits, so only drawn particles
            // can pass.
            if (c.r > 120 && c.r + c.g + c.b > 300) ++bright;
        }
    EXPECT_GT(bright, 200);
    // By 1.3 s about 20 + 40 * 1.3 = 72 were born. With lives of at least 1.2 s, only the burst
    // and those from the first 0.1 s can have died, which leaves well over 30.
    EXPECT_GT(ps->particleCount(), 30);
}

}  // namespace
}  // namespace engine
