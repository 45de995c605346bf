// The special levels as a player meets them: the choice of three mini-games
// after a face's last level, the special-level scene around a small level
// that is won by a tap, its result screen with coins, the triple reward and
// the skip video, the interstitial pacing, the photo, and the way back to
// the make-over scene on the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"
#include "game/meta/XLocalization.h"
#include "game/sdk/FakeAdapters.h"
#include "game/special/SelectSpecial.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/SpecialManager.h"
#include "game/special/SpecialUI.h"
#include "game/support/ScreenTest.h"

namespace salon {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;

// A mini-game won by one tap on the screen (or ended by the skip video when
// `endsOnTap` is off); each end sets a stage advance that counts.
class TapToWin : public engine::Component {
public:
    // Static, because the count must outlive the component, which goes when its scene is replaced.
    // SetUp sets it back to 0 for each test.
    static inline int stagesAdvanced = 0;
    bool endsOnTap = true;
    // Listing the field here lets a prefab's JSON set it, as SkipOnly does with "endsOnTap":
    // false.
    FIELDS(endsOnTap)

    void Start() override {
        // The callback is stored in another component and may be called after this one is
        // destroyed. Going through the Ref turns that case into a null check instead of a dangling
        // this.
        engine::Ref<TapToWin> self(this);
        if (auto* base = GetComponent<SpecialLevelBase>())
            base->SkipStage = [self] {
                if (TapToWin* t = self.get()) t->NextLevel();
            };
    }
    void Update() override {
        // ended_ keeps a later tap from ending the level a second time while the result is coming
        // up.
        if (endsOnTap && !ended_ && engine::Input::GetMouseButtonDown(0)) NextLevel();
    }
    void NextLevel() {
        ended_ = true;
        // The stage advance is only queued here and runs when the player leaves the result. It is
        // added before GameOver so that it is in place once the result flow starts.
        if (auto* base = GetComponent<SpecialLevelBase>()) base->AddAction([] { ++stagesAdvanced; });
        // The manager or its GameOver callback may be absent, in which case the level still counts
        // as ended but no result follows.
        if (auto* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
    }

private:
    bool ended_ = false;
};

class SpecialFlowTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        static bool registered = false;
        // The type registry lasts for the whole process while SetUp runs for each test, so the
        // static flag limits the registration to the first run.
        if (!registered) {
            engine::TypeRegistry::Register<TapToWin>("TapToWinTest");
            registered = true;
        }
        TapToWin::stagesAdvanced = 0;
        WriteTool("Shaver");
        // The prefab names the type by its registered string, "TapToWinTest", so the two must be
        // changed together.
        WriteContent("Prefab/SpecialLevel/TapToWin.prefab",
                     R"({"name": "TapToWin", "components": [{"type": "SpecialLevelBase"}, {"type": "TapToWinTest"}]})");
        WriteContent("Prefab/SpecialLevel/SkipOnly.prefab",
                     R"({"name": "SkipOnly", "components": [{"type": "SpecialLevelBase"},)"
                     R"( {"type": "TapToWinTest", "endsOnTap": false}]})");
        // Two groups; the second has an entry whose template is missing.
        WriteContent("SpecialLevel/SpecialLevelDeploy.json", R"({"levelStructs": [
            {"SpecialLevelID": "G1", "specialLevelBases": [
                {"name": "TapA", "specialLevelBase": "Prefab/SpecialLevel/TapToWin", "describe": "SpecialErase"},
                {"name": "TapB", "specialLevelBase": "Prefab/SpecialLevel/TapToWin", "describe": "SpecialBookCase"},
                {"name": "Skip", "specialLevelBase": "Prefab/SpecialLevel/SkipOnly", "describe": "SpecialBoxUp"}]},
            {"SpecialLevelID": "G2", "specialLevelBases": [
                {"name": "Gone", "specialLevelBase": "Prefab/SpecialLevel/NotThere", "describe": "SpecialPickOn"}]}]})");
        WriteContent("SpecialLevel/LevelSort.json", R"({"sort": ["G1", "G2"]})");
        WriteCatalogue({{"ThailandFace", true, true}, {"ThailandFace", true, false}});
        WriteFace("ThailandFace");
        // The manager is created last, when the configuration, the order and the templates are
        // already on disk for it to read.
        engine::GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
        manager = SpecialLevelManager::instance.get();
        ASSERT_NE(manager, nullptr);
    }

    // The make-over scene on a face's last level, its result passed: the choice is up.
    SelectSpecial* OpenChoice() {
        // The level is stored before the scene opens, because the scene takes its level from this
        // preference.
        PlayerPrefs::SetInt("LevelId", 1);
        GameManager* gm = OpenMakeOver();
        UIManager* ui = UIManager::instance.get();
        if (!gm || !ui) return nullptr;
        ui->StartGameBtnClick();
        ui->ShowResultUI(true, false);
        Seconds(2.1f);
        ui->NextLevelBtnClick();
        Frames(1);
        engine::GameObject* screen = ui->sSpecialUI.get();
        // A missing or inactive screen gives null, so the caller's ASSERT stops the test before
        // anything is dereferenced.
        return screen && screen->activeInHierarchy() ? screen->GetComponent<SelectSpecial>() : nullptr;
    }
    // The special-level scene opened on entry `name`, play begun.
    SpecialUI* OpenSpecial(const std::string& name) {
        // The entry's name is handed to the scene through GameData, so it must be set before the
        // load.
        GameData::SpeclalLevelName = name;
        engine::SceneManager::LoadScene(2);
        // LoadScene only requests the change; this call carries it out now. The frames after it
        // let the new scene's components start before the instance is read.
        engine::SceneManager::ProcessPendingLoad();
        Frames(2);
        return SpecialUI::instance.get();
    }
    int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }

    // A tap in the play area, away from every control.
    void TapPlayArea() {
        engine::InputScript script;
        script.Tap(1, {screenWidth * 0.5f, screenHeight * 0.45f});
        // Playing the script only supplies the input. The tap reaches the game in the frames run
        // afterwards.
        engine::Input::Play(script);
        Frames(3);
    }
    engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
        // Passing true includes inactive objects, so a control that is still hidden can be found
        // as well. The first object with the name wins.
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name == name) return t->gameObject();
        return nullptr;
    }

    std::vector<json> Events(const std::string& eventId) const {
        std::vector<json> out;
        std::ifstream in(DataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            // Parsing without exceptions turns a damaged line into a discarded value, which is not
            // an object and is skipped by the test below.
            const json j = json::parse(line, nullptr, false);
            if (j.is_object() && j.value("call", "") == "onEvent" && j.value("eventId", "") == eventId)
                out.push_back(j["attributes"]);
        }
        return out;
    }
    int ButtonEvents(const std::string& id) const {
        int n = 0;
        // Each comparison adds 0 or 1. The log is read afresh on every call, so the result is the
        // total so far and not the number since the last call.
        for (const json& e : Events("mirabo_game_buttonclick")) n += e.value("buttonid", "") == id;
        return n;
    }
    // Call this before opening a scene, so that the fake adapters and the configuration that
    // selects them are in place when the ads are first used.
    void UseFakeAds() {
        sdktest::RegisterFakes();
        sdktest::Calls().clear();
        WriteContent("Configs/SDKConfig.json", R"({"allState": [{"sdkName": "Umeng", "selected": true},)"
                                                   R"( {"sdkName": "Admob", "selected": true}]})");
    }

    SpecialLevelManager* manager = nullptr;
};

