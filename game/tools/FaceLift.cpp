#include "game/tools/FaceLift.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/tools/Eyes.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Transform;
using engine::Vector3;
using tools::Describe;
using tools::Show;
using tools::Vibrate;

// --- the lens case ---

void LensesBox::SetLensesBox(int toolId) {
    Show(leftLenses, toolId != 1);
    Show(rightLenses, false);
}

// --- set-up ---

engine::SpriteRenderer* FaceLift::EyeLens(size_t entry) const {
    return entry < Lenses.size() ? Lenses[entry].get() : nullptr;
}

void FaceLift::DressToolLens(const engine::SpriteRenderer* from) {
    if (!from) return;
    for (const engine::Ref<engine::SpriteRenderer>& lens : toolLenses) {
        engine::SpriteRenderer* display = lens.get();
        if (!display) continue;
        display->sprite = from->sprite;
        display->transform()->SetLocalScale({kToolLensScale, kToolLensScale, kToolLensScale});
    }
}

void FaceLift::Init() {
    judged_ = false;
    tightened_ = false;
    placed_ = false;
    endPending_ = false;
    counted_ = false;
    initialised_ = true;
    FaceSpritePath* rig = CurrentFaceRig();
    Tran = rig ? rig->FLTargetTranByMode(mode, ToolId) : nullptr;
    if (!Tran)
        engine::Debug::LogWarning("The face has no target for the " + Describe(*this) +
                                  "; the tool ends as soon as its step comes");

    if (mode != ToolMode::EyelidClip && Tran) Tran->gameObject()->SetActive(true);
    if (IsLens()) {
        // The lens in the tool is the one that goes on the eye.
        if (rig) {
            const FaceSpritePath::Transforms onEye = rig->GetTransformsByMode(mode, 0, ToolId);
            const Transform* first = onEye.empty() ? nullptr : onEye.front().get();
            DressToolLens(first ? first->GetComponent<engine::SpriteRenderer>() : nullptr);
        }
        Lenses.clear();
        if (rig) Lenses = rig->LFSpriteByMode(mode, ToolId);
        if (Lenses.size() < 2 || !Lenses[0] || !Lenses[1])
            engine::Debug::LogWarning("The face has " + std::to_string(Lenses.size()) + " of the 2 lens pictures for the " +
                                      Describe(*this) + "; the eye keeps the pictures it has");
        if (LensesBox* box = lensesBox.get()) box->SetLensesBox(ToolId);
        if (engine::SpriteRenderer* before = EyeLens(0)) before->SetEnabled(true);
        if (engine::SpriteRenderer* after = EyeLens(1)) after->SetEnabled(false);
    }
    if (!ToolAni)
        engine::Debug::LogWarning("The " + std::string(engine::EnumName(mode)) +
                                  " tool has no working animation; it cannot take its target");
    ToolManager::Init();
}

void FaceLift::TellLensAnimations() {
    const char* eye = ToolId == 1 ? "Left" : ToolId == 0 ? "Right" : nullptr;
    if (!eye) return;
    for (const AnimatorRef& a : LensesAni)
        if (a) a->SetTrigger(eye);
}

engine::IEnumerator FaceLift::TellLensAnimationsOnceShown() {
    // The case and lens animations start afresh when they are shown with
    // the tool, after this one: they are told once the frame has shown
    // them all.
    co_await engine::WaitForEndOfFrame();
    TellLensAnimations();
}

void FaceLift::OnEnable() {
    if (!LensesAni.empty()) StartCoroutine(TellLensAnimationsOnceShown());
    StartCoroutine(moveFacialMask());
    if (engine::Image* schedule = ScheduleImage.get()) schedule->gameObject()->SetActive(false);
    // Nothing to work on this face (or ended before its turn): the level
    // is not held up by it. (A tool is shown once as it is made, before
    // the level has set it up.)
    if (initialised_ && (!Tran || endPending_) && !judged_) JudgResult();
}

void FaceLift::TattonInit(int id) {
    TattonId = id <= 0 ? std::string() : "-" + std::to_string(id);
    Init();
    ShowDressUpUI = false;
    ToolManager::TattonInit(id);
    if (mode == ToolMode::Lenses) {
        TellLensAnimations();
        if (LensesAni.size() > 1) {
            if (engine::Animator* second = LensesAni[1].get()) {
                second->gameObject()->SetActive(true);
                second->SetEnabled(true);
            }
        } else {
            engine::Debug::LogWarning("The Lenses tool has no second lens animation to show the chosen lens");
        }
    }
    if (ToolId > 0 && gameObject()->activeInHierarchy())
        if (LevelItem* level = CurrentLevel()) level->LastTool();
}

