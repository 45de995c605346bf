/*
 * Runs one tool on the face: slides it in, may wait for a style choice, then lets the finger drag
 * it for as long as its object is active. moveFacialMask is the main routine; it waits on the
 * flags EnableMove, ShowDressUpUI and isPlayAni, then calls GestureStep once per fixed update.
 * GestureStep turns input into operation modes, movement and the working flags on which the brush
 * and pencil sound loops wait. JudgResult sets the end look of the face, and EndReport passes the
 * result on to the icons and screens. Init looks up the object sets the later steps show and hide,
 * so it has to run before them.
 */
#include "game/tools/ToolManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/meta/SourceBase.h"
#include "game/tools/Eyes.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Sorts a movement into four 90-degree sectors by its unsigned angles to up and to right. The
// vertical tests come first, so they win a tie at 45 degrees. Example: (3, 1) is about 72 degrees
// from up and 18 from right, which gives Right. A zero movement has no direction and gives Null.
MouseDirection StrokeDirectionOf(Vector2 movement) {
    if (movement.sqrMagnitude() <= 0.0f) return MouseDirection::Null;
    const Vector2 v = movement.normalized();
    const float a = Vector2::Angle(v, Vector2{0, 1});
    const float b = Vector2::Angle(v, Vector2{1, 0});
    if (a <= 45.0f) return MouseDirection::Up;
    if (a >= 135.0f) return MouseDirection::Down;
    if (b <= 45.0f) return MouseDirection::Right;
    if (b >= 135.0f) return MouseDirection::Left;
    return MouseDirection::Null;
}

// --- the level around the tool ---

ToolScreens* ToolManager::Screens() { return dynamic_cast<ToolScreens*>(mainScreens.get()); }

bool ToolManager::IgnoresTheFinger() const {
    if (EnableMove || ShowDressUpUI || isPlayAni) return true;
    const ToolScreens* screens = Screens();
    return (screens && screens->IsClickUI()) || tools::PointerOverUI();
}

// Lets an end happen once: the first call on an active object sets made and returns true, later
// ones return false. On a hidden object only pending is set and made stays false, so a later call
// can still claim the end.
bool ToolManager::ClaimEnd(bool& made, bool& pending) const {
    if (made) return false;
    if (!gameObject()->activeInHierarchy()) {
        pending = true;
        return false;
    }
    made = true;
    return true;
}

LevelItem* ToolManager::CurrentLevel() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->currentLevel.get() : nullptr;
}

// Null while there is no game manager, level or rig, so callers have to test the result.
FaceSpritePath* ToolManager::CurrentFaceRig() {
    LevelItem* level = CurrentLevel();
    return level ? level->faceSpritePath.get() : nullptr;
}

Eyes* ToolManager::CurrentEyes() {
    LevelItem* level = CurrentLevel();
    return level ? level->eyes.get() : nullptr;
}

void ToolManager::ShowAll(const std::vector<ObjectRef>& objects, bool show) {
    for (const ObjectRef& o : objects)
        if (engine::GameObject* go = o.get()) go->SetActive(show);
}

void ToolManager::SetAnimationSpeed(float value) {
    if (toolAni) toolAni->speed = value;
    for (const AnimatorRef& a : toolAniss)
        if (a) a->speed = value;
}

// --- properties ---

void ToolManager::SetOperationMode(salon::OperationMode value) {
    // Setting the same mode again does nothing, so a long drag calls MouseMove once, not on every
    // step. The new mode is stored before its handler runs; MouseLiftUp depends on that, as it
    // changes the mode again.
    if (value == operationMode) return;
    operationMode = value;
    switch (value) {
        case OperationMode::None: MouseIdle(); break;
        case OperationMode::PressDown: MousePressDown(); break;
        case OperationMode::Move: MouseMove(); break;
        case OperationMode::LiftUp: MouseLiftUp(); break;
    }
}

// Acts only when the tool changes halves; any value other than RightFace is handled as the left
// half.
void ToolManager::SetToolOperationPos(salon::ToolOperationPos value) {
    if (value == _toolOperationPos) return;
    _toolOperationPos = value;
    if (value == ToolOperationPos::RightFace)
        ToolPosRightFace();
    else
        ToolPosLeftFace();
}

