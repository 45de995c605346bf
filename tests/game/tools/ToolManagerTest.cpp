// The base every make-over tool stands on: set-up from the face rig, the
// slide-in, the drag loop with its gesture phases and face half, the pauses
// for the style chooser and the interface, the start and end show/hide, the
// end report on the tool bar, the loop sounds and the move to a target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/core/GameUI.h"
#include "game/tools/ToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using Hooks = std::vector<std::string>;

// The tool's anchor is the world origin, which the tool camera shows at the
// centre of the 720 x 1280 screen; a world unit is 128 pixels. With speed 5
// and 0.02 s per step a pointer step of p pixels moves the tool p / 100 units.
constexpr Vector2 kCentre{360, 640};

// --- set-up ---

TEST_F(ToolTest, InitTakesItsFacePartsAndHidesItsMarkersFromTheRig) {
    engine::GameObject* fat = Part("Face/Skin/FatFace");
    engine::GameObject* thin = Part("Face/Skin/ThinFace");
    engine::GameObject* range = engine::GameObject::Create("Range");

    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    engine::GameObject* go = engine::GameObject::Create("Tool", anchor->transform());
    // The object stays inactive while it is put together, because showing a tool starts its
    // slide-in, and here Init is to be checked on its own.
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    // Both animators start at speed 1, so a speed of 0 after Init can have come from Init alone.
    animator->speed = 1.0f;
    auto* extra = engine::GameObject::Create("Extra")->AddComponent<engine::Animator>();
    extra->speed = 1.0f;
    auto* tool = go->AddComponent<ProbeTool>();
    tool->mode = ToolMode::FaceLift;
    tool->RangeIndicator = range;
    tool->toolAniss = {extra};
    tool->Init();

    EXPECT_FALSE(range->activeSelf());
    ASSERT_EQ(tool->StartShowObj.size(), 1u);
    EXPECT_EQ(tool->StartShowObj[0].get(), fat);
    ASSERT_EQ(tool->StartHideObj.size(), 1u);
    EXPECT_EQ(tool->StartHideObj[0].get(), thin);
    ASSERT_EQ(tool->EndShowObj.size(), 1u);
    EXPECT_EQ(tool->EndShowObj[0].get(), thin);
    ASSERT_EQ(tool->EndHideObj.size(), 1u);
    EXPECT_EQ(tool->EndHideObj[0].get(), fat);
    // The start set waits for the tool's turn.
    EXPECT_TRUE(fat->activeSelf());
    EXPECT_TRUE(thin->activeSelf());
    // Its own controller is taken; every animation stands still.
    EXPECT_EQ(tool->toolAni.get(), animator);
    EXPECT_EQ(animator->speed, 0.0f);
    EXPECT_EQ(extra->speed, 0.0f);
}

// Hiding the start-hide set during Init is tied to two conditions, the lipstick mode and the face.
// The second case changes the face and the third changes the mode, so a failure shows which
// condition broke.
TEST_F(ToolTest, ALipstickHidesItsStartHideSetAtOnceExceptOnTheAfricanGirl) {
    struct Case {
        FaceType face;
        ToolMode mode;
        bool hiddenAtInit;
    };
    for (const Case& c : {Case{FaceType::KoreaGirlFace, ToolMode::Lipstick, true},
                          Case{FaceType::AfricaGirlFace, ToolMode::Lipstick, false},
                          Case{FaceType::KoreaGirlFace, ToolMode::FaceLift, false}}) {
        SCOPED_TRACE(static_cast<int>(c.face) * 100 + static_cast<int>(c.mode));
        engine::GameObject* mouthOpen = Part("Face/Mouth/Open");
        engine::GameObject* thin = Part("Face/Skin/ThinFace");
        // The parts are looked up by the same path in every round, and an earlier round may have
        // hidden them, so both are made visible again before the tool is made.
        mouthOpen->SetActive(true);
        thin->SetActive(true);
        level->faceType = c.face;
        MakeTool(c.mode);
        // The start-hide set differs by mode: the open mouth for a lipstick, the thin face for a
        // face lift. The check has to look at the part that belongs to the mode under test.
        engine::GameObject* hidden = c.mode == ToolMode::Lipstick ? mouthOpen : thin;
        EXPECT_EQ(hidden->activeSelf(), !c.hiddenAtInit);
    }
}

