// The eyelash tool, played with a finger on the game's own faces and its
// own template: the clip and then the brush are brought to the eye's lash
// line, snap on, and their work animations put the lash strip and the fold
// under the eye on the face.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "game/meta/VibrationController.h"
#include "game/tools/Eyelash.h"
#include "game/tools/ToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

class EyelashTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        MakeVibration();
        MakeSounds();
    }

    void UseFace(FaceType type) { ASSERT_NE(UseGameFace(type), nullptr); }
    Eyelash* MakeTool(int toolId, const std::function<void(GameObject*)>& before = {}) {
        return MakeFromTemplate<Eyelash>(ToolMode::Eyelash, toolId, before);
    }
    void ShowTool(ToolManager* tool) { ShowAndSettle(tool); }
    // Drags the tool toward `world` until it is there or a sub-tool snaps on.
    void DragTo(ToolManager* tool, Vector3 world, int maxSteps = 400) { DragToolTo(tool, world, 0.01f, 10.0f, maxSteps); }
    void Lift() { LiftFinger(); }

    // Runs frames until `done` holds (at most `frames`).
    bool RunUntil(const std::function<bool()>& done, int frames = 150) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }

    GameObject* Part(const std::string& path) {
        Transform* t = face->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

};

// --- the row of sub-tools ---

