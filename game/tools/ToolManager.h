#pragma once
// The base of every make-over tool. The level creates a tool object from
// "Prefab/Tool/<kind>" under the face's anchor for it, fills in the tool's
// identity and level settings and calls Init; when the tool's turn comes its
// object is shown and the tool's own start code runs the drag loop
// (moveFacialMask): the tool slides in from the right, waits for a style
// choice where the level offers one, shows and hides its face parts, then
// follows the finger, tracking the gesture phase and the half of the face
// it is over, running its animations only while the finger is down and
// gating the loop sounds. A tool that has finished makes its end report and
// calls the base JudgResult.
//
// Tools that list methods of their own for animation events and delayed
// calls call ToolManager::RegisterMethods from their RegisterMethods, so the
// shared ones (EndStartAni, the one-shot sounds) stay callable by name.
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "game/core/EyeStates.h"
#include "game/core/LevelRecords.h"
#include "game/core/ToolMode.h"
#include "game/tools/TextureProgress.h"

namespace salon {

class LevelItem;
class FaceSpritePath;
class Eyes;

// Phase of the one-finger gesture.
enum class OperationMode { None = 0, PressDown = 1, Move = 2, LiftUp = 3 };
// The half of the face the tool is over: left at world x <= 0.
enum class ToolOperationPos { LeftFace = 0, RightFace = 1 };
// A stroke direction (the facial mask classifies its strokes).
enum class MouseDirection { Null = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
// The way a stroke `movement` (screen pixels) goes: up, down, right or left,
// whichever it lies within 45 degrees of (up and down first); Null for none.
MouseDirection StrokeDirectionOf(engine::Vector2 movement);

// What the tools need of the main screens: whether a screen control is
// being pressed or the skin panel is open (the tools hold still), and the
// two ways a finished tool moves the level on. The main screens implement it
// and publish themselves in ToolManager::mainScreens; without them the tools
// play on and an end report reaches the tool-bar icons only.
class ToolScreens {
public:
    virtual ~ToolScreens() = default;
    virtual bool IsClickUI() const = 0;
    virtual bool IsOpenSkinUI() const = 0;
    // The level moves on (true: a tool did it itself, not the player).
    virtual void NextToolBtnClick(bool isEndToNext) = 0;
    // Shows the next-tool button.
    virtual void ShowNextBtn() = 0;

protected:
    ToolScreens() = default;
    ToolScreens(const ToolScreens&) = default;
    ToolScreens& operator=(const ToolScreens&) = default;
};

class ToolManager : public engine::Component {
public:
    // The main screens of the scene (a component that is also ToolScreens).
    static inline engine::Ref<engine::Component> mainScreens;
    // The main screens, or none.
    static ToolScreens* Screens();

    using AnimatorRef = engine::Ref<engine::Animator>;

    // Where the slide-in starts, in world units, and how fast it comes.
    static constexpr float kSlideInStartX = 8.0f;
    static constexpr float kSlideInSpeed = 12.0f;
    static constexpr float kSlideInArrived = 1.0f;
    // A pointer step longer than this (pixels) is a jump and is ignored.
    static constexpr float kMaxPointerStep = 150.0f;
    // A pointer step up to this (pixels) does not move the tool.
    static constexpr float kMinPointerStep = 1.0f;
    static constexpr float kDragFactor = 0.1f;

    int levelId = 0;            // step of the level that uses this tool
    bool isPlayAni = false;     // the intro animation plays; no input until EndStartAni
    float speed = 5.0f;         // drag gain
    ToolMode mode = ToolMode::FacialMask;
    ObjectRef RangeIndicator;   // marker of the working area
    OperationMode operationMode = OperationMode::None;
    ToolOperationPos _toolOperationPos = ToolOperationPos::LeftFace;
    bool EndToNext = false;     // the level moves on when the tool ends
    bool SameTypeEnd = false;   // ... at once, without the next-tool button
    bool isDrag = false;        // held by a target: the drag loop does not move the tool
    MouseDirection Dir = MouseDirection::Null;
    engine::Ref<engine::Transform> ToolTrans;  // the working tip
    std::vector<ObjectRef> StartShowObj;
    std::vector<ObjectRef> StartHideObj;
    std::vector<ObjectRef> EndShowObj;
    std::vector<ObjectRef> EndHideObj;
    EyesState endEyeState = EyesState::halfOpen;
    EyeballState _eyeballState = EyeballState::eyesFix;
    std::vector<ObjectRef> ActiveObj;  // the tool's own extra objects while it is current
    ObjectRef virtualBox;              // the target marker on the face
    int ToolId = 0;                    // instance of this kind within the level
    AnimatorRef toolAni;               // runs only while the finger is down
    std::vector<AnimatorRef> toolAniss;
    bool EnableMove = false;           // the slide-in is running
    engine::Vector3 vec;               // pointer movement of this drag step, pixels
    engine::Vector3 _mousePos;         // pointer position at the end of the last step
    bool _activeInput = false;         // a gesture is in progress
    AnimatorRef ToolAni;               // driven by stroke direction or movement
    bool ShowDressUpUI = false;        // the style chooser is open for this tool
    bool isJudgDress = false;
    bool BrushIsWorking = false;
    bool PencilIsWorking = false;
    bool ShaverIsWorking = false;

