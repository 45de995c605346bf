#pragma once
// The ornament list of the final dress-up: ornaments by kind, with their
// prices and unlock state. A data asset of the content.
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Prefab.h"

namespace salon {

enum class OrnamentsType { Earrings = 0, Decoration = 1, Necklace = 2, Headgear = 3 };

struct OrnamentsItem {
    int OrnamentsID = 0;
    bool isUnclock = false;
    bool isVideo = false;
    bool isCoin = false;
    int UnclockCoin = 0;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Sprite> Icon;
    RECORD_FIELDS(OrnamentsID, isUnclock, isVideo, isCoin, UnclockCoin, sprite, Icon)
};

struct Ornaments {
    OrnamentsType ornamentsType = OrnamentsType::Earrings;
    std::vector<OrnamentsItem> items;
    RECORD_FIELDS(ornamentsType, items)
};

class OrnamentsList : public engine::ScriptableObject {
public:
    std::vector<Ornaments> items;
    FIELDS(items)
};

}  // namespace salon

ENUM_NAMES(salon::OrnamentsType, {salon::OrnamentsType::Earrings, "Earrings"},
           {salon::OrnamentsType::Decoration, "Decoration"}, {salon::OrnamentsType::Necklace, "Necklace"},
           {salon::OrnamentsType::Headgear, "Headgear"})