TEST_F(EyelashTest, TheClipAndThenTheBrushSnapOntoTheLashLineAndPutTheLashesOnTheEye) {
    struct Case {
        FaceType face;
        int toolId;
        const char* eye;   // the eye's lid state that carries the lashes
        const char* idle;  // the resting pose of that side
        const char* otherIdle;
    };
    const Case cases[] = {
        {FaceType::KoreaGirlFace, 0, "Face/EYE/RightEye/HalfOpen", "RightIdle", "LeftIdle"},
        {FaceType::KoreaGirlFace, 1, "Face/EYE/LeftEye/HalfOpen", "LeftIdle", "RightIdle"},
        // The animals wear their lashes on the open lid.
        {FaceType::AnimalTigerFace, 0, "Face/EYE/RightEye/FullOpen", "RightIdle", "LeftIdle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.face)) + " tool " + std::to_string(c.toolId));
        UseFace(c.face);
        screens->nextBtnShown = 0;
        Haptics::ResetCount();
        const int lashSounds = Played("Eyelash"), brushSounds = Played("Lipstick");
        const std::string liner = std::string(c.eye) + "/Contour/Eyeliner";
        GameObject* lash = Part(liner + "/Eyelash");
        GameObject* fold = Part(liner + "/Silkworm");
        ASSERT_NE(lash, nullptr);
        ASSERT_NE(fold, nullptr);
        // The lid shows for the tool (the level opens the eye at its step).
        for (Transform* t = lash->transform(); t && t != face->transform(); t = t->parent())
            t->gameObject()->SetActive(true);
        lash->SetActive(false);
        fold->SetActive(false);

        Eyelash* tool = MakeTool(c.toolId);
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->ToolObj.size(), 2u);
        GameObject* clip = tool->ToolObj[0].toolObj.get();
        GameObject* brush = tool->ToolObj[1].toolObj.get();
        ASSERT_TRUE(clip && brush);
        EXPECT_EQ(tool->Number, 0);
        EXPECT_EQ(tool->TargetTranPos.get(), lash);
        EXPECT_EQ(tool->_tran.get(), lash);
        EXPECT_TRUE(clip->activeSelf());
        EXPECT_FALSE(brush->activeSelf());
        ASSERT_TRUE(tool->ToolAni);
        EXPECT_TRUE(tool->ToolAni->GetBool(c.idle));
        EXPECT_FALSE(tool->ToolAni->GetBool(c.otherIdle));

        ShowTool(tool);
        // The eyes follow the tool from its first frame.
        EXPECT_EQ(gm->ToolTrans.get(), tool->ToolTrans.get());
        EXPECT_TRUE(tool->ToolAni->GetBool(c.idle)) << "the pose is kept when the tool shows";

        // Held just out of reach it does not take the lash line ...
        const Vector3 line = lash->transform()->position();
        const Vector3 anchor = tool->transform()->position();
        const Vector3 away = (anchor - line).normalized();
        DragTo(tool, line + away * (Eyelash::kSnapDistance + 0.05f));
        EXPECT_FALSE(tool->isDrag);
        // ... closer it snaps on and works, with the finger up or down.
        DragTo(tool, line);
        ASSERT_TRUE(tool->isDrag);
        EXPECT_TRUE(tool->working());
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), line), 1e-4f);
        EXPECT_TRUE(tool->ToolAni->GetBool("Clip"));
        EXPECT_FALSE(tool->ToolAni->GetBool(c.idle));
        Lift();
        // The strip goes on halfway through the work ...
        ASSERT_TRUE(RunUntil([&] { return lash->activeSelf(); }));
        EXPECT_EQ(tool->Number, 0);
        EXPECT_EQ(Played("Eyelash"), lashSounds + 1);
        // ... and at its end the brush takes over from the anchor.
        ASSERT_TRUE(RunUntil([&] { return tool->Number == 1; }));
        EXPECT_FALSE(clip->activeSelf());
        EXPECT_TRUE(brush->activeSelf());
        EXPECT_FALSE(tool->isDrag);
        EXPECT_LT(tool->transform()->localPosition().magnitude(), 1e-4f);
        EXPECT_EQ(tool->_tran.get(), fold);
        EXPECT_EQ(tool->TargetTranPos.get(), lash) << "the brush snaps to the lash line too";
        EXPECT_TRUE(tool->ToolAni->GetBool(c.idle));
        EXPECT_EQ(Haptics::impactCount(), 1);
        EXPECT_FALSE(fold->activeSelf());
        EXPECT_EQ(screens->nextBtnShown, 0);

        DragTo(tool, line);
        ASSERT_TRUE(tool->isDrag);
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), line), 1e-4f);
        Lift();
        ASSERT_TRUE(RunUntil([&] { return tool->finished(); }));
        EXPECT_TRUE(fold->activeSelf());
        EXPECT_GE(Played("Lipstick"), brushSounds + 1);
        EXPECT_EQ(Haptics::impactCount(), 2);
        EXPECT_EQ(screens->nextBtnShown, 1);
        // Every lid state of the eye wears the lashes from now on.
        for (const char* lid : {"HalfOpen", "FullOpen", "Closed"}) {
            const std::string eye = std::string(c.eye).substr(0, std::string(c.eye).rfind('/') + 1) + lid;
            EXPECT_TRUE(Part(eye + "/Contour/Eyeliner/Eyelash")->activeSelf()) << lid;
            EXPECT_TRUE(Part(eye + "/Contour/Eyeliner/Silkworm")->activeSelf()) << lid;
        }
        // Off the finished eye, back on its anchor.
        EXPECT_LT(tool->transform()->localPosition().magnitude(), 1e-4f);

        // Late events and calls report nothing more.
        tool->EyelashTool();
        tool->NextTool();
        tool->JudgResult();
        DragTo(tool, line, 100);
        Lift();
        Frames(60);
        EXPECT_EQ(screens->nextBtnShown, 1);
        EXPECT_EQ(Haptics::impactCount(), 2);
        face->SetActive(false);
        tool->gameObject()->SetActive(false);
    }
}

