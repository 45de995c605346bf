// What a callback may do to the objects around it while one of the frame
// loop's passes walks them: destroy another object or itself, take its
// parent down, remove a sibling handler, make objects under a dying parent,
// destroy an object whose routine another one awaits. Each case runs under
// the sanitizer in CI: no freed memory is touched, every object that woke
// gets its OnDestroy exactly once, and the callbacks that remain come in
// their usual order.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;
Log g_log;
bool g_logFrames = false;  // Update and LateUpdate lines too

class Probe;
struct Hooks {
    std::function<void(Probe&)> awake, start, update, disable, destroy, pointerDown, event;
};
std::string g_nextLabel = "P";
Hooks g_nextHooks;

class Probe : public Component, public IPointerDownHandler {
public:
    std::string label = g_nextLabel;
    Hooks on = g_nextHooks;
    int counted = 0;

    void Awake() override { Note("Awake", on.awake); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Start() override { Note("Start", on.start); }
    void Update() override {
        if (g_logFrames) g_log.push_back(label + ".Update");
        if (on.update) on.update(*this);
    }
    void LateUpdate() override {
        if (g_logFrames) g_log.push_back(label + ".LateUpdate");
    }
    void OnDisable() override { Note("OnDisable", on.disable); }
    void OnDestroy() override { Note("OnDestroy", on.destroy); }
    void OnPointerDown(PointerEventData&) override { Note("PointerDown", on.pointerDown); }
    // Called by an animation event.
    void Fire() { Note("Fire", on.event); }

    // Counts frames on this probe for as long as it lives.
    IEnumerator Count() {
        for (;;) {
            co_await WaitForNextFrame();
            ++counted;  // reads this probe: it must still be there
            g_log.push_back(label + ".Count");
        }
    }
    // Waits on another probe's routine.
    IEnumerator AwaitOther(Probe* other) {
        co_await other->Count();
        g_log.push_back(label + ".AwaitEnded");
    }

    static void RegisterMethods(MethodTable& t) { t.Add("Fire", &Probe::Fire); }

private:
    void Note(const char* what, const std::function<void(Probe&)>& hook) {
        g_log.push_back(label + "." + what);
        if (hook) hook(*this);
    }
};

Probe* MakeProbe(const std::string& label, Hooks hooks = {}, Transform* parent = nullptr, GameObject* on = nullptr) {
    GameObject* go = on ? on : GameObject::Create(label, parent);
    g_nextLabel = label;
    g_nextHooks = std::move(hooks);
    Probe* p = go->AddComponent<Probe>();
    g_nextHooks = {};
    return p;
}

// A clip that calls Fire halfway through its first frame.
void PlayFiringClip(GameObject* go) {
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
      "curves": [{"property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}],
      "events": [{"time": 0.05, "function": "Fire"}]
    })"),
                                        "Animation/Firing");
    ASSERT_NE(clip, nullptr);
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(clip, "Firing");
    anim->Play("Firing");
}

struct LoopCase {
    const char* name;
    bool logFrames;
    // Builds the scene and runs the frames.
    std::function<void(class LoopSafetyTest&)> run;
    Log expected;
    const char* logged;  // a line the engine must have logged, or none
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopSafetyTest : public EngineTest {
public:
    using EngineTest::Frames;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Probe>("LoopProbe");
        Time::fixedDeltaTime = 100.0f;  // no physics steps
        g_log.clear();
        g_logFrames = false;
    }
};

