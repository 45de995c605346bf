/*
 * Keeps each mini-game entry's play state in the loaded configuration and mirrors it to a JSON
 * file. The searches scan the group list in order and hand back pointers into it, so a caller
 * changes the live state through them and must not keep them across a change of the list.
 * SetLevelBaseState, SaveLevelState and DeleteData change the states in memory and then go through
 * SaveJson, which rewrites the file from them. On the way back ParseStates checks the whole text
 * before Verification merges anything, so a file that is valid only in part changes no state.
 * LevelSort is a separate list of ids that answers for neighbours in it.
 */
#include "game/special/SpecialLevelDeploy.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace salon {

using engine::Debug;

namespace {

// Callers pass their own optional `log` straight through; each call replaces the text, so the last
// one made is what the caller reads.
void SetLog(std::string* log, std::string text) {
    if (log) *log = std::move(text);
}

// The saved groups of a state file's text, or none (with `why`) when it is
// not a state file: not JSON, members of the wrong type, states out of range.
std::optional<std::vector<SpecialLevelStruct>> ParseStates(const std::string& text, std::string* why) {
    // The third argument turns exceptions off: bad text comes back as a discarded value, which the
    // next test catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        *why = "it is not JSON";
        return std::nullopt;
    }
    // The const operator[] of the JSON type must not be asked for a missing key, so a contains
    // test stands before each lookup here and below.
    if (!doc.is_object() || !doc.contains("jsonInfos") || !doc["jsonInfos"].is_array()) {
        *why = "it has no list \"jsonInfos\"";
        return std::nullopt;
    }
    std::vector<SpecialLevelStruct> groups;
    for (const nlohmann::json& g : doc["jsonInfos"]) {
        if (!g.is_object() || !g.contains("SpecialLevelID") || !g["SpecialLevelID"].is_string() ||
            !g.contains("specialLevelBases") || !g["specialLevelBases"].is_array()) {
            *why = "a group has no text \"SpecialLevelID\" or no list \"specialLevelBases\"";
            return std::nullopt;
        }
        // Only the id, the names and the states are taken over. The groups returned have no
        // templates or captions, so they serve as a source for merging and not as a configuration.
        SpecialLevelStruct group;
        group.SpecialLevelID = g["SpecialLevelID"].get<std::string>();
        for (const nlohmann::json& e : g["specialLevelBases"]) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("baseState") ||
                !e["baseState"].is_number_integer()) {
                *why = "an entry of group \"" + group.SpecialLevelID + "\" has no text \"name\" or no whole \"baseState\"";
                return std::nullopt;
            }
            const auto state = e["baseState"].get<int64_t>();
            // The range is tested on the wide integer before the cast, so no value without an
            // enumerator reaches a switch over LevelState. A 2 passes as Unfinished; a 3 or a -1
            // refuses the whole file, not just this entry.
            if (state < 0 || state > static_cast<int64_t>(LevelState::Unfinished)) {
                *why = "entry \"" + e["name"].get<std::string>() + "\" has the state " + std::to_string(state) +
                       ", which is none of 0, 1, 2";
                return std::nullopt;
            }
            SpecialLevelBaseStruct entry;
            entry.name = e["name"].get<std::string>();
            entry.baseState = static_cast<LevelState>(state);
            group.specialLevelBases.push_back(std::move(entry));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Moves a damaged state file aside, never deleting what the player had.
void KeepAside(const std::string& file, const std::string& why) {
    std::string failed;
    const auto aside = engine::File::MoveAside(file, &failed);
    Debug::LogWarning("Mini-game states " + file + ": " + why + "; " +
                      (aside ? "kept as " + aside->string() : "left as it is (" + failed + ")") +
                      "; the configuration's states stand");
}

}  // namespace

// --- searches ---

bool SpecialLevelDeploy::IsHaveID(const std::string& id) const {
    return std::any_of(levelStructs.begin(), levelStructs.end(),
                       [&id](const SpecialLevelStruct& g) { return g.SpecialLevelID == id; });
}

// Unlike GetLevelStruct, this refuses an empty id, which would otherwise match a group that was
// left without one.
SpecialLevelStruct* SpecialLevelDeploy::GetSpecialLevel(const std::string& id) {
    if (id.empty()) return nullptr;
    return GetLevelStruct(id);
}

SpecialLevelStruct* SpecialLevelDeploy::GetLevelStruct(const std::string& id) {
    for (SpecialLevelStruct& g : levelStructs)
        if (g.SpecialLevelID == id) return &g;
    return nullptr;
}

