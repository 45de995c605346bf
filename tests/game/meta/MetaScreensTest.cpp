// The store, the settings and the tips in the make-over scene, tapped
// through as a player does: the store's button back to where the player
// was, the cards answering their own taps with a tip, a skin too dear for
// the balance saying so, and the settings panel's switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"
#include "game/meta/SettingPanel.h"
#include "game/meta/SkinUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreUI.h"
#include "game/meta/TipsUI.h"
#include "game/support/ScreenTest.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class MetaScreensTest : public ScreenTest {
protected:
    // The tool, catalogue and face must be on disk before Open loads the scene. All ten levels
    // share one face, which is enough to let a test open level 10.
    void SetUp() override {
        ScreenTest::SetUp();
        WriteTool("Shaver");
        std::vector<LevelEntry> levels;
        for (int id = 1; id <= 10; ++id) levels.push_back({"KoreaGirlFace", id == 1});
        WriteLevelCatalogue(levels);
        WriteContent("Prefab/Face/KoreaGirlFace.prefab",
                     R"({"name": "KoreaGirlFace", "components": [{"type": "FaceSpritePath", "face": "KoreaGirlFace"},)"
                     R"( {"type": "LevelItem", "faceType": "KoreaGirlFace", "Tool": {"ref": "Tool"}}],)"
                     R"( "children": [{"name": "Tool", "children": [{"name": "ShaverPos"}]}, {"name": "Skin"}]})");
        // Cards roll a one-in-ten video offer; these tests look at prices.
        for (int id = 0; id < 6; ++id) PlayerPrefs::SetInt(StoreFront::VideoKey(id), 1);
    }

    // The level and the balance are set first because the scene reads them as it opens. ASSERT
    // checks need a function returning void, so the results are left in gm, ui and store. Each
    // call replaces all three, and pointers taken from an earlier scene must not be used
    // afterwards.
    void Open(int level, float coins) {
        PlayerPrefs::SetInt("LevelId", level);
        GameData::EventLevelId = level;
        GameData::CoinFloat = coins;
        gm = OpenMakeOver();
        ASSERT_NE(gm, nullptr);
        ui = UIManager::instance.get();
        ASSERT_NE(ui, nullptr);
        store = ui->storeUI ? ui->storeUI->GetComponent<StoreUI>() : nullptr;
        ASSERT_NE(store, nullptr);
        // The case at level 10 relies on the store being up after this frame without a tap.
        Frames(1);
    }

    // A missing child is recorded as a failure with its path, and null is returned; a null parent
    // ends the same way. The path may go down several levels, as in "Panel/Sound/On".
    GameObject* Child(engine::Transform* parent, const char* path) {
        engine::Transform* t = parent ? parent->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    GameObject* StartButton() { return ui->startbtn->gameObject(); }
    // The store's back button is the child named "Next".
    GameObject* StoreBack() { return Child(store->transform(), "Next"); }
    // Read through the manager on each call, so the answer follows the current level instead of
    // one remembered from before a tap.
    LevelItem* Level() const { return gm->currentLevel.get(); }
    StoreFront* Front() const { return gm->storeFront.get(); }


    // The start button works: the face comes in with its first tool.
    void ExpectStartStartsTheLevel(int levelId) {
        // The start screen has to be showing, or the tap below would prove nothing.
        ASSERT_TRUE(Shown(ui->startUI));
        Tap(StartButton());
        ASSERT_NE(Level(), nullptr);
        // The same number as the one opened, so nothing done before the start has moved the player
        // on to another level.
        EXPECT_EQ(Level()->LevelId, levelId);
        EXPECT_TRUE(Level()->gameObject()->activeSelf());
        EXPECT_TRUE(Shown(ui->gameUI));
        EXPECT_FALSE(Shown(ui->startUI));
        EXPECT_FALSE(Shown(ui->resultUI));
        EXPECT_EQ(Level()->_ToolNum, 0);
    }

    // Filled by Open and not owned here; they are null until its first call.
    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
    StoreUI* store = nullptr;
};

// --- the store's button ---

