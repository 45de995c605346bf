/*
 * Works a picture texel by texel under the tool tip and finishes the tool once enough texels have
 * counted. Init loads the picture, shows it on Book and builds the grid and the brush footprint;
 * Update stamps that footprint at the texel under the tip, and JudgResult compares the running
 * count with a target. Shaver goes through this once. Beard goes through it twice on the same
 * grid, with isOintment telling which stage is in hand.
 */
#include "game/tools/Shaver.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/tools/TextureProgress.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using tools::ActivePointerOverUI;
using tools::CurrentFace;
using tools::Describe;
using tools::ScreensHoldTools;

// ============================================================== Shaver ===

float Shaver::BookScale(ToolMode mode, FaceType face, int toolId, float authored) {
    // No two rules overlap, so their order does not matter. The tiger's sprinkler rule holds for
    // every toolId, while its shaver rules name 0 and 1: toolId 1 gives 1.35, and toolId 2 keeps
    // the authored scale.
    float s = authored;
    if (mode == ToolMode::Sprinkler && face == FaceType::AnimalTigerFace) s = 3.6f;
    if (mode == ToolMode::Shaver && face == FaceType::AnimalTigerFace && toolId == 0) s = 3.0f;
    if (mode == ToolMode::Shaver && face == FaceType::AnimalTigerFace && toolId == 1) s = 1.35f;
    if (mode == ToolMode::Sprinkler && face == FaceType::AnimalRabbitFace && toolId == 0) s = 3.5f;
    if (mode == ToolMode::Shaver && face == FaceType::SoGayFace && toolId == 0) s = 2.4f;
    return s;
}

void Shaver::Init() {
    ToolManager::Init();
    const FaceType face = CurrentFace();
    main_tex = TextureProgress::LoadTexture(TextureProgress::TexturePath(face, mode, ToolId));
    FaceSpritePath* rig = CurrentFaceRig();
    // Every face, animals included, marks the shaver's area with its plain box.
    if (rig) virtualBox = rig->GetVirtualBox(mode, ToolId);
    Scacle = BookScale(mode, face, ToolId, Scacle);
    Book = rig ? rig->SHBookByMode(mode, ToolId) : nullptr;
    if (!Book) engine::Debug::LogWarning("The face has no picture to work for the " + Describe(*this));
    if (main_tex) TextureProgress::ShowOnBook(Book.get(), main_tex, Scacle);
    InitTexture();
}

void Shaver::InitTexture() {
    // The picture starts fully shown and is worn away, so the count begins at 0 and rises towards
    // a share of AllFilling.
    AllFilling = TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::KeepPicture, GridCount::EveryPixel);
    currentFilling = 0.0f;
    TextureProgress::BuildFootprint(modelPos, modelPattern.get(), warpFactor);
}

PixelColor* Shaver::GetColorByPixelPos(Vector2 pos) { return TextureProgress::GetColorByPixelPos(allcolorOut, pos); }

void Shaver::OnEnable() {
    StartCoroutine(moveFacialMask());
    // The isComplete test keeps a finished shaver from buzzing again when its object is switched
    // back on.
    if (mode == ToolMode::Shaver && !isComplete) StartCoroutine(IeImpact());
}

void Shaver::Start() { isComplete = false; }

engine::IEnumerator Shaver::IeImpact() {
    if (!VibrationController::instance) co_return;
    while (gameObject()->activeInHierarchy() && !isComplete) {
        // The controller is looked up again on each round, as it may have gone during the wait.
        if (VibrationController* v = VibrationController::instance.get()) v->Impact();
        co_await engine::WaitForSeconds(0.1f);
    }
}

