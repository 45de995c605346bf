// The services facade: which adapters a configuration creates, what every
// operation answers without them, events, the main-thread queue, the
// new-user check and the rating prompt.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKConfigReader.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKRateUs.h"
#include "game/util/Singleton.h"
#include "game/sdk/FakeAdapters.h"
#include "game/support/AnalyticsFile.h"
#include "game/support/GameFixture.h"

using salon::SDKBinding;

namespace {

// Each test first chooses a configuration and only then asks for the facade, because the adapters
// are created from what is readable at that moment. The fakes write down the calls, which the
// tests compare with what they expect.
class FacadeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The facade finds adapter classes by name, so the fakes must be registered before the
        // first SDKBinding::Get().
        sdktest::RegisterFakes();
        // The record is a static that outlives a single test, so calls left by an earlier one
        // would spoil the counts.
        sdktest::Calls().clear();
    }
    // Serves `json` as the services configuration.
    void UseConfig(const std::string& json) {
        // An output stream does not create folders, so Configs has to exist before the file is
        // opened.
        std::filesystem::create_directories(root_.path() / "Configs");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anything reads the file.
        std::ofstream(root_.path() / "Configs" / "SDKConfig.json") << json;
        engine::Resources::AddRoot(root_.path());
    }
    // Leaves the test content as the only root. It holds no services configuration, which the
    // first test below confirms with its last check.
    void UseNoConfig() {
        engine::Resources::ClearRoots();
        engine::Resources::AddRoot(SALON_TEST_CONTENT_DIR);
    }
    // Builds one selected package; Entry("Admob", "\"interSelected\": false") gives {"sdkName":
    // "Admob", "selected": true, "interSelected": false}. The flags are pasted in as they are, so
    // they must be valid JSON members.
    static std::string Entry(const std::string& name, const std::string& flags = "") {
        return R"({"sdkName": ")" + name + R"(", "selected": true)" + (flags.empty() ? "" : ", " + flags) + "}";
    }
    static std::string Config(const std::vector<std::string>& entries) {
        std::string list;
        // The comma goes in front of each entry but the first, so one entry gets none and an empty
        // list still gives valid JSON.
        for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
        return R"({"allState": [)" + list + "]}";
    }
    TempDir root_{"salon-sdkconfig"};
};

// False means that no adapter took the request, and then the callback is not called either: a
// caller has to act on the return value, for no answer will follow.
TEST_F(FacadeTest, WithoutConfigurationEveryOperationAnswersFalse) {
    UseNoConfig();
    SDKBinding* sdk = SDKBinding::Get();
    ASSERT_NE(sdk, nullptr);
    bool called = false;
    auto cb = [&](bool) { called = true; };
    EXPECT_FALSE(sdk->ShowBanner());
    // Returns nothing to check; the call just has to be harmless when there is no banner adapter.
    sdk->HideBanner();
    EXPECT_FALSE(sdk->PlayVideo(cb, "奖励_结算双倍奖励"));
    EXPECT_FALSE(sdk->PlayVideo(cb));
    EXPECT_FALSE(sdk->PlayInter(cb));
    EXPECT_FALSE(sdk->PlayInter(nullptr, "x"));
    EXPECT_FALSE(called);
    EXPECT_FALSE(sdk->VideoIsAvaliable());
    EXPECT_FALSE(sdk->InterIsAvaliable());
    EXPECT_FALSE(sdk->BannerIsAvaliable());
    EXPECT_FALSE(sdk->BannerIsShowing());
    EXPECT_FALSE(sdk->Analystic_EventCount("mirabo_game_level"));
    EXPECT_FALSE(sdk->Analystic_EventCount("e", "label"));
    EXPECT_FALSE(sdk->Analystic_EventCount("e", salon::AnalyticsValues{{"levelid", 3}}));
    EXPECT_FALSE(sdk->Analystic_StartLevel("Level1"));
    EXPECT_FALSE(sdk->Analystic_BuyItem("skin", 1, 2.0));
    EXPECT_FALSE(sdk->Share(salon::ShareContentType::ScreenShot, cb));
    EXPECT_FALSE(sdk->ShowLeaderBoard());
    EXPECT_FALSE(sdk->SubmitScores("board", 10));
    EXPECT_FALSE(sdk->ShowFeedback());
    EXPECT_FALSE(sdk->GetUnreadCount([](int) {}));
    EXPECT_FALSE(called);
    // Confirms the ground of the whole test: there really was no configuration to be found.
    EXPECT_FALSE(engine::Resources::Exists("Configs/SDKConfig", {".json"}));
}