TEST_F(EyelashTest, APickedLashStyleStartsTheRowAgainWithThatStylesPictures) {
    UseFace(FaceType::KoreaGirlFace);
    const std::string liner = "Face/EYE/RightEye/HalfOpen/Contour/Eyeliner";
    ASSERT_NE(Part(liner + "/Eyelash2"), nullptr);
    Eyelash* tool = MakeTool(0);
    ASSERT_NE(tool, nullptr);
    ShowTool(tool);
    DragTo(tool, Part(liner + "/Eyelash")->transform()->position());
    ASSERT_TRUE(tool->isDrag);
    Lift();
    ASSERT_TRUE(RunUntil([&] { return tool->Number == 1; }));
    EXPECT_TRUE(Part(liner + "/Eyelash")->activeSelf());

    // The style chooser's pick.
    tool->TattonInit(2);
    EXPECT_EQ(tool->TattonId, "-2");
    EXPECT_FALSE(tool->ShowDressUpUI);
    EXPECT_EQ(tool->Number, 0);
    EXPECT_TRUE(tool->ToolObj[0].toolObj->activeSelf());
    EXPECT_FALSE(tool->ToolObj[1].toolObj->activeSelf());
    GameObject* lash = Part(liner + "/Eyelash2");
    GameObject* fold = Part(liner + "/Silkworm2");
    EXPECT_EQ(tool->TargetTranPos.get(), lash);
    EXPECT_FALSE(Part(liner + "/Eyelash")->activeSelf()) << "the lashes of the style before come off";
    EXPECT_TRUE(tool->EnableMove) << "the tool slides in again";

    for (int sub = 0; sub < 2; ++sub) {
        SCOPED_TRACE(sub);
        for (int i = 0; i < 200 && tool->EnableMove; ++i) Frames(1);
        DragTo(tool, lash->transform()->position());
        ASSERT_TRUE(tool->isDrag);
        Lift();
        ASSERT_TRUE(RunUntil([&] { return tool->Number == sub + 1 || tool->finished(); }));
    }
    EXPECT_TRUE(tool->finished());
    EXPECT_TRUE(lash->activeSelf());
    EXPECT_TRUE(fold->activeSelf());
    EXPECT_FALSE(Part(liner + "/Eyelash")->activeSelf());
    EXPECT_EQ(screens->nextBtnShown, 1);
}

// --- what the face or the template lacks ---

TEST_F(EyelashTest, ASubToolWithNothingToWorkOnIsPassedOverAndTheRowGoesOn) {
    const std::string liner = "Face/EYE/RightEye/HalfOpen/Contour/Eyeliner";
    struct Case {
        const char* name;
        int toolId;
        const char* gone;          // a face part taken off before the tool is made
        bool noClipInTemplate;     // the template's clip taken off
        int subTools;              // sub-tools still to work
        const char* snapsOn;       // where they snap ("" when none)
        const char* logged;
    };
    const Case cases[] = {
        {"no fold under the eye", 0, "/Silkworm", false, 1, "/Eyelash",
         "sub-tool 1 (brush) finds no under-eye fold picture on the face; it is passed over"},
        {"no lash line", 0, "/Eyelash", false, 1, "/Silkworm",
         "sub-tool 0 (Clip) finds no lash strip picture on the face; it is passed over"},
        {"no clip in the template", 0, "", true, 1, "/Eyelash",
         "sub-tool 0 (Clip) has no object in the tool's template; it is passed over"},
        {"an eye the face does not have", 2, "", false, 0, "",
         "sub-tool 1 (brush) finds no under-eye fold picture on the face; it is passed over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::Capture log;
        UseFace(FaceType::KoreaGirlFace);
        screens->nextBtnShown = 0;
        Part(liner)->SetActive(true);
        GameObject* target = c.snapsOn[0] ? Part(liner + c.snapsOn) : nullptr;
        if (c.gone[0]) engine::DestroyImmediate(Part(liner + c.gone));
        Eyelash* tool = MakeTool(c.toolId, [&](GameObject* made) {
            if (c.noClipInTemplate) engine::DestroyImmediate(made->transform()->Find("Clip")->gameObject());
        });
        ASSERT_NE(tool, nullptr);
        // Nothing is reported before the tool's step ...
        EXPECT_EQ(screens->nextBtnShown, 0);
        EXPECT_FALSE(tool->finished());
        if (target) {
            EXPECT_EQ(tool->TargetTranPos.get(), target);
        }
        ShowTool(tool);
        for (int sub = 0; sub < c.subTools; ++sub) {
            ASSERT_FALSE(tool->finished());
            DragTo(tool, target->transform()->position());
            ASSERT_TRUE(tool->isDrag);
            Lift();
            ASSERT_TRUE(RunUntil([&] { return !tool->working(); }));
        }
        // ... and it is reported once, when the row has run out.
        EXPECT_TRUE(tool->finished());
        EXPECT_EQ(screens->nextBtnShown, 1);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        Frames(30);
        EXPECT_EQ(screens->nextBtnShown, 1);
        face->SetActive(false);
        tool->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace salon::testing
