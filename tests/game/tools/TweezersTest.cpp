// The tweezers, the eyebrow trimming knife and the nailer, played with a
// finger on the game's own faces and tool templates, as a level creates them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/LevelManager.h"
#include "game/meta/VibrationController.h"
#include "game/tools/GameToolTestSupport.h"
#include "game/tools/Tweezers.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

class TweezersTest : public GameToolTest<tweezers> {
protected:
    void SetUp() override {
        GameToolTest::SetUp();
        RegisterTweezersTypes();
        MakeVibration();
    }

    // A small face: two nose hairs near the tool's anchor at the origin, the
    // first of the list nearer than the second.
    void SmallNose() {
        rig->RightNoseHair = "Nose/Right";
        rig->LeftNoseHair = "Nose/Left";
        for (const auto& [path, x] : {std::pair{"Nose/Right", 0.03f}, std::pair{"Nose/Left", -0.12f}}) {
            Part(path)->transform()->SetPosition({x, 0.0f, 0.0f});
            Part(std::string(path) + "/Hair")->SetActive(false);
            Part(std::string(path) + "/Hair/Root");
            Part(std::string(path) + "/Hair/Sprite")->AddComponent<engine::SpriteRenderer>();
        }
    }

    Transform* At(const std::string& path) { return face->transform()->Find(path); }
};

// --- tweezers ---

TEST_F(TweezersTest, TweezersPullEveryNoseHairOutAndReportTheEndOnce) {
    UseFace(FaceType::KoreaGirlFace);
    tweezers* tool = MakeKind(ToolMode::Tweezers);
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->trans.size(), 2u);
    ShowTool(tool);
    // The face's marker for the tweezers shows while they work.
    ASSERT_TRUE(tool->virtualBox);
    EXPECT_TRUE(tool->virtualBox->activeInHierarchy());

    for (const char* name : {"Face/Cleanup/RightNoseHair1", "Face/Cleanup/LeftNoseHair1"}) {
        SCOPED_TRACE(name);
        Transform* hair = At(name);
        ASSERT_NE(hair, nullptr);
        ASSERT_TRUE(hair->gameObject()->activeInHierarchy());
        Transform* picture = hair->GetChild(0)->GetChild(1);
        auto* sprite = picture->gameObject()->GetComponent<engine::SpriteRenderer>();
        const int faceOrder = sprite->sortingOrder;

        DragTo(tool, hair->position());
        ASSERT_TRUE(tool->isDrag);
        EXPECT_EQ(tool->Tran.get(), hair);
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), hair->position()), 1e-4f);

        // The clamp animation closes the tweezers; a still finger pulls nothing.
        Hold(20);
        ASSERT_TRUE(tool->_isTweezer);
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), hair->position()), 1e-4f);

        // Moving sideways pulls straight down, the hair following.
        const Vector3 start = tool->transform()->position();
        const Vector3 hairStart = hair->GetChild(0)->position();
        Wiggle(20);
        const Vector3 now = tool->transform()->position();
        EXPECT_NEAR(now.x, start.x, 1e-4f);
        EXPECT_LT(now.y, start.y - 0.1f);
        EXPECT_LT(hair->GetChild(0)->position().y, hairStart.y - 0.05f);
        EXPECT_EQ(sprite->sortingOrder, faceOrder);
        // Beyond 0.2 the hair is drawn above the face ...
        while (tool->isDrag && Vector3::Distance(tool->transform()->position(), hair->position()) <= 0.22f) Wiggle(1);
        EXPECT_TRUE(tool->isDrag);
        EXPECT_EQ(sprite->sortingOrder, tweezers::kPulledHairOrder);
        // ... and beyond 0.3 it is out.
        for (int i = 0; i < 40 && tool->isDrag; ++i) Wiggle(1);
        EXPECT_FALSE(tool->isDrag);
        EXPECT_FALSE(hair->gameObject()->activeSelf());
        EXPECT_GT(Vector3::Distance(tool->transform()->position(), hair->position()), tweezers::kOutDistance);
        Lift();
        Frames(15);  // the tweezers open again
        EXPECT_GT(Haptics::impactCount(), 0);
    }
    EXPECT_TRUE(tool->trans.empty());
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_FALSE(tool->virtualBox->activeSelf());

    // Late events and calls change nothing.
    tool->NextTarget(false);
    tool->JudgResult();
    tool->EndFolderAni();
    Frames(10);
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_TRUE(screens->nextToolClicks.empty());
}

