// The colour swatches: the hue ramp, the strip it draws, the knob that picks
// along it, the scrollbar pick, what gets tinted, and the class-wide
// callbacks when panels come and go.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"
#include "game/special/Swatches/ModifyColor.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Blended floats are compared within a small tolerance. Alpha is checked too, so callers must set
// it as carefully as the other channels.
void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

TEST(HueRamp, BlendsTheTwoNeighbouringRampColours) {
    // The ramp needs no scene: a bare ModifyColor outside any game object can answer GetHueColor.
    ModifyColor panel;
    struct Case {
        float u;
        Color expected;
        const char* what;
    };
    // The ramp colours lie 1/6 apart, so 1/12 falls half way between red and the next colour and
    // gives green 0.5, while 0.5 lands exactly on the fourth. Alpha is blended like the rest and
    // may exceed 1, as the 1.5 and 2 show, which is why picked colours are later compared with
    // alpha set to 1.
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}, "start"},
        {1.0f / 12.0f, {1, 0.5f, 0, 1.5f}, "half way between the first two"},
        {0.5f, {0, 1, 1, 2}, "the fourth ramp colour"},
        {1.0f, {1, 0, 0, 1}, "end"},
    };
    for (const Case& c : cases) ExpectColor(panel.GetHueColor(c.u), c.expected, c.what);
}

class SwatchesTest : public SceneTest {
protected:
    void SetUp() override {
        screenWidth = 360;
        screenHeight = 640;
        SceneTest::SetUp();
        RegisterSwatchTypes();
    }
    void TearDown() override {
        SceneTest::TearDown();
        // The callbacks are static and would otherwise carry over into the next test. They are
        // cleared after the base has torn down the scene.
        ModifyColor::OnOpenSwatches = nullptr;
        ModifyColor::OnCloseSwatches = nullptr;
        ModifyColor::OnChangeColor = nullptr;
    }
    // A panel with a 120 x 20 strip in the middle of the screen and a knob
    // on it; `bar` adds a scrollbar picker.
    ModifyColor* MakePanel(bool bar = false, PanelDirection direction = PanelDirection::vertical) {
        GameObject* root = MakeOverlayCanvas();
        GameObject* panelObject = GameObject::Create("Swatches", root->transform());
        panelObject->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        GameObject* shown = GameObject::Create("Show", panelObject->transform());
        shown->AddComponent<engine::RectTransform>();
        // Starts hidden, so a test that finds it active knows that a callback opened it.
        shown->SetActive(false);
        GameObject* stripObject = GameObject::Create("Hue", panelObject->transform());
        auto* strip = stripObject->AddComponent<engine::RectTransform>();
        strip->SetSizeDelta({120, 20});
        stripObject->AddComponent<engine::Image>();
        GameObject* knobObject = GameObject::Create("Knob", stripObject->transform());
        knobObject->AddComponent<engine::RectTransform>()->SetSizeDelta({10, 30});
        knobObject->AddComponent<DragColor>();
        panelObject->SetActive(false);  // wired before it wakes
        auto* panel = panelObject->AddComponent<ModifyColor>();
        panel->show = shown;
        panel->rect_HuePanel = strip;
        panel->panel = direction;
        if (bar) {
            GameObject* barObject = GameObject::Create("Bar", panelObject->transform());
            barObject->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 10});
            panel->scrollbar = barObject->AddComponent<engine::Scrollbar>();
        }
        // Activation comes after all the references are set. The layout is then computed before
        // the frame runs, so the strip's rectangle is already resolved in that frame.
        panelObject->SetActive(true);
        engine::ui::UpdateLayout();
        Frames(1);
        return panel;
    }
    engine::Image* MakeImage(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Image>();
    }
    // On the 360 x 640 screen this is (180, 320), which is also the middle of the strip.
    Vector2 Centre() const { return {screenWidth / 2.0f, screenHeight / 2.0f}; }
};