const LoopCase kCases[] = {
    {"StartDestroysALaterStarterAtOnce", false,
     [](LoopSafetyTest& t) {
         Probe* b = nullptr;
         MakeProbe("A", {.start = [&b](Probe&) { DestroyImmediate(b->gameObject()); }});
         b = MakeProbe("B");
         t.Frames(2);
     },
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.OnDisable", "B.OnDestroy"},
     nullptr},

    {"PointerHandlerRemovesAnotherHandlerOfItsObject", false,
     [](LoopSafetyTest& t) {
         Probe* q = nullptr;
         Probe* p = MakeProbe("P", {.pointerDown = [&q](Probe&) { DestroyImmediate(q); }});
         q = MakeProbe("Q", {}, nullptr, p->gameObject());
         PointerEventData e;
         for (int dispatch = 0; dispatch < 2; ++dispatch)
             ExecuteEvents::Execute<IPointerDownHandler>(p->gameObject(),
                                                         [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
         t.Frames(1);
     },
     // Q's removal waits for the end of the dispatch; it hears no more events.
     {"P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable", "P.PointerDown", "P.PointerDown", "P.Start", "Q.OnDisable",
      "Q.OnDestroy"},
     "DestroyImmediate: the LoopProbe of 'P' is in use"},

    {"ChildOnDestroyTakesItsParentDownAtOnce", false,
     [](LoopSafetyTest& t) {
         Probe* x = MakeProbe("X");
         Probe* y = MakeProbe("Y", {.destroy = [](Probe& self) {
                                  DestroyImmediate(self.gameObject()->parentObject());
                              }},
                              x->transform());
         t.Frames(1);
         Destroy(y->gameObject());
         t.Frames(1);
     },
     {"X.Awake", "X.OnEnable", "Y.Awake", "Y.OnEnable", "X.Start", "Y.Start", "Y.OnDisable", "Y.OnDestroy",
      "X.OnDisable", "X.OnDestroy"},
     "DestroyImmediate: 'X' is in use"},

    {"AwakeDestroysItsOwnObjectAtOnce", false,
     [](LoopSafetyTest& t) {
         MakeProbe("A", {.awake = [](Probe& self) { DestroyImmediate(self.gameObject()); }});
         t.Frames(1);
     },
     // The rest of its waking goes on; it never starts.
     {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"},
     "DestroyImmediate: 'A' is in use"},

    {"AnimationEventDestroysItsOwnObjectAtOnce", true,
     [](LoopSafetyTest& t) {
         Probe* a = MakeProbe("A", {.event = [](Probe& self) { DestroyImmediate(self.gameObject()); }});
         PlayFiringClip(a->gameObject());
         t.Frames(2);
     },
     // Gone before LateUpdate.
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Fire", "A.OnDisable", "A.OnDestroy"},
     "DestroyImmediate: 'A' is in use"},

    {"RoutineAwaitedByAnotherLosesItsObject", false,
     [](LoopSafetyTest& t) {
         Probe* b = MakeProbe("B");
         MakeProbe("A", {.start = [b](Probe& self) { self.StartCoroutine(self.AwaitOther(b)); }});
         t.Frames(2);
         Destroy(b->gameObject());
         t.Frames(2);
     },
     // B's routine ends with B; A's wait on it ends there too.
     {"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "B.Start", "A.Start", "B.Count", "A.AwaitEnded", "B.OnDisable",
      "B.OnDestroy"},
     nullptr},

    {"ObjectMadeUnderADyingParent", false,
     [](LoopSafetyTest& t) {
         Probe* x = MakeProbe("X", {.destroy = [](Probe& self) {
                                  std::unique_ptr<GameObject> tmpl = GameObject::Access::NewDetached("C");
                                  g_nextLabel = "C";
                                  tmpl->AddComponent<Probe>();
                                  Instantiate(tmpl.get(), self.transform());
                              }});
         t.Frames(1);
         Destroy(x->gameObject());
         t.Frames(1);
     },
     // It wakes under its parent and goes with it, announced.
     {"X.Awake", "X.OnEnable", "X.Start", "X.OnDisable", "X.OnDestroy", "C.Awake", "C.OnEnable", "C.OnDisable",
      "C.OnDestroy"},
     nullptr},

    {"ChildOfADyingParentIsMovedAway", false,
     [](LoopSafetyTest& t) {
         Probe* x = MakeProbe("X", {.disable = [](Probe& self) {
                                  self.transform()->GetChild(0)->SetParent(nullptr);
                              }});
         MakeProbe("Y", {}, x->transform());
         t.Frames(1);
         Destroy(x->gameObject());
         t.Frames(1);
     },
     {"X.Awake", "X.OnEnable", "Y.Awake", "Y.OnEnable", "X.Start", "Y.Start", "X.OnDisable", "Y.OnDisable",
      "X.OnDestroy", "Y.OnDestroy"},
     "SetParent: 'Y' is being destroyed and cannot be moved"},

    {"ObjectDestroyedDuringUpdateIsGoneBeforeLateUpdateAndAnimation", true,
     [](LoopSafetyTest& t) {
         auto b = std::make_shared<Ref<Probe>>();
         MakeProbe("A", {.update = [b](Probe&) {
                       if (Probe* victim = b->get()) Destroy(victim->gameObject());
                   }});
         *b = MakeProbe("B");
         PlayFiringClip(b->get()->gameObject());
         t.Frames(1);
     },
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update", "B.OnDisable",
      "B.OnDestroy", "A.LateUpdate"},
     nullptr},

    {"ChildAskedToSurviveSceneLoads", false,
     [](LoopSafetyTest& t) {
         Probe* root = MakeProbe("R");
         Probe* child = MakeProbe("C", {}, root->transform());
         DontDestroyOnLoad(child->gameObject());
         EXPECT_EQ(root->gameObject()->scene(), &SceneManager::GetActiveScene());
         EXPECT_EQ(child->gameObject()->parentObject(), root->gameObject());
         t.Frames(1);
     },
     {"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable", "R.Start", "C.Start"},
     "DontDestroyOnLoad only works for root objects: 'C' is a child of 'R'"},
};

class LoopSafetyCases : public LoopSafetyTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopSafetyCases, NoFreedMemoryEachOnDestroyOnceCallbacksInOrder) {
    const LoopCase& c = GetParam();
    g_logFrames = c.logFrames;
    Debug::Capture capture;
    c.run(*this);
    EXPECT_EQ(g_log, c.expected);
    if (c.logged) {
        EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
    }

    // Whatever is left goes with the scene: every object that woke has been
    // told of its end exactly once.
    g_logFrames = false;
    Engine::Shutdown();
    std::map<std::string, int> awoken, destroyed;
    for (const std::string& line : g_log) {
        const std::string who = line.substr(0, line.find('.'));
        if (line.ends_with(".Awake")) ++awoken[who];
        if (line.ends_with(".OnDestroy")) ++destroyed[who];
    }
    for (const auto& [who, n] : awoken) {
        EXPECT_EQ(n, 1) << who;
        EXPECT_EQ(destroyed[who], 1) << who << " OnDestroy";
    }
    EXPECT_EQ(destroyed.size(), awoken.size());
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopSafetyCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LoopCase>& i) { return std::string(i.param.name); });

