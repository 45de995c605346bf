// The liquid foundation played with a finger on the game's own faces: the
// level makes it from its template, the tube is brought onto each dab spot
// (it squeezes its blob there by itself), then the hands rub the look in
// while the finger is held, and the tool reports its end once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/FaceSpritePath.h"
#include "game/meta/VibrationController.h"
#include "game/tools/LiquidFoundation.h"
#include "game/tools/LevelToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

class LiquidFoundationTest : public LevelToolTest {
protected:
    void SetUp() override {
        LevelToolTest::SetUp();
        MakeVibration();
    }

    // The level makes the tool of that kind from the foundation's template
    // as a catalogue record says (moving on with the next-tool button).
    // `asKind` other than LiquidFoundation makes the template's variant for
    // that kind (the highlight rubbed in by the hands).
    // `stillHands` takes the hands' animation away (a damaged template).
    LiquidFoundation* MakeTool(ToolMode asKind = ToolMode::LiquidFoundation, bool stillHands = false) {
        std::shared_ptr<engine::RuntimeAnimatorController> rub;
        if (asKind != ToolMode::LiquidFoundation || stillHands) {
            auto prefab = engine::Resources::Load<GameObject>("Prefab/Tool/LiquidFoundation");
            EXPECT_TRUE(prefab);
            if (!prefab) return nullptr;
            prefab->GetComponent<LiquidFoundation>()->mode = asKind;
            if (stillHands) {
                auto* hands = prefab->transform()->Find("Hands")->gameObject()->GetComponent<engine::Animator>();
                rub = hands->runtimeAnimatorController;
                hands->runtimeAnimatorController = nullptr;
            }
            variant_ = prefab;
        }
        // The record's own share for the end.
        LiquidFoundation* made = MakeByLevel<LiquidFoundation>(ToolMode::LiquidFoundation, 0, ToolInfo().CompleteSchedule, 3);
        if (variant_) {
            variant_->GetComponent<LiquidFoundation>()->mode = ToolMode::LiquidFoundation;
            if (rub)
                variant_->transform()->Find("Hands")->gameObject()->GetComponent<engine::Animator>()->runtimeAnimatorController =
                    rub;
        }
        return made;
    }

    void Sounds() {
        SourceBase* sounds = MakeSounds();
        sounds->jigao = engine::AudioClip::Silence("jigao", 0.1f);
    }

    void Show(ToolManager* tool) { ShowAndSettle(tool); }

    // Puts the finger on the tool and drags it toward `world` in short steps
    // until a spot takes it. The finger stays down.
    void DragTo(ToolManager* tool, Vector3 world) {
        finger = ScreenOf(tool->transform()->position());
        Down(kMouse, finger);
        for (int i = 0; i < 600 && !tool->isDrag; ++i) {
            Vector3 gap = world - tool->transform()->position();
            gap.z = 0.0f;
            // A pixel of finger moves the tool 0.01 world units (speed 5, 0.02 s).
            Vector2 step{gap.x * 100.0f, gap.y * 100.0f};
            const float len = step.magnitude();
            if (len > 20.0f) step = step * (20.0f / len);
            if (len < 1.5f) step = {0, 0};
            finger = finger + step;
            Move(kMouse, finger);
        }
    }
    void Lift() { LiftFinger(); }

    ToolImageScript* Icon() { return ToolTest::Icon(ToolMode::LiquidFoundation, 0, 1); }
    static float LookAlpha(const LiquidFoundation* tool) {
        for (const auto& r : tool->SmudgeSprite)
            if (r) return r->color.a;
        return -1.0f;
    }

    std::shared_ptr<GameObject> variant_;
};

// --- dabbing and rubbing ---

