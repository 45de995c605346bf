// Tool skins: the catalogue's lookups, buying by coins and by video, free
// skins, the in-level picker, the hint dot, and the skin on the tool's parts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameData.h"
#include "game/core/UIManager.h"
#include "game/meta/CosmeticAppearance.h"
#include "game/meta/SkinUI.h"
#include "game/meta/TipsUI.h"
#include "game/tools/ToolSkin.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Each entry has a part to play. Classic is free, Candy has no split pictures and falls back on
// its card, Twin has three pictures and is unlocked by video, and Pink gives a second, dearer coin
// price. Lipstick is left out so the tests have a tool without skins.
constexpr const char* kCatalogue = R"({"skinDatas": [
  {"toolMode": "Shaver", "info": [
    {"id": "Classic", "img": "Texture/Skin/Shaver/Classic/Card", "unlock": "none", "number": 0,
     "split": ["Texture/Skin/Shaver/Classic/Main"]},
    {"id": "Candy", "img": "Texture/Skin/Shaver/Candy/Card", "unlock": "Money", "number": 100, "split": []},
    {"id": "Twin", "img": "Texture/Skin/Shaver/Sunny/Card", "unlock": "Video", "number": 0,
     "split": ["Texture/Skin/Shaver/Sunny/Main", "Texture/Skin/Shaver/Galaxy/Main", "Texture/Skin/Shaver/Candy/Main"]}]},
  {"toolMode": "Blush", "info": [
    {"id": "Pink", "img": "Texture/Skin/Blush/Candy/Card", "unlock": "Money", "number": 150, "split": []}]}]})";

class SkinsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterSkinTypes();
        RegisterToolSkinTypes();
        WriteContent("CosmeticAppearance.json", kCatalogue);
        GameData::CoinFloat = 0;
        // Keeps each tip in the order it was raised. The callback holds this fixture's address
        // while the event is static, so it must be taken off again before the fixture is
        // destroyed.
        tips_ = TipsUI::OnShowTips.Add([this](TipsType t) { tips.push_back(t); });
    }
    void TearDown() override {
        TipsUI::OnShowTips.Remove(tips_);
        SceneTest::TearDown();
    }
    // A shaver with `parts` part pictures, showing.
    ToolSkin* Shaver(int parts) {
        GameObject* tool = GameObject::Create("Shaver");
        // Built while inactive so that the mode and the part list are complete when the tool is
        // switched on. The tests look at the pictures straight afterwards without running a frame,
        // so activation is the moment the stored skin is put on.
        tool->SetActive(false);
        auto* skin = tool->AddComponent<ToolSkin>();
        skin->mode = ToolMode::Shaver;
        for (int i = 0; i < parts; ++i) {
            GameObject* part = GameObject::Create("Part" + std::to_string(i), tool->transform());
            skin->spriteRenderer.emplace_back(part->AddComponent<engine::SpriteRenderer>());
        }
        tool->SetActive(true);
        return skin;
    }
    // Answers the first card with that id, or null. Callers use the result unchecked, so the id
    // has to be one from the catalogue above.
    SkinBase* CardOf(const std::vector<engine::Ref<SkinBase>>& cards, const std::string& id) {
        for (const auto& c : cards)
            if (c->info.id == id) return c.get();
        return nullptr;
    }

    std::vector<TipsType> tips;

private:
    Multicast<TipsType>::Handle tips_ = 0;
};

TEST_F(SkinsTest, TheCatalogueGivesASkinsPicturesOrItsCardAndIdsMayHoldUnderscores) {
    auto catalogue = CosmeticAppearance::Load();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(catalogue->GetSkinData(ToolMode::Shaver), nullptr);
    EXPECT_EQ(catalogue->GetSkinData(ToolMode::Lipstick), nullptr);
    // Three outcomes: Twin's own three pictures, Candy's card picture as a list of one, and an
    // empty list for an id that is not there.
    EXPECT_EQ(catalogue->GetSprite(ToolMode::Shaver, "Twin").size(), 3u);
    auto card = catalogue->GetSprite(ToolMode::Shaver, "Candy");
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0], catalogue->GetSkinData(ToolMode::Shaver)->info[1].img);
    EXPECT_TRUE(catalogue->GetSprite(ToolMode::Shaver, "Nope").empty());

    // ResetDefault rewrites ids, unlock kinds and prices, so it is run on a copy.
    CosmeticAppearance prepared = *catalogue;
    prepared.ResetDefault();
    const auto& shaver = prepared.GetSkinData(ToolMode::Shaver)->info;
    EXPECT_EQ(shaver[0].id, "none_0");
    EXPECT_EQ(shaver[1].id, "Money_1");
    // The new id joins the unlock kind and the position in the list. It is made from the kind the
    // skin had before: Twin is sold for coins afterwards but keeps Video in its id.
    EXPECT_EQ(shaver[2].id, "Video_2");
    EXPECT_EQ(shaver[2].unlock, UnlockType::Money);  // later skins without a price cost 100
    EXPECT_EQ(shaver[2].number, 100);
    EXPECT_EQ(shaver[0].unlock, UnlockType::none);
    // The tool's prefix "Skin_Shaver_" is cut off and the rest is the id, underscore included.
    // Cutting at the last underscore would give "1" instead of "Money_1".
    PlayerPrefs::SetString("Skin_Shaver", "Skin_Shaver_Money_1");
    EXPECT_EQ(SkinPrefs::IdInUse(ToolMode::Shaver), "Money_1");
    PlayerPrefs::SetString("Skin_Shaver", "Skin_Blush_Pink");  // another tool's value
    EXPECT_EQ(SkinPrefs::IdInUse(ToolMode::Shaver), "");
}