// Init picks the marker by an index into rig->VirtualBox that depends on mode, face and toolId.
// For the eye shadow, toolId 0 gives entry 5 and toolId 1 gives entry 4; for the eyeliner on the
// rabbit, toolId 0 gives entry 12. Reordering the rig's list would therefore send tools to the
// wrong marker.
TEST_F(ToolTest, TheTargetMarkerComesFromTheRigAndTheAnimalsUseTheAnimatedOnes) {
    std::vector<engine::GameObject*> markers;
    rig->VirtualBox.clear();
    // Sixteen entries cover the highest index in the table, 12, and markers keeps the same order
    // as the rig's paths, so markers[i] is the object behind VirtualBox[i].
    for (int i = 0; i < 16; ++i) {
        rig->VirtualBox.push_back("Markers/VB" + std::to_string(i));
        markers.push_back(Part(rig->VirtualBox.back()));
    }
    struct Case {
        FaceType face;
        ToolMode mode;
        int toolId;
        int marker;  // -1: none
    };
    const Case cases[] = {
        {FaceType::KoreaGirlFace, ToolMode::EyeShadow, 0, 5},
        {FaceType::KoreaGirlFace, ToolMode::EyeShadow, 1, 4},
        {FaceType::KoreaGirlFace, ToolMode::Eyeliner, 0, 10},
        {FaceType::AnimalRabbitFace, ToolMode::Eyeliner, 0, 12},
        {FaceType::AnimalTigerFace, ToolMode::Eyeliner, 1, 11},
        // The animated markers exist for the eyeliner only.
        {FaceType::AnimalRabbitFace, ToolMode::EyeShadow, 0, -1},
        {FaceType::KoreaGirlFace, ToolMode::FaceLift, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.face) * 1000 + static_cast<int>(c.mode) * 10 + c.toolId);
        // Init hides the marker it takes, so the markers are shown again for each case; otherwise
        // one hidden earlier would pass the check below without Init doing anything.
        for (engine::GameObject* m : markers) m->SetActive(true);
        // The face is set on gm here, while the lipstick test sets it on level. The two choices
        // depend on different fields, so a change to one does not reach the other.
        gm->faceType = c.face;
        ProbeTool* tool = MakeTool(c.mode, {0, 0, 0}, c.toolId);
        if (c.marker < 0) {
            EXPECT_FALSE(tool->virtualBox);
        } else {
            EXPECT_EQ(tool->virtualBox.get(), markers[c.marker]);
            EXPECT_FALSE(markers[c.marker]->activeSelf());
        }
    }
}

// With no GameManager instance Init cannot fill the part lists, so they stay empty, but the steps
// that need no level still run: the animator is stopped and a marker already assigned to
// virtualBox is kept and hidden.
TEST_F(ToolTest, WithoutALevelInitStillFreezesTheAnimationsAndKeepsAnAuthoredMarker) {
    GameManager::instance = nullptr;
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    engine::GameObject* go = engine::GameObject::Create("Tool");
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->speed = 1.0f;
    auto* tool = go->AddComponent<ProbeTool>();
    tool->virtualBox = marker;
    tool->Init();
    EXPECT_EQ(animator->speed, 0.0f);
    EXPECT_EQ(tool->virtualBox.get(), marker);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(tool->StartShowObj.empty());
}

// --- slide-in ---

TEST_F(ToolTest, AToolSlidesInFromTheRightOntoItsAnchorAndTakesNoInputOnTheWay) {
    // The anchor is away from the origin so that arriving on the anchor, local position zero, can
    // be told apart from arriving at the world origin.
    ProbeTool* tool = MakeTool(ToolMode::FaceLift, {1, 2, 0});
    tool->gameObject()->SetActive(true);
    EXPECT_TRUE(tool->EnableMove);
    // It starts at world x = 8 on the anchor's height... well, on the
    // world's: (8, 0, 0), and comes 12 units per second.
    EXPECT_NEAR(tool->transform()->position().x, 8.0f, 1e-4);
    EXPECT_NEAR(tool->transform()->position().y, 0.0f, 1e-4);

    // A full stroke during the slide-in must leave no hook behind. The offset of 50 pixels would
    // count as a normal move if the tool were listening.
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{50, 0});
    Up(kMouse, kCentre + Vector2{50, 0});
    EXPECT_TRUE(tool->hooks.empty());

    float lastDistance = tool->transform()->localPosition().magnitude();
    // The count starts at 3 because the press, the move and the release above took a frame apiece,
    // and the tool went on sliding during them.
    int steps = 3;
    // The cap of 200 steps keeps a slide-in that never arrives from hanging the run; at 0.24 units
    // a step it allows 48 units, far more than the 7.28 needed.
    while (tool->EnableMove && steps < 200) {
        Frames(1);
        ++steps;
        const float d = tool->transform()->localPosition().magnitude();
        EXPECT_LE(d, lastDistance);
        // The step length is checked only while the slide-in goes on, since the final step jumps
        // the remaining distance and is longer than 0.24.
        if (tool->EnableMove) {
            EXPECT_NEAR(lastDistance - d, 12.0f * 0.02f, 1e-3);
        }
        lastDistance = d;
    }
    EXPECT_FALSE(tool->EnableMove);
    // The comparison is exact on purpose: the tool is set onto its anchor at the end, not left
    // within a small distance of it.
    EXPECT_EQ(tool->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(tool->transform()->position(), Vector3(1, 2, 0));
    // 7.28 units at 0.24 a step, the last unit at once.
    EXPECT_NEAR(steps, 27, 2);
}

// Hiding a tool halfway must finish the slide-in at once: EnableMove is cleared and the tool is
// put on its anchor. Without that, a hidden tool would keep a stray position and a flag that
// blocks input.
TEST_F(ToolTest, AToolHiddenDuringItsSlideInWaitsOnItsAnchor) {
    ProbeTool* tool = MakeTool(ToolMode::FaceLift);
    tool->gameObject()->SetActive(true);
    Frames(3);
    ASSERT_TRUE(tool->EnableMove);
    tool->gameObject()->SetActive(false);
    EXPECT_FALSE(tool->EnableMove);
    EXPECT_EQ(tool->transform()->localPosition(), Vector3::zero());
    // Shown again, it slides in afresh.
    tool->gameObject()->SetActive(true);
    EXPECT_TRUE(tool->EnableMove);
    EXPECT_GT(tool->transform()->position().x, 7.5f);
}

// --- the drag loop ---

class ToolDragTest : public ToolTest, public ::testing::WithParamInterface<Pointer> {};

