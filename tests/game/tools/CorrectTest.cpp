// The correction tool on the animal faces of the game, with their own shape
// animations and the tool's template: the finger held and moved to the
// right plays the features toward their corrected shape, to the left back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "game/meta/VibrationController.h"
#include "game/tools/Correct.h"
#include "game/tools/ToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

class CorrectTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        MakeVibration();
    }

    // The game's face of that type, its own level runtime (with the face's
    // shape animations) the one in play.
    void UseFace(FaceType type) {
        GameObject* made = UseGameFace(type);
        ASSERT_NE(made, nullptr);
        played = made->GetComponent<LevelItem>();
        ASSERT_NE(played, nullptr);
        played->faceSpritePath = rig;
        played->faceType = type;
        played->eyes = eyes;
        gm->currentLevel = played;
    }
    Correct* MakeTool(int toolId) { return MakeFromTemplate<Correct>(ToolMode::Correct, toolId); }
    void ShowTool(ToolManager* tool) { ShowAndSettle(tool); }

    // The finger goes down on an open part of the screen and moves `steps`
    // frames by `step` pixels each; it stays down.
    void Press() {
        finger = {200.0f, 640.0f};
        Down(kMouse, finger);
    }
    void Stroke(Vector2 step, int steps) {
        for (int i = 0; i < steps; ++i) {
            finger = finger + step;
            Move(kMouse, finger);
        }
    }
    void Lift() { LiftFinger(); }

    float ScaleOf(const std::string& path) {
        Transform* t = face->transform()->Find(path);
        return t ? t->localScale().x : -1.0f;
    }

    LevelItem* played = nullptr;
};

TEST_F(CorrectTest, MovingTheFingerRightPlaysTheFeaturesToTheirCorrectedShapeInJustOverOneSecond) {
    struct Case {
        FaceType face;
        int toolId;
        std::vector<const char*> features;
    };
    const Case cases[] = {
        {FaceType::AnimalTigerFace, 0, {"Face/Nose", "Face/Mouth"}},
        {FaceType::AnimalRabbitFace, 0, {"Face/Nose"}},
        {FaceType::AnimalRabbitFace, 1, {"Face/Mouth"}},
    };
    const Vector2 right{5, 0}, left{-5, 0}, up{0, 5}, down{0, -5};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.face)) + " tool " + std::to_string(c.toolId));
        UseFace(c.face);
        screens->nextBtnShown = 0;
        Haptics::ResetCount();
        Correct* tool = MakeTool(c.toolId);
        ASSERT_NE(tool, nullptr);
        // The face's own marker, on the animals too.
        EXPECT_EQ(tool->virtualBox.get(), face->transform()->Find("Face/Mouth/VirtualBox")->gameObject());
        ShowTool(tool);
        ASSERT_EQ(tool->_Organ.size(), c.features.size());
        std::vector<float> first;
        for (const char* f : c.features) {
            first.push_back(ScaleOf(f));
            EXPECT_GT(first.back(), 1.2f) << f << " stands at its uncorrected shape";
        }
        const Vector3 at = tool->transform()->position();

        // Left at the start, and up and down, change nothing.
        Press();
        Stroke(left, 20);
        Stroke(up, 15);
        Stroke(down, 15);
        Frames(1);
        EXPECT_FLOAT_EQ(tool->scrubbed(), 0.0f);
        for (size_t i = 0; i < c.features.size(); ++i) EXPECT_FLOAT_EQ(ScaleOf(c.features[i]), first[i]);

        // Half a second to the right: halfway.
        Stroke(right, 25);
        EXPECT_NEAR(tool->scrubbed(), 0.5f, 0.03f);
        Frames(1);
        for (size_t i = 0; i < c.features.size(); ++i) {
            EXPECT_LT(ScaleOf(c.features[i]), first[i] - 0.05f);
            EXPECT_GT(ScaleOf(c.features[i]), 1.05f);
        }
        // A finger held still stops at once; to the left rewinds.
        const float held = tool->scrubbed();
        Stroke({0, 0}, 10);
        EXPECT_LE(tool->scrubbed(), held + 0.021f);
        const float before = tool->scrubbed();
        Stroke(left, 10);
        EXPECT_NEAR(tool->scrubbed(), before - 0.2f, 0.03f);
        // Lifted and put down again, the right goes on from there.
        Lift();
        Press();
        Stroke(right, 10);
        EXPECT_FALSE(tool->finished());
        for (int i = 0; i < 40 && !tool->finished(); ++i) Stroke(right, 1);
        ASSERT_TRUE(tool->finished());
        EXPECT_GT(tool->scrubbed(), 1.0f);
        EXPECT_LT(tool->scrubbed(), 1.03f);
        EXPECT_EQ(screens->nextBtnShown, 1);
        EXPECT_EQ(Haptics::impactCount(), 1);
        // The features keep their corrected shape; the tool never moved.
        Stroke(left, 20);
        Stroke(right, 40);
        Lift();
        Frames(2);
        for (const char* f : c.features) EXPECT_NEAR(ScaleOf(f), 1.0f, 1e-3f) << f;
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), at), 1e-4f);
        EXPECT_EQ(screens->nextBtnShown, 1);
        EXPECT_EQ(Haptics::impactCount(), 1);
        face->SetActive(false);
        tool->gameObject()->SetActive(false);
    }
}

