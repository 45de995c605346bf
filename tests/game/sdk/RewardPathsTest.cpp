// Every reward of a rewarded video, judged on the answers the video adapter
// passes on, in any order: the double reward of the result screen, a store
// card's free upgrade, a skin and a style option unlocked by video. The adapter is the real
// one; the test plays the ad library's messages to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "engine/ui/Button.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKSetup.h"
#include "game/core/GameData.h"
#include "game/core/GameUI.h"
#include "game/core/UIManager.h"
#include "game/meta/CosmeticAppearance.h"
#include "game/meta/SkinUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreUI.h"
#include "game/support/MakeOverScene.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

enum class Path { DoubleReward, StoreCard, Skin, StyleOption };

// Wakes with a section's upgrade effect and notes the section's video flag
// as it is then: the cards are drawn again during the upgrade.
class FlagAtUpgrade : public engine::Component {
public:
    std::string key;
    int seen = -1;
    void OnEnable() override { seen = PlayerPrefs::GetInt(key, 0); }
};
enum class Order { Reward, Fail, RewardThenFail, CloseEarly, FailThenReward };

const char* PathName(Path p) {
    switch (p) {
        case Path::DoubleReward: return "DoubleReward";
        case Path::StoreCard: return "StoreCard";
        case Path::Skin: return "Skin";
        case Path::StyleOption: return "StyleOption";
    }
    return "";
}
const char* OrderName(Order o) {
    switch (o) {
        case Order::Reward: return "Reward";
        case Order::Fail: return "Fail";
        case Order::RewardThenFail: return "RewardThenFail";
        case Order::CloseEarly: return "CloseEarly";
        case Order::FailThenReward: return "FailThenReward";
    }
    return "";
}
// The library's messages for each order, a frame apart.
std::vector<std::string> Messages(Order o) {
    switch (o) {
        case Order::Reward: return {"onRewardVerify", "onAdClose"};
        case Order::Fail: return {"onAdFailed"};
        case Order::RewardThenFail: return {"onRewardVerify", "onAdClose", "onAdFailed"};
        case Order::CloseEarly: return {"onAdClose"};
        case Order::FailThenReward: return {"onAdFailed", "onRewardVerify", "onAdClose"};
    }
    return {};
}
bool Rewarded(Order o) { return o == Order::Reward || o == Order::RewardThenFail || o == Order::FailThenReward; }

class RewardPaths : public SceneTest, public ::testing::WithParamInterface<std::tuple<Path, Order>> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The library takes the calls and says nothing: the test speaks for it.
        InstallDesktopAds(engine::platform::DesktopAdMode::None);
        WriteCatalogue({{"KoreaGirlFace", true, false}, {"KoreaGirlFace", false, false}});
        WriteFace("KoreaGirlFace");
        gm = OpenMakeOver();
        ui = UIManager::instance.get();
    }
    void TearDown() override {
        engine::platform::DesktopAdNetwork::Uninstall();
        engine::platform::AndroidBridge::UninstallAll();
        SceneTest::TearDown();
    }
    void Play(Order o) {
        for (const std::string& m : Messages(o)) {
            GameObject* video = GameObject::Find("VivoAdsVideoSDKManager");
            ASSERT_NE(video, nullptr);
            if (m == "onAdFailed")
                video->SendMessage(m, engine::MethodArg(std::string("no fill")));
            else
                video->SendMessage(m);
            Frames(1);
        }
    }
    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
};