void Shaver::Update() {
    if (ActivePointerOverUI() || ScreensHoldTools() || isComplete) return;

    // Handled ahead of the held-button test below, which would return on release and leave the
    // indicator showing.
    if (Input::GetMouseButtonUp(0) && GameManager::isShowRange && RangeIndicator && RangeIndicator->activeSelf())
        RangeIndicator->SetActive(false);

    if (!Input::GetMouseButton(0)) return;
    const Vector2 t = TextureProgress::TexelUnderToolTip(Book.get(), main_tex.get());
    if (!TextureProgress::OnPicture(t)) return;  // the blade is beside the picture
    if (GameManager::isShowRange && RangeIndicator) {
        RangeIndicator->SetActive(true);
        // The manager's ToolTrans is preferred as the tip, with this tool's own as the fallback;
        // with neither, the indicator stays where it was.
        GameManager* gm = GameManager::instance.get();
        engine::Transform* tip = gm && gm->ToolTrans ? gm->ToolTrans.get() : ToolTrans.get();
        if (tip) RangeIndicator->transform()->SetPosition(tip->position());
    }
    // The stamp stops at the texel that reaches the target: once done the
    // picture is given back, and the rest of the stamp must not mark it again.
    const auto stamp = TextureProgress::StampFadeOut(allcolorOut, main_tex.get(), modelPos, t, currentFilling,
                                                     AllFilling, TextureProgress::ShaverTarget(CompleteSchedule));
    if (stamp.reached) JudgResult();
}

void Shaver::JudgResult() {
    // Repeats the test with the same target as the stamp, so a call from elsewhere cannot finish
    // the tool early, nor can a second call finish it twice.
    if (isComplete ||
        !TextureProgress::Reached(currentFilling, AllFilling, TextureProgress::ShaverTarget(CompleteSchedule)))
        return;
    ShaverIsWorking = false;
    isComplete = true;
    if (SourceBase* sounds = SourceBase::instance.get()) sounds->StopSound(sounds->Shaver);
    // The picture is put back before Book is switched off, and the base class is told last, when
    // this tool's own state is settled.
    Restore();
    EndReport();
    if (Book) Book->SetActive(false);
    ToolManager::JudgResult();
}

void Shaver::Restore() { TextureProgress::Restore(allcolorOut, main_tex.get()); }

// =============================================================== Beard ===

void Beard::Init() {
    ToolManager::Init();
    main_tex = TextureProgress::LoadTexture(TextureProgress::TexturePath(CurrentFace(), mode, ToolId));
    FaceSpritePath* rig = CurrentFaceRig();
    Book = rig ? rig->FMBookByMode(mode, ToolId) : nullptr;
    if (!Book) engine::Debug::LogWarning("The face has no picture to work for the " + Describe(*this));
    // Fetched now but hidden only when the razor comes in; without a rig the list is empty and
    // nothing is hidden.
    BeardStageCompleteHide = rig ? rig->BEStageShowByMode(mode, 0) : std::vector<ObjectRef>{};
    InitStage1Texture();
}

void Beard::InitStage1Texture() {
    isOintment = true;
    // Replaces the authored scale, so it has to run before ShowOnBook uses it.
    if (mode == ToolMode::Beard && CurrentFace() == FaceType::AfricaManFace) Scacle = 2.8f;
    if (main_tex) TextureProgress::ShowOnBook(Book.get(), main_tex, Scacle);
    // The foam starts hidden and appears as it is painted. _AllFilling is set only here and serves
    // the razor stage too.
    _AllFilling = TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::HidePicture, GridCount::EveryPixel);
    _currentFilling = 0.0f;
    if (ModelPatterns.empty()) {
        engine::Debug::LogError("The " + Describe(*this) + " has no brush patterns; it cannot paint");
        modelPattern.reset();
    } else {
        modelPattern = ModelPatterns[0];
    }
    TextureProgress::BuildFootprint(modelPos, modelPattern.get(), warpFactor);
}

void Beard::InitStage2Texture() {
    if (ModelPatterns.size() < 2) {
        // The razor works with the applicator's footprint rather than not at all.
        engine::Debug::LogError("The " + Describe(*this) +
                                " has no pattern for its second stage; the first stage's is used");
        return;
    }
    modelPattern = ModelPatterns[1];
    // Stamps read modelPos, not the pattern itself, so changing modelPattern has no effect until
    // the footprint is rebuilt.
    TextureProgress::BuildFootprint(modelPos, modelPattern.get(), warpFactor);
}

