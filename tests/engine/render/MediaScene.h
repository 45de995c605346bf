#pragma once
// A clean engine with a headless screen, the media loaders and the
// interface hooks: build a scene, render it, look at the pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFrame.h"
#include "support/EngineFixture.h"

namespace engine::testing {

class MediaScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterMediaLoaders();
        device = RenderDevice::CreateHeadless(screenWidth, screenHeight);
        ASSERT_NE(device, nullptr);
        Screen::SetSize(screenWidth, screenHeight);
        ui::InstallFrameHooks();
        InputFeed::Reset();
    }
    void TearDown() override {
        ui::RemoveFrameHooks();
        EngineTest::TearDown();
        RenderTexture::active.reset();
        device.reset();
        InputFeed::Reset();
        Screen::SetSize(720, 1280);
    }

    // An orthographic camera tagged MainCamera at (x, y, -10).
    Camera* MakeCamera(float size, Vector2 at = {}, const char* name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        go->tag = "MainCamera";
        go->transform()->SetPosition({at.x, at.y, -10});
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        cam->backgroundColor = Color::black();
        return cam;
    }
    // A sprite of one colour, `pixels` square at 100 pixels per unit.
    static std::shared_ptr<Sprite> SolidSprite(Color32 colour, int pixels = 100) {
        auto tex = std::make_shared<Texture2D>(pixels, pixels);
        tex->Fill(colour);
        tex->filterMode = FilterMode::Point;
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels)), {0.5f, 0.5f});
    }
    SpriteRenderer* MakeSprite(const char* name, Color32 colour, Vector3 at, int pixels = 100) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = SolidSprite(colour, pixels);
        return sr;
    }
    // Draws a frame and keeps the screen's pixels.
    void Render() {
        ui::UpdateLayout();
        RenderPipeline::RenderFrame();
        screen = device->ReadScreen();
    }
    // Screen pixel, origin bottom-left.
    Color32 At(int x, int y) const { return screen[static_cast<size_t>(y) * screenWidth + x]; }
    Color32 At(Vector3 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }

    // One frame of pointer input: feed events, then the event system runs.
    template <class F>
    void PointerFrame(F&& feed) {
        InputFeed::BeginFrame(frameTime);
        feed();
        InputFeed::EndFrame();
        ui::ProcessPointerEvents();
    }

    int screenWidth = 200;
    int screenHeight = 400;
    std::unique_ptr<RenderDevice> device;
    std::vector<Color32> screen;
};

}  // namespace engine::testing
