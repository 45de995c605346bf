#pragma once
// The mini-games the game offers after a face's last level. They come in
// groups: one group is what one choice screen offers, and each of its
// entries names a mini-game and the level template that plays it. The
// configuration ("SpecialLevel/SpecialLevelDeploy", a data asset of the
// content) stays loaded for the whole run; each entry's play state lives in
// it and is saved whole to "<data>/Json.json", from which a later run merges
// the states back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"

namespace salon {

// An entry's play state, stored as its number.
enum class LevelState { NotInvolved = 0, Completed = 1, Unfinished = 2 };

// One mini-game entry.
struct SpecialLevelBaseStruct {
    std::string name;  // unique; how the entry is opened and handed between scenes
    std::shared_ptr<engine::GameObject> specialLevelBase;  // the level template
    std::string describe;  // localization key of its caption on the choice screen
    LevelState baseState = LevelState::NotInvolved;
    RECORD_FIELDS(name, specialLevelBase, describe, baseState)
};

// One group: what one choice screen offers.
struct SpecialLevelStruct {
    std::string SpecialLevelID;  // a group with an empty id is passed over by the state searches
    std::vector<SpecialLevelBaseStruct> specialLevelBases;
    RECORD_FIELDS(SpecialLevelID, specialLevelBases)
};

// The root of the state file: the configuration's own group list.
struct MyJsonData {
    const std::vector<SpecialLevelStruct>* jsonInfos = nullptr;
};

// A group and one of its entries, as the searches find them; both none when
// nothing matched. Valid for the length of the call that asked.
struct SpecialLevelEntry {
    SpecialLevelStruct* group = nullptr;
    SpecialLevelBaseStruct* entry = nullptr;
    explicit operator bool() const { return entry != nullptr; }
};

class SpecialLevelDeploy : public engine::ScriptableObject {
public:
    static constexpr const char* kResource = "SpecialLevel/SpecialLevelDeploy";
    static constexpr const char* kStateFile = "Json.json";

    std::vector<SpecialLevelStruct> levelStructs;
    MyJsonData jsonData;
    FIELDS(levelStructs)

    // --- searches: configuration order, entries in display order, first match ---
    bool IsHaveID(const std::string& id) const;
    SpecialLevelStruct* GetSpecialLevel(const std::string& id);
    SpecialLevelStruct* GetLevelStruct(const std::string& id);
    SpecialLevelStruct* GetSpecialLevelInfo(int index);
    SpecialLevelEntry GetBaseStruct(const std::string& name);
    // The entry of that name with a fresh copy of its template (none when
    // there is no such entry or it has no template).
    SpecialLevelEntry OpenLevel(const std::string& name, engine::GameObject** instance);
    std::string GetDescribe(const std::string& name);
    SpecialLevelStruct* GetUnfinishedLevel();
    SpecialLevelStruct* GetNotInvolvedLevel();

    // --- states ---
    bool SetLevelBaseState(const std::string& name, LevelState state);
    bool SaveLevelState(const std::string& id, LevelState state);

    // --- the state file ---
    // Writes every group's states (the whole file, atomically); false with
    // `log` saying why when it cannot be written.
    bool SaveJson(std::string* log = nullptr);
    // The saved groups (only ids, names and states are read); none when the
    // file is missing (the current states are written then) or unreadable.
    std::optional<std::vector<SpecialLevelStruct>> ReadJson(std::string* log = nullptr);
    // Every entry back to NotInvolved, with a fresh file.
    bool DeleteData(std::string* log = nullptr);
    // Merges the saved states into `levelDeploy`. A file that is not a state
    // file is kept aside as "<file>.corrupt-<time>" and the configuration's
    // states stand.
    static void Verification(SpecialLevelDeploy& levelDeploy, std::string* log = nullptr);
    static std::string JsonPath();

    // The configuration of the content, loaded once; none (with a log line)
    // when the content has none.
    static std::shared_ptr<SpecialLevelDeploy> Load();

private:
    // The state file's text for the current states.
    std::string StateText() const;
    template <class Match>
    SpecialLevelStruct* FindGroupWith(Match match);
    void UpdateJsonData(std::string* log);
};

// The order in which the groups are offered ("SpecialLevel/LevelSort").
class LevelSort : public engine::ScriptableObject {
public:
    static constexpr const char* kResource = "SpecialLevel/LevelSort";
    std::vector<std::string> sort;
    FIELDS(sort)

    int size() const { return static_cast<int>(sort.size()); }
    // Index of the first id equal to `levelName`; -1 if none.
    int GetIndex(const std::string& levelName) const;
    // The id before / after `curLevelName`, held at the ends; none, with the
    // log line "错误的关卡名字 : <name>", for a name not in the list.
    std::optional<std::string> GetPrev(const std::string& curLevelName) const;
    std::optional<std::string> GetNext(const std::string& curLevelName) const;

    static std::shared_ptr<LevelSort> Load();
};

// Registers the two data assets with the resources.
void RegisterSpecialLevelData();

}  // namespace salon

ENUM_NAMES(salon::LevelState, {salon::LevelState::NotInvolved, "NotInvolved"},
           {salon::LevelState::Completed, "Completed"}, {salon::LevelState::Unfinished, "Unfinished"})