// LiftUp is a passing state: the mode falls straight back to None, so the next press is a change
// again and reaches MousePressDown.
void ToolManager::MouseLiftUp() {
    if (operationMode == OperationMode::None) return;
    operationMode = OperationMode::None;
    MouseIdle();
}

// --- set-up, style choice, end ---

void ToolManager::Init() {
    if (RangeIndicator) RangeIndicator->SetActive(false);
    if (FaceSpritePath* rig = CurrentFaceRig()) {
        StartShowObj = rig->GetStartShowObjects(mode, ToolId);
        StartHideObj = rig->GetStartHideObjects(mode, ToolId);
        EndShowObj = rig->GetEndShowObjects(mode, ToolId);
        EndHideObj = rig->GetEndHideObjects(mode, ToolId);
    }
    LevelItem* level = CurrentLevel();
    // Except on this one face type, a lipstick hides its start set already here, before
    // moveFacialMask gets to it.
    if (level && level->faceType != FaceType::AfricaGirlFace && mode == ToolMode::Lipstick)
        ShowAll(StartHideObj, false);
    // The animations stand still unless the intro is to play.
    if (!isPlayAni)
        for (const AnimatorRef& a : toolAniss)
            if (a) a->speed = 0.0f;
    // An animator that is already assigned is kept; the component on this object is only the
    // fallback.
    if (!toolAni) toolAni = GetComponent<engine::Animator>();
    if (toolAni && !isPlayAni) toolAni->speed = 0.0f;
    if (FaceSpritePath* rig = CurrentFaceRig()) {
        GameManager* gm = GameManager::instance.get();
        // The two animal faces take their marker from a separate lookup. It stays hidden until
        // moveFacialMask shows it after the slide-in and the style choice.
        const bool animal = gm && (gm->faceType == FaceType::AnimalRabbitFace || gm->faceType == FaceType::AnimalTigerFace);
        virtualBox = animal ? rig->GetAniVirtualBox(mode, ToolId) : rig->GetVirtualBox(mode, ToolId);
    }
    if (virtualBox) virtualBox->SetActive(false);
    engine::Resources::UnloadUnusedAssets();
}

// Brings the tool back after AskForStyle has hidden ActiveObj: the objects return only if this
// tool's levelId is the level's current number, and the slide-in starts again. The argument is not
// used.
void ToolManager::TattonInit(int) {
    LevelItem* level = CurrentLevel();
    if (level && levelId == level->_ToolNum) ShowAll(ActiveObj, true);
    if (gameObject()->activeInHierarchy()) StartCoroutine(EnableMoveTool());
    if (mode == ToolMode::EyeShadow && ToolId == 0) {
        ShowAll(StartShowObj, true);
        ShowAll(StartHideObj, false);
    }
}

void ToolManager::JudgResult() {
    Eyes* eyes = CurrentEyes();
    if (eyes) eyes->ChangeEyesState(endEyeState);
    // The tweezers hide their marker themselves.
    if (mode != ToolMode::Tweezers && virtualBox) virtualBox->SetActive(false);
    // Showing comes before hiding, so an object in both end sets ends up hidden, as does one that
    // is also in ActiveObj.
    ShowAll(EndShowObj, true);
    ShowAll(EndHideObj, false);
    if (eyes) eyes->ChangeEyeballState(EyeballState::eyesFix);
    ShowAll(ActiveObj, false);
}

// Does nothing unless EndToNext is set. With advanceIcons false the counts stay as they are, but
// the next button still appears.
void ToolManager::EndReport(bool advanceIcons) {
    if (!EndToNext) return;
    ToolScreens* screens = Screens();
    if (SameTypeEnd) {
        // The level moves on at once; the icons are not advanced here.
        if (screens) screens->NextToolBtnClick(true);
        return;
    }
    // Every icon of this tool's mode goes up by one, for instance from 1/3 to 2/3.
    if (GameManager* gm = GameManager::instance.get(); gm && advanceIcons)
        for (const engine::Ref<ToolImageScript>& icon : gm->toolImages)
            if (icon && icon->mode == mode) icon->AddSch(1);
    if (screens) screens->ShowNextBtn();
}

// Clearing isPlayAni releases moveFacialMask from its wait; the animation then stands still until
// a press sets its speed to 1.
void ToolManager::EndStartAni() {
    isPlayAni = false;
    if (toolAni) toolAni->speed = 0.0f;
}

// --- moving ---

