/*
 * Fills the collection's pages from the ornament list and switches between them. Enabling the
 * screen empties the rows, makes one object from the template per ornament, then shows the page
 * picked by TypeId. Changing the page later only toggles page objects and rebuilds nothing, so
 * unlocks made meanwhile appear at the next InitOrnaments.
 */
#include "game/core/OrnamentsUI.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"

namespace salon {

using engine::Debug;
using engine::GameObject;

// The level manager's list comes first, and the kept one serves when any link of that chain is
// missing. The raw pointer is borrowed from a shared pointer, so it should not be stored.
OrnamentsList* OrnamentsUI::List() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->levelManager && gm->levelManager->OList) return gm->levelManager->OList.get();
    return OrnamentsList::Kept().get();
}

void OrnamentsUI::OnEnable() {
    InitOrnaments();
    showObj();
}

void OrnamentsUI::InitOrnaments() {
    // What an earlier opening made goes first.
    for (const OrnamentsParent& page : ornamentsParents) {
        engine::Transform* row = page.Parent.get();
        if (!row) continue;
        // Counting down keeps the remaining indexes right even if a destroyed child leaves the row
        // at once.
        for (int i = row->childCount() - 1; i >= 0; --i) {
            GameObject* old = row->GetChild(i)->gameObject();
            old->SetActive(false);
            engine::Destroy(old);
        }
    }
    const OrnamentsList* list = List();
    if (!list) {
        Debug::LogWarning("No ornament list to show in the collection");
        return;
    }
    if (!OItemPrefabs) {
        Debug::LogError("The ornament collection has no item template");
        return;
    }
    for (const Ornaments& group : list->items) {
        // The type value is the page index. A negative value would turn into a huge size_t, so the
        // single size check below covers both ends.
        const size_t type = static_cast<size_t>(group.ornamentsType);
        if (type >= ornamentsParents.size() || !ornamentsParents[type].Parent) {
            Debug::LogWarning(std::string("The ornament collection has no page for ") +
                              engine::EnumName(group.ornamentsType));
            continue;
        }
        OrnamentsParent& page = ornamentsParents[type];
        int unlocked = 0;
        for (const OrnamentsItem& item : group.items) {
            GameObject* made = engine::Instantiate(OItemPrefabs.get(), page.Parent.get());
            if (!made) continue;
            made->name = std::string("Ornament_") + engine::EnumName(group.ornamentsType) + "_" +
                         std::to_string(item.OrnamentsID);
            made->SetActive(true);
            auto* shown = made->GetComponent<OrnamentItem>();
            if (!shown) {
                Debug::LogError("The ornament collection's item template has no OrnamentItem");
                engine::Destroy(made);
                // Every item comes from the same template, so the whole build stops rather than
                // failing again for each one.
                return;
            }
            if (shown->_Image) shown->_Image->sprite = item.Icon;
            // For these two types the lock picture takes the ornament's own icon; the other types
            // keep the template's lock picture.
            const bool lockShowsIcon =
                group.ornamentsType == OrnamentsType::Decoration || group.ornamentsType == OrnamentsType::Headgear;
            if (lockShowsIcon && shown->_LockImage) shown->_LockImage->sprite = item.Icon;
            // Only these types copy the flag into the component. The button and the lock object
            // below read the list item directly, so they are right for every type.
            const bool copiesState =
                group.ornamentsType == OrnamentsType::Earrings || group.ornamentsType == OrnamentsType::Necklace;
            if (copiesState) shown->isUnclock = item.isUnclock;
            shown->OrnamentId = item.OrnamentsID;
            if (auto* button = made->GetComponent<engine::Button>()) button->interactable = item.isUnclock;
            if (shown->_lockObj) shown->_lockObj->SetActive(!item.isUnclock);
            if (item.isUnclock) {
                // Each unlocked item jumps to the front, so the unlocked ones end up in reverse
                // list order: with 1 and 3 unlocked and 2 locked, the row reads 3, 1, 2 and the
                // count "2/3".
                made->transform()->SetAsFirstSibling();
                ++unlocked;
            }
        }
        if (page.NumberText)
            page.NumberText->text = std::to_string(unlocked) + "/" + std::to_string(group.items.size());
    }
}

void OrnamentsUI::showObj() {
    // A TypeId without a matching index hides all the pages.
    for (size_t i = 0; i < OrnamentsTypeObj.size(); ++i)
        if (GameObject* page = OrnamentsTypeObj[i].get()) page->SetActive(static_cast<int>(i) == TypeId);
}

void OrnamentsUI::ChooseType(int _TypeId) {
    if (_TypeId == TypeId) return;
    TypeId = _TypeId;
    showObj();
}

void OrnamentsUI::CloseUI() { gameObject()->SetActive(false); }

}  // namespace salon
