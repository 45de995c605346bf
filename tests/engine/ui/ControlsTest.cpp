/*
 * Drives toggles, a scrollbar and prefab-wired buttons with simulated pointer input and checks
 * both their state and what their listeners receive. Controls are built on the fixture's canvas,
 * and taps or pointer frames are aimed at them in canvas coordinates through ScreenOf. Counter is
 * the receiver for calls stored as data, which find its methods by the names it registers.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

class Counter : public Component {
public:
    int opened = 0;
    // Starts at a value no test passes in, so the 7 seen later must have come from the wired
    // argument.
    int lastLevel = -1;
    void Open() { ++opened; }
    void SetLevel(int level) { lastLevel = level; }
    // The strings are what a stored call is matched against, so they must agree with the "method"
    // entries in the prefab JSON below.
    static void RegisterMethods(MethodTable& t) {
        t.Add("Open", &Counter::Open);
        t.Add("SetLevel", &Counter::SetLevel);
    }
};

class Controls : public testing::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        // The prefab names its component types as text, so Counter has to be registered before any
        // JSON that mentions it is parsed.
        TypeRegistry::Register<Counter>("Counter");
    }
    Toggle* MakeToggle(const char* name, Vector2 at, ToggleGroup* group) {
        Image* box = MakeImage(name, at, {40, 40}, Color::white());
        Image* check = MakeImage("Check", {0, 0}, {20, 20}, Color::green(), box->transform());
        // The check mark lies over the middle of the box, just where the tests tap. Taking it out
        // of raycasts lets the tap reach the box that carries the Toggle.
        check->raycastTarget = false;
        Toggle* t = box->gameObject()->AddComponent<Toggle>();
        t->graphic = check;
        t->group = group;
        return t;
    }
};

TEST_F(Controls, TogglesInAGroupAreExclusiveAndTellTheirListeners) {
    ToggleGroup* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* music = MakeToggle("Music", {-50, 0}, group);
    Toggle* sound = MakeToggle("Sound", {50, 0}, group);
    // Sound starts off, so the group settles with music on and the first tap on sound is a real
    // change.
    sound->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    music->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Frames(1);  // Start: the group settles
    EXPECT_TRUE(music->isOn());
    Tap(ScreenOf({50, 0}));
    EXPECT_TRUE(sound->isOn());
    EXPECT_FALSE(music->isOn());
    // One entry exactly: settling the group told music nothing, and being switched off by its
    // neighbour is reported like any other change.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(music->graphic->rendererColor().a, 0.0f);  // its check mark is hidden
    Tap(ScreenOf({50, 0}));  // the only one on stays on
    EXPECT_TRUE(sound->isOn());
    group->allowSwitchOff = true;
    Tap(ScreenOf({50, 0}));
    EXPECT_FALSE(sound->isOn());
}

TEST_F(Controls, DraggingAScrollbarHandleSetsItsValue) {
    Image* bar = MakeImage("Bar", {0, 0}, {200, 20}, Color::gray());
    Image* handle = MakeImage("Handle", {0, 0}, {0, 0}, Color::white(), bar->transform());
    Scrollbar* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle->rectTransform();
    scrollbar->SetSize(0.2f);
    float heard = -1;
    scrollbar->onValueChanged.AddListener([&](float v) { heard = v; });
    ui::UpdateLayout();
    // A size of 0.2 on a bar 200 wide gives a handle of 40, which leaves 160 units of travel.
    EXPECT_NEAR(handle->rectTransform()->rect().width, 40.0f, 1e-3f);
    const PointerKey mouse{PointerSource::Mouse, 0};
    // The press lands on the handle's centre at value 0. Moving 80 of the 160 units gives 0.5, and
    // going on to 300, far past the bar's end, is held at 1.
    PointerFrame([&] { InputFeed::PointerDown(mouse, ScreenOf({-80, 0})); });  // on the handle (-100..-60)
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({0, 0})); });
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(heard, 0.5f, 1e-3f);
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({300, 0})); });
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
    PointerFrame([&] { InputFeed::PointerUp(mouse, ScreenOf({300, 0})); });
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
    scrollbar->numberOfSteps = 5;
    scrollbar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.25f);
}

TEST_F(Controls, ButtonsWiredInAPrefabCallTheirTargetsAlsoInCopies) {
    nlohmann::json j = nlohmann::json::parse(R"({
        "name": "Panel",
        "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Counter"}],
        "children": [{
            "name": "Next",
            "components": [
                {"type": "RectTransform", "sizeDelta": [100, 50]},
                {"type": "Image"},
                {"type": "Button", "onClick": {"calls": [
                    {"target": {"ref": "", "component": "Counter"}, "method": "Open"},
                    {"target": {"ref": "", "component": "Counter"}, "method": "SetLevel",
                     "argumentType": "int", "intArgument": 7}]}}]
        }]})");
    auto prefab = Prefab::FromJson(j, "test panel");
    ASSERT_NE(prefab, nullptr);
    GameObject* first = Instantiate(prefab.get(), canvasObject->transform());
    GameObject* second = Instantiate(prefab.get(), canvasObject->transform());
    // The buttons are 50 high, so moving the second panel up by 150 keeps them apart (-25..25 and
    // 125..175) and a tap can reach one alone.
    second->GetComponent<RectTransform>()->SetAnchoredPosition({0, 150});
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(first->GetComponent<Counter>()->opened, 1);
    EXPECT_EQ(first->GetComponent<Counter>()->lastLevel, 7);
    EXPECT_EQ(second->GetComponent<Counter>()->opened, 0);  // each copy calls its own panel
    Tap(ScreenOf({0, 150}));
    EXPECT_EQ(second->GetComponent<Counter>()->opened, 1);
    EXPECT_EQ(first->GetComponent<Counter>()->opened, 1);
}

TEST_F(Controls, AWiredCallToAMissingMethodIsALogLine) {
    Image* image = MakeImage("Broken", {0, 0}, {50, 50}, Color::white());
    Counter* counter = image->gameObject()->AddComponent<Counter>();
    Button* button = image->gameObject()->AddComponent<Button>();
    // The target is a live Counter, so the missing name is the one thing that can fail: "Close" is
    // not in its method table.
    PersistentCall call;
    call.target = counter;
    call.method = "Close";
    button->onClick.calls.push_back(call);
    Debug::Capture cap;
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(cap.Contains("no method \"Close\""));
}

}  // namespace
}  // namespace engine