SpecialLevelStruct* SpecialLevelDeploy::GetSpecialLevelInfo(int index) {
    if (index < 0 || index >= static_cast<int>(levelStructs.size())) return nullptr;
    return &levelStructs[static_cast<size_t>(index)];
}

// Names are searched across all groups, so an entry name used twice always leads to the first one
// in configuration order.
SpecialLevelEntry SpecialLevelDeploy::GetBaseStruct(const std::string& name) {
    if (name.empty()) return {};
    for (SpecialLevelStruct& g : levelStructs)
        for (SpecialLevelBaseStruct& e : g.specialLevelBases)
            if (e.name == name) return {&g, &e};
    return {};
}

// Three results are possible: nothing found, an entry with a fresh copy in `instance`, or an entry
// whose template is absent, with `instance` left null. A true result alone therefore does not mean
// that a level was made; callers test the object too.
SpecialLevelEntry SpecialLevelDeploy::OpenLevel(const std::string& name, engine::GameObject** instance) {
    if (instance) *instance = nullptr;
    SpecialLevelEntry found = GetBaseStruct(name);
    if (!found) return {};
    if (!found.entry->specialLevelBase) {
        Debug::LogError("Mini-game \"" + name + "\" has no level template");
        return found;
    }
    engine::GameObject* made = engine::Instantiate(found.entry->specialLevelBase.get());
    if (instance) *instance = made;
    return found;
}

std::string SpecialLevelDeploy::GetDescribe(const std::string& name) {
    const SpecialLevelEntry found = GetBaseStruct(name);
    return found ? found.entry->describe : std::string();
}

// One matching entry is enough to pick a group, whatever the states of its other entries. With the
// groups {Completed, Completed} and {Completed, NotInvolved}, GetNotInvolvedLevel answers the
// second.
template <class Match>
SpecialLevelStruct* SpecialLevelDeploy::FindGroupWith(Match match) {
    for (SpecialLevelStruct& g : levelStructs) {
        if (g.SpecialLevelID.empty()) continue;
        if (std::any_of(g.specialLevelBases.begin(), g.specialLevelBases.end(), match)) return &g;
    }
    return nullptr;
}

SpecialLevelStruct* SpecialLevelDeploy::GetUnfinishedLevel() {
    return FindGroupWith([](const SpecialLevelBaseStruct& e) { return e.baseState == LevelState::Unfinished; });
}

SpecialLevelStruct* SpecialLevelDeploy::GetNotInvolvedLevel() {
    return FindGroupWith([](const SpecialLevelBaseStruct& e) { return e.baseState == LevelState::NotInvolved; });
}

// --- states ---

bool SpecialLevelDeploy::SetLevelBaseState(const std::string& name, LevelState state) {
    SpecialLevelEntry found = GetBaseStruct(name);
    if (!found) return false;
    found.entry->baseState = state;
    // The result says that the entry was found; a failed write shows in the error log.
    SaveJson();
    return true;
}

// Completed and NotInvolved are applied to the whole group, but Unfinished walks its entries and
// reopens it from the first one still to be played. The result is true when that walk met or made
// an open entry before its end; for the other two states it is false.
bool SpecialLevelDeploy::SaveLevelState(const std::string& id, LevelState state) {
    if (levelStructs.empty()) return false;
    bool flag = false;
    for (SpecialLevelStruct& g : levelStructs) {
        if (g.SpecialLevelID != id) continue;
        if (state != LevelState::Unfinished) {
            for (SpecialLevelBaseStruct& e : g.specialLevelBases) e.baseState = state;
            continue;
        }
        for (size_t i = 0; i < g.specialLevelBases.size(); ++i) {
            SpecialLevelBaseStruct& e = g.specialLevelBases[i];
            const bool last = i + 1 == g.specialLevelBases.size();
            // `flag` turns true at the first open entry, and what follows depends on it.
            // {Completed, NotInvolved, NotInvolved} becomes {Completed, Unfinished, NotInvolved}:
            // the second entry opens, and the third stays because the flag is already set.
            switch (e.baseState) {
                case LevelState::NotInvolved:
                    if (!flag) {
                        e.baseState = LevelState::Unfinished;
                        flag = true;
                    }
                    break;
                case LevelState::Unfinished: flag = true; break;
                // A finished entry is reopened when an open one stands before it, so {Unfinished,
                // Completed} becomes {Unfinished, Unfinished}. When all are finished only the last
                // reopens: {Completed, Completed} becomes {Completed, Unfinished}, and `flag`
                // stays false.
                case LevelState::Completed:
                    if (flag) {
                        e.baseState = LevelState::Unfinished;
                    } else if (last) {
                        e.baseState = LevelState::Unfinished;
                    }
                    break;
            }
        }
    }
    SaveJson();
    return flag;
}

