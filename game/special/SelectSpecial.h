#pragma once
// The choice of mini-games after a face's last level, in the make-over
// scene: one slot per entry of the group offered next, a hand that follows
// the finger (the face's eyes follow it too), and on the first pick the
// counters advance and the special-level scene opens 0.7 s later.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace salon {

struct SpecialLevelStruct;

// One slot of the choice screen.
struct SpecialItem {
    engine::Ref<engine::Image> ground;
    engine::Ref<engine::Text> itemText;
    std::string levelName;
    engine::Ref<engine::Image> icon;  // the mini-game's picture, when there is one
    RECORD_FIELDS(ground, itemText, levelName, icon)
};

class SelectSpecial : public engine::Component {
public:
    // Seconds between the pick and the scene change.
    static constexpr float kSceneChangeDelay = 0.7f;
    static constexpr int kSpecialLevelScene = 2;

    std::shared_ptr<engine::Sprite> blackGround;
    std::shared_ptr<engine::Sprite> writeGround;
    std::vector<SpecialItem> ItemInfo;
    engine::Ref<engine::Transform> hands;
    bool isClickNext = false;
    FIELDS(blackGround, writeGround, ItemInfo, hands, isClickNext)

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows the group's entries in the slots, in order.
    void SetSpecialLevelInfo(const SpecialLevelStruct& group);
    void ClickItem(int ItemId);

    static void RegisterMethods(engine::MethodTable& t) { t.Add("ClickItem", &SelectSpecial::ClickItem); }

private:
    void LoadSpecialScene();
};

}  // namespace salon