TEST_F(MetaScreensTest, TheStoresButtonGoesBackToWhereThePlayerWasAndTheLevelIsStillToPlay) {
    struct Case {
        const char* name;
        int level;
        float coins;
        // Brings the store up; answers the screen the player is on under it.
        std::function<GameObject*()> open;
    };
    // The table is built before the first Open, while ui is still null. The lambdas therefore
    // capture this and look ui up when they run, by which time it belongs to the scene just
    // opened. With 0 coins at level 1 the store has to be brought up by hand; with 300 at level 10
    // it comes by itself.
    const Case cases[] = {
        {"from the start screen", 1, 0,
         [this] {
             Tap(Child(ui->startUI->transform(), "StoreBtn"));
             return ui->startUI->gameObject();
         }},
        {"by itself at level 10 with 300 coins", 10, 300,
         [this] {
             // Nothing tapped: an affordable section opened it at the scene's start.
             return ui->startUI->gameObject();
         }},
        {"over the result screen", 1, 0,
         [this] {
             // The result screen is put up directly, without playing a level, so the face is still
             // waiting when the store closes again.
             ui->startUI->gameObject()->SetActive(false);
             ui->resultUI->SetActive(true);
             ui->ShowStoreUI(true);
             return ui->resultUI.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level, c.coins);
        GameObject* under = c.open();
        ASSERT_TRUE(Shown(store->gameObject()));
        // Holds for all three cases: the start screen is either covered by the store or was
        // switched off by the case itself.
        EXPECT_FALSE(Shown(ui->startUI));
        Tap(StoreBack());
        EXPECT_FALSE(Shown(store->gameObject()));
        EXPECT_TRUE(Shown(under));
        // Nothing of the level went by: no result, the face still waits.
        EXPECT_FALSE(Level()->gameObject()->activeSelf());
        // Back on the start screen the level must still be playable. Back on the result screen the
        // start screen must stay away, so there is nothing to start.
        if (under == ui->startUI->gameObject()) {
            EXPECT_FALSE(Shown(ui->resultUI));
            ExpectStartStartsTheLevel(c.level);
        } else {
            EXPECT_FALSE(Shown(ui->startUI));
        }
    }
}

// --- the cards ---

TEST_F(MetaScreensTest, EachCardUpgradesItsOwnSectionAndATipSaysHowThePurchaseWent) {
    // 450 would pay for the chair as well, but the floor goes first: 450 - 400 leaves 50, which
    // turns the chair into the card that is too dear.
    Open(1, 450);
    ui->ShowStoreUI(true);
    ASSERT_GE(store->stores.size(), 4u);
    // A card's place in the list need not be its section's id, so the id is read from the card.
    const int second = store->stores[1]->StoreId;
    const int fourth = store->stores[3]->StoreId;  // the chair: 450
    auto tips = engine::FindObjectOfType<TipsUI>();
    ASSERT_NE(tips, nullptr);

    Tap(store->stores[1]->gameObject());  // the floor: 400
    // Walks all sections, so an upgrade that landed on a neighbour, or on two at once, would show
    // as well.
    for (const Section& s : Front()->sections) EXPECT_EQ(s.level, s.id == second ? 1 : 0) << s.name;
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 50);
    ASSERT_TRUE(Shown(tips->buySucc));
    EXPECT_EQ(tips->buySucc->titleText()->text, "Great!");
    EXPECT_EQ(tips->buySucc->infoText()->text, "Purchase successful!");
    // The tip is still up right after the tap and has put itself away once 1.1 seconds have
    // passed.
    Seconds(1.1f);
    EXPECT_FALSE(Shown(tips->buySucc));

    // Too dear now: the card stays still and says so.
    ASSERT_FALSE(store->stores[3]->isCanClcik);
    // The card is marked as not clickable, yet the tap still has to reach it: it answers with the
    // failure tip and leaves level and balance alone.
    Tap(store->stores[3]->gameObject());
    // The id serves as an index here, which relies on the sections standing in the order of their
    // ids.
    EXPECT_EQ(Front()->sections[fourth].level, 0);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 50);
    ASSERT_TRUE(Shown(tips->butFail));
    EXPECT_EQ(tips->butFail->infoText()->text, "Sorry, your credit is running low");
    // Its close button puts it away before its time.
    Tap(Child(tips->butFail->transform(), "close"));
    EXPECT_FALSE(Shown(tips->butFail));
}

TEST_F(MetaScreensTest, ACardAtItsTopTakesATapWithoutATip) {
    // Stored before Open so the card is built at level 3, where its price reads MAX.
    PlayerPrefs::SetInt(StoreFront::LevelKey(0), 3);
    // 5000 is ample, so an unchanged balance shows that the top level stopped the purchase and not
    // a lack of coins.
    Open(1, 5000);
    ui->ShowStoreUI(true);
    StoreItem* top = store->stores[0].get();
    ASSERT_EQ(top->txt_Money->text, "MAX");
    auto tips = engine::FindObjectOfType<TipsUI>();
    Tap(top->gameObject());
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 5000);
    EXPECT_FALSE(Shown(tips->buySucc));
    EXPECT_FALSE(Shown(tips->butFail));
}