TEST_P(RewardPaths, PayOnlyForARewardAndOnlyOnce) {
    const auto [path, order] = GetParam();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(SDKBinding::Get()->videoAdsManager);
    const bool rewarded = Rewarded(order);

    switch (path) {
        case Path::DoubleReward: {
            ui->ShowResultUI(true, false);
            const float before = GameData::CoinFloat;
            const float reward = ui->rewardCoin;
            ASSERT_GT(reward, 0.0f);
            ui->ClickDoubleReward();
            Play(order);
            EXPECT_FLOAT_EQ(GameData::CoinFloat, before + (rewarded ? 2 * reward : 0.0f));
            EXPECT_EQ(PlayerPrefs::HasKey("LastDateTime"), rewarded);
            EXPECT_EQ(GameData::EventLevelId, rewarded ? 2 : 1);  // a reward goes on to the next level
            break;
        }
        case Path::StoreCard: {
            StoreFront* front = gm->storeFront.get();
            ASSERT_NE(front, nullptr);
            ASSERT_FALSE(front->sections.empty());
            const Section& section = front->sections.front();
            const int id = section.id;
            const int level = section.level;
            PlayerPrefs::SetInt(StoreFront::VideoKey(id), 0);
            // A card of the section with a video offer on it.
            GameObject* holder = GameObject::Create("Card");
            holder->AddComponent<engine::RectTransform>();
            auto* card = holder->AddComponent<StoreItem>();
            card->StoreId = id;
            card->isVideo = true;
            card->Init(section);
            ASSERT_LT(static_cast<size_t>(id), front->upgradeEffect.size());
            GameObject* effect = front->upgradeEffect[static_cast<size_t>(id)].get();
            ASSERT_NE(effect, nullptr);
            effect->SetActive(false);
            auto* probe = effect->AddComponent<FlagAtUpgrade>();
            probe->key = StoreFront::VideoKey(id);
            const float coins = GameData::CoinFloat;
            card->Click();
            Play(order);
            EXPECT_EQ(front->sections.front().level, level + (rewarded ? 1 : 0));
            EXPECT_EQ(PlayerPrefs::GetInt(StoreFront::VideoKey(id), 0), rewarded ? 1 : 0);
            EXPECT_FLOAT_EQ(GameData::CoinFloat, coins);
            EXPECT_EQ(card->isVideo, !rewarded);  // a failed video leaves the offer on the card
            // The offer is spent before the upgrade redraws the cards.
            EXPECT_EQ(probe->seen, rewarded ? 1 : -1);
            if (rewarded) {
                // No second free video for the section, however often the card is drawn.
                for (int i = 0; i < 60; ++i) card->Init(front->sections.front());
                EXPECT_FALSE(card->isVideo);
            }
            break;
        }
        case Path::Skin: {
            GameObject* holder = GameObject::Create("SkinCard");
            holder->AddComponent<engine::RectTransform>();
            for (const char* part : {"money", "video", "use", "skin"}) {
                GameObject* child = GameObject::Create(part, holder->transform());
                child->AddComponent<engine::RectTransform>();
                if (std::string(part) != "skin") child->AddComponent<engine::Button>();
            }
            holder->AddComponent<engine::Button>();
            auto* card = holder->AddComponent<SkinBase>();
            ToolsInfo info;
            info.id = "Gold";
            info.unlock = UnlockType::Video;
            card->OnInit(ToolMode::Shaver, 0, info);
            ASSERT_FALSE(card->isUnlock);
            card->OnUnlock();
            Play(order);
            const std::string key = SkinPrefs::OwnedKey(ToolMode::Shaver, "Gold");
            EXPECT_EQ(PlayerPrefs::GetInt(key, 0), rewarded ? 1 : 0);
            EXPECT_EQ(card->isUnlock, rewarded);
            EXPECT_EQ(card->video->activeSelf(), !rewarded);  // the card shows what it is now
            break;
        }
        case Path::StyleOption: {
            // A style list whose second option is locked behind a video.
            auto* chooser = GameObject::Create("GameUI")->AddComponent<GameUI>();
            chooser->toolMode = ToolMode::EyeShadow;
            for (int id : {1, 2}) {
                Tattoos option;
                option.Id = id;
                option.isVideo = id == 2;
                chooser->_tattoos.push_back(option);
            }
            const std::string key = GameUI::VideoUnlockKey(ToolMode::EyeShadow, 2);
            EXPECT_EQ(key, "DressEyeShadow2isVideoUnlock");
            chooser->ClickTattonFace(2);
            Play(order);
            EXPECT_EQ(PlayerPrefs::GetInt(key, 0), rewarded ? 1 : 0);
            EXPECT_EQ(PlayerPrefs::HasKey("LastDateTime"), rewarded);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Video, RewardPaths,
                         ::testing::Combine(::testing::Values(Path::DoubleReward, Path::StoreCard, Path::Skin, Path::StyleOption),
                                            ::testing::Values(Order::Reward, Order::Fail, Order::RewardThenFail,
                                                              Order::CloseEarly, Order::FailThenReward)),
                         [](const auto& info) {
                             return std::string(PathName(std::get<0>(info.param))) + "_" +
                                    OrderName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace salon

namespace salon {
namespace {

// Without an ad network in the services configuration nothing is logged as
// played; the interstitial's pacing still counts from the request.
class NoAdNetwork : public SceneTest {};

TEST_F(NoAdNetwork, NothingIsLoggedAsPlayedAndThePacingCountsFromTheRequest) {
    WriteContent("Configs/SDKConfig.json", R"({"allState": [{"sdkName": "Umeng", "selected": true}]})");
    WriteCatalogue({{"KoreaGirlFace", true, false}, {"KoreaGirlFace", false, false}});
    WriteFace("KoreaGirlFace");
    GameData::EventLevelId = 2;
    engine::DateTime::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0));
    OpenMakeOver();
    UIManager* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(SDKBinding::Get()->bannerAdsManager);
    engine::Debug::Capture log;
    ui->StartGameBtnClick();
    ui->ShowResultUI(true, false);
    EXPECT_FALSE(log.Contains("播放Banner广告"));
    EXPECT_FALSE(log.Contains("播放旧版广告"));
    EXPECT_EQ(PlayerPrefs::GetString("LastDateTime"), "2026-03-01 12:01:40");
}

}  // namespace
}  // namespace salon
