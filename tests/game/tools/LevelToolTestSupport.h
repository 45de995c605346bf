#pragma once
// A tool as a level makes it: the game's face with its own level runtime as
// the level in play, and the tool made by that runtime from a catalogue
// record. The face is taken down after each test, so the pictures it shares
// with the rest of the run are put back as leaving the level does.
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelItem.h"
#include "game/tools/ToolTestSupport.h"

namespace salon::testing {

class LevelToolTest : public ToolTest {
protected:
    void TearDown() override {
        if (realFace_) engine::DestroyImmediate(realFace_);
        ToolTest::TearDown();
    }

    // The game's face of that type (in place of the one before), with its
    // level runtime as the level being played.
    LevelItem* UseFace(FaceType type) {
        if (realFace_) engine::DestroyImmediate(realFace_);
        const std::string name = engine::EnumName(type);
        auto prefab = engine::Resources::Load<engine::GameObject>("Prefab/Face/" + name);
        EXPECT_TRUE(prefab) << name;
        if (!prefab) return nullptr;
        realFace_ = engine::Instantiate(prefab.get());
        faceLevel_ = realFace_->GetComponent<LevelItem>();
        gm->faceType = type;
        gm->currentLevel = faceLevel_;
        faceLevel_->eyes = eyes;
        return faceLevel_;
    }

    // The level `levelId` makes its one tool from its template as the
    // catalogue's record says (it moves on with the next-tool button, done
    // at `schedule`); the tool waits hidden for its step.
    template <class T>
    T* MakeByLevel(ToolMode mode, int toolId, float schedule, int levelId) {
        _levelData record;
        record.levelId = levelId;
        record.faceType = gm->faceType;
        ToolInfo info;
        info.mode = mode;
        info.toolId = toolId;
        info.EndToNext = true;
        info.CompleteSchedule = schedule;
        record.tools.push_back(info);
        faceLevel_->InitTool(record);
        engine::GameObject* made = faceLevel_->_levelData.tools[0].Prefabs.get();
        EXPECT_NE(made, nullptr);
        return made ? made->GetComponent<T>() : nullptr;
    }

    engine::GameObject* realFace_ = nullptr;
    LevelItem* faceLevel_ = nullptr;
};

}  // namespace salon::testing