TEST_F(CorrectTest, TheOneSecondIsCountedInFramesOfScrubbingToTheRight) {
    UseFace(FaceType::AnimalRabbitFace);
    Correct* tool = MakeTool(0);
    ASSERT_NE(tool, nullptr);
    ShowTool(tool);
    Press();
    // 49 frames of 0.02 s stay short of the end, the 52nd is past it.
    Stroke({6, 0}, 49);
    EXPECT_FALSE(tool->finished());
    EXPECT_NEAR(tool->scrubbed(), 0.98f, 0.005f);
    Stroke({6, 0}, 3);
    EXPECT_TRUE(tool->finished());
}

TEST_F(CorrectTest, TheFeaturesOfALaterCorrectionStandUncorrectedFromTheFirstCorrectionsStepOn) {
    UseFace(FaceType::AnimalRabbitFace);
    Correct* nose = MakeTool(0);
    Correct* mouth = MakeTool(1);
    ASSERT_TRUE(nose && mouth);
    // The level's record of its two steps.
    ToolInfo first, second;
    first.mode = second.mode = ToolMode::Correct;
    first.toolId = 0;
    second.toolId = 1;
    second.Number = 1;
    first.Prefabs = nose->gameObject();
    second.Prefabs = mouth->gameObject();
    played->_toolInfo.tools = {&first, &second};
    // As the face shows when play begins: every feature at the template's shape.
    EXPECT_NEAR(ScaleOf("Face/Mouth"), 1.0f, 1e-3f);

    ShowTool(nose);
    Frames(1);
    EXPECT_GT(ScaleOf("Face/Nose"), 1.2f);
    EXPECT_GT(ScaleOf("Face/Mouth"), 1.2f) << "the mouth waits for its own step uncorrected";
    Press();
    for (int i = 0; i < 80 && !nose->finished(); ++i) Stroke({6, 0}, 1);
    ASSERT_TRUE(nose->finished());
    Lift();
    Frames(2);
    EXPECT_NEAR(ScaleOf("Face/Nose"), 1.0f, 1e-3f);
    EXPECT_GT(ScaleOf("Face/Mouth"), 1.2f);

    nose->gameObject()->SetActive(false);
    ShowTool(mouth);
    EXPECT_NEAR(ScaleOf("Face/Nose"), 1.0f, 1e-3f) << "a finished correction is not held again";
    Press();
    for (int i = 0; i < 80 && !mouth->finished(); ++i) Stroke({6, 0}, 1);
    ASSERT_TRUE(mouth->finished());
    Lift();
    Frames(2);
    EXPECT_NEAR(ScaleOf("Face/Mouth"), 1.0f, 1e-3f);
    played->_toolInfo.tools.clear();
}

TEST_F(CorrectTest, FeaturesTheFaceDoesNotHaveAreLeftOutAndACorrectionWithNoneEndsAtItsStep) {
    struct Case {
        const char* name;
        int toolId;
        std::function<void(LevelItem&)> spoil;
        size_t playing;  // feature animations left to scrub
        const char* logged;
    };
    const Case cases[] = {
        {"an instance beyond the face's list", 1, [](LevelItem&) {}, 0,
         "the face lists shape animations for 1 correction(s), none for this one"},
        {"a negative instance", -1, [](LevelItem&) {}, 0, "none for this one"},
        {"a clip the animation lacks", 0,
         [](LevelItem& l) { l.listOrgans[0].OrganAnis[0].AniName = "NoSuchClip"; }, 1, "NoSuchClip"},
        {"an entry without its animation", 0, [](LevelItem& l) { l.listOrgans[0].OrganAnis[1].ani = nullptr; }, 1,
         "has no Animation on the face; it is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::Capture log;
        UseFace(FaceType::AnimalTigerFace);
        ASSERT_EQ(played->listOrgans.size(), 1u);
        ASSERT_EQ(played->listOrgans[0].OrganAnis.size(), 2u);
        c.spoil(*played);
        screens->nextBtnShown = 0;
        Correct* tool = MakeTool(c.toolId);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(screens->nextBtnShown, 0);
        ShowTool(tool);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(tool->_Organ.size(), c.playing);
        if (c.playing == 0) {
            // Nothing to correct: done as its step comes.
            EXPECT_TRUE(tool->finished());
        } else {
            EXPECT_FALSE(tool->finished());
            Press();
            for (int i = 0; i < 80 && !tool->finished(); ++i) Stroke({6, 0}, 1);
            EXPECT_TRUE(tool->finished());
        }
        EXPECT_EQ(screens->nextBtnShown, 1);
        Press();
        Stroke({6, 0}, 20);
        Lift();
        EXPECT_EQ(screens->nextBtnShown, 1);
        face->SetActive(false);
        tool->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace salon::testing
