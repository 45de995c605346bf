// The dress-up after a face's last level, tapped through as a player does:
// its three stages forward and back with the empty ones passed over, the
// ornaments worn and taken off, bought with coins or asked for with a video,
// the colour swatches on a worn piece, the unlocks that last as long as the
// game runs, the ornament collection, and the dress judged on the result
// screen's outfit figure.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DressUpUI.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/core/OrnamentsList.h"
#include "game/core/OrnamentsUI.h"
#include "game/core/PrefKeys.h"
#include "game/core/ResultUI.h"
#include "game/core/UIManager.h"
#include "game/meta/TipsUI.h"
#include "game/special/Swatches/ModifyColor.h"
#include "game/support/AnalyticsFile.h"
#include "game/support/ScreenTest.h"

using engine::GameObject;
using engine::PlayerPrefs;
using nlohmann::json;
using salon::Decoration;
using salon::DressUpUI;
using salon::GameData;
using salon::GameManager;
using salon::LevelItem;
using salon::OrnamentsType;
using salon::UIManager;

namespace {

// One ornament of the test face: its kind, list id, price, video flag and
// ambience; its object is "Dress/<name>" with a sprite.
struct Ornament {
    const char* name;
    const char* kind;
    int id = 0;
    int price = 0;
    bool video = false;
    const char* ambience = "Home";
};

class DressUpTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteTool("Shaver");
        WriteCatalogue({{"ThailandFace", true, true}});
    }

    // A face on the School ambience with an outfit score of 10, its own hair,
    // and the given ornaments; each ornament replaces the others of its kind.
    void WriteFace(const std::vector<Ornament>& pieces) {
        json infos = json::array();
        json dress = json::array();
        for (const Ornament& p : pieces) {
            json hide = json::array();
            for (const Ornament& q : pieces)
                if (std::string(q.kind) == p.kind && std::string(q.name) != p.name)
                    hide.push_back({{"ref", std::string("Dress/") + q.name}});
            json endShow = json::array();
            if (std::string(p.kind) == "Hair") {
                hide.push_back({{"ref", "Hair"}});
                endShow.push_back({{"ref", "Hair"}});
            }
            infos.push_back({{"OrnamentsId", p.id},
                             {"UnclockCoin", p.price},
                             {"isVideo", p.video},
                             {"dressUpType", p.kind},
                             {"ambience", p.ambience},
                             {"decorationUI", "Texture/UI/Ornament/Crown"},
                             {"ShowSprite", json::array({{{"ref", std::string("Dress/") + p.name}}})},
                             {"HideSprite", hide},
                             {"EndShowSprite", endShow}});
            dress.push_back({{"name", p.name}, {"active", false}, {"components", json::array({{{"type", "SpriteRenderer"}}})}});
        }
        const json face = {
            {"name", "ThailandFace"},
            {"components",
             json::array({{{"type", "FaceSpritePath"}, {"face", "ThailandFace"}},
                          {{"type", "LevelItem"},
                           {"faceType", "ThailandFace"},
                           {"Tool", {{"ref", "Tool"}}},
                           {"ambienceList", json::array({{{"ambience", "School"}}})},
                           {"ambience", "School"},
                           {"scores", json::array({{{"scoreBlock", "face"}, {"score", 20}},
                                                   {{"scoreBlock", "dress"}, {"score", 10}}})},
                           {"dressUpInfos", infos}}})},
            {"children", json::array({{{"name", "Tool"}, {"children", json::array({{{"name", "ShaverPos"}}})}},
                                      {{"name", "Skin"}},
                                      {{"name", "Hair"}},
                                      {{"name", "Dress"}, {"children", dress}}})}};
        WriteContent("Prefab/Face/ThailandFace.prefab", face.dump());
    }

    // Opens the level, starts it and ends its only step: the dress-up comes.
    void PlayToDressUp() {
        PlayerPrefs::SetInt("LevelId", 1);
        gm = OpenMakeOver();
        ASSERT_NE(gm, nullptr);
        ui = UIManager::instance.get();
        ASSERT_NE(ui, nullptr);
        level = gm->currentLevel.get();
        ASSERT_NE(level, nullptr);
        Tap(ui->startbtn->gameObject());
        ASSERT_TRUE(Shown(ui->gameUI->gameObject()));
        ui->ShowNextBtn();
        Tap(ui->NextBtn.get());
        ASSERT_TRUE(Shown(ui->dressUpUI.get())) << "the dress-up follows the last step";
        dress = ui->dressUpUI->GetComponent<DressUpUI>();
        ASSERT_NE(dress, nullptr);
    }

    GameObject* Piece(const std::string& name) const {
        engine::Transform* t = level->transform()->Find("Dress/" + name);
        return t ? t->gameObject() : nullptr;
    }
    // The stage's button for the ornament shown by object `name`.
    Decoration* Button(const std::string& name) const {
        for (const engine::Ref<Decoration>& d : dress->decorations)
            if (d && !d->dressUpInfo.ShowSprite.empty() && d->dressUpInfo.ShowSprite[0] &&
                d->dressUpInfo.ShowSprite[0]->name == name)
                return d.get();
        return nullptr;
    }
    std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        for (const engine::Ref<Decoration>& d : dress->decorations)
            if (d && Shown(d->gameObject())) names.push_back(d->dressUpInfo.ShowSprite[0]->name);
        return names;
    }

    void TapOrnament(const std::string& name) {
        Decoration* d = Button(name);
        ASSERT_NE(d, nullptr) << name << " is not on this stage";
        Tap(d->gameObject());
    }

    std::vector<json> Events(const std::string& eventId) const { return AnalyticsEvents(DataDir(), eventId); }
    std::vector<std::string> DressUpButtonIds() const {
        std::vector<std::string> ids;
        for (const json& e : Events("mirabo_game_buttonclick"))
            if (e.value("buttontype", "") == "装扮页btn") ids.push_back(e.value("buttonid", ""));
        return ids;
    }

    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
    LevelItem* level = nullptr;
    DressUpUI* dress = nullptr;
};

