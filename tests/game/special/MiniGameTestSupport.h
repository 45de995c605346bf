#pragma once
// A special-level scene cut down to what a mini-game needs: the main camera
// framed as the special-level scene frames it (a fixture may frame it
// otherwise in its constructor), the run-wide mini-game manager whose end
// signal the test counts, and the level template made with a chosen stage
// stored.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/SpecialUI.h"
#include "game/tools/PointerTestSupport.h"

namespace salon::testing {

class MiniGameTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        camera = MakeMainCamera(cameraSize);
        camera->transform()->SetPosition(cameraAt);
        manager = engine::GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
        SpecialLevelManager::instance = manager;
    }
    void TearDown() override {
        SpecialLevelManager::instance = nullptr;
        SpecialUI::captureCanvases.clear();
        PointerTest::TearDown();
    }

    // The level template `resource` made, with stage `stage` stored under
    // `key` first; not yet run a frame. None (and a failure) without it.
    engine::GameObject* MakeLevel(const std::string& resource, const std::string& key, int stage) {
        engine::PlayerPrefs::SetInt(key, stage);
        auto prefab = engine::Resources::TryLoad<engine::GameObject>(resource);
        EXPECT_TRUE(prefab) << resource;
        if (!prefab) return nullptr;
        level = engine::Instantiate(prefab.get());
        return level;
    }
    // The level template made and started; its end signal is counted in
    // `ends` from its second frame on.
    engine::GameObject* OpenLevel(const std::string& resource, const std::string& key, int stage) {
        if (!MakeLevel(resource, key, stage)) return nullptr;
        Frames(1);
        CountEnds();
        Frames(1);
        return level;
    }
    // The end signal now counts instead of opening the result screen.
    void CountEnds() {
        manager->GameOver = [this](bool finish) {
            ++ends;
            lastFinish = finish;
        };
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    float cameraSize = 6.0f;
    engine::Vector3 cameraAt{0.0f, 1.1f, -10.0f};

    engine::Camera* camera = nullptr;
    SpecialLevelManager* manager = nullptr;
    engine::GameObject* level = nullptr;
    int ends = 0;
    bool lastFinish = false;
};

}  // namespace salon::testing
