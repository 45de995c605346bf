#pragma once
// The erase mini-game as the special-level scene plays it: the scene's main
// camera, the run-wide special-level manager (whose end signal the tests
// record) and the game's own level template, opened on a chosen stage; a
// finger that rubs the stage's cover row by row without lifting.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/special/Erase/EraseManager.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/tools/PointerTestSupport.h"
#include "game/tools/TextureProgress.h"

namespace salon::testing {

class EraseTest : public PointerTest {
public:
    static constexpr const char* kTemplate = "Prefab/SpecialLevel/Erase";
    static constexpr int kStages = 4;

protected:
    void SetUp() override {
        PointerTest::SetUp();
        camera = MakeMainCamera(GameManager::FitFor(kScreenWidth, kScreenHeight).mainCameraSize);
        camera->transform()->SetPosition({0.0f, 1.1f, -10.0f});
        special = engine::GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
    }

    // The template opened on stage `stage` (stored first); the end signal
    // of the level is recorded in `ends`.
    EraseManager* Open(int stage) {
        engine::PlayerPrefs::SetInt(EraseManager::kStageKey, stage);
        auto prefab = engine::Resources::TryLoad<engine::GameObject>(kTemplate);
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        level = engine::Instantiate(prefab.get());
        Frames(1);  // the stage starts
        if (SpecialLevelManager* m = SpecialLevelManager::instance.get())
            m->GameOver = [this](bool finish) { ends.push_back(finish); };
        base = level->GetComponent<SpecialLevelBase>();
        EXPECT_NE(base, nullptr);
        manager = level->GetComponent<EraseManager>();
        EXPECT_NE(manager, nullptr);
        return manager;
    }
    EraseLevel* Stage() const { return manager ? manager->currentLevel.get() : nullptr; }

    // The screen point of texel (x, y) of the stage's cover.
    engine::Vector2 CoverPoint(float x, float y) const {
        EraseLevel* stage = Stage();
        auto world = TextureProgress::TexelWorldPosition(stage->mainRawimage.get(), stage->main_tex.get(),
                                                         static_cast<int>(x), static_cast<int>(y));
        EXPECT_TRUE(world.has_value());
        const engine::Vector3 s = camera->WorldToScreenPoint(world.value_or(engine::Vector3{}));
        return {s.x, s.y};
    }

    // Rubs the cover row by row with the finger held down, rows `rowGap`
    // cover texels apart, the finger moving at most 30 pixels a frame;
    // stops early once `enough` answers true. The finger stays down.
    void RubRows(const Pointer& p, float rowGap, const std::function<bool()>& enough) {
        EraseLevel* stage = Stage();
        const float w = static_cast<float>(stage->main_tex->width()), h = static_cast<float>(stage->main_tex->height());
        finger = CoverPoint(8, 8);
        Down(p, finger);
        bool right = true;
        for (float y = 8; y < h - 4 && !enough(); y += rowGap) {
            const engine::Vector2 to = CoverPoint(right ? w - 8 : 8, y);
            SlideTo(p, to, enough);
            const float nextY = std::min(y + rowGap, h - 8);
            SlideTo(p, CoverPoint(right ? w - 8 : 8, nextY), enough);
            right = !right;
        }
    }
    void SlideTo(const Pointer& p, engine::Vector2 to, const std::function<bool()>& enough) {
        while (!enough()) {
            engine::Vector2 step = to - finger;
            const float len = step.magnitude();
            if (len < 0.5f) break;
            if (len > 30.0f) step = step * (30.0f / len);
            finger = finger + step;
            Move(p, finger);
        }
    }

    // How many texels of `texture` differ from `pixels`.
    static int Changed(const engine::Texture2D& texture, const std::vector<engine::Color32>& pixels) {
        const std::vector<engine::Color32> now = texture.GetPixels32();
        int changed = 0;
        for (size_t i = 0; i < now.size() && i < pixels.size(); ++i) changed += now[i] == pixels[i] ? 0 : 1;
        return changed;
    }
    // The pixels of a picture as loaded.
    static std::vector<engine::Color32> Source(const std::string& path) {
        auto texture = engine::Resources::Load<engine::Texture2D>(path);
        return texture ? texture->GetPixels32() : std::vector<engine::Color32>{};
    }

    engine::Camera* camera = nullptr;
    SpecialLevelManager* special = nullptr;
    engine::GameObject* level = nullptr;
    SpecialLevelBase* base = nullptr;
    EraseManager* manager = nullptr;
    std::vector<bool> ends;
    engine::Vector2 finger{};
};

}  // namespace salon::testing