void FaceLift::SetSmudgeSprite(const std::vector<SpritePtr>& sprites) {
    if (mode != ToolMode::Lenses) return;
    FaceSpritePath* rig = CurrentFaceRig();
    if (!rig) return;
    const FaceSpritePath::Transforms onEye = rig->GetTransformsByMode(mode, 0, ToolId);
    for (const SpritePtr& sprite : sprites) {
        if (!sprite) continue;
        for (const engine::Ref<Transform>& t : onEye)
            if (t)
                if (auto* r = t->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
    }
    const Transform* first = onEye.empty() ? nullptr : onEye.front().get();
    DressToolLens(first ? first->GetComponent<engine::SpriteRenderer>() : nullptr);
}

// --- per frame ---

void FaceLift::Update() {
    if (judged_) return;
    if (IgnoresTheFinger()) return;

    const bool held = Input::GetMouseButton(0);
    engine::Image* schedule = ScheduleImage.get();
    if (isDrag && schedule && schedule->gameObject()->activeSelf() && held) {
        if (ToolAni && ToolAni->isActiveAndEnabled())
            schedule->fillAmount = std::clamp(ToolAni->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f);
        if (vec.magnitude() > kMinPointerStep) Vibrate();
    }
    if (held && ToolAni && !isDrag) Snap();
}

void FaceLift::Snap() {
    Transform* target = Tran.get();
    if (!target) return;
    if (Vector3::Distance(target->position(), transform()->position()) >= SnapReach()) return;
    if (IsLens()) {
        ToolAni->SetTrigger("Click");
    } else {
        ToolAni->SetEnabled(true);
        if (mode == ToolMode::EyelidClip) {
            // The clip works only while the finger moves (the drag loop runs it).
            ToolAni->speed = 0.0f;
            if (engine::Image* schedule = ScheduleImage.get()) {
                schedule->fillAmount = 0.0f;
                schedule->gameObject()->SetActive(true);
            }
        }
    }
    transform()->SetPosition(target->position());
    isDrag = true;
}

// --- animation events ---

void FaceLift::UpdateToolImageScript() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    counted_ = true;
    for (const engine::Ref<ToolImageScript>& icon : gm->toolImages)
        if (icon && icon->mode == mode) icon->AddSch(1);
}

void FaceLift::FaceLiftTighten() {
    if (judged_ || tightened_) return;
    tightened_ = true;
    UpdateToolImageScript();
    Vibrate();
    ShowAll(StartShowObj, false);
    ShowAll(EndShowObj, true);
    ShowAll(EndHideObj, false);
}

void FaceLift::LensesTighten() {
    if (judged_ || placed_) return;
    if (IsLens()) {
        placed_ = true;
        Vibrate();
        UpdateToolImageScript();
        if (engine::SpriteRenderer* before = EyeLens(0)) before->SetEnabled(false);
        if (engine::SpriteRenderer* after = EyeLens(1)) after->SetEnabled(true);
    } else if (mode == ToolMode::Pliers) {
        placed_ = true;
        // The pull, on the tool's own object, runs while the finger holds on.
        if (auto* pull = GetComponent<engine::Animator>())
            pull->SetEnabled(true);
        else
            engine::Debug::LogWarning("The Pliers tool has no pulling animation; the tooth stays in");
    }
}

void FaceLift::Pliers() {
    if (judged_) return;
    Transform* tooth = Tran.get();
    if (!tooth || tooth->parent() == transform()) return;
    toothHome_ = tooth->parent();
    toothPosition_ = tooth->localPosition();
    toothAngles_ = tooth->localEulerAngles();
    tooth->SetParent(transform(), true);
}

void FaceLift::GiveToothBack() {
    Transform* tooth = Tran.get();
    Transform* home = toothHome_.get();
    if (!tooth || !home || tooth->parent() != transform()) return;
    // Put away with the pliers, the tooth stays with the face: pulled
    // out it is gone from the mouth, otherwise it is back in its place.
    tooth->SetParent(home, false);
    tooth->SetLocalPosition(toothPosition_);
    tooth->SetLocalEulerAngles(toothAngles_);
    tooth->gameObject()->SetActive(!judged_);
    toothHome_ = nullptr;
}

void FaceLift::OnDisable() {
    GiveToothBack();
    ToolManager::OnDisable();
}

void FaceLift::PliersUnplug() { JudgResult(); }

// --- the end ---

void FaceLift::JudgResult() {
    // The tool's animations may end it more than once (the lens hides
    // itself, the pliers let go): it ends once.
    if (!ClaimEnd(judged_, endPending_)) return;
    endPending_ = false;
    if (ToolAni) ToolAni->SetEnabled(false);
    if (engine::Image* schedule = ScheduleImage.get()) schedule->gameObject()->SetActive(false);
    if (mode == ToolMode::ALenses)
        if (Transform* target = Tran.get())
            if (EyeBall* ball = target->GetComponentInParent<EyeBall>()) ball->RestartTruePos();
    // A tool that has already counted itself on the tool bar (when its work
    // was done) is not counted again.
    EndReport(!counted_);
    ToolManager::JudgResult();
}

void RegisterFaceLiftTypes() {
    engine::TypeRegistry::Register<FaceLift>("FaceLift");
    engine::TypeRegistry::Register<LensesBox>("LensesBox");
}

}  // namespace salon
