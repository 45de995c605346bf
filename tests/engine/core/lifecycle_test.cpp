// The order in which the frame loop calls components, in the situations the
// game runs into: objects created inactive, switched off mid-routine,
// destroyed mid-frame, created from Start, moved under inactive parents.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Recorder components append "label.Callback" lines to g_log. The LifecycleTest cases build a
// small scene with MakeRecorder, drive it with Frames or direct SetActive, SetEnabled and Destroy
// calls, and compare the log with the sequence they expect. Because that comparison covers order
// and content, a test clears the log before the part it wants to look at. FixedStepTest works
// without the fixture and counts physics steps instead, and Builder checks objects made in the
// middle of an activation.
std::vector<std::string> g_log;
// Read by the initializer of Recorder::label when a component is constructed, so it must be set
// before AddComponent. A Recorder made without MakeRecorder takes whatever label was set last.
std::string g_nextLabel = "R";

class Recorder : public Component {
public:
    std::string label = g_nextLabel;
    // Both hooks run after their callback has logged its own line, so whatever they cause appears
    // behind it: an object made in A's onStart logs "B.Awake" after "A.Start". An empty hook is
    // skipped.
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Start() override {
        g_log.push_back(label + ".Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { g_log.push_back(label + ".FixedUpdate"); }
    void Update() override {
        g_log.push_back(label + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

// Switches the object off before the component is added, so with active = false nothing is logged
// until a later SetActive(true). The returned pointer does not own the component and dangles once
// the object is destroyed.
Recorder* MakeRecorder(const std::string& label, bool active = true, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(label, parent);
    if (!active) go->SetActive(false);
    g_nextLabel = label;  // Awake already logs under this name
    return go->AddComponent<Recorder>();
}

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::fixedDeltaTime = 100.0f;  // no physics steps in these scenarios
        // Cleared after the base setup, so nothing logged before this point reaches a test's
        // expectations.
        g_log.clear();
    }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectRunsAwakeEnableAtOnceThenStartBeforeFirstUpdate) {
    MakeRecorder("A");
    EXPECT_EQ(g_log, (Log{"A.Awake", "A.OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (Log{"A.Start", "A.Update", "A.LateUpdate"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (Log{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, CreatedInactiveWakesOnlyWhenActivated) {
    Recorder* r = MakeRecorder("A", false);
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    r->gameObject()->SetActive(true);
    EXPECT_EQ(g_log, (Log{"A.Awake", "A.OnEnable"}));
    g_log.clear();
    // Off and on again before any frame has run: Start is still outstanding, and the frame below
    // delivers it once, after the second OnEnable.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    EXPECT_EQ(g_log, (Log{"A.OnDisable", "A.OnEnable"})) << "Awake runs once, OnEnable on every activation";
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (Log{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveWithTheCurrentValueDoesNothing) {
    Recorder* r = MakeRecorder("A");
    g_log.clear();
    r->gameObject()->SetActive(true);
    EXPECT_TRUE(g_log.empty());
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(false);
    EXPECT_EQ(g_log, (Log{"A.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAfterTheUpdatePass) {
    Recorder* a = MakeRecorder("A");
    Recorder* b = MakeRecorder("B");
    // The raw pointer b dangles after the frame, so only a Ref can be asked whether B is gone.
    Ref<Recorder> bRef = b;
    a->onUpdate = [&](Recorder&) { Destroy(b->gameObject()); };
    Frames(1);  // Start + first Update, where A destroys B
    EXPECT_EQ(bRef.get(), nullptr);
    // B still has its Update of that pass, and is gone before LateUpdate.
    Log expected{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                 "A.Update", "B.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"};
    EXPECT_EQ(g_log, expected);
    g_log.clear();
    // The hook uses b, which now points at a destroyed component, so it has to go before another
    // frame runs.
    a->onUpdate = nullptr;
    Frames(1);
    EXPECT_EQ(g_log, (Log{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectInstantiatedFromStartIsAwakeAtOnceAndStartsBeforeItsFirstUpdate) {
    Recorder* a = MakeRecorder("A");
    // B joins the Start pass that is already running, which is why B.Start comes before A.Update
    // and B takes part in the first Update pass.
    a->onStart = [](Recorder&) { MakeRecorder("B"); };
    Frames(1);
    Log expected{"A.Awake", "A.OnEnable", "A.Start", "B.Awake", "B.OnEnable",
                 "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    Recorder* a = MakeRecorder("A");
    // Limits the hook to one B; without it A would make another in the second frame, whose log is
    // compared.
    bool made = false;
    a->onUpdate = [&](Recorder&) {
        if (!made) MakeRecorder("B");
        made = true;
    };
    Frames(1);
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (Log{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBack) {
    Recorder* parent = MakeRecorder("P", false);
    Recorder* child = MakeRecorder("C");
    g_log.clear();
    child->transform()->SetParent(parent->transform());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_EQ(g_log, (Log{"C.OnDisable"}));
    g_log.clear();
    // C woke when it was created, so it only gets OnEnable here. P was off before its component
    // was added and therefore wakes first.
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(g_log, (Log{"P.Awake", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsObject) {
    Recorder* a = MakeRecorder("A");
    Frames(1);
    g_log.clear();
    a->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(g_log, (Log{"A.OnDisable"}));
    g_log.clear();
    // Start was used up in the first frame, so enabling again brings OnEnable and no second Start.
    a->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(g_log, (Log{"A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentRunsDisableThenDestroyForTheWholeTree) {
    Recorder* p = MakeRecorder("P");
    MakeRecorder("C", true, p->transform());
    Frames(1);
    g_log.clear();
    Destroy(p->gameObject());
    Frames(1);
    // Destroy waits until the Update pass is over, hence the two Update lines and no LateUpdate.
    // The whole tree is disabled before the first OnDestroy, parent before child both times.
    Log expected{"P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, NeverActivatedObjectIsDestroyedWithoutCallbacks) {
    Recorder* r = MakeRecorder("A", false);
    Destroy(r->gameObject());
    Frames(1);
    EXPECT_TRUE(g_log.empty()) << "OnDestroy only follows an Awake";
}

TEST(FixedStepTest, PhysicsStepsComeFromAnAccumulator) {
    Engine::Shutdown();
    RegisterEngineTypes();
    Engine::SetFixedFrameTime(0.05f);
    int steps = 0;
    struct Stepper : Component {
        // Must be set before the first step, since FixedUpdate dereferences it without a check.
        int* n = nullptr;
        void FixedUpdate() override { ++*n; }
    };
    auto* s = GameObject::Create("S")->AddComponent<Stepper>();
    s->n = &steps;
    std::vector<int> perFrame;
    // Frame 1 adds 0.05 and spends 0.04, leaving 0.01. Frame 2 then has 0.06, which is three steps
    // with nothing left, and frames 3 and 4 repeat the pattern.
    for (int i = 0; i < 4; ++i) {
        int before = steps;
        Engine::Step();
        perFrame.push_back(steps - before);
    }
    // 0.05 s frames over 0.02 s steps: 2, 3, 2, 3 (the remainder carries over).
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));
    Time::timeScale = 0.0f;
    int before = steps;
    Engine::Step();
    EXPECT_EQ(steps, before) << "a paused game takes no physics steps";
    Engine::Shutdown();
}

TEST_F(LifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
    // A is created first and updates first, so a "B.Update" line shows that the pass went on after
    // A threw.
    Recorder* a = MakeRecorder("A");
    MakeRecorder("B");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Debug::Capture cap;
    Frames(1);
    EXPECT_TRUE(cap.Contains("boom"));
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "B.Update"), g_log.end());
}

}  // namespace

namespace {

// Builds its content while it wakes: a copy of an inactive template under
// one of its own children, switched on at once.
class Builder : public Component {
public:
    // Awake uses both pointers, so they have to be filled in before the object is first activated.
    const GameObject* templ = nullptr;
    Transform* into = nullptr;
    void Awake() override {
        GameObject* copy = Instantiate(templ, into);
        copy->SetActive(true);
    }
};

}  // namespace

TEST_F(LifecycleTest, ObjectsMadeWhileTheirParentWakesWakeWithIt) {
    Recorder* templ = MakeRecorder("T", false);
    GameObject* root = GameObject::Create("Root");
    // Off before the Builder is added, which holds its Awake back until templ and into are set.
    root->SetActive(false);
    GameObject* holder = GameObject::Create("Holder", root->transform());
    auto* builder = root->AddComponent<Builder>();
    builder->templ = templ->gameObject();
    builder->into = holder->transform();
    g_log.clear();
    root->SetActive(true);
    // Exactly one pair of lines: the activation that goes on down to Holder must not wake the new
    // copy a second time.
    EXPECT_EQ(g_log, (Log{"T.Awake", "T.OnEnable"}));
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_TRUE(holder->transform()->GetChild(0)->gameObject()->activeInHierarchy());
}
