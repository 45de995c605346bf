#pragma once
// The salon store. The salon around the face is decorated in sections
// (wallpaper, floor, mirror, chair, lamp, plant); each section has one look
// per upgrade level, and coins or a rewarded video move a section to its
// next look. StoreFront owns the sections and shows their looks in the
// scene; the store screen (StoreUI) has one card per section.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"

namespace salon {

class StoreUI;

struct SectionInfo {
    bool isShow = false;                           // this level's objects have been made
    float UnclockCoin = 0.0f;                      // the price of reaching this level
    std::vector<std::string> Obj;                  // the level's look: templates or pictures by path
    std::vector<engine::Ref<engine::GameObject>> gameObj;  // made from Obj at run time
    RECORD_FIELDS(isShow, UnclockCoin, Obj)
};

struct Section {
    int id = 0;     // also the index of its upgrade effect and card picture
    int level = 0;  // 0 is the starting look
    std::vector<SectionInfo> SectionObj;
    // Where the section's look stands in the salon.
    std::string name;
    std::string card;  // the card picture
    engine::Vector3 position;
    int sortingOrder = 0;
    bool ground = false;  // its look goes under the game manager's object
    RECORD_FIELDS(id, level, SectionObj, name, card, position, sortingOrder, ground)

    int HighestLevel() const { return static_cast<int>(SectionObj.size()) - 1; }
};

class StoreFront : public engine::Component {
public:
    // Where the sections come from when the scene does not set them.
    static constexpr const char* kSectionsPath = "Data/StoreSections";
    static constexpr int kStoreOpensFromLevel = 6;

    std::vector<Section> sections;
    std::vector<engine::Ref<engine::GameObject>> upgradeEffect;  // by section id
    engine::Ref<engine::GameObject> BuyEffect;
    // The store screen; when unset, the main screens' store screen.
    engine::Ref<StoreUI> storeUI;
    FIELDS(sections, upgradeEffect, BuyEffect)

    static void RegisterMethods(engine::MethodTable& t) { t.Add("JudgUnclockCoin", &StoreFront::JudgUnclockCoin); }

    void Start() override;

    // The sections as the content lists them (none, with a log line, when
    // the content has none).
    static std::vector<Section> ReadSections();
    // Takes the content's sections for this front.
    bool LoadSections();
    void InitStore();
    void SetStore(bool isInit);
    // True when the section moved up a level.
    bool ClickUpgradeStore(int SectionId, bool isVideo);
    void JudgUnclockCoin();

    static std::string LevelKey(int id) { return "Section" + std::to_string(id) + "Level"; }
    static std::string VideoKey(int id) { return std::to_string(id) + "PlayVideo"; }

private:
    StoreUI* Screen() const;
    engine::GameObject* MakeLook(const Section& section, const std::string& path);
};

// Registers the store's components with the type registry.
void RegisterStoreTypes();

}  // namespace salon