engine::IEnumerator ToolManager::EnableMoveTool() {
    transform()->SetPosition({kSlideInStartX, 0.0f, 0.0f});
    // Set before the first wait, so moveFacialMask can test the flag as soon as it has started
    // this routine.
    EnableMove = true;
    while (true) {
        engine::Transform* t = transform();
        if (t->localPosition().magnitude() <= kSlideInArrived) {
            // Snaps away the small distance left over, and only then clears the flag, so waiting
            // code finds the tool exactly on its anchor.
            t->SetLocalPosition(Vector3::zero());
            EnableMove = false;
            co_return;
        }
        t->SetLocalPosition(Vector3::MoveTowards(t->localPosition(), Vector3::zero(),
                                                 kSlideInSpeed * engine::Time::deltaTime));
        co_await engine::WaitForFixedUpdate();
    }
}

void ToolManager::OnDisable() {
    // A tool hidden during its slide-in stops there (its routines end with
    // the object): put it on its anchor so it is not left off-screen waiting.
    if (EnableMove) {
        transform()->SetLocalPosition(Vector3::zero());
        EnableMove = false;
    }
}

// Both arguments are taken by value because the routine outlives the call that starts it. It stops
// when the transform is gone or within 0.1 of the target, without a final snap. At a 0.02 s step
// it moves 0.4 units, so 10 units take 25 steps. Any z offset is set to 0 by the first step.
engine::IEnumerator ToolManager::MoveToTarget(engine::Vector2 localPos, engine::Ref<engine::Transform> tran) {
    constexpr float kSpeed = 20.0f;
    constexpr float kArrived = 0.1f;
    const Vector3 target{localPos.x, localPos.y, 0.0f};
    while (tran && Vector3::Distance(tran->localPosition(), target) > kArrived) {
        const Vector3 p = tran->localPosition();
        const Vector2 next = Vector2::MoveTowards({p.x, p.y}, localPos, kSpeed * engine::Time::deltaTime);
        tran->SetLocalPosition({next.x, next.y, 0.0f});
        co_await engine::WaitForFixedUpdate();
    }
}

// --- the drag loop ---

void ToolManager::AskForStyle() {
    LevelItem* level = CurrentLevel();
    // Only tool 0 of a kind asks. isJudgDress is set only when the chooser really opens, so a call
    // that opened nothing may ask again.
    if (ToolId != 0 || !level || level->isReturn || isJudgDress) return;
    // The level opens the chooser when it offers style options for the kind.
    ShowDressUpUI = level->JudgDressUp(mode);
    if (ShowDressUpUI) {
        ShowAll(ActiveObj, false);
        isJudgDress = true;
    }
}

engine::IEnumerator ToolManager::moveFacialMask() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(EnableMoveTool());
    AskForStyle();
    if (EnableMove) co_await engine::WaitWhile([this] { return EnableMove; });
    if (ShowDressUpUI) {
        co_await engine::WaitWhile([this] { return ShowDressUpUI; });
        // The choice slides the tool in again: its face half and start set
        // are taken once it is back on its anchor.
        if (EnableMove) co_await engine::WaitWhile([this] { return EnableMove; });
    }
    // The sound loops start before the half-second pause, so a shaver can already be heard during
    // it.
    StartLoopSound();
    if (virtualBox) virtualBox->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);

    if (GameManager* gm = GameManager::instance.get()) gm->ToolTrans = ToolTrans;
    if (Eyes* eyes = CurrentEyes()) eyes->ChangeEyeballState(_eyeballState);
    isDrag = false;
    // World x decides the half: 0.2 is the right face, while exactly 0 counts as the left.
    SetToolOperationPos(transform()->position().x > 0.0f ? ToolOperationPos::RightFace : ToolOperationPos::LeftFace);
    ShowAll(StartShowObj, true);
    ShowAll(StartHideObj, false);
    if (isPlayAni) co_await engine::WaitWhile([this] { return isPlayAni; });

    while (gameObject()->activeInHierarchy()) {
        ToolScreens* screens = Screens();
        if (screens && screens->IsClickUI()) {
            // A screen control is being pressed: everything holds still.
            if (toolAni && toolAni->speed > 0.0f) toolAni->speed = 0.0f;
            for (const AnimatorRef& a : toolAniss)
                if (a && a->speed > 0.0f) a->speed = 0.0f;
            // The screens are fetched anew on each check, so if they go away during the wait it
            // ends instead of using an old pointer. The same holds for the fetch after it.
            co_await engine::WaitWhile([] {
                ToolScreens* s = Screens();
                return s && s->IsClickUI();
            });
        }
        screens = Screens();
        if (screens && screens->IsOpenSkinUI())
            co_await engine::WaitWhile([] {
                ToolScreens* s = Screens();
                return s && s->IsOpenSkinUI();
            });
        // A style choice can start a new slide-in while this loop runs. Gestures wait for it,
        // otherwise both would write the tool's position.
        if (EnableMove) co_await engine::WaitWhile([this] { return EnableMove; });
        if (isPlayAni) co_await engine::WaitWhile([this] { return isPlayAni; });
        GestureStep();
        co_await engine::WaitForFixedUpdate();
    }
}

