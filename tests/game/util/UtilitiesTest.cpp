// Shared utilities: screen-shape classes, the angle helper, the named-event
// hub and the scene singleton.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/util/EventManager.h"
#include "game/util/MathUtil.h"
#include "game/util/Singleton.h"
#include "game/util/UFTesselTools.h"
#include "support/EngineFixture.h"

using salon::IPhoneDeviceType;
using salon::UFTesselTools;

namespace {

// The ratio is taken long side over short, so 1024x768 and 768x1024 both count as 1.33.
TEST(DeviceTypeTest, ClassesByAspectRatioInEitherOrientation) {
    struct Case {
        int w, h;
        IPhoneDeviceType type;
    };
    // The rows pin both limits. 1.33 is an iPad while exactly 1.44 is already a phone, and 2.05 is
    // still IPhone while exactly 2.1 is IPhoneX. A 0x0 screen has no ratio and must come out as
    // IPhone.
    const Case cases[] = {
        {1024, 768, IPhoneDeviceType::IPad},   {768, 1024, IPhoneDeviceType::IPad},
        {1920, 1080, IPhoneDeviceType::IPhone}, {1080, 1920, IPhoneDeviceType::IPhone},
        {2340, 1080, IPhoneDeviceType::IPhoneX}, {1080, 2340, IPhoneDeviceType::IPhoneX},
        {1440, 1000, IPhoneDeviceType::IPhone},  // exactly 1.44
        {2100, 1000, IPhoneDeviceType::IPhoneX}, // exactly 2.1
        {2050, 1000, IPhoneDeviceType::IPhone},
        {0, 0, IPhoneDeviceType::IPhone},        // no screen yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(UFTesselTools::GetDeviceType(c.w, c.h), c.type) << c.w << "x" << c.h;
}

TEST(MathUtilTest, SignedShortestAngleBetweenDirections) {
    using engine::Vector3;
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    // Angles run from a to b, counterclockwise positive, and opposite directions give +180, not
    // -180. In the last row the directions lie at about -168.69 and 168.69 degrees; their
    // difference of 337.38 is brought back by a full turn to -22.62.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},       {{0, 1}, {1, 0}, -90},     {{1, 0}, {-1, 0}, 180},
        {{0, -1}, {0, 1}, 180},     {{1, 1}, {1, -1}, -90},    {{0, 1}, {0, 1}, 0},
        {{0, 5}, {-3, 0}, 90},      // x = 0 on the first vector
        {{-1, -0.2f}, {-1, 0.2f}, -22.6199f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(salon::MathUtil::CalculateAngleBetweenTwoVectors(c.a, c.b), c.degrees, 1e-3)
            << "(" << c.a.x << "," << c.a.y << ") to (" << c.b.x << "," << c.b.y << ")";
    // Across the negative x axis the answer is small, not about 360.
    float across = salon::MathUtil::CalculateAngleBetweenTwoVectors(Vector3{-1, 0.01f}, Vector3{-1, -0.01f});
    // The directions are about 179.43 and -179.43 degrees, so the raw difference is -358.85 and
    // adding 360 leaves 1.1459.
    EXPECT_NEAR(across, 1.1459f, 1e-3);
    EXPECT_NEAR(salon::MathUtil::WrapDegrees(190), -170, 1e-4);
    EXPECT_NEAR(salon::MathUtil::WrapDegrees(-190), 170, 1e-4);
    // 725 takes two full turns off, so a single correction by 360 would not be enough.
    EXPECT_NEAR(salon::MathUtil::WrapDegrees(725), 5, 1e-4);
}

class EventManagerTest : public EngineTest {};

TEST_F(EventManagerTest, WithoutAManagerCallsAreLoggedAndDoNothing) {
    engine::Debug::Capture log;
    salon::EventManager::StopListening("Score", 1);
    // Checked before the next calls because stopping without a manager stays silent, while
    // starting and triggering log one error each, the two counted below.
    EXPECT_TRUE(log.lines().empty());
    int calls = 0;
    // Handle 0 means that nothing was registered.
    EXPECT_EQ(salon::EventManager::StartListening("Score", [&](const salon::EventInfo&) { ++calls; }), 0u);
    salon::EventManager::TriggerEvent("Score", {});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("EventManager"));
}

TEST_F(EventManagerTest, ListenersHearTheirEventWithItsPayload) {
    engine::GameObject::Create("Events")->AddComponent<salon::EventManager>();
    int heard = 0;
    auto h = salon::EventManager::StartListening("Score", [&](const salon::EventInfo& e) {
        heard += e.eventInteger.at("points");
    });
    // Adds 1000 so that a misrouted event would show in the total, as 1005 instead of 5.
    salon::EventManager::StartListening("Other", [&](const salon::EventInfo&) { heard += 1000; });
    salon::EventInfo info;
    info.eventInteger["points"] = 5;
    salon::EventManager::TriggerEvent("Score", info);
    salon::EventManager::TriggerEvent("Nobody", info);
    EXPECT_EQ(heard, 5);
    // Removal takes the event name together with the handle from StartListening. If the listener
    // stayed, the next trigger would raise the total to 10.
    salon::EventManager::StopListening("Score", h);
    salon::EventManager::TriggerEvent("Score", info);
    EXPECT_EQ(heard, 5);
}

TEST_F(EventManagerTest, AManagerFromAnEarlierSceneIsNotUsedOnceGone) {
    auto* go = engine::GameObject::Create("Events");
    go->AddComponent<salon::EventManager>();
    ASSERT_NE(salon::EventManager::instance(), nullptr);
    engine::Destroy(go);
    Frames(1);
    // Capturing starts after the object is gone, so the single error counted comes from the
    // trigger alone.
    engine::Debug::Capture log;
    salon::EventManager::TriggerEvent("Score", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// A component that asks for its own singleton while waking.
class SelfAsking : public engine::Component {
public:
    void Awake() override;
    SelfAsking* seenInAwake = nullptr;
    // Shared by all instances and kept between tests, so the fixture's SetUp has to reset it.
    static inline int awakes = 0;
};
void SelfAsking::Awake() {
    // Counted before the nested Instance call, so a second component created from inside that call
    // would push the count past 1.
    ++awakes;
    seenInAwake = salon::Singleton<SelfAsking>::Instance();
}

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        // The base SetUp shuts the engine down and registers the engine's types, so the test's own
        // type is added after it.
        EngineTest::SetUp();
        engine::TypeRegistry::Register<SelfAsking>("Test.SelfAsking");
        SelfAsking::awakes = 0;
    }
};

TEST_F(SingletonTest, CreatesOneInstanceThatSurvivesSceneLoadsAndIsSafeAgainstReentry) {
    engine::SceneManager::Register(90, "SingletonA", [](engine::Scene&) {});
    SelfAsking* first = salon::Singleton<SelfAsking>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(salon::Singleton<SelfAsking>::Instance(), first);
    EXPECT_EQ(SelfAsking::awakes, 1);
    // The nested call made during Awake must already return the object that the outer call is
    // still creating.
    EXPECT_EQ(first->seenInAwake, first);
    EXPECT_EQ(first->gameObject()->name, "SelfAsking");
    EXPECT_EQ(engine::FindObjectsOfType<SelfAsking>().size(), 1u);
    // Scene 90 is built by an empty function, so it adds no SelfAsking of its own that Instance
    // could pick up instead.
    engine::SceneManager::LoadScene(90);
    Frames(1);
    EXPECT_EQ(salon::Singleton<SelfAsking>::Instance(), first);
}

TEST_F(SingletonTest, AnInstanceAlreadyInTheSceneIsAdopted) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<SelfAsking>();
    EXPECT_EQ(salon::Singleton<SelfAsking>::Instance(), placed);
    // A count of 1 shows that Instance returned the placed component without creating another
    // beside it.
    EXPECT_EQ(engine::FindObjectsOfType<SelfAsking>().size(), 1u);
}

}  // namespace
