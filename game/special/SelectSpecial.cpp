/*
 * Offers a group of mini-games and turns a pick into a scene change. OnEnable takes the group at
 * the manager's SpecialIndex and fills the slots from it, or moves on to the next level when there
 * is none. ClickItem copies the chosen slot's levelName into GameData, advances the counters and
 * schedules LoadSpecialScene. isClickNext ties these together: the first valid pick sets it, later
 * picks are refused while it stands, and refilling the slots or loading the scene clears it.
 */
#include "game/special/SelectSpecial.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/UIManager.h"
#include "game/meta/XLocalization.h"
#include "game/special/SpecialLevelManager.h"

namespace salon {

using engine::Debug;

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The picture of an entry's kind: its name without the number ("Erase2" is an Erase).
std::shared_ptr<engine::Sprite> KindIcon(const std::string& name) {
    // Cuts trailing digits only: in "Erase2" the last non-digit is at index 4, so the first five
    // characters, "Erase", name the picture. A name without a number is used whole; an empty one
    // or one of digits alone has no kind and gives null.
    const size_t end = name.find_last_not_of("0123456789");
    if (end == std::string::npos) return nullptr;
    return engine::Resources::TryLoad<engine::Sprite>("Texture/SpecialLevel/UI/Kind/" + name.substr(0, end + 1));
}
}  // namespace

void SelectSpecial::OnEnable() {
    SpecialLevelManager* manager = SpecialLevelManager::instance.get();
    const SpecialLevelStruct* group = manager ? manager->GetSpecialLevelInfoBySort(manager->SpecialIndex) : nullptr;
    if (!group || group->specialLevelBases.empty()) {
        // Nothing to offer: the face's end goes on to the next level instead.
        Debug::LogWarning("No group of mini-games to offer (index " +
                          std::to_string(manager ? manager->SpecialIndex : -1) + "); the next level comes");
        // Switching the object off also runs OnDisable, which hides the hand.
        gameObject()->SetActive(false);
        if (GameManager* gm = GameManager::instance.get()) gm->NextLevel();
        return;
    }
    SetSpecialLevelInfo(*group);
}

void SelectSpecial::SetSpecialLevelInfo(const SpecialLevelStruct& group) {
    isClickNext = false;
    if (engine::Transform* hand = hands.get()) {
        hand->gameObject()->SetActive(true);
        if (GameManager* gm = GameManager::instance.get()) {
            gm->ToolTrans = hand;
            if (LevelItem* level = gm->currentLevel.get(); level && level->eyes)
                level->eyes->ChangeEyeballState(EyeballState::eyeMovement);
        }
    }
    if (group.specialLevelBases.size() > ItemInfo.size())
        Debug::LogError("The group \"" + group.SpecialLevelID + "\" has " +
                        std::to_string(group.specialLevelBases.size()) + " mini-games for " +
                        std::to_string(ItemInfo.size()) + " slots; the rest are not offered");
    // Walks the slots and not the entries, so that leftovers of an earlier group are cleared too.
    // With two entries and three slots, slot 2 is hidden and its levelName emptied, which makes
    // ClickItem refuse it.
    for (size_t i = 0; i < ItemInfo.size(); ++i) {
        SpecialItem& slot = ItemInfo[i];
        const bool used = i < group.specialLevelBases.size();
        // A slot without an entry would lead nowhere: it is not shown.
        if (engine::Image* ground = slot.ground.get()) ground->gameObject()->SetActive(used);
        if (!used) {
            slot.levelName.clear();
            continue;
        }
        const SpecialLevelBaseStruct& entry = group.specialLevelBases[i];
        // Ground and text color are set afresh because ClickItem leaves a picked slot with
        // blackGround and white text.
        if (engine::Image* ground = slot.ground.get()) ground->sprite = writeGround;
        if (engine::Text* text = slot.itemText.get()) {
            text->color = kBlack;
            text->text = XLocalization::Get(entry.describe);
        }
        slot.levelName = entry.name;
        if (engine::Image* icon = slot.icon.get()) {
            icon->sprite = KindIcon(entry.name);
            // Without a picture for its kind the icon object is hidden, so no empty image or
            // picture of an earlier entry shows.
            icon->gameObject()->SetActive(icon->sprite != nullptr);
        }
    }
}

