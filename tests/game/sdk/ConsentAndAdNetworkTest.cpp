// The privacy consent of the first start, its reach into analytics, and the
// vivo adapters talking to the desktop ad network in each of its modes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKSetup.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/VivoAdsSDKManagers.h"
#include "game/support/AnalyticsFile.h"
#include "game/support/GameFixture.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::platform::AndroidBridge;
using engine::platform::DesktopAdMode;
using engine::platform::DesktopAdNetwork;

// Presses the active button called `name` under `root`; false when there is none.
bool Press(GameObject* root, const std::string& name) {
    // A null or hidden root counts as having no button, so a caller can press into a closed panel
    // and get false instead of a crash.
    if (!root || !root->activeInHierarchy()) return false;
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(false))
        if (b->gameObject()->name == name) {
            // The walk ends with the first match, so no other button is touched after a press that
            // may close or destroy its own panel.
            b->Press();
            return true;
        }
    return false;
}

// Drives the consent page on a stepped clock: a test opens the loading canvas, presses a button by
// name, runs frames, then looks at the stored key, the analytics file and the recorded starts.
class ConsentTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A frame lasts 0.05 s, so 20 frames make a second. The engine gets the same value, which
        // lets the tests turn frame counts into seconds.
        frameTime = 0.05f;
        engine::Engine::SetFixedFrameTime(frameTime);
        PlayerPrefs::DeleteKey(PrivacyPolicy::kPolicyKey);  // a first start
    }
    // The handler put in by CountStarts holds a pointer to this fixture, so the bridge has to drop
    // it before the fixture goes away.
    void TearDown() override {
        DesktopAdNetwork::Uninstall();
        AndroidBridge::UninstallAll();
        GameTest::TearDown();
    }
    // Counts the ad library's starts instead of starting it.
    void CountStarts() {
        AndroidBridge::Install(PrivacyPolicy::kAppClass, [this](const std::string& method, const auto&) {
            if (method != "InitAdSdk") return false;
            // The time is kept, not just a count, so a test can measure how long after the
            // agreement the library was started.
            starts.push_back(engine::Time::time);
            return true;
        });
    }
    // The first scene's canvas with the consent on it, started.
    PrivacyPolicy* OpenLoading() {
        GameObject* canvas = GameObject::Create("LoadingCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        PrivacyPolicy* p = PrivacyPolicy::Build(canvas->transform());
        // With the key already stored, the library start falls within this one frame, so whatever
        // has to serve or count it must be installed before OpenLoading is called.
        Frames(1);
        return p;
    }
    // Looks for the file itself, not its content, so even an empty analytics file counts as
    // written.
    bool AnalyticsWritten() const { return std::filesystem::exists(DataDir() / "analytics.jsonl"); }
    // Engine time of each InitAdSdk call, in order; it stays empty unless CountStarts was called
    // first.
    std::vector<float> starts;
};

TEST_F(ConsentTest, AFreshStartShowsThePolicyAndRecordsNothingUntilTheAnswer) {
    CountStarts();
    PrivacyPolicy* policy = OpenLoading();
    ASSERT_NE(policy, nullptr);
    EXPECT_TRUE(policy->webLayer->activeSelf());
    EXPECT_TRUE(PrivacyPolicy::Waiting());
    ASSERT_NE(policy->webView(), nullptr);
    EXPECT_EQ(policy->webView()->address(), "content:Privacy/PrivacyPolicy_English");
    EXPECT_NE(policy->webView()->pageText().find("Privacy Policy"), std::string::npos);

    // The game asks for analytics all the same: nothing is written or kept.
    SDKBinding* sdk = SDKBinding::Get();
    EXPECT_FALSE(sdk->Analystic_StartLevel("Level1"));
    EXPECT_FALSE(sdk->Analystic_EventCount("mirabo_game_level", AnalyticsValues{{"levelid", 1}}));
    EXPECT_TRUE(sdk->analysticSDKDic.empty());
    // 200 frames are 10 s, far longer than the one second that passes between agreeing and the
    // library's start, so a start on a timer would show up here.
    Frames(200);
    EXPECT_FALSE(AnalyticsWritten());
    EXPECT_TRUE(starts.empty());
    // The ad adapters are there, unstarted.
    EXPECT_TRUE(sdk->videoAdsManager);
    EXPECT_FALSE(sdk->VideoIsAvaliable());
}

