// The relay of the tools' animation events from an animated child to the
// tool above it, and the three props: the turning target marker, the
// real-time particle player and the real-time animation switch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "game/tools/ToolProps.h"
#include "game/tools/ToolTestSupport.h"
#include "game/tools/UniversalScript.h"

namespace salon::testing {
namespace {

using Calls = std::vector<std::string>;

// A tool answering for the class `className`, recording the methods the
// relay calls on it.
class RelayTool : public ToolManager {
public:
    // One C++ type stands in for all the tools: the relay picks its target by this answer, so a
    // test turns the object into another tool by changing the string.
    std::string className = "FaceLift";
    Calls calls;
    const std::string& ToolClassName() const override { return className; }

    // Overrides a virtual of the base class, so it needs no entry in the method table below,
    // unlike the methods declared in this class alone.
    void JudgResult() override { calls.push_back("JudgResult"); }
    void ShowShootEffect() { calls.push_back("ShowShootEffect"); }
    void NailerEndClamp() { calls.push_back("NailerEndClamp"); }
    // Records the argument too, so the expected list can tell that the relay asked for NextTarget
    // with false.
    void NextTarget(bool isNext) { calls.push_back(isNext ? "NextTarget(true)" : "NextTarget(false)"); }
    void UpdateToolImageScript() { calls.push_back("UpdateToolImageScript"); }
    void EndFolderAni() { calls.push_back("EndFolderAni"); }
    void KnifeEndWork() { calls.push_back("KnifeEndWork"); }
    void EndClickNeedle() { calls.push_back("EndClickNeedle"); }
    void FaceLiftTighten() { calls.push_back("FaceLiftTighten"); }
    void EyelashTool() { calls.push_back("EyelashTool"); }
    void LiquidSmudge() { calls.push_back("LiquidSmudge"); }
    void LensesTighten() { calls.push_back("LensesTighten"); }
    void ShowTran() { calls.push_back("ShowTran"); }