void SelectSpecial::OnDisable() {
    // SetSpecialLevelInfo switches the hand on separately from this screen, so it is switched off
    // here in turn.
    if (engine::Transform* hand = hands.get()) hand->gameObject()->SetActive(false);
}

void SelectSpecial::Update() {
    engine::Transform* hand = hands.get();
    if (!hand || !engine::Input::GetMouseButton(0)) return;
    GameManager* gm = GameManager::instance.get();
    engine::Camera* camera = gm ? gm->_camera.get() : nullptr;
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The hand sits 0.2 left of and 3 below the touched point, at depth 0: a touch at world (1, 2)
    // puts it at (0.8, -1). Without a press it stays where it was.
    hand->SetPosition({world.x - 0.2f, world.y - 3.0f, 0.0f});
}

void SelectSpecial::ClickItem(int ItemId) {
    // Sent ahead of the checks below, so repeated and refused clicks are reported too.
    if (SDKBinding* sdk = SDKBinding::Get())
        sdk->Analystic_EventCount("mirabo_game_buttonclick",
                                  AnalyticsValues{{"buttontype", std::string("小游戏选择页btn")},
                                                  {"buttonname", std::string("选择关卡")},
                                                  {"buttonid", "ClickSpeclalLevel" + std::to_string(ItemId) + "Btn"}});
    // During the delay before the scene change a second tap would otherwise advance the counters
    // again.
    if (isClickNext) return;
    // The range is tested before the slot is read, since a negative id cast to size_t would become
    // a huge index. An empty levelName marks a slot that has no entry.
    if (ItemId < 0 || ItemId >= static_cast<int>(ItemInfo.size()) ||
        ItemInfo[static_cast<size_t>(ItemId)].levelName.empty()) {
        Debug::LogWarning("Choice slot " + std::to_string(ItemId) + " offers no mini-game");
        return;
    }
    isClickNext = true;
    SpecialItem& slot = ItemInfo[static_cast<size_t>(ItemId)];
    if (engine::Image* ground = slot.ground.get()) ground->sprite = blackGround;
    if (engine::Text* text = slot.itemText.get()) text->color = kWhite;
    GameData::SpeclalLevelName = slot.levelName;
    GameManager::LevelId += 1;
    // After the catalogue's last level the catalogue starts again.
    if (GameManager* gm = GameManager::instance.get(); gm && gm->levelManager) {
        // With 40 levels, 40 goes to 41 and back to 1. A count of zero or less is no usable limit
        // and leaves the number as it is.
        const int count = gm->levelManager->LevelCount();
        if (count > 0 && GameManager::LevelId > count) GameManager::LevelId = 1;
    }
    // These two are passed on raised by one, without the wrap applied to LevelId above.
    GameData::SetLevel(GameData::CurrentLevel + 1);
    GameData::SetEventLevel(GameData::EventLevelId + 1);
    // Stored after the wrap, so that the saved number is the one in use.
    engine::PlayerPrefs::SetInt(PrefKeys::LevelId, GameManager::LevelId);
    if (UIManager* ui = UIManager::instance.get(); ui && ui->OnDisableUI) ui->OnDisableUI->SetActive(true);
    Debug::Log("Special level \"" + slot.levelName + "\" chosen");
    // The delay leaves the marked slot on view for a moment before the scene changes.
    Invoke([this] { LoadSpecialScene(); }, kSceneChangeDelay, "LoadSpecialScene");
}

void SelectSpecial::LoadSpecialScene() {
    isClickNext = false;
    // The scene opens whatever ReadLevel returns; a false only has DeleteAllData run first, and
    // without a manager both steps are skipped.
    if (SpecialLevelManager* manager = SpecialLevelManager::instance.get(); manager && !manager->ReadLevel())
        manager->DeleteAllData();
    engine::SceneManager::LoadScene(kSpecialLevelScene);
}

}  // namespace salon