TEST_F(MetaScreensTest, ASkinTooDearForTheBalanceSaysSoOverTheSkinScreenAndTheTipGoesByItself) {
    // With nothing in the balance, every skin that has a price is too dear, whichever card the
    // search finds first.
    Open(1, 0);
    Tap(Child(ui->startUI->transform(), "SkinBtn"));
    SkinBase* dear = nullptr;
    // The card must be sold for coins, not yet owned, and have its price button visible, since the
    // tap goes to that button. The ASSERT after the loop guards the uses of dear below.
    for (SkinBase* card : engine::FindObjectsOfType<SkinBase>())
        if (card->info.unlock == UnlockType::Money && !card->isUnlock && Shown(card->money)) {
            dear = card;
            break;
        }
    ASSERT_NE(dear, nullptr);
    auto tips = engine::FindObjectOfType<TipsUI>();
    Tap(dear->money.get());
    EXPECT_FALSE(dear->isUnlock);
    ASSERT_TRUE(Shown(tips->butFail));
    EXPECT_EQ(tips->butFail->titleText()->text, "Tips");
    Seconds(1.1f);
    EXPECT_FALSE(Shown(tips->butFail));
}

// --- settings ---

TEST_F(MetaScreensTest, TheSettingsPanelSwitchesSoundAndVibrationAndClosesBackToTheStartScreen) {
    Open(1, 0);
    Tap(Child(ui->startUI->transform(), "SettingsBtn"));
    auto* panel = engine::FindObjectOfType<SettingPanel>();
    ASSERT_NE(panel, nullptr);
    engine::Transform* p = panel->transform();
    GameObject* soundOn = Child(p, "Panel/Sound/On");
    GameObject* soundOff = Child(p, "Panel/Sound/Off");
    GameObject* vibrationOn = Child(p, "Panel/Vibration/On");
    GameObject* vibrationOff = Child(p, "Panel/Vibration/Off");
    EXPECT_TRUE(Shown(soundOn));
    EXPECT_FALSE(Shown(soundOff));
    EXPECT_TRUE(Shown(vibrationOn));
    EXPECT_FALSE(Shown(vibrationOff));

    // The visible half of each switch is also its button: tapping On turns the sound off and
    // brings up Off in its place.
    Tap(soundOn);
    // One sound switch drives two stored values, and 1 means muted in both.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicIsMute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundIsMute"), 1);
    EXPECT_TRUE(Shown(soundOff));
    EXPECT_FALSE(Shown(soundOn));
    Tap(vibrationOn);
    // The sense is inverted here too: 1 is stored when vibration is off, and 0 when it is on
    // again.
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate"), 1);
    EXPECT_TRUE(Shown(vibrationOff));
    EXPECT_FALSE(Shown(vibrationOn));
    Tap(soundOff);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicIsMute"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundIsMute"), 0);
    EXPECT_TRUE(Shown(soundOn));
    Tap(vibrationOff);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate"), 0);

    Tap(Child(p, "Panel/Close"));
    EXPECT_FALSE(Shown(panel->gameObject()));
    ExpectStartStartsTheLevel(1);
}

TEST_F(MetaScreensTest, TheStartScreenShowsTheSettingsButtonOfItsRelease) {
    for (bool overseas : {false, true}) {
        SCOPED_TRACE(overseas ? "overseas" : "home");
        // Set before Open, since the start screen picks its button for the release as the scene
        // comes up.
        GameData::IsOverseas = overseas;
        Open(1, 0);
        GameObject* home = Child(ui->startUI->transform(), "SettingsBtn");
        GameObject* abroad = Child(ui->startUI->transform(), "OverseasSettingsBtn");
        EXPECT_EQ(Shown(home), !overseas);
        EXPECT_EQ(Shown(abroad), overseas);
        Tap(overseas ? abroad : home);
        auto* panel = engine::FindObjectOfType<SettingPanel>();
        ASSERT_NE(panel, nullptr);
        Tap(Child(panel->transform(), "Panel/Close"));
        EXPECT_FALSE(Shown(panel->gameObject()));
        // Checked again after closing, because bringing the start screen back must not reveal the
        // other release's button.
        EXPECT_EQ(Shown(home), !overseas);
        EXPECT_EQ(Shown(abroad), overseas);
    }
}

}  // namespace
}  // namespace salon
