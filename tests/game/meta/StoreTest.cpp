// The salon store: upgrades by coins and by video, the looks each level
// shows, the cards' states and prices, the start screen's hint and the store
// opening by itself, and stored levels out of range.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"
#include "game/core/StartUI.h"
#include "game/core/UIManager.h"
#include "game/meta/StoreUI.h"
#include "game/meta/VibrationController.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Builds a small salon store with two sections and checks how coins, stored levels and video
// offers change the looks in the scene, the cards and the start screen's hint. Level describes one
// look by price and picture, Sections assembles the looks, and OpenStore wires the screens and the
// front together and runs a frame. Balance, event level and preferences must be set before
// OpenStore, because the opening state depends on them. After that the tests act through the front
// or a card and read the result back with Card and Shown.
SectionInfo Level(float price, const std::string& picture) {
    SectionInfo info;
    info.UnclockCoin = price;
    info.Obj = {picture};
    return info;
}

class StoreTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterStoreTypes();
        GameData::CoinFloat = 0;
        // Level 1 lies below the sixth, from which an affordable section opens the store by
        // itself, so the other tests start without that.
        GameData::EventLevelId = 1;
        // Cards roll a one-in-ten video offer; these tests look at prices.
        PlayerPrefs::SetInt("0PlayVideo", 1);
        PlayerPrefs::SetInt("1PlayVideo", 1);
    }
    // Two sections: the floor (three looks) and the lamp (two).
    std::vector<Section> Sections() const {
        // A price belongs to the look it buys, so the first look costs 0: going from level 0 to 1
        // on the floor costs 100, and from 1 to 2 costs 300.
        Section floor;
        floor.id = 0;
        floor.name = "Floor";
        floor.ground = true;
        floor.card = "Texture/UI/Store/1";
        floor.SectionObj = {Level(0, "Texture/Store/Floor/0"), Level(100, "Texture/Store/Floor/1"),
                            Level(300, "Texture/Store/Floor/2")};
        Section lamp;
        lamp.id = 1;
        lamp.name = "Lamp";
        lamp.card = "Texture/UI/Store/4";
        lamp.SectionObj = {Level(0, "Texture/Store/Lamp/0"), Level(250, "Texture/Store/Lamp/1")};
        return {floor, lamp};
    }
    // The start screen with its store hint, the store screen, and the front.
    StoreFront* OpenStore() {
        GameObject* canvas = MakeOverlayCanvas();
        GameObject* vibration = GameObject::Create("Vibration");
        vibration->AddComponent<VibrationController>()->vibrate = true;
        GameObject* screens = GameObject::Create("Screens");
        ui = screens->AddComponent<UIManager>();
        GameObject* start = GameObject::Create("StartUI", canvas->transform());
        start->AddComponent<engine::RectTransform>();
        startUI = start->AddComponent<StartUI>();
        hint = GameObject::Create("StoreUp", start->transform());
        startUI->StoreUp = hint;
        ui->startUI = startUI;
        // The screen and the front each receive their own result of Sections. The tests read
        // levels and objects from the front's list.
        screen = StoreUI::Build(canvas->transform(), Sections());
        ui->storeUI = screen->gameObject();
        GameObject* frontObject = GameObject::Create("StoreFront");
        // The front stays inactive until its sections and effects are assigned; activating it
        // earlier would let it start with empty lists.
        frontObject->SetActive(false);
        front = frontObject->AddComponent<StoreFront>();
        front->sections = Sections();
        // The order matters: the effect at index 0 belongs to section 0 and the one at index 1 to
        // section 1.
        for (const char* name : {"FloorEffect", "LampEffect"}) {
            GameObject* effect = GameObject::Create(name);
            effect->SetActive(false);
            front->upgradeEffect.emplace_back(effect);
        }
        front->BuyEffect = GameObject::Create("BuyEffect");
        front->BuyEffect->SetActive(false);
        frontObject->SetActive(true);
        // One frame lets the new components start, so callers get a front whose first looks and
        // cards are already in place.
        Frames(1);
        return front;
    }
    // Finds a card by its section id and not by its position, and gives nullptr when there is
    // none, which is why some tests assert on the result first.
    StoreItem* Card(int id) {
        for (const auto& c : screen->stores)
            if (c->StoreId == id) return c.get();
        return nullptr;
    }
    bool Shown(int section, int level) {
        const auto& objects = front->sections[section].SectionObj[level].gameObj;
        // A look's objects are created when it is first reached, so an empty list means "never
        // shown". Without this line the loop would pass over nothing and report true.
        if (objects.empty()) return false;
        for (const auto& o : objects)
            if (!o || !o->activeSelf()) return false;
        return true;
    }

    UIManager* ui = nullptr;
    StartUI* startUI = nullptr;
    GameObject* hint = nullptr;
    StoreUI* screen = nullptr;
    StoreFront* front = nullptr;
};

