// The level catalogue: reading the records from a data file, the lookups of
// the created tools, and copying a level runtime.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/support/GameFixture.h"

using salon::LevelManager;
using salon::ToolInfo;
using salon::ToolMode;

namespace {

// Fixture for the tests that read a catalogue: a test adds a LevelManager to a new object, loads a
// JSON file through it and compares the records with what the file holds. ToolInfoLookupTest reads
// no file and so runs without it.
class LevelCatalogueTest : public GameTest {
protected:
    // A content root of our own with one catalogue file.
    void WriteCatalogue(const std::string& json) {
        // An output stream does not create folders, so Data has to exist before the file is
        // opened.
        std::filesystem::create_directories(root_.path() / "Data");
        // The stream is a temporary and closes at the end of this statement, so the whole JSON is
        // on disk before a test loads it.
        std::ofstream(root_.path() / "Data" / "TestCatalogue.json") << json;
        engine::Resources::AddRoot(root_.path());
    }
    // A member and not a local of WriteCatalogue, so that the folder is still there when the test
    // loads from it.
    TempDir root_{"salon-catalogue"};
};

TEST_F(LevelCatalogueTest, RecordsReadWithTheirFieldNames) {
    WriteCatalogue(R"({"_LevelInfo": [
        {"levelId": 1, "isFrist": true, "isFinally": false, "isAmbience": true, "faceType": "ThailandFace",
         "tools": [
           {"Number": 0, "_CameraOSize": 3.5, "CameraPos": [1.1, 1.95, -10], "mode": "HairDrye", "toolId": 2,
            "eyesState": "closeEyes", "endEyesState": "keepOpen", "_eyeballState": "eyeMovement",
            "EndToNext": true, "SameTypeEnd": true, "CompleteSchedule": 0.8},
           {"Number": 1, "mode": "Lipstick"}]}]})");
    auto* lm = engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    ASSERT_TRUE(lm->LoadCatalogue("Data/TestCatalogue"));
    ASSERT_EQ(lm->LevelCount(), 1);
    // A reference and not a copy: the FindLevel check at the end compares addresses, so the lookup
    // has to return the stored record itself.
    const auto& r = lm->_LevelInfo[0];
    EXPECT_EQ(r.levelId, 1);
    EXPECT_TRUE(r.isFrist);
    EXPECT_FALSE(r.isFinally);
    EXPECT_TRUE(r.isAmbience);
    EXPECT_EQ(r.faceType, salon::FaceType::ThailandFace);
    ASSERT_EQ(r.tools.size(), 2u);
    const ToolInfo& t = r.tools[0];
    EXPECT_EQ(t.mode, ToolMode::HairDrye);
    EXPECT_EQ(t.toolId, 2);
    EXPECT_FLOAT_EQ(t._CameraOSize, 3.5f);
    EXPECT_FLOAT_EQ(t.CameraPos.x, 1.1f);
    EXPECT_FLOAT_EQ(t.CameraPos.y, 1.95f);
    EXPECT_EQ(t.eyesState, salon::EyesState::closeEyes);
    EXPECT_EQ(t.endEyesState, salon::EyesState::keepOpen);
    EXPECT_EQ(t._eyeballState, salon::EyeballState::eyeMovement);
    EXPECT_TRUE(t.EndToNext);
    EXPECT_TRUE(t.SameTypeEnd);
    EXPECT_FLOAT_EQ(t.CompleteSchedule, 0.8f);
    // Fields a record leaves out keep their defaults.
    const ToolInfo& d = r.tools[1];
    // The second tool gives no CameraPos, so the whole position comes from the defaults.
    EXPECT_FLOAT_EQ(d.CameraPos.y, 1.1f);
    EXPECT_FLOAT_EQ(d.CameraPos.z, -10.0f);
    EXPECT_FLOAT_EQ(d.CompleteSchedule, 0.6f);
    EXPECT_EQ(d.eyesState, salon::EyesState::halfOpen);
    EXPECT_EQ(d._eyeballState, salon::EyeballState::eyesFix);
    EXPECT_EQ(lm->FindLevel(1), &r);
    EXPECT_EQ(lm->FindLevel(2), nullptr);
}