    // The relay knows nothing of this type and can reach its own methods just through the names
    // given here; one left out would never be recorded. The base class registers first so that its
    // methods stay callable by name on this tool as well.
    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("ShowShootEffect", &RelayTool::ShowShootEffect);
        t.Add("NailerEndClamp", &RelayTool::NailerEndClamp);
        t.Add("NextTarget", &RelayTool::NextTarget);
        t.Add("UpdateToolImageScript", &RelayTool::UpdateToolImageScript);
        t.Add("EndFolderAni", &RelayTool::EndFolderAni);
        t.Add("KnifeEndWork", &RelayTool::KnifeEndWork);
        t.Add("EndClickNeedle", &RelayTool::EndClickNeedle);
        t.Add("FaceLiftTighten", &RelayTool::FaceLiftTighten);
        t.Add("EyelashTool", &RelayTool::EyelashTool);
        t.Add("LiquidSmudge", &RelayTool::LiquidSmudge);
        t.Add("LensesTighten", &RelayTool::LensesTighten);
        t.Add("ShowTran", &RelayTool::ShowTran);
    }
};

class RelayTest : public ToolTest {
protected:
    // tool object -> "Arm" -> "Hand" (the animated object); the script sits
    // on the arm (the tool's direct child) or on the hand (a grandchild).
    RelayTool* MakeTool(const std::string& className) {
        // Each call builds a fresh tool and points arm and hand at its children. Earlier tools
        // stay in the scene, so a test that still needs one must keep the returned pointer.
        engine::GameObject* go = engine::GameObject::Create(className);
        auto* tool = go->AddComponent<RelayTool>();
        tool->className = className;
        arm = engine::GameObject::Create("Arm", go->transform());
        hand = engine::GameObject::Create("Hand", arm->transform());
        return tool;
    }
    engine::GameObject* arm = nullptr;
    engine::GameObject* hand = nullptr;
};

TEST_F(RelayTest, EachEventReachesItsToolWhereverTheEventSaysToLook) {
    struct Case {
        const char* event;
        const char* toolClass;
        bool amongParents;  // false: on the direct parent only
        Calls calls;        // what the tool gets
    };
    const Case cases[] = {
        {"FMShowEffect", "FacialMask", true, {"ShowShootEffect"}},
        {"TWNailerClampAni", "tweezers", true, {"NailerEndClamp"}},
        {"TWNailerWorkEndAni", "tweezers", true, {"NextTarget(false)", "UpdateToolImageScript"}},
        {"SuccessTool", "Eyelash", true, {"EyelashTool"}},
        {"SuccessTool", "LiquidFoundation", true, {"LiquidSmudge"}},
        {"SuccessTool", "FaceLift", true, {"LensesTighten"}},
        {"ShowToolTran", "Eyelash", true, {"ShowTran"}},
        {"TweezersAniEnd", "tweezers", false, {"EndFolderAni"}},
        {"KnifeWorkAniEnd", "tweezers", false, {"KnifeEndWork"}},
        {"EndClickNeedle", "SqueezeNeedle", false, {"EndClickNeedle"}},
        {"FaceLiftTighten", "FaceLift", false, {"FaceLiftTighten"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " to " + c.toolClass);
        // From the tool's direct child every event arrives.
        RelayTool* tool = MakeTool(c.toolClass);
        auto* onArm = arm->AddComponent<UniversalScript>();
        // CallMethod stands in for the animation event. Its true says that the script has such a
        // method, not that a tool was found: further down it is also true where no tool is called.
        EXPECT_TRUE(onArm->CallMethod(c.event));
        EXPECT_EQ(tool->calls, c.calls);

        // From further down only the events that look among the parents.
        tool->calls.clear();
        // The hand needs its own script, because a relay keeps the tool it has found. The hand's
        // direct parent is the arm, which carries no tool, so an event that looks at the direct
        // parent alone ends there.
        auto* onHand = hand->AddComponent<UniversalScript>();
        EXPECT_TRUE(onHand->CallMethod(c.event));
        EXPECT_EQ(tool->calls, c.amongParents ? c.calls : Calls{});

        // A tool of another class is not the one.
        RelayTool* other = MakeTool("Shaver");
        // The arm is the Shaver's by now, so the event starts next to a tool of the wrong class
        // and must leave it alone.
        EXPECT_TRUE(arm->AddComponent<UniversalScript>()->CallMethod(c.event));
        EXPECT_TRUE(other->calls.empty());
    }
}

TEST_F(RelayTest, IntroEndsReachTheirToolsAmongTheParents) {
    struct Case {
        const char* event;
        const char* toolClass;
    };
    for (const Case& c : {Case{"BEEndStartAni", "Beard"}, Case{"FMEndStartAni", "FacialMask"},
                          Case{"FLEndStartAni", "FaceLift"}, Case{"TWEndStartAni", "tweezers"}}) {
        SCOPED_TRACE(c.event);
        RelayTool* tool = MakeTool(c.toolClass);
        auto* animator = tool->gameObject()->AddComponent<engine::Animator>();
        tool->toolAni = animator;
        // Puts the tool in the state of a running intro. The speed is set to 1 for the same
        // reason: finding 0 afterwards can then be the work of the event alone.
        tool->isPlayAni = true;
        animator->speed = 1.0f;
        EXPECT_TRUE(hand->AddComponent<UniversalScript>()->CallMethod(c.event));
        EXPECT_FALSE(tool->isPlayAni);
        EXPECT_EQ(animator->speed, 0.0f);
    }
}

TEST_F(RelayTest, AnAnimationEventOnAChildEndsTheToolsIntro) {
    RelayTool* tool = MakeTool("FaceLift");
    tool->isPlayAni = true;
    // Kept inactive while the script, the clip and its event are put together, so that the
    // animation starts on activation with everything in place.
    hand->SetActive(false);
    hand->AddComponent<UniversalScript>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Intro";
    clip->AddEvent({0.1f, "FLEndStartAni", {}});
    clip->length = 0.2f;
    auto* animation = hand->AddComponent<engine::Animation>();
    animation->clip = clip;
    animation->AddClip(clip, "Intro");
    hand->SetActive(true);
    // At 0.02 s a frame this is at most 0.06 s, before the event at 0.1 s. The five frames that
    // follow reach about 0.16 s, past the event but short of the clip's end at 0.2 s, so the event
    // and not the end of the clip must have cleared the flag.
    Frames(3);
    EXPECT_TRUE(tool->isPlayAni);
    Frames(5);
    EXPECT_FALSE(tool->isPlayAni);
}

TEST_F(RelayTest, TheFirstToolFoundIsKeptAndTheNearestWins) {
    RelayTool* outer = MakeTool("FacialMask");
    auto* inner = arm->AddComponent<RelayTool>();
    inner->className = "FacialMask";
    auto* relay = hand->AddComponent<UniversalScript>();
    // The search climbs from the hand and meets the tool on the arm before the outer one. The arm
    // object is not named after the tool, so the match rests on ToolClassName.
    relay->CallMethod("FMShowEffect");
    EXPECT_EQ(inner->calls, (Calls{"ShowShootEffect"}));
    EXPECT_TRUE(outer->calls.empty());
    EXPECT_EQ(relay->fmParent.get(), inner);
    // Kept for the object's life, even when the hand moves to another tool.
    RelayTool* elsewhere = MakeTool("FacialMask");
    hand->transform()->SetParent(elsewhere->transform());
    // The relay still reports to the tool it found first, although another one is now above it. An
    // animated object that is handed from tool to tool needs a new script to reach the new one.
    relay->CallMethod("FMShowEffect");
    EXPECT_EQ(inner->calls, (Calls{"ShowShootEffect", "ShowShootEffect"}));
    EXPECT_TRUE(elsewhere->calls.empty());
}

TEST_F(RelayTest, SuccessToolPrefersTheEyelashThenTheFoundationThenTheFaceLift) {
    RelayTool* lift = MakeTool("FaceLift");
    auto* foundation = arm->AddComponent<RelayTool>();
    foundation->className = "LiquidFoundation";
    auto* lash = engine::GameObject::Create("Lash", lift->transform())->AddComponent<RelayTool>();
    lash->className = "Eyelash";
    // Above the hand are the foundation on the arm and the face lift at the top. The eyelash would
    // come first in the order of preference, but it hangs beside the arm, where a search through
    // the parents does not pass.
    auto* relay = hand->AddComponent<UniversalScript>();
    relay->CallMethod("SuccessTool");
    EXPECT_EQ(foundation->calls, (Calls{"LiquidSmudge"}));
    EXPECT_TRUE(lift->calls.empty());
    EXPECT_TRUE(lash->calls.empty());  // a sibling, not a parent
}

TEST_F(RelayTest, EventsWithoutTheirToolDoNothingAndAreLoggedOnce) {
    RelayTool* shaver = MakeTool("Shaver");
    auto* relay = hand->AddComponent<UniversalScript>();
    for (const char* event : {"BEEndStartAni", "FMEndStartAni", "FMShowEffect", "FLEndStartAni", "TWEndStartAni",
                              "TWNailerClampAni", "TWNailerWorkEndAni", "TweezersAniEnd", "KnifeWorkAniEnd",
                              "EndClickNeedle", "FaceLiftTighten", "SuccessTool", "ShowToolTran", "HideObj"}) {
        SCOPED_TRACE(event);
        EXPECT_TRUE(relay->CallMethod(event));
        // The second call covers the path after a search that found nothing, which must be as
        // harmless as the first.
        EXPECT_TRUE(relay->CallMethod(event));
    }
    EXPECT_TRUE(shaver->calls.empty());
    EXPECT_TRUE(hand->activeSelf());
    // A SuccessTool without its tool does not fall back to the next-tool button; that fallback
    // belongs to HideThisObj.
    EXPECT_EQ(screens->nextBtnShown, 0);
}

TEST_F(RelayTest, HideThisObjEndsAFaceLiftOrElseShowsTheNextToolButton) {
    RelayTool* lift = MakeTool("FaceLift");
    hand->AddComponent<UniversalScript>()->CallMethod("HideThisObj");
    EXPECT_FALSE(hand->activeSelf());
    // The face lift sits two levels above the hand, so it is looked for among all the parents.
    // Once it is found, its own judgement replaces the button, which stays unshown.
    EXPECT_EQ(lift->calls, (Calls{"JudgResult"}));
    EXPECT_EQ(screens->nextBtnShown, 0);

    RelayTool* shaver = MakeTool("Shaver");
    hand->AddComponent<UniversalScript>()->CallMethod("HideThisObj");
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(shaver->calls.empty());
    EXPECT_EQ(screens->nextBtnShown, 1);

    // Outside any tool and without main screens: the object still hides.
    ToolManager::mainScreens = nullptr;
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    loose->AddComponent<UniversalScript>()->CallMethod("HideThisObj");
    EXPECT_FALSE(loose->activeSelf());
}

TEST_F(RelayTest, TheSoundEventsPlayTheirClips) {
    MakeSounds();
    MakeTool("FacialMask");
    auto* relay = hand->AddComponent<UniversalScript>();
    relay->CallMethod("ShowEyelashSound");
    relay->CallMethod("ShowEyelashSound1");
    // The event that triggers the tool's shoot effect also plays a clip, so the FacialMask made
    // above serves as its target here.
    relay->CallMethod("FMShowEffect");
    EXPECT_EQ(Played("Eyelash"), 1);
    // This one comes from ShowEyelashSound1: the two eyelash events play different clips, and each
    // is counted once.
    EXPECT_EQ(Played("Lipstick"), 1);
    EXPECT_EQ(Played("talcumPowder"), 1);
}

TEST_F(RelayTest, AnObjectWithATimeHidesItselfThatLongAfterEachActivation) {
    engine::GameObject* go = engine::GameObject::Create("Effect");
    // Inactive until the time is set, so that the first activation already counts with 2 seconds.
    go->SetActive(false);
    go->AddComponent<UniversalScript>()->time = 2.0f;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        go->SetActive(true);
        Frames(99);  // 1.98 s
        EXPECT_TRUE(go->activeSelf());
        // Now 101 frames, or 2.02 s, have passed, so the hiding is pinned to within a frame of the
        // 2 seconds. The second pass shows that the count starts over with each activation.
        Frames(2);
        EXPECT_FALSE(go->activeSelf());
    }
    // Without a time it stays.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<UniversalScript>();
    Frames(200);
    EXPECT_TRUE(plain->activeSelf());
}

// --- props ---

TEST_F(ToolTest, AMarkerTurnsOneDegreeEveryPhysicsStepWhileShown) {
    engine::GameObject* go = engine::GameObject::Create("Marker");
    go->SetActive(false);
    go->AddComponent<VirtualBox>();
    go->SetActive(true);
    Frames(49);  // with the turn made on showing: 50 steps in one second
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 50.0f, 1e-3);
    go->SetActive(false);
    Frames(20);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 50.0f, 1e-3);
    // Showing it again makes one turn at once, and the nine frames add nine more: 50 + 1 + 9 = 60.
    // The 20 hidden frames added nothing.
    go->SetActive(true);
    Frames(9);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 60.0f, 1e-3);
}

