// The face lift, the eyelid clip, the lenses and the pliers, played with a
// finger on the game's own faces and tool templates, as a level creates them:
// the tool is dragged onto its spot, snaps on, and its animations do the
// work and end it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/VibrationController.h"
#include "game/tools/FaceLift.h"
#include "game/tools/GameToolTestSupport.h"
#include "game/tools/UniversalScript.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

class FaceLiftTest : public GameToolTest<FaceLift> {
protected:
    void SetUp() override {
        GameToolTest::SetUp();
        RegisterFaceLiftTypes();
        MakeVibration();
    }

    // Works the tool on its spot (rubbing for the clip, holding for the
    // others) until it has ended; whether it did.
    bool WorkUntilEnd(FaceLift* tool, int maxFrames = 600) {
        // The frame limit keeps a tool that never ends from hanging the test; the caller then gets
        // false.
        for (int i = 0; i < maxFrames && !tool->finished(); ++i) {
            // The tool itself tells which gesture drives it. A held finger would never finish the
            // eyelid clip, whose animation runs only while the finger moves.
            if (tool->WorksByMoving())
                Wiggle(1);
            else
                Hold(1);
        }
        return tool->finished();
    }

public:
    // At and Active are public because the check functions of KindCase are lambdas outside the
    // class and reach the face through a FaceLiftTest reference.
    Transform* At(const std::string& path) { return face->transform()->Find(path); }
    // A path that does not exist reads as not active. The object's own flag is read, not its
    // parents', so a crease under a lid that is hidden at the moment still counts as shown.
    bool Active(const std::string& path) {
        Transform* t = At(path);
        return t && t->gameObject()->activeSelf();
    }

protected:
    // The end reports the tool made.
    int Reports() const { return screens->nextBtnShown + static_cast<int>(screens->nextToolClicks.size()); }

};

// --- the main path of every kind ---

struct KindCase {
    const char* name;
    ToolMode mode;
    FaceType face;
    int toolId;
    // True when another tool of the same kind follows. The end is then expected in nextToolClicks,
    // otherwise as a shown Next button.
    bool sameTypeEnd;
    // The count does not rise in every row: RightEyelid goes from 0 of 2 to 1 and LeftTooth from 1
    // to 2, but RightTooth is expected to stay at 0.
    int iconBefore, iconTotal, iconAfter;  // the kind's tool-bar count
    // What the finished work shows on the face.
    std::function<void(FaceLiftTest&, FaceLift*)> check;
};

class FaceLiftKinds : public FaceLiftTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FaceLiftKinds, TheToolSnapsOntoItsSpotDoesItsWorkAndReportsTheEndOnce) {
    const KindCase& c = GetParam();
    UseFace(c.face);
    ToolImageScript* icon = Icon(c.mode, c.iconBefore, c.iconTotal);
    FaceLift* tool = MakeKind(c.mode, c.toolId, true, c.sameTypeEnd);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Tran) << "the face has the tool's spot";
    // The spot is kept in a local because the drag, the snap and the distance check must all refer
    // to the same transform.
    Transform* target = tool->Tran.get();
    ShowTool(tool);
    EXPECT_FALSE(tool->isDrag);

    DragTo(tool, target->position());
    ASSERT_TRUE(tool->isDrag);
    EXPECT_LT(Vector3::Distance(tool->transform()->position(), target->position()), 1e-4f);
    ASSERT_TRUE(WorkUntilEnd(tool));
    // The extra frames give a second report time to arrive before the total is checked.
    Frames(10);
    EXPECT_EQ(Reports(), 1);
    // Comparing the whole vector demands exactly one click, and that its value is true; a second
    // click would fail here too.
    if (c.sameTypeEnd)
        EXPECT_EQ(screens->nextToolClicks, std::vector<bool>{true});
    else
        EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_EQ(icon->_current, c.iconAfter);
    // The pliers are left out: their rows make no demand on vibration.
    if (c.mode != ToolMode::Pliers) {
        EXPECT_GT(Haptics::impactCount(), 0);
    }
    c.check(*this, tool);

    // The animations' late events, and the lift, change nothing more.
    if (GameObject* body = tool->transform()->Find("Body")->gameObject())
        if (auto* relay = body->GetComponent<UniversalScript>()) {
            // These are the calls the animations make through the relay, repeated after the end.
            // The report total and the icon count are checked again below, so a tool that counted
            // its end twice would fail.
            relay->HideThisObj();
            relay->SuccessTool();
            relay->FaceLiftTighten();
        }
    // The finger has been down since the drag, so the work ended under a held finger. Its lift
    // must not count as another end.
    Up(kMouse, finger);
    Frames(10);
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(icon->_current, c.iconAfter);
}

