// The hidden-object search on its real template: a finger taps the hidden
// items of each layout and beside them, the task bar counts what was found
// and the level ends on the last arrival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "game/meta/VibrationController.h"
#include "game/special/PickOn/PickOnMangager.h"
#include "game/special/PickOn/PickOnPic.h"
#include "game/special/PickOn/PickOnTaskBar.h"
#include "game/special/PickOn/PickOnWrongTip.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialUI.h"
#include "game/special/CanvasMiniGameTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class PickOnTest : public CanvasMiniGameTest {
protected:
    void SetUp() override {
        CanvasMiniGameTest::SetUp();
        GameObject* v = GameObject::Create("Vibration");
        VibrationController::instance = v->AddComponent<VibrationController>();
        Haptics::ResetCount();
    }

    // The template with layout `stage` stored as the next one; its end
    // signal is counted (and still reaches the level).
    PickOnMangager* Open(int stage) {
        if (!OpenRecordingFinishes("Prefab/SpecialLevel/PickOn", PickOnMangager::kLevelKey, stage)) return nullptr;
        return level->GetComponent<PickOnMangager>();
    }

    // Where an interface element of the level shows on the screen.
    Vector2 ScreenOf(const GameObject* element) const {
        auto* rect = element->GetComponent<engine::RectTransform>();
        Vector3 c[4];
        rect->GetWorldCorners(c);
        const Vector3 s = camera->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
        return {s.x, s.y};
    }
    void Tap(Vector2 at) {
        Down(kFinger, at);
        Up(kFinger, at);
    }
    // The hidden items of the layout shown now.
    std::vector<GameObject*> Items(PickOnMangager* m) {
        std::vector<GameObject*> items;
        for (engine::Button* b : m->level()->GetComponentsInChildren<engine::Button>())
            if (b->gameObject() != m->level()) items.push_back(b->gameObject());
        return items;
    }
};

// Every layout is won by tapping each of its items once; the level ends on
// the last copy's arrival at its icon, not on the tap.
class PickOnLayoutTest : public PickOnTest, public ::testing::WithParamInterface<int> {};

TEST_P(PickOnLayoutTest, TappingEveryItemFindsThemAllAndEndsOnTheLastArrival) {
    PickOnMangager* m = Open(GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->level(), nullptr);
    EXPECT_EQ(m->level()->name.rfind("PickOnLevel" + std::to_string(GetParam()), 0), 0u);
    PickOnTaskBar* bar = m->pickOnTaskBar.get();
    const std::vector<GameObject*> items = Items(m);
    ASSERT_GE(items.size(), 3u);
    ASSERT_EQ(bar->taskCount, static_cast<int>(items.size()));
    EXPECT_EQ(bar->TaskItems.size(), items.size());

    for (size_t i = 0; i < items.size(); ++i) {
        Tap(ScreenOf(items[i]));
        EXPECT_EQ(bar->flying(), 1) << "item " << i;
        EXPECT_TRUE(finishes.empty());
        Frames(60);  // the copy flies for a second
        EXPECT_EQ(bar->flying(), 0);
        EXPECT_EQ(bar->taskCount, static_cast<int>(items.size() - i - 1));
    }
    EXPECT_EQ(finishes, std::vector<bool>{true});
    Frames(60);  // the last icon's bounce
    for (auto& [name, icon] : bar->TaskItems) {
        ASSERT_TRUE(icon) << name;
        EXPECT_TRUE(icon->isDrag) << name;
        EXPECT_EQ(icon->GetComponent<engine::Graphic>()->color, PickOnTaskItem::kReachedColor) << name;
    }
    // Leaving the result screen moves the stored layout on, after the last to the first.
    level->GetComponent<SpecialLevelBase>()->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PickOnMangager::kLevelKey), GetParam() % m->levelCount + 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PickOnLayoutTest, ::testing::Values(1, 2, 3));

TEST_F(PickOnTest, TheSameItemTappedTwiceBeforeItArrivesCountsOnce) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    PickOnTaskBar* bar = m->pickOnTaskBar.get();
    const int before = bar->taskCount;
    const Vector2 at = ScreenOf(Items(m)[0]);
    Tap(at);
    Tap(at);
    EXPECT_EQ(bar->flying(), 2);
    Frames(60);
    EXPECT_EQ(bar->flying(), 0);
    EXPECT_EQ(bar->taskCount, before - 1);
    EXPECT_TRUE(finishes.empty());
}

TEST_F(PickOnTest, ATapBesideTheItemsShowsTheTipAndTicksButCountsNothing) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    const int before = m->pickOnTaskBar->taskCount;
    GameObject* tip = m->WoringTip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->activeSelf());
    // The picture's corner holds no item.
    auto* rect = m->level()->GetComponent<engine::RectTransform>();
    Vector3 c[4];
    rect->GetWorldCorners(c);
    const Vector3 corner = camera->WorldToScreenPoint(c[0] + (c[2] - c[0]) * 0.04f);
    Tap({corner.x, corner.y});
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(Haptics::impactCount(), 1);
    EXPECT_EQ(m->pickOnTaskBar->taskCount, before);
    EXPECT_EQ(m->pickOnTaskBar->flying(), 0);
    Frames(60);  // the tip's second runs out
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_TRUE(finishes.empty());
}