// --- stages ---

TEST_F(DressUpTest, StagesGoForwardAndBackPassingOverTheEmptyOne) {
    // Nothing for stage 1 (face art, earrings).
    WriteFace({{"HairA", "Hair"}, {"CapA", "Headwear", 0}, {"ChainA", "Necklace"}, {"ShadesA", "Glasses"}});
    PlayToDressUp();

    EXPECT_EQ(dress->StageId, 0);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"HairA", "CapA"}));
    EXPECT_FALSE(Shown(dress->LastStateBtn.get()));
    EXPECT_TRUE(Shown(dress->NextStateBtn.get()));
    EXPECT_FALSE(Shown(dress->NextBtn.get()));

    Tap(dress->NextStateBtn.get());
    EXPECT_EQ(dress->StageId, 2) << "stage 1 has nothing to offer";
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"ChainA", "ShadesA"}));
    EXPECT_TRUE(Shown(dress->LastStateBtn.get()));
    EXPECT_FALSE(Shown(dress->NextStateBtn.get()));
    EXPECT_TRUE(Shown(dress->NextBtn.get()));

    Tap(dress->LastStateBtn.get());
    EXPECT_EQ(dress->StageId, 0) << "going back passes over stage 1 too";
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"HairA", "CapA"}));
    EXPECT_FALSE(Shown(dress->NextBtn.get()));

    Tap(dress->NextStateBtn.get());
    Tap(dress->NextBtn.get());
    EXPECT_FALSE(Shown(ui->dressUpUI.get()));
    Seconds(1.0f);
    EXPECT_TRUE(Shown(ui->resultUI.get())) << "the finish leads to the result";
}