// One stroke is followed from press to release with both kinds of pointer, checking position,
// phase, face half and hooks after each step. The release then ends the tool, and the test goes
// through what the end changes outside it: eyes, face parts, own objects, icon and screens.
TEST_P(ToolDragTest, AToolFollowsAScriptedDragThroughThePhasesAndEndsOnce) {
    engine::GameObject* fat = Part("Face/Skin/FatFace");
    engine::GameObject* thin = Part("Face/Skin/ThinFace");
    // The fat face starts hidden and the thin face visible, the reverse of the start set, so the
    // swap seen after the slide-in must come from the tool.
    fat->SetActive(false);
    engine::GameObject* own = engine::GameObject::Create("Own");
    own->SetActive(false);
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<ToolImageScript>();
    icon->mode = ToolMode::FaceLift;
    icon->OKObj = engine::GameObject::Create("Tick", icon->transform());
    // A schedule of 0 out of 1 means that a single report completes the icon, which is why the
    // tick is expected after one end.
    icon->AddSchedule(0, 1);
    gm->toolImages = {icon};

    ProbeTool* tool = MakeTool(ToolMode::FaceLift);
    tool->ToolTrans = engine::GameObject::Create("Tip", tool->transform())->transform();
    tool->ActiveObj = {own};
    own->SetActive(true);  // the level showed it with the tool
    tool->EndToNext = true;
    // With endOnLift the probe ends when the finger is lifted, which gives the test a definite
    // moment for the end.
    tool->endOnLift = true;
    tool->_eyeballState = EyeballState::eyeMovement;
    tool->endEyeState = EyesState::closeEyes;
    ShowAndSettle(tool);

    // The start: the tip is what the eyes follow, the start set applied.
    EXPECT_EQ(gm->ToolTrans.get(), tool->ToolTrans.get());
    EXPECT_EQ(eyes->eyeballState, EyeballState::eyeMovement);
    EXPECT_TRUE(fat->activeSelf());
    EXPECT_FALSE(thin->activeSelf());
    // The tool stands at x = 0, which counts as the left half. Moving to x = -1 later is therefore
    // no change of half and leaves no hook.
    EXPECT_EQ(tool->GetToolOperationPos(), ToolOperationPos::LeftFace);
    EXPECT_TRUE(tool->hooks.empty());

    const Pointer& p = GetParam();
    Down(p, kCentre);
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::PressDown);
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown"}));
    Move(p, kCentre + Vector2{-100, 0});
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::Move);
    EXPECT_NEAR(tool->transform()->position().x, -1.0f, 1e-3);
    // The ignored step still becomes the new reference point. The tool stays at -1, but the next
    // step is measured from +100, not from -100; otherwise the jump would be made up for on the
    // following move.
    Move(p, kCentre + Vector2{100, 50});  // 200 pixels at once: a jump, ignored
    EXPECT_NEAR(tool->transform()->position().x, -1.0f, 1e-3);
    // From +100 to +250 is 150 pixels, the largest step still followed, so the tool goes 1.5 units
    // from -1 to 0.5. The height stays 0 because the 50 pixels upwards belonged to the ignored
    // jump and are not caught up.
    Move(p, kCentre + Vector2{250, 50});  // to the right half of the face
    EXPECT_NEAR(tool->transform()->position().x, 0.5f, 1e-3);
    EXPECT_NEAR(tool->transform()->position().y, 0.0f, 1e-3);
    EXPECT_EQ(tool->GetToolOperationPos(), ToolOperationPos::RightFace);
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown", "Move", "Right"}));
    EXPECT_EQ(tool->ends, 0);

    Up(p, kCentre + Vector2{250, 50});
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::None);
    // Lifting runs two hooks in a row: LiftUp is passed through at once, and the phase comes to
    // rest on None, which reports Idle.
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown", "Move", "Right", "LiftUp", "Idle"}));
    EXPECT_FALSE(tool->_activeInput);

    // The end: eyes, end set, own objects, the report on the tool bar.
    EXPECT_EQ(tool->ends, 1);
    EXPECT_EQ(eyes->eyesState, EyesState::closeEyes);
    EXPECT_EQ(eyes->eyeballState, EyeballState::eyesFix);
    EXPECT_TRUE(thin->activeSelf());
    EXPECT_FALSE(fat->activeSelf());
    EXPECT_FALSE(own->activeSelf());
    EXPECT_EQ(icon->_current, 1);
    EXPECT_TRUE(icon->OKObj->activeSelf());
    // The tool ends with EndToNext set and SameTypeEnd untouched, so the next button is shown and
    // no click on the next tool is sent.
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_TRUE(screens->nextToolClicks.empty());

    // A second stroke is followed but reports nothing more.
    Down(p, kCentre + Vector2{250, 50});
    // The finger is lifted again with endOnLift still set, so unchanged counters show that the end
    // is reported once per tool and not once per stroke.
    Move(p, kCentre + Vector2{200, 50});
    Up(p, kCentre + Vector2{200, 50});
    EXPECT_EQ(tool->ends, 1);
    EXPECT_EQ(icon->_current, 1);
    EXPECT_EQ(screens->nextBtnShown, 1);
}