TEST_F(SwatchesTest, TheStripIsTheRampAlongXAndTheKnobKnowsIt) {
    ModifyColor* panel = MakePanel();
    ASSERT_NE(panel->sprite_Hue, nullptr);
    const engine::Texture2D& tex = *panel->sprite_Hue->texture();
    ASSERT_EQ(tex.width(), 120);
    ASSERT_EQ(tex.height(), 20);
    // Column j stands for j / 120, so the last column, 119, stops just short of the ramp's end.
    for (int j : {0, 30, 60, 119}) {
        engine::Color32 want = panel->GetHueColor(j / 120.0f);
        EXPECT_EQ(tex.GetPixel32(j, 0), want) << j;
        // The top and bottom rows are compared with the same colour, because the hue changes only
        // along x.
        EXPECT_EQ(tex.GetPixel32(j, 19), want) << j;
    }
    ASSERT_TRUE(panel->dragColor);
    // The knob reads from the very sprite that the strip displays, so a pick matches what the
    // player sees under it.
    EXPECT_EQ(panel->dragColor->target, panel->sprite_Hue);
    EXPECT_EQ(panel->rect_HuePanel->GetComponent<engine::Image>()->sprite, panel->sprite_Hue);
}

TEST_F(SwatchesTest, DraggingTheKnobTintsTheOpenedImagesAndStopsAtTheStripsEnd) {
    ModifyColor* panel = MakePanel();
    engine::Image* a = MakeImage("A");
    engine::Image* b = MakeImage("B");
    ASSERT_TRUE(ModifyColor::OnOpenSwatches);
    // Tests open the panel through the static callback, as it holds no reference to a particular
    // panel. Both objects become targets of the same pick.
    ModifyColor::OnOpenSwatches(Tinting::Image, {a->gameObject(), b->gameObject()});
    EXPECT_TRUE(panel->show->activeSelf());

    DragColor* knob = panel->dragColor.get();
    engine::PointerEventData e;
    e.position = Centre();
    knob->OnBeginDrag(e);
    e.position = Centre() + Vector2{500, 40};  // far past the right end, and off the strip upwards
    knob->OnDrag(e);
    // Half of the strip's width of 120 is added to its centre: 180 + 60 = 240, although the
    // pointer went to 680.
    const float rightEdge = panel->rect_HuePanel->transform()->position().x + 60;
    EXPECT_NEAR(knob->transform()->position().x, rightEdge, 1e-3);
    EXPECT_NEAR(knob->transform()->position().y, screenHeight / 2.0f, 1e-3);  // y stays
    // The right edge would compute to column 120, but the texture ends at 119, so the last column
    // is the expected pick. The ramp's alpha is replaced by 1, as in the picked colour.
    Color lastColumn = panel->sprite_Hue->texture()->GetPixel(119, 0);
    lastColumn.a = 1;
    ExpectColor(knob->current_color, lastColumn, "picked at the end");
    ExpectColor(a->color, lastColumn, "image A");
    ExpectColor(b->color, lastColumn, "image B");

    ModifyColor::OnCloseSwatches();
    EXPECT_FALSE(panel->show->activeSelf());
    e.position = Centre();
    // The centre would pick column 60, a cyan quite unlike the colour at the end, so any tint
    // applied after closing would show.
    knob->OnDrag(e);
    ExpectColor(a->color, lastColumn, "closed: no more tinting");
}

TEST_F(SwatchesTest, OpeningForNothingShowsThePanelAndPicksChangeNothing) {
    ModifyColor* panel = MakePanel();
    engine::Image* a = MakeImage("A");
    ModifyColor::OnOpenSwatches(Tinting::Image, {});
    EXPECT_TRUE(panel->show->activeSelf());
    // The callback is called directly in place of a pick. With no targets registered, image A must
    // keep its initial white.
    ModifyColor::OnChangeColor(Color(0, 0, 1, 1));
    ExpectColor(a->color, Color::white(), "untouched");
    // An unknown tinting leaves the panel hidden.
    ModifyColor::OnCloseSwatches();
    // The panel was closed just before, so a visible panel could only come from this call.
    ModifyColor::OnOpenSwatches(static_cast<Tinting>(5), {a->gameObject()});
    EXPECT_FALSE(panel->show->activeSelf());
}

