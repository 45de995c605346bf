#pragma once
// Short pop-up messages: after a purchase (succeeded or failed) and free tips.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/util/Multicast.h"

namespace salon {

enum class TipsType { PurchaseSuccessful = 0, PurchaseFailed = 1 };

// One tip panel: a title, a text and a close button; it hides itself
// showTime seconds after it was last filled.
class TipBase : public engine::Component {
public:
    float showTime = 1.0f;
    FIELDS(showTime)

    void Awake() override;
    void OnInitialized(const std::string& title, const std::string& info);
    void Hide();

    engine::Text* titleText() const { return title_.get(); }
    engine::Text* infoText() const { return info_.get(); }

    static void RegisterMethods(engine::MethodTable& t) { t.Add("Hide", &TipBase::Hide); }

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> info_;
};

class TipsUI : public engine::Component {
public:
    engine::Ref<TipBase> textUI;
    engine::Ref<TipBase> buySucc;
    engine::Ref<TipBase> butFail;
    FIELDS(textUI, buySucc, butFail)

    static inline Multicast<TipsType> OnShowTips;
    // One listener: the tips screen that is up.
    static inline std::function<void(const std::string&, const std::string&)> OnTipsText;

    void Awake() override;
    void OnDestroy() override;

    void ShowTipsByType(TipsType type);
    void ShowTipsText(const std::string& title, const std::string& info);
    static bool IsChinese();

    // Builds the tips over everything else of an interface canvas: the free
    // tip and the two purchase tips, each hidden until raised.
    static TipsUI* Build(engine::Transform* canvas);

private:
    static void Show(TipBase* panel, const std::string& title, const std::string& info);
    Multicast<TipsType>::Handle showHandle_ = 0;
    static inline engine::Ref<TipsUI> textListener_;  // whose ShowTipsText OnTipsText is
};

}  // namespace salon

ENUM_NAMES(salon::TipsType, {salon::TipsType::PurchaseSuccessful, "PurchaseSuccessful"},
           {salon::TipsType::PurchaseFailed, "PurchaseFailed"})
