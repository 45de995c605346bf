// The analytics adapter and its local sink: what lands in analytics.jsonl,
// page timing, attribute texts, and that the app key never shows.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/UmengSDKManager.h"
#include "game/support/AnalyticsFile.h"
#include "game/support/GameFixture.h"

using nlohmann::json;
using salon::UmengSDKManager;

namespace {

// Runs the analytics adapter against its local sink and reads back the JSON lines it leaves in the
// data folder. MakeAdapter creates and initialises the adapter, which already writes a "start"
// line, so a test's own reports begin at index 1. Lines parses the file for checks on single
// fields, while RawFile gives the plain text for searching. This key is the value that must appear
// neither in the file nor in the log.
constexpr const char* kKey = "0123456789abcdef01234567";

class AnalyticsTest : public GameTest {
protected:
    UmengSDKManager* MakeAdapter() {
        auto* a = engine::GameObject::Create("UmengSDKManager")->AddComponent<UmengSDKManager>();
        salon::SDKUnitInfo info;
        info.settings = {{"UMENG_KEY_ANDROID", kKey}, {"APP_CHANNEL", "vivo"}};
        a->Initial(info);
        return a;
    }
    std::vector<json> Lines() const { return AnalyticsLines(DataDir()); }
    std::string RawFile() const { return AnalyticsText(DataDir()); }
};

TEST_F(AnalyticsTest, StartRecordsTheChannelAndNeverTheKey) {
    engine::Debug::Capture log;
    auto* a = MakeAdapter();
    a->EventCount("oops", kKey);  // a key passed along by mistake is still hidden
    auto lines = Lines();
    // The start line and the one event make two. The assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "start");
    EXPECT_EQ(lines[0]["channel"], "vivo");
    EXPECT_EQ(lines[0]["appKey"], "<redacted>");
    // The raw text is searched and not the parsed fields, so the key would be found wherever in a
    // line it stood.
    EXPECT_EQ(RawFile().find(kKey), std::string::npos);
    for (const auto& l : log.lines()) EXPECT_EQ(l.text.find(kKey), std::string::npos) << l.text;
}

TEST_F(AnalyticsTest, OnlyOnePageIsOpenAtATime) {
    auto* a = MakeAdapter();
    engine::Debug::Capture log;
    a->OpenPage("A");
    a->OpenPage("A");
    a->OpenPage("B");
    auto lines = Lines();
    std::vector<std::string> calls;
    // Starts at 1 to skip the line written by initialisation, which has no page.
    for (size_t i = 1; i < lines.size(); ++i)
        calls.push_back(lines[i]["call"].get<std::string>() + " " + lines[i]["page"].get<std::string>());
    // Opening A again adds nothing, and opening B first ends A, so three calls give three lines.
    EXPECT_EQ(calls, (std::vector<std::string>{"onPageStart A", "onPageEnd A", "onPageStart B"}));
    // No page was open before A, so the name after the first label is blank.
    EXPECT_TRUE(log.Contains("结束：  开始:A"));
    EXPECT_TRUE(log.Contains("结束：A  开始:B"));
    EXPECT_EQ(a->curActivePage, "B");
}

TEST_F(AnalyticsTest, AttributeValuesAreSentAsText) {
    auto* a = MakeAdapter();
    // An integer, a string, a fraction and a boolean go in, and each comes out as a JSON string: 3
    // becomes "3" and true becomes "true".
    a->EventCount("mirabo_game_level", salon::AnalyticsValues{{"levelid", 3},
                                                               {"levelname", std::string("Level3")},
                                                               {"ratio", 0.5},
                                                               {"won", true}});
    auto attrs = Lines().back()["attributes"];
    EXPECT_EQ(attrs["levelid"], "3");
    EXPECT_EQ(attrs["levelname"], "Level3");
    EXPECT_EQ(attrs["ratio"], "0.5");
    EXPECT_EQ(attrs["won"], "true");
    EXPECT_EQ(Lines().back()["eventId"], "mirabo_game_level");
}

TEST_F(AnalyticsTest, EveryReportIsOneLineAppendedAtOnce) {
    auto* a = MakeAdapter();
    a->StartLevel("Level1");
    // The file is read between two reports, so a sink that held lines back until later would fail
    // here.
    EXPECT_EQ(Lines().back()["call"], "startLevel");  // on disk before anything else happens
    a->FinishLevel("Level1");
    a->FailLevel("Level2");
    a->BuyItem("skin", 2, 1.5);
    a->UseItem("skin", 1, 1.5);
    a->BonusCount(50, 3);
    a->PlayerLevel(4);
    a->EventCount("click");
    auto lines = Lines();
    std::vector<std::string> calls;
    for (const auto& l : lines) calls.push_back(l["call"]);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "startLevel", "finishLevel", "failLevel", "buy", "use",
                                               "bonus", "setPlayerLevel", "onEvent"}));
    // Unlike event attributes, the amounts in these calls stay numbers in the file.
    EXPECT_EQ(lines[4]["number"], 2);
    EXPECT_EQ(lines[6]["amount"], 50);
    EXPECT_EQ(lines[7]["level"], 4);
}

TEST_F(AnalyticsTest, TheFacadeForwardsToTheConfiguredAdapterWithItsSettings) {
    // The game's own configuration selects this adapter.
    salon::SDKBinding* sdk = salon::SDKBinding::Get();
    ASSERT_TRUE(sdk->Analystic_EventCount("mirabo_game_buttonclick", "start"));
    auto lines = Lines();
    // Other lines may come between the start and the event, so a minimum is required and just the
    // first and last lines are examined.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "start");
    EXPECT_EQ(lines[0]["channel"], "vivo");
    EXPECT_EQ(lines.back()["label"], "start");
}

}  // namespace