void ToolManager::GestureStep() {
    const bool held = Input::GetMouseButton(0);
    const ToolScreens* screens = Screens();
    const bool clickUI = screens && screens->IsClickUI();
    // Animations run only while the finger is down.
    if (toolAni && toolAni->speed > 0.0f && !held && !isPlayAni) {
        toolAni->speed = 0.0f;
        BrushIsWorking = false;
        PencilIsWorking = false;
    }
    if (!held)
        for (const AnimatorRef& a : toolAniss)
            if (a && a->speed > 0.0f) a->speed = 0.0f;

    // Press: a touch starts the gesture in phase PressDown; the mouse alone
    // starts it without (a touch device has already come through above).
    const int touches = Input::touchCount();
    if (touches > 0 && Input::GetTouch(0).phase == TouchPhase::Began && !clickUI) {
        SetOperationMode(OperationMode::PressDown);
        const Vector2 at = Input::GetTouch(0).position;
        // Measuring from the touch point keeps the first step small; the old pointer position
        // could lie far across the screen.
        _mousePos = {at.x, at.y, 0.0f};
        _activeInput = true;
        SetAnimationSpeed(1.0f);
    }
    if (!_activeInput && held && !clickUI) {
        _activeInput = true;
        _mousePos = Input::mousePosition();
        SetAnimationSpeed(1.0f);
    }

    bool moved = false;
    for (int i = 0; i < touches && !moved; ++i) moved = Input::GetTouch(i).phase == TouchPhase::Moved;
    if ((held || moved) && _activeInput) {
        vec = Input::mousePosition() - _mousePos;
        // A dropped jump counts as a resting finger for this step. The last line still stores the
        // new position, so the jump is not made up later.
        if (vec.magnitude() > kMaxPointerStep) vec = Vector3::zero();  // a jump, such as a second finger
        const bool stepped = vec.magnitude() > kMinPointerStep;
        // While isDrag is set the finger no longer moves the tool; for the eyelid clip it runs the
        // animation instead, which stands still whenever the pointer rests.
        if (!isDrag) {
            if (stepped) {
                BrushIsWorking = true;
                PencilIsWorking = true;
                SetOperationMode(OperationMode::Move);
                // Not dragged further off the screen once at an edge.
                GameManager* gm = GameManager::instance.get();
                if (engine::Camera* camera = gm ? gm->_camera.get() : nullptr) {
                    const Vector3 s = camera->WorldToScreenPoint(transform()->position());
                    const float w = static_cast<float>(engine::Screen::width());
                    const float h = static_cast<float>(engine::Screen::height());
                    // Only the outward part is removed, so the tool can still slide along the edge
                    // or come back. Example: on a screen 1080 wide, a tool at x 1085 with a step
                    // of (6, 4) moves by (0, 4).
                    if ((s.x >= w && vec.x > 0.0f) || (s.x <= 0.0f && vec.x < 0.0f)) vec.x = 0.0f;
                    if ((s.y >= h && vec.y > 0.0f) || (s.y <= 0.0f && vec.y < 0.0f)) vec.y = 0.0f;
                }
                // The move is relative to the pointer's step, so the tool keeps its distance from
                // the finger and does not jump under it.
                transform()->SetPosition(transform()->position() +
                                         vec * (speed * engine::Time::deltaTime * kDragFactor));
                SetToolOperationPos(transform()->position().x > 0.0f ? ToolOperationPos::RightFace
                                                                     : ToolOperationPos::LeftFace);
            } else {
                // A resting finger keeps the brush sound going but silences the pencil, which is
                // heard only while it is drawn along.
                BrushIsWorking = true;
                PencilIsWorking = false;
            }
        } else if (mode == ToolMode::EyelidClip && ToolAni) {
            ToolAni->speed = stepped ? 1.0f : 0.0f;
        }
    }

    if (Input::GetMouseButtonUp(0)) {
        if (toolAni && !isPlayAni) {
            toolAni->speed = 0.0f;
            BrushIsWorking = false;
            PencilIsWorking = false;
        }
        for (const AnimatorRef& a : toolAniss)
            if (a) a->speed = 0.0f;
        // A press that began on a screen control never set _activeInput, so letting it go sends no
        // LiftUp.
        if (_activeInput) {
            _activeInput = false;
            _mousePos = Vector3::zero();
            SetOperationMode(OperationMode::LiftUp);
        }
    }
    // Stored on every pass, with or without a gesture, so vec is the pointer's movement since the
    // previous pass.
    _mousePos = Input::mousePosition();
}

