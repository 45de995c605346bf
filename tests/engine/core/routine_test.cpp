// Waiting routines and delayed calls against the deterministic clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineState.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by Host and the routines in this file, in the order things happen. It is global, so
// entries would leak from one test into the next if SetUp did not clear it.
std::vector<std::string> g_events;

struct Host : Component {
    int calls = 0;
    void Ping() { ++calls; g_events.push_back("Ping@" + std::to_string(Time::frameCount)); }
    IEnumerator Blink() {
        g_events.push_back("blink-on");
        co_await WaitForNextFrame();
        g_events.push_back("blink-off");
    }
    // The string calls (Invoke, SendMessage, StartCoroutine with a name) find Ping and Blink
    // through these entries, so the texts here and in the tests have to stay equal.
    static void RegisterMethods(MethodTable& t) {
        t.Add("Ping", &Host::Ping);
        t.Add("Blink", &Host::Blink);
    }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        // The expected frame numbers below are worked out from this step. With another value, 0.25
        // s would no longer end on frame 3, nor would two frames hold ten physics steps.
        frameTime = 0.1f;
        EngineTest::SetUp();
        TypeRegistry::Register<Host>("Host");
        g_events.clear();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // Frame (Time::frameCount) at which the routine got past its wait, or -1.
    int ResumeFrame(IEnumerator (*make)(int*), int frames) {
        // The routine keeps the address of this local and writes to it while Frames runs, so
        // `frames` must be large enough for the wait to end before this method returns. The
        // callers' longest wait ends on frame 4, and they pass 6.
        int resumed = -1;
        host->StartCoroutine(make(&resumed));
        Frames(frames);
        return resumed;
    }
    Host* host = nullptr;
};

// At 0.1 s a frame the clock reads 0.1, 0.2, 0.3, so the first frame at or past 0.25 s is frame 3.
// A wait ends on a whole frame, not at its exact time.
IEnumerator AfterSeconds(int* resumed) {
    co_await WaitForSeconds(0.25f);
    *resumed = Time::frameCount;
}
IEnumerator AfterRealSeconds(int* resumed) {
    co_await WaitForSecondsRealtime(0.25f);
    *resumed = Time::frameCount;
}
IEnumerator AfterOneFrame(int* resumed) {
    co_await WaitForNextFrame();
    *resumed = Time::frameCount;
}
IEnumerator AfterZeroSeconds(int* resumed) {
    co_await WaitForSeconds(0.0f);
    *resumed = Time::frameCount;
}
IEnumerator UntilFrameFour(int* resumed) {
    co_await WaitUntil([] { return Time::frameCount >= 4; });
    *resumed = Time::frameCount;
}
// The mirror of WaitUntil: it goes on when the condition turns false. On frame 2 the test 2 < 3
// still holds, on frame 3 it does not.
IEnumerator WhileBeforeFrameThree(int* resumed) {
    co_await WaitWhile([] { return Time::frameCount < 3; });
    *resumed = Time::frameCount;
}
IEnumerator AfterEndOfFrame(int* resumed) {
    co_await WaitForEndOfFrame();
    *resumed = Time::frameCount;
}

struct WaitCase {
    const char* name;
    IEnumerator (*make)(int*);
    int expectedFrame;
};

TEST_F(RoutineTest, EachWaitResumesOnTheExpectedFrame) {
    // Started before frame 1; frames last 0.1 s.
    const WaitCase cases[] = {
        {"seconds 0.25 -> t=0.3", AfterSeconds, 3},
        {"real seconds 0.25", AfterRealSeconds, 3},
        {"one frame", AfterOneFrame, 1},
        {"zero seconds still waits a frame", AfterZeroSeconds, 1},
        {"until frame 4", UntilFrameFour, 4},
        {"while frame < 3", WhileBeforeFrameThree, 3},
        {"end of frame", AfterEndOfFrame, 1},
    };
    for (const auto& c : cases) {
        // gtest has already run SetUp once, so the engine is shut down before it is set up again.
        // Each case then counts frames from the start and gets a new host; otherwise only the
        // first case could meet its expected frame.
        Engine::Shutdown();
        SetUp();
        EXPECT_EQ(ResumeFrame(c.make, 6), c.expectedFrame) << c.name;
    }
}