TEST_F(TweezersTest, OfTwoHairsInReachTheTweezersTakeTheLaterOneOfTheList) {
    SmallNose();
    tweezers* tool = MakeKind(ToolMode::Tweezers);
    ASSERT_NE(tool, nullptr);
    // Init shows the hairs.
    EXPECT_TRUE(At("Nose/Right/Hair")->gameObject()->activeSelf());
    EXPECT_EQ(tool->Tran.get(), At("Nose/Right"));
    ShowTool(tool);
    ASSERT_LT(Vector3::Distance(tool->transform()->position(), Vector3::zero()), 1e-4f);

    Down(kMouse, ScreenOf(Vector3::zero()));
    Frames(1);
    ASSERT_TRUE(tool->isDrag);
    EXPECT_EQ(tool->Tran.get(), At("Nose/Left"));
    EXPECT_NEAR(tool->transform()->position().x, -0.12f, 1e-4f);
}

TEST_F(TweezersTest, AFingerOnTheScreensControlsTakesNoHair) {
    SmallNose();
    const Vector2 at = ScreenOf(Vector3::zero());
    for (const char* where : {"over a button", "while a control is pressed"}) {
        SCOPED_TRACE(where);
        tweezers* tool = MakeKind(ToolMode::Tweezers);
        ASSERT_NE(tool, nullptr);
        ShowTool(tool);
        GameObject* button = nullptr;
        if (where[0] == 'o')
            button = MakeInterfaceButton(at, {200, 200});
        else
            screens->clickUI = true;
        Down(kFinger, at);
        for (int i = 0; i < 5; ++i) Move(kFinger, at);
        EXPECT_FALSE(tool->isDrag);
        Up(kFinger, at);
        screens->clickUI = false;
        if (button) button->SetActive(false);
        tool->gameObject()->SetActive(false);
    }
}

// --- eyebrow trimming knife ---

TEST_F(TweezersTest, TheKnifeTrimsTheTracedBrowHairWhileTheFingerIsHeldAndComesBack) {
    UseFace(FaceType::KoreaGirlFace);
    // Level 1 of this face: the first knife ends its step itself.
    tweezers* tool = MakeKind(ToolMode::EyebrowTrimmingKnife, 0, true, true);
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->trans.size(), 1u);
    Transform* brow = tool->trans[0].get();
    auto* hair = brow->gameObject()->GetComponent<EyebrowHair>();
    ASSERT_NE(hair, nullptr);
    ASSERT_TRUE(hair->Trace);
    EXPECT_FALSE(hair->Trace->activeSelf());
    // The face's brow marker is drawn over the middle of the brow, away
    // from the stray hair.
    GameObject* marker = tool->virtualBox.get();
    ASSERT_NE(marker, nullptr);
    const Vector3 home = marker->transform()->position();
    const Vector3 snap = hair->Point->transform()->position();
    EXPECT_GT(Vector3::Distance({home.x, home.y, 0}, {snap.x, snap.y, 0}), 0.2f);
    ShowTool(tool);
    // The current hair shows its trace, and the marker circles the hair
    // where the knife takes it.
    EXPECT_TRUE(hair->Trace->activeSelf());
    EXPECT_EQ(tool->currentImage.get(), hair);
    EXPECT_TRUE(marker->activeInHierarchy());
    const Vector3 marked = marker->transform()->position();
    EXPECT_LT(Vector3::Distance({marked.x, marked.y, 0}, {snap.x, snap.y, 0}), 0.01f);
    EXPECT_EQ(tool->CurrentTargetPoint(), hair->Point->transform());

    // Not taken from farther than 0.2.
    const Vector3 origin = tool->transform()->position();
    const Vector3 towards = brow->position() - origin;
    const float far = towards.magnitude();
    ASSERT_GT(far, 0.3f);
    DragTo(tool, origin + towards * ((far - 0.25f) / far));
    EXPECT_FALSE(tool->isDrag);
    Lift();

    DragTo(tool, brow->position());
    ASSERT_TRUE(tool->isDrag);
    EXPECT_LT(Vector3::Distance(tool->transform()->position(), hair->Point->transform()->position()), 1e-4f);

    ASSERT_TRUE(tool->effect);
    EXPECT_FALSE(tool->effect->activeSelf());
    Hold(25);  // half a second of cutting
    EXPECT_TRUE(tool->effect->activeSelf());
    const float cut = hair->fillAmount();
    EXPECT_GT(cut, 0.5f);
    EXPECT_LT(cut, 0.8f);
    EXPECT_LT(hair->Eyebrow->transform()->localScale().x, 0.8f);

    // Lifting the finger pauses the picture and the knife's animation.
    Lift();
    Frames(30);
    EXPECT_NEAR(hair->fillAmount(), cut, 0.03f);
    EXPECT_TRUE(hair->isPause);
    EXPECT_EQ(tool->ToolAni->speed, 0.0f);
    EXPECT_FALSE(tool->effect->activeSelf());
    EXPECT_TRUE(screens->nextToolClicks.empty());

    // Holding again finishes the cut: the hair is gone and the tool ends.
    Down(kMouse, finger);
    for (int i = 0; i < 100 && !tool->finished(); ++i) Hold(1);
    EXPECT_TRUE(tool->finished());
    EXPECT_LE(hair->fillAmount(), 0.05f);
    EXPECT_FALSE(brow->gameObject()->activeSelf());
    EXPECT_FALSE(hair->Trace->activeSelf());
    EXPECT_FALSE(tool->isDrag);
    EXPECT_EQ(screens->nextToolClicks, std::vector<bool>{true});
    EXPECT_GT(Haptics::impactCount(), 10);
    // Done: the marker is put away where the face has it, for the pencil.
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->position(), home);
    EXPECT_EQ(tool->CurrentTarget(), nullptr);
    // The knife goes back to its anchor.
    Lift();
    Frames(40);
    EXPECT_LT(tool->transform()->localPosition().magnitude(), 0.15f);
    EXPECT_EQ(screens->nextToolClicks.size(), 1u);
}

