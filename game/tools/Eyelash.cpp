#include "game/tools/Eyelash.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Vector3;
using tools::Vibrate;

namespace {

// The animator's parameters: the work animation, and the resting pose
// turned toward the eye of each side.
constexpr const char* kWork = "Clip";
constexpr const char* kRightIdle = "RightIdle";
constexpr const char* kLeftIdle = "LeftIdle";

// What a sub-tool of each type puts on the face, for the log.
std::string PictureName(EyelashToolType type) {
    return type == EyelashToolType::Clip ? "lash strip" : "under-eye fold";
}

}  // namespace

std::string Eyelash::Describe() const { return "Eyelash tool " + std::to_string(ToolId); }

// --- set-up ---

void Eyelash::Init() {
    judged_ = false;
    endPending_ = false;
    working_ = false;
    isDrag = false;
    _toolObj = nullptr;
    Trans.clear();
    if (FaceSpritePath* rig = CurrentFaceRig())
        Trans = rig->ELTargetTranByMode(mode, ToolObj, ToolId);
    else
        engine::Debug::LogWarning(Describe() + ": the level has no face rig; its sub-tools find nothing to work on");
    if (ToolObj.empty())
        engine::Debug::LogWarning(Describe() + ": the template lists no sub-tools; the tool ends when its step comes");
    Number = -1;
    NextTool();
    ToolManager::Init();
}

engine::GameObject* Eyelash::GetTran(EyelashToolType type) const {
    for (const salon::EyelashTool& t : Trans)
        if (t.eyelashTool == type) return t.toolObj.get();
    return nullptr;
}

std::string Eyelash::MissingPart(size_t index) const {
    const salon::EyelashTool& sub = ToolObj[index];
    if (!sub.toolObj) return "has no object in the tool's template";
    if (!GetTran(sub.eyelashTool)) return "finds no " + PictureName(sub.eyelashTool) + " picture on the face";
    return "";
}

void Eyelash::NextTool() {
    if (judged_ || endPending_) return;  // the tool is done; late events change nothing
    working_ = false;
    const int count = static_cast<int>(ToolObj.size());
    // Sub-tools that cannot work on this face are passed over.
    for (Number += 1; Number < count; ++Number) {
        const std::string missing = MissingPart(static_cast<size_t>(Number));
        if (missing.empty()) break;
        engine::Debug::LogWarning(Describe() + ": sub-tool " + std::to_string(Number) + " (" +
                                  std::string(engine::EnumName(ToolObj[static_cast<size_t>(Number)].eyelashTool)) +
                                  ") " + missing + "; it is passed over");
    }
    if (Number >= count) {
        // None left. Only a row with no sub-tool at all still shows one.
        if (!_toolObj)
            for (const salon::EyelashTool& sub : ToolObj)
                if (engine::GameObject* go = sub.toolObj.get()) go->SetActive(false);
        JudgResult();
        return;
    }
    for (int n = 0; n < count; ++n) {
        const salon::EyelashTool& sub = ToolObj[static_cast<size_t>(n)];
        engine::GameObject* go = sub.toolObj.get();
        if (n != Number) {
            if (go) go->SetActive(false);
            isDrag = false;
            continue;
        }
        transform()->SetLocalPosition(Vector3::zero());
        go->SetActive(true);
        _tran = GetTran(sub.eyelashTool);
        // Every sub-tool snaps to the lash line; without one on this face,
        // onto its own picture.
        TargetTranPos = GetTran(EyelashToolType::Clip);
        if (!TargetTranPos) TargetTranPos = _tran;
        _toolObj = go;
        engine::Animator* ani = go->GetComponent<engine::Animator>();
        if (!ani) ani = go->GetComponentInChildren<engine::Animator>(true);
        ToolAni = ani;
        if (ani) {
            ani->SetBool(kWork, false);
            ani->SetBool(kLeftIdle, ToolId == 1);
            ani->SetBool(kRightIdle, ToolId == 0);
        }
    }
}

// --- style choice ---

void Eyelash::TattonInit(int id) {
    TattonId = id <= 0 ? std::string() : "-" + std::to_string(id);
    if (mode == ToolMode::Eyelash)
        if (FaceSpritePath* rig = CurrentFaceRig()) rig->InitEyelash(id);
    // The row starts again with the lash pictures of the new style.
    Init();
    ShowDressUpUI = false;
    ToolManager::TattonInit(id);
    if (ToolId > 0 && gameObject()->activeInHierarchy())
        if (LevelItem* level = CurrentLevel()) level->LastTool();
}

// --- showing, working, end ---

void Eyelash::OnEnable() {
    // The eyes follow the tool from the moment it shows.
    if (GameManager* gm = GameManager::instance.get()) gm->ToolTrans = ToolTrans;
    StartCoroutine(moveFacialMask());
    if (endPending_) {
        // Nothing to work on this face: the end is reported now, when the
        // level can move on.
        endPending_ = false;
        JudgResult();
    }
}

void Eyelash::Update() {
    if (judged_ || endPending_ || isDrag) return;
    if (IgnoresTheFinger()) return;
    if (!Input::GetMouseButton(0)) return;
    const engine::GameObject* target = TargetTranPos.get();
    if (!target) return;
    if (Vector3::Distance(target->transform()->position(), transform()->position()) >= kSnapDistance) return;
    Snap();
}

void Eyelash::Snap() {
    working_ = true;
    isDrag = true;
    if (const engine::GameObject* target = TargetTranPos.get()) transform()->SetPosition(target->transform()->position());
    engine::Animator* ani = ToolAni.get();
    if (!ani) {
        // A sub-tool without a work animation puts its picture on at once.
        engine::Debug::LogWarning(Describe() + ": sub-tool " + std::to_string(Number) +
                                  " has no work animation; its picture goes on at once");
        EyelashTool();
        return;
    }
    ani->SetBool(kRightIdle, false);
    ani->SetBool(kLeftIdle, false);
    ani->SetBool(kWork, true);
}

void Eyelash::ShowTran() {
    if (engine::GameObject* picture = _tran.get()) picture->SetActive(true);
}

void Eyelash::EyelashTool() {
    // Only the end of a work under way hands over (a late event after a
    // restart or after the end changes nothing).
    if (judged_ || !working_) return;
    ShowTran();
    Vibrate();
    if (engine::Animator* ani = ToolAni.get()) ani->SetBool(kWork, false);
    isDrag = false;
    NextTool();
}

void Eyelash::JudgResult() {
    if (!ClaimEnd(judged_, endPending_)) return;
    working_ = false;
    isDrag = false;
    // Back on its anchor, off the finished eye.
    transform()->SetLocalPosition(Vector3::zero());
    EndReport();
    ToolManager::JudgResult();
}

void RegisterEyelashTypes() { engine::TypeRegistry::Register<Eyelash>("Eyelash"); }

}  // namespace salon