TEST_F(SwatchesTest, TheScrollbarPicksAlongXOnAVerticalPanelAndColumnZeroOnAHorizontalOne) {
    struct Case {
        PanelDirection direction;
        float value;
        int column;
    };
    // On a vertical panel 0.5 gives 0.5 * 120 = column 60, while 1.0 would give 120 and is held at
    // 119. On a horizontal panel the value does not move the pick along x: 0.7 would be column 84,
    // yet column 0 is expected.
    const Case cases[] = {{PanelDirection::vertical, 0.5f, 60},
                          {PanelDirection::vertical, 1.0f, 119},  // the last texel stands for 1
                          {PanelDirection::horizontal, 0.7f, 0}};
    for (const Case& c : cases) {
        ModifyColor* panel = MakePanel(true, c.direction);
        engine::Image* a = MakeImage("A");
        ModifyColor::OnOpenSwatches(Tinting::Image, {a->gameObject()});
        // The colours are checked without running a frame, so the pick has to happen inside this
        // call.
        panel->scrollbar->SetValue(c.value);
        Color want = panel->sprite_Hue->texture()->GetPixel(c.column, 0);
        want.a = 1;
        ExpectColor(panel->current_color, want, "picked");
        ExpectColor(a->color, want, "tinted");
        // Destroying the panel's parent removes the whole canvas. The frame after it lets the
        // destruction take effect before the next case builds its own panel.
        engine::Destroy(panel->gameObject()->transform()->parent()->gameObject());
        Frames(1);
    }
}

TEST_F(SwatchesTest, TestColorOpensForItsSpriteWhileActive) {
    ModifyColor* panel = MakePanel();
    GameObject* hat = GameObject::Create("Hat");
    auto* sprite = hat->AddComponent<engine::SpriteRenderer>();
    // TestColor is added after the sprite renderer because it opens the panel at once, and the
    // renderer must already be there to be registered.
    hat->AddComponent<TestColor>();
    EXPECT_TRUE(panel->show->activeSelf());
    ASSERT_EQ(panel->tag_sprites.size(), 1u);
    ModifyColor::OnChangeColor(Color(0, 1, 0, 1));
    ExpectColor(sprite->color, Color(0, 1, 0, 1), "hat");
    // Deactivating the object closes the panel and drops the sprite from the list; the object need
    // not be destroyed.
    hat->SetActive(false);
    EXPECT_FALSE(panel->show->activeSelf());
    EXPECT_TRUE(panel->tag_sprites.empty());
}

TEST_F(SwatchesTest, TheCallbacksReachTheNewestPanelAndGoWithIt) {
    ModifyColor* first = MakePanel();
    // Each panel takes over the static callbacks as it wakes, so from here on they lead to the
    // second panel.
    ModifyColor* second = MakePanel();
    ModifyColor::OnOpenSwatches(Tinting::Image, {});
    EXPECT_TRUE(second->show->activeSelf());
    EXPECT_FALSE(first->show->activeSelf());
    // The older panel going does not take the newer one's callbacks.
    engine::Destroy(first->gameObject());
    Frames(1);
    EXPECT_TRUE(ModifyColor::OnChangeColor);
    engine::Destroy(second->gameObject());
    Frames(1);
    // Once their owner is gone the callbacks must be empty rather than point at a destroyed panel.
    // Code that calls them therefore has to test them first.
    EXPECT_FALSE(ModifyColor::OnOpenSwatches);
    EXPECT_FALSE(ModifyColor::OnCloseSwatches);
    EXPECT_FALSE(ModifyColor::OnChangeColor);
}

}  // namespace
}  // namespace salon