TEST_F(StoreTest, AnUpgradeFromTheFirstLookShowsTheNextWithItsEffectsAndOneVibration) {
    GameData::CoinFloat = 120;
    OpenStore();
    EXPECT_TRUE(Shown(0, 0));
    EXPECT_TRUE(Shown(1, 0));
    EXPECT_TRUE(front->sections[1].SectionObj[1].gameObj.empty());  // made only when reached
    // The impact counter is static and may carry a count from earlier tests, so the difference is
    // compared and not the total.
    const int impacts = Haptics::impactCount();
    front->ClickUpgradeStore(0, false);
    // The floor's second look costs 100, which leaves 120 - 100 = 20.
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 20);
    EXPECT_EQ(front->sections[0].level, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Section0Level"), 1);
    EXPECT_FALSE(Shown(0, 0));
    EXPECT_TRUE(Shown(0, 1));
    EXPECT_TRUE(front->upgradeEffect[0]->activeSelf());
    EXPECT_FALSE(front->upgradeEffect[1]->activeSelf());
    EXPECT_TRUE(front->BuyEffect->activeSelf());
    EXPECT_EQ(Haptics::impactCount(), impacts + 1);
    // The card moved on: level 2, the next price, not affordable now.
    StoreItem* card = Card(0);
    ASSERT_NE(card, nullptr);
    // Levels count from 0 inside and from 1 on the card, so level 1 reads as 2. The price shown is
    // that of the look after it, 300, which 20 coins can't pay.
    EXPECT_EQ(card->txt_Level->text, XLocalization::Get("level") + " 2");
    EXPECT_EQ(card->txt_Money->text, "$ 300");
    EXPECT_FALSE(card->isCanClcik);
    EXPECT_TRUE(card->NotObj->activeSelf());
    EXPECT_EQ(screen->txt_Coin->text, "20");
}

TEST_F(StoreTest, APriceEqualToTheBalanceIsAffordableOnTheCardButRaisesNoHint) {
    struct Case {
        float coins;
        bool cardAffordable, hintShown;
    };
    // The cheapest upgrade costs 100. The card accepts a balance equal to the price, the hint
    // needs more than the price, so 100 is the one case where they differ. The lamp's 250 is out
    // of reach in all three.
    const Case cases[] = {{99, false, false}, {100, true, false}, {101, true, true}};
    for (const Case& c : cases) {
        GameData::CoinFloat = c.coins;
        OpenStore();
        StoreItem* card = Card(0);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isCanClcik, c.cardAffordable) << c.coins;
        EXPECT_EQ(card->CanObj->activeSelf(), c.cardAffordable) << c.coins;
        EXPECT_EQ(hint->activeSelf(), c.hintShown) << c.coins;
        // Each pass needs a fresh engine, or the next OpenStore would add a second set of screens
        // to the first.
        engine::Engine::Shutdown();
        engine::RegisterEngineTypes();
        // SetUp runs once per test and not once per pass, so the flags that hold back video offers
        // are set again here.
        PlayerPrefs::SetInt("0PlayVideo", 1);
        PlayerPrefs::SetInt("1PlayVideo", 1);
    }
}