TEST_F(SkinsTest, TheCatalogueScreenOwnsFreeSkinsAndChoosesTheFirstForUse) {
    SkinUI* screen = SkinUI::Build(MakeOverlayCanvas()->transform());
    screen->gameObject()->SetActive(true);
    ASSERT_EQ(screen->rows.size(), 2u);
    const auto& shaverCards = screen->rows[0]->buttons;
    ASSERT_EQ(shaverCards.size(), 3u);
    // Two kinds of keys look alike. Ownership is a number under the tool and id run together,
    // "Skin_ShaverClassic"; the choice is a text under "Skin_Shaver" alone, whose value does put
    // an underscore before the id.
    EXPECT_EQ(PlayerPrefs::GetInt("Skin_ShaverClassic"), 1);  // free: owned without a tap
    EXPECT_EQ(PlayerPrefs::GetString("Skin_Shaver"), "Skin_Shaver_Classic");
    SkinBase* classic = CardOf(shaverCards, "Classic");
    SkinBase* candy = CardOf(shaverCards, "Candy");
    EXPECT_TRUE(classic->isUse);
    EXPECT_TRUE(classic->use->activeSelf());
    // The card's own button works only for an owned skin. A locked one is reached through its coin
    // or video button, and just the one that fits its unlock kind is shown.
    EXPECT_TRUE(classic->button->interactable);
    EXPECT_FALSE(candy->button->interactable);
    EXPECT_TRUE(candy->money->activeSelf());
    EXPECT_FALSE(candy->video->activeSelf());
    EXPECT_TRUE(CardOf(shaverCards, "Twin")->video->activeSelf());
    // Pictures not in use sit lower than the one in use.
    engine::ui::UpdateLayout();
    EXPECT_FLOAT_EQ(candy->skin->transform()->localPosition().y,
                    classic->skin->transform()->localPosition().y - SkinBase::kNotInUseDrop);
}

TEST_F(SkinsTest, ExactlyThePriceBuysTheSkinSelectsItAndClosesThePicker) {
    GameObject* screens = GameObject::Create("Screens");
    UIManager* ui = screens->AddComponent<UIManager>();
    ChangSkin* picker = ChangSkin::Build(MakeOverlayCanvas()->transform());
    // The tool exists before the purchase, so the test can see a skin change reach a tool that is
    // already showing.
    ToolSkin* tool = Shaver(1);
    picker->ChangeTool(ToolMode::Shaver);
    ASSERT_EQ(picker->cards.size(), 3u);
    EXPECT_TRUE(picker->but->gameObject()->activeSelf());
    picker->OnOpenUI();
    EXPECT_TRUE(ui->isOpenSkinUI);

    SkinBase* candy = CardOf(picker->cards, "Candy");
    // One coin short of the price of 100. The whole list of tips is compared, so a second tip or a
    // different one would fail as well.
    GameData::CoinFloat = 99;
    candy->OnUnlock();
    EXPECT_EQ(tips, (std::vector<TipsType>{TipsType::PurchaseFailed}));
    EXPECT_FALSE(candy->isUnlock);
    EXPECT_TRUE(ui->isOpenSkinUI);

    GameData::CoinFloat = 100;
    // The same card is tried again after the refusal. A purchase does everything in one call: it
    // takes the coins, stores ownership and choice, raises the tip, closes the picker and moves
    // the in-use mark.
    candy->OnUnlock();
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Skin_ShaverCandy"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Skin_Shaver"), "Skin_Shaver_Candy");
    EXPECT_EQ(tips.back(), TipsType::PurchaseSuccessful);
    EXPECT_FALSE(ui->isOpenSkinUI);
    EXPECT_TRUE(candy->isUse);
    EXPECT_FALSE(CardOf(picker->cards, "Classic")->isUse);
    // The tool took the skin at once: no split pictures, so its card picture.
    EXPECT_EQ(tool->spriteRenderer[0]->sprite, candy->info.img);

    // A tool without catalogue entries has nothing to pick from, so the button that opens the
    // picker is hidden.
    picker->ChangeTool(ToolMode::Lipstick);  // no skins for it
    EXPECT_FALSE(picker->but->gameObject()->activeSelf());
}