// The same test body runs for the mouse and for a finger. The name function puts the pointer's
// name into the test name, and googletest accepts only letters, digits and underscores there and
// wants the names to be unique.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, ToolDragTest, ::testing::Values(kMouse, kFinger),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTest, AnInputScriptDragMovesTheToolStepByStep) {
    ProbeTool* tool = MakeTool(ToolMode::FaceLift);
    ShowAndSettle(tool);
    engine::InputScript script;
    // Four steps split the drag into moves of (50, -25), about 56 pixels long. As one step it
    // would be about 224 pixels and be ignored as a jump. The sum of 200 and -100 pixels gives 2
    // and -1 units.
    script.Drag(1, kCentre, kCentre + Vector2{200, -100}, 4);
    engine::Input::Play(script);
    // Eight frames leave room for the press, the four moves and the release, with some to spare,
    // so the phase is back at None when it is checked.
    Frames(8);
    EXPECT_NEAR(tool->transform()->position().x, 2.0f, 1e-3);
    EXPECT_NEAR(tool->transform()->position().y, -1.0f, 1e-3);
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown", "Move", "Right", "LiftUp", "Idle"}));
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::None);
}

// The cases sit on both sides of the two limits: a step must be longer than 1 pixel and at most
// 150 pixels to move the tool. A step outside that range leaves the phase at PressDown and clears
// PencilIsWorking, while BrushIsWorking is set either way.
TEST_F(ToolTest, PointerStepsAtTheLimitsMoveOrHoldTheTool) {
    struct Case {
        float pixels;
        bool moves;
        OperationMode phase;
        bool pencil;
    };
    const Case cases[] = {
        {150.0f, true, OperationMode::Move, true},
        {150.5f, false, OperationMode::PressDown, false},  // a jump
        {1.0f, false, OperationMode::PressDown, false},    // too small to move
        {1.5f, true, OperationMode::Move, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        ProbeTool* tool = MakeTool(ToolMode::FaceLift);
        ShowAndSettle(tool);
        Down(kMouse, kCentre);
        // The flags are set to the opposite of what a held tool should show, so that a true brush
        // flag and a false pencil flag can only come from the move itself.
        tool->BrushIsWorking = false;
        tool->PencilIsWorking = true;
        Move(kMouse, kCentre + Vector2{0, c.pixels});
        EXPECT_EQ(tool->GetOperationMode(), c.phase);
        // The tolerance has to be this small: 1.5 pixels move the tool 0.015 units, and 1 pixel
        // would be 0.01 if it were followed.
        EXPECT_NEAR(tool->transform()->position().y, c.moves ? c.pixels / 100.0f : 0.0f, 1e-4);
        EXPECT_TRUE(tool->BrushIsWorking);
        EXPECT_EQ(tool->PencilIsWorking, c.pencil);
        Up(kMouse, kCentre + Vector2{0, c.pixels});
        EXPECT_EQ(tool->GetOperationMode(), OperationMode::None);
        // The tool is hidden before the next case so that it no longer answers the pointer
        // alongside the new one.
        tool->gameObject()->SetActive(false);
    }
}

TEST_F(ToolTest, AToolAtTheScreenEdgeIsNotDraggedFurtherOutButComesBack) {
    // World x 3 is at screen x 744, beyond the right edge.
    ProbeTool* tool = MakeTool(ToolMode::FaceLift, {3, 0, 0});
    // The screen position follows from 360 + 3 * 128 = 744 on a screen 720 wide. The pointer
    // itself starts at the centre, since a drag is relative and need not begin on the tool.
    ShowAndSettle(tool);
    const Vector2 start{360, 640};
    Down(kMouse, start);
    // The step is about 141 pixels long, below the jump limit, so it is the edge and not the limit
    // that stops the sideways part. The axes are treated apart: x is dropped, y goes up by 1.
    Move(kMouse, start + Vector2{100, 100});  // right and up: only up
    EXPECT_NEAR(tool->transform()->position().x, 3.0f, 1e-4);
    EXPECT_NEAR(tool->transform()->position().y, 1.0f, 1e-4);
    Move(kMouse, start + Vector2{100, 0});  // down
    EXPECT_NEAR(tool->transform()->position().y, 0.0f, 1e-4);
    // A step back towards the screen is let through even though the tool is still outside: 100
    // pixels to the left bring it from 3 to 2, at screen x 616.
    Move(kMouse, start);  // left
    EXPECT_NEAR(tool->transform()->position().x, 2.0f, 1e-4);
    Up(kMouse, start);
}

// isDrag means that something else is holding the tool. The pointer is still read, which the
// clip's animator shows, but neither the position nor the phase follows it.
TEST_F(ToolTest, AToolHeldByATargetDoesNotMoveAndTheEyelidClipAnimatesWithTheFinger) {
    ProbeTool* tool = MakeTool(ToolMode::EyelidClip);
    auto* clipAni = engine::GameObject::Create("ClipAni")->AddComponent<engine::Animator>();
    // ToolAni is a different field from toolAni, which Init fills with the tool's own controller.
    // Mixing up the two names would drive the wrong animator.
    tool->ToolAni = clipAni;
    ShowAndSettle(tool);
    tool->isDrag = true;
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{20, 0});
    EXPECT_EQ(clipAni->speed, 1.0f);
    EXPECT_EQ(tool->transform()->position(), Vector3::zero());
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::PressDown);
    // Half a pixel is below the 1 pixel limit and counts as a still finger, so the clip stops
    // although the finger is down.
    Move(kMouse, kCentre + Vector2{20.5f, 0});
    EXPECT_EQ(clipAni->speed, 0.0f);
    Up(kMouse, kCentre + Vector2{20.5f, 0});
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::None);
}

