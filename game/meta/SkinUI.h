#pragma once
// Tool skins on screen: the skin catalogue (one row per tool, one card per
// skin), the in-level picker for the tool in use, and the hint dot on the
// catalogue's entry. Skins are bought with coins, unlocked by a rewarded
// video, or free; the chosen one is stored per tool and put on the tools by
// their ToolSkin.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/CosmeticAppearance.h"
#include "game/meta/TipsUI.h"
#include "game/util/Multicast.h"

namespace salon {

// The skin screens were designed for a 1080-wide screen; our canvas is 720.
inline constexpr float kDesignToCanvas = 720.0f / 1080.0f;

// One skin card.
class SkinBase : public engine::Component {
public:
    // How far below its rest a picture not in use sits.
    static constexpr float kNotInUseDrop = 80.0f * kDesignToCanvas;

    engine::Ref<engine::Button> button;
    ToolMode mode = ToolMode::FacialMask;
    int _index = 0;
    ToolsInfo info;
    engine::Ref<engine::GameObject> money;
    engine::Ref<engine::GameObject> video;
    engine::Ref<engine::GameObject> use;
    engine::Ref<engine::Image> skin;
    bool isUnlock = false;
    bool isUse = false;
    engine::Vector3 default_pos;
    FIELDS(button, mode, money, video, use, skin)

    void Awake() override;
    void OnDestroy() override;

    void OnInit(ToolMode mode, int index, const ToolsInfo& info);
    void OnUnlock();
    void CallBack(bool succ);
    void UseAddListener();
    void OnChanged(ToolMode mo);
    void SetShowTran();
    void OnClickAdd(std::function<void()> action);

private:
    void FindParts();
    bool partsFound_ = false;
    bool buyWired_ = false;
    bool defaultKept_ = false;
    std::uint64_t changedHandle_ = 0;
};

// One tool's row of cards in the catalogue.
class SkinItem : public engine::Component {
public:
    // Raised when a skin of that tool is chosen; cards and tools follow it.
    static inline Multicast<ToolMode> OnClickToUse;

    engine::Ref<engine::RectTransform> grid;
    engine::Ref<SkinBase> cardTemplate;
    std::vector<engine::Ref<SkinBase>> buttons;
    ToolMode toolMode = ToolMode::FacialMask;
    FIELDS(grid, cardTemplate, toolMode)

    void OnInit(const SkinData& data);
};

// The skin catalogue screen.
class SkinUI : public engine::Component {
public:
    engine::Ref<engine::Button> back;
    engine::Ref<engine::RectTransform> grid;
    engine::Ref<SkinItem> rowTemplate;
    engine::Ref<engine::Text> coinText;
    std::shared_ptr<CosmeticAppearance> catalogue;
    std::vector<engine::Ref<SkinItem>> rows;
    FIELDS(back, grid, rowTemplate, coinText)

    void Awake() override;
    void LateUpdate() override;
    void SetLayout();
    void OnClickBack();

    static SkinUI* Build(engine::Transform* canvas);
};

// The hint dot: on while some coin skin is affordable and not yet owned.
class RedTips : public engine::Component {
public:
    static inline std::function<void(bool)> OnShowRed;
    engine::Ref<engine::GameObject> dot;
    FIELDS(dot)

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowRed(bool unused);
};

// The in-level skin picker of the tool in use: a panel sliding in from
// below, opened from a side button.
class ChangSkin : public engine::Component {
public:
    static constexpr float kHiddenY = -2000.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static inline std::function<void(ToolMode)> OnChangeTool;

    engine::Ref<engine::RectTransform> panel;  // slides
    engine::Ref<engine::RectTransform> list;   // holds the cards
    engine::Ref<SkinBase> cardTemplate;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> background;
    engine::Ref<engine::RectTransform> but;  // the side button
    engine::Ref<engine::RectTransform> butOpen;
    engine::Ref<engine::RectTransform> butClose;
    engine::Ref<engine::GameObject> rightUI;
    engine::Ref<engine::GameObject> leftUI;
    engine::Ref<engine::Text> coinText;
    engine::Vector3 defVer;
    std::shared_ptr<CosmeticAppearance> catalogue;
    std::vector<engine::Ref<SkinBase>> cards;
    std::vector<engine::Ref<SkinBase>> spare;
    FIELDS(panel, list, cardTemplate, openButton, closeButton, background, but, butOpen, butClose, rightUI, leftUI,
           coinText)

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void ChangeTool(ToolMode mode);
    void OnOpenUI();
    void OnCloseUI();
    void OnClose();
    void OnBuy(TipsType tips);
    void ButtonAnim();
    void ButtonOpenAnim();
    void ButtonCloseAnim();

    static ChangSkin* Build(engine::Transform* canvas);

private:
    void ShowCoins();
    bool PointerOverPanel() const;
    Multicast<TipsType>::Handle tipsHandle_ = 0;
};

// Registers the skin components and the catalogue with the type registry.
void RegisterSkinTypes();

}  // namespace salon