TEST_F(SkinsTest, AFailedVideoLeavesTheSkinLockedAndSaysSo) {
    ChangSkin* picker = ChangSkin::Build(MakeOverlayCanvas()->transform());
    picker->ChangeTool(ToolMode::Shaver);
    SkinBase* twin = CardOf(picker->cards, "Twin");
    twin->OnUnlock();  // no video network here: nothing comes back
    EXPECT_FALSE(twin->isUnlock);
    // Called by hand to play the part of the video's answer.
    twin->CallBack(false);
    // The default of -1 tells a stored 0 from a key that was never written, so this shows that the
    // failure itself was saved.
    EXPECT_EQ(PlayerPrefs::GetInt("Skin_ShaverTwin", -1), 0);
    EXPECT_EQ(tips.back(), TipsType::PurchaseFailed);
    EXPECT_TRUE(twin->video->activeSelf());
    // A failure does not use up the card: a later success unlocks the skin and also selects it.
    twin->CallBack(true);
    EXPECT_TRUE(twin->isUnlock);
    EXPECT_EQ(PlayerPrefs::GetString("Skin_Shaver"), "Skin_Shaver_Twin");
}

TEST_F(SkinsTest, ASkinDressesAsManyPartsAsItHasPicturesAndHidesTheRest) {
    struct Case {
        const char* id;
        int parts;
        int dressed;  // parts that get a picture; the rest are hidden
    };
    // Candy's single card picture dresses one of three parts and hides two. Twin's three pictures
    // are more than two parts need, so the last goes unused, and with four parts the fourth is
    // hidden.
    const Case cases[] = {{"Candy", 3, 1}, {"Twin", 2, 2}, {"Twin", 4, 3}};
    auto catalogue = CosmeticAppearance::Load();
    for (const Case& c : cases) {
        // Stored before the tool is made, because the tool reads the choice when it is switched
        // on.
        PlayerPrefs::SetString("Skin_Shaver", std::string("Skin_Shaver_") + c.id);
        ToolSkin* tool = Shaver(c.parts);
        auto pictures = catalogue->GetSprite(ToolMode::Shaver, c.id);
        for (int i = 0; i < c.parts; ++i) {
            bool dressed = i < c.dressed;
            EXPECT_EQ(tool->spriteRenderer[i]->enabled(), dressed) << c.id << " part " << i;
            if (dressed) {
                EXPECT_EQ(tool->spriteRenderer[i]->sprite, pictures[i]) << c.id << " part " << i;
            }
        }
    }
    // A chosen skin the catalogue does not know leaves the tool as it is.
    PlayerPrefs::SetString("Skin_Shaver", "Skin_Shaver_Gone");
    // An unknown id gives an empty picture list. Treated like a short list it would hide every
    // part, so the second part still being enabled shows that the tool was left alone.
    ToolSkin* tool = Shaver(2);
    EXPECT_TRUE(tool->spriteRenderer[1]->enabled());
    EXPECT_EQ(tool->spriteRenderer[0]->sprite, nullptr);
}

TEST_F(SkinsTest, TheHintDotFollowsTheCheapestUnboughtCoinSkin) {
    GameObject* entry = GameObject::Create("SkinEntry");
    entry->SetActive(false);
    auto* red = entry->AddComponent<RedTips>();
    // The dot is assigned while the entry is inactive, so it is in place when switching the entry
    // on sets its first state: hidden, as the balance is 0.
    red->dot = GameObject::Create("Dot", entry->transform());
    entry->SetActive(true);
    EXPECT_FALSE(red->dot->activeSelf());
    GameData::CoinFloat = 100;
    RedTips::OnShowRed(false);
    EXPECT_TRUE(red->dot->activeSelf());  // the shaver's Candy
    // With Candy owned, Pink at 150 is the cheapest skin left for coins. Twin does not count,
    // since it is unlocked by video.
    PlayerPrefs::SetInt("Skin_ShaverCandy", 1);
    RedTips::OnShowRed(false);
    EXPECT_FALSE(red->dot->activeSelf());  // the blush's 150 is out of reach
    // Exactly the price is enough, for the dot as for the purchase itself.
    GameData::CoinFloat = 150;
    RedTips::OnShowRed(false);
    EXPECT_TRUE(red->dot->activeSelf());
}

}  // namespace
}  // namespace salon