TEST_F(RoutineTest, ScaledWaitsStopWhileTheGameIsPausedButRealTimeGoesOn) {
    int scaled = -1, real = -1;
    host->StartCoroutine(AfterSeconds(&scaled));
    host->StartCoroutine(AfterRealSeconds(&real));
    // Both routines are already waiting when the clock stops. Real time still reaches 0.3 s on
    // frame 3. Game time stays at 0 for five frames, then needs three more to pass 0.25 s, which
    // gives frame 8.
    Time::timeScale = 0.0f;
    Frames(5);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(real, 3);
    Time::timeScale = 1.0f;
    Frames(3);
    EXPECT_EQ(scaled, 8);
}

IEnumerator FixedStepWaiter(int* count) {
    // The limit is far above the ten steps the test runs, so the loop is still waiting when the
    // count is read and cannot cap it.
    for (int i = 0; i < 100; ++i) {
        co_await WaitForFixedUpdate();
        ++*count;
    }
}

TEST_F(RoutineTest, PhysicsStepWaitResumesOncePerStep) {
    int count = 0;
    host->StartCoroutine(FixedStepWaiter(&count));
    Frames(2);  // 0.2 s = 10 steps of 0.02 s
    EXPECT_EQ(count, 10);
}

// The tag is taken by value because the coroutine outlives the call that made it; its frame keeps
// its own copy. A run to the end logs waits + 2 entries: waits = 2 gives start, 0, 1, end.
IEnumerator Recording(std::string tag, int waits) {
    g_events.push_back(tag + ":start");
    for (int i = 0; i < waits; ++i) {
        co_await WaitForNextFrame();
        g_events.push_back(tag + ":" + std::to_string(i));
    }
    g_events.push_back(tag + ":end");
}

TEST_F(RoutineTest, RoutineRunsAtOnceUpToItsFirstWait) {
    host->StartCoroutine(Recording("r", 1));
    // No frame runs in this test, so "r:start" can only come from inside StartCoroutine itself,
    // and "r:0" must not show up yet.
    g_events.push_back("after-start");
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:start", "after-start"}));
}

