#include "game/core/LevelItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/UIManager.h"
#include "game/meta/SkinUI.h"
#include "game/special/CameraControl.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolManager.h"

namespace salon {

using engine::Debug;
using engine::PlayerPrefs;

LevelItem::LevelItem(const LevelItem& other)
    : engine::Component(other),
      LevelId(other.LevelId),
      faceType(other.faceType),
      _levelInfo(other._levelInfo),
      Cleanup(other.Cleanup),
      Tool(other.Tool),
      _ToolNum(other._ToolNum),
      EndShowImage(other.EndShowImage),
      EndHideImage(other.EndHideImage),
      eyes(other.eyes),
      faceSpritePath(other.faceSpritePath),
      isFinally(other.isFinally),
      isFrist(other.isFrist),
      isAmbience(other.isAmbience),
      listOrgans(other.listOrgans),
      dressUpInfos(other.dressUpInfos),
      dressUps(other.dressUps),
      ambienceList(other.ambienceList),
      ambience(other.ambience),
      scores(other.scores),
      isAmbiencing(other.isAmbiencing),
      _levelData(other._levelData),
      isSelectTrue(other.isSelectTrue),
      blockB(other.blockB),
      BScores(other.BScores),
      isReturn(other.isReturn) {
    // Entries that pointed into the original's record point into ours;
    // others (records held elsewhere) are kept.
    const auto& theirs = other._levelData.tools;
    for (ToolInfo* t : other._toolInfo.tools) {
        ToolInfo* mine = t;
        if (!theirs.empty() && t >= theirs.data() && t < theirs.data() + theirs.size())
            mine = &_levelData.tools[static_cast<size_t>(t - theirs.data())];
        _toolInfo.tools.push_back(mine);
    }
}

namespace {

std::string Name(ToolMode mode) { return engine::EnumName(mode); }

// Writes a float field of that name on a component, when it has one (the
// tools that measure their progress on a picture carry a completion
// threshold, CompleteSchedule).
class FloatFieldWriter : public engine::FieldVisitor {
public:
    FloatFieldWriter(const char* name, float value) : name_(name), value_(value) {}
    void Value(const char* name, float& field) override {
        if (name && name_ == name) {
            field = value_;
            written = true;
        }
    }
    bool BeginObject(const char*) override { return false; }
    bool BeginArray(const char*, size_t&) override { return false; }
    bool written = false;

private:
    std::string name_;
    float value_;
};

void SetActive(const std::vector<ObjectRef>& objects, bool active) {
    for (const ObjectRef& o : objects)
        if (engine::GameObject* go = o.get()) go->SetActive(active);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives `layer` to every object of the hierarchy still on the default layer.
void SetLayerWhereDefault(engine::GameObject* root, int layer) {
    if (!root) return;
    if (root->layer == 0) root->layer = layer;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerWhereDefault(t->GetChild(i)->gameObject(), layer);
}

// The layer of that name, or -1 with a log line (once per name) when the
// layer table lacks it.
int LayerNamed(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    static std::vector<std::string> reported;
    if (layer < 0 && !Contains(reported, std::string(name))) {
        reported.emplace_back(name);
        Debug::LogError(std::string("The layer table has no \"") + name +
                        "\" layer; the level's objects stay on their layers and the tool camera may not frame them");
    }
    return layer;
}

void SetSprite(engine::Transform* target, const SpritePtr& sprite) {
    if (!target) return;
    if (auto* renderer = target->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

// A stored score below 0 is a damaged value: scores never go below 0.
int StoredScore(const std::string& key, int fallback) {
    const int value = PlayerPrefs::GetInt(key, fallback);
    if (value >= 0) return value;
    Debug::LogWarning("Stored score " + key + " = " + std::to_string(value) + " is below 0; it is taken as 0");
    return 0;
}

// The ornament list's item of that id in the first group of that type
// holding it; none if there is none.
const OrnamentsItem* FindOrnament(const OrnamentsList& list, int id, OrnamentsType type) {
    for (const Ornaments& group : list.items) {
        if (group.ornamentsType != type) continue;
        for (const OrnamentsItem& item : group.items)
            if (item.OrnamentsID == id) return &item;
    }
    return nullptr;
}

}  // namespace

// --- lifetime ---

void LevelItem::Start() {
    // The step counter is not touched here: the start button may already
    // have begun the level (and passed over a first step without a tool)
    // before the face's first frame.
    GetDressUpInfo();
}

void LevelItem::OnDestroy() {
    // The tools that paint on shared pictures put them back as authored.
    for (const ObjectRef& object : createdTools_) {
        engine::GameObject* go = object.get();
        if (!go) continue;
        for (ToolManager* tool : go->GetComponentsInChildren<ToolManager>(true)) {
            const engine::MethodEntry* restore = engine::TypeRegistry::FindMethod(*tool, "Restore");
            if (restore && restore->call) restore->call(tool, engine::MethodArg{});
        }
    }
    createdTools_.clear();
}

// --- setting the level up ---

void LevelItem::InitTool(const salon::_levelData& record) {
    if (isFrist || isAmbience)
        ClearAmbienceFace();
    else
        LoadAmbienceFace();
    InitScore();
    JudgAmbience();
    if (&record != &_levelData) _levelData = record;
    LevelId = _levelData.levelId;
    isFinally = _levelData.isFinally;
    ended_ = false;
    _ToolNum = 0;
    missingKinds_.clear();
    passedOver_.clear();
    ShowFaceByLevel();
    CreateTools();
    DrawWithToolCamera();
}

void LevelItem::ShowFaceByLevel() {
    if (!faceSpritePath) {
        Debug::LogWarning("Face " + std::string(engine::EnumName(faceType)) +
                          " has no face rig; the looks of its earlier levels are not restored");
        return;
    }
    const FaceSpritePath::Objects show = faceSpritePath->InitShowByLevel(LevelId);
    const FaceSpritePath::Objects hide = faceSpritePath->InitHideByLevel(LevelId);
    SetActive(show, true);
    SetActive(hide, false);
}

void LevelItem::CreateTools() {
    _toolInfo.tools.clear();
    _levelInfo.leves.clear();
    for (ToolInfo& info : _levelData.tools) {
        CreateTool(info);
        // A tool that could not be made keeps its entry, so the steps and
        // the tool bar stay as the record has them; its step is passed over.
        _levelInfo.leves.push_back(LeveInfo{info.Number, info.mode});
        _toolInfo.tools.push_back(&info);
    }
}

ToolManager* LevelItem::CreateTool(ToolInfo& info) {
    info.Prefabs.reset();
    const std::string path = std::string(kToolPrefabFolder) + Name(info.mode);
    auto prefab = engine::Resources::TryLoad<engine::GameObject>(path);
    if (!prefab) {
        // Told once per level, however often the level is set up again.
        if (!Contains(missingKinds_, info.mode)) {
            missingKinds_.push_back(info.mode);
            Debug::LogError("Tool template \"" + path + "\" is missing; level " + std::to_string(LevelId) +
                            " passes over its " + Name(info.mode) + " steps and pays no coins");
        }
        return nullptr;
    }
    engine::Transform* anchor = faceSpritePath ? faceSpritePath->GetToolPos(info.mode, info.toolId) : nullptr;
    if (!anchor) {
        Debug::LogWarning("The face has no anchor for the " + Name(info.mode) + " tool " +
                          std::to_string(info.toolId) + "; it is placed in the face's tool container");
        anchor = Tool ? Tool->transform() : transform();
    }
    engine::GameObject* created = engine::Instantiate(prefab.get(), anchor);
    if (!created) {
        Debug::LogError("Tool template \"" + path + "\" could not be created");
        return nullptr;
    }
    // Shown when its step comes.
    created->SetActive(false);
    if (const int layer = LayerNamed("Tool"); layer >= 0) SetLayerWhereDefault(created, layer);
    info.Prefabs = created;
    createdTools_.push_back(created);

    ToolManager* tool = created->GetComponentInChildren<ToolManager>(true);
    if (!tool) {
        Debug::LogError("Tool template \"" + path + "\" carries no tool; it is shown at its step but does nothing");
        return nullptr;
    }
    // The tattoo gun is set up by whoever uses it, not by the level.
    if (tool->mode == ToolMode::TattooGun) return tool;
    tool->levelId = info.Number;
    tool->ToolId = info.toolId;
    tool->Init();
    tool->EndToNext = info.EndToNext;
    tool->SameTypeEnd = info.SameTypeEnd;
    tool->endEyeState = info.endEyesState;
    tool->_eyeballState = info._eyeballState;
    FloatFieldWriter schedule("CompleteSchedule", info.CompleteSchedule);
    tool->Fields(schedule);
    if (tool->mode == ToolMode::ALenses && eyes) eyes->ChangeEyesState(info.eyesState);
    return tool;
}

void LevelItem::DrawWithToolCamera() {
    // The tools have their layer from CreateTool; what else hangs on the
    // face (its parts, the marks a tool set up on it) is the face's.
    if (const int layer = LayerNamed("Face"); layer >= 0) SetLayerWhereDefault(gameObject(), layer);
}

bool LevelItem::StepHasTool(int step) const {
    for (const LeveInfo& entry : _levelInfo.leves)
        if (entry.Numbering == step && !Contains(missingKinds_, entry.toolMode)) return true;
    return false;
}

void LevelItem::PutAwayToolsBut(int step) {
    std::vector<engine::GameObject*> keep;
    for (ToolInfo* info : _toolInfo.tools)
        if (info && info->Number == step)
            if (engine::GameObject* go = info->Prefabs.get()) keep.push_back(go);
    for (const ObjectRef& object : createdTools_) {
        engine::GameObject* go = object.get();
        if (!go || !go->activeSelf() || Contains(keep, go)) continue;
        // What it showed on the face while it worked goes with it.
        for (ToolManager* tool : go->GetComponentsInChildren<ToolManager>(true)) {
            if (engine::GameObject* box = tool->virtualBox.get()) box->SetActive(false);
            if (engine::GameObject* range = tool->RangeIndicator.get()) range->SetActive(false);
            for (const ObjectRef& extra : tool->ActiveObj)
                if (engine::GameObject* e = extra.get()) e->SetActive(false);
        }
        // Its routines (loop sounds, vibration, the drag loop) end with its
        // activity; its delayed calls are dropped here.
        go->SetActive(false);
        for (engine::Component* c : go->GetComponentsInChildren<engine::Component>(true)) c->CancelInvoke();
    }
}

// --- stepping ---

engine::IEnumerator LevelItem::UpdateTool(bool isEndToNext) {
    const int step = _ToolNum;
    bool anyTool = false;
    // By index, with the size looked at again after every wait: stepping
    // back rebuilds the lists.
    for (size_t i = 0; i < _levelInfo.leves.size(); ++i) {
        if (_levelInfo.leves[i].Numbering != step) continue;
        if (isEndToNext) {
            co_await engine::WaitForSeconds(kEndToNextDelay);
            // The level moved on or stepped back meanwhile: that step runs its own.
            if (_ToolNum != step || i >= _levelInfo.leves.size()) co_return;
        }
        // Only this step's tools are out; what the steps before it left on
        // the face is drawn with it.
        PutAwayToolsBut(step);
        DrawWithToolCamera();
        Debug::Log("切换工具");
        const LeveInfo entry = _levelInfo.leves[i];
        // The record this entry was made from (the two lists run in step).
        ToolInfo* info = i < _toolInfo.tools.size() ? _toolInfo.tools[i] : nullptr;
        if (!info) continue;
        if (engine::GameObject* tool = info->Prefabs.get()) {
            tool->SetActive(true);
            anyTool = true;
        }
        info->isComplete = true;

        GameManager* gm = GameManager::instance.get();
        if (UIManager* ui = UIManager::instance.get()) {
            // The screens are drawn through the tool camera.
            if (auto* canvas = ui->GetComponentInParent<engine::Canvas>(); canvas && gm) canvas->worldCamera = gm->_camera;
            ui->UpdateToolImage(info->mode);
        }
        if (eyes) eyes->ChangeEyesState(info->eyesState);

        if (info->mode != ToolMode::SqueezeNeedle && info->mode != ToolMode::LiquidFoundation && gm) {
            int total = 0;
            int done = 0;
            for (const LeveInfo& e : _levelInfo.leves) {
                if (e.toolMode != info->mode) continue;
                ++total;
                if (e.Numbering < entry.Numbering) ++done;
            }
            for (const engine::Ref<ToolImageScript>& icon : gm->toolImages)
                if (icon && icon->mode == info->mode) icon->AddSchedule(done, total);
        }

        CameraControl* glide = CameraControl::instance.get();
        engine::Camera* camera = gm ? gm->_camera.get() : nullptr;
        if (!glide || !camera) {
            Debug::LogWarning("No camera glide for step " + std::to_string(step) +
                              (glide ? ": the scene has no tool camera" : ": the scene has no CameraControl"));
        } else {
            float size = info->_CameraOSize;
            if (!(size > 0.0f)) {
                Debug::LogWarning("Step " + std::to_string(step) + " asks for camera size " + std::to_string(size) +
                                  "; the camera keeps its size");
                size = camera->orthographicSize;
            }
            StartCoroutine(glide->MoveCamera(gm->_camera, size, info->CameraPos));
        }
        // The in-level skin picker follows the tool in use.
        if (ChangSkin::OnChangeTool) ChangSkin::OnChangeTool(entry.toolMode);
    }
    if (!anyTool && _ToolNum == step && !ended_) {
        PutAwayToolsBut(step);
        if (!Contains(passedOver_, step)) {
            passedOver_.push_back(step);
            Debug::LogWarning("Step " + std::to_string(step) + " of level " + std::to_string(LevelId) +
                              " has no tool to show; the level moves on");
        }
        NextTool(false);
    }
}

void LevelItem::NextTool(bool isEndToNext) {
    if (ended_) {
        Debug::LogWarning("Level " + std::to_string(LevelId) + " has already ended; the next-tool step is ignored");
        return;
    }
    isReturn = false;
    _ToolNum += 1;
    // The step that ended puts its tools away at once; the next step's come
    // when it starts (a second later when a tool moved the level on).
    PutAwayToolsBut(_ToolNum);
    if (_ToolNum < static_cast<int>(_levelInfo.leves.size())) {
        StartCoroutine(UpdateTool(isEndToNext));
        return;
    }
    ended_ = true;
    PutAwayToolsBut(-1);
    if (Tool) Tool->SetActive(false);
    if (!isFinally) {
        StartCoroutine(DelayShowResult());
    } else {
        UpdateSBScore();
        // The dress-up; its finish buttons call NextFaceClick.
        if (UIManager* ui = UIManager::instance.get()) ui->ShowDressUpUI(dressUpInfos);
    }
}

void LevelItem::LastTool() {
    if (ended_) {
        Debug::LogWarning("Level " + std::to_string(LevelId) + " has already ended; the step back is ignored");
        return;
    }
    isReturn = true;
    _ToolNum = std::max(0, _ToolNum - 1);
    // Steps passed over for want of their tools are passed over going back
    // too, or the player could never get behind them.
    while (_ToolNum > 0 && !StepHasTool(_ToolNum)) --_ToolNum;
    for (const LeveInfo& entry : _levelInfo.leves)
        if (entry.Numbering == _ToolNum) JudgDressUp(entry.toolMode);
    // Every tool from this step on is to be used again; the one in hand goes.
    for (ToolInfo* info : _toolInfo.tools)
        if (info && info->Number >= _ToolNum) info->isComplete = false;
    PutAwayToolsBut(-1);
    // Fresh tools for the pass; the style choices, the ambience and the
    // scores of the level in play stay as they are.
    ShowFaceByLevel();
    CreateTools();
    DrawWithToolCamera();
    StartCoroutine(UpdateTool(false));
}

engine::IEnumerator LevelItem::DelayShowResult() {
    if (SDKBinding* services = SDKBinding::Get()) services->HideBanner();
    if (GameManager* gm = GameManager::instance.get()) gm->CaptureScreenshot();
    if (UIManager* ui = UIManager::instance.get(); ui && ui->VictoryEffect) ui->VictoryEffect->SetActive(true);
    co_await engine::WaitForSeconds(kResultDelay);
    if (UIManager* ui = UIManager::instance.get()) ui->ShowResultUI(true, isAmbiencing);
}

void LevelItem::NextFaceClick() {
    CountDressUpScored();
    StartCoroutine(DelayShowResult());
}

bool LevelItem::JudgDressUp(ToolMode mode) {
    for (const DressUp& entry : dressUps) {
        if (entry._tool != mode) continue;
        // A tool waits for the choice only when there is a list to choose from.
        if (entry.tattoos.empty()) {
            Debug::LogWarning("The " + Name(mode) + " style list of face " + engine::EnumName(faceType) +
                              " has no options; the tool goes on in its own style");
            return false;
        }
        GameUI* chooser = GameUI::instance.get();
        if (!chooser) {
            Debug::Log("The scene has no style chooser; the " + Name(mode) + " tool goes on in its own style");
            return false;
        }
        // A tool that starts while the level is being set up (before the tool
        // screen is up) is asked again when its step comes.
        if (!chooser->gameObject()->activeInHierarchy()) return false;
        chooser->InitTattonFace(entry, entry.isColor, mode);
        return true;
    }
    return false;
}

void LevelItem::ShowEndEyes() {
    SetActive(EndShowImage, true);
    SetActive(EndHideImage, false);
}

// --- scoring ---

void LevelItem::InitScore() {
    BScores.clear();
    for (const BlockScore& s : scores) {
        BlockScore base;
        base.scoreBlock = s.scoreBlock;
        if (PlayerPrefs::GetInt(PrefKeys::BlockIsInit(faceType, s.scoreBlock), 0) == 1) {
            base.isAmbience = true;
            base.score = StoredScore(PrefKeys::BlockBScore(faceType, s.scoreBlock), 0);
        } else {
            base.score = s.score;
            for (const DressUp& d : dressUps) {
                if (d.scoreBlock != s.scoreBlock) continue;
                base.isAmbience = true;
                base.score = std::max(0, base.score - kStylePenalty);
                PlayerPrefs::SetInt(PrefKeys::BlockIsInit(faceType, s.scoreBlock), 1);
            }
        }
        BScores.push_back(base);
    }
}

void LevelItem::UpdateScore(int num, ScoreBlock block) {
    for (BlockScore& s : scores) {
        if (s.scoreBlock != block) continue;
        s.score = std::max(0, s.score + num);
        s.isAmbience = true;
        PlayerPrefs::SetInt(PrefKeys::BlockIsAmbience(faceType, block), 1);
    }
}

void LevelItem::UpdateBScore(int num, ScoreBlock block) {
    for (BlockScore& b : BScores)
        if (b.scoreBlock == block) b.score = std::max(0, b.score + num);
}

int LevelItem::GetBScore(ScoreBlock block) const {
    for (const BlockScore& b : BScores)
        if (b.scoreBlock == block) return b.score;
    return 0;
}

int LevelItem::GetTotalScore() const {
    int total = 0;
    for (const BlockScore& s : scores) total += s.score;
    return total;
}

void LevelItem::UpdateSBScore() {
    const auto scoreOf = [this](ScoreBlock block) {
        for (const BlockScore& s : scores)
            if (s.scoreBlock == block) return s.score;
        return 0;
    };
    // Only the choices not judged yet count: a next-tool press after a step
    // without a list, or the level's end after the last press, finds none.
    for (StyleChoice& c : styleChoices) {
        if (c.judged) continue;
        c.judged = true;
        if (!isAmbiencing) continue;
        // A list chosen from again (the level stepped back to it) counts its
        // last choice only.
        if (c.scoreDelta != 0) UpdateScore(-c.scoreDelta, c.block);
        if (c.baseDelta != 0) UpdateBScore(-c.baseDelta, c.block);
        const int score = scoreOf(c.block);
        const int base = GetBScore(c.block);
        if (!c.right) {
            UpdateScore(-kStylePenalty, c.block);
        } else {
            UpdateBScore(kStylePenalty, c.block);
            UpdateScore(0, c.block);
        }
        c.scoreDelta = scoreOf(c.block) - score;
        c.baseDelta = GetBScore(c.block) - base;
    }
}

void LevelItem::CountDressUpScored() {
    for (const DressUpInfo& d : dressUpInfos)
        if (d.ambience == ambience && !d.isDress) UpdateScore(-kStylePenalty, ScoreBlock::dress);
    UpdateScore(0, ScoreBlock::dress);
}

void LevelItem::SaveScore() {
    PlayerPrefs::SetInt(PrefKeys::FaceAmbience(faceType), static_cast<int>(ambience));
    for (const BlockScore& s : scores) PlayerPrefs::SetInt(PrefKeys::BlockScore(faceType, s.scoreBlock), s.score);
    for (const BlockScore& b : BScores) PlayerPrefs::SetInt(PrefKeys::BlockBScore(faceType, b.scoreBlock), b.score);
    PlayerPrefs::Save();
}

// --- ambience and style choices ---

void LevelItem::JudgAmbience() {
    if (isAmbience) {
        if (ambienceList.size() > 1)
            ambience = ambienceList[static_cast<size_t>(
                                        engine::Random::Range(0, static_cast<int>(ambienceList.size())))]
                           .ambience;
        isAmbiencing = true;
        PlayerPrefs::SetInt(PrefKeys::FaceAmbiencing(faceType), 1);
        PlayerPrefs::Save();
        return;
    }
    const std::string key = PrefKeys::FaceAmbience(faceType);
    int stored = PlayerPrefs::GetInt(key, 0);
    if (std::string(engine::EnumName(static_cast<Ambience>(stored))).empty()) {
        Debug::LogWarning("Stored ambience " + key + " = " + std::to_string(stored) +
                          " is not an ambience; it is taken as 0");
        stored = 0;
    }
    ambience = static_cast<Ambience>(stored);
    for (BlockScore& s : scores) {
        s.isAmbience = PlayerPrefs::GetInt(PrefKeys::BlockIsAmbience(faceType, s.scoreBlock), 0) == 1;
        s.score = StoredScore(PrefKeys::BlockScore(faceType, s.scoreBlock), s.score);
    }
    if (UIManager* ui = UIManager::instance.get()) ui->ShowAmbience(ambience);
    isAmbiencing = PlayerPrefs::GetInt(PrefKeys::FaceAmbiencing(faceType), 0) == 1;
}

void LevelItem::ClearAmbienceFace() {
    for (DressUp& d : dressUps)
        for (Tattoos& t : d.tattoos) {
            t.isSelect = false;
            PlayerPrefs::SetInt(PrefKeys::DressIsSelect(d._tool, t.Id), 0);
        }
    PlayerPrefs::SetInt(PrefKeys::FaceAmbience(faceType), 0);
    for (BlockScore& s : scores) {
        s.isAmbience = false;
        PlayerPrefs::SetInt(PrefKeys::BlockIsAmbience(faceType, s.scoreBlock), 0);
        PlayerPrefs::SetInt(PrefKeys::BlockScore(faceType, s.scoreBlock), s.score);
        PlayerPrefs::SetInt(PrefKeys::BlockBScore(faceType, s.scoreBlock), 0);
        PlayerPrefs::SetInt(PrefKeys::BlockIsInit(faceType, s.scoreBlock), 0);
    }
    isAmbiencing = false;
    PlayerPrefs::SetInt(PrefKeys::FaceAmbiencing(faceType), isAmbience ? 1 : 0);
    PlayerPrefs::Save();
}

void LevelItem::SaveAmbienceFace() {
    for (const DressUp& d : dressUps)
        for (const Tattoos& t : d.tattoos) PlayerPrefs::SetInt(PrefKeys::DressIsSelect(d._tool, t.Id), t.isSelect ? 1 : 0);
}

void LevelItem::LoadAmbienceFace() {
    for (DressUp& d : dressUps)
        for (Tattoos& t : d.tattoos) {
            t.isSelect = PlayerPrefs::GetInt(PrefKeys::DressIsSelect(d._tool, t.Id), 0) == 1;
            if (t.isSelect && t.Id >= 1) RestoreStyle(d, t);
        }
}

void LevelItem::RestoreStyle(const DressUp& list, const Tattoos& option) {
    FaceSpritePath* rig = faceSpritePath.get();
    if (!rig) return;
    const std::string id = std::to_string(option.Id);
    const ToolMode tool = list._tool;
    switch (tool) {
        case ToolMode::EyeShadow: rig->InitShadow(option.Id); return;
        case ToolMode::Eyelash: rig->InitEyelash(option.Id); return;
        case ToolMode::Lenses: {
            const FaceSpritePath::Transforms targets = rig->GetTransformsByMode(ToolMode::Lenses, 0, 0);
            for (const SpritePtr& sprite : option.sprites)
                for (const auto& t : targets) SetSprite(t.get(), sprite);
            return;
        }
        default: break;
    }
    for (const SpritePtr& sprite : option.sprites) {
        if (!sprite) continue;
        const std::string& name = sprite->name;
        switch (tool) {
            case ToolMode::Blush:
            case ToolMode::HighLight:
                if (name == "0-" + id) SetSprite(rig->GetTransformByMode(tool, 0), sprite);
                break;
            case ToolMode::EyebrowPencil:
                if (name == "0-" + id)
                    SetSprite(rig->GetTransformByMode(tool, 0), sprite);
                else if (name == "1-" + id)
                    SetSprite(rig->GetTransformByMode(tool, 1), sprite);
                break;
            case ToolMode::Lipstick:
                if (name == "0-" + id + "-1")
                    SetSprite(rig->GetTransformByMode(tool, 0), sprite);
                else if (name == "0-" + id)
                    SetSprite(rig->GetTransformByMode(tool, 1), sprite);
                break;
            case ToolMode::Eyeliner:
                if (name == "1-" + id + "-1") {
                    for (const auto& t : rig->GetTransformsByMode(tool, 1, 0)) SetSprite(t.get(), sprite);
                } else if (name == "1-" + id + "-0") {
                    for (const auto& t : rig->GetTransformsByMode(tool, 0, 0)) SetSprite(t.get(), sprite);
                } else if (name == "0-" + id) {
                    SetSprite(rig->GetTransformByMode(tool, 0), sprite);
                } else if (name == "1-" + id) {
                    SetSprite(rig->GetTransformByMode(tool, 1), sprite);
                }
                break;
            default: return;  // other tools restore nothing
        }
    }
}

// --- ornaments ---

void LevelItem::GetDressUpInfo() {
    GameManager* gm = GameManager::instance.get();
    const OrnamentsList* list = gm && gm->levelManager ? gm->levelManager->OList.get() : nullptr;
    for (DressUpInfo& info : dressUpInfos) {
        if (info.OrnamentsId <= 0) continue;
        const OrnamentsItem none;
        const OrnamentsItem* item = &none;
        OrnamentsType type = OrnamentsType::Earrings;
        bool listed = true;
        switch (info.dressUpType) {
            case DressUpType::Headwear: type = OrnamentsType::Headgear; break;
            case DressUpType::Earring: type = OrnamentsType::Earrings; break;
            case DressUpType::Necklace: type = OrnamentsType::Necklace; break;
            case DressUpType::Glasses: type = OrnamentsType::Decoration; break;
            default: listed = false; break;
        }
        if (listed) {
            item = list ? FindOrnament(*list, info.OrnamentsId, type) : nullptr;
            if (!item) {
                Debug::LogWarning("Ornament " + std::to_string(info.OrnamentsId) + " (" + engine::EnumName(type) +
                                  ") is not in the ornament list; its authored price stays");
                continue;
            }
        }
        if (item->isUnclock) {
            info.isVideo = false;
            info.UnclockCoin = 0;
        } else {
            info.isVideo = item->isVideo;
            info.UnclockCoin = item->isCoin ? item->UnclockCoin : 0;
        }
    }
}

}  // namespace salon
