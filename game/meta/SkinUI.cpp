/*
 * Runs the skin cards, the full catalogue screen, the hint dot and the in-level picker. SkinUI
 * makes a row for each tool and SkinItem a card for each skin, while ChangSkin fills one list for
 * the current tool and reuses its cards. Buying or choosing on a card writes the preferences and
 * then raises OnClickToUse, at which the cards of that tool read their state again. Purchase
 * results go out through TipsUI::OnShowTips, which the picker also hears. The stored preferences
 * are the shared state, so they must be written before an event is raised.
 */
#include "game/meta/SkinUI.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/UIManager.h"
#include "game/meta/StoreUI.h"
#include "game/meta/XLocalization.h"
#include "game/meta/MetaLayout.h"
#include "game/tools/InputUnified.h"

namespace salon {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// --- one card ---

// The card's controls, found by name. A card may be set up before it wakes
// (its row is built while the screen itself is waking), so both look.
void SkinBase::FindParts() {
    // Awake and OnInit both come here, in either order. Without this guard the listeners below
    // would be added twice, and one tap would choose the skin twice.
    if (partsFound_) return;
    partsFound_ = true;
    engine::Transform* t = transform();
    auto child = [t](const char* name) -> GameObject* {
        engine::Transform* c = t->Find(name);
        return c ? c->gameObject() : nullptr;
    };
    // A control that is already set is kept; the search by name only fills the gaps. A child that
    // does not exist leaves the field empty, and later code checks for that.
    if (!money) money = child("money");
    if (!video) video = child("video");
    if (!use) use = child("use");
    if (!skin)
        if (GameObject* s = child("skin")) skin = s->GetComponent<engine::Image>();
    if (!button) button = GetComponent<engine::Button>();
    engine::Ref<SkinBase> self(this);
    if (button) button->onClick.AddListener([self] {
        if (self) self->UseAddListener();
    });
    // This event is shared by the cards of all tools, so OnChanged filters by mode. The handle is
    // kept so that OnDestroy can take the listener off again.
    changedHandle_ = SkinItem::OnClickToUse.Add([self](ToolMode m) {
        if (self) self->OnChanged(m);
    });
}

void SkinBase::Awake() { FindParts(); }

void SkinBase::OnDestroy() { SkinItem::OnClickToUse.Remove(changedHandle_); }

// Binds the card to a skin and reads its state from the preferences. It may run many times on one
// card, since the picker hands old cards to new tools.
void SkinBase::OnInit(ToolMode m, int index, const ToolsInfo& skinInfo) {
    gameObject()->SetActive(true);
    FindParts();
    // The resting place is read once only. SetShowTran lowers the picture of a card not in use, so
    // reading it again on reuse would take the lowered place as the default and sink the picture
    // further each time.
    if (skin && !defaultKept_) {
        // Interface pictures are placed by their anchored position.
        auto* rt = skin->GetComponent<RectTransform>();
        default_pos = rt ? Vector3{rt->anchoredPosition().x, rt->anchoredPosition().y, 0}
                         : skin->transform()->localPosition();
        defaultKept_ = true;
    }
    mode = m;
    _index = index;
    info = skinInfo;
    // Only a stored 1 counts as owned; a missing entry and the 0 left by a failed purchase both
    // read as locked.
    isUnlock = PlayerPrefs::GetInt(SkinPrefs::OwnedKey(mode, info.id), 0) == 1;
    isUse = PlayerPrefs::GetString(SkinPrefs::UseKey(mode), "") == SkinPrefs::UseValue(mode, info.id);
    if (skin) skin->sprite = info.img;
    if (!buyWired_) {
        GameObject* control = info.unlock == UnlockType::Video ? video.get()
                              : info.unlock == UnlockType::Money ? money.get()
                                                                 : nullptr;
        if (auto* buy = control ? control->GetComponent<engine::Button>() : nullptr) {
            engine::Ref<SkinBase> self(this);
            buy->onClick.AddListener([self] {
                if (self) self->OnUnlock();
            });
            buyWired_ = true;
        }
    }
    SetShowTran();
}

// Brings the controls in line with info, isUnlock and isUse. Call it after changing any of these,
// since nothing else redraws the card.
void SkinBase::SetShowTran() {
    switch (info.unlock) {
        case UnlockType::Video:
            if (video) video->SetActive(!isUnlock);
            if (money) money->SetActive(false);
            break;
        case UnlockType::Money:
            if (money) {
                // The price control goes away once the skin is owned. Its label is still filled,
                // so the text fits the present skin on a reused card.
                money->SetActive(!isUnlock);
                if (auto* price = money->GetComponentInChildren<engine::Text>(true))
                    price->text = std::to_string(info.number);
            }
            if (video) video->SetActive(false);
            break;
        case UnlockType::none:
            if (money) money->SetActive(false);
            if (video) video->SetActive(false);
            // A skin with no unlock step is recorded as owned as soon as its card is set up, so
            // code that reads the preference agrees with the card.
            PlayerPrefs::SetInt(SkinPrefs::OwnedKey(mode, info.id), 1);
            PlayerPrefs::Save();
            isUnlock = true;
            break;
    }
    if (use) use->SetActive(isUse);
    // A locked card cannot be chosen by tapping it; only its money or video control answers.
    if (button) button->interactable = isUnlock;
    if (skin) {
        Vector3 p = default_pos;
        // Taken from a copy of the resting place, so repeated refreshes do not add up.
        if (!isUse) p.y -= kNotInUseDrop;
        if (auto* rt = skin->GetComponent<RectTransform>())
            rt->SetAnchoredPosition({p.x, p.y});
        else
            skin->transform()->SetLocalPosition(p);
    }
}

// Starts the purchase that fits the skin's unlock kind. Money settles within this call, while a
// video reports through its callback, which may come after this method has returned.
void SkinBase::OnUnlock() {
    switch (info.unlock) {
        case UnlockType::Video: {
            engine::Ref<SkinBase> self(this);
            SDKBinding::Get()->PlayVideo(
                [self](bool ok) {
                    // The card may have been destroyed while the video played, so it is looked up
                    // again and the result dropped if it is gone.
                    if (SkinBase* card = self.get()) {
                        card->CallBack(ok);
                        card->SetShowTran();
                    }
                },
                "购买皮肤");
            break;
        }
        case UnlockType::Money:
            // The price is passed as a negative change: a skin for 100 asks for -100. A false
            // result means the coins were not taken, so the skin stays locked and only the failure
            // tip is shown.
            if (GameData::UpdateCoin(-static_cast<float>(info.number)))
                CallBack(true);
            else
                TipsUI::OnShowTips.Invoke(TipsType::PurchaseFailed);
            break;
        case UnlockType::none:
            CallBack(true);
            break;
    }
    // Redraws at once for the paths that settle here. For a video still playing it shows the
    // unchanged state, and the callback redraws later.
    SetShowTran();
}

// Records the outcome of a purchase, puts a newly bought skin on and announces the result.
void SkinBase::CallBack(bool succ) {
    // A skin once owned stays owned: a video's late failure, or a second
    // report of its reward, changes nothing.
    if (PlayerPrefs::GetInt(SkinPrefs::OwnedKey(mode, info.id), 0) == 1 && (!succ || info.unlock == UnlockType::Video)) {
        // Leaves before the choice and the tip. If a video reports its reward twice, the first
        // report stores 1 and puts the skin on; the second ends here, so it cannot undo another
        // choice made in between.
        isUnlock = true;
        return;
    }
    PlayerPrefs::SetInt(SkinPrefs::OwnedKey(mode, info.id), succ ? 1 : 0);
    PlayerPrefs::Save();
    isUnlock = succ;
    // The new skin is stored as the one in use before the success tip goes out, because ChangSkin
    // closes its panel on that tip.
    if (succ) UseAddListener();
    TipsUI::OnShowTips.Invoke(succ ? TipsType::PurchaseSuccessful : TipsType::PurchaseFailed);
}

void SkinBase::UseAddListener() {
    // The preference must be written before the event: OnChanged compares each card with the
    // stored value, and the old one would leave the mark where it was.
    PlayerPrefs::SetString(SkinPrefs::UseKey(mode), SkinPrefs::UseValue(mode, info.id));
    PlayerPrefs::Save();
    SkinItem::OnClickToUse.Invoke(mode);
}

void SkinBase::OnChanged(ToolMode mo) {
    if (mo != mode) return;
    // The newly chosen card and the one that was in use both get this event, so the mark moves
    // without either knowing the other.
    isUse = PlayerPrefs::GetString(SkinPrefs::UseKey(mode), "") == SkinPrefs::UseValue(mode, info.id);
    SetShowTran();
}

// Adds to the card's own tap listener and does not replace it. Each call adds one more, so a
// reused card must not be given the same action again.
void SkinBase::OnClickAdd(std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

// --- one row ---

void SkinItem::OnInit(const SkinData& data) {
    if (auto* layout = grid ? grid->GetComponent<engine::GridLayoutGroup>() : nullptr) {
        // Seven percent of the screen width on each side, cut to whole pixels: a width of 720
        // gives 50.4, so 50.
        const int margin = static_cast<int>(engine::Screen::width() * 0.07f);
        layout->padding.left = margin;
        layout->padding.right = margin;
    }
    toolMode = data.toolMode;
    // A tool with no stored choice gets its first skin. This must come before the cards are made,
    // since each card reads the choice in its OnInit. A tool with no skins is left without an
    // entry.
    if (!PlayerPrefs::HasKey(SkinPrefs::UseKey(toolMode)) && !data.info.empty()) {
        PlayerPrefs::SetString(SkinPrefs::UseKey(toolMode), SkinPrefs::UseValue(toolMode, data.info.front().id));
        PlayerPrefs::Save();
    }
    SkinBase* templ = cardTemplate.get();
    if (!templ || !grid) return;
    for (const ToolsInfo& skin : data.info) {
        GameObject* copy = engine::Instantiate(templ->gameObject(), grid->transform());
        auto* card = copy ? copy->GetComponent<SkinBase>() : nullptr;
        if (!card) continue;
        buttons.emplace_back(card);
        // The index is the card's place in buttons, counted from 0. The card was just added, hence
        // the minus one; a copy that failed takes no index.
        card->OnInit(toolMode, static_cast<int>(buttons.size()) - 1, skin);
    }
}

// --- the catalogue screen ---

void SkinUI::Awake() {
    engine::Ref<SkinUI> self(this);
    if (back) back->onClick.AddListener([self] {
        if (self) self->OnClickBack();
    });
    // Loaded before SetLayout, which makes no rows without a catalogue.
    catalogue = CosmeticAppearance::Load();
    SetLayout();
}

void SkinUI::SetLayout() {
    if (auto* layout = grid ? grid->GetComponent<engine::GridLayoutGroup>() : nullptr)
        layout->cellSize = {850.0f * kDesignToCanvas, 500.0f * kDesignToCanvas};
    if (!catalogue || !rowTemplate || !grid) return;
    for (const SkinData& data : catalogue->skinDatas) {
        GameObject* copy = engine::Instantiate(rowTemplate->gameObject(), grid->transform());
        auto* row = copy ? copy->GetComponent<SkinItem>() : nullptr;
        if (!row) continue;
        // Build hides the row template, and its copies start hidden too, so each must be switched
        // on.
        copy->SetActive(true);
        rows.emplace_back(row);
        row->OnInit(data);
    }
}

void SkinUI::LateUpdate() {
    // Read afresh each frame, so a purchase shows without any signal to this screen.
    if (coinText) coinText->text = StoreUI::PlainNumber(GameData::CoinFloat);
}

void SkinUI::OnClickBack() {
    gameObject()->SetActive(false);
    if (UIManager* ui = UIManager::instance.get())
        if (GameObject* store = ui->storeUI.get())
            if (auto* screen = store->GetComponent<StoreUI>()) screen->UpdateStore({});
    // Asks the dot to count again, as skins may have been bought here. The callback is empty when
    // no dot is awake, so it is tested first.
    if (RedTips::OnShowRed) RedTips::OnShowRed(false);
}

// --- the hint dot ---

void RedTips::Awake() {
    engine::Ref<RedTips> self(this);
    // One shared slot, not a list: the dot that woke last receives the calls.
    OnShowRed = [self](bool b) {
        if (self) self->ShowRed(b);
    };
}

void RedTips::OnEnable() { ShowRed(false); }

// Empties the slot, which is why callers test it before use.
void RedTips::OnDestroy() { OnShowRed = nullptr; }

// The argument is not used. The dot is worked out anew at each call: it shows when at least one
// Money skin is not owned and costs no more than the present coins.
void RedTips::ShowRed(bool) {
    bool any = false;
    if (auto catalogue = CosmeticAppearance::Load())
        for (const SkinData& data : catalogue->skinDatas) {
            // With 100 coins a skin priced at 100 counts, and with 99 it does not. Video skins
            // have no bearing on the dot.
            for (const ToolsInfo& skin : data.info)
                if (skin.unlock == UnlockType::Money && skin.number <= GameData::CoinFloat &&
                    PlayerPrefs::GetInt(SkinPrefs::OwnedKey(data.toolMode, skin.id), 0) != 1) {
                    any = true;
                    break;
                }
            // The inner break leaves only the loop over one tool's skins; this one ends the search
            // over tools.
            if (any) break;
        }
    if (dot) dot->SetActive(any);
}

// --- the in-level picker ---

void ChangSkin::Awake() {
    // Remembers the open position while the panel still stands there. After OnClose the panel is
    // at kHiddenY, and reading it then would make opening slide it nowhere.
    if (panel) defVer = panel->transform()->localPosition();
    catalogue = CosmeticAppearance::Load();
    engine::Ref<ChangSkin> self(this);
    OnChangeTool = [self](ToolMode m) {
        if (self) self->ChangeTool(m);
    };
    // Buttons that are missing are skipped, and the picker is checked at each tap, so the
    // listeners do nothing once it is gone.
    auto wire = [self](engine::Button* b, void (ChangSkin::*action)()) {
        if (b) b->onClick.AddListener([self, action] {
            if (ChangSkin* c = self.get()) (c->*action)();
        });
    };
    wire(openButton.get(), &ChangSkin::OnOpenUI);
    wire(closeButton.get(), &ChangSkin::OnCloseUI);
    wire(background.get(), &ChangSkin::OnCloseUI);
    if (but) wire(but->GetComponent<engine::Button>(), &ChangSkin::ButtonAnim);
    tipsHandle_ = TipsUI::OnShowTips.Add([self](TipsType t) {
        if (self) self->OnBuy(t);
    });
}

void ChangSkin::OnDestroy() {
    TipsUI::OnShowTips.Remove(tipsHandle_);
    // The picker that goes takes its tool-change listener with it.
    OnChangeTool = nullptr;
}

void ChangSkin::OnEnable() { ShowCoins(); }

void ChangSkin::ShowCoins() {
    if (coinText) coinText->text = StoreUI::PlainNumber(GameData::CoinFloat);
}

// Refills the picker for another tool. The panel is closed first, so its cards do not change while
// they are on view.
void ChangSkin::ChangeTool(ToolMode mode) {
    OnClose();
    const SkinData* data = catalogue ? catalogue->GetSkinData(mode) : nullptr;
    if (!data) {
        // A tool outside the catalogue has nothing to choose from, so the side button is hidden as
        // well. The old cards stay in place for the next tool that has skins.
        if (but) but->gameObject()->SetActive(false);
        return;
    }
    for (const auto& c : cards)
        if (c) {
            c->gameObject()->SetActive(false);
            // Old cards are hidden and kept for reuse. If a tool with four skins is followed by
            // one with three, three cards are set up again and the fourth stays hidden in spare.
            spare.push_back(c);
        }
    cards.clear();
    engine::Ref<ChangSkin> self(this);
    // Until a skin of this tool has been chosen the tool wears its own
    // pictures, which are its first (default) skin: that card shows the mark.
    const bool noneChosen = !PlayerPrefs::HasKey(SkinPrefs::UseKey(mode));
    for (const ToolsInfo& skin : data->info) {
        SkinBase* card = nullptr;
        // Takes spare cards from the front and drops references whose card no longer exists, until
        // a live one turns up or none is left.
        while (!card && !spare.empty()) {
            card = spare.front().get();
            spare.erase(spare.begin());
        }
        const bool reused = card != nullptr;
        if (!card && cardTemplate && list) {
            GameObject* copy = engine::Instantiate(cardTemplate->gameObject(), list->transform());
            card = copy ? copy->GetComponent<SkinBase>() : nullptr;
        }
        if (!card) continue;
        cards.emplace_back(card);
        // Also switches the card on again, since a spare one was hidden above.
        card->OnInit(mode, 0, skin);
        // Compares addresses, so only the first entry can match. The mark is set on the card alone
        // and no preference is written, so the tool still counts as having no choice made.
        if (noneChosen && &skin == &data->info.front()) {
            card->isUse = true;
            card->SetShowTran();
        }
        // Choosing a skin closes the panel (once per card, reused or not).
        if (!reused)
            card->OnClickAdd([self] {
                if (self) self->OnCloseUI();
            });
    }
    // OnClose hid the button at the top of this method; it comes back once the cards are ready.
    if (but) but->gameObject()->SetActive(true);
}

// Slides the panel up to the place noted in Awake and sends the side button back to its closed
// position.
void ChangSkin::OnOpenUI() {
    if (panel) engine::Tween::DOLocalMoveY(panel->transform(), defVer.y, kSlideSeconds);
    if (UIManager* ui = UIManager::instance.get()) ui->isOpenSkinUI = true;
    if (background) background->gameObject()->SetActive(true);
    ButtonCloseAnim();
}

// The animated way to close, used by the close button, the background, a chosen skin and a
// purchase.
void ChangSkin::OnCloseUI() {
    if (panel) engine::Tween::DOLocalMoveY(panel->transform(), kHiddenY, kSlideSeconds);
    if (UIManager* ui = UIManager::instance.get()) ui->isOpenSkinUI = false;
    if (background) background->gameObject()->SetActive(false);
    ButtonCloseAnim();
}

// Closes at once, without sliding the panel, for a new tool or a freshly built picker. It also
// hides the side button, which ChangeTool shows again if the tool has skins.
void ChangSkin::OnClose() {
    if (panel) panel->transform()->SetLocalPosition({0, kHiddenY, 0});
    if (UIManager* ui = UIManager::instance.get()) ui->isOpenSkinUI = false;
    if (background) background->gameObject()->SetActive(false);
    if (but) but->gameObject()->SetActive(false);
    if (rightUI) rightUI->SetActive(false);
    if (leftUI) leftUI->SetActive(true);
    ButtonOpenAnim();
}

void ChangSkin::ButtonOpenAnim() {
    // Without the button or its target place there is no move, and the two side objects keep their
    // state.
    if (!but || !butOpen) return;
    engine::Ref<ChangSkin> self(this);
    engine::Tween::DOLocalMove(but->transform(), butOpen->transform()->localPosition(), kSlideSeconds)
        .OnComplete([self] {
            if (!self) return;
            // The sides swap only when the move ends, so rightUI being active tells that the
            // button has arrived at its open place.
            if (self->rightUI) self->rightUI->SetActive(true);
            if (self->leftUI) self->leftUI->SetActive(false);
        });
}

void ChangSkin::ButtonCloseAnim() {
    if (!but || !butClose) return;
    engine::Ref<ChangSkin> self(this);
    engine::Tween::DOLocalMove(but->transform(), butClose->transform()->localPosition(), kSlideSeconds)
        .OnComplete([self] {
            if (!self) return;
            if (self->rightUI) self->rightUI->SetActive(false);
            if (self->leftUI) self->leftUI->SetActive(true);
        });
}

void ChangSkin::ButtonAnim() {
    // Reads the state from rightUI, which changes at the end of a move. A second tap during the
    // opening slide therefore starts opening again and does not turn back.
    if (rightUI && rightUI->activeSelf())
        ButtonCloseAnim();
    else
        ButtonOpenAnim();
}

// Tells whether the present touch is on this picker. Other interface elements do not count, so a
// touch on them still lets Update draw the button back.
bool ChangSkin::PointerOverPanel() const {
    if (!InputUnified::IsTouching() || !InputUnified::IsOverUI()) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::PointerEventData data;
    data.position = {InputUnified::MousePosition().x, InputUnified::MousePosition().y};
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // A hit counts on the picker's own object or on anything below it, such as a card or the side
    // button.
    for (const auto& hit : hits)
        if (GameObject* go = hit.gameObject.get())
            if (go == gameObject() || go->transform()->IsChildOf(transform())) return true;
    return false;
}

void ChangSkin::Update() {
    // Only a new press while the button is out draws it back. A press on the picker is left to the
    // control under it.
    if (InputUnified::GetMouseDown() && rightUI && rightUI->activeSelf() && !PointerOverPanel()) ButtonCloseAnim();
}

void ChangSkin::OnBuy(TipsType tips) {
    // The event carries other tips too, failures among them; those leave the panel open so that
    // another skin can be tried.
    if (tips != TipsType::PurchaseSuccessful) return;
    OnCloseUI();
    ShowCoins();
}

// --- layouts ---

namespace {

using namespace metaui;

// A card: the skin picture, the price and video controls, the in-use mark.
SkinBase* CardTemplate(engine::Transform* parent, Vector2 size) {
    // The lower-case child names "skin", "money", "video" and "use" are those FindParts looks for.
    // A renamed child would leave its field empty and its control dead.
    RectTransform* card = Element("SkinCard", parent, size);
    Picture(card, "Texture/UI/Panel/Card", true)->preserveAspect = false;
    card->gameObject()->AddComponent<engine::Button>();
    // Sized from the card: at 104 x 210 the picture gets 72.8 x 115.5 and sits 21 above the
    // centre, which leaves room for the control at the bottom.
    RectTransform* picture = Element("skin", card->transform(), {size.x * 0.7f, size.y * 0.55f}, {0.5f, 0.5f},
                                     {0, size.y * 0.1f});
    Picture(picture, "");
    RectTransform* price = Element("money", card->transform(), {size.x * 0.8f, 56}, {0.5f, 0.0f}, {0, 40});
    Picture(price, "Texture/UI/Button/PillGreen", true);
    price->gameObject()->AddComponent<engine::Button>();
    Picture(Element("Coin", price->transform(), {40, 40}, {0.0f, 0.5f}, {28, 0}), "Texture/UI/CoinSmall");
    // The only text under "money", and so the one SetShowTran finds and fills with the price.
    Label(Element("Price", price->transform(), {size.x * 0.5f, 50}, {0.5f, 0.5f}, {14, 0}), 28,
          engine::Color::white());
    // Takes the same place as the price control. SetShowTran shows at most one of the two,
    // according to the unlock kind.
    RectTransform* videoButton = Element("video", card->transform(), {size.x * 0.8f, 56}, {0.5f, 0.0f}, {0, 40});
    Picture(videoButton, "Texture/UI/Button/PillYellow", true);
    videoButton->gameObject()->AddComponent<engine::Button>();
    Picture(Element("Badge", videoButton->transform(), {44, 44}), "Texture/UI/VideoBadge");
    RectTransform* inUse = Element("use", card->transform(), {56, 56}, {1.0f, 1.0f}, {-34, -34});
    Picture(inUse, "Texture/UI/Tick");
    auto* item = card->gameObject()->AddComponent<SkinBase>();
    // The template itself is not shown; OnInit switches each copy on.
    card->gameObject()->SetActive(false);
    return item;
}

}  // namespace

SkinUI* SkinUI::Build(engine::Transform* canvas) {
    RectTransform* root = FullScreen("SkinUI", canvas);
    // Hidden before SkinUI is added, so Awake does not run until the fields it needs have been
    // filled.
    root->gameObject()->SetActive(false);
    Picture(root, "Texture/UI/Panel/Popup", true)->preserveAspect = false;
    Localized(Label(Element("Title", root->transform(), {600, 100}, {0.5f, 1.0f}, {0, -90}), 52), "SkinsTitle");
    RectTransform* backButton = Element("Back", root->transform(), {110, 110}, {0.0f, 1.0f}, {80, -90});
    Picture(backButton, "Texture/UI/Button/Back", true);
    auto* backB = backButton->gameObject()->AddComponent<engine::Button>();
    RectTransform* coins = Element("Coins", root->transform(), {240, 70}, {1.0f, 1.0f}, {-100, -90});
    Picture(Element("Coin", coins->transform(), {56, 56}, {0.0f, 0.5f}, {34, 0}), "Texture/UI/Coin");
    engine::Text* coinLabel = Label(Element("Amount", coins->transform(), {160, 64}, {1.0f, 0.5f}, {-80, 0}), 36);

    RectTransform* rowsArea = Element("Rows", root->transform(), {680, 1060}, {0.5f, 0.5f}, {0, -70});
    rowsArea->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = rowsArea->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Anchor and pivot both lie on the top edge, so the content grows downwards as rows are added
    // and the first row stays at the top.
    RectTransform* rowsContent = Element("Content", rowsArea->transform(), {680, 1060}, {0.5f, 1.0f});
    rowsContent->SetPivot({0.5f, 1.0f});
    auto* rowsLayout = rowsContent->gameObject()->AddComponent<engine::GridLayoutGroup>();
    rowsLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    rowsLayout->constraintCount = 1;
    rowsLayout->childAlignment = engine::TextAnchor::UpperCenter;
    rowsLayout->spacing = {0, 16};
    rowsContent->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rowsContent;

    // One tool's row: its name band and a grid of cards.
    const Vector2 rowSize{850.0f * kDesignToCanvas, 500.0f * kDesignToCanvas};
    // The template hangs beside the content, not in it, so the layout places only the copies. Its
    // size matches the cell size set in SetLayout.
    RectTransform* row = Element("SkinRow", rowsArea->transform(), rowSize);
    Picture(row, "Texture/UI/Panel/StyleList")->preserveAspect = false;
    RectTransform* cardsArea = Element("Cards", row->transform(), {rowSize.x, rowSize.y - 20});
    auto* cardsLayout = cardsArea->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Four skins side by side in a row.
    cardsLayout->cellSize = {104, 210};
    // Four cards of 104 with three gaps of 8 take 440 across.
    cardsLayout->spacing = {8, 8};
    cardsLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* rowItem = row->gameObject()->AddComponent<SkinItem>();
    rowItem->grid = cardsArea;
    // Kept out of the card grid for the same reason as the row template: the grid should hold
    // copies only.
    rowItem->cardTemplate = CardTemplate(row->transform(), {104, 210});
    row->gameObject()->SetActive(false);

    auto* ui = root->gameObject()->AddComponent<SkinUI>();
    ui->back = backB;
    ui->grid = rowsContent;
    ui->rowTemplate = rowItem;
    ui->coinText = coinLabel;
    return ui;  // hidden: it wakes (and builds its rows) when first shown
}

ChangSkin* ChangSkin::Build(engine::Transform* canvas) {
    RectTransform* root = FullScreen("ChangSkin", canvas);
    GameObject* rootObject = root->gameObject();
    // Kept inactive while the parts are made, so that Awake finds them all assigned when the
    // object is switched on below.
    rootObject->SetActive(false);
    RectTransform* bg = FullScreen("Background", root->transform());
    auto* shade = Picture(bg, "", true);
    shade->color = {0, 0, 0, 0.35f};
    auto* bgButton = bg->gameObject()->AddComponent<engine::Button>();
    bg->gameObject()->SetActive(false);

    // An opaque card, so the face and the tool do not show through; the
    // title row sits inside its border.
    RectTransform* sliding = Element("Panel", root->transform(), {720, 420}, {0.5f, 0.0f}, {0, 210});
    Picture(sliding, "Texture/UI/Panel/Popup", true)->preserveAspect = false;
    Localized(Label(Element("Title", sliding->transform(), {360, 56}, {0.5f, 1.0f}, {0, -58}), 36), "ChangeSkin");
    RectTransform* close = Element("Close", sliding->transform(), {76, 76}, {1.0f, 1.0f}, {-64, -58});
    Picture(close, "Texture/UI/Button/Close", true);
    auto* closeB = close->gameObject()->AddComponent<engine::Button>();
    RectTransform* coins = Element("Coins", sliding->transform(), {200, 60}, {0.0f, 1.0f}, {130, -58});
    Picture(Element("Coin", coins->transform(), {48, 48}, {0.0f, 0.5f}, {30, 0}), "Texture/UI/CoinSmall");
    engine::Text* coinLabel = Label(Element("Amount", coins->transform(), {140, 56}, {1.0f, 0.5f}, {-70, 0}), 30);
    RectTransform* cardsRow = Element("List", sliding->transform(), {680, 240}, {0.5f, 0.0f}, {0, 160});
    auto* rowLayout = cardsRow->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout->spacing = 16;
    // The layout places the cards but leaves them their own size of 120 x 220. Five of them with
    // four gaps of 16 take 664 of the 680 available.
    rowLayout->childControlWidth = false;
    rowLayout->childControlHeight = false;
    rowLayout->childForceExpandWidth = false;
    rowLayout->childForceExpandHeight = false;
    rowLayout->childAlignment = engine::TextAnchor::MiddleCenter;

    // The side button that opens the panel, with its two resting places.
    // Low on the right, clear of the face and of the tool that slides in.
    RectTransform* open = Element("ButOpen", root->transform(), {10, 10}, {1.0f, 0.0f}, {-90, 360});
    RectTransform* closed = Element("ButClose", root->transform(), {10, 10}, {1.0f, 0.0f}, {-50, 360});
    // Starts at the closed marker's offset of -50; opening moves it 40 to the left, to -90.
    RectTransform* side = Element("But", root->transform(), {120, 120}, {1.0f, 0.0f}, {-50, 360});
    Picture(side, "Texture/UI/Button/Skin", true);
    side->gameObject()->AddComponent<engine::Button>();
    GameObject* right = GameObject::Create("RightUI", side->transform());
    right->AddComponent<RectTransform>();
    RectTransform* openLabel = Element("OpenSkins", right->transform(), {140, 120});
    auto* openB = openLabel->gameObject()->AddComponent<engine::Button>();
    // Fully transparent, but it still takes raycasts, so the area can be tapped without being
    // drawn.
    Picture(openLabel, "", true)->color = {1, 1, 1, 0};
    GameObject* left = GameObject::Create("LeftUI", side->transform());
    left->AddComponent<RectTransform>();

    auto* picker = rootObject->AddComponent<ChangSkin>();
    picker->panel = sliding;
    picker->list = cardsRow;
    picker->cardTemplate = CardTemplate(sliding->transform(), {120, 220});
    picker->openButton = openB;
    picker->closeButton = closeB;
    picker->background = bgButton;
    picker->but = side;
    picker->butOpen = open;
    picker->butClose = closed;
    picker->rightUI = right;
    picker->leftUI = left;
    picker->coinText = coinLabel;
    // The order matters: switching the object on wakes the picker, which notes the panel's open
    // place, and only then may OnClose move the panel out of view.
    rootObject->SetActive(true);
    picker->OnClose();
    return picker;
}

// Makes the catalogue and the component types known by name. The strings are lookup names, so they
// must stay in step with any content that refers to them.
void RegisterSkinTypes() {
    RegisterSkinCatalogue();
    engine::TypeRegistry::Register<SkinBase>("SkinBase");
    engine::TypeRegistry::Register<SkinItem>("SkinItem");
    engine::TypeRegistry::Register<SkinUI>("SkinUI");
    engine::TypeRegistry::Register<RedTips>("RedTips");
    engine::TypeRegistry::Register<ChangSkin>("ChangSkin");
}

}  // namespace salon