// The tool is built by hand so that its animator is in place before Init, which takes it from the
// tool's own object. From then on its own animator and those in toolAniss change speed together: 1
// on the press, 0 on the lift.
TEST_F(ToolTest, TheAnimationsRunOnlyWhileTheFingerIsDown) {
    engine::GameObject* go = engine::GameObject::Create("Tool");
    go->SetActive(false);
    auto* own = go->AddComponent<engine::Animator>();
    auto* extra = engine::GameObject::Create("Extra")->AddComponent<engine::Animator>();
    auto* tool = go->AddComponent<ProbeTool>();
    tool->toolAniss = {extra};
    tool->Init();
    ShowAndSettle(tool);
    EXPECT_EQ(own->speed, 0.0f);
    Down(kFinger, kCentre);
    EXPECT_EQ(own->speed, 1.0f);
    EXPECT_EQ(extra->speed, 1.0f);
    Move(kFinger, kCentre + Vector2{10, 0});
    EXPECT_EQ(own->speed, 1.0f);
    EXPECT_TRUE(tool->BrushIsWorking);
    Up(kFinger, kCentre + Vector2{10, 0});
    EXPECT_EQ(own->speed, 0.0f);
    EXPECT_EQ(extra->speed, 0.0f);
    EXPECT_FALSE(tool->BrushIsWorking);
    EXPECT_FALSE(tool->PencilIsWorking);
}

// While isPlayAni is set, Init leaves the animator running instead of stopping it, and a whole
// stroke afterwards neither moves the tool nor runs a hook. EndStartAni clears the flag and stops
// the animator, and from then on the tool takes input like the others.
TEST_F(ToolTest, AToolWithAnIntroTakesNoInputUntilTheIntroEnds) {
    engine::GameObject* go = engine::GameObject::Create("Tool");
    go->SetActive(false);
    auto* own = go->AddComponent<engine::Animator>();
    auto* tool = go->AddComponent<ProbeTool>();
    tool->isPlayAni = true;
    tool->Init();
    EXPECT_EQ(own->speed, 1.0f);  // the intro plays
    ShowAndSettle(tool);
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{50, 0});
    Up(kMouse, kCentre + Vector2{50, 0});
    EXPECT_TRUE(tool->hooks.empty());
    EXPECT_EQ(tool->transform()->position(), Vector3::zero());
    EXPECT_EQ(own->speed, 1.0f);

    // The intro's last frame calls EndStartAni by name.
    EXPECT_TRUE(tool->CallMethod("EndStartAni"));
    EXPECT_FALSE(tool->isPlayAni);
    EXPECT_EQ(own->speed, 0.0f);
    Frames(1);
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{50, 0});
    EXPECT_NEAR(tool->transform()->position().x, 0.5f, 1e-4);
    Up(kMouse, kCentre + Vector2{50, 0});
    EXPECT_EQ(own->speed, 0.0f);
}

// The setters are called directly, without a pointer, to show that setting the current value again
// does nothing. Subclasses can therefore rely on a hook marking a real change, even though the
// drag loop may set the same phase in many frames.
TEST_F(ToolTest, ThePhaseHooksRunOncePerChange) {
    ProbeTool* tool = MakeTool(ToolMode::FaceLift);
    tool->SetOperationMode(OperationMode::PressDown);
    tool->SetOperationMode(OperationMode::PressDown);
    tool->SetOperationMode(OperationMode::Move);
    tool->SetOperationMode(OperationMode::Move);
    // LiftUp is not a phase the tool rests in: this one call runs both the LiftUp and the Idle
    // hook and leaves None behind, which is why the next call adds no second Idle.
    tool->SetOperationMode(OperationMode::LiftUp);
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::None);
    tool->SetOperationMode(OperationMode::None);  // already there
    tool->SetToolOperationPos(ToolOperationPos::RightFace);
    tool->SetToolOperationPos(ToolOperationPos::RightFace);
    tool->SetToolOperationPos(ToolOperationPos::LeftFace);
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown", "Move", "LiftUp", "Idle", "Right", "Left"}));
}

// --- pauses ---

TEST_F(ToolTest, APressedScreenControlOrTheSkinPanelHoldsTheToolStill) {
    engine::GameObject* go = engine::GameObject::Create("Tool");
    go->SetActive(false);
    auto* own = go->AddComponent<engine::Animator>();
    auto* tool = go->AddComponent<ProbeTool>();
    tool->Init();
    ShowAndSettle(tool);

    // A control pressed during a stroke: the animation stops, the tool holds.
    Down(kMouse, kCentre);
    ASSERT_EQ(own->speed, 1.0f);
    screens->clickUI = true;
    Move(kMouse, kCentre + Vector2{50, 0});
    EXPECT_EQ(own->speed, 0.0f);
    EXPECT_EQ(tool->transform()->position(), Vector3::zero());
    // Released: the stroke goes on from where the tool last followed it.
    screens->clickUI = false;
    // Unlike an ignored jump, a pause does not move the reference point. The finger went from +50
    // to +100, but the tool measures from the press and covers the full 100 pixels, ending at 1.
    Move(kMouse, kCentre + Vector2{100, 0});
    EXPECT_NEAR(tool->transform()->position().x, 1.0f, 1e-4);
    Up(kMouse, kCentre + Vector2{100, 0});
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::None);

    // The skin panel open: a whole stroke goes unseen.
    screens->skinUI = true;
    tool->hooks.clear();
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{50, 0});
    Up(kMouse, kCentre + Vector2{50, 0});
    EXPECT_TRUE(tool->hooks.empty());
    EXPECT_NEAR(tool->transform()->position().x, 1.0f, 1e-4);
    screens->skinUI = false;
    // A frame without a pressed pointer passes after the panel closes, so the next press is seen
    // as the start of a new stroke.
    Frames(1);
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{-50, 0});
    EXPECT_NEAR(tool->transform()->position().x, 0.5f, 1e-4);
    // No Left hook is expected: the tool goes from 1 to 0.5 and stays in the right half it entered
    // during the first stroke.
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown", "Move"}));
    Up(kMouse, kCentre + Vector2{-50, 0});
}