TEST_F(StoreTest, PayingTheWholeBalanceWorksAndAShortBalanceChangesNothing) {
    GameData::CoinFloat = 100;
    OpenStore();
    front->ClickUpgradeStore(1, false);  // 250: too dear
    EXPECT_EQ(front->sections[1].level, 0);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 100);
    EXPECT_FALSE(front->BuyEffect->activeSelf());
    // Clicking the card takes the same route as a direct upgrade. The price equals the balance, so
    // the purchase goes through and leaves exactly 0.
    Card(0)->Click();
    EXPECT_EQ(front->sections[0].level, 1);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 0);
}

TEST_F(StoreTest, FromTheSixthLevelAnAffordableSectionOpensTheStoreByItself) {
    GameData::CoinFloat = 500;
    GameData::EventLevelId = 6;
    OpenStore();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(startUI->gameObject()->activeSelf());
    // The store is closed by hand so that the check after the upgrade can't pass merely because it
    // was still open.
    ui->ShowStoreUI(false);
    // The floor costs 100 and leaves 400, which still covers the lamp's 250.
    front->ClickUpgradeStore(0, false);  // the lamp is still affordable: open again
    EXPECT_TRUE(screen->gameObject()->activeSelf());
}

TEST_F(StoreTest, AVideoUpgradeIsFreeAndTheSectionNeverOffersAVideoAgain) {
    GameData::CoinFloat = 0;
    // Clears the flag set in SetUp, so that this section may offer a video again.
    PlayerPrefs::SetInt("1PlayVideo", 0);
    OpenStore();
    StoreItem* card = Card(1);
    // The offer is forced here, because waiting for the random roll would make the test depend on
    // luck.
    card->isVideo = true;
    card->Init(front->sections[1]);
    EXPECT_TRUE(card->VideoObj->activeSelf());
    EXPECT_EQ(card->txt_Money->text, XLocalization::Get("FREE"));
    // With a balance of 0 the card can be clicked solely because of the video offer.
    EXPECT_TRUE(card->isCanClcik);
    card->CallBack(false);  // no video shown: nothing
    EXPECT_EQ(front->sections[1].level, 0);
    card->CallBack(true);
    EXPECT_EQ(front->sections[1].level, 1);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 0);
    // The flag is stored per section, so the offer stays used up for the lamp without affecting
    // the floor.
    EXPECT_EQ(PlayerPrefs::GetInt("1PlayVideo"), 1);
    EXPECT_FALSE(card->isVideo);
    // At its highest level now: MAX, and no offer however often it is drawn.
    for (int i = 0; i < 100; ++i) card->Init(front->sections[1]);
    // If a one-in-ten roll were still made, a hundred draws would almost surely have produced an
    // offer, so a single check after the loop is enough.
    EXPECT_FALSE(card->isVideo);
    EXPECT_EQ(card->txt_Money->text, "MAX");
    EXPECT_FALSE(card->isCanClcik);
}

TEST_F(StoreTest, StoredLevelsComeBackAndOneAboveTheTopShowsNoLookAndMax) {
    PlayerPrefs::SetInt("Section0Level", 2);
    // The lamp has levels 0 and 1, so 7 points past the end of its list. No look matches it, and
    // the card treats it like the top level.
    PlayerPrefs::SetInt("Section1Level", 7);
    OpenStore();
    EXPECT_TRUE(Shown(0, 2));
    EXPECT_FALSE(Shown(0, 0));
    EXPECT_FALSE(Shown(1, 0));
    EXPECT_FALSE(Shown(1, 1));
    EXPECT_EQ(Card(0)->txt_Money->text, "MAX");
    EXPECT_EQ(Card(1)->txt_Money->text, "MAX");
    front->ClickUpgradeStore(1, true);  // beyond the top: passed over
    // The stored value is neither raised nor pulled back into range, even by a free upgrade.
    EXPECT_EQ(front->sections[1].level, 7);
}

// PlainNumber is static and needs no store, so this test runs without the fixture. A fraction
// appears where there is one: 12.5 keeps its decimal, 12345 gets none.
TEST(StorePlainNumber, CoinsShowWithoutSeparatorsOrFixedDecimals) {
    EXPECT_EQ(StoreUI::PlainNumber(0), "0");
    EXPECT_EQ(StoreUI::PlainNumber(12345), "12345");
    EXPECT_EQ(StoreUI::PlainNumber(12.5f), "12.5");
}

}  // namespace
}  // namespace salon