TEST_F(SpecialFlowTest, AFacesEndLeadsThroughTheChoiceAndAMiniGameToTheNextLevel) {
    // Both counters rise twice on this path: from 1 to 2 when a mini-game is chosen and from 2 to
    // 3 when its result is left. The stored LevelId moves only at the choice.
    GameData::CurrentLevel = 1;
    GameData::EventLevelId = 1;
    SelectSpecial* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->ItemInfo.size(), 3u);
    EXPECT_EQ(choice->ItemInfo[0].levelName, "TapA");
    // The slot's label is the entry's describe key passed through the localization, not the
    // entry's name.
    EXPECT_EQ(choice->ItemInfo[1].itemText->text, XLocalization::Get("SpecialBookCase"));

    Tap(choice->ItemInfo[1].ground->gameObject());
    EXPECT_EQ(GameData::SpeclalLevelName, "TapB");
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 2);
    EXPECT_EQ(GameData::CurrentLevel, 2);
    EXPECT_EQ(GameData::EventLevelId, 2);
    // The scene change waits for a transition, so time has to pass before there is a pending load
    // to process.
    Seconds(0.8f);
    engine::SceneManager::ProcessPendingLoad();
    Frames(2);
    ASSERT_EQ(ActiveScene(), 2);
    SpecialUI* ui = SpecialUI::instance.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->gameUI.get()));
    EXPECT_EQ(ui->_LevelTxt->text, "LEVEL 2");
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished"), 1);  // a closed app comes back here
    Seconds(1.2f);
    EXPECT_NE(ui->initialPicture, nullptr);

    // Taken before the win, because the reward is paid as soon as the result shows and not when
    // the player taps next.
    const float coinsBefore = GameData::CoinFloat;
    TapPlayArea();
    Seconds(0.8f);
    ASSERT_TRUE(Shown(ui->resultUI.get()));
    EXPECT_FALSE(Shown(ui->ResultNextObj.get()));  // held back 2 s
    EXPECT_GE(ui->rewardCoin, 300.0f);
    EXPECT_LE(ui->rewardCoin, 399.0f);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, coinsBefore + ui->rewardCoin);
    // The label shows the full triple amount in whole coins, so a reward of 300 reads "900".
    EXPECT_EQ(ui->resultDoubleMoneyText->text, std::to_string(static_cast<int>(ui->rewardCoin) * 3));
    Seconds(2.1f);
    Tap(ui->ResultNextObj.get());
    EXPECT_EQ(GameData::CurrentLevel, 3);
    EXPECT_EQ(GameData::EventLevelId, 3);
    // Leaving the result moves on from the first group, G1 at index 0, to G2 at index 1.
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIndex"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished"), 0);
    EXPECT_EQ(TapToWin::stagesAdvanced, 1);
    // The load is requested only after a transition, so the loop looks for it after each frame and
    // gives up after 20.
    for (int i = 0; i < 20 && ActiveScene() != 1; ++i) {
        Frames(1);
        engine::SceneManager::ProcessPendingLoad();
    }
    Frames(2);
    ASSERT_EQ(ActiveScene(), 1);
    ASSERT_TRUE(GameManager::instance && GameManager::instance->currentLevel);
    EXPECT_EQ(GameManager::instance->currentLevel->LevelId, 2);
}

