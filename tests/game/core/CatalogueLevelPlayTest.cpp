// Levels of the game's own catalogue, played from the start button with the
// game's faces and tool templates: the steps that have no tool yet, the
// tools put away when their step is over, and the tool camera that draws
// the face and its tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"
#include "game/meta/VibrationController.h"
#include "game/meta/XLocalization.h"
#include "game/special/CameraControl.h"
#include "game/support/MakeOverScene.h"

namespace salon {
namespace {

using engine::PlayerPrefs;

class CatalogueLevelPlayTest : public SceneTest {
protected:
    // Opens the make-over scene on catalogue level `id` and presses start.
    LevelItem* Start(int id) {
        PlayerPrefs::SetInt("LevelId", id);
        gm = OpenMakeOver();
        ui = UIManager::instance.get();
        if (!gm || !ui || !gm->currentLevel) return nullptr;
        ui->StartGameBtnClick();
        // The face's first frames: its components start.
        Frames(2);
        return gm->currentLevel.get();
    }
    static std::vector<engine::GameObject*> ToolsOut(LevelItem* level) {
        std::vector<engine::GameObject*> out;
        for (const auto& t : level->CreatedTools())
            if (t && t->activeSelf()) out.push_back(t.get());
        return out;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(CatalogueLevelPlayTest, StepsWithoutAToolArePassedOverAndTheLevelPaysNothing) {
    struct Case {
        int level;
        ToolMode missing;
        int firstToolStep;  // -1: no step of the level has a tool
        ToolMode firstTool;
    };
    const Case cases[] = {
        {3, ToolMode::LiquidFoundation, 1, ToolMode::Foundation},  // the first step has no tool
        {5, ToolMode::EyelidClip, -1, ToolMode::EyelidClip},       // no step has one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Every kind of the catalogue has its template: this test's content
        // puts an unreadable one in front of the game's.
        WriteContent(std::string("Prefab/Tool/") + engine::EnumName(c.missing) + ".prefab", "not a template");
        GameData::CoinFloat = 40;
        LevelItem* level = Start(c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->MissingToolKinds(), std::vector<ToolMode>{c.missing});
        if (c.firstToolStep >= 0) {
            // The level begins with its first real tool and stays on it once
            // the face has started.
            Frames(10);
            EXPECT_EQ(level->_ToolNum, c.firstToolStep);
            const auto out = ToolsOut(level);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0], level->_levelData.tools[static_cast<size_t>(c.firstToolStep)].Prefabs.get());
            EXPECT_EQ(out[0]->GetComponentInChildren<ToolManager>()->mode, c.firstTool);
            // The tool finishes its step and moves the level on itself.
            ui->NextToolBtnClick(true);
        }
        EXPECT_TRUE(level->LevelEnded());
        EXPECT_TRUE(ToolsOut(level).empty());

        // The result comes, pays nothing and offers no double reward.
        Seconds(1.0f);
        EXPECT_TRUE(Shown(ui->resultUI));
        EXPECT_FLOAT_EQ(ui->rewardCoin, 0.0f);
        EXPECT_FLOAT_EQ(GameData::CoinFloat, 40.0f);
        EXPECT_EQ(ui->resultMoneyText->text, XLocalization::Get("Get") + " 0");
        ASSERT_TRUE(ui->ResultDoubleObj);
        EXPECT_FALSE(ui->ResultDoubleObj->activeSelf());
        ui->VideoCallBack(true);  // a video that reports back all the same
        EXPECT_FLOAT_EQ(GameData::CoinFloat, 40.0f);

        // The game goes on to the next level.
        Seconds(2.1f);
        ui->NextLevelBtnClick();
        Seconds(0.6f);
        engine::SceneManager::ProcessPendingLoad();
        Frames(1);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), c.level + 1);
        ASSERT_TRUE(GameManager::instance && GameManager::instance->currentLevel);
        EXPECT_EQ(GameManager::instance->currentLevel->LevelId, c.level + 1);
    }
}

TEST_F(CatalogueLevelPlayTest, AFinishedToolIsPutAwayAndStopsItsWork) {
    // Level 1: sprinkler, tweezers, shaver, two eyebrow knives.
    VibrationController* vibration =
        engine::GameObject::Create("VibrationController")->AddComponent<VibrationController>();
    ASSERT_TRUE(vibration->vibrate);
    LevelItem* level = Start(1);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->MissingToolKinds().empty());
    EXPECT_FALSE(level->IsIncomplete());
    ui->NextToolBtnClick(false);
    ui->NextToolBtnClick(false);
    ASSERT_EQ(level->_ToolNum, 2);
    engine::GameObject* shaver = level->_levelData.tools[2].Prefabs.get();
    ASSERT_NE(shaver, nullptr);
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{shaver});
    Seconds(1.0f);
    const int working = Haptics::impactCount();
    Seconds(0.5f);
    EXPECT_GT(Haptics::impactCount(), working) << "the shaver buzzes while it is out";

    ui->NextToolBtnClick(false);
    EXPECT_FALSE(shaver->activeSelf());
    const int putAway = Haptics::impactCount();
    Seconds(1.5f);
    EXPECT_EQ(Haptics::impactCount(), putAway) << "nothing of a tool put away runs on";
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{level->_levelData.tools[3].Prefabs.get()});

    // Back to the shaver: a fresh one is out, alone.
    level->LastTool();
    EXPECT_EQ(level->_ToolNum, 2);
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{level->_levelData.tools[2].Prefabs.get()});
    EXPECT_NE(level->_levelData.tools[2].Prefabs.get(), shaver);
}

TEST_F(CatalogueLevelPlayTest, TheToolCameraDrawsTheFaceAndEveryToolOfTheLevel) {
    // Level 2 works on the nose with the camera close up; level 7 on the eyes.
    for (int id : {2, 7}) {
        SCOPED_TRACE("level " + std::to_string(id));
        LevelItem* level = Start(id);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(gm->_camera && gm->mainCamera);
        const int tools = gm->_camera->cullingMask;
        const int main = gm->mainCamera->cullingMask;
        const int toolLayer = engine::LayerMask::NameToLayer("Tool");
        const int faceLayer = engine::LayerMask::NameToLayer("Face");
        int faceParts = 0;
        int toolParts = 0;
        for (engine::Renderer* r : level->GetComponentsInChildren<engine::Renderer>(true)) {
            const int bit = engine::LayerMask::LayerBit(r->gameObject()->layer);
            SCOPED_TRACE(r->gameObject()->name);
            EXPECT_NE(tools & bit, 0) << "drawn by the tool camera";
            EXPECT_EQ(main & bit, 0) << "not by the main camera as well";
            faceParts += r->gameObject()->layer == faceLayer;
        }
        for (const auto& t : level->CreatedTools()) {
            ASSERT_TRUE(t);
            for (engine::Renderer* r : t->GetComponentsInChildren<engine::Renderer>(true)) {
                EXPECT_EQ(r->gameObject()->layer, toolLayer) << r->gameObject()->name;
                ++toolParts;
            }
        }
        EXPECT_GT(faceParts, 0);
        EXPECT_GT(toolParts, 0);
        // The photo of the face leaves the tools out.
        ASSERT_TRUE(gm->TakeAPictureCamera);
        EXPECT_EQ(gm->TakeAPictureCamera->cullingMask & engine::LayerMask::LayerBit(toolLayer), 0);
        EXPECT_NE(gm->TakeAPictureCamera->cullingMask & engine::LayerMask::LayerBit(faceLayer), 0);
    }
}

}  // namespace
}  // namespace salon