// Covers both sides of the answer: an event sent before it is dropped for good, one sent after it
// is written at once, and the ad library follows on a timer.
TEST_F(ConsentTest, AgreeingStoresTheKeyStartsAnalyticsAndTheAdsASecondLater) {
    CountStarts();
    PrivacyPolicy* policy = OpenLoading();
    // This event is refused, not put aside for later; the search for "before" in the file below
    // proves that agreeing does not bring it back.
    EXPECT_FALSE(SDKBinding::Get()->Analystic_EventCount("before"));
    ASSERT_TRUE(Press(policy->webLayer.get(), "PrivacyAgree"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicy::kPolicyKey, 0), 1);
    EXPECT_FALSE(policy->webLayer->activeSelf());
    EXPECT_FALSE(PrivacyPolicy::Waiting());
    EXPECT_TRUE(SDKBinding::Get()->Analystic_EventCount("after"));
    const std::string lines = AnalyticsText(DataDir());
    EXPECT_NE(lines.find("\"after\""), std::string::npos);
    EXPECT_EQ(lines.find("\"before\""), std::string::npos);

    // No frame has run since the press, so this is the very time of the agreement.
    const float agreedAt = engine::Time::time;
    Frames(18);  // 0.9 s
    EXPECT_TRUE(starts.empty());
    // 18 + 4 frames make 1.1 s, so a start due at 1.0 s falls in these four frames.
    Frames(4);
    ASSERT_EQ(starts.size(), 1u);
    // A timer can fire only on a frame, so the delay may be off by one frame, 0.95 s to 1.05 s,
    // plus a little for float rounding.
    EXPECT_NEAR(starts[0] - agreedAt, 1.0f, frameTime + 1e-3f);
}

TEST_F(ConsentTest, RefusingQuitsAndLeavesTheKeyUnset) {
    CountStarts();
    PrivacyPolicy* policy = OpenLoading();
    ASSERT_TRUE(Press(policy->webLayer.get(), "PrivacyRefuse"));
    EXPECT_TRUE(engine::Application::quitRequested());
    // Asks whether the key exists, not what it holds: a stored 0 would fail here, because a
    // refusal must leave the next start looking like a first one.
    EXPECT_FALSE(PlayerPrefs::HasKey(PrivacyPolicy::kPolicyKey));
    EXPECT_FALSE(policy->webLayer->activeSelf());
    // The quit is only a request, so frames still run after it; these 2 s would reveal a start
    // left on the one-second timer.
    Frames(40);
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(AnalyticsWritten());
}

TEST_F(ConsentTest, ALaterStartShowsNoPolicyAndStartsAtOnceAndReopeningDoesNotStartAgain) {
    CountStarts();
    // Has to be stored before the page is built, since the page decides on its opening whether to
    // show the policy or to start the library.
    PlayerPrefs::SetInt(PrivacyPolicy::kPolicyKey, 1);
    PrivacyPolicy* policy = OpenLoading();
    EXPECT_FALSE(policy->webLayer->activeSelf());
    EXPECT_FALSE(PrivacyPolicy::Waiting());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(SDKBinding::Get()->Analystic_EventCount("later"));

    // The link brings the page up again; agreeing again starts nothing more.
    ASSERT_TRUE(Press(policy->openBtn->gameObject(), "PrivacyOpen"));
    EXPECT_TRUE(policy->webLayer->activeSelf());
    ASSERT_TRUE(Press(policy->webLayer.get(), "PrivacyAgree"));
    // 3 s is well past the delay that follows an agreement, so a second start would have been
    // counted by now.
    Frames(60);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicy::kPolicyKey, 0), 1);
}

TEST_F(ConsentTest, ThePageAddressIsASettingWithTheLanguageInIt) {
    EXPECT_EQ(PrivacyPolicy::PageAddress("Korean"), "content:Privacy/PrivacyPolicy_Korean");
    for (const char* lang : {"English", "Chinese", "ChineseTraditional", "Korean"}) {
        GameObject* go = GameObject::Create("View");
        auto* view = go->AddComponent<engine::platform::WebView>();
        EXPECT_TRUE(view->Load(PrivacyPolicy::PageAddress(lang))) << lang;
        // The size check makes sure that each language has a real page of text and not just a
        // title or an error line.
        EXPECT_GT(view->pageText().size(), 500u) << lang;
    }
    GameObject* go = GameObject::Create("View");
    auto* view = go->AddComponent<engine::platform::WebView>();
    // A page that does not exist makes Load return false, yet the view still gets a text telling
    // the player so.
    EXPECT_FALSE(view->Load("content:Privacy/NoSuchPage"));
    EXPECT_NE(view->pageText().find("could not be found"), std::string::npos);
}

// --- the adapters and the desktop network ---

