// The customer's eyes: which lid picture each state shows, the first look of
// each face, the stored states winning every frame, eyeballs that rest or
// look toward the tool, the rest position a level sets, faces that drive
// their own eyes, and eyes with parts missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/support/GameFixture.h"
#include "game/tools/Eyes.h"

namespace salon {
namespace {

using engine::GameObject;
using engine::Vector3;

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // The tolerance is far below the 0.2 that a following eyeball moves, so a ball that stayed at
    // rest cannot pass for one that looked. The failure text prints both points, which a plain
    // true or false check would hide.
    if (Vector3::Distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// One eye as the faces build it: three lid pictures and an eyeball.
struct Eye {
    // These are plain pointers into the face built last. MakeFace overwrites all five for both
    // eyes, and after DestroyImmediate(face) they must not be used until MakeFace has run again.
    EyeBase* base = nullptr;
    GameObject* halfOpen = nullptr;
    GameObject* keepOpen = nullptr;
    GameObject* closed = nullptr;
    EyeBall* ball = nullptr;
};

class EyesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject* managerObject = GameObject::Create("GameManager");
        managerObject->SetActive(false);  // not started: it builds no level of its own
        gm = managerObject->AddComponent<GameManager>();
        // The static pointer is set by hand here and cleared in TearDown, so a later test cannot
        // reach this test's manager through it.
        GameManager::instance = gm;
        tool = GameObject::Create("Tool");
    }
    void TearDown() override {
        GameManager::instance = nullptr;
        GameTest::TearDown();
    }

    // A face with its level runtime and a pair of eyes, shown at once unless
    // `show` is clear (so a test can change them before they first wake).
    Eyes* MakeFace(FaceType faceType, bool show = true) {
        face = GameObject::Create("Face");
        // The face stays inactive while its parts are added, so nothing wakes before faceType is
        // set and the lids and eyeballs are wired. Components that woke earlier would take their
        // first look from a half-built eye.
        face->SetActive(false);
        face->AddComponent<LevelItem>()->faceType = faceType;
        GameObject* eyesObject = GameObject::Create("EYE", face->transform());
        eyes = eyesObject->AddComponent<Eyes>();
        // The loop runs over pointers to the fixture's own members, so it fills left and right in
        // place. The left eye comes first and so is the first entry of eyeBases.
        for (Eye* e : {&left, &right}) {
            GameObject* eyeObject = GameObject::Create(e == &left ? "LeftEye" : "RightEye", eyesObject->transform());
            e->base = eyeObject->AddComponent<EyeBase>();
            e->halfOpen = GameObject::Create("HalfOpen", eyeObject->transform());
            e->keepOpen = GameObject::Create("FullOpen", eyeObject->transform());
            e->closed = GameObject::Create("Closed", eyeObject->transform());
            GameObject* ballObject = GameObject::Create("Eyeball", eyeObject->transform());
            // The position is set before the EyeBall is added and wakes, because the eyeball takes
            // the place where it was made as its rest position. Moved later, the ball would rest
            // somewhere other than kRest.
            ballObject->transform()->SetLocalPosition(kRest);
            e->ball = ballObject->AddComponent<EyeBall>();
            e->base->go_halfOpen = e->halfOpen;
            e->base->go_keepOpen = e->keepOpen;
            e->base->go_closeEyes = e->closed;
            e->base->eyeBall = e->ball;
            eyes->eyeBases.emplace_back(e->base);
        }
        if (show) face->SetActive(true);
        return eyes;
    }

    // Each lid picture is compared with one state, so for a valid state exactly one of the three
    // may be active. The eyeball is expected with both open states and hidden with closeEyes.
    void ExpectLids(EyesState state) {
        for (const Eye* e : {&left, &right}) {
            EXPECT_EQ(e->halfOpen->activeSelf(), state == EyesState::halfOpen);
            EXPECT_EQ(e->keepOpen->activeSelf(), state == EyesState::keepOpen);
            EXPECT_EQ(e->closed->activeSelf(), state == EyesState::closeEyes);
            EXPECT_EQ(e->ball->gameObject()->activeSelf(), state != EyesState::closeEyes);
        }
    }
    // The position is local to the eye, so it compares directly with kRest wherever the face
    // stands.
    Vector3 BallAt(const Eye& e) const { return e.ball->transform()->localPosition(); }

