/*
 * Opens mini-game levels from the configuration and remembers which group is open and which is
 * offered next. The open group is kept as an index and looked up again on each use, so no pointer
 * into the configuration outlives a call. Both ways of opening first park the previous level,
 * which stays inactive until ReleaseResources destroys it. SpecialIndex counts along the LevelSort
 * order, not the configuration's, and is kept in PlayerPrefs between runs.
 */
#include "game/special/SpecialLevelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameScenes.h"
#include "game/core/LevelPreload.h"

namespace salon {

using engine::Debug;
using engine::PlayerPrefs;

void SpecialLevelManager::Awake() {
    if (!instance) {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    // Every manager reads the configuration, also a duplicate that does not register.
    levelDeploy = SpecialLevelDeploy::Load();
    levelSort = LevelSort::Load();
    // The mini-games that can be opened (a template was found) are the ones
    // a face's end offers and a resume record may name.
    if (levelDeploy)
        for (const SpecialLevelStruct& group : levelDeploy->levelStructs)
            for (const SpecialLevelBaseStruct& entry : group.specialLevelBases)
                if (entry.specialLevelBase && !SpecialLevels::Known(entry.name)) {
                    // Only names not yet known are added and noted, so OnDestroy takes back what
                    // this manager brought and leaves names that were there before.
                    SpecialLevels::names.push_back(entry.name);
                    addedNames_.push_back(entry.name);
                }
    SpecialIndex = PlayerPrefs::GetInt(kSpecialIndexKey, 0);
    // Without an order the count is 0 and only a negative stored index is reset, as there is no
    // upper bound to test against.
    const int count = levelSort ? levelSort->size() : 0;
    if (SpecialIndex < 0 || (count > 0 && SpecialIndex >= count)) {
        Debug::LogWarning("Stored " + std::string(kSpecialIndexKey) + " = " + std::to_string(SpecialIndex) +
                          " is outside the " + std::to_string(count) + " groups of the order; it starts at 0 again");
        SpecialIndex = 0;
    }
}

void SpecialLevelManager::OnDestroy() {
    // A duplicate manager must not clear the registration of the one that holds it.
    if (instance.get() == this) instance.reset();
    // The names go with the configuration that gave them.
    for (const std::string& name : addedNames_)
        std::erase(SpecialLevels::names, name);
}

SpecialLevelStruct* SpecialLevelManager::openLevel() const {
    return levelDeploy ? levelDeploy->GetSpecialLevelInfo(openLevelIndex_) : nullptr;
}

// `group` must point into levelDeploy's own list, since the index is its distance from the first
// element: the third group gives 2. A copy of a group would give a meaningless number.
void SpecialLevelManager::SetOpenLevel(const SpecialLevelStruct* group) {
    openLevelIndex_ = -1;
    if (!group || !levelDeploy) return;
    openLevelIndex_ = static_cast<int>(group - levelDeploy->levelStructs.data());
}

// A group already begun goes before one with untouched entries.
bool SpecialLevelManager::ReadLevel() {
    if (!levelDeploy) return false;
    SpecialLevelStruct* group = levelDeploy->GetUnfinishedLevel();
    if (!group) group = levelDeploy->GetNotInvolvedLevel();
    SetOpenLevel(group);
    return group != nullptr;
}

void SpecialLevelManager::DeleteAllData() {
    if (levelDeploy) levelDeploy->DeleteData();
}

void SpecialLevelManager::ParkLevelBase() {
    if (engine::GameObject* old = levelBase.get()) {
        old->SetActive(false);
        levelBases.push_back(old);
    }
    levelBase.reset();
}

// True means that the entry exists. Without a template levelBase stays empty, which
// SpecialManager::Start tests for. The entry's state is not looked at, so a completed mini-game
// can be opened again by name.
bool SpecialLevelManager::OpenMiniLevel(const std::string& name) {
    ParkLevelBase();
    SetOpenLevel(nullptr);
    if (!levelDeploy) return false;
    engine::GameObject* made = nullptr;
    const SpecialLevelEntry found = levelDeploy->OpenLevel(name, &made);
    if (!found) {
        Debug::LogWarning("No mini-game is called \"" + name + "\"");
        return false;
    }
    SetOpenLevel(found.group);
    levelBase = made;
    return true;
}

// Stays with the group already open and searches for another only when there is none or its id is
// empty.
bool SpecialLevelManager::OpenLevel() {
    ParkLevelBase();
    const SpecialLevelStruct* group = openLevel();
    if (!group || group->SpecialLevelID.empty()) ReadLevel();
    if (!openLevel()) {
        SetOpenLevel(nullptr);
        return false;
    }
    return InstantiateLevelBase();
}

bool SpecialLevelManager::InstantiateLevelBase() {
    SpecialLevelStruct* group = openLevel();
    if (!group) return false;
    for (SpecialLevelBaseStruct& entry : group->specialLevelBases) {
        // Picks the first entry that is not completed and has a template: {Completed, NotInvolved,
        // Unfinished} opens the second. Its new state is set in memory and reaches the file with
        // the next SaveJson.
        if (entry.baseState == LevelState::Completed || !entry.specialLevelBase) continue;
        levelBase = engine::Instantiate(entry.specialLevelBase.get());
        entry.baseState = LevelState::Unfinished;
        return levelBase.get() != nullptr;
    }
    return false;
}

void SpecialLevelManager::AddSpecialIndex() {
    const int count = levelSort ? levelSort->size() : 0;
    SpecialIndex += 1;
    // With three groups the index runs 0, 1, 2, 0; with no order it stays 0.
    if (SpecialIndex >= count) SpecialIndex = 0;
    PlayerPrefs::SetInt(kSpecialIndexKey, SpecialIndex);
    PlayerPrefs::Save();
}

// `index` counts in the order list, whose id then leads to the group; the overload of
// GetSpecialLevelInfo that takes an index counts in the configuration itself.
SpecialLevelStruct* SpecialLevelManager::GetSpecialLevelInfoBySort(int index) const {
    if (!levelSort || !levelDeploy || index < 0 || index >= levelSort->size()) return nullptr;
    return levelDeploy->GetSpecialLevel(levelSort->sort[static_cast<size_t>(index)]);
}

SpecialLevelStruct* SpecialLevelManager::GetSpecialLevelInfo(const std::string& id) const {
    return levelDeploy ? levelDeploy->GetSpecialLevel(id) : nullptr;
}

SpecialLevelStruct* SpecialLevelManager::GetSpecialLevelInfo(int index) const {
    return levelDeploy ? levelDeploy->GetSpecialLevelInfo(index) : nullptr;
}

bool SpecialLevelManager::IsHaveSpecialLevel(const std::string& id) const {
    return !id.empty() && levelDeploy && levelDeploy->IsHaveID(id);
}

std::string SpecialLevelManager::GetMiniLevelDescribe(const std::string& name) const {
    return levelDeploy ? levelDeploy->GetDescribe(name) : std::string();
}

// More than a query: each call merges the state file into the configuration first, and may write
// the file when it is missing or damaged.
bool SpecialLevelManager::GetLevelState() {
    if (!levelDeploy) return false;
    SpecialLevelDeploy::Verification(*levelDeploy);
    return levelDeploy->GetUnfinishedLevel() != nullptr;
}

bool SpecialLevelManager::FinishCallBack(const std::string&, bool, int) {
    LevelPreload::FaceOfStoredLevel();  // read now, not in the make-over's first frame
    engine::SceneManager::LoadSceneAsync(kMakeOverScene);
    return false;
}

engine::IEnumerator SpecialLevelManager::ReleaseResources() {
    // By index, the size looked at after every step.
    for (size_t i = 0; i < levelBases.size(); ++i) {
        // A parked level may have been destroyed elsewhere in the meantime, so its reference is
        // tested first.
        if (engine::GameObject* parked = levelBases[i].get()) engine::Destroy(parked);
        co_await engine::WaitForNextFrame();
    }
    // Levels parked during a wait are still reached, because the loop tests the size again. No
    // wait lies between its last test and this line, so no unvisited entry is dropped.
    levelBases.clear();
}

}  // namespace salon