// A press keeps the camera it was seen through while the finger is held;
// that camera may be destroyed meanwhile.
TEST_F(LoopSafetyTest, APressOutlivesTheCameraItWasSeenThrough) {
    GameObject* camObject = GameObject::Create("Tool Camera");
    Camera* cam = camObject->AddComponent<Camera>();
    PointerEventData press;
    press.pointerPressRaycast.eventCamera = cam;
    EXPECT_EQ(press.pressEventCamera(), cam);
    EXPECT_FALSE(press.pressEventCameraLost());
    Destroy(camObject);
    Frames(1);
    Camera* after = press.pressEventCamera();
    EXPECT_EQ(after, nullptr);
    if (after) after->orthographicSize = 1.0f;  // what a drawing handler would read
    EXPECT_TRUE(press.pressEventCameraLost());
    // An overlay press never had a camera: none, and not lost.
    PointerEventData overlay;
    EXPECT_EQ(overlay.pressEventCamera(), nullptr);
    EXPECT_FALSE(overlay.pressEventCameraLost());
}

// Destroying another object at once from a callback is fine: only what is
// in use is refused.
TEST_F(LoopSafetyTest, DestroyImmediateOfAnObjectNotInUseTakesEffectAtOnce) {
    Probe* b = MakeProbe("B");
    Ref<GameObject> bRef(b->gameObject());
    bool goneInUpdate = false;
    MakeProbe("A", {.update = [&](Probe&) {
                  if (GameObject* g = bRef.get()) {
                      DestroyImmediate(g);
                      goneInUpdate = bRef.get() == nullptr;
                  }
              }});
    Debug::Capture capture;
    Frames(1);
    EXPECT_TRUE(goneInUpdate);
    EXPECT_FALSE(capture.Contains("is in use"));
}

// A routine that is a method of another component ends with that component,
// also when started directly.
TEST_F(LoopSafetyTest, ARoutineStartedOnAnotherComponentsMethodEndsWithIt) {
    Probe* b = MakeProbe("B");
    Probe* a = MakeProbe("A");
    Coroutine r = a->StartCoroutine(b->Count());
    Frames(2);
    EXPECT_EQ(b->counted, 2);
    EXPECT_FALSE(r.done());
    EXPECT_EQ(a->RunningCoroutineCount(), 1u);
    b->gameObject()->SetActive(false);  // deactivating it stops it as well
    EXPECT_TRUE(r.done());
    EXPECT_EQ(a->RunningCoroutineCount(), 0u);
    // Not started at all on an inactive one.
    Debug::Capture capture;
    Coroutine refused = a->StartCoroutine(b->Count());
    EXPECT_TRUE(refused.done());
    EXPECT_TRUE(capture.Contains("Coroutine couldn't be started"));
}

}  // namespace