TEST_F(DressUpTest, StepsBackFromTheOnlyStageWithOrnamentsComeBackToIt) {
    // Stages 0 and 1 are empty: the dress-up opens on stage 2, and a step
    // back finds nothing behind it and returns rather than going round.
    WriteFace({{"ChainA", "Necklace"}});
    PlayToDressUp();
    EXPECT_EQ(dress->StageId, 2);
    ASSERT_TRUE(Shown(dress->LastStateBtn.get()));
    Tap(dress->LastStateBtn.get());
    EXPECT_EQ(dress->StageId, 2);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"ChainA"}));
    EXPECT_TRUE(Shown(dress->NextBtn.get()));
    EXPECT_TRUE(Shown(ui->dressUpUI.get()));
}

TEST_F(DressUpTest, ADressUpWithNothingToOfferFinishesAtOnce) {
    WriteFace({});
    PlayerPrefs::SetInt("LevelId", 1);
    gm = OpenMakeOver();
    ui = UIManager::instance.get();
    level = gm->currentLevel.get();
    Tap(ui->startbtn->gameObject());
    ui->ShowNextBtn();
    Tap(ui->NextBtn.get());
    EXPECT_FALSE(Shown(ui->dressUpUI.get()));
    Seconds(1.0f);
    EXPECT_TRUE(Shown(ui->resultUI.get()));
    EXPECT_EQ(DressUpButtonIds(), (std::vector<std::string>{"ClickDressUpNextBtn"}));
}

// --- wearing, the swatches and the events ---

TEST_F(DressUpTest, AFreeOrnamentIsWornAndTintableThenTakenOffAndEveryPressIsCounted) {
    WriteFace({{"HairA", "Hair"}, {"HairB", "Hair"}, {"CapA", "Headwear", 0, 0, true}});
    PlayToDressUp();
    auto* swatches = engine::FindObjectOfType<salon::ModifyColor>(true);
    ASSERT_NE(swatches, nullptr) << "the dress-up has colour swatches";

    TapOrnament("HairA");
    EXPECT_TRUE(Piece("HairA")->activeSelf());
    EXPECT_FALSE(level->transform()->Find("Hair")->gameObject()->activeSelf()) << "the face's own hair makes way";
    EXPECT_TRUE(Shown(Button("HairA")->ClickObj.get()));
    EXPECT_TRUE(Shown(swatches->show.get()));
    ASSERT_EQ(swatches->tag_sprites.size(), 1u);
    EXPECT_EQ(swatches->tag_sprites[0]->gameObject(), Piece("HairA"));

    // The rival replaces it; its mark goes with it.
    TapOrnament("HairB");
    EXPECT_FALSE(Piece("HairA")->activeSelf());
    EXPECT_TRUE(Piece("HairB")->activeSelf());
    EXPECT_FALSE(Shown(Button("HairA")->ClickObj.get()));
    EXPECT_TRUE(Shown(Button("HairB")->ClickObj.get()));

    // Off again: the face's own hair is back, the swatches close.
    TapOrnament("HairB");
    EXPECT_FALSE(Piece("HairB")->activeSelf());
    EXPECT_TRUE(level->transform()->Find("Hair")->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(swatches->show.get()));

    // A video ornament with no video to play stays locked and unworn.
    TapOrnament("CapA");
    EXPECT_FALSE(Piece("CapA")->activeSelf());
    EXPECT_TRUE(Button("CapA")->dressUpInfo.isVideo);
    EXPECT_TRUE(Shown(Button("CapA")->VideoImage.get()));
    EXPECT_FALSE(Shown(Button("CapA")->ClickObj.get()));
    // A failed answer changes nothing either.
    Button("CapA")->VideoCallBack(false);
    EXPECT_FALSE(Piece("CapA")->activeSelf());

    Tap(dress->NextStateBtn.get());  // stages 1 and 2 are empty: finished
    EXPECT_FALSE(Shown(ui->dressUpUI.get()));
    EXPECT_EQ(DressUpButtonIds(), (std::vector<std::string>{"ClickDressUpBtn", "ClickDressUpBtn",
                                                             "ClickDressUpVideoBtn", "ClickDressUpNextBtn"}));
    const json last = Events("mirabo_game_buttonclick").back();
    EXPECT_EQ(last["buttonname"], "下一个");
}

