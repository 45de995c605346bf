#pragma once
// The store screen: one card per salon section with its level, its price or
// a free video offer, and the coin balance.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/StoreFront.h"

namespace salon {

class StoreItem : public engine::Component {
public:
    int StoreId = 0;
    bool isVideo = false;
    engine::Ref<engine::GameObject> NotObj;
    engine::Ref<engine::GameObject> CanObj;
    engine::Ref<engine::GameObject> VideoObj;
    engine::Ref<engine::Text> txt_Level;
    engine::Ref<engine::Text> txt_Money;
    engine::Ref<engine::Image> image_Sprite;
    std::vector<std::shared_ptr<engine::Sprite>> StoreSprite;  // card pictures by section id
    float money = 0.0f;
    bool isCanClcik = false;
    FIELDS(StoreId, NotObj, CanObj, VideoObj, txt_Level, txt_Money, image_Sprite, StoreSprite)

    static void RegisterMethods(engine::MethodTable& t) { t.Add("Click", &StoreItem::Click); }

    void Init(const Section& section);
    // A tap on the card: an upgrade by coins or by video. A card too dear
    // for the balance says so with the purchase-failed tip.
    void Click();
    void CallBack(bool Success);
    // The card's press: a short squeeze.
    void PlayPressed();

private:
    bool tooDear_ = false;  // below its top, but dearer than the balance
};

class StoreUI : public engine::Component {
public:
    engine::Ref<StoreItem> cardTemplate;
    engine::Ref<engine::RectTransform> parent;
    std::vector<engine::Ref<StoreItem>> stores;
    engine::Ref<engine::Text> txt_Coin;
    engine::Ref<engine::Text> txt_SCoin;
    FIELDS(cardTemplate, parent, txt_Coin, txt_SCoin)

    static void RegisterMethods(engine::MethodTable& t) { t.Add("ClickNext", &StoreUI::ClickNext); }

    void OnEnable() override;

    void InitDressUp(const std::vector<Section>& sections);
    void UpdateStore(const std::vector<Section>& sections);
    // The store's button: closes the store and goes back to where the
    // player was when it opened (the start screen, or the screen it was
    // opened over).
    void ClickNext();

    // A coin balance as the cards and counters show it: a plain number.
    static std::string PlainNumber(float value);

    // Builds the store screen under an interface canvas, hidden; the card
    // pictures come from each section's "card".
    static StoreUI* Build(engine::Transform* canvas, const std::vector<Section>& sections);

private:
    void ShowCoins();

    // The main screens that were up when the store opened.
    std::vector<engine::Ref<engine::GameObject>> openedOver_;
};

}  // namespace salon