TEST_F(LiquidFoundationTest, EachSpotIsDabbedThenTheHandsRubTheLookInWhileHeldAndTheEndIsReportedOnce) {
    struct Case {
        FaceType face;
        bool coversParts;  // the face switches parts off under the finished look
    };
    // The faces of the catalogue's foundation levels.
    const Case cases[] = {{FaceType::KoreaGirlFace, false},  {FaceType::AfricaManFace, false},
                          {FaceType::EuropeGrilFace, false}, {FaceType::AsianGrilFace, false},
                          {FaceType::ThailandFace, true},    {FaceType::AfricaGirlFace, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.face));
        ASSERT_TRUE(UseFace(c.face));
        Sounds();
        const int squeezed = Played("jigao");  // the silent back end counts on across the cases
        screens->nextBtnShown = 0;
        gm->toolImages.clear();
        ToolImageScript* icon = Icon();
        LiquidFoundation* tool = MakeTool();
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->Smudges.size(), 3u);
        ASSERT_FALSE(tool->SmudgeSprite.empty());
        EXPECT_EQ(tool->EnableFalseSprite.empty(), !c.coversParts);
        ASSERT_TRUE(tool->Hands && tool->ToolAni);
        for (const Smudges& s : tool->Smudges) {
            ASSERT_TRUE(s.paste && s.VirtualBox);
            EXPECT_FALSE(s.paste->activeSelf());
            EXPECT_EQ(s.paste->transform()->parent(), s._tran.get());
        }

        Show(tool);
        // Every spot shows its marker; the look waits, transparent.
        for (const Smudges& s : tool->Smudges) EXPECT_TRUE(s.VirtualBox->gameObject()->activeInHierarchy());
        for (const auto& r : tool->SmudgeSprite) {
            // (the eye covers among them show with their lids)
            EXPECT_TRUE(r->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(r->color.a, 0.0f);
        }
        EXPECT_EQ(Progress(icon), "0/3");

        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // The tube is taken toward the first undabbed spot of the list;
            // on the way it may come near another one and dab that first.
            std::vector<bool> before;
            const Smudges* aim = nullptr;
            for (const Smudges& s : tool->Smudges) {
                before.push_back(s.isClick);
                if (!s.isClick && !aim) aim = &s;
            }
            ASSERT_NE(aim, nullptr);
            DragTo(tool, aim->_tran->position());
            ASSERT_TRUE(tool->isDrag);
            const Smudges* next = nullptr;
            for (size_t i = 0; i < tool->Smudges.size(); ++i)
                if (tool->Smudges[i].isClick && !before[i]) {
                    EXPECT_EQ(next, nullptr) << "two spots dabbed at once";
                    next = &tool->Smudges[i];
                }
            ASSERT_NE(next, nullptr);
            Transform* spot = next->_tran.get();
            // The tube jumps onto the spot, squeezes its blob and its marker goes.
            const Vector3 at = tool->transform()->position();
            EXPECT_NEAR(at.x, spot->position().x, 1e-4f);
            EXPECT_NEAR(at.y, spot->position().y, 1e-4f);
            EXPECT_TRUE(next->paste->activeSelf());
            EXPECT_FALSE(next->VirtualBox->gameObject()->activeSelf());
            EXPECT_EQ(Played("jigao") - squeezed, k + 1);
            EXPECT_EQ(Progress(icon), k < 2 ? std::to_string(k + 1) + "/3" : "tick");
            // The dab animation ends the dab; the tube follows the finger again.
            Hold(30);
            EXPECT_FALSE(tool->isDrag);
            EXPECT_FALSE(tool->ToolAni->enabled());
            Lift();
        }
        // The tube resting on the last spot does not dab it again while the
        // hands are on their way.
        Frames(60);
        EXPECT_EQ(Played("jigao") - squeezed, 3);
        ASSERT_TRUE(tool->isRub);
        EXPECT_TRUE(tool->Hands->gameObject()->activeSelf());
        EXPECT_FALSE(tool->ToolAni->gameObject()->activeSelf());
        for (const Smudges& s : tool->Smudges) {
            EXPECT_FALSE(s.paste->activeSelf());
            EXPECT_FALSE(s.VirtualBox->gameObject()->activeSelf());
        }
        EXPECT_FLOAT_EQ(LookAlpha(tool), 0.0f);

        // The look comes in only while the finger is held: 3 s of holding.
        finger = {360, 640};
        Down(kMouse, finger);
        Hold(74);  // 1.5 s
        const float half = LookAlpha(tool);
        EXPECT_NEAR(half, 0.5f, 0.03f);
        Lift();
        Frames(50);
        EXPECT_FLOAT_EQ(LookAlpha(tool), half);
        EXPECT_FALSE(tool->finished());
        Down(kMouse, finger);
        Hold(80);
        Lift();
        ASSERT_TRUE(tool->finished());
        EXPECT_FLOAT_EQ(LookAlpha(tool), 1.0f);
        EXPECT_FALSE(tool->Hands->gameObject()->activeSelf());
        for (const auto& r : tool->EnableFalseSprite) EXPECT_FALSE(r->enabled());
        EXPECT_EQ(screens->nextBtnShown, 1);
        EXPECT_EQ(Progress(icon), "tick");

        // Held on afterwards it reports nothing more.
        Down(kMouse, finger);
        Hold(100);
        Lift();
        EXPECT_EQ(screens->nextBtnShown, 1);
        EXPECT_EQ(Played("jigao") - squeezed, 3);

        // Put away and shown again, it keeps the finished look.
        tool->gameObject()->SetActive(false);
        tool->gameObject()->SetActive(true);
        Frames(30);
        EXPECT_FLOAT_EQ(LookAlpha(tool), 1.0f);
        for (const Smudges& s : tool->Smudges) EXPECT_FALSE(s.VirtualBox->gameObject()->activeSelf());
        EXPECT_EQ(screens->nextBtnShown, 1);
        tool->gameObject()->SetActive(false);
    }
}