TEST_F(ToolTest, AStrokeWhosePressWentToAControlGoesStraightToMove) {
    ProbeTool* tool = MakeTool(ToolMode::FaceLift);
    ShowAndSettle(tool);
    // The press lands while a control is held; the finger then slides on
    // and the tool picks the stroke up from the mouse, without PressDown.
    screens->clickUI = true;
    Down(kFinger, kCentre);
    screens->clickUI = false;
    // The first move after the control is released only sets the reference point, at +50. The
    // second one moves the tool by the 50 pixels from there, so it ends at 0.5 and not at 1.
    Move(kFinger, kCentre + Vector2{50, 0});
    Move(kFinger, kCentre + Vector2{100, 0});
    EXPECT_EQ(tool->GetOperationMode(), OperationMode::Move);
    EXPECT_NEAR(tool->transform()->position().x, 0.5f, 1e-4);
    Up(kFinger, kCentre + Vector2{100, 0});
    EXPECT_EQ(tool->hooks, (Hooks{"Move", "Right", "LiftUp", "Idle"}));
}

// --- style choice ---

class StyleChoiceTest : public ToolTest {
protected:
    // The base set-up has to come first, as it provides the level that is changed here. The
    // lipstick is the one kind given options, two of them, so any other mode stands for a kind
    // without a chooser.
    void SetUp() override {
        ToolTest::SetUp();
        DressUp styles;
        styles._tool = ToolMode::Lipstick;
        styles.tattoos.resize(2);
        level->dressUps = {styles};
        // The tool screen that offers the options.
        engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
    }
};

// Once the tool has slid in, the chooser opens in place of the drag: ShowDressUpUI is set, the
// tool's own objects are hidden and strokes are ignored. TattonInit undoes this and starts a
// second slide-in, so input works only after that has finished as well.
TEST_F(StyleChoiceTest, TheFirstToolOfAKindWaitsForTheStyleChoice) {
    engine::GameObject* own = engine::GameObject::Create("Own");
    ProbeTool* tool = MakeTool(ToolMode::Lipstick);
    tool->ActiveObj = {own};
    tool->levelId = 0;
    level->_ToolNum = 0;
    ShowAndSettle(tool);
    EXPECT_TRUE(tool->ShowDressUpUI);
    EXPECT_TRUE(tool->isJudgDress);
    EXPECT_FALSE(own->activeSelf());
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{50, 0});
    Up(kMouse, kCentre + Vector2{50, 0});
    EXPECT_TRUE(tool->hooks.empty());

    tool->TattonInit(2);  // the player picked option 2
    EXPECT_FALSE(tool->ShowDressUpUI);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_TRUE(tool->EnableMove);  // it slides in again
    // The second slide-in blocks input just like the first, so the test lets it finish before
    // pressing again.
    ShowAndSettle(tool);
    Down(kMouse, kCentre);
    Move(kMouse, kCentre + Vector2{50, 0});
    EXPECT_EQ(tool->hooks, (Hooks{"PressDown", "Move", "Right"}));
    Up(kMouse, kCentre + Vector2{50, 0});
}

// Each case takes away one condition for the chooser: the first instance of the kind, a level that
// is not stepping back, and a kind with options. The tool must then take a press as soon as it has
// slid in.
TEST_F(StyleChoiceTest, NoChooserForALaterInstanceAStepBackOrAKindWithoutOptions) {
    struct Case {
        const char* name;
        ToolMode mode;
        int toolId;
        bool isReturn;
    };
    for (const Case& c : {Case{"second instance", ToolMode::Lipstick, 1, false},
                          Case{"stepped back", ToolMode::Lipstick, 0, true},
                          Case{"no options", ToolMode::Blush, 0, false}}) {
        SCOPED_TRACE(c.name);
        // The flag is written in every round, so the step back of the second case does not carry
        // over into the third.
        level->isReturn = c.isReturn;
        ProbeTool* tool = MakeTool(c.mode, {0, 0, 0}, c.toolId);
        ShowAndSettle(tool);
        EXPECT_FALSE(tool->ShowDressUpUI);
        EXPECT_FALSE(tool->isJudgDress);
        Down(kMouse, kCentre);
        EXPECT_EQ(tool->GetOperationMode(), OperationMode::PressDown);
        Up(kMouse, kCentre);
        tool->gameObject()->SetActive(false);
    }
}

// Picking a style shows the layer that the rig lists for it, straight from TattonInit. The tool
// was never shown, which separates this from the slide-in that the lipstick starts when its style
// is picked on screen.
TEST_F(ToolTest, TheSecondEyeShadowStyleAppliesTheStartSetAtOnce) {
    engine::GameObject* layer = Part("Face/EYE/RightEye/Shadow1");
    rig->RightEyeShadowLayer1 = {"Face/EYE/RightEye/Shadow1"};
    layer->SetActive(false);
    ProbeTool* tool = MakeTool(ToolMode::EyeShadow);
    tool->TattonInit(1);  // not shown: no slide-in
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_FALSE(tool->EnableMove);
}

// --- the end ---

