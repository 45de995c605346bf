#pragma once
// A tool as a level makes it: the game's face with its own level runtime as
// the level in play, and the tool made by that runtime from a catalogue
// record. The face is taken down after each test, so the pictures it shares
// with the rest of the run are put back as leaving the level does.
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelItem.h"
#include "game/tools/ToolTestSupport.h"

namespace salon::testing {

// A tool entry of the game's level catalogue.
struct CatalogueTool {
    FaceType face{};
    ToolMode kind{};
    int toolId = 0;
    std::string name;  // "<face> <kind> <toolId>", for the trace
};

// The catalogue's tool entries of those kinds, each face, kind and place once.
inline std::vector<CatalogueTool> CatalogueToolsOf(const std::set<std::string>& kinds) {
    std::vector<CatalogueTool> out;
    std::ifstream in(std::string(SALON_TEST_CONTENT_DIR) + "/Data/LevelCatalogue.json");
    EXPECT_TRUE(in);
    if (!in) return out;
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::set<std::string> seen;
    for (const nlohmann::json& l : catalogue.at("_LevelInfo")) {
        for (const nlohmann::json& t : l.at("tools")) {
            const std::string mode = t.at("mode");
            if (!kinds.count(mode)) continue;
            const std::string faceName = l.at("faceType");
            const int toolId = t.value("toolId", 0);
            if (!seen.insert(faceName + "/" + mode + "/" + std::to_string(toolId)).second) continue;
            CatalogueTool tool;
            tool.toolId = toolId;
            tool.name = faceName + " " + mode + " " + std::to_string(toolId);
            const bool known = engine::EnumParse(faceName, tool.face) && engine::EnumParse(mode, tool.kind);
            EXPECT_TRUE(known) << tool.name;
            if (known) out.push_back(tool);
        }
    }
    return out;
}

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