TEST_F(LiquidFoundationTest, ASpotIsDabbedWhenTheToolComesNearWithTheFingerLifted) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    Sounds();
    LiquidFoundation* tool = MakeTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->Smudges.size(), 3u);
    // The face puts the tube's anchor beside the first spot: it slides in
    // and dabs it without a finger on the screen.
    const Vector3 spot = tool->Smudges[0]._tran->position();
    tool->transform()->parent()->SetPosition({spot.x + 0.3f, spot.y, 0.0f});
    tool->gameObject()->SetActive(true);
    for (int i = 0; i < 200 && !tool->Smudges[0].isClick; ++i) Frames(1);
    EXPECT_TRUE(tool->Smudges[0].isClick);
    EXPECT_TRUE(tool->Smudges[0].paste->activeSelf());
    EXPECT_FALSE(tool->Smudges[1].isClick);
    EXPECT_EQ(Played("jigao"), 1);
    Frames(60);
    EXPECT_EQ(Played("jigao"), 1);
    EXPECT_FALSE(tool->isDrag);
}

// --- the highlight rubbed in by the hands ---

TEST_F(LiquidFoundationTest, TheHighlightIsRubbedInUntilTheHandsPassTheFacesShareOfTheirAnimation) {
    struct Case {
        FaceType face;
        float share;
        bool stillHands = false;  // hands without their animation: the held finger's seconds count
    };
    for (const Case c : {Case{FaceType::AfricaManFace, 0.5f}, Case{FaceType::AsianWomenFace, 0.55f},
                         Case{FaceType::EuropeGrilFace, 0.7f}, Case{FaceType::KoreaGirlFace, 0.9f},
                         Case{FaceType::AfricaManFace, 0.5f, true}}) {
        SCOPED_TRACE(std::string(engine::EnumName(c.face)) + (c.stillHands ? ", still hands" : ""));
        ASSERT_TRUE(UseFace(c.face));
        screens->nextBtnShown = 0;
        Haptics::ResetCount();
        LiquidFoundation* tool = MakeTool(ToolMode::HighLight, c.stillHands);
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->mode, ToolMode::HighLight);
        EXPECT_FLOAT_EQ(tool->RubTarget(), c.share);
        // One spot on the nose, and no marker on it.
        ASSERT_EQ(tool->Smudges.size(), 1u);
        EXPECT_FALSE(tool->Smudges[0].VirtualBox);
        Show(tool);
        DragTo(tool, tool->Smudges[0]._tran->position());
        ASSERT_TRUE(tool->Smudges[0].isClick);
        Hold(30);
        Lift();
        for (int i = 0; i < 100 && !tool->isRub; ++i) Frames(1);
        ASSERT_TRUE(tool->isRub);
        // The hands' own animation brings the gloss in, whether the finger
        // is down or not; the held finger buzzes.
        const Vector2 at{360, 640};
        Down(kMouse, at);
        int frames = 1;
        while (!tool->finished() && frames < 200) {
            Move(kMouse, at);
            ++frames;
        }
        Up(kMouse, at);
        ASSERT_TRUE(tool->finished());
        // The hands' state is 1.2 s long: the share is reached after share × 1.2 s.
        EXPECT_NEAR(frames * frameTime, c.share * (c.stillHands ? 1.0f : 1.2f), 0.1f);
        EXPECT_GT(Haptics::impactCount(), frames / 2);
        EXPECT_EQ(screens->nextBtnShown, 1);
    }
}