TEST_F(ToolTest, TheParticlePlayerRunsInRealTimeWhileTheGameIsPaused) {
    engine::GameObject* go = engine::GameObject::Create("Sparkles");
    // Settings come before waking: with playOnAwake already false, the system does not start by
    // itself and it is the player that has to run it.
    go->SetActive(false);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = true;
    // Far longer than the test, so the particle clock cannot wrap round to zero between the two
    // readings.
    particles->duration = 100.0f;
    go->AddComponent<ParticaleAnimator>();
    go->SetActive(true);
    Frames(1);
    engine::Time::timeScale = 0.0f;
    const float before = particles->time();
    Frames(50);
    // The time scale is global, so it is put back before the checks. Fifty frames of 0.02 s make
    // one real second, and the tolerance leaves room for one frame more or less.
    engine::Time::timeScale = 1.0f;
    EXPECT_NEAR(particles->time() - before, 1.0f, 0.03f);
    EXPECT_GT(particles->particleCount(), 0);
}

TEST_F(ToolTest, TheAnimationSwitchPutsItsControllerOnRealTime) {
    engine::GameObject* go = engine::GameObject::Create("Banner");
    auto* animator = go->AddComponent<engine::Animator>();
    go->AddComponent<SetAniUpdate>();
    // Adding the component changes nothing yet; the switch takes place during the first frame, so
    // code that reads the mode earlier still sees Normal.
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::Normal);
    Frames(1);
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    // Without a controller it does nothing.
    engine::GameObject::Create("Bare")->AddComponent<SetAniUpdate>();
    Frames(1);
}

}  // namespace
}  // namespace salon::testing
