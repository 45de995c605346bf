#pragma once
// The ornament collection: every ornament of the ornament list on one page
// per kind, the unlocked ones first and in colour, the locked ones behind a
// lock, and how many of each kind are unlocked.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OrnamentsList.h"

namespace salon {

// One ornament on a page of the collection.
class OrnamentItem : public engine::Component {
public:
    int OrnamentId = 0;
    bool isUnclock = false;
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::Image> _LockImage;
    engine::Ref<engine::GameObject> _lockObj;
    FIELDS(OrnamentId, isUnclock, _Image, _LockImage, _lockObj)
};

struct OrnamentsParent {
    salon::OrnamentsType OrnamentsType = salon::OrnamentsType::Earrings;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::Text> NumberText;
    RECORD_FIELDS(OrnamentsType, Parent, NumberText)
};

class OrnamentsUI : public engine::Component {
public:
    // The page objects and the pages' rows, both indexed by type value.
    std::vector<engine::Ref<engine::GameObject>> OrnamentsTypeObj;
    std::vector<OrnamentsParent> ornamentsParents;
    engine::Ref<engine::GameObject> OItemPrefabs;  // template of one ornament
    int TypeId = 0;
    FIELDS(OrnamentsTypeObj, ornamentsParents, OItemPrefabs, TypeId)

    // Each time the screen opens it shows the list as it is now.
    void OnEnable() override;

    void InitOrnaments();
    // Shows only the page of TypeId.
    void showObj();
    void ChooseType(int _TypeId);
    void CloseUI();

    static void RegisterMethods(engine::MethodTable& t) { t.Add("CloseUI", &OrnamentsUI::CloseUI); }

private:
    // The list shown: the game's, or the one kept for the game's run.
    static OrnamentsList* List();
};

}  // namespace salon