// The finished lens is a swap of two pictures on the eye: entry 0 goes off and entry 1 comes on.
// The size is asserted first, as both entries are indexed.
void LensOnEye(FaceLiftTest&, FaceLift* tool) {
    ASSERT_EQ(tool->Lenses.size(), 2u);
    EXPECT_FALSE(tool->Lenses[0]->enabled()) << "the bare eye";
    EXPECT_TRUE(tool->Lenses[1]->enabled()) << "the lens";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FaceLiftKinds,
    ::testing::Values(
        KindCase{"FaceLift", ToolMode::FaceLift, FaceType::AsianGril2Face, 0, false, 0, 1, 1,
                 [](FaceLiftTest& t, FaceLift*) {
                     // The lift also works by swapping pictures, so both sides are checked;
                     // showing the thin face alone would leave the fat one drawn with it.
                     EXPECT_TRUE(t.Active("Face/Skin/ThinFace"));
                     EXPECT_FALSE(t.Active("Face/Skin/FatFace"));
                 }},
        KindCase{"RightEyelid", ToolMode::EyelidClip, FaceType::KoreaGirlFace, 0, true, 0, 2, 1,
                 [](FaceLiftTest& t, FaceLift*) {
                     EXPECT_TRUE(t.Active("Face/EYE/RightEye/HalfOpen/Contour"));
                     // The crease is checked on the open lid as well as the half-open one, so that
                     // it stays when the eye changes its state.
                     EXPECT_TRUE(t.Active("Face/EYE/RightEye/FullOpen/Contour"));
                 }},
        KindCase{"LeftEyelid", ToolMode::EyelidClip, FaceType::KoreaGirlFace, 1, false, 1, 2, 2,
                 [](FaceLiftTest& t, FaceLift*) { EXPECT_TRUE(t.Active("Face/EYE/LeftEye/HalfOpen/Contour")); }},
        KindCase{"RightLens", ToolMode::Lenses, FaceType::KoreaGirlFace, 0, true, 0, 2, 1, LensOnEye},
        KindCase{"LeftLens", ToolMode::Lenses, FaceType::KoreaGirlFace, 1, false, 1, 2, 2, LensOnEye},
        KindCase{"TigerLens", ToolMode::ALenses, FaceType::AnimalTigerFace, 0, true, 0, 2, 1,
                 [](FaceLiftTest& t, FaceLift* tool) {
                     LensOnEye(t, tool);
                     // The eyeball of that eye goes to its authored rest position.
                     auto* ball = tool->Tran->GetComponent<EyeBall>();
                     // The eyeball component sits on the very transform the tool snaps to, so it
                     // is found through Tran and not by a path.
                     ASSERT_NE(ball, nullptr);
                     EXPECT_NEAR(ball->defaultPos.x, ball->TruePos.x, 1e-5f);
                     EXPECT_NEAR(ball->defaultPos.y, ball->TruePos.y, 1e-5f);
                 }},
        KindCase{"RightTooth", ToolMode::Pliers, FaceType::AnimalRabbitFace, 0, true, 0, 2, 0,
                 [](FaceLiftTest&, FaceLift* tool) {
                     // The tooth has gone with the pliers.
                     EXPECT_EQ(tool->Tran->parent(), tool->transform());
                 }},
        KindCase{"LeftTooth", ToolMode::Pliers, FaceType::AnimalRabbitFace, 1, false, 1, 2, 2,
                 [](FaceLiftTest& t, FaceLift* tool) {
                     // The tooth has become a child of the tool, so it moves and hides with the
                     // pliers and is no longer found under its old parent.
                     EXPECT_EQ(tool->Tran->parent(), tool->transform());
                     EXPECT_FALSE(t.Active("Face/Mouth/Close/Tooth"));
                 }}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// --- reach ---

struct ReachCase {
    const char* name;
    ToolMode mode;
    FaceType face;
    // The pairs close in on each limit from both sides: the face lift takes at 0.9 and not at 1.1,
    // the lens at 0.13 and not at 0.17. A change of reach beyond these values needs new rows.
    float offset;  // world units from the spot
    bool snaps;
};

class FaceLiftReach : public FaceLiftTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(FaceLiftReach, TheToolSnapsOnOnlyWithinItsReach) {
    const ReachCase& c = GetParam();
    UseFace(c.face);
    FaceLift* tool = MakeKind(c.mode);
    ASSERT_NE(tool, nullptr);
    ShowTool(tool);
    const Vector3 spot = tool->Tran->position();
    // The tool is placed directly instead of dragged, because a drag moves in steps and could pass
    // through the reach on its way. The finger then goes down right on the tool, so the distance
    // stays as given.
    tool->transform()->SetPosition(spot + Vector3{c.offset, 0.0f, 0.0f});
    Down(kMouse, ScreenOf(tool->transform()->position()));
    Frames(2);
    EXPECT_EQ(tool->isDrag, c.snaps);
    if (c.snaps) {
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), spot), 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Reach, FaceLiftReach,
                         ::testing::Values(ReachCase{"LiftNear", ToolMode::FaceLift, FaceType::AsianGril2Face, 0.9f, true},
                                           ReachCase{"LiftFar", ToolMode::FaceLift, FaceType::AsianGril2Face, 1.1f, false},
                                           ReachCase{"LensNear", ToolMode::Lenses, FaceType::KoreaGirlFace, 0.13f, true},
                                           ReachCase{"LensFar", ToolMode::Lenses, FaceType::KoreaGirlFace, 0.17f, false},
                                           ReachCase{"ClipFar", ToolMode::EyelidClip, FaceType::KoreaGirlFace, 0.3f, false},
                                           ReachCase{"PliersNear", ToolMode::Pliers, FaceType::AnimalRabbitFace, 0.1f, true}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// --- the eyelid clip works while the finger moves ---

TEST_F(FaceLiftTest, TheEyelidClipsRingFollowsItsAnimationWhichRunsOnlyWhileTheFingerMoves) {
    UseFace(FaceType::KoreaGirlFace);
    FaceLift* tool = MakeKind(ToolMode::EyelidClip);
    ASSERT_NE(tool, nullptr);
    // The level's progress ring, as the screens give it.
    GameObject* ring = GameObject::Create("Ring");
    // The ring is attached before the tool is shown, since the tool itself must hide it then and
    // bring it back on snapping.
    tool->ScheduleImage = ring->AddComponent<engine::Image>();
    ShowTool(tool);
    EXPECT_FALSE(ring->activeSelf());
    // The crease is hidden while the lid is clipped.
    EXPECT_FALSE(Active("Face/EYE/RightEye/HalfOpen/Contour"));

    DragTo(tool, tool->Tran->position());
    ASSERT_TRUE(tool->isDrag);
    EXPECT_TRUE(ring->activeSelf());
    // The count is taken after the snap, so a buzz from snapping on is not blamed on the still
    // finger.
    const int impacts = Haptics::impactCount();
    Hold(30);
    EXPECT_FLOAT_EQ(tool->ScheduleImage->fillAmount, 0.0f);
    EXPECT_EQ(Haptics::impactCount(), impacts) << "a still finger does not buzz";

    // Half a second of two gives a fill of about 0.25, and the bounds allow 0.1 on either side,
    // which is 0.2 seconds of animation.
    Wiggle(25);  // half a second of a two-second clip
    const float fill = tool->ScheduleImage->fillAmount;
    EXPECT_GT(fill, 0.15f);
    EXPECT_LT(fill, 0.35f);
    EXPECT_GT(Haptics::impactCount(), impacts);
    Hold(30);
    // The tolerance of 0.03 is 0.06 seconds of the clip, enough for a few frames of run-on but far
    // less than the 30 held frames would add if the animation kept running.
    EXPECT_NEAR(tool->ScheduleImage->fillAmount, fill, 0.03f);
    EXPECT_FALSE(tool->finished());
    EXPECT_FALSE(Active("Face/EYE/RightEye/HalfOpen/Contour"));
    EXPECT_TRUE(WorkUntilEnd(tool));
    EXPECT_TRUE(Active("Face/EYE/RightEye/HalfOpen/Contour"));
    EXPECT_FALSE(ring->activeSelf()) << "the ring goes with the finished clip";
}

// --- the lens case and which eye ---

struct EyeCase {
    int toolId;
    const char* eyeState;  // the case's animation
    // True for tool 0, which does the right eye first and leaves the left lens in the case. For
    // tool 1 no lens is left, and the right one is gone in both rows.
    bool lensInCase;
};

class FaceLiftEyes : public FaceLiftTest, public ::testing::WithParamInterface<EyeCase> {};

TEST_P(FaceLiftEyes, TheLensAnimationsAreToldTheEyeAndTheCaseShowsTheLensLeft) {
    const EyeCase& c = GetParam();
    UseFace(FaceType::KoreaGirlFace);
    FaceLift* tool = MakeKind(ToolMode::Lenses, c.toolId);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->lensesBox);
    EXPECT_EQ(tool->lensesBox->leftLenses->activeSelf(), c.lensInCase);
    EXPECT_FALSE(tool->lensesBox->rightLenses->activeSelf());
    // The lens in the tool is the eye's lens picture.
    ASSERT_EQ(tool->toolLenses.size(), 1u);
    ASSERT_EQ(tool->Lenses.size(), 2u);
    // The lens carried by the tool must match the one that will appear on the eye, or the picture
    // would change at the moment it is put in.
    EXPECT_EQ(tool->toolLenses[0]->sprite, tool->Lenses[1]->sprite);
    EXPECT_FLOAT_EQ(tool->toolLenses[0]->transform()->localScale().x, FaceLift::kToolLensScale);
    // Before the work the eye is bare. LensOnEye checks the exact reverse of these two lines after
    // it.
    EXPECT_TRUE(tool->Lenses[0]->enabled());
    EXPECT_FALSE(tool->Lenses[1]->enabled());

    tool->gameObject()->SetActive(true);
    // The animator needs frames to leave its starting state before the state's name can be read.
    Frames(2);
    ASSERT_FALSE(tool->LensesAni.empty());
    EXPECT_EQ(tool->LensesAni[0]->GetCurrentAnimatorStateInfo(0).name, c.eyeState);
}

INSTANTIATE_TEST_SUITE_P(Eyes, FaceLiftEyes,
                         ::testing::Values(EyeCase{0, "Right", true}, EyeCase{1, "Left", false}),
                         [](const ::testing::TestParamInfo<EyeCase>& info) {
                             return "Tool" + std::to_string(info.param.toolId);
                         });

// --- faults in the content ---

TEST_F(FaceLiftTest, APliersToothEndedByBothItsAnimationsIsReportedOnce) {
    UseFace(FaceType::AnimalRabbitFace);
    ToolImageScript* icon = Icon(ToolMode::Pliers, 1, 2);
    FaceLift* tool = MakeKind(ToolMode::Pliers, 1);
    ASSERT_NE(tool, nullptr);
    ShowTool(tool);
    DragTo(tool, tool->Tran->position());
    ASSERT_TRUE(tool->isDrag);
    // The grip's animation also hides itself at its end, as a lens does.
    auto* relay = tool->transform()->Find("Body")->gameObject()->GetComponent<UniversalScript>();
    ASSERT_NE(relay, nullptr);
    ASSERT_TRUE(WorkUntilEnd(tool));
    // The work has already ended once, so this is a second end signal for the same tooth. The
    // count went from 1 to 2 and must not move on, and the Next button must not be shown again.
    relay->HideThisObj();
    Frames(5);
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_EQ(icon->_current, 2);
}

TEST_F(FaceLiftTest, PliersPutAwayLeaveTheToothWithTheFaceOutIfPulledElseInItsPlace) {
    for (const bool pulled : {true, false}) {
        SCOPED_TRACE(pulled ? "pulled" : "put away while pulling");
        UseFace(FaceType::AnimalRabbitFace);
        FaceLift* tool = MakeKind(ToolMode::Pliers, 0, true, true);
        ASSERT_NE(tool, nullptr);
        // The tooth is held by pointer because the pliers take it out of the face, where its path
        // would no longer find it. Its parent and local place are noted now, before the grip
        // changes them.
        Transform* tooth = tool->Tran.get();
        ASSERT_NE(tooth, nullptr);
        Transform* home = tooth->parent();
        const Vector3 at = tooth->localPosition();
        ShowTool(tool);
        DragTo(tool, tooth->position());
        ASSERT_TRUE(tool->isDrag);
        if (pulled) {
            ASSERT_TRUE(WorkUntilEnd(tool));
        } else {
            // The tooth changes its parent partway through the work, so the loop waits for that.
            // Ten more frames carry the pull on, and the check that follows makes sure it has not
            // finished.
            for (int i = 0; i < 200 && tooth->parent() != tool->transform(); ++i) Hold(1);
            Hold(10);
            ASSERT_EQ(tooth->parent(), tool->transform()) << "the pliers hold the tooth";
            ASSERT_FALSE(tool->finished());
        }
        // The level puts the pliers away.
        tool->gameObject()->SetActive(false);
        EXPECT_EQ(tooth->parent(), home);
        EXPECT_LT(Vector3::Distance(tooth->localPosition(), at), 1e-4f);
        EXPECT_FLOAT_EQ(tooth->localEulerAngles().z, 0.0f);
        // Both rounds return the tooth to its parent, place and angle. What differs is whether it
        // shows: a pulled tooth comes back hidden, an interrupted one visible, so the face is
        // whole again.
        EXPECT_EQ(tooth->gameObject()->activeSelf(), !pulled);
        // The finger is lifted so that the next round, with a new face and tool, can start its own
        // drag.
        Up(kMouse, finger);
    }
}

TEST_F(FaceLiftTest, ALensToolOnAFaceWithoutTheEyesPicturesEndsWithoutHoldingTheLevel) {
    // The fixture's bare face: no eyes at the paths the rig knows.
    rig->Lenses = {};
    rig->M_Lenses = {};
    FaceLift* tool = MakeKind(ToolMode::Lenses, 0);
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->Tran);
    EXPECT_TRUE(tool->Lenses.empty());
    ShowTool(tool);
    // With no spot to snap to, the player could never finish the tool, so showing it is enough to
    // end it. The later frames check that this end is reported a single time.
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
    Frames(20);
    EXPECT_EQ(screens->nextBtnShown, 1);
}

TEST_F(FaceLiftTest, ALensToolWithOnlyTheBareEyesPicturePlacesWhatItCan) {
    // The face has the eyeball but no lens picture on it.
    Part("Face/EYE/RightEye/Eyeball")->AddComponent<engine::SpriteRenderer>();
    // The paths lead to children that do not exist, so the lens picture is not found. They are set
    // before the tool is made, because its Lenses list is already filled when MakeKind returns.
    rig->M_Lenses = {"Face/EYE/RightEye/Eyeball/Missing", "Face/EYE/LeftEye/Eyeball/Missing"};
    FaceLift* tool = MakeKind(ToolMode::Lenses, 0);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Tran);
    ASSERT_EQ(tool->Lenses.size(), 1u);
    ShowTool(tool);
    DragTo(tool, tool->Tran->position());
    ASSERT_TRUE(tool->isDrag);
    ASSERT_TRUE(WorkUntilEnd(tool));
    // Entry 0 is the bare eye, the one picture found. It is switched off at the end just as on a
    // complete face, and the missing lens does not stop the report.
    EXPECT_FALSE(tool->Lenses[0]->enabled());
    EXPECT_EQ(screens->nextBtnShown, 1);
}

}  // namespace
}  // namespace salon::testing