TEST_F(FacadeTest, UnreadableConfigurationIsAnErrorAndNoAdapters) {
    UseConfig("{ this is not json");
    // The capture must be open before the facade is created, since that is when the configuration
    // is read and the error logged.
    engine::Debug::Capture log;
    SDKBinding* sdk = SDKBinding::Get();
    EXPECT_TRUE(log.Contains("Configs/SDKConfig cannot be parsed"));
    EXPECT_FALSE(sdk->ShowBanner());
    EXPECT_FALSE(sdk->Analystic_EventCount("x"));
}

TEST_F(FacadeTest, InterstitialLeftOutCreatesTheOtherAdKindsAndHidesTheBanner) {
    UseConfig(Config({Entry("Admob", R"("interSelected": false)")}));
    SDKBinding* sdk = SDKBinding::Get();
    EXPECT_FALSE(sdk->InterIsAvaliable());
    EXPECT_FALSE(sdk->PlayInter([](bool) {}));
    EXPECT_TRUE(sdk->VideoIsAvaliable());
    EXPECT_TRUE(sdk->BannerIsAvaliable());
    // The full record, in order: the video adapter is set up first, then the banner, which is
    // hidden right away. The 1 is the position, which the fake adds to the name of its call. An
    // interstitial's set-up would show here as an extra entry.
    const std::vector<std::string> expected = {"AdmobVideoSDKManager.Initial", "AdmobBannerSDKManager.Initial1",
                                               "AdmobBannerSDKManager.HideBanner"};
    EXPECT_EQ(sdktest::Calls(), expected);
    EXPECT_NE(engine::GameObject::Find("AdmobBannerSDKManager"), nullptr);
    // Leaving a kind out means that its object is never made, not just that it stays silent.
    EXPECT_EQ(engine::GameObject::Find("AdmobInterSDKManager"), nullptr);
}

// The flags for the single kinds count as on when the entry does not give them, so naming the
// package is enough.
TEST_F(FacadeTest, SelectedEntryWithoutFlagsCreatesAllThreeAdKinds) {
    UseConfig(Config({Entry("Admob")}));
    SDKBinding* sdk = SDKBinding::Get();
    bool earned = false;
    EXPECT_TRUE(sdk->PlayVideo([&](bool ok) { earned = ok; }, "奖励_结算双倍奖励"));
    // Can be checked without running a frame, because the fake calls back from inside PlayVideo.
    EXPECT_TRUE(earned);
    EXPECT_TRUE(sdk->PlayInter(nullptr));
    EXPECT_TRUE(sdk->ShowBanner());
    EXPECT_EQ(sdktest::CountOf("AdmobVideoSDKManager.PlayVideo:奖励_结算双倍奖励"), 1);
    EXPECT_EQ(sdktest::CountOf("AdmobInterSDKManager.PlayInter"), 1);
    EXPECT_EQ(sdktest::CountOf("AdmobBannerSDKManager.ShowBanner"), 1);
}

TEST_F(FacadeTest, LaterPackageOfOneKindWins) {
    // Listed in the opposite order: the package order decides, not the file's.
    UseConfig(Config({Entry("Pangle"), Entry("Admob")}));
    SDKBinding* sdk = SDKBinding::Get();
    ASSERT_TRUE(sdk->PlayVideo(nullptr));
    // Both packages have a video fake, but with different tags, so they are separate types and
    // their object names tell in the record which one was asked.
    EXPECT_EQ(sdktest::CountOf("PangleVideoSDKManager.PlayVideo"), 1);
    EXPECT_EQ(sdktest::CountOf("AdmobVideoSDKManager.PlayVideo"), 0);
    // The last selected package decides each slot even when its creation
    // fails: Pangle has no interstitial or banner class, so there are none.
    EXPECT_FALSE(sdk->InterIsAvaliable());
    EXPECT_FALSE(sdk->BannerIsAvaliable());
}

TEST_F(FacadeTest, UnknownOrWrongClassesLeaveOnlyThatKindAbsent) {
    UseConfig(Config({Entry("Firebase"), Entry("Flurry"), Entry("Umeng"), Entry("NoSuchPackage")}));
    engine::Debug::Capture log;
    SDKBinding* sdk = SDKBinding::Get();
    EXPECT_TRUE(log.Contains("FlurrySDKManager"));
    // Of the four names only Flurry logs an error: its class is registered but is no adapter.
    // Umeng works, and the other two are passed over without an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The rejected component is removed with a delay, so a frame has to pass before the search can
    // come back empty.
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<sdktest::NotAnAdapter>().size(), 0u);
    ASSERT_EQ(sdk->analysticSDKDic.size(), 1u);
    EXPECT_EQ(sdk->analysticSDKDic[0].first, "Umeng");
    EXPECT_TRUE(sdk->Analystic_EventCount("um_test"));
    EXPECT_FALSE(sdk->ShowBanner());
}