    // Both x and y differ from zero, so a ball wrongly put at the eye's origin is not mistaken for
    // one at rest.
    static constexpr Vector3 kRest{0.1f, -0.05f, 0.0f};
    GameManager* gm = nullptr;
    GameObject* tool = nullptr;
    GameObject* face = nullptr;
    Eyes* eyes = nullptr;
    Eye left, right;
};

TEST_F(EyesTest, EachLidStateShowsItsPictureAndHidesTheEyeballWhenClosed) {
    MakeFace(FaceType::KoreaGirlFace);
    // Closed twice, then open again: every state from every other.
    for (EyesState state : {EyesState::keepOpen, EyesState::closeEyes, EyesState::closeEyes, EyesState::halfOpen,
                            EyesState::closeEyes, EyesState::keepOpen, EyesState::halfOpen}) {
        SCOPED_TRACE(engine::EnumName(state));
        eyes->ChangeEyesState(state);
        EXPECT_EQ(eyes->eyesState, state);
        ExpectLids(state);
        // The lids are checked before and after a frame: the request must act at once, and the
        // refresh on the next frame must not undo it.
        Frames(1);
        ExpectLids(state);
    }
}

TEST_F(EyesTest, TheTigerStartsWithItsEyesKeptOpenEveryOtherFaceHalfOpen) {
    struct Case {
        FaceType face;
        EyesState first;
    };
    for (const Case& c : {Case{FaceType::AnimalTigerFace, EyesState::keepOpen},
                          Case{FaceType::AnimalRabbitFace, EyesState::halfOpen},
                          Case{FaceType::KoreaGirlFace, EyesState::halfOpen},
                          Case{FaceType::AfricaManFace, EyesState::halfOpen}}) {
        SCOPED_TRACE(engine::EnumName(c.face));
        MakeFace(c.face, false);
        // Values that differ from the expected first look are planted before the face wakes, in
        // the eyes and in one eyeball. The checks below then prove that waking sets the states and
        // does not merely leave defaults alone.
        eyes->eyesState = EyesState::closeEyes;
        eyes->eyeballState = EyeballState::eyeMovement;
        left.ball->eyeballState = EyeballState::eyeMovement;
        face->SetActive(true);
        EXPECT_EQ(eyes->eyesState, c.first);
        ExpectLids(c.first);
        EXPECT_EQ(eyes->eyeballState, EyeballState::eyesFix);
        EXPECT_EQ(left.ball->eyeballState, EyeballState::eyesFix);
        // The face goes before the next round, since MakeFace overwrites the pointers to it and
        // the old face would otherwise stay in the scene.
        engine::DestroyImmediate(face);
    }
}

TEST_F(EyesTest, GeneratedFacesOpenTheirEyesAsTheirKindDoes) {
    for (const auto& [name, lid] : {std::pair<std::string, std::string>{"AnimalTigerFace", "FullOpen"},
                                    std::pair<std::string, std::string>{"KoreaGirlFace", "HalfOpen"}}) {
        SCOPED_TRACE(name);
        auto original = engine::Resources::Load<GameObject>("Prefab/Face/" + name);
        ASSERT_NE(original, nullptr);
        // A copy is shown and destroyed, so the loaded original stays unchanged for whoever loads
        // it next.
        GameObject* copy = engine::Instantiate(original.get());
        copy->SetActive(true);
        for (const char* eye : {"Face/EYE/LeftEye/", "Face/EYE/RightEye/"})
            for (const char* state : {"HalfOpen", "FullOpen", "Closed"}) {
                engine::Transform* t = copy->transform()->Find(std::string(eye) + state);
                ASSERT_NE(t, nullptr) << eye << state;
                // Comparing a std::string with the state name goes by content, so just the one
                // picture named by lid is expected active, and the other two must be off.
                EXPECT_EQ(t->gameObject()->activeSelf(), lid == state) << eye << state;
            }
        engine::DestroyImmediate(copy);
    }
}

TEST_F(EyesTest, TheStoredStatesWinOverAnythingElseEachFrame) {
    MakeFace(FaceType::KoreaGirlFace);
    eyes->ChangeEyesState(EyesState::closeEyes);
    eyes->ChangeEyeballState(EyeballState::eyeMovement);
    // Something else opens a lid and stills an eyeball.
    left.halfOpen->SetActive(true);
    right.ball->gameObject()->SetActive(true);
    // This sets the eyeball directly, past the Eyes component, whose own stored state stays
    // eyeMovement. One frame must hand that stored state down again.
    right.ball->SetEyeBallState(EyeballState::eyesFix);
    Frames(1);
    ExpectLids(EyesState::closeEyes);
    EXPECT_EQ(right.ball->eyeballState, EyeballState::eyeMovement);
}

TEST_F(EyesTest, EyeballsLookTowardTheToolOrRest) {
    struct Case {
        const char* what;
        EyeballState state;
        bool hasTool;
        Vector3 toolAt;
        // The expected offset from rest is 0.2 along the direction of the tool's position. For {3,
        // 4, 0} the length is 5, the direction {0.6, 0.8} and the shift {0.12, 0.16}; at {-40, 0,
        // 0} it is still just 0.2. The direction counts from the origin, not from the eyeball: the
        // balls rest at x 0.1, yet a tool at {0, 3, 0} shifts them without any x part. A tool at
        // the origin has no direction and gives no shift.
        Vector3 shift;
    };
    const Case cases[] = {
        {"tool straight above", EyeballState::eyeMovement, true, {0, 3, 0}, {0, 0.2f, 0}},
        {"tool up and right", EyeballState::eyeMovement, true, {3, 4, 0}, {0.12f, 0.16f, 0}},
        {"tool far left", EyeballState::eyeMovement, true, {-40, 0, 0}, {-0.2f, 0, 0}},
        {"tool at the origin", EyeballState::eyeMovement, true, {0, 0, 0}, {0, 0, 0}},
        {"no tool in hand", EyeballState::eyeMovement, false, {0, 3, 0}, {0, 0, 0}},
        {"resting eyes", EyeballState::eyesFix, true, {0, 3, 0}, {0, 0, 0}},
    };
    MakeFace(FaceType::KoreaGirlFace);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool->transform()->SetPosition(c.toolAt);
        // A null ToolTrans stands for an empty hand; the eyeballs must then rest even though their
        // state is still eyeMovement.
        gm->ToolTrans = c.hasTool ? tool->transform() : nullptr;
        eyes->ChangeEyeballState(c.state);
        Frames(1);
        EXPECT_TRUE(Near(BallAt(left), kRest + c.shift));
        EXPECT_TRUE(Near(BallAt(right), kRest + c.shift));
    }
    // Back to rest once the tool's work is done.
    eyes->ChangeEyeballState(EyeballState::eyesFix);
    Frames(1);
    EXPECT_TRUE(Near(BallAt(left), kRest));
}