class AdNetworkTest : public ConsentTest {
protected:
    // The order matters: OpenLoading starts the library within its single frame, so the stored
    // consent and the desktop network must both be in place before it. Tests that need the state
    // without consent do these steps themselves and leave out the key.
    void Start(DesktopAdMode mode) {
        PlayerPrefs::SetInt(PrivacyPolicy::kPolicyKey, 1);
        InstallDesktopAds(mode);
        sdk = SDKBinding::Get();
        OpenLoading();  // starts the library at once
        Seconds(6.0f);  // set-up, 3 s, and the first loads
    }
    // Rounds to the nearest frame: 1.2 s gives 24 frames even if the float division lands just
    // under 24, where a plain cast would give 23.
    void Seconds(float s) { Frames(static_cast<int>(s / frameTime + 0.5f)); }
    // Null until Start or the test itself fetches the facade.
    SDKBinding* sdk = nullptr;
    // Shared by all the callbacks of one test, so it also shows when one request is answered twice
    // or not at all.
    std::vector<bool> answers;
};

// One row of the table below. An empty `answers` means the callback is never called, which is not
// the same as hearing false.
struct VideoCase {
    DesktopAdMode mode;
    std::vector<bool> answers;  // what the video's callback hears, in order
    bool rewardShown;           // the video showed its close button after the reward
};

