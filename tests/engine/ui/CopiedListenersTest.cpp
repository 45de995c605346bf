// A button's code listeners travel with Instantiate: one aimed at something
// inside the copied hierarchy calls the copy's, one aimed outside keeps its
// target. Cards of a shop are copies of one template, so each tap must reach
// its own card.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiScene.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

class Tally : public Component {
public:
    int clicks = 0;
    void Click() { ++clicks; }
};

// How the listeners are bound.
enum class Form {
    TargetAndMethod,  // AddListener(card, &Tally::Click)
    TargetAndLambda,  // AddListener(card, [](Tally& t) { t.Click(); })
    CapturedRef,      // AddListener([ref] { if (ref) ref->Click(); })
};
// Where the template lives.
enum class Origin { LiveObject, PrefabTemplate };

struct Case {
    Form form;
    Origin origin;
};

std::string Describe(const Case& c) {
    std::string f = c.form == Form::TargetAndMethod   ? "TargetAndMethod"
                    : c.form == Form::TargetAndLambda ? "TargetAndLambda"
                                                      : "CapturedRef";
    return f + (c.origin == Origin::LiveObject ? "OnALiveObject" : "OnAPrefab");
}
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return Describe(info.param); }
void PrintTo(const Case& c, std::ostream* out) { *out << Describe(c); }

void Bind(Button* button, Tally* target, Form form) {
    switch (form) {
        case Form::TargetAndMethod: button->onClick.AddListener(target, &Tally::Click); break;
        case Form::TargetAndLambda: button->onClick.AddListener(target, [](Tally& t) { t.Click(); }); break;
        case Form::CapturedRef: {
            Ref<Tally> ref(target);
            button->onClick.AddListener([ref] {
                if (Tally* t = ref.get()) t->Click();
            });
            break;
        }
    }
}

class CopiedListeners : public testing::UiScene, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UiScene::SetUp();
        TypeRegistry::Register<Tally>("Tally");
        shop = GameObject::Create("Shop")->AddComponent<Tally>();
    }

    // A card: an image with a button and a tally, and a badge child with a
    // tally of its own. The button tells the card, the badge and the shop.
    GameObject* MakeTemplate(Origin origin) {
        GameObject* card = nullptr;
        if (origin == Origin::PrefabTemplate) {
            prefab = Prefab::FromJson(nlohmann::json::parse(R"({
                "name": "Card",
                "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image"},
                               {"type": "Button"}, {"type": "Tally"}],
                "children": [{"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Tally"}]}]
            })"),
                                      "test card");
            card = prefab.get();
        } else {
            card = MakeImage("Card", {0, 0}, {60, 60}, Color::white())->gameObject();
            card->AddComponent<Button>();
            card->AddComponent<Tally>();
            GameObject::Create("Badge", card->transform())->AddComponent<Tally>();
        }
        Button* button = card->GetComponent<Button>();
        Bind(button, card->GetComponent<Tally>(), GetParam().form);
        Bind(button, card->transform()->Find("Badge")->GetComponent<Tally>(), GetParam().form);
        Bind(button, shop, GetParam().form);
        return card;
    }
    GameObject* Copy(const GameObject* original, Vector2 at) {
        GameObject* copy = Instantiate(original, canvasObject->transform());
        copy->GetComponent<RectTransform>()->SetAnchoredPosition(at);
        return copy;
    }
    static int Card(const GameObject* card) { return card->GetComponent<Tally>()->clicks; }
    static int Badge(const GameObject* card) {
        return card->transform()->Find("Badge")->GetComponent<Tally>()->clicks;
    }

    Tally* shop = nullptr;
    std::unique_ptr<GameObject> prefab;
};

TEST_P(CopiedListeners, EachCopyCallsItsOwnPartsAndTheSharedShop) {
    GameObject* original = MakeTemplate(GetParam().origin);
    GameObject* first = Copy(original, {-60, 100});
    GameObject* second = Copy(first, {60, 100});  // a copy of a copy
    Frames(1);

    Tap(ScreenOf({-60, 100}));
    EXPECT_EQ(Card(first), 1);
    EXPECT_EQ(Badge(first), 1);
    EXPECT_EQ(Card(original), 0);
    EXPECT_EQ(Badge(original), 0);
    EXPECT_EQ(Card(second), 0);
    EXPECT_EQ(shop->clicks, 1);  // outside the card: every copy still tells the one shop

    Tap(ScreenOf({60, 100}));
    EXPECT_EQ(Card(second), 1);
    EXPECT_EQ(Badge(second), 1);
    EXPECT_EQ(Card(first), 1);
    EXPECT_EQ(Card(original), 0);
    EXPECT_EQ(shop->clicks, 2);

    if (GetParam().origin == Origin::LiveObject) {
        Tap(ScreenOf({0, 0}));  // the template itself still calls its own card
        EXPECT_EQ(Card(original), 1);
        EXPECT_EQ(Card(first), 1);
        EXPECT_EQ(Card(second), 1);
        EXPECT_EQ(shop->clicks, 3);
    }
}

TEST_P(CopiedListeners, ACopyWhoseTargetIsGoneSkipsItQuietly) {
    GameObject* original = MakeTemplate(GetParam().origin);
    GameObject* copy = Copy(original, {-60, 100});
    Frames(1);
    Destroy(copy->GetComponent<Tally>());
    Frames(1);
    Debug::Capture cap;
    Tap(ScreenOf({-60, 100}));
    EXPECT_EQ(Badge(copy), 1);  // the other listeners still run
    EXPECT_EQ(shop->clicks, 1);
    EXPECT_EQ(Card(original), 0);  // not handed back to the template's card
    EXPECT_FALSE(cap.Contains("failed"));
}

INSTANTIATE_TEST_SUITE_P(Forms, CopiedListeners,
                         ::testing::Values(Case{Form::TargetAndMethod, Origin::LiveObject},
                                           Case{Form::TargetAndLambda, Origin::LiveObject},
                                           Case{Form::CapturedRef, Origin::LiveObject},
                                           Case{Form::TargetAndMethod, Origin::PrefabTemplate},
                                           Case{Form::CapturedRef, Origin::PrefabTemplate}),
                         CaseName);

class EventTargets : public testing::UiScene {};

TEST_F(EventTargets, ListenersCanBeRemovedByTheirTarget) {
    Image* image = MakeImage("Card", {0, 0}, {60, 60}, Color::white());
    auto* tally = image->gameObject()->AddComponent<Tally>();
    auto* other = GameObject::Create("Other")->AddComponent<Tally>();
    Button* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(tally, &Tally::Click);
    button->onClick.AddListener(other, &Tally::Click);
    button->onClick.RemoveListeners(tally);
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    button->onClick.Invoke();
    EXPECT_EQ(tally->clicks, 0);
    EXPECT_EQ(other->clicks, 1);
    Debug::Capture cap;
    EXPECT_EQ(button->onClick.AddListener(static_cast<Tally*>(nullptr), &Tally::Click), 0);
    EXPECT_TRUE(cap.Contains("without its target"));
}

}  // namespace
}  // namespace engine