TEST_F(ToolTest, TheEndReportFollowsTheLevelSettings) {
    struct Case {
        bool endToNext;
        bool sameTypeEnd;
        int iconAdvanced;
        int nextBtn;
        int nextToolClicks;
    };
    for (const Case& c : {Case{true, false, 1, 1, 0}, Case{true, true, 0, 0, 1}, Case{false, false, 0, 0, 0},
                          Case{false, true, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.endToNext) + std::to_string(c.sameTypeEnd));
        auto* mine = engine::GameObject::Create("Mine")->AddComponent<ToolImageScript>();
        mine->mode = ToolMode::Shaver;
        // With a total of 2, one report leaves the icon unfinished, so the test sees the bare
        // count go up. The second icon has another mode and must stay at 0.
        mine->AddSchedule(0, 2);
        auto* other = engine::GameObject::Create("Other")->AddComponent<ToolImageScript>();
        other->mode = ToolMode::Blush;
        other->AddSchedule(0, 2);
        gm->toolImages = {mine, other};
        // The screens keep counting across the loop, so both records are emptied before each case.
        screens->nextBtnShown = 0;
        screens->nextToolClicks.clear();

        ProbeTool* tool = MakeTool(ToolMode::Shaver);
        tool->EndToNext = c.endToNext;
        tool->SameTypeEnd = c.sameTypeEnd;
        tool->JudgResult();
        EXPECT_EQ(mine->_current, c.iconAdvanced);
        EXPECT_EQ(other->_current, 0);
        EXPECT_EQ(screens->nextBtnShown, c.nextBtn);
        // This has to be an ASSERT: if the list were empty, the access to its first element below
        // would be out of range.
        ASSERT_EQ(static_cast<int>(screens->nextToolClicks.size()), c.nextToolClicks);
        if (c.nextToolClicks) {
            EXPECT_TRUE(screens->nextToolClicks[0]);
        }
    }
}

// The report must cope with gaps: there are no main screens, one entry of toolImages is null, and
// the icon has neither tick nor text. The count is still expected to go from 0 to 1.
TEST_F(ToolTest, WithoutMainScreensTheEndStillAdvancesTheIcons) {
    ToolManager::mainScreens = nullptr;
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<ToolImageScript>();
    icon->mode = ToolMode::Shaver;
    gm->toolImages = {icon, nullptr};
    ProbeTool* tool = MakeTool(ToolMode::Shaver);
    tool->EndToNext = true;
    tool->JudgResult();
    EXPECT_EQ(icon->_current, 1);
}

TEST_F(ToolTest, AtTheBaseEndOnlyTheTweezersKeepTheirMarker) {
    for (ToolMode mode : {ToolMode::Shaver, ToolMode::Tweezers}) {
        SCOPED_TRACE(static_cast<int>(mode));
        engine::GameObject* marker = engine::GameObject::Create("Marker");
        ProbeTool* tool = MakeTool(mode);
        // The marker is assigned after MakeTool and then shown, so Init has not hidden it and the
        // end is the one step that can.
        tool->virtualBox = marker;
        marker->SetActive(true);
        // The qualified name runs the base class's own JudgResult, even where the probe overrides
        // it.
        tool->ToolManager::JudgResult();
        EXPECT_EQ(marker->activeSelf(), mode == ToolMode::Tweezers);
    }
}

// Init hides the marker, and it must stay hidden during the slide-in, so the player is not pointed
// to a target while the tool still ignores input.
TEST_F(ToolTest, TheMarkerShowsWhenTheToolHasSlidIn) {
    // Six paths are the least that works here: a first eye shadow takes entry 5, the last one in
    // this list.
    rig->VirtualBox = {"VB0", "VB1", "VB2", "VB3", "VB4", "VB5"};
    for (const auto& p : rig->VirtualBox) Part(p);
    ProbeTool* tool = MakeTool(ToolMode::EyeShadow);
    ASSERT_TRUE(tool->virtualBox);
    tool->gameObject()->SetActive(true);
    EXPECT_FALSE(tool->virtualBox->activeSelf());
    for (int i = 0; i < 200 && tool->EnableMove; ++i) Frames(1);
    Frames(1);
    EXPECT_TRUE(tool->virtualBox->activeSelf());
}

// --- sounds ---

TEST_F(ToolTest, EachKindPlaysItsLoopSoundWhileItWorks) {
    MakeSounds();
    struct Case {
        ToolMode mode;
        const char* clip;
        float every;  // seconds between plays while working
    };
    for (const Case& c : {Case{ToolMode::FacialMask, "FacialMask", 0.4f}, Case{ToolMode::Blush, "brush", 0.9f},
                          Case{ToolMode::EyebrowPencil, "eyebrowPencil", 0.5f}}) {
        SCOPED_TRACE(c.clip);
        engine::Audio::silent()->ClearHistory();
        ProbeTool* tool = MakeTool(c.mode);
        ShowAndSettle(tool);
        EXPECT_EQ(Played(c.clip), 0);  // not working yet
        // Which of the two flags a loop listens to depends on the kind, so both are set and the
        // same steps serve all three cases.
        tool->BrushIsWorking = true;
        tool->PencilIsWorking = true;
        // Rounding guards against a quotient just below 100, which a plain cast would cut to 99.
        // The 100 frames are 2 seconds, so the mask at 0.4 s is expected 1 + 5 = 6 times, the
        // blush 1 + 2 = 3 times and the pencil 1 + 4 = 5 times, give or take one.
        Frames(static_cast<int>(std::lround(2.0f / 0.02f)));
        EXPECT_NEAR(Played(c.clip), 1 + static_cast<int>(2.0f / c.every), 1);
        tool->BrushIsWorking = false;
        tool->PencilIsWorking = false;
        // Sixty frames are 1.2 seconds, longer than the longest interval of 0.9. A play that was
        // still due has passed before the count is taken, and a loop still running would show up
        // in the next sixty.
        Frames(60);
        const int after = Played(c.clip);
        Frames(60);
        EXPECT_EQ(Played(c.clip), after);
        tool->gameObject()->SetActive(false);
    }
}