TEST_F(TweezersTest, TheKnifeIsLedFromHairToHairInTheOrderOfTheList) {
    // Two hairs on one side of a small face (the rig lists one per side, so
    // the test hands the knife its list).
    std::vector<EyebrowHair*> hairs;
    for (int i = 0; i < 2; ++i) {
        const std::string t = "Brow/Hair" + std::to_string(i);
        Part(t)->transform()->SetPosition({0.6f * static_cast<float>(i) - 0.3f, 1.0f, 0.0f});
        auto* hair = Part(t)->AddComponent<EyebrowHair>();
        hair->Eyebrow = Part(t + "/Picture")->AddComponent<engine::SpriteRenderer>();
        hair->Trace = Part(t + "/Trace");
        hair->Trace->SetActive(false);
        hair->Point = Part(t + "/Point");
        hair->isUp = i == 0;
        hairs.push_back(hair);
    }
    rig->LeftEyebrowHair = "Brow/Hair0";
    rig->RightEyebrowHair = "Brow/Hair0";
    tweezers* tool = MakeKind(ToolMode::EyebrowTrimmingKnife, 1);
    ASSERT_NE(tool, nullptr);
    tool->trans = {hairs[0]->transform(), hairs[1]->transform()};
    tool->targetId = 0;
    tool->Tran = nullptr;
    tool->NextTarget(true);
    ShowTool(tool);
    EXPECT_TRUE(hairs[0]->Trace->activeSelf());
    EXPECT_FALSE(hairs[1]->Trace->activeSelf());

    // The knife's cut ends: the next hair shows its trace.
    tool->isDrag = true;
    tool->KnifeEndWork();
    EXPECT_FALSE(hairs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(hairs[1]->Trace->activeSelf());
    EXPECT_EQ(tool->currentImage.get(), hairs[1]);
    EXPECT_FALSE(tool->isDrag);
    EXPECT_EQ(screens->nextBtnShown, 0);
    tool->KnifeEndWork();
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
}

// --- nailer ---

TEST_F(TweezersTest, TheNailerSetsItsStudsOneAfterAnotherCountingThemOnItsIcon) {
    UseFace(FaceType::AsianGrilFace);
    ToolImageScript* icon = Icon(ToolMode::Nailer, 0, 1);
    tweezers* tool = MakeKind(ToolMode::Nailer);
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->trans.size(), 4u);
    ShowTool(tool);
    EXPECT_EQ(Progress(icon), "0/4");

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Transform* spot = At("Face/MakeUp/Nail/Nail" + std::to_string(i + 1));
        auto* nail = spot->gameObject()->GetComponent<NailScript>();
        ASSERT_NE(nail, nullptr);
        EXPECT_TRUE(nail->virtualBox->activeSelf());
        EXPECT_FALSE(nail->NailObj->activeSelf());
        const int impacts = Haptics::impactCount();

        DragTo(tool, spot->position());
        ASSERT_TRUE(tool->isDrag);
        Hold(30);  // the clamp animation sets the stud and ends
        Lift();
        EXPECT_TRUE(nail->NailObj->activeSelf());
        EXPECT_FALSE(nail->virtualBox->activeSelf());
        EXPECT_GT(Haptics::impactCount(), impacts);
        EXPECT_FALSE(tool->isDrag);
        if (i < 3) {
            EXPECT_EQ(Progress(icon), std::to_string(i + 1) + "/4");
        }
    }
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(Progress(icon), "tick");
    EXPECT_EQ(screens->nextBtnShown, 1);
    // Studs stay set; no fifth spot is marked.
    EXPECT_FALSE(At("Face/MakeUp/Nail/Nail5")->Find("VirtualBox")->gameObject()->activeSelf());
}

// --- faces without the parts ---