TEST_F(SpecialFlowTest, TwoQuickTapsOnTwoSlotsHandOverOnlyTheFirst) {
    GameData::CurrentLevel = 4;
    GameData::EventLevelId = 7;
    SelectSpecial* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    // The second comes before the cover that the first brings up would stop it.
    Tap(choice->ItemInfo[0].ground->gameObject());
    // Calling ClickItem directly goes past the cover, which would otherwise catch a second pointer
    // tap. The choice itself has to refuse the second call.
    choice->ClickItem(2);
    EXPECT_EQ(GameData::SpeclalLevelName, "TapA");
    EXPECT_EQ(choice->ItemInfo[0].ground->sprite, choice->blackGround);
    EXPECT_EQ(choice->ItemInfo[2].ground->sprite, choice->writeGround);
    EXPECT_EQ(choice->ItemInfo[0].itemText->color.r, 1.0f);
    EXPECT_EQ(choice->ItemInfo[2].itemText->color.r, 0.0f);
    EXPECT_EQ(GameData::CurrentLevel, 5);
    EXPECT_EQ(GameData::EventLevelId, 8);
    // Both clicks are reported even though only the first takes effect; the counters above rise by
    // one, from 4 to 5 and from 7 to 8.
    EXPECT_EQ(ButtonEvents("ClickSpeclalLevel0Btn"), 1);
    EXPECT_EQ(ButtonEvents("ClickSpeclalLevel2Btn"), 1);
}

