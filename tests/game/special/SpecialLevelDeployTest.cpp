// The mini-game configuration: its searches, the state merge from the state
// file, the state file itself (written whole, kept aside when damaged), the
// order of the groups and the index of the group offered next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "game/special/SpecialLevelDeploy.h"
#include "game/special/SpecialLevelManager.h"
#include "game/support/GameFixture.h"

namespace salon {
namespace {

namespace fs = std::filesystem;
using S = LevelState;
constexpr S N = S::NotInvolved, C = S::Completed, U = S::Unfinished;

// Builds a group in memory without a configuration file. Each describe is derived from the entry's
// name, so an entry "line" must be described as "Special_line"; the entry's template is left at
// its default.
SpecialLevelStruct Group(std::string id, std::vector<std::pair<std::string, S>> entries) {
    SpecialLevelStruct g;
    g.SpecialLevelID = std::move(id);
    for (auto& [name, state] : entries) {
        SpecialLevelBaseStruct e;
        e.name = name;
        e.describe = "Special_" + name;
        e.baseState = state;
        g.specialLevelBases.push_back(std::move(e));
    }
    return g;
}

// Comparing the whole list at once checks the number and order of the entries as well as their
// states.
std::vector<S> States(const SpecialLevelStruct& g) {
    std::vector<S> out;
    for (const auto& e : g.specialLevelBases) out.push_back(e.baseState);
    return out;
}

// GoogleTest builds a new fixture object for each test, so deploy starts out default-constructed
// every time.
class SpecialLevelDeployTest : public GameTest {
protected:
    fs::path StateFile() const { return DataDir() / SpecialLevelDeploy::kStateFile; }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. Binary mode keeps the bytes exactly as given, which the comparison with
    // the set-aside copy relies on.
    void WriteStateFile(const std::string& text) { std::ofstream(StateFile(), std::ios::binary) << text; }
    SpecialLevelDeploy deploy;
};

TEST_F(SpecialLevelDeployTest, SearchesTakeTheFirstMatchAndPassOverGroupsWithoutAnId) {
    // The first group has an empty ID but holds both an unfinished and a not-involved entry, so
    // either search would stop there if it did not pass over such groups.
    deploy.levelStructs = {Group("", {{"a", U}, {"b", N}}), Group("g1", {{"erase", N}, {"book", N}}),
                           Group("g2", {{"line", U}, {"erase", C}})};
    // An unfinished entry in a later group wins over a not-involved one earlier.
    ASSERT_NE(deploy.GetUnfinishedLevel(), nullptr);
    EXPECT_EQ(deploy.GetUnfinishedLevel()->SpecialLevelID, "g2");
    EXPECT_EQ(deploy.GetNotInvolvedLevel()->SpecialLevelID, "g1");
    // A name in two groups opens the earlier group's entry.
    const SpecialLevelEntry erase = deploy.GetBaseStruct("erase");
    ASSERT_TRUE(erase);
    EXPECT_EQ(erase.group->SpecialLevelID, "g1");
    EXPECT_FALSE(deploy.GetBaseStruct(""));
    EXPECT_FALSE(deploy.GetBaseStruct("nothing"));
    EXPECT_EQ(deploy.GetDescribe("line"), "Special_line");
    EXPECT_EQ(deploy.GetDescribe("nothing"), "");
    // The two lookups differ on an empty ID: GetSpecialLevel answers null, while GetLevelStruct
    // still returns a group.
    EXPECT_EQ(deploy.GetSpecialLevel(""), nullptr);
    EXPECT_NE(deploy.GetLevelStruct(""), nullptr);
    // With three groups the valid indexes are 0 to 2, so 3 is the first one past the end. Both bad
    // indexes must give null.
    EXPECT_EQ(deploy.GetSpecialLevelInfo(3), nullptr);
    EXPECT_EQ(deploy.GetSpecialLevelInfo(-1), nullptr);
    EXPECT_TRUE(deploy.IsHaveID("g2"));
    EXPECT_FALSE(deploy.IsHaveID("G2"));
}

// One call of SaveLevelState: before and after hold the states by entry position, state is the
// argument passed, and answer is the expected return value.
struct SaveStateRow {
    const char* name;
    std::vector<S> before;
    S state;
    std::vector<S> after;
    bool answer;
};

class SaveLevelStateTest : public SpecialLevelDeployTest, public ::testing::WithParamInterface<SaveStateRow> {};

TEST_P(SaveLevelStateTest, WalksTheGroupAsTheStatesSay) {
    const SaveStateRow& row = GetParam();
    std::vector<std::pair<std::string, S>> entries;
    for (size_t i = 0; i < row.before.size(); ++i) entries.push_back({"e" + std::to_string(i), row.before[i]});
    deploy.levelStructs = {Group("g", entries)};
    EXPECT_EQ(deploy.SaveLevelState("g", row.state), row.answer);
    EXPECT_EQ(States(deploy.levelStructs[0]), row.after);
    // The file must exist in every row, also where the answer is false, so a false return does not
    // mean that nothing was saved.
    EXPECT_TRUE(fs::exists(StateFile()));
}

// Writing U is the case that depends on the old states: {N, N} opens only the first entry, {C, C,
// C} reopens only the last, and {U, C, C} becomes {U, U, U} because completed entries after an
// unfinished one reopen too. Writing C simply fills the group. The row names become part of the
// test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveLevelStateTest,
    ::testing::Values(SaveStateRow{"AllCompletedReopensTheLast", {C, C, C}, U, {C, C, U}, false},
                      SaveStateRow{"FreshGroupOpensTheFirst", {N, N}, U, {U, N}, true},
                      SaveStateRow{"AfterAnUnfinishedEveryCompletedReopens", {U, C, C}, U, {U, U, U}, true},
                      SaveStateRow{"OtherStatesGoToEveryEntry", {U, N, C}, C, {C, C, C}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialLevelDeployTest, TheStateFileIsWrittenWholeInItsMemberOrderAndReadBack) {
    deploy.levelStructs = {Group("g1", {{"erase", C}, {"book", U}})};
    ASSERT_TRUE(deploy.SaveJson());
    const auto text = engine::File::ReadAllText(StateFile());
    ASSERT_TRUE(text);
    // Members in the order the game writes them, indented.
    EXPECT_LT(text->find("\"SpecialLevelID\""), text->find("\"specialLevelBases\""));
    // The closing quote in the searched key matters: without it the search would stop at
    // "specialLevelBases", which comes earlier in the text.
    EXPECT_LT(text->find("\"name\""), text->find("\"specialLevelBase\""));
    // A default nlohmann::json object sorts its keys, which would put describe before
    // specialLevelBase and baseState before both. The file's order therefore has to be kept on
    // purpose when writing.
    EXPECT_LT(text->find("\"specialLevelBase\""), text->find("\"describe\""));
    EXPECT_LT(text->find("\"describe\""), text->find("\"baseState\""));
    EXPECT_NE(text->find("\"instanceID\""), std::string::npos);
    // A line break followed by four spaces appears only in indented output; a compact dump has no
    // line breaks.
    EXPECT_NE(text->find("\n    "), std::string::npos);

    const auto saved = deploy.ReadJson();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ(States((*saved)[0]), (std::vector<S>{C, U}));
}

TEST_F(SpecialLevelDeployTest, TheMergeTakesSavedStatesButNeverNotInvolvedOverAPlayedOne) {
    // A second object plays the earlier run: its SaveJson writes the same state file that
    // Verification then reads for deploy.
    SpecialLevelDeploy saved;
    saved.levelStructs = {Group("g1", {{"a", N}, {"b", C}, {"ghost", C}}), Group("gone", {{"x", C}})};
    ASSERT_TRUE(saved.SaveJson());
    deploy.levelStructs = {Group("g1", {{"a", C}, {"b", U}, {"c", U}})};
    SpecialLevelDeploy::Verification(deploy);
    // Entry a was saved as N but stays C, and b goes from U to the saved C. Entry c is not in the
    // file and keeps U. The saved ghost and the group gone have no counterpart in the
    // configuration and add nothing.
    EXPECT_EQ(States(deploy.levelStructs[0]), (std::vector<S>{C, C, U}));
}

TEST_F(SpecialLevelDeployTest, WithoutAStateFileEveryEntryStartsAfreshAndAFileIsWritten) {
    deploy.levelStructs = {Group("g1", {{"a", C}, {"b", U}})};
    SpecialLevelDeploy::Verification(deploy);
    // The configured C and U do not survive here, unlike in the merge: with no file to read, the
    // states are reset before the new file is written.
    EXPECT_EQ(States(deploy.levelStructs[0]), (std::vector<S>{N, N}));
    ASSERT_TRUE(fs::exists(StateFile()));

    // The file is removed and one entry set to C again, so DeleteData has both a file to create
    // and a state to clear.
    fs::remove(StateFile());
    deploy.levelStructs[0].specialLevelBases[0].baseState = C;
    ASSERT_TRUE(deploy.DeleteData());
    // The file is parsed directly instead of through ReadJson, so the check sees the raw numbers
    // on disk.
    const auto doc = nlohmann::json::parse(*engine::File::ReadAllText(StateFile()));
    for (const auto& e : doc["jsonInfos"][0]["specialLevelBases"]) EXPECT_EQ(e["baseState"], 0);
}

// A state file that is not one of ours is kept aside, never read as states
// and never lost; the configuration's states stand and a good file follows.
TEST_F(SpecialLevelDeployTest, ADamagedOrForeignStateFileIsKeptAsideAndTheConfigurationStands) {
    // The samples fail at different depths: broken syntax, a number where the ID should be text, a
    // state value of 9, and a well-formed file whose only group is unknown here. In the last,
    // entry a shares its name with one in g1 but must not pass its state on.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"not JSON", "{\"jsonInfos\": [ {"},
        {"wrong types", R"({"jsonInfos": [{"SpecialLevelID": 7, "specialLevelBases": []}]})"},
        {"a state out of range", R"({"jsonInfos": [{"SpecialLevelID": "g1", "specialLevelBases": [{"name": "a", "baseState": 9}]}]})"},
        {"another game's groups", R"({"jsonInfos": [{"SpecialLevelID": "zz", "specialLevelBases": [{"name": "a", "baseState": 1}]}]})"},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        // Clears the state file and the copy set aside in the previous round, so that the count
        // below covers this round alone.
        for (const auto& old : fs::directory_iterator(DataDir()))
            if (old.path().filename().string().rfind("Json.json", 0) == 0) fs::remove(old.path());
        WriteStateFile(text);
        deploy.levelStructs = {Group("g1", {{"a", U}, {"b", N}})};
        SpecialLevelDeploy::Verification(deploy);
        // The states stay as configured. A damaged file is not treated like an absent one, which
        // would have turned both into N.
        EXPECT_EQ(States(deploy.levelStructs[0]), (std::vector<S>{U, N}));
        int aside = 0;
        for (const auto& f : fs::directory_iterator(DataDir())) {
            const std::string name = f.path().filename().string();
            // rfind from position 0 is a prefix test; it leaves out the newly written Json.json
            // itself.
            if (name.rfind("Json.json.corrupt-", 0) != 0) continue;
            ++aside;
            EXPECT_EQ(*engine::File::ReadAllText(f.path()), text);
        }
        EXPECT_EQ(aside, 1);
        EXPECT_TRUE(deploy.ReadJson()) << "a good state file takes its place";
    }
}

TEST_F(SpecialLevelDeployTest, TheOrderHoldsAtItsEndsAndRefusesAStrangeName) {
    LevelSort order;
    order.sort = {"g1", "g2", "g3"};
    // The ends do not wrap: the last name is its own successor and the first its own predecessor.
    EXPECT_EQ(order.GetNext("g3"), "g3");
    EXPECT_EQ(order.GetPrev("g1"), "g1");
    EXPECT_EQ(order.GetNext("g1"), "g2");
    EXPECT_EQ(order.GetIndex("g2"), 1);
    // The capture has to exist before the failing call, or the message would not be recorded.
    engine::Debug::Capture log;
    EXPECT_FALSE(order.GetNext("nope"));
    EXPECT_TRUE(log.Contains("错误的关卡名字 : nope"));
}

class SpecialLevelManagerTest : public SpecialLevelDeployTest {
protected:
    SpecialLevelManager* MakeManager() {
        auto* go = engine::GameObject::Create("SpecialLevelManager");
        return go->AddComponent<SpecialLevelManager>();
    }
};

TEST_F(SpecialLevelManagerTest, TheGroupOfferedNextGoesRoundTheOrderAndIsStored) {
    // The preference must be stored before the manager is created, because the index is already
    // corrected when MakeManager returns.
    engine::PlayerPrefs::SetInt("SpecialIndex", -4);
    SpecialLevelManager* manager = MakeManager();
    // A stored index outside the order starts again at the first group.
    EXPECT_EQ(manager->SpecialIndex, 0);
    manager->levelSort = std::make_shared<LevelSort>();
    manager->levelSort->sort = {"a", "b", "c", "d"};
    // 3 is the last index of four groups, so one step further wraps to 0.
    manager->SpecialIndex = 3;
    manager->AddSpecialIndex();
    EXPECT_EQ(manager->SpecialIndex, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SpecialIndex", -1), 0);
    EXPECT_EQ(manager->GetSpecialLevelInfoBySort(-1), nullptr);
    EXPECT_EQ(manager->GetSpecialLevelInfoBySort(4), nullptr);
}

TEST_F(SpecialLevelManagerTest, OpeningANameNoEntryHasCreatesNothing) {
    SpecialLevelManager* manager = MakeManager();
    manager->levelDeploy = std::make_shared<SpecialLevelDeploy>();
    // Both groups hold an entry called erase, so the open group also shows which of them the name
    // led to.
    manager->levelDeploy->levelStructs = {Group("g1", {{"erase", N}}), Group("g2", {{"erase", N}})};
    EXPECT_FALSE(manager->OpenMiniLevel("nothing"));
    EXPECT_EQ(manager->openLevel(), nullptr);
    EXPECT_FALSE(manager->levelBase);
    // A known name without a template opens its group, but no level object.
    EXPECT_TRUE(manager->OpenMiniLevel("erase"));
    ASSERT_NE(manager->openLevel(), nullptr);
    EXPECT_EQ(manager->openLevel()->SpecialLevelID, "g1");
    EXPECT_TRUE(manager->ReadLevel());
    EXPECT_EQ(manager->openLevel()->SpecialLevelID, "g1");
}

}  // namespace
}  // namespace salon