TEST_F(TweezersTest, AFaceWithoutTheToolsPartsLogsAndTheToolEndsWhenItsStepComes) {
    engine::Debug::Capture log;
    struct Case {
        ToolMode mode;
        const char* kind;
    };
    for (const Case& c : {Case{ToolMode::Tweezers, "Tweezers"}, Case{ToolMode::EyebrowTrimmingKnife, "EyebrowTrimmingKnife"},
                          Case{ToolMode::Nailer, "Nailer"}}) {
        SCOPED_TRACE(c.kind);
        screens->nextBtnShown = 0;
        tweezers* tool = MakeKind(c.mode);  // the fixture's face has none of the parts
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->trans.empty());
        // Not before its turn ...
        EXPECT_FALSE(tool->finished());
        EXPECT_EQ(screens->nextBtnShown, 0);
        // ... but as soon as it shows, so the level goes on.
        ShowTool(tool);
        EXPECT_TRUE(tool->finished());
        EXPECT_EQ(screens->nextBtnShown, 1);
        DragTo(tool, {1.0f, 1.0f, 0.0f}, 30);
        Lift();
        EXPECT_EQ(screens->nextBtnShown, 1);
        tool->gameObject()->SetActive(false);
    }
    for (const char* kind : {"Tweezers", "EyebrowTrimmingKnife", "Nailer"})
        EXPECT_TRUE(log.Contains(std::string("no targets for the ") + kind + " tool 0")) << kind;
}


// --- a level of the game ---

TEST_F(TweezersTest, TheFirstLevelOfTheKoreanFaceIsPlayedWithTheTweezersAndBothKnives) {
    auto* catalogue = GameObject::Create("Levels")->AddComponent<LevelManager>();
    ASSERT_TRUE(catalogue->LoadCatalogue());
    const _levelData* record = catalogue->FindLevel(1);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->faceType, FaceType::KoreaGirlFace);
    UseFace(FaceType::KoreaGirlFace);
    LevelItem* played = face->GetComponent<LevelItem>();
    ASSERT_NE(played, nullptr);
    played->faceSpritePath = rig;
    played->eyes = eyes;
    gm->currentLevel = played;
    played->InitTool(*record);

    std::vector<tweezers*> tools;  // by step; none where the step has another kind
    for (const ToolInfo& info : played->_levelData.tools) {
        GameObject* made = info.Prefabs.get();
        tools.push_back(made ? made->GetComponentInChildren<tweezers>(true) : nullptr);
    }
    ASSERT_EQ(tools.size(), 5u);
    ASSERT_NE(tools[1], nullptr);
    ASSERT_NE(tools[3], nullptr);
    ASSERT_NE(tools[4], nullptr);
    EXPECT_EQ(tools[1]->trans.size(), 2u);
    ASSERT_EQ(tools[3]->trans.size(), 1u);
    ASSERT_EQ(tools[4]->trans.size(), 1u);
    EXPECT_NE(tools[3]->trans[0].get(), tools[4]->trans[0].get()) << "one knife per brow";

    auto runStep = [&](int step) {
        played->_ToolNum = step;
        played->StartCoroutine(played->UpdateTool(false));
        for (int i = 0; i < 200 && tools[static_cast<size_t>(step)]->EnableMove; ++i) Frames(1);
        Frames(26);
    };

    // Step 1: the tweezers pull both nose hairs.
    runStep(1);
    tweezers* tw = tools[1];
    ASSERT_TRUE(tw->gameObject()->activeInHierarchy());
    for (int hair = 0; hair < 2; ++hair) {
        SCOPED_TRACE(hair);
        ASSERT_TRUE(tw->Tran);
        Transform* target = tw->Tran.get();
        DragTo(tw, target->position());
        ASSERT_TRUE(tw->isDrag);
        Hold(15);
        for (int i = 0; i < 80 && tw->isDrag; ++i) Wiggle(1);
        EXPECT_FALSE(target->gameObject()->activeSelf());
        Lift();
        Frames(15);
    }
    EXPECT_TRUE(tw->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
    tw->gameObject()->SetActive(false);

    // Steps 3 and 4: each knife trims its brow; the first moves the level on itself.
    for (int step : {3, 4}) {
        SCOPED_TRACE(step);
        runStep(step);
        tweezers* knife = tools[static_cast<size_t>(step)];
        Transform* brow = knife->trans[0].get();
        DragTo(knife, brow->position());
        ASSERT_TRUE(knife->isDrag);
        for (int i = 0; i < 120 && !knife->finished(); ++i) Hold(1);
        EXPECT_TRUE(knife->finished());
        EXPECT_FALSE(brow->gameObject()->activeSelf());
        Lift();
        Frames(5);
        knife->gameObject()->SetActive(false);
    }
    EXPECT_EQ(screens->nextToolClicks, std::vector<bool>{true});
    EXPECT_EQ(screens->nextBtnShown, 2);
}

}  // namespace
}  // namespace salon::testing
