#pragma once
// The run-wide manager of the mini-games: it holds the configuration and the
// order of the groups, knows which group is offered next ("SpecialIndex"),
// opens a chosen mini-game's level in the special-level scene and, when its
// end is signalled, takes the game back to the make-over scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/special/SpecialLevelDeploy.h"

namespace salon {

class SpecialLevelManager : public engine::Component {
public:
    static constexpr const char* kSpecialIndexKey = "SpecialIndex";
    static constexpr int kMakeOverScene = 1;

    static inline engine::Ref<SpecialLevelManager> instance;

    std::string PATH_LevelDeploy = SpecialLevelDeploy::kResource;
    std::shared_ptr<SpecialLevelDeploy> levelDeploy;
    std::string PATH_LevelSort = LevelSort::kResource;
    std::shared_ptr<LevelSort> levelSort;
    engine::Ref<engine::GameObject> levelBase;               // the level opened last
    std::vector<engine::Ref<engine::GameObject>> levelBases;  // earlier ones, parked
    int SpecialIndex = 0;
    // The open mini-game's end signal; set by its level, cleared with it.
    std::function<void(bool)> GameOver;

    void Awake() override;
    void OnDestroy() override;

    // The group found by the last ReadLevel, or that of the entry opened
    // last; none. Valid for the length of a call.
    SpecialLevelStruct* openLevel() const;

    bool ReadLevel();
    void DeleteAllData();
    bool OpenMiniLevel(const std::string& name);
    bool OpenLevel();
    void AddSpecialIndex();
    SpecialLevelStruct* GetSpecialLevelInfoBySort(int index) const;
    SpecialLevelStruct* GetSpecialLevelInfo(const std::string& id) const;
    SpecialLevelStruct* GetSpecialLevelInfo(int index) const;
    bool IsHaveSpecialLevel(const std::string& id) const;
    std::string GetMiniLevelDescribe(const std::string& name) const;
    bool GetLevelState();
    // Loads the make-over scene in the background; answers false.
    bool FinishCallBack(const std::string& name, bool succ, int coin);
    // One parked level destroyed per step, then the list is emptied.
    engine::IEnumerator ReleaseResources();

private:
    bool InstantiateLevelBase();
    // The level opened last is deactivated and kept with the earlier ones.
    void ParkLevelBase();
    void SetOpenLevel(const SpecialLevelStruct* group);

    // Index of the open group in the configuration; -1 for none.
    int openLevelIndex_ = -1;
    // What this manager added to SpecialLevels::names.
    std::vector<std::string> addedNames_;
};

}  // namespace salon