TEST_F(LevelCatalogueTest, AToolWhoseStepNeverComesIsLeftOutWithALine) {
    // Steps run 0..count-1; a huge Number once made the tool bar count up to it.
    WriteCatalogue(R"({"_LevelInfo": [
        {"levelId": 1, "tools": [
           {"Number": 0, "mode": "HairDrye"},
           {"Number": 2147483647, "mode": "Lipstick"},
           {"Number": -1, "mode": "Eyeliner"},
           {"Number": 1e30, "mode": "EyebrowPencil", "toolId": 1e30},
           {"Number": 1, "mode": "Blush"},
           {"Number": 5, "mode": "Tweezers"}]}]})");
    auto* lm = engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    // The capture has to stand before the load, because the lines about dropped tools are written
    // while the catalogue is read.
    engine::Debug::Capture log;
    ASSERT_TRUE(lm->LoadCatalogue("Data/TestCatalogue"));
    const auto& tools = lm->_LevelInfo[0].tools;
    // Six tools are written, so steps may run 0..5. Numbers 2147483647 and -1 fall outside and
    // their tools go; the other four stay in file order.
    ASSERT_EQ(tools.size(), 4u);
    EXPECT_EQ(tools[0].mode, ToolMode::HairDrye);
    // A number beyond any whole number keeps the field's default, 0.
    EXPECT_EQ(tools[1].mode, ToolMode::EyebrowPencil);
    // 1e30 fits no int, so Number and toolId both stay 0. The tool then counts as one of step 0
    // and is kept beside the hair dryer.
    EXPECT_EQ(tools[1].Number, 0);
    EXPECT_EQ(tools[1].toolId, 0);
    EXPECT_EQ(tools[2].mode, ToolMode::Blush);
    EXPECT_EQ(tools[3].mode, ToolMode::Tweezers);
    // 5 is the highest step six tools allow. It is kept although steps 2 to 4 have no tool: the
    // check is on the range, not on gaps.
    EXPECT_EQ(tools[3].Number, 5);
    // The message counts tools from 1, so index 1 is tool 2. Its bound of 5 comes from the six
    // tools written, not from the four kept.
    EXPECT_TRUE(log.Contains("level 1 tool 2 (Lipstick) has step Number 2147483647 outside 0..5; it is left out"));
    EXPECT_TRUE(log.Contains("level 1 tool 3 (Eyeliner) has step Number -1"));
}

TEST_F(LevelCatalogueTest, TheGamesCatalogueIsInPlayOrder) {
    auto* lm = engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    engine::Debug::Capture log;
    ASSERT_TRUE(lm->LoadCatalogue());
    ASSERT_GT(lm->LevelCount(), 0);
    // Index i has to hold level i + 1: ids start at 1 and run without gaps or repeats.
    for (int i = 0; i < lm->LevelCount(); ++i) EXPECT_EQ(lm->_LevelInfo[i].levelId, i + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LevelCatalogueTest, MissingCatalogueIsAnErrorAndNoLevels) {
    auto* lm = engine::GameObject::Create("Levels")->AddComponent<LevelManager>();
    engine::Debug::Capture log;
    EXPECT_FALSE(lm->LoadCatalogue("Data/NoSuchCatalogue"));
    // A failed load leaves an empty list, so a caller that goes by LevelCount finds nothing to
    // play.
    EXPECT_EQ(lm->LevelCount(), 0);
    EXPECT_TRUE(log.Contains("Data/NoSuchCatalogue"));
}

TEST(ToolInfoLookupTest, GetInfoSkipsCompletedEntriesAndGetInfoSSListsAll) {
    std::vector<ToolInfo> records(4);
    records[0].mode = ToolMode::Shaver;
    records[1].mode = ToolMode::Tweezers;
    records[2].mode = ToolMode::Shaver;
    records[3].mode = ToolMode::Tweezers;
    salon::toolInfo info;
    // The lookup holds pointers into records, so the vector must not grow from here on. It also
    // means that a flag set on a record below is seen by the lookup at once.
    for (auto& r : records) info.tools.push_back(&r);

    EXPECT_EQ(info.GetInfo(ToolMode::Shaver), &records[0]);
    records[0].isComplete = true;
    // With entry 0 complete, the search goes on to the next shaver, entry 2. Once that is complete
    // too, the answer is null and not the last match.
    EXPECT_EQ(info.GetInfo(ToolMode::Shaver), &records[2]);
    records[2].isComplete = true;
    EXPECT_EQ(info.GetInfo(ToolMode::Shaver), nullptr);

    // Matches come in list order, entries 1 and 3; a mode with no entry gives an empty list.
    auto all = info.GetInfoSS(ToolMode::Tweezers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &records[1]);
    EXPECT_EQ(all[1], &records[3]);
    EXPECT_TRUE(info.GetInfoSS(ToolMode::Lenses).empty());
}

TEST_F(LevelCatalogueTest, ACopiedLevelRuntimePointsAtItsOwnRecord) {
    auto* go = engine::GameObject::Create("Face");
    auto* item = go->AddComponent<salon::LevelItem>();
    // Sized before the addresses are taken, since a later resize could move the tools and leave
    // the pointers dangling.
    item->_levelData.tools.resize(2);
    item->_levelData.tools[1].mode = ToolMode::Beard;
    for (auto& t : item->_levelData.tools) item->_toolInfo.tools.push_back(&t);

    auto* copy = engine::Instantiate(item);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->_toolInfo.tools.size(), 2u);
    // Copying the pointers as they are would leave the new level looking at the original's tools.
    // The copy has to aim them at its own records.
    EXPECT_EQ(copy->_toolInfo.tools[1], &copy->_levelData.tools[1]);
    // Marked through the copy's lookup, the tool is complete in the copy's record and still open
    // in the original's, so the two levels can stand at different steps.
    copy->_toolInfo.GetInfo(ToolMode::Beard)->isComplete = true;
    EXPECT_TRUE(copy->_levelData.tools[1].isComplete);
    EXPECT_FALSE(item->_levelData.tools[1].isComplete);
}

}  // namespace