// --- what the face may lack ---

TEST_F(LiquidFoundationTest, AFaceWithoutDabSpotsIsRubbedAtOnceAndEndsOnceEvenWhenPutAwayHalfway) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    // A face whose spots have gone (a damaged template).
    Transform* spots = realFace_->transform()->Find("Face/Skin/LiquidFoundationSmudges");
    ASSERT_NE(spots, nullptr);
    engine::DestroyImmediate(spots->gameObject());
    LiquidFoundation* tool = MakeTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->Smudges.empty());
    Show(tool);
    Frames(30);
    ASSERT_TRUE(tool->isRub);
    finger = {360, 640};
    Down(kMouse, finger);
    Hold(50);
    Lift();
    // Put away halfway and shown again, it rubs on from where it was.
    const float rubbed = tool->Rubbed();
    EXPECT_NEAR(rubbed, 1.0f, 0.05f);
    tool->gameObject()->SetActive(false);
    Frames(5);
    tool->gameObject()->SetActive(true);
    Frames(60);
    ASSERT_TRUE(tool->isRub);
    EXPECT_FLOAT_EQ(tool->Rubbed(), rubbed);
    Down(kMouse, finger);
    Hold(110);
    Lift();
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
}

// --- style options ---

TEST_F(LiquidFoundationTest, AStyleOptionPutsItsOwnLookOnTheFace) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    LiquidFoundation* tool = MakeTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_FALSE(tool->SmudgeSprite.empty());
    std::vector<LiquidFoundation::SpritePtr> sprites;
    for (const char* name : {"0", "0-2", "1-2", "0-3"}) {
        auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
        ASSERT_TRUE(s);
        s->name = name;
        sprites.push_back(s);
    }
    struct Case {
        int id;
        const char* look;
    };
    for (const Case c : {Case{2, "0-2"}, Case{3, "0-3"}, Case{0, "0"}, Case{-1, "0"}}) {
        SCOPED_TRACE(c.id);
        tool->TattonInit(c.id);
        EXPECT_FALSE(tool->ShowDressUpUI);
        tool->SetSmudgeSprite(sprites);
        for (const auto& r : tool->SmudgeSprite) {
            ASSERT_TRUE(r->sprite);
            EXPECT_EQ(r->sprite->name, c.look);
        }
    }
}

}  // namespace
}  // namespace salon::testing
