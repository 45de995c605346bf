#pragma once
// The ornament list of the final dress-up: ornaments by kind, with their
// prices and unlock state. A data asset of the content.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Prefab.h"
#include "game/core/LevelEnums.h"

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

// Unlocks made while the game runs live in the loaded list only: they last
// until the game is closed and are not written to the preference store.
class OrnamentsList : public engine::ScriptableObject {
public:
    std::vector<Ornaments> items;
    FIELDS(items)

    // The first item with that id in the first group of that type holding
    // one; none if there is none.
    OrnamentsItem* GetItem(int _OrnamentsID, OrnamentsType type);
    const OrnamentsItem* GetItem(int _OrnamentsID, OrnamentsType type) const;
    // Unlocks every locked item of that id in every group of that type.
    void SetItemUnclock(int _OrnamentsID, OrnamentsType type);
    // Takes each item's unlock state from the preference store
    // (type "Ornaments" id "isUnclock" = 1).
    void ReloadItemUnclock();

    // The list at `path`, kept loaded for as long as the game runs, so its
    // unlocks outlive the scene changes that drop unused assets. A list the
    // resources have forgotten (the content was reset) is read afresh.
    static std::shared_ptr<OrnamentsList> Load(std::string_view path);
    // The list Load keeps, if any.
    static std::shared_ptr<OrnamentsList> Kept();
};

// The list's group of a dress-up kind; false for the kinds it does not hold
// (hair, face art, clothes).
bool OrnamentTypeOf(DressUpType kind, OrnamentsType* type);

}  // namespace salon

ENUM_NAMES(salon::OrnamentsType, {salon::OrnamentsType::Earrings, "Earrings"},
           {salon::OrnamentsType::Decoration, "Decoration"}, {salon::OrnamentsType::Necklace, "Necklace"},
           {salon::OrnamentsType::Headgear, "Headgear"})
