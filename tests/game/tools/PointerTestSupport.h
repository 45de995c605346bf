#pragma once
// The game with fingers: every frame's input phase takes what the test
// feeds in (or what an input script plays), settles the touches and runs the
// interface's event system, as the app's input phase does. One physics step
// per frame (0.02 s), so a drag step is a frame.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/support/FedInputPhase.h"
#include "game/support/GameFixture.h"
#include "game/support/OverlayCanvas.h"

inline const Pointer kMouse{"mouse", {engine::PointerSource::Mouse, 0}, false};
inline const Pointer kFinger{"finger", {engine::PointerSource::Finger, 501}, true};
inline const Pointer kSecondFinger{"second finger", {engine::PointerSource::Finger, 502}, false};

class PointerTest : public GameTest {
protected:
    PointerTest() { frameTime = 0.02f; }

    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::SetSize(kScreenWidth, kScreenHeight);
        engine::ui::InstallFrameHooks();
        input_.Install();
    }
    void TearDown() override {
        engine::ui::RemoveFrameHooks();
        GameTest::TearDown();
        engine::InputFeed::Reset();
        engine::Screen::SetSize(720, 1280);
    }

    // Runs one frame in which `feed` reports what the fingers did.
    void Frame(std::function<void()> feed) {
        input_.Queue(std::move(feed));
        Frames(1);
    }
    void Down(const Pointer& p, engine::Vector2 at) { Frame(PressFeed(p, at)); }
    void Move(const Pointer& p, engine::Vector2 to) { Frame(MoveFeed(p, to)); }
    void Up(const Pointer& p, engine::Vector2 at) { Frame(ReleaseFeed(p, at)); }

    // An orthographic main camera looking at the origin from z = -10.
    engine::Camera* MakeMainCamera(float size = 5.0f) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        engine::Camera* camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = size;
        return camera;
    }
    // An overlay canvas with an event system and one button-like image of
    // w x h pixels centred on the screen point `at`.
    engine::GameObject* MakeInterfaceButton(engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* canvas = MakeOverlayCanvas();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* button = engine::GameObject::Create("Button", canvas->transform());
        auto* rt = button->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({at.x - kScreenWidth / 2.0f, at.y - kScreenHeight / 2.0f});
        button->AddComponent<engine::Image>();
        return button;
    }

    static constexpr int kScreenWidth = 720;
    static constexpr int kScreenHeight = 1280;

private:
    FedInputPhase input_;
};
