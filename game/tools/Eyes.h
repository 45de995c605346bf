#pragma once
// The customer's eyes. `Eyes` sits on the face and holds one `EyeBase` per
// eye; an eye shows one of its three lid pictures (half open, kept open,
// closed) and owns an `EyeBall` that either rests or looks toward the tool
// in the player's hand (the game manager's ToolTrans). The level sets the
// lids when a tool becomes current; tools set the eyeballs while they work.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/EyeStates.h"

namespace salon {

class EyeBall : public engine::Component {
public:
    // How far the eyeball shifts toward the tool.
    static constexpr float kLookDistance = 0.2f;

    EyeballState eyeballState = EyeballState::eyesFix;
    engine::Vector2 TruePos;     // authored rest position for the levels that use it
    engine::Vector3 defaultPos;  // the current rest position, local to the eye
    FIELDS(eyeballState, TruePos, defaultPos)

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetEyeBallState(EyeballState state) { eyeballState = state; }
    // Makes the authored TruePos the rest position.
    void RestartTruePos();

private:
    void Place();
    // Set once the rest position was chosen by RestartTruePos, so a later
    // first activation does not take the template's position instead.
    bool restSet_ = false;
};

class EyeBase : public engine::Component {
public:
    engine::Ref<engine::GameObject> go_keepOpen;
    engine::Ref<engine::GameObject> go_closeEyes;
    engine::Ref<engine::GameObject> go_halfOpen;
    engine::Ref<EyeBall> eyeBall;
    FIELDS(go_keepOpen, go_closeEyes, go_halfOpen, eyeBall)

    // Shows the lid picture of `state`; the eyeball shows unless the eye is
    // closed. A picture or eyeball the eye lacks is left out (said once).
    void SetState(EyesState state);
    void ChangeEyeBallState(EyeballState state);

private:
    void ReportMissingParts();
    bool reported_ = false;
};

class Eyes : public engine::Component {
public:
    bool isCustom = false;  // the face drives its eyes itself
    EyesState eyesState = EyesState::halfOpen;
    std::vector<engine::Ref<EyeBase>> eyeBases;
    EyeballState eyeballState = EyeballState::eyesFix;
    FIELDS(isCustom, eyesState, eyeBases, eyeballState)

    void OnEnable() override;
    void Update() override;

    // Both do nothing (and keep the stored state) when there are no eyes.
    void ChangeEyesState(EyesState state);
    void ChangeEyeballState(EyeballState state);
};

}  // namespace salon