    FIELDS(levelId, isPlayAni, speed, mode, RangeIndicator, operationMode, _toolOperationPos, EndToNext, SameTypeEnd,
           isDrag, Dir, ToolTrans, StartShowObj, StartHideObj, EndShowObj, EndHideObj, endEyeState, _eyeballState,
           ActiveObj, virtualBox, ToolId, toolAni, toolAniss, EnableMove, vec, _mousePos, _activeInput, ToolAni,
           ShowDressUpUI, isJudgDress, BrushIsWorking, PencilIsWorking, ShaverIsWorking)

    // --- the two properties: setting a new value calls one hook ---
    salon::OperationMode GetOperationMode() const { return operationMode; }
    void SetOperationMode(salon::OperationMode value);
    salon::ToolOperationPos GetToolOperationPos() const { return _toolOperationPos; }
    void SetToolOperationPos(salon::ToolOperationPos value);

    // --- what each tool overrides ---
    virtual void Init();
    virtual void TattonInit(int id);
    virtual void JudgResult();
    virtual void MousePressDown() {}
    virtual void MouseMove() {}
    // Returns the phase to None.
    virtual void MouseLiftUp();
    virtual void MouseIdle() {}
    virtual void ToolPosLeftFace() {}
    virtual void ToolPosRightFace() {}

    // Tools that override OnDisable call this one too.
    void OnDisable() override;

    // --- shared behaviour ---
    // The drag loop; each dragged tool starts it when its object is shown.
    engine::IEnumerator moveFacialMask();
    // Slides the tool in from the right edge onto its anchor.
    engine::IEnumerator EnableMoveTool();
    // The intro animation has ended (an animation event through the relay).
    void EndStartAni();
    // Moves `tran`'s local position toward `localPos` once per physics step.
    engine::IEnumerator MoveToTarget(engine::Vector2 localPos, engine::Ref<engine::Transform> tran);
    // The end report of a finished tool, made by the tool's JudgResult
    // before the base one: with EndToNext set, either the level moves on at
    // once (SameTypeEnd) or the icons of this kind advance (unless
    // `advanceIcons` is false: the tool has counted itself already) and the
    // next-tool button shows. Without EndToNext nothing is reported.
    void EndReport(bool advanceIcons = true);

    // The tool has done its work (each tool says when). A finished tool
    // may stay on the face until the level moves on; it no longer hums.
    virtual bool finished() const { return false; }
    // The picture a tool on the pixel grid works (shaver, sprinkler, beard,
    // facial mask and brushes); none for the other tools.
    virtual std::optional<PictureWork> WorkedPicture() const { return std::nullopt; }

    // The tool class the animation relay knows this tool by: its registered
    // type name, unless a tool answers for another class.
    virtual const std::string& ToolClassName() const { return TypeName(); }

    // One-shot sounds, called by the tools' animations.
    void ShowFMSound();
    void ShowLipstickSound();
    void ShowPencilSound();
    // Loop sounds, each gated by its flag.
    engine::IEnumerator PlayBrushLoopSound();
    engine::IEnumerator PlayFMLoopSound();
    engine::IEnumerator PlayPencilSound();
    engine::IEnumerator PlayShaverLoopSound();

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("EndStartAni", &ToolManager::EndStartAni);
        t.Add("ShowFMSound", &ToolManager::ShowFMSound);
        t.Add("ShowLipstickSound", &ToolManager::ShowLipstickSound);
        t.Add("ShowPencilSound", &ToolManager::ShowPencilSound);
    }

protected:
    // The level being played, its face rig and its eyes; none when missing.
    static LevelItem* CurrentLevel();
    static FaceSpritePath* CurrentFaceRig();
    static Eyes* CurrentEyes();

    static void ShowAll(const std::vector<ObjectRef>& objects, bool show);
    // The finger does not work the tool this frame: it is still sliding in,
    // a style is being chosen or the intro plays, or the finger is on a
    // screen control.
    bool IgnoresTheFinger() const;
    // A tool's end is made once, and only while the tool is shown: one that
    // comes while it is hidden (before its turn) sets `pending`, for the tool
    // to end when it shows. True, with `made` set, when the end is made now.
    bool ClaimEnd(bool& made, bool& pending) const;
    // Sets the speed of toolAni (if any) and every controller of toolAniss.
    void SetAnimationSpeed(float value);

private:
    void StartLoopSound();
    // The style chooser is opened once, for the first instance of the kind,
    // and not again when the level steps back to this tool.
    void AskForStyle();
    // One pass of the finger on the tool (the drag loop calls it per step).
    void GestureStep();
};

}  // namespace salon

ENUM_NAMES(salon::OperationMode, {salon::OperationMode::None, "None"},
           {salon::OperationMode::PressDown, "PressDown"}, {salon::OperationMode::Move, "Move"},
           {salon::OperationMode::LiftUp, "LiftUp"})
ENUM_NAMES(salon::ToolOperationPos, {salon::ToolOperationPos::LeftFace, "LeftFace"},
           {salon::ToolOperationPos::RightFace, "RightFace"})
ENUM_NAMES(salon::MouseDirection, {salon::MouseDirection::Null, "Null"}, {salon::MouseDirection::Left, "Left"},
           {salon::MouseDirection::Right, "Right"}, {salon::MouseDirection::Up, "Up"},
           {salon::MouseDirection::Down, "Down"})