TEST_F(EyesTest, ReopenedEyesShowTheirEyeballsWhereTheyBelong) {
    MakeFace(FaceType::KoreaGirlFace);
    gm->ToolTrans = tool->transform();
    // The tool is above while the eyes are closed and moves to the left before they reopen. An
    // eyeball that kept an old target would show up 0.2 too high instead of 0.2 to the left.
    tool->transform()->SetPosition({0, 5, 0});
    eyes->ChangeEyesState(EyesState::closeEyes);
    eyes->ChangeEyeballState(EyeballState::eyeMovement);
    Frames(2);
    EXPECT_FALSE(left.ball->gameObject()->activeSelf());
    // Reopened while following: in place at once, before the next frame.
    tool->transform()->SetPosition({-5, 0, 0});
    eyes->ChangeEyesState(EyesState::halfOpen);
    EXPECT_TRUE(left.ball->gameObject()->activeSelf());
    EXPECT_TRUE(Near(BallAt(left), kRest + Vector3{-0.2f, 0, 0}));
    // Closed and reopened at rest.
    eyes->ChangeEyesState(EyesState::closeEyes);
    // The state changes while the eyes are closed, after the ball was last seen shifted to the
    // left. Reopening must therefore place it by the new state, with no frame run in between.
    eyes->ChangeEyeballState(EyeballState::eyesFix);
    eyes->ChangeEyesState(EyesState::keepOpen);
    EXPECT_TRUE(Near(BallAt(right), kRest));
}

TEST_F(EyesTest, ALevelCanMoveTheRestPositionToTheAuthoredOne) {
    MakeFace(FaceType::KoreaGirlFace);
    EXPECT_TRUE(Near(left.ball->defaultPos, kRest)) << "the rest position starts where the eyeball was made";
    left.ball->TruePos = {0.3f, -0.1f};
    // RestartTruePos turns the two numbers of TruePos into defaultPos, with z at 0. The right eye
    // is not touched and must keep kRest, since the rest position belongs to each eyeball.
    left.ball->RestartTruePos();
    EXPECT_TRUE(Near(left.ball->defaultPos, {0.3f, -0.1f, 0}));
    Frames(1);
    EXPECT_TRUE(Near(BallAt(left), {0.3f, -0.1f, 0}));
    EXPECT_TRUE(Near(BallAt(right), kRest));

    // Set before the eyeball first wakes: its first activation keeps it.
    engine::DestroyImmediate(face);
    MakeFace(FaceType::KoreaGirlFace, false);
    right.ball->TruePos = {-0.2f, 0.25f};
    // Here the call comes before the first waking, which would otherwise take the place where the
    // ball was made, kRest, as the rest position. The value set by the level has to win.
    right.ball->RestartTruePos();
    face->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Near(BallAt(right), {-0.2f, 0.25f, 0}));
}