// The shaver's loop differs from the others: it sets ShaverIsWorking itself and sounds without a
// stroke. Two more plays in 100 frames, or 2 seconds, mean one play a second until the flag is
// cleared.
TEST_F(ToolTest, TheShaverSoundRepeatsFromTheStartUntilTheShaverStopsIt) {
    MakeSounds();
    ProbeTool* tool = MakeTool(ToolMode::Shaver);
    ShowAndSettle(tool);
    EXPECT_GE(Played("Shaver"), 1);
    EXPECT_TRUE(tool->ShaverIsWorking);
    const int before = Played("Shaver");
    Frames(100);
    EXPECT_EQ(Played("Shaver"), before + 2);
    tool->ShaverIsWorking = false;
    Frames(60);
    const int stopped = Played("Shaver");
    Frames(100);
    EXPECT_EQ(Played("Shaver"), stopped);
    // Other kinds have no loop sound.
    engine::Audio::silent()->ClearHistory();
    ProbeTool* lift = MakeTool(ToolMode::FaceLift);
    ShowAndSettle(lift);
    lift->BrushIsWorking = true;
    // Fifty frames are one second, long enough for even the slowest of these loops to be heard if
    // the face lift had started one.
    Frames(50);
    EXPECT_EQ(Played("brush") + Played("FacialMask") + Played("eyebrowPencil"), 0);
}

TEST_F(ToolTest, TheOneShotSoundsAreCalledByName) {
    MakeSounds();
    ProbeTool* tool = MakeTool(ToolMode::Lipstick);
    // The tool is a lipstick, yet the mask and pencil sounds play as well: these methods do not
    // look at the mode, so the caller alone decides what is heard.
    for (const char* method : {"ShowFMSound", "ShowLipstickSound", "ShowPencilSound"})
        EXPECT_TRUE(tool->CallMethod(method)) << method;
    EXPECT_EQ(Played("FacialMask"), 1);
    EXPECT_EQ(Played("Lipstick"), 1);
    EXPECT_EQ(Played("eyebrowPencil"), 1);
}

// --- moving to a target ---

TEST_F(ToolTest, MoveToTargetApproachesOnceAPhysicsStepAndStopsNearIt) {
    struct Case {
        Vector3 from;
        Vector2 to;
        Vector3 end;
        int steps;
    };
    // The first case goes 0.4, 0.8 and then 1: the third step is cut to the 0.2 that remain, so
    // the object does not overshoot.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0}, {1, 0, 0}, 3},              // 0.4 a step, the last one short
        {{0.95f, 0, 0}, {1, 0}, {0.95f, 0, 0}, 0},      // close enough: left where it is
        {{0.95f, 0, 2}, {1, 0}, {1, 0, 0}, 1},          // off in z: flattened onto the plane
    };
    ProbeTool* tool = MakeTool(ToolMode::FaceLift);
    tool->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // A separate object is moved, not the tool, so the slide-in that the tool began when it
        // was shown cannot disturb the positions.
        engine::Transform* t = engine::GameObject::Create("Moved")->transform();
        t->SetLocalPosition(c.from);
        tool->StartCoroutine(tool->MoveToTarget(c.to, t));
        for (int i = 0; i < c.steps; ++i) Frames(1);
        EXPECT_NEAR(Vector3::Distance(t->localPosition(), c.end), 0.0f, 1e-4);
        // Three more frames show that the object stays where it stopped and does not swing around
        // the target.
        Frames(3);
        EXPECT_NEAR(Vector3::Distance(t->localPosition(), c.end), 0.0f, 1e-4);
    }
}

// --- tool-bar icon ---

TEST_F(ToolTest, AToolBarIconShowsItsCountUntilAllAreDone) {
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<ToolImageScript>();
    icon->OKObj = engine::GameObject::Create("Tick", icon->transform());
    icon->Ground = engine::GameObject::Create("Ground", icon->transform());
    icon->txt_Schedule = engine::GameObject::Create("Text", icon->transform())->AddComponent<engine::Text>();

    icon->AddSchedule(1, 3);
    EXPECT_EQ(icon->txt_Schedule->text, "1/3");
    EXPECT_TRUE(icon->txt_Schedule->gameObject()->activeSelf());
    EXPECT_FALSE(icon->OKObj->activeSelf());
    EXPECT_TRUE(icon->Ground->activeSelf());
    icon->AddSch(1);
    EXPECT_EQ(icon->txt_Schedule->text, "2/3");
    // This brings the count from 2 to 3 of 3, the step at which the display switches over.
    icon->AddSch(1);
    EXPECT_FALSE(icon->txt_Schedule->gameObject()->activeSelf());
    EXPECT_TRUE(icon->OKObj->activeSelf());
    EXPECT_FALSE(icon->Ground->activeSelf());
    // Back to the start of the kind (the level stepped back).
    icon->AddSchedule(0, 3);
    EXPECT_EQ(icon->txt_Schedule->text, "0/3");
    EXPECT_FALSE(icon->OKObj->activeSelf());
}

}  // namespace
}  // namespace salon::testing