void Beard::UpdateTool() {
    if (isOintment) {
        if (Stage1Tool) Stage1Tool->SetActive(true);
        if (Stage2Tool) Stage2Tool->SetActive(false);
    } else {
        // While this is set, Update neither paints nor shaves, which keeps the razor idle during
        // its intro.
        isPlayAni = true;
        if (Stage2Tool) Stage2Tool->SetActive(true);
        if (Stage1Tool) Stage1Tool->SetActive(false);
        toolAni = Stage2Tool ? Stage2Tool->GetComponent<engine::Animator>() : nullptr;
        if (toolAni) {
            toolAni->speed = 1.0f;  // the intro runs until its event BEEndStartAni
        } else {
            // Nothing would ever end the wait for the intro.
            engine::Debug::LogWarning("The " + Describe(*this) +
                                      " has no razor intro animation; the razor is ready at once");
            isPlayAni = false;
        }
        // The razor counts from zero against the same _AllFilling as the foam.
        _currentFilling = 0.0f;
        InitStage2Texture();
        ShowAll(BeardStageCompleteHide, false);
    }
    // JudgResult set this when the foam was done; clearing it opens the razor stage, which could
    // otherwise never be judged.
    isComplete = false;
}

PixelColor* Beard::GetColorByPixelPos(Vector2 pos) {
    return TextureProgress::GetColorByPixelPos(allcolorOut, pos, false);
}

void Beard::OnEnable() { StartCoroutine(moveFacialMask()); }

void Beard::Start() { isComplete = false; }

void Beard::Update() {
    if (ActivePointerOverUI() || ScreensHoldTools() || (isComplete && isPlayAni) || EnableMove) return;

    if (isOintment && mode == ToolMode::Beard && toolAni) {
        // Sent wherever the pointer is, even beside the picture, and before the held-button test
        // so that LiftUp is not lost on release.
        if (Input::GetMouseButtonDown(0)) toolAni->SetTrigger("PressDown");
        if (Input::GetMouseButtonUp(0)) toolAni->SetTrigger("LiftUp");
    }
    if (!Input::GetMouseButton(0) || isPlayAni) return;

    // Beside the picture there is nothing to paint or shave.
    const Vector2 t = TextureProgress::TexelUnderToolTip(Book.get(), main_tex.get());
    if (!TextureProgress::OnPicture(t)) return;
    if (isOintment) {
        TextureProgress::Stamp(allcolorOut, main_tex.get(), modelPos, t, true, [this](PixelColor& r) {
            // JudgResult may run in the middle of this stamp, restoring the picture and switching
            // the tool to the razor. That is why the callback answers with isOintment, which has
            // then become false.
            if (TextureProgress::FadeIn(r, *main_tex)) {
                _currentFilling += 1.0f;
                JudgResult();
            }
            // The foam is complete: the rest of this stamp belongs to no stage.
            return isOintment;
        });
    } else {
        TextureProgress::Stamp(allcolorOut, main_tex.get(), modelPos, t, false, [this](PixelColor& r) {
            // Target alpha 0 clears a texel in a single touch, unlike Shaver's gradual fade.
            if (TextureProgress::Paint(r, *main_tex, 0.0f)) _currentFilling += 1.0f;
            JudgResult();
            return !isComplete;
        });
    }
}

void Beard::JudgResult() {
    const float target = TextureProgress::StageTarget(CompleteSchedule, mode);
    if (isComplete || !TextureProgress::Reached(_currentFilling, _AllFilling, target)) return;
    isComplete = true;
    if (isOintment) {
        // Foam the player left unpainted is filled in here. If the stage ends with 620 of 1000
        // texels painted, the razor still meets all 1000 and counts from 0.
        Restore();
        // Must change before UpdateTool, which picks the stage's look by this flag.
        isOintment = false;
        UpdateTool();
        return;
    }
    // Any foam the razor missed goes at once. Book stays on, whereas Shaver switches its own off.
    Clear();
    EndReport();
    if (Book) Book->SetActive(true);
    ToolManager::JudgResult();
}

void Beard::Restore() {
    TextureProgress::Restore(allcolorOut, main_tex.get());
    // Texels filled by the foam would not count again, so their marks are dropped for the razor to
    // count them anew.
    TextureProgress::ClearFilling(allcolorOut);
}

void Beard::Clear() { TextureProgress::HideAll(allcolorOut, main_tex.get()); }

void RegisterShaverTypes() {
    engine::TypeRegistry::Register<Shaver>("Shaver");
    engine::TypeRegistry::Register<Beard>("Beard");
}

}  // namespace salon