// --- the state file ---

std::string SpecialLevelDeploy::JsonPath() { return engine::Path::Combine(engine::Paths::DataDir(), kStateFile); }

void SpecialLevelDeploy::UpdateJsonData(std::string* log) {
    std::string text = "*";
    // A pointer to the live list, not a copy, so later state changes show through it without
    // another update.
    jsonData.jsonInfos = &levelStructs;
    for (const SpecialLevelStruct& g : levelStructs)
        for (const SpecialLevelBaseStruct& e : g.specialLevelBases)
            text += "id:" + e.name + "\tstate:" + engine::EnumName(e.baseState) + "\n";
    SetLog(log, std::move(text));
}

// The ordered JSON type keeps the keys as they are inserted, where the plain one would sort them
// by name. The key names and the whole-number state must stay in step with ParseStates, which
// refuses a file that lacks them.
std::string SpecialLevelDeploy::StateText() const {
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const SpecialLevelStruct& g : levelStructs) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const SpecialLevelBaseStruct& e : g.specialLevelBases) {
            nlohmann::ordered_json entry;
            entry["name"] = e.name;
            // Written but not read back; 0 stands for an entry without a template.
            entry["specialLevelBase"] = {{"instanceID", e.specialLevelBase ? e.specialLevelBase->GetInstanceID() : 0}};
            entry["describe"] = e.describe;
            entry["baseState"] = static_cast<int>(e.baseState);
            entries.push_back(std::move(entry));
        }
        nlohmann::ordered_json group;
        group["SpecialLevelID"] = g.SpecialLevelID;
        group["specialLevelBases"] = std::move(entries);
        groups.push_back(std::move(group));
    }
    nlohmann::ordered_json root;
    root["jsonInfos"] = std::move(groups);
    // dump throws on text that is not valid UTF-8, so ids, names and captions must be UTF-8.
    return root.dump(4);
}

// The listing that UpdateJsonData puts in `log` is replaced on both ways out: by the reason on
// failure, by the full file text on success. DeleteData and Verification build their own log from
// that text.
bool SpecialLevelDeploy::SaveJson(std::string* log) {
    UpdateJsonData(log);
    const std::string text = StateText();
    // Written whole through a temporary file: an interrupted write leaves the old file.
    if (!engine::File::WriteAllText(JsonPath(), text)) {
        SetLog(log, "the state file " + JsonPath() + " could not be written");
        Debug::LogError("Mini-game states could not be written to " + JsonPath());
        return false;
    }
    SetLog(log, text);
    return true;
}

