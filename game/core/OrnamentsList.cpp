/*
 * Finds, unlocks and reloads ornaments in one list that lives in memory. Load fetches the asset
 * and stores its shared pointer in a function-local static, which Kept then hands out. The lookups
 * and unlocks work on that list in place, so a change shows to whoever holds the same list.
 */
#include "game/core/OrnamentsList.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/PrefKeys.h"

namespace salon {

namespace {

// The list the game holds for its whole run.
std::shared_ptr<OrnamentsList>& KeptList() {
    static std::shared_ptr<OrnamentsList> kept;
    return kept;
}

}  // namespace

OrnamentsItem* OrnamentsList::GetItem(int _OrnamentsID, OrnamentsType type) {
    // Iterating by reference makes the result point into the list's own vectors; adding or
    // removing items can leave it dangling.
    for (Ornaments& group : items) {
        if (group.ornamentsType != type) continue;
        for (OrnamentsItem& item : group.items)
            if (item.OrnamentsID == _OrnamentsID) return &item;
    }
    return nullptr;
}

const OrnamentsItem* OrnamentsList::GetItem(int _OrnamentsID, OrnamentsType type) const {
    return const_cast<OrnamentsList*>(this)->GetItem(_OrnamentsID, type);
}

void OrnamentsList::SetItemUnclock(int _OrnamentsID, OrnamentsType type) {
    for (Ornaments& group : items) {
        if (group.ornamentsType != type) continue;
        for (OrnamentsItem& item : group.items)
            if (item.OrnamentsID == _OrnamentsID && !item.isUnclock) item.isUnclock = true;
    }
}

void OrnamentsList::ReloadItemUnclock() {
    // Overwrites the flags in memory, so an unlock made only through SetItemUnclock is lost here.
    // A missing key reads as 0, which means locked.
    for (Ornaments& group : items)
        for (OrnamentsItem& item : group.items)
            item.isUnclock =
                engine::PlayerPrefs::GetInt(PrefKeys::OrnamentIsUnclock(group.ornamentsType, item.OrnamentsID), 0) == 1;
}

std::shared_ptr<OrnamentsList> OrnamentsList::Load(std::string_view path) {
    // While the kept list is held here the resources keep handing it out;
    // when they were cleared they read the file again, and that is kept.
    std::shared_ptr<OrnamentsList> list = engine::Resources::TryLoad<OrnamentsList>(path);
    // A failed load returns null but leaves the previously kept list in place.
    if (list) KeptList() = list;
    return list;
}

std::shared_ptr<OrnamentsList> OrnamentsList::Kept() { return KeptList(); }

bool OrnamentTypeOf(DressUpType kind, OrnamentsType* type) {
    // For kinds without a group, `*type` stays untouched, so callers must check the result before
    // reading it.
    switch (kind) {
        case DressUpType::Headwear: *type = OrnamentsType::Headgear; return true;
        case DressUpType::Earring: *type = OrnamentsType::Earrings; return true;
        case DressUpType::Necklace: *type = OrnamentsType::Necklace; return true;
        case DressUpType::Glasses: *type = OrnamentsType::Decoration; return true;
        default: return false;
    }
}

}  // namespace salon