// Waits in two ways: on the handle of a routine already started on the host, and on a routine
// handed over directly. Either way the next line runs only after the inner one has logged its end.
IEnumerator Outer(Host* h) {
    g_events.push_back("outer:start");
    co_await h->StartCoroutine(Recording("inner", 2));
    g_events.push_back("outer:after-started");
    co_await Recording("direct", 1);
    g_events.push_back("outer:end");
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndTheOuterWaitsForTheInner) {
    host->StartCoroutine(Outer(host));
    // There are three next-frame waits in all, two in "inner" and one in "direct". Five frames
    // leave room to spare, so the test fixes the order of events and not the frame of each
    // handover.
    Frames(5);
    std::vector<std::string> expected{"outer:start",  "inner:start", "inner:0",  "inner:1",  "inner:end",
                                      "outer:after-started", "direct:start", "direct:0", "direct:end", "outer:end"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesForGood) {
    host->StartCoroutine(Recording("r", 3));
    Frames(1);
    host->gameObject()->SetActive(false);
    // Switching the object back on does not revive what was stopped. The four frames that follow
    // would be enough for r:1, r:2 and r:end if the routine were still alive.
    host->gameObject()->SetActive(true);
    Frames(4);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:start", "r:0"}));
    EXPECT_EQ(host->RunningCoroutineCount(), 0u);
}

// Switching the owner off cannot interrupt code that is running; a coroutine gives up control only
// at a co_await. So "same-step" is logged and the routine ends at the wait after it.
IEnumerator SwitchesOwnerOff(Host* h) {
    g_events.push_back("before");
    h->gameObject()->SetActive(false);
    g_events.push_back("same-step");  // runs on to the next wait
    co_await WaitForNextFrame();
    g_events.push_back("never");
}

TEST_F(RoutineTest, RoutineThatSwitchesItsOwnerOffEndsAtItsNextWait) {
    host->StartCoroutine(SwitchesOwnerOff(host));
    Frames(3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"before", "same-step"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    host->StartCoroutine(Recording("r", 5));
    Frames(1);
    Destroy(host->gameObject());
    Frames(4);
    // The object goes after the next Update pass, before routines resume.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:start", "r:0"}));
    // Asks for the engine-wide count, not the host's own, because `host` points to a destroyed
    // object by now and must not be used.
    EXPECT_EQ(routines::Count(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    Coroutine a = host->StartCoroutine(Recording("a", 3));
    host->StartCoroutine(Recording("b", 3));
    host->StopCoroutine(a);
    // The handle reports done as soon as the routine is stopped, with no frame in between.
    // "a:start" is in the log all the same, since it was written before StartCoroutine returned.
    EXPECT_TRUE(a.done());
    Frames(1);
    host->StopAllCoroutines();
    Frames(3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:start", "b:start", "b:0"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    host->gameObject()->SetActive(false);
    Debug::Capture cap;
    Coroutine c = host->StartCoroutine(Recording("r", 1));
    EXPECT_TRUE(c.done());
    // The empty log also shows that calling Recording only creates the routine: its body does not
    // begin until StartCoroutine accepts it.
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(cap.Contains("inactive"));
}

TEST_F(RoutineTest, RoutineByName) {
    host->StartCoroutine("Blink");
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"blink-on", "blink-off"}));
    Debug::Capture cap;
    host->StartCoroutine("NoSuchRoutine");
    EXPECT_TRUE(cap.Contains("NoSuchRoutine"));
}

TEST_F(RoutineTest, DelayedCallsByName) {
    host->Invoke("Ping", 0.25f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    // Two frames reach 0.2 s, short of 0.25 s; the third reaches 0.3 s and makes the call. After
    // that nothing is pending, so three more frames leave the count at 1.
    Frames(2);
    EXPECT_EQ(host->calls, 0);
    Frames(1);
    EXPECT_EQ(host->calls, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));
    Frames(3);
    EXPECT_EQ(host->calls, 1);
}

TEST_F(RoutineTest, RepeatingCallsUntilCancelled) {
    host->InvokeRepeating("Ping", 0.1f, 0.2f);  // t = 0.1, 0.3, 0.5, ...
    Frames(5);
    EXPECT_EQ(host->calls, 3);
    host->CancelInvoke("Ping");
    // Without a name, IsInvoking asks about any pending call of this component.
    EXPECT_FALSE(host->IsInvoking());
    Frames(5);
    EXPECT_EQ(host->calls, 3);
}

TEST_F(RoutineTest, UnknownMethodNameIsALogLineNotACall) {
    Debug::Capture cap;
    host->Invoke("Pong", 0.1f);
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_TRUE(cap.Contains("Pong"));
}

TEST_F(RoutineTest, DelayedCallsOfADestroyedOwnerNeverRun) {
    // Due on frame 2 (t = 0.2), but the owner is destroyed before that. The result is read from
    // g_events, as host->calls would belong to a destroyed object.
    host->Invoke("Ping", 0.15f);
    Destroy(host->gameObject());
    Frames(3);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(RoutineTest, MessagesReachEveryComponentWithTheMethod) {
    auto* second = host->gameObject()->AddComponent<Host>();
    host->gameObject()->SendMessage("Ping");
    EXPECT_EQ(host->calls, 1);
    EXPECT_EQ(second->calls, 1);
    Debug::Capture cap;
    host->gameObject()->SendMessage("Nobody", true);
    EXPECT_TRUE(cap.Contains("Nobody"));
}

// Throws after a wait, so the exception comes up while the engine resumes routines in a frame and
// not inside the StartCoroutine call.
IEnumerator ThrowsAfterAWait() {
    co_await WaitForNextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    Debug::Capture cap;
    host->StartCoroutine(ThrowsAfterAWait());
    // Started after the throwing routine and waiting on the same frame, so it reaches "ok:end"
    // only if the exception leaves the other routines running.
    host->StartCoroutine(Recording("ok", 2));
    Frames(3);
    EXPECT_TRUE(cap.Contains("routine failed"));
    EXPECT_EQ(g_events.back(), "ok:end");
}

}  // namespace

namespace {

IEnumerator WaitsOnASharedFlag(std::shared_ptr<bool> flag, int* resumed) {
    auto raised = [flag] { return *flag; };  // owns a shared pointer: named, as the engine requires
    co_await WaitUntil(raised);
    *resumed = Time::frameCount;
}

TEST_F(RoutineTest, NamedConditionsThatOwnTheirCapturesAreKeptAliveAndReleased) {
    auto flag = std::make_shared<bool>(false);
    int resumed = -1;
    host->StartCoroutine(WaitsOnASharedFlag(flag, &resumed));
    // The flag is still down for frames 1 and 2. Raised between frames, it is seen by the check in
    // frame 3.
    Frames(2);
    EXPECT_EQ(resumed, -1);
    *flag = true;
    Frames(1);
    EXPECT_EQ(resumed, 3);
    // A count of 1 means only the test's own pointer is left: the coroutine's parameter, the
    // lambda and the wait's hold on it are all gone once the routine has finished.
    EXPECT_EQ(flag.use_count(), 1) << "the routine's frame and its wait let go of the flag";
}

}  // namespace