TEST_F(SpecialFlowTest, TheResultScreensInterstitialFollowsThePacing) {
    struct Case {
        const char* name;
        bool adsModeIsNew;
        int eventLevel;
        int lastOffset;  // seconds from now of a stored "LastDateTime"; 0 for none
        int jumpAds;     // stored "ThisLevelJumpAds"; -1 for none
        int inters;
        std::string lastAfter;  // "" when untouched
        int jumpAfter;
    };
    // With time pacing, a stored time 10 s in the past is due and is replaced by now + 100 s,
    // 12:01:40; one still ahead, or the first level, shows nothing and leaves it alone. Per-level
    // pacing never writes that time. At level 5 it shows nothing and keeps the jump flag, while at
    // level 6 a flag of 1 costs the interstitial and is reset to 0, so the next one can show.
    const Case cases[] = {
        {"time pacing, due", false, 3, -10, -1, 1, "2026-03-01 12:01:40", -1},
        {"time pacing, LastDateTime in the future", false, 3, 60, -1, 0, "2026-03-01 12:01:00", -1},
        {"time pacing on the first level", false, 1, -10, -1, 0, "2026-03-01 11:59:50", -1},
        {"per-level pacing at level 5", true, 5, 0, 1, 0, "", 1},
        {"per-level pacing at level 6 after a video", true, 6, 0, 1, 0, "", 0},
        {"per-level pacing at level 6", true, 6, 0, 0, 1, "", 0},
    };
    UseFakeAds();
    const engine::DateTime now(2026, 3, 1, 12, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock is fixed so that the stored time can be compared to the second.
        engine::DateTime::SetNowForTests(now);
        // Both keys are removed so that a case does not inherit what the previous one stored, and
        // so that "none" really means an absent key.
        PlayerPrefs::DeleteKey("LastDateTime");
        PlayerPrefs::DeleteKey("ThisLevelJumpAds");
        if (c.lastOffset != 0) GameData::SetLastDateTime(now.AddSeconds(c.lastOffset));
        if (c.jumpAds >= 0) PlayerPrefs::SetInt("ThisLevelJumpAds", c.jumpAds);
        GameData::AdsModeIsNew = c.adsModeIsNew;
        GameData::EventLevelId = c.eventLevel;
        sdktest::Calls().clear();
        SpecialUI* ui = OpenSpecial("TapA");
        ASSERT_NE(ui, nullptr);
        // The result is shown directly instead of by winning the level, as only the pacing matters
        // here.
        ui->ShowResultUI(true);
        EXPECT_EQ(sdktest::CountOf("AdmobInterSDKManager.PlayInter"), c.inters);
        EXPECT_EQ(PlayerPrefs::GetString("LastDateTime", ""), c.lastAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("ThisLevelJumpAds", -1), c.jumpAfter);
    }
}

TEST_F(SpecialFlowTest, TheTripleRewardPaysTwiceMoreAndLeavesLikeNextOnce) {
    UseFakeAds();
    engine::DateTime::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0));
    GameData::CurrentLevel = 10;
    GameData::EventLevelId = 10;
    SpecialUI* ui = OpenSpecial("TapA");
    ASSERT_NE(ui, nullptr);
    TapPlayArea();
    Seconds(3.0f);
    ASSERT_TRUE(Shown(ui->resultUI.get()));
    // Read after the normal reward has been added. With a reward of 300 the video then adds 600
    // more, which makes the 900 promised on the button.
    const float paid = GameData::CoinFloat;
    Tap(Find(ui->resultUI.get(), "TripleReward"));
    EXPECT_EQ(sdktest::CountOf("AdmobVideoSDKManager.PlayVideo:奖励_结算双倍奖励"), 1);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, paid + 2 * ui->rewardCoin);
    // A finished reward video also pushes the next timed interstitial back, to 100 s after the
    // fixed clock.
    EXPECT_EQ(PlayerPrefs::GetString("LastDateTime"), "2026-03-01 12:01:40");
    EXPECT_TRUE(ui->isClickNext);
    EXPECT_EQ(GameData::EventLevelId, 11);
    // A second next within the second only sends its event.
    ui->ClickResultNextBtn();
    EXPECT_EQ(GameData::EventLevelId, 11);
    EXPECT_EQ(GameData::CurrentLevel, 11);
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIndex"), 1);
    EXPECT_EQ(TapToWin::stagesAdvanced, 1);
    // One event comes from the triple reward going through next and one from the call above.
    EXPECT_EQ(ButtonEvents("ClickSpecialNextBtn"), 2);
}