// --- buying ---

struct PurchaseCase {
    float coins;
    bool bought;
    float balanceAfter;
};

class DressUpPurchaseTest : public DressUpTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(DressUpPurchaseTest, AnOrnamentPricedThreeHundredIsBoughtOnlyWithThreeHundredCoins) {
    const PurchaseCase c = GetParam();
    // Headwear 1 of the ornament list: 300 coins.
    WriteFace({{"CrownA", "Headwear", 1}});
    PlayToDressUp();
    GameData::CoinFloat = c.coins;
    Decoration* crown = Button("CrownA");
    ASSERT_NE(crown, nullptr);
    ASSERT_EQ(crown->dressUpInfo.UnclockCoin, 300) << "the price comes from the ornament list";
    EXPECT_TRUE(Shown(crown->CoinImage.get()));
    EXPECT_EQ(crown->CoinText->text, "300");
    int tips = 0;
    const auto handle = salon::TipsUI::OnShowTips.Add([&tips](salon::TipsType t) {
        if (t == salon::TipsType::PurchaseFailed) ++tips;
    });

    TapOrnament("CrownA");
    salon::TipsUI::OnShowTips.Remove(handle);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, c.balanceAfter);
    EXPECT_EQ(Piece("CrownA")->activeSelf(), c.bought);
    EXPECT_EQ(Shown(crown->ClickObj.get()), c.bought);
    EXPECT_EQ(Shown(crown->CoinImage.get()), !c.bought) << "a bought ornament shows no price";
    EXPECT_EQ(tips, c.bought ? 0 : 1);
    auto* shownTips = engine::FindObjectOfType<salon::TipsUI>(true);
    ASSERT_NE(shownTips, nullptr);
    EXPECT_EQ(Shown(shownTips->butFail->gameObject()), !c.bought) << "the purchase-failed tip is on screen";
    const salon::OrnamentsItem* item = gm->levelManager->OList->GetItem(1, OrnamentsType::Headgear);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->isUnclock, c.bought);
    EXPECT_TRUE(DressUpButtonIds().empty()) << "a purchase sends no ornament event";

    // Worn twice over is still one purchase.
    if (c.bought) {
        TapOrnament("CrownA");
        TapOrnament("CrownA");
        EXPECT_FLOAT_EQ(GameData::CoinFloat, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Coins, DressUpPurchaseTest,
                         ::testing::Values(PurchaseCase{299, false, 299}, PurchaseCase{300, true, 0}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                             return std::string(info.param.bought ? "Enough" : "OneShort");
                         });

// --- the ornament list ---

TEST_F(DressUpTest, AnUnlockLastsThroughSceneChangesUntilTheGameEndsAndIsNotStored) {
    WriteFace({{"CrownA", "Headwear", 1}});
    PlayToDressUp();
    size_t unlockedAtStart = 0;
    for (const salon::OrnamentsItem& i : gm->levelManager->OList->items[3].items) unlockedAtStart += i.isUnclock;
    GameData::CoinFloat = 300;
    TapOrnament("CrownA");
    ASSERT_TRUE(gm->levelManager->OList->GetItem(1, OrnamentsType::Headgear)->isUnclock);

    // The next scene, after the unused assets were dropped: still unlocked,
    // and the face offers it for free.
    engine::SceneManager::LoadScene(2);
    engine::SceneManager::ProcessPendingLoad();
    engine::Resources::UnloadUnusedAssets();
    PlayToDressUp();
    const salon::OrnamentsItem* item = gm->levelManager->OList->GetItem(1, OrnamentsType::Headgear);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isUnclock);
    ASSERT_NE(Button("CrownA"), nullptr);
    EXPECT_EQ(Button("CrownA")->dressUpInfo.UnclockCoin, 0);
    EXPECT_FALSE(Shown(Button("CrownA")->CoinImage.get()));
    EXPECT_FALSE(PlayerPrefs::HasKey(salon::PrefKeys::OrnamentIsUnclock(OrnamentsType::Headgear, 1)))
        << "unlocks are not written to the store";

    // The collection counts it and puts it first, in colour.
    auto* collection = ui->ornamentsUI->GetComponent<salon::OrnamentsUI>();
    ASSERT_NE(collection, nullptr);
    ui->ShowOrnamentsUI();
    Frames(1);
    collection->ChooseType(static_cast<int>(OrnamentsType::Headgear));
    const salon::OrnamentsParent& page = collection->ornamentsParents[static_cast<size_t>(OrnamentsType::Headgear)];
    const size_t total = gm->levelManager->OList->items[3].items.size();
    const size_t unlocked = unlockedAtStart + 1;
    EXPECT_EQ(page.NumberText->text, std::to_string(unlocked) + "/" + std::to_string(total));
    // The unlocked ones come first, without a lock; the crown is among them.
    bool crownFirst = false;
    for (int i = 0; i < page.Parent->childCount(); ++i) {
        auto* shown = page.Parent->GetChild(i)->GetComponent<salon::OrnamentItem>();
        ASSERT_NE(shown, nullptr);
        const bool front = static_cast<size_t>(i) < unlocked;
        EXPECT_EQ(shown->_lockObj->activeSelf(), !front) << "item " << shown->OrnamentId;
        EXPECT_EQ(shown->GetComponent<engine::Button>()->interactable, front);
        if (front && shown->OrnamentId == 1) crownFirst = true;
    }
    EXPECT_TRUE(crownFirst);
    EXPECT_TRUE(Shown(collection->OrnamentsTypeObj[3].get()));
    EXPECT_FALSE(Shown(collection->OrnamentsTypeObj[0].get()));
    GameObject* close = nullptr;
    for (engine::Button* b : ui->ornamentsUI->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->name == "Close") close = b->gameObject();
    Tap(close);
    EXPECT_FALSE(Shown(ui->ornamentsUI.get()));

    // Only the store's own keys would unlock on a reload of the stored state.
    PlayerPrefs::SetInt(salon::PrefKeys::OrnamentIsUnclock(OrnamentsType::Headgear, 2), 1);
    salon::OrnamentsList* list = gm->levelManager->OList.get();
    list->ReloadItemUnclock();
    EXPECT_TRUE(list->GetItem(2, OrnamentsType::Headgear)->isUnclock);
    EXPECT_FALSE(list->GetItem(1, OrnamentsType::Headgear)->isUnclock);

    // A new run of the game reads the list afresh: locked again.
    engine::Resources::UnloadAll();
    EXPECT_FALSE(salon::OrnamentsList::Load(salon::LevelManager::kOrnamentsPath)
                     ->GetItem(1, OrnamentsType::Headgear)
                     ->isUnclock);
}