// Reads without touching the states in memory; merging them is Verification's part.
std::optional<std::vector<SpecialLevelStruct>> SpecialLevelDeploy::ReadJson(std::string* log) {
    const std::string file = JsonPath();
    if (!engine::File::Exists(file)) {
        SetLog(log, "读取的文件不存在！");
        SaveJson(log);
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::File::ReadAllText(file);
    if (!text) {
        SetLog(log, "the state file " + file + " could not be read");
        return std::nullopt;
    }
    SetLog(log, *text);
    std::string why;
    auto groups = ParseStates(*text, &why);
    if (!groups) SetLog(log, "the state file " + file + " is not a state file: " + why);
    return groups;
}

bool SpecialLevelDeploy::DeleteData(std::string* log) {
    const std::string file = JsonPath();
    engine::File::Delete(file);
    // Success is judged by whether the file is gone. If it is still there the function leaves
    // before the reset, so the states in memory are not cleared while the old file remains.
    if (engine::File::Exists(file)) {
        SetLog(log, "false");
        return false;
    }
    for (SpecialLevelStruct& g : levelStructs)
        for (SpecialLevelBaseStruct& e : g.specialLevelBases) e.baseState = LevelState::NotInvolved;
    std::string written;
    const bool saved = SaveJson(&written);
    SetLog(log, written + "\t succ");
    return saved;
}

// The file decides between four ways: a missing one resets every entry and is written anew, one
// that cannot be read changes nothing, a damaged or foreign one is replaced by the configuration's
// states, and a good one is merged in memory without being written back.
void SpecialLevelDeploy::Verification(SpecialLevelDeploy& levelDeploy, std::string* log) {
    const std::string file = JsonPath();
    if (!engine::File::Exists(file)) {
        for (SpecialLevelStruct& g : levelDeploy.levelStructs)
            for (SpecialLevelBaseStruct& e : g.specialLevelBases) e.baseState = LevelState::NotInvolved;
        std::string written;
        levelDeploy.SaveJson(&written);
        SetLog(log, written + "no data");
        return;
    }
    const std::optional<std::string> text = engine::File::ReadAllText(file);
    if (!text) {
        // Unreadable (permissions, I/O): left as it is, nothing merged or written.
        Debug::LogWarning("Mini-game states " + file + " could not be read; the configuration's states stand");
        SetLog(log, "the state file could not be read");
        return;
    }
    SetLog(log, *text);
    std::string why;
    // An empty "jsonInfos" list is still a valid file: it skips the test for foreign groups below
    // and merges nothing.
    std::optional<std::vector<SpecialLevelStruct>> saved = ParseStates(*text, &why);
    // A file that names none of the configured groups belongs to another game.
    if (saved && !saved->empty() &&
        std::none_of(saved->begin(), saved->end(),
                     [&levelDeploy](const SpecialLevelStruct& g) { return levelDeploy.IsHaveID(g.SpecialLevelID); })) {
        saved.reset();
        why = "it names none of the configured groups";
    }
    if (!saved) {
        // This comes before the save, because SaveJson writes to the same path and would replace
        // the file.
        KeepAside(file, why);
        levelDeploy.SaveJson();
        return;
    }
    // Groups are matched by id and entries by name, so anything known to one side only is left
    // alone. A saved NotInvolved does not overrule the configuration: saved 1 over configured 0
    // gives 1, while saved 0 over configured 2 leaves 2.
    for (const SpecialLevelStruct& savedGroup : *saved)
        for (SpecialLevelStruct& group : levelDeploy.levelStructs) {
            if (group.SpecialLevelID != savedGroup.SpecialLevelID) continue;
            for (const SpecialLevelBaseStruct& savedEntry : savedGroup.specialLevelBases)
                for (SpecialLevelBaseStruct& entry : group.specialLevelBases)
                    if (entry.name == savedEntry.name && savedEntry.baseState != LevelState::NotInvolved &&
                        savedEntry.baseState != entry.baseState)
                        entry.baseState = savedEntry.baseState;
        }
}

// The pointer may be empty, so callers test it before use, as SpecialLevelManager does.
std::shared_ptr<SpecialLevelDeploy> SpecialLevelDeploy::Load() {
    auto deploy = engine::Resources::TryLoad<SpecialLevelDeploy>(kResource);
    if (!deploy) Debug::LogError(std::string("The mini-game configuration \"") + kResource + "\" is missing");
    return deploy;
}

// --- the order list ---

int LevelSort::GetIndex(const std::string& levelName) const {
    const auto it = std::find(sort.begin(), sort.end(), levelName);
    return it == sort.end() ? -1 : static_cast<int>(it - sort.begin());
}

// The first id is its own predecessor: index 0 gives max(0, -1) = 0.
std::optional<std::string> LevelSort::GetPrev(const std::string& curLevelName) const {
    const int i = GetIndex(curLevelName);
    if (i < 0) {
        Debug::LogError("错误的关卡名字 : " + curLevelName);
        return std::nullopt;
    }
    return sort[static_cast<size_t>(std::max(0, i - 1))];
}

// The last id is its own successor: of three ids, index 2 gives min(2, 3) = 2. This does not wrap
// round, unlike SpecialLevelManager::AddSpecialIndex. A found index means the list has at least
// one id, so the lookup stays in range.
std::optional<std::string> LevelSort::GetNext(const std::string& curLevelName) const {
    const int i = GetIndex(curLevelName);
    if (i < 0) {
        Debug::LogError("错误的关卡名字 : " + curLevelName);
        return std::nullopt;
    }
    return sort[static_cast<size_t>(std::min(size() - 1, i + 1))];
}

std::shared_ptr<LevelSort> LevelSort::Load() {
    auto order = engine::Resources::TryLoad<LevelSort>(kResource);
    if (!order) Debug::LogError(std::string("The mini-game order \"") + kResource + "\" is missing");
    return order;
}

void RegisterSpecialLevelData() {
    engine::RegisterDataAsset<SpecialLevelDeploy>();
    engine::RegisterDataAsset<LevelSort>();
}

}  // namespace salon
