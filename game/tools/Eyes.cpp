#include "game/tools/Eyes.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"

namespace salon {

namespace {

// A state read from data may be any number; an unknown one is logged and
// read as the usual one, so the eye never ends up with no lid at all.
EyesState Known(EyesState state, const engine::Component& where) {
    const int n = static_cast<int>(state);
    if (n >= 0 && n <= 2) return state;
    engine::Debug::LogWarning("Eyes on \"" + where.gameObject()->name + "\": unknown lid state " +
                              std::to_string(n) + "; using halfOpen");
    return EyesState::halfOpen;
}

EyeballState Known(EyeballState state, const engine::Component& where) {
    const int n = static_cast<int>(state);
    if (n == 0 || n == 1) return state;
    engine::Debug::LogWarning("Eyes on \"" + where.gameObject()->name + "\": unknown eyeball state " +
                              std::to_string(n) + "; using eyesFix");
    return EyeballState::eyesFix;
}

}  // namespace

// --- EyeBall ---

void EyeBall::Awake() {
    if (!restSet_) defaultPos = transform()->localPosition();
}

void EyeBall::OnEnable() {
    // An eye that opens again shows its eyeball in place at once.
    Place();
}

void EyeBall::Update() { Place(); }

void EyeBall::RestartTruePos() {
    defaultPos = engine::Vector3{TruePos.x, TruePos.y, 0.0f};
    restSet_ = true;
}

void EyeBall::Place() {
    engine::Vector3 pos = defaultPos;
    if (eyeballState == EyeballState::eyeMovement) {
        GameManager* manager = GameManager::instance.get();
        engine::Transform* tool = manager ? manager->ToolTrans.get() : nullptr;
        // Toward the tool as seen from the world origin; a tool at the origin
        // has no direction and leaves the eyeball at rest.
        if (tool) pos = pos + tool->position().normalized() * kLookDistance;
    }
    transform()->SetLocalPosition(pos);
}

// --- EyeBase ---

void EyeBase::SetState(EyesState state) {
    ReportMissingParts();
    if (eyeBall) eyeBall->gameObject()->SetActive(state != EyesState::closeEyes);
    if (go_keepOpen) go_keepOpen->SetActive(state == EyesState::keepOpen);
    if (go_closeEyes) go_closeEyes->SetActive(state == EyesState::closeEyes);
    if (go_halfOpen) go_halfOpen->SetActive(state == EyesState::halfOpen);
}

void EyeBase::ReportMissingParts() {
    // The lids are set again every frame: one line per eye is enough.
    if (reported_) return;
    std::string missing;
    auto note = [&missing](bool present, const char* field) {
        if (present) return;
        if (!missing.empty()) missing += ", ";
        missing += field;
    };
    note(static_cast<bool>(go_halfOpen), "go_halfOpen");
    note(static_cast<bool>(go_keepOpen), "go_keepOpen");
    note(static_cast<bool>(go_closeEyes), "go_closeEyes");
    note(static_cast<bool>(eyeBall), "eyeBall");
    if (missing.empty()) return;
    reported_ = true;
    engine::Debug::LogWarning("Eye \"" + transform()->GetPath() + "\" lacks " + missing +
                              "; its other parts still follow the lid state");
}

void EyeBase::ChangeEyeBallState(EyeballState state) {
    if (eyeBall) eyeBall->eyeballState = state;
}

// --- Eyes ---

void Eyes::OnEnable() {
    if (isCustom) {
        for (const auto& eye : eyeBases)
            if (eye && eye->eyeBall) eye->eyeBall->SetEnabled(false);
        return;
    }
    FaceType faceType = FaceType::KoreaGirlFace;
    if (auto* level = GetComponentInParent<LevelItem>())
        faceType = level->faceType;
    else if (auto* rig = GetComponentInParent<FaceSpritePath>())
        faceType = rig->face;
    ChangeEyesState(faceType == FaceType::AnimalTigerFace ? EyesState::keepOpen : EyesState::halfOpen);
    ChangeEyeballState(EyeballState::eyesFix);
}

void Eyes::Update() {
    if (isCustom) return;
    // The stored states win over anything else that touched the lids or eyeballs.
    ChangeEyesState(eyesState);
    ChangeEyeballState(eyeballState);
}

void Eyes::ChangeEyesState(EyesState state) {
    if (eyeBases.empty()) return;
    state = Known(state, *this);
    for (const auto& eye : eyeBases)
        if (eye) eye->SetState(state);
    eyesState = state;
}

void Eyes::ChangeEyeballState(EyeballState state) {
    if (eyeBases.empty()) return;
    state = Known(state, *this);
    for (const auto& eye : eyeBases)
        if (eye) eye->ChangeEyeBallState(state);
    eyeballState = state;
}

}  // namespace salon
