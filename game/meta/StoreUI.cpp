/*
 * Builds the store screen in code and runs its cards, one for each section. StoreFront passes its
 * sections to InitDressUp or UpdateStore, and StoreItem::Init turns each into a price, a video
 * offer or MAX. A tap goes back to StoreFront::ClickUpgradeStore, directly for coins or from the
 * video's callback, and a successful upgrade redraws the cards before that call returns. The
 * screen also notes which other screens were up when it opened, so that leaving it can bring them
 * back.
 */
#include "game/meta/StoreUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/core/UIManager.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/TipsUI.h"
#include "game/meta/XLocalization.h"

namespace salon {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Looked up at each use, and null when the scene has no front, so callers check it before
// upgrading.
StoreFront* Front() { return engine::FindObjectOfType<StoreFront>(); }

void Tip(TipsType type) {
    if (TipsUI::OnShowTips.HasListeners()) TipsUI::OnShowTips.Invoke(type);
}

}  // namespace

std::string StoreUI::PlainNumber(float value) {
    // General form: whole numbers without decimals, others as short as they go.
    char buf[64];
    // Without this branch %g would keep six significant digits and print 1234567 as 1.23457e+06. A
    // price of 12.5 takes the other branch and stays 12.5.
    if (std::floor(value) == value && std::fabs(value) < 1e15f)
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    else
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}

// --- one card ---

void StoreItem::Init(const Section& section) {
    // All three states go off first, since a redraw may move the card from one to another and the
    // branches below only switch on.
    for (const auto& o : {NotObj, CanObj, VideoObj})
        if (o) o->SetActive(false);
    // Levels are stored from 0 but shown from 1, so the starting look reads as level 1.
    if (txt_Level) txt_Level->text = XLocalization::Get("level") + " " + std::to_string(section.level + 1);
    if (image_Sprite && StoreId >= 0 && StoreId < static_cast<int>(StoreSprite.size()))
        image_Sprite->sprite = StoreSprite[StoreId];
    const bool belowTop = section.level < section.HighestLevel() && section.level >= 0;
    tooDear_ = false;
    // The roll is repeated at each Init, so a redraw caused by another section's upgrade can also
    // turn this card into an offer. A section whose video key is set gets no further one.
    if (engine::Random::Range(0, 10) == 0 && belowTop &&
        engine::PlayerPrefs::GetInt(StoreFront::VideoKey(StoreId), 0) == 0)
        isVideo = true;  // the offer stays until it is used
    // An offer returns before the price is looked at, so the card can be tapped whatever the
    // player's coins are, and tooDear_ stays false.
    if (isVideo) {
        if (VideoObj) VideoObj->SetActive(true);
        if (txt_Money) txt_Money->text = XLocalization::Get("FREE");
        isCanClcik = true;
        return;
    }
    if (belowTop) {
        // The next level's price decides the state, and holding exactly that amount counts as
        // affordable: with 300 coins a price of 300 shows the Can state, 301 the Not state.
        money = section.SectionObj[section.level + 1].UnclockCoin;
        const bool affordable = money <= GameData::CoinFloat;
        if (GameObject* state = (affordable ? CanObj : NotObj).get()) state->SetActive(true);
        isCanClcik = affordable;
        tooDear_ = !affordable;
        if (txt_Money) txt_Money->text = "$ " + StoreUI::PlainNumber(money);
    } else {
        if (NotObj) NotObj->SetActive(true);
        isCanClcik = false;
        if (txt_Money) txt_Money->text = "MAX";
    }
}

void StoreItem::Click() {
    if (!isCanClcik) {
        // A card at its top says MAX and stays still; one too dear says why.
        if (tooDear_) Tip(TipsType::PurchaseFailed);
        return;
    }
    // Copied before anything runs, because both the upgrade's redraw and the video's callback can
    // change isVideo, and the event below must report the kind of button that was tapped.
    const bool video = isVideo;
    if (video) {
        // The callback goes through a Ref and does nothing if the card no longer exists when the
        // video reports.
        engine::Ref<StoreItem> self(this);
        SDKBinding::Get()->PlayVideo(
            [self](bool success) {
                if (StoreItem* item = self.get()) item->CallBack(success);
            },
            "奖励_商店装饰升级");
    } else {
        StoreFront* front = Front();
        // On success the front has already redrawn this card through Init, so its fields now
        // describe the level after the purchase.
        const bool bought = front && front->ClickUpgradeStore(StoreId, false);
        PlayPressed();
        Tip(bought ? TipsType::PurchaseSuccessful : TipsType::PurchaseFailed);
    }
    // Sent for each tap on a clickable card, whether or not the purchase or video succeeded.
    SDKBinding::Get()->Analystic_EventCount(
        "mirabo_game_buttonclick",
        AnalyticsValues{{"buttontype", std::string("商店页btn")},
                        {"buttonname", std::string(video ? "视频升级" : "升级")},
                        {"buttonid", "ClickStoreUpgrade" + std::to_string(StoreId) + (video ? "VideoBtn" : "Btn")}});
}