class VideoModes : public AdNetworkTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoModes, TheVideoCallbackHearsWhatTheNetworkAnswers) {
    const VideoCase& c = GetParam();
    Start(c.mode);
    // In Fail and None no video ever gets ready; the other modes load one and differ only in what
    // happens once it plays.
    const bool loaded = c.mode != DesktopAdMode::Fail && c.mode != DesktopAdMode::None;
    EXPECT_EQ(sdk->VideoIsAvaliable(), loaded);
    // True means that an adapter took the request, not that a video was ready: it holds in Fail
    // and None as well.
    ASSERT_TRUE(sdk->PlayVideo([this](bool ok) { answers.push_back(ok); }, "奖励_结算双倍奖励"));
    // Half a second past the end of the video, so a rewarded one is now waiting on its close
    // button, while in the other modes nothing is left on screen.
    Seconds(DesktopAdNetwork::kVideoLength + 0.5f);
    EXPECT_EQ(DesktopAdNetwork::VideoShowing(), c.rewardShown);
    if (c.rewardShown) {
        EXPECT_TRUE(Press(DesktopAdNetwork::Panels(), "AdClose"));
        EXPECT_FALSE(DesktopAdNetwork::VideoShowing());
    }
    Seconds(3.0f);  // the next load and its answer
    // Compares the whole list, so one answer too many fails just like a wrong one. LateFail must
    // give true and then false: the reward stands and a failure still arrives after it.
    EXPECT_EQ(answers, c.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, VideoModes,
    ::testing::Values(VideoCase{DesktopAdMode::Reward, {true}, true}, VideoCase{DesktopAdMode::Fail, {false}, false},
                      VideoCase{DesktopAdMode::CloseEarly, {}, false},
                      VideoCase{DesktopAdMode::LateFail, {true, false}, true},
                      VideoCase{DesktopAdMode::None, {}, false}),
    [](const auto& info) {
        std::string name = engine::platform::DesktopAdModeName(info.param.mode);
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // dashes of the mode names are taken out.
        std::erase(name, '-');
        return name;
    });

TEST_F(AdNetworkTest, ASkippedVideoRewardsNothingAndAFailedOneIsTriedAgainLater) {
    Start(DesktopAdMode::Reward);
    ASSERT_TRUE(sdk->PlayVideo([this](bool ok) { answers.push_back(ok); }));
    Seconds(1.0f);
    // Time left on the video proves that the skip below comes before the reward is earned.
    EXPECT_GT(DesktopAdNetwork::VideoSecondsLeft(), 0.0f);
    EXPECT_TRUE(Press(DesktopAdNetwork::Panels(), "AdSkip"));
    Seconds(3.0f);
    // A skipped video does not call back with false, it does not call back at all; game code must
    // not wait for an answer.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(sdk->VideoIsAvaliable());  // the next one loaded after the close

    // No fill: false at once, and the adapter loads again 15 s later.
    DesktopAdNetwork::SetMode(DesktopAdMode::Fail);
    ASSERT_TRUE(sdk->PlayVideo([this](bool ok) { answers.push_back(ok); }));
    Seconds(1.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(sdk->VideoIsAvaliable());
    // Ads are on offer again from here, so only the adapter's own waiting time keeps the next
    // check false.
    DesktopAdNetwork::SetMode(DesktopAdMode::Reward);
    // The failure came within the second before this, so at most 14 s have gone since it, still
    // short of the 15 s.
    Seconds(13.0f);
    EXPECT_FALSE(sdk->VideoIsAvaliable());
    Seconds(4.0f);  // 15 s after the failure, and the load's answer
    EXPECT_TRUE(sdk->VideoIsAvaliable());
}

TEST_F(AdNetworkTest, TheInterstitialClosesByItsButtonAndTheBannerFollowsShowAndHide) {
    Start(DesktopAdMode::Reward);
    EXPECT_TRUE(sdk->InterIsAvaliable());
    ASSERT_TRUE(sdk->PlayInter([this](bool ok) { answers.push_back(ok); }));
    EXPECT_TRUE(DesktopAdNetwork::InterShowing());
    EXPECT_FALSE(Press(DesktopAdNetwork::Panels(), "AdClose"));  // not before a second has gone
    Seconds(1.2f);
    EXPECT_TRUE(Press(DesktopAdNetwork::Panels(), "AdClose"));
    // Gives the close one frame to reach the game's callback before the answer is read.
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // An interstitial is used up by showing it, and the next one needs some time to load.
    EXPECT_FALSE(sdk->InterIsAvaliable());
    Seconds(2.0f);
    EXPECT_TRUE(sdk->InterIsAvaliable());  // the next one

    EXPECT_TRUE(sdk->ShowBanner());
    EXPECT_TRUE(DesktopAdNetwork::BannerShowing());
    sdk->HideBanner();
    EXPECT_FALSE(DesktopAdNetwork::BannerShowing());
}

// One request can be answered twice here, so a callback given to PlayInter has to bear being
// called more than once.
TEST_F(AdNetworkTest, AnInterstitialAskedForWhenNoneIsReadyLoadsAndStillAsksToShow) {
    Start(DesktopAdMode::Fail);
    EXPECT_FALSE(sdk->InterIsAvaliable());
    ASSERT_TRUE(sdk->PlayInter([this](bool ok) { answers.push_back(ok); }));
    Seconds(2.0f);
    // The show fails at once and the load it started fails too: both say so.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(DesktopAdNetwork::InterShowing());
}

// Opens the offer twice, because staying must close the panel without a quit and still leave it
// able to open again. None mode shows that the offer does not depend on a loaded video.
TEST_F(AdNetworkTest, TheBackKeyShowsTheExitOfferWhoseQuitButtonQuits) {
    Start(DesktopAdMode::None);
    // The key as the frame's input sees it: the adapter asks the library.
    engine::platform::AndroidJavaClass(VivoAdsInterSDKManager::SDK_JAVA_CLASS).CallStatic("OnExit");
    EXPECT_TRUE(DesktopAdNetwork::ExitShowing());
    EXPECT_TRUE(Press(DesktopAdNetwork::Panels(), "ExitStay"));
    EXPECT_FALSE(DesktopAdNetwork::ExitShowing());
    EXPECT_FALSE(engine::Application::quitRequested());
    engine::platform::AndroidJavaClass(VivoAdsInterSDKManager::SDK_JAVA_CLASS).CallStatic("OnExit");
    EXPECT_TRUE(Press(DesktopAdNetwork::Panels(), "ExitQuit"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

// Leaves out Start, which would store the consent; SetUp has deleted the key, so the page waits
// for an answer during the whole test.
TEST_F(AdNetworkTest, BeforeTheConsentNoAdShowsAndAskingForOneFails) {
    InstallDesktopAds(DesktopAdMode::Reward);
    sdk = SDKBinding::Get();  // the adapters, with no library started
    OpenLoading();
    // As long as Start waits, so nothing here can be put down to too little time for loading.
    Seconds(6.0f);
    EXPECT_FALSE(DesktopAdNetwork::started());
    EXPECT_FALSE(sdk->VideoIsAvaliable());
    ASSERT_TRUE(sdk->PlayVideo([this](bool ok) { answers.push_back(ok); }));
    ASSERT_TRUE(sdk->PlayInter([this](bool ok) { answers.push_back(ok); }));
    EXPECT_TRUE(sdk->ShowBanner());  // taken, and nothing comes of it
    Seconds(2.0f);
    EXPECT_FALSE(DesktopAdNetwork::VideoShowing());
    EXPECT_FALSE(DesktopAdNetwork::InterShowing());
    EXPECT_FALSE(DesktopAdNetwork::BannerShowing());
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));  // the video; the interstitial's show and load
}

// Two different failures raise the same exception: a class with no handler, and a served class
// asked for a method it does not know.
TEST_F(AdNetworkTest, ACallToAClassNobodyServesIsAnErrorOfTheBridge) {
    EXPECT_THROW(AndroidBridge::CallStatic("com.example.Nothing", "run"), engine::platform::AndroidJavaException);
    InstallDesktopAds(DesktopAdMode::Reward);
    EXPECT_THROW(AndroidBridge::CallStatic(VivoAdsVideoSDKManager::SDK_JAVA_CLASS, "noSuchMethod"),
                 engine::platform::AndroidJavaException);
}

}  // namespace
}  // namespace salon
