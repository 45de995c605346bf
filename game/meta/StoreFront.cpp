/*
 * Keeps each store section at its stored upgrade level and shows the look of that level in the
 * salon. Start loads the sections if none are set, reads their levels from the preferences and
 * calls SetStore, which switches the looks, passes the sections to the store screen and updates
 * the start screen's hint. An upgrade pays first, then stores the new level and runs SetStore
 * again, so scene, cards and hint all follow from the level alone.
 */
#include "game/meta/StoreFront.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/StartUI.h"
#include "game/core/UIManager.h"
#include "game/meta/StoreUI.h"
#include "game/meta/VibrationController.h"

namespace salon {

using engine::Debug;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// The sections as the content describes them.
class StoreSections : public engine::ScriptableObject {
public:
    std::vector<Section> sections;
    FIELDS(sections)
};

}  // namespace

// Sections already set on the component win; the content's list is read only when there are none.
void StoreFront::Start() {
    if (sections.empty()) LoadSections();
    InitStore();
}

std::vector<Section> StoreFront::ReadSections() {
    auto data = engine::Resources::TryLoad<StoreSections>(kSectionsPath);
    if (!data || data->sections.empty()) {
        Debug::LogWarning(std::string("Store sections \"") + kSectionsPath + "\" are missing; the store has nothing to sell");
        return {};
    }
    return data->sections;
}

bool StoreFront::LoadSections() {
    sections = ReadSections();
    return !sections.empty();
}

void StoreFront::InitStore() {
    for (Section& s : sections) {
        s.level = PlayerPrefs::GetInt(LevelKey(s.id), 0);
        if (s.level < 0) {
            Debug::LogWarning("Stored " + LevelKey(s.id) + " = " + std::to_string(s.level) + " is below 0; starting it at 0");
            s.level = 0;
        }
    }
    SetStore(true);
}

StoreUI* StoreFront::Screen() const {
    if (StoreUI* own = storeUI.get()) return own;
    UIManager* ui = UIManager::instance.get();
    GameObject* screen = ui ? ui->storeUI.get() : nullptr;
    return screen ? screen->GetComponent<StoreUI>() : nullptr;
}

// A template found at the path is instantiated as it stands. Only a plain picture gets the
// section's name, position and sorting order, and the Ground tag if it is a ground piece. Null
// means that neither was found.
GameObject* StoreFront::MakeLook(const Section& section, const std::string& path) {
    // Under the game manager for the ground pieces, else under the front.
    engine::Transform* parentOf = transform();
    if (section.ground)
        if (GameManager* gm = GameManager::instance.get()) parentOf = gm->transform();
    if (auto templ = engine::Resources::TryLoad<GameObject>(path)) return engine::Instantiate(templ.get(), parentOf);
    auto sprite = engine::Resources::TryLoad<engine::Sprite>(path);
    if (!sprite) {
        Debug::LogWarning("Store look \"" + path + "\" is missing");
        return nullptr;
    }
    GameObject* go = GameObject::Create(section.name.empty() ? "Section" + std::to_string(section.id) : section.name,
                                        parentOf);
    if (section.ground) go->tag = "Ground";
    go->transform()->SetPosition(section.position);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = section.sortingOrder;
    return go;
}

// Looks are made the first time their level is current and are hidden, not destroyed, when it
// passes. Going from level 1 to 2 switches off the objects of level 1 and makes those of level 2.
void StoreFront::SetStore(bool isInit) {
    for (Section& s : sections) {
        for (int j = 0; j < static_cast<int>(s.SectionObj.size()); ++j) {
            SectionInfo& info = s.SectionObj[j];
            if (j == s.level) {
                if (!info.isShow) {
                    for (const std::string& path : info.Obj)
                        if (GameObject* look = MakeLook(s, path)) {
                            look->SetActive(true);
                            info.gameObj.emplace_back(look);
                        }
                    // Set even if a path gave no look, so a missing one is not looked up and
                    // logged again at each redraw.
                    info.isShow = true;
                } else {
                    for (const auto& o : info.gameObj)
                        if (o) o->SetActive(true);
                }
            } else {
                for (const auto& o : info.gameObj)
                    if (o) o->SetActive(false);
            }
        }
    }
    if (StoreUI* screen = Screen()) {
        // The first pass creates the cards from the sections; later ones redraw the cards that
        // exist.
        if (isInit)
            screen->InitDressUp(sections);
        else
            screen->UpdateStore(sections);
    }
    JudgUnclockCoin();
}

void StoreFront::JudgUnclockCoin() {
    bool affordable = false;
    // The level checks come before the price because they keep level + 1 a valid index. With three
    // looks HighestLevel is 2, so a section at level 2 has no next price and is passed over.
    for (const Section& s : sections)
        if (s.level < s.HighestLevel() && s.level >= 0 && s.SectionObj[s.level + 1].UnclockCoin < GameData::CoinFloat) {
            affordable = true;
            break;
        }
    UIManager* ui = UIManager::instance.get();
    if (ui && ui->startUI) ui->startUI->InitStoreUI(affordable);
    if (affordable && GameData::EventLevelId >= kStoreOpensFromLevel && ui) ui->ShowStoreUI(true);
}

bool StoreFront::ClickUpgradeStore(int SectionId, bool isVideo) {
    for (Section& s : sections) {
        if (s.id != SectionId || s.level >= s.HighestLevel() || s.level < 0) continue;
        // The price belongs to the level being reached, so going from 0 to 1 costs
        // SectionObj[1].UnclockCoin. A video upgrade skips UpdateCoin altogether, and a refused
        // payment returns before level or store has changed.
        if (!isVideo && !GameData::UpdateCoin(-s.SectionObj[s.level + 1].UnclockCoin)) return false;
        s.level += 1;
        PlayerPrefs::SetInt(LevelKey(s.id), s.level);
        // The effects are found by section id, not by position in the list, so an id outside the
        // array simply has no effect.
        if (s.id >= 0 && s.id < static_cast<int>(upgradeEffect.size()) && upgradeEffect[s.id])
            upgradeEffect[s.id]->SetActive(true);
        SetStore(false);
        if (BuyEffect) BuyEffect->SetActive(true);
        if (VibrationController* v = VibrationController::instance.get()) v->Impact();
        return true;
    }
    return false;
}

// StoreSections is local to this source file, so its registration has to stand here too.
void RegisterStoreTypes() {
    engine::TypeRegistry::Register<StoreFront>("StoreFront");
    engine::TypeRegistry::Register<StoreUI>("StoreUI");
    engine::TypeRegistry::Register<StoreItem>("StoreItem");
    engine::RegisterDataAsset<StoreSections>();
}

}  // namespace salon