TEST_F(FacadeTest, TheGamesConfigurationSelectsTheAnalyticsAndAdPackages) {
    auto config = salon::SDKConfigReader::ReadConfigData();
    std::vector<std::string> selected;
    for (const auto& s : config.allState)
        if (s.selected()) selected.push_back(s.sdkType);
    // Compares order as well as content, so a package selected in addition, or the two swapped,
    // fails too.
    EXPECT_EQ(selected, (std::vector<std::string>{"Analystic_Umeng", "Ads_VivoAds"}));
    for (const auto& s : config.allState)
        if (s.sdkName == "VivoAds") {
            EXPECT_TRUE(s.bannerSelected());
            EXPECT_TRUE(s.interSelected());
            EXPECT_TRUE(s.videoSelected());
        }
}

TEST(SDKConfigReaderTest, BuiltInListAndThemes) {
    auto data = salon::SDKConfigReader::GetInitConfigData();
    ASSERT_EQ(data.allState.size(), 24u);
    EXPECT_EQ(data.allState[0].sdkType, "Analystic_Umeng");
    EXPECT_EQ(data.allState[0].sdkName, "Umeng");
    EXPECT_EQ(data.allState[18].sdkType, "Ads_VivoAds");
    EXPECT_EQ(data.allState[18].sdkTheme, salon::SDKPackageTheme::Ads);
    // The built-in list selects nothing by itself, and each type name must lead to a known theme;
    // the type is printed so that a failure names its entry.
    for (const auto& s : data.allState) {
        EXPECT_FALSE(s.selected());
        EXPECT_NE(s.sdkTheme, salon::SDKPackageTheme::Unidentify) << s.sdkType;
    }
    // The theme is found by a word inside the type name, not by an exact match, so letters around
    // it do no harm.
    EXPECT_EQ(salon::SDKConfigReader::GetSDKPackageTheme("xxLeaderboardyy"), salon::SDKPackageTheme::Leaderboard);
    EXPECT_EQ(salon::SDKConfigReader::GetSDKPackageTheme("Nothing"), salon::SDKPackageTheme::Unidentify);
    EXPECT_EQ(salon::SDKConfigReader::ConfigResourcePath(), "Configs/SDKConfig");
}

TEST(SDKUnitStateTest, ListenersHearOnlyRealChanges) {
    salon::SDKUnitState s;
    s.sdkType = "Ads_VivoAds";
    std::vector<std::pair<std::string, bool>> heard;
    s.AddListener([&](const std::string& type, bool selected) { heard.emplace_back(type, selected); });
    // A new unit is unselected with its video flag on, so these two calls set what is already
    // there and must stay silent.
    s.SetSelected(false);
    s.SetVideoSelected(true);
    EXPECT_TRUE(heard.empty());
    s.SetSelected(true);
    s.SetBannerSelected(false);
    ASSERT_EQ(heard.size(), 2u);
    // The banner flag was switched off, yet the listener hears true: it is told whether the
    // package is selected, not the value of the flag that changed.
    EXPECT_EQ(heard[1], (std::pair<std::string, bool>{"Ads_VivoAds", true}));
}

TEST_F(FacadeTest, AdapterEventsAreRaisedAndLogged) {
    UseConfig(Config({Entry("Admob")}));
    SDKBinding* sdk = SDKBinding::Get();
    std::vector<std::pair<salon::VideoEventType, bool>> heard;
    // Listens on the facade while the event is raised on the adapter, so it is heard only if the
    // facade has subscribed to the adapter and passes events on.
    sdk->onVideoEvent.Add([&](salon::VideoEventType t, bool s) { heard.emplace_back(t, s); });
    auto* video = engine::FindObjectOfType<sdktest::FakeVideo<1>>();
    ASSERT_NE(video, nullptr);
    engine::Debug::Capture log;
    video->events.Invoke(salon::VideoEventType::OnVideoLoaded, true);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, salon::VideoEventType::OnVideoLoaded);
    EXPECT_TRUE(log.Contains("OnVideoLoaded  True"));
    auto* banner = engine::FindObjectOfType<sdktest::FakeBanner<1>>();
    banner->events.Invoke(salon::BannerEventType::OnBannerHide, false);
    EXPECT_TRUE(log.Contains("OnBannerHide  False"));
}

TEST_F(FacadeTest, SecondFacadeRemovesItselfAndTheFirstKeepsServing) {
    UseConfig(Config({Entry("Admob")}));
    SDKBinding* first = SDKBinding::Get();
    auto* second = engine::GameObject::Create("SDKBinding")->AddComponent<SDKBinding>();
    // The extra facade is gone only after a frame, so the count below would be too early without
    // it.
    Frames(1);
    EXPECT_EQ(SDKBinding::Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<SDKBinding>().size(), 1u);
    (void)second;
    // One set-up in all: the second facade removed itself without creating or setting up adapters
    // of its own.
    EXPECT_EQ(sdktest::CountOf("AdmobVideoSDKManager.Initial"), 1);
    EXPECT_TRUE(first->PlayVideo(nullptr));
}

