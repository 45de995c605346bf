/*
 * Exercises the layout groups, the content size fitter and the scroll rect on the headless overlay
 * canvas that UiScene sets up. The tests build elements in code, run ui::UpdateLayout() and only
 * then compare the resulting rects with figures worked out by hand. A setting changed after that
 * call needs another one before the rects are read again. The scroll test also feeds pointer input
 * frame by frame and follows the content's anchored position.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class LayoutTest : public testing::UiScene {
protected:
    // Position of an element's bottom-left corner relative to its parent's bottom-left.
    Vector2 Corner(Image* child, RectTransform* parent) {
        // Corner 0 is the bottom left. Subtracting world positions gives an offset in canvas units
        // because the overlay canvas has scale 1.
        Vector3 c[4], p[4];
        child->rectTransform()->GetWorldCorners(c);
        parent->GetWorldCorners(p);
        return {c[0].x - p[0].x, c[0].y - p[0].y};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTopAndSharesSpare) {
    Image* panel = MakeImage("Panel", {0, 0}, {100, 200}, Color::white());
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // 10 at each side leaves 100 - 20 = 80 for the row width; 5 above and 5 below take 10 from the
    // height.
    group->padding = {10, 10, 5, 5};
    group->spacing = 10;
    group->childForceExpandHeight = false;
    std::vector<Image*> rows;
    for (int i = 0; i < 3; ++i) {
        Image* row = MakeImage("Row", {0, 0}, {10, 10}, Color::white(), panel->transform());
        // The preferred height, not the 10 the row was made with, decides its height: the group
        // controls it.
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
        rows.push_back(row);
    }
    ui::UpdateLayout();
    RectTransform* prt = panel->rectTransform();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rows[i]->rectTransform()->rect().width, 80.0f, 1e-3f);  // width controlled and expanded
        EXPECT_NEAR(rows[i]->rectTransform()->rect().height, 30.0f, 1e-3f);
        EXPECT_NEAR(Corner(rows[i], prt).x, 10.0f, 1e-3f);
        // Measured from the panel's bottom, so the top padding and the row's own height come off
        // first. Each further row is 30 + 10 lower: 165, 125, 85.
        EXPECT_NEAR(Corner(rows[i], prt).y, 200.0f - 5 - 30 - 40.0f * i, 1e-3f);
    }
    // Children flexible in height share the spare space.
    group->childForceExpandHeight = true;
    ui::UpdateLayout();
    // Padding (10) and two gaps (20) leave 170, about 56.67 a row; the split is even because the
    // rows all prefer the same height.
    float each = (200.0f - 10 - 20) / 3.0f;
    EXPECT_NEAR(rows[0]->rectTransform()->rect().height, each, 1e-3f);
    // Axis 1 is vertical. The preferred size stays 120 although the rows are now stretched to fill
    // the panel.
    EXPECT_EQ(group->SizesAlong(1).preferred, 10 + 3 * 30 + 20);
}

TEST_F(LayoutTest, GridFillsRowsThenColumnsAndAFitterSizesItsContent) {
    // Three columns need 3 * 100 + 2 * 10 = 320, so 10 units stay spare on the right. The height
    // of 10 is a placeholder that the fitter replaces with 110 for two rows.
    Image* content = MakeImage("Content", {0, 0}, {330, 10}, Color::white());
    content->rectTransform()->SetPivot({0.5f, 1.0f});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Image*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeImage("Cell", {}, {1, 1}, Color::white(), content->transform()));
    ui::UpdateLayout();
    EXPECT_NEAR(content->rectTransform()->rect().height, 2 * 50 + 10, 1e-3f);
    RectTransform* crt = content->rectTransform();
    EXPECT_NEAR(Corner(cells[0], crt).x, 0.0f, 1e-3f);
    // Two steps of cell plus gap: 2 * (100 + 10).
    EXPECT_NEAR(Corner(cells[2], crt).x, 220.0f, 1e-3f);
    EXPECT_NEAR(Corner(cells[3], crt).x, 0.0f, 1e-3f);
    EXPECT_NEAR(Corner(cells[3], crt).y, 0.0f, 1e-3f);   // second row at the bottom
    EXPECT_NEAR(Corner(cells[0], crt).y, 60.0f, 1e-3f);
    EXPECT_EQ(cells[4]->rectTransform()->rect().size(), Vector2(100, 50));
}

TEST_F(LayoutTest, HorizontalGroupOfTextsUsesTheirPreferredWidths) {
    Image* bar = MakeImage("Bar", {0, 0}, {400, 40}, Color::white());
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Without forced expansion the bar's spare width stays out of the labels, so each keeps
    // exactly its preferred width.
    group->childForceExpandWidth = false;
    group->spacing = 5;
    std::vector<Text*> labels;
    for (const char* s : {"金币", "Coins 100"}) {
        GameObject* go = GameObject::Create("Label", bar->transform());
        go->AddComponent<RectTransform>();
        Text* t = go->AddComponent<Text>();
        t->text = s;
        t->fontSize = 20;
        labels.push_back(t);
    }
    ui::UpdateLayout();
    float w0 = labels[0]->rectTransform()->rect().width, w1 = labels[1]->rectTransform()->rect().width;
    EXPECT_NEAR(w0, labels[0]->preferredWidth(), 1e-3f);
    EXPECT_GT(w1, w0);
    Vector3 a[4], b[4];
    labels[0]->rectTransform()->GetWorldCorners(a);
    labels[1]->rectTransform()->GetWorldCorners(b);
    // Corner 3 is the bottom right: the gap runs from the first label's right edge to the second's
    // left edge.
    EXPECT_NEAR(b[0].x - a[3].x, 5.0f, 1e-3f);
}

TEST_F(LayoutTest, ScrollRectDragsItsContentAndClampsAtTheEnds) {
    Image* view = MakeImage("View", {0, 0}, {100, 100}, Color::white());
    Image* content = MakeImage("Content", {0, 0}, {100, 300}, Color::gray(), view->transform());
    // With pivot and anchors all at the top centre, an anchored y of 0 lines the content's top up
    // with the view's, and a growing y scrolls towards the end. The range is 300 - 100 = 200.
    content->rectTransform()->SetPivot({0.5f, 1.0f});
    content->rectTransform()->SetAnchorMin({0.5f, 1.0f});
    content->rectTransform()->SetAnchorMax({0.5f, 1.0f});
    content->rectTransform()->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content moves only with the pointer, so exact positions can be expected.
    scroll->inertia = false;
    ui::UpdateLayout();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

    const PointerKey mouse{PointerSource::Mouse, 0};
    PointerFrame([&] { InputFeed::PointerDown(mouse, ScreenOf({0, 0})); });
    // This move gets a frame of its own to fix where the drag begins; the 60 expected below
    // depends on it.
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({0, 20})); });
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({0, 80})); });
    // The drag starts where it passed the threshold (20): 60 of the 80 move the content.
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 60.0f, 1e-3f);
    // 1 is the top and 0 the end: 1 - 60 / 200 = 0.7.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-3f);
    // 380 past the drag's start, well over the 200 there is to scroll.
    PointerFrame([&] { InputFeed::PointerMove(mouse, ScreenOf({0, 400})); });
    scroll->LateUpdate();
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 200.0f, 1e-3f);  // no further than the end
    PointerFrame([&] { InputFeed::PointerUp(mouse, ScreenOf({0, 400})); });
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
