/*
 * Raises short messages on three panels that are built hidden and reused. Other code reaches the
 * screen through two static hooks that Awake fills: OnShowTips picks a purchase panel by type,
 * OnTipsText passes free text. Both paths end in Show, which activates a panel and has it filled,
 * and the panel then hides itself by a timed call. OnDestroy takes the hooks down again.
 */
#include "game/meta/TipsUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/SystemLanguage.h"

namespace salon {

// --- one panel ---

void TipBase::Awake() {
    engine::Transform* t = transform();
    if (engine::Transform* close = t->Find("close"))
        if (auto* button = close->gameObject()->GetComponent<engine::Button>()) {
            // The listener keeps a Ref and tests it, so a click that outlives the panel does
            // nothing.
            engine::Ref<TipBase> self(this);
            button->onClick.AddListener([self] {
                if (self) self->Hide();
            });
        }
    if (engine::Transform* title = t->Find("title")) title_ = title->gameObject()->GetComponent<engine::Text>();
    if (engine::Transform* info = t->Find("info")) info_ = info->gameObject()->GetComponent<engine::Text>();
}

void TipBase::OnInitialized(const std::string& title, const std::string& info) {
    if (title_) title_->text = title;
    if (info_) info_->text = info;
    // Drops the Hide still pending from an earlier filling, so the time starts over: with showTime
    // 1, a tip refilled after 0.6 seconds goes at 1.6, not at 1.0.
    CancelInvoke("Hide");
    Invoke("Hide", showTime);
}

void TipBase::Hide() { gameObject()->SetActive(false); }

// --- the tips screen ---

void TipsUI::Awake() {
    engine::Ref<TipsUI> self(this);
    // OnTipsText holds a single function, so the latest screen to wake takes it over; this records
    // which one that is.
    textListener_ = self;
    OnTipsText = [self](const std::string& title, const std::string& info) {
        if (self) self->ShowTipsText(title, info);
    };
    showHandle_ = OnShowTips.Add([self](TipsType type) {
        if (self) self->ShowTipsByType(type);
    });
}

void TipsUI::OnDestroy() {
    OnShowTips.Remove(showHandle_);
    // A newer screen may have taken OnTipsText already, and clearing it then would silence that
    // screen.
    if (textListener_.get() == this) {
        OnTipsText = nullptr;
        textListener_.reset();
    }
}

bool TipsUI::IsChinese() {
    const std::string name = SystemLanguage::Name();
    // Plain "Chinese" counts too: it is the name for a "zh" locale whose country does not decide
    // the script.
    return name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese";
}

void TipsUI::Show(TipBase* panel, const std::string& title, const std::string& info) {
    if (!panel) return;
    // Activated before it is filled, as OnInitialized writes only to labels that Awake has already
    // found.
    panel->gameObject()->SetActive(true);
    panel->OnInitialized(title, info);
}

void TipsUI::ShowTipsByType(TipsType type) {
    // Asked anew for each tip, so a changed override shows from the next tip on.
    const bool chinese = IsChinese();
    switch (type) {
        case TipsType::PurchaseSuccessful:
            Show(buySucc.get(), chinese ? "恭喜!" : "Great!", chinese ? "支付成功!" : "Purchase successful!");
            break;
        case TipsType::PurchaseFailed:
            Show(butFail.get(), chinese ? "提示" : "Tips", chinese ? "余额不足" : "Sorry, your credit is running low");
            break;
        default:
            engine::Debug::LogError("??" + std::to_string(static_cast<int>(type)));
            break;
    }
}

void TipsUI::ShowTipsText(const std::string& title, const std::string& info) {
    Show(textUI.get(), title.empty() ? "Tips" : title, info.empty() ? "..." : info);
}

// --- the tips' layout ---

namespace {

using namespace metaui;
using engine::RectTransform;

// Drawn over every screen of its canvas, whichever comes later.
constexpr int kTipsSortingOrder = 100;

TipBase* Panel(const char* name, engine::Transform* parent, engine::Color titleColour) {
    RectTransform* rt = Element(name, parent, {560, 300}, {0.5f, 0.5f}, {0, 120});
    engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    Picture(rt, "Texture/UI/Panel/Tip", true);
    Label(Element("title", rt->transform(), {460, 70}, {0.5f, 1.0f}, {0, -70}), 46, titleColour)->fontStyle =
        engine::FontStyle::Bold;
    Label(Element("info", rt->transform(), {480, 130}, {0.5f, 0.5f}, {0, -36}), 32);
    ButtonAt("close", rt->transform(), "Texture/UI/Button/Close", {76, 80}, {1.0f, 1.0f}, {-22, -22});
    // Added after the children, because TipBase's Awake looks up "title", "info" and "close" by
    // name. Renaming one of them here means renaming it there.
    return go->AddComponent<TipBase>();
}

}  // namespace

TipsUI* TipsUI::Build(engine::Transform* canvas) {
    RectTransform* rt = FullScreen("TipsUI", canvas);
    engine::GameObject* root = rt->gameObject();
    auto* layer = root->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kTipsSortingOrder;
    auto* tips = root->AddComponent<TipsUI>();
    tips->textUI = Panel("textUI", rt->transform(), kInk);
    tips->buySucc = Panel("buySucc", rt->transform(), engine::Color{0.2f, 0.58f, 0.36f, 1.0f});
    tips->butFail = Panel("butFail", rt->transform(), engine::Color{0.82f, 0.3f, 0.38f, 1.0f});
    return tips;
}

}  // namespace salon