// --- sounds ---

namespace {
SourceBase* Sounds() { return SourceBase::instance.get(); }
}  // namespace

// A finished tool may still be moved about until the level moves on; it
// makes no more sound.
void ToolManager::ShowFMSound() {
    if (SourceBase* s = Sounds(); s && !finished()) s->PlaySound(s->FacialMask);
}
void ToolManager::ShowLipstickSound() {
    if (SourceBase* s = Sounds(); s && !finished()) s->PlaySound(s->Lipstick);
}
void ToolManager::ShowPencilSound() {
    if (SourceBase* s = Sounds(); s && !finished()) s->PlaySound(s->eyebrowPencil);
}

// Called once by moveFacialMask for each run. Kinds not listed get no loop here.
void ToolManager::StartLoopSound() {
    switch (mode) {
        case ToolMode::FacialMask: StartCoroutine(PlayFMLoopSound()); break;
        case ToolMode::Shaver: StartCoroutine(PlayShaverLoopSound()); break;
        case ToolMode::Blush:
        case ToolMode::EyeShadow:
        case ToolMode::Eyeliner: StartCoroutine(PlayBrushLoopSound()); break;
        case ToolMode::EyebrowPencil: StartCoroutine(PlayPencilSound()); break;
        default: break;
    }
}

// Clearing the flag first keeps an old stroke from sounding before the first touch. The loop has
// no exit of its own and ends with the object. A finger held for 2 s plays the sound at about 0,
// 0.9 and 1.8 s.
engine::IEnumerator ToolManager::PlayBrushLoopSound() {
    BrushIsWorking = false;
    while (true) {
        co_await engine::WaitUntil([this] { return BrushIsWorking && !finished(); });
        if (SourceBase* s = Sounds()) s->PlaySound(s->brush);
        co_await engine::WaitForSeconds(0.9f);
    }
}

engine::IEnumerator ToolManager::PlayFMLoopSound() {
    BrushIsWorking = false;
    while (true) {
        // Shares BrushIsWorking with the brush loop; StartLoopSound starts only one of the two, as
        // a tool has one mode.
        co_await engine::WaitUntil([this] { return BrushIsWorking && !finished(); });
        if (SourceBase* s = Sounds()) s->PlaySound(s->FacialMask);
        co_await engine::WaitForSeconds(0.4f);
    }
}

engine::IEnumerator ToolManager::PlayPencilSound() {
    PencilIsWorking = false;
    while (true) {
        // The flag is looked at again only after the 0.5 s pause, so a short stroke that falls
        // wholly inside the pause adds no sound.
        co_await engine::WaitUntil([this] { return PencilIsWorking && !finished(); });
        if (SourceBase* s = Sounds()) s->PlaySound(s->eyebrowPencil);
        co_await engine::WaitForSeconds(0.5f);
    }
}

engine::IEnumerator ToolManager::PlayShaverLoopSound() {
    // A shaver shown again after it has finished stays quiet.
    ShaverIsWorking = !finished();
    while (true) {
        // GestureStep does not touch this flag, so the sound repeats every second without a finger
        // down, until the tool is finished or the flag is cleared.
        co_await engine::WaitUntil([this] { return ShaverIsWorking && !finished(); });
        if (SourceBase* s = Sounds()) s->PlaySound(s->Shaver);
        co_await engine::WaitForSeconds(1.0f);
    }
}

}  // namespace salon