void StoreItem::CallBack(bool Success) {
    if (!Success) return;
    // One upgrade per offer, however often the video reports a reward.
    if (!isVideo || engine::PlayerPrefs::GetInt(StoreFront::VideoKey(StoreId), 0) != 0) return;
    PlayPressed();
    // The watched video is recorded in one of two ways: as a flag in the new ads mode, otherwise
    // as a time AdsTime seconds from now.
    if (GameData::AdsModeIsNew)
        engine::PlayerPrefs::SetInt(PrefKeys::ThisLevelJumpAds, 1);
    else
        GameData::SetLastDateTime(engine::DateTime::Now().AddSeconds(GameData::AdsTime));
    // Cleared before the upgrade as well, or the redraw inside it would take the video branch and
    // show the offer again.
    isVideo = false;
    // Stored before the upgrade: the upgrade redraws the cards, and this
    // card must not roll a second video offer for the section.
    engine::PlayerPrefs::SetInt(StoreFront::VideoKey(StoreId), 1);
    StoreFront* front = Front();
    const bool upgraded = front && front->ClickUpgradeStore(StoreId, true);
    if (upgraded) Tip(TipsType::PurchaseSuccessful);
}

void StoreItem::PlayPressed() {
    engine::Transform* t = transform();
    // Back to full size first, so a tap during an earlier press does not start from a shrunken
    // card. The whole press takes 0.08 + 0.12 = 0.2 seconds.
    t->SetLocalScale({1, 1, 1});
    engine::Sequence::Create()
        .Append(engine::Tween::DOScale(t, 0.9f, 0.08f))
        .Append(engine::Tween::DOScale(t, 1.0f, 0.12f));
}

// --- the screen ---

void StoreUI::ShowCoins() {
    const std::string coins = PlainNumber(GameData::CoinFloat);
    if (txt_SCoin) txt_SCoin->text = coins;
    if (txt_Coin) txt_Coin->text = coins;
}

// Replaces all cards, so calling it again does not leave two for one section. An unused video
// offer lives only in its card and goes with it; the new card rolls afresh.
void StoreUI::InitDressUp(const std::vector<Section>& sections) {
    ShowCoins();
    for (const auto& old : stores)
        if (old) engine::Destroy(old->gameObject());
    stores.clear();
    StoreItem* templ = cardTemplate.get();
    RectTransform* into = parent.get();
    if (!templ || !into) {
        engine::Debug::LogError("StoreUI on \"" + gameObject()->name + "\" has no card template or card row");
        return;
    }
    for (const Section& s : sections) {
        GameObject* copy = engine::Instantiate(templ->gameObject(), into->transform());
        auto* card = copy ? copy->GetComponent<StoreItem>() : nullptr;
        if (!card) continue;
        // The template is kept inactive, so each copy has to be switched on.
        copy->SetActive(true);
        // The id must be set before Init, which uses it to pick the picture and to read the
        // section's video key.
        card->StoreId = s.id;
        card->Init(s);
        stores.emplace_back(card);
    }
}

// Matches cards to sections by id and keeps the card objects, so an open video offer survives the
// redraw.
void StoreUI::UpdateStore(const std::vector<Section>& sections) {
    ShowCoins();
    for (const Section& s : sections)
        for (const auto& card : stores)
            if (card && card->StoreId == s.id) card->Init(s);
}

void StoreUI::OnEnable() {
    // Opening from the start screen puts it away first; any other screen
    // that is still up is the one to come back to.
    openedOver_.clear();
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    const engine::Ref<GameObject> screens[] = {
        ui->gameUI ? engine::Ref<GameObject>(ui->gameUI->gameObject()) : engine::Ref<GameObject>(),
        ui->resultUI, ui->dressUpUI, ui->ornamentsUI, ui->sSpecialUI};
    // The screens are only noted here, not hidden. The store itself is left out, or closing it
    // would switch it on again.
    for (const auto& screen : screens)
        if (screen && screen.get() != gameObject() && screen->activeSelf()) openedOver_.push_back(screen);
}

void StoreUI::ClickNext() {
    std::vector<engine::Ref<GameObject>> back;
    // Taking the list out empties the member, so a later close cannot reuse it. Entries whose
    // screen has since gone do not count as something to return to.
    back.swap(openedOver_);
    bool overAnother = false;
    for (const auto& screen : back)
        if (screen) overAnother = true;
    UIManager* ui = UIManager::instance.get();
    // Only the main store screen with nothing behind it hands over to the UIManager; otherwise the
    // store switches itself off and the noted screens on.
    if (ui && !overAnother && ui->storeUI.get() == gameObject()) {
        ui->ShowStoreUI(false);  // the start screen, as the player left it
        return;
    }
    gameObject()->SetActive(false);
    for (const auto& screen : back)
        if (screen) screen->SetActive(true);
}

