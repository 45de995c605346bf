#pragma once
// A special-level scene cut down to what the sorting mini-games need: the
// main camera framed as the special-level scene frames it, the run-wide
// mini-game manager whose end signal the test counts, and a finger that
// drags pieces from one world point to another.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/tools/PointerTestSupport.h"

namespace salon::testing {

class SortingTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        camera = MakeMainCamera(6.0f);
        camera->transform()->SetPosition({0.0f, 1.1f, -10.0f});
        engine::GameObject* managerObject = engine::GameObject::Create("SpecialLevelManager");
        manager = managerObject->AddComponent<SpecialLevelManager>();
        SpecialLevelManager::instance = manager;
    }
    void TearDown() override {
        SpecialLevelManager::instance = nullptr;
        PointerTest::TearDown();
    }

    // The level template `resource` with the stored stage id `stage` under
    // `key`, made and started; its end signal is counted in `ends`.
    engine::GameObject* OpenLevel(const std::string& resource, const std::string& key, int stage) {
        engine::PlayerPrefs::SetInt(key, stage);
        auto prefab = engine::Resources::TryLoad<engine::GameObject>(resource);
        EXPECT_TRUE(prefab) << resource;
        if (!prefab) return nullptr;
        level = engine::Instantiate(prefab.get());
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
    // Presses at `from`, drags to `to` in small steps, holds a moment there
    // and lifts; then lets the piece settle.
    void Drag(engine::Vector3 from, engine::Vector3 to, const Pointer& p = kMouse) {
        engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
        Down(p, a);
        for (int i = 1; i <= 8; ++i) Move(p, a + (b - a) * (i / 8.0f));
        Frames(3);
        Up(p, b);
        Frames(3);
    }

    engine::Camera* camera = nullptr;
    SpecialLevelManager* manager = nullptr;
    engine::GameObject* level = nullptr;
    int ends = 0;
    bool lastFinish = false;
};

}  // namespace salon::testing