// Action 1 queues action 3 while the queue is being worked off. It goes behind action 2 and still
// runs in the same frame, hence 1, 2, 3 after a single frame.
TEST_F(FacadeTest, QueuedActionsRunOnTheNextFrameInOrder) {
    UseNoConfig();
    SDKBinding* sdk = SDKBinding::Get();
    std::vector<int> ran;
    sdk->EnqueueAction([&] {
        ran.push_back(1);
        sdk->EnqueueAction([&] { ran.push_back(3); });
    });
    sdk->EnqueueAction([&] { ran.push_back(2); });
    // Queuing never runs an action on the spot, not even when called from the main thread.
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(sdk->actionsQueue.empty());
}

TEST_F(FacadeTest, NewUserIsAUserFirstSeenToday) {
    // The registration event needs an analytics adapter to end up in the file that is read below.
    UseConfig(Config({Entry("Umeng")}));
    SDKBinding* sdk = SDKBinding::Get();
    engine::DateTime::SetNowForTests(engine::DateTime(2026, 3, 4, 23, 59, 0));
    EXPECT_TRUE(sdk->checkNewUser());
    EXPECT_EQ(engine::PlayerPrefs::GetString("LMNewUser"), "20260304");
    EXPECT_TRUE(sdk->checkNewUser());
    // Only two minutes later, but past midnight: the stored calendar day is compared, not the
    // hours gone by.
    engine::DateTime::SetNowForTests(engine::DateTime(2026, 3, 5, 0, 1, 0));
    EXPECT_FALSE(sdk->checkNewUser());
    std::string lines = AnalyticsText(DataDir());
    size_t first = lines.find("um_user_register");
    ASSERT_NE(first, std::string::npos);
    // The check was made three times and the event stands in the file once, so it is sent only
    // when the day is first stored.
    EXPECT_EQ(lines.find("um_user_register", first + 1), std::string::npos);
}

TEST_F(FacadeTest, RatingCountsOnlyAReturnAfterLongEnough) {
    UseNoConfig();
    SDKBinding* sdk = SDKBinding::Get();
    // The test did not create this component; it comes with the facade, even without a
    // configuration.
    auto* rateUs = engine::FindObjectOfType<salon::SDKRateUs>();
    ASSERT_NE(rateUs, nullptr);
    EXPECT_FALSE(sdk->AlreadyReview());

    std::vector<bool> answers;
    auto at = [](int seconds) { engine::DateTime::SetNowForTests(engine::DateTime(2026, 1, 1, 12, 0, seconds)); };
    EXPECT_TRUE(sdk->Review([&](bool rated) { answers.push_back(rated); }));
    at(0);
    rateUs->OnApplicationPause(true);
    at(10);
    // 10 s away, from 0 to 10, is too short, so the prompt is answered with false and the review
    // stays open.
    rateUs->OnApplicationPause(false);  // back within 13 s: not a review
    EXPECT_FALSE(sdk->AlreadyReview());

    // The first prompt was used up by its answer, so a second return can count only after a new
    // request.
    sdk->Review([&](bool rated) { answers.push_back(rated); });
    at(20);
    rateUs->OnApplicationPause(true);
    at(40);
    // 20 s away, from 20 to 40, is enough: the callback hears true and the review is remembered as
    // done. The time runs from the pause, not from the request.
    rateUs->OnApplicationPause(false);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sdk->AlreadyReview());
    // A resume without a pending prompt calls nothing.
    rateUs->OnApplicationPause(true);
    rateUs->OnApplicationPause(false);
    // Each prompt is answered once; the pause and return without one add nothing.
    EXPECT_EQ(answers.size(), 2u);
}

// Without online values each question returns the default given by the caller, text or number
// alike, and logs the parameter's name with the default used.
TEST_F(FacadeTest, OnlineParametersAnswerTheirDefaultsAndSaySo) {
    UseNoConfig();
    SDKBinding* sdk = SDKBinding::Get();
    engine::Debug::Capture log;
    EXPECT_EQ(sdk->GetParam(salon::LMParamsType::ShowBanner, "1"), "1");
    EXPECT_EQ(sdk->GetParam_Int(salon::LMParamsType::InterCount, 3), 3);
    EXPECT_TRUE(log.Contains("在线参数列表中无该值=>ShowBanner 使用默认值:1"));
    EXPECT_TRUE(log.Contains("在线参数列表中无该值=>InterCount 使用默认值:3"));
    EXPECT_TRUE(sdk->ReviewInApp());
    EXPECT_FALSE(sdk->isNotchScreen());
}

}  // namespace