// --- judging ---

TEST_F(DressUpTest, OrnamentsOfTheAmbienceLeftOffLowerTheOutfitFigure) {
    // Two School ornaments; the player wears one of them and a Home one.
    WriteFace({{"BowA", "Headwear", 0, 0, false, "School"},
               {"ChainA", "Necklace", 0, 0, false, "School"},
               {"LeiA", "Necklace", 0, 0, false, "Home"},
               {"GlassA", "Glasses", 0, 0, false, "School"}});
    PlayToDressUp();
    TapOrnament("BowA");
    Tap(dress->NextStateBtn.get());
    ASSERT_EQ(dress->StageId, 2);
    TapOrnament("LeiA");
    Tap(dress->NextBtn.get());
    Seconds(2.0f);
    ASSERT_TRUE(Shown(ui->Aresult.get())) << "the ambience result";
    // ChainA and GlassA suit the school and were left off: 10 - 3 - 3.
    salon::ScoreBlockItem* outfit = ui->GetTextScoreBlock(salon::ScoreBlock::dress);
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->textScore->text, "4");
    for (const salon::BlockScore& s : level->scores)
        if (s.scoreBlock == salon::ScoreBlock::dress) {
            EXPECT_TRUE(s.isAmbience);
        }
}

}  // namespace