// The task bar as the design lays it out, on pictures made for the test.
class PickOnTaskBarTest : public PickOnTest {
protected:
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name, int w, int h) {
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(w), float(h)), {0.5f, 0.5f});
        sprite->name = name;
        return sprite;
    }
};

TEST_F(PickOnTaskBarTest, FiveItemsGiveABar750WideWithTheirIconsInARow) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    PickOnTaskBar* bar = m->pickOnTaskBar.get();
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < 5; ++i) pictures.push_back(Picture("Item" + std::to_string(i), 64, 64));
    bar->CreateTaskBar(pictures);
    EXPECT_EQ(bar->taskCount, 5);
    EXPECT_FLOAT_EQ(bar->barParent->sizeDelta().x, 750.0f);
    const float xs[] = {-300, -175, -50, 75, 200};
    for (int i = 0; i < 5; ++i) {
        auto* rect = bar->TaskItems["Item" + std::to_string(i)]->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, xs[i]) << i;
    }
}

TEST_F(PickOnTaskBarTest, AWidePictureKeepsItsProportionsInItsIcon) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    PickOnTaskBar* bar = m->pickOnTaskBar.get();
    bar->CreateTaskBar({Picture("Wide", 200, 100), Picture("Tall", 50, 100)});
    auto* wide = bar->TaskItems["Wide"]->icon->GetComponent<engine::RectTransform>();
    auto* tall = bar->TaskItems["Tall"]->icon->GetComponent<engine::RectTransform>();
    // The template's icon box is 90 x 90.
    EXPECT_FLOAT_EQ(wide->sizeDelta().x, 90.0f);
    EXPECT_FLOAT_EQ(wide->sizeDelta().y, 45.0f);
    EXPECT_FLOAT_EQ(tall->sizeDelta().x, 45.0f);
    EXPECT_FLOAT_EQ(tall->sizeDelta().y, 90.0f);
}

TEST_F(PickOnTaskBarTest, AMissingOrRepeatedPictureGetsNoIconAndIsNotCounted) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    PickOnTaskBar* bar = m->pickOnTaskBar.get();
    bar->CreateTaskBar({Picture("Comb", 64, 64), nullptr, Picture("Comb", 32, 32), Picture("Ring", 64, 64)});
    EXPECT_EQ(bar->taskCount, 2);
    EXPECT_EQ(bar->TaskItems.size(), 2u);
}

// Stored layout numbers outside the layouts there are start again at the first.
class PickOnStoredLayoutTest : public PickOnTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PickOnStoredLayoutTest, OpensTheLayoutItCanShow) {
    const auto [stored, shown] = GetParam();
    PickOnMangager* m = Open(stored);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->LevelID, shown);
    ASSERT_NE(m->level(), nullptr);
    EXPECT_EQ(m->level()->name.rfind("PickOnLevel" + std::to_string(shown), 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Numbers, PickOnStoredLayoutTest,
                         ::testing::Values(std::pair{0, 1}, std::pair{-4, 1}, std::pair{3, 3}, std::pair{4, 1},
                                           std::pair{99, 1}));

TEST_F(PickOnTest, ANumberWithoutALayoutShowsTheFirst) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->StartLevel(42));
    Frames(1);
    ASSERT_NE(m->level(), nullptr);
    EXPECT_EQ(m->level()->name.rfind("PickOnLevel1", 0), 0u);
    EXPECT_EQ(m->level()->GetComponentsInChildren<PickOnPic>().size(), 1u);
}

TEST_F(PickOnTest, ThePhotoLetsGoOfTheCanvasButNotOfTheManager) {
    PickOnMangager* m = Open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(PickOnMangager::instance.get(), m);
    ASSERT_EQ(SpecialUI::captureCanvases.size(), 1u);
    EXPECT_EQ(SpecialUI::captureCanvases[0].get(), m->canvas.get());
    // What the screens' photo does when it is written.
    SpecialUI::captureCanvases.clear();
    Frames(1);
    EXPECT_EQ(PickOnMangager::instance.get(), m);
    ASSERT_EQ(SpecialUI::captureCanvases.size(), 1u);
    // The search still plays.
    Tap(ScreenOf(Items(m)[0]));
    EXPECT_EQ(m->pickOnTaskBar->flying(), 1);
    // The level going takes its canvas off the list.
    engine::Destroy(level);
    Frames(1);
    EXPECT_TRUE(SpecialUI::captureCanvases.empty());
    EXPECT_FALSE(PickOnMangager::instance);
}

}  // namespace
}  // namespace salon::testing