// --- the screen's layout ---

namespace {

using namespace metaui;

// A price pill in one of the card's three states.
GameObject* PricePill(const char* name, engine::Transform* card, const char* picture) {
    RectTransform* pill = Element(name, card, {220, 68}, {0.5f, 0.0f}, {0, 46});
    Picture(pill, picture);
    return pill->gameObject();
}

StoreItem* CardTemplate(engine::Transform* parent, const std::vector<Section>& sections) {
    RectTransform* card = Element("StoreCard", parent, {300, 290});
    Picture(card, "Texture/UI/Panel/Card", true)->preserveAspect = false;
    auto* item = card->gameObject()->AddComponent<StoreItem>();
    RectTransform* picture = Element("Picture", card->transform(), {180, 160}, {0.5f, 1.0f}, {0, -122});
    item->image_Sprite = Picture(picture, "");
    item->txt_Level = Label(Element("Level", card->transform(), {260, 44}, {0.5f, 1.0f}, {0, -26}), 30);
    item->NotObj = PricePill("Not", card->transform(), "Texture/UI/Button/PillGrey");
    item->CanObj = PricePill("Can", card->transform(), "Texture/UI/Button/PillGreen");
    item->VideoObj = PricePill("Video", card->transform(), "Texture/UI/Button/PillYellow");
    RectTransform* badge = Element("Badge", item->VideoObj->transform(), {56, 56}, {0.0f, 0.5f}, {10, 0});
    Picture(badge, "Texture/UI/VideoBadge");
    // One label serves all three pills. It hangs on the card at their shared place, since a label
    // inside a pill would vanish when that state is switched off.
    item->txt_Money = Label(Element("Money", card->transform(), {220, 68}, {0.5f, 0.0f}, {0, 46}), 30,
                            engine::Color::white());
    for (const Section& s : sections) {
        // The array is indexed by section id, so it grows to the largest one: ids 0, 1 and 5 give
        // six slots, with 2 to 4 left empty. A negative id neither grows it nor gets a picture.
        if (static_cast<int>(item->StoreSprite.size()) <= s.id) item->StoreSprite.resize(s.id + 1);
        if (s.id >= 0) item->StoreSprite[s.id] = engine::Resources::TryLoad<engine::Sprite>(s.card);
    }
    // A card made from it answers its own taps: the copy's listener calls the copy.
    card->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(item, &StoreItem::Click);
    // Stays off as a pattern for InitDressUp and is never shown as a card itself.
    card->gameObject()->SetActive(false);
    return item;
}

}  // namespace

// Returns the screen switched off and without cards; they come with the first InitDressUp. The
// sections passed here only supply the template's pictures.
StoreUI* StoreUI::Build(engine::Transform* canvas, const std::vector<Section>& sections) {
    RectTransform* rt = FullScreen("StoreUI", canvas);
    GameObject* root = rt->gameObject();
    Picture(rt, "Texture/UI/Panel/Popup", true)->preserveAspect = false;
    Localized(Label(Element("Title", root->transform(), {640, 100}, {0.5f, 1.0f}, {0, -90}), 52), "StoreTitle");

    RectTransform* coins = Element("Coins", root->transform(), {260, 80}, {0.5f, 1.0f}, {0, -180});
    Picture(Element("Coin", coins->transform(), {64, 64}, {0.0f, 0.5f}, {40, 0}), "Texture/UI/Coin");
    engine::Text* coinText = Label(Element("Amount", coins->transform(), {170, 70}, {1.0f, 0.5f}, {-85, 0}), 40);

    // Three rows of two cards between the coins and the start button.
    RectTransform* grid = Element("Cards", root->transform(), {640, 910}, {0.5f, 1.0f}, {0, -695});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Two columns take 2 * 300 + 30 = 630 of the 640 width, and three rows 3 * 290 + 2 * 16 = 902
    // of the 910 height. Larger cells or a fourth row need a larger grid.
    layout->cellSize = {300, 290};
    layout->spacing = {30, 16};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = engine::TextAnchor::UpperCenter;

    // Back to where the store was opened from.
    RectTransform* next = Element("Next", root->transform(), {300, 110}, {0.5f, 0.0f}, {0, 90});
    Picture(next, "Texture/UI/Button/PillPink", true);
    Localized(Label(Element("Label", next->transform(), {280, 90}), 40, engine::Color::white()), "Back");
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();

    auto* ui = root->AddComponent<StoreUI>();
    ui->cardTemplate = CardTemplate(root->transform(), sections);
    ui->parent = grid;
    ui->txt_Coin = coinText;
    engine::Ref<StoreUI> self(ui);
    nextButton->onClick.AddListener([self] {
        if (StoreUI* s = self.get()) s->ClickNext();
    });
    root->SetActive(false);
    return ui;
}

}  // namespace salon