TEST_F(EyesTest, AFaceThatDrivesItsOwnEyesOnlyPassesStatesOnRequest) {
    MakeFace(FaceType::KoreaGirlFace, false);
    // The flag must be set before the face is shown, because waking already acts on it: it turns
    // the eyeball components off and leaves the lids as they are.
    eyes->isCustom = true;
    face->SetActive(true);
    EXPECT_FALSE(left.ball->enabled());
    EXPECT_FALSE(right.ball->enabled());
    // Lids untouched on waking; set only when asked.
    EXPECT_TRUE(left.halfOpen->activeSelf() && left.keepOpen->activeSelf() && left.closed->activeSelf());
    eyes->ChangeEyesState(EyesState::keepOpen);
    ExpectLids(EyesState::keepOpen);
    // No refresh each frame, and the eyeballs no longer move.
    left.closed->SetActive(true);
    gm->ToolTrans = tool->transform();
    tool->transform()->SetPosition({0, 4, 0});
    eyes->ChangeEyeballState(EyeballState::eyeMovement);
    Frames(2);
    // On an ordinary face one frame would switch this lid off again, since the stored state is
    // keepOpen. Here it stays on, which shows that no refresh runs.
    EXPECT_TRUE(left.closed->activeSelf());
    EXPECT_TRUE(Near(BallAt(left), kRest));
}

TEST_F(EyesTest, EyesWithoutEyeBasesIgnoreEveryRequest) {
    GameObject* object = GameObject::Create("EYE");
    auto* lone = object->AddComponent<Eyes>();
    // Both starting values differ from the ones requested below, so a request that was stored in
    // spite of the empty eye list would be seen.
    lone->eyesState = EyesState::keepOpen;
    lone->eyeballState = EyeballState::eyeMovement;
    lone->ChangeEyesState(EyesState::closeEyes);
    lone->ChangeEyeballState(EyeballState::eyesFix);
    Frames(2);
    EXPECT_EQ(lone->eyesState, EyesState::keepOpen);
    EXPECT_EQ(lone->eyeballState, EyeballState::eyeMovement);
}

TEST_F(EyesTest, AnEyeWithMissingPartsSwitchesWhatItHas) {
    MakeFace(FaceType::KoreaGirlFace, false);
    left.base->go_closeEyes = nullptr;
    left.base->eyeBall = nullptr;
    engine::DestroyImmediate(right.base->gameObject());  // its reference reads as none now
    // The capture starts before the face is shown, so a message given on the first waking is
    // counted as well.
    engine::Debug::Capture log;
    face->SetActive(true);
    Frames(3);
    eyes->ChangeEyesState(EyesState::closeEyes);
    Frames(3);
    // The state is stored although the left eye has no closed picture. That eye just loses both
    // open lids and shows none.
    EXPECT_EQ(eyes->eyesState, EyesState::closeEyes);
    EXPECT_FALSE(left.halfOpen->activeSelf());
    EXPECT_FALSE(left.keepOpen->activeSelf());
    EXPECT_TRUE(left.ball->gameObject()->activeSelf()) << "an eyeball the eye does not know is left alone";
    // Said once, naming the eye and what it lacks, not on every frame.
    int lines = 0;
    for (const auto& line : log.lines())
        if (line.text.find("LeftEye") != std::string::npos) ++lines;
    // The eye is switched on waking, on the request and over six frames, yet one line may name it.
    // That same log must mention both missing parts.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("go_closeEyes"));
    EXPECT_TRUE(log.Contains("eyeBall"));
}

TEST_F(EyesTest, AnUnknownStateIsLoggedAndReadAsTheUsualOne) {
    MakeFace(FaceType::KoreaGirlFace);
    // The eyeballs are set to follow first, so that falling back to eyesFix is a visible change
    // and not the state they woke with.
    eyes->ChangeEyeballState(EyeballState::eyeMovement);
    engine::Debug::Capture log;
    eyes->ChangeEyesState(static_cast<EyesState>(7));
    EXPECT_EQ(eyes->eyesState, EyesState::halfOpen);
    ExpectLids(EyesState::halfOpen);
    eyes->ChangeEyeballState(static_cast<EyeballState>(-1));
    EXPECT_EQ(eyes->eyeballState, EyeballState::eyesFix);
    EXPECT_TRUE(log.Contains("unknown lid state 7"));
    EXPECT_TRUE(log.Contains("unknown eyeball state -1"));
}

}  // namespace
}  // namespace salon
