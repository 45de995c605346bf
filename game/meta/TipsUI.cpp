#include "game/meta/TipsUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/meta/SystemLanguage.h"

namespace salon {

// --- one panel ---

void TipBase::Awake() {
    engine::Transform* t = transform();
    if (engine::Transform* close = t->Find("close"))
        if (auto* button = close->gameObject()->GetComponent<engine::Button>()) {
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
    CancelInvoke("Hide");
    Invoke("Hide", showTime);
}

void TipBase::Hide() { gameObject()->SetActive(false); }

// --- the tips screen ---

void TipsUI::Awake() {
    engine::Ref<TipsUI> self(this);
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
    if (textListener_.get() == this) {
        OnTipsText = nullptr;
        textListener_.reset();
    }
}

bool TipsUI::IsChinese() {
    const std::string name = SystemLanguage::Name();
    return name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Chinese";
}

void TipsUI::Show(TipBase* panel, const std::string& title, const std::string& info) {
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->OnInitialized(title, info);
}

void TipsUI::ShowTipsByType(TipsType type) {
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

}  // namespace salon