TEST_F(SpecialFlowTest, TheSkipVideoEndsTheStageThroughTheMiniGamesOwnAdvance) {
    UseFakeAds();
    GameData::AdsModeIsNew = true;
    SpecialUI* ui = OpenSpecial("Skip");
    ASSERT_NE(ui, nullptr);
    Seconds(1.2f);
    TapPlayArea();  // this mini-game is not won by a tap
    Seconds(1.0f);
    EXPECT_FALSE(Shown(ui->resultUI.get()));
    Tap(Find(ui->gameUI.get(), "SkipVideo"));
    EXPECT_EQ(sdktest::CountOf("AdmobVideoSDKManager.PlayVideo:奖励_小游戏跳关"), 1);
    // This is the flag that per-level pacing reads: after a skip video, the next interstitial that
    // would be due is left out once.
    EXPECT_EQ(PlayerPrefs::GetInt("ThisLevelJumpAds"), 1);
    Seconds(1.0f);
    // The video calls the level's SkipStage, which runs the same NextLevel as a win, so the usual
    // result screen follows.
    ASSERT_TRUE(Shown(ui->resultUI.get()));
    EXPECT_EQ(TapToWin::stagesAdvanced, 0);  // when the player leaves the result
    Seconds(2.1f);
    Tap(ui->ResultNextObj.get());
    // The queued stage advance has now run, exactly once, just as after a win.
    EXPECT_EQ(TapToWin::stagesAdvanced, 1);
    EXPECT_EQ(ButtonEvents("SpecialClickNextLevelVideo"), 1);
}

TEST_F(SpecialFlowTest, APhotoAfterTheTwentiethIsNumberOneAgain) {
    // Stored before the scene opens, so that the UI starts counting from 20. The next number would
    // be 21 and wraps to 1.
    PlayerPrefs::SetInt("PhotosNum", 20);
    SpecialUI* ui = OpenSpecial("TapA");
    ASSERT_NE(ui, nullptr);
    // Any earlier file is removed, so its existence later proves that this capture wrote it.
    // Removing a file that is absent is not an error.
    std::filesystem::remove(DataDir() / "Screenshot1.png");
    ui->CaptureScreenshot();
    Seconds(1.0f);
    EXPECT_EQ(ui->PhotosNum, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PhotosNum"), 1);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Screenshot1.png"));
}

TEST_F(SpecialFlowTest, AMiniGameThatCannotOpenLeadsBackWithoutReward) {
    struct Case {
        const char* name;
        const char* entry;
    };
    // The two names fail at different steps: "Nope" is not found in any group, while "Gone" is
    // found in G2 but its template cannot be loaded.
    for (const Case& c : {Case{"a name no entry has", "Nope"}, Case{"a template that is missing", "Gone"}}) {
        SCOPED_TRACE(c.name);
        GameData::CoinFloat = 0;
        GameData::SpeclalLevelName = c.entry;
        // The unfinished mark is set beforehand so that its clearing can be seen. Left at 1, it
        // would lead the next start back to a level that cannot open.
        GameData::SaveSpecialLevel(true);
        SpecialUI* ui = OpenSpecial(c.entry);
        ASSERT_NE(ui, nullptr);
        engine::GameObject* notice = engine::FindObjectOfType<SpecialManager>()->fallbackNotice.get();
        EXPECT_TRUE(Shown(notice));
        // The notice stays up for a while before the scene changes, so this loop allows up to 40
        // frames.
        for (int i = 0; i < 40 && ActiveScene() != 1; ++i) {
            Frames(1);
            engine::SceneManager::ProcessPendingLoad();
        }
        EXPECT_EQ(ActiveScene(), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished"), 0);
        EXPECT_FLOAT_EQ(GameData::CoinFloat, 0.0f);
    }
}

}  // namespace
}  // namespace salon
