/*
 * Measures and places the children of layout groups and fits elements to their content. SizesAlong
 * gives a group's minimum, preferred and flexible size on one axis; ChildSizes asks the same of a
 * child and goes down into nested groups. ArrangeChildren turns those numbers into rectangles for
 * direct children through SetChildAlongAxis. Axis 0 runs from the left and axis 1 down from the
 * top. A group reads its own rectangle when it arranges, so a nested group has to come after the
 * parent that sizes it.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Where along an axis the group's alignment puts content: 0 start, 1 end.
float AlignmentOnAxis(TextAnchor a, int axis) {
    // Relies on anchors being numbered in rows of three from the top left: 5 is column 2, row 1,
    // giving 1 across and 0.5 down.
    int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    return axis == 0 ? column * 0.5f : row * 0.5f;
}

float StartOffset(const LayoutGroup& g, const Rect& r, int axis, float requiredWithoutPadding) {
    float padding = axis == 0 ? static_cast<float>(g.padding.horizontal()) : static_cast<float>(g.padding.vertical());
    // In a width of 200 with padding 10 on each side, content of 100 leaves 80; centred, it starts
    // at 10 + 40 = 50. A negative surplus moves overflowing content back by the same share.
    float surplus = SizeOf(r, axis) - (requiredWithoutPadding + padding);
    return (axis == 0 ? static_cast<float>(g.padding.left) : static_cast<float>(g.padding.top)) +
           surplus * AlignmentOnAxis(g.childAlignment, axis);
}

// Places a child along one axis: `pos` from the left (axis 0) or top (axis 1) edge.
void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace

// Children keep sibling order. Inactive ones, those without a RectTransform and those with an
// enabled LayoutElement that sets ignoreLayout take no part in measuring or placing.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    GameObject* go = gameObject();
    if (!go) return out;
    for (const auto& child : go->childObjects()) {
        if (!child->activeSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        LayoutElement* le = child->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Sizes come from the child's own enabled group or, failing that, the largest wish among its
// enabled graphics. An enabled LayoutElement then overrides each value it sets to 0 or more.
LayoutSizes LayoutGroup::ChildSizes(RectTransform* child, int axis, bool useCurrentSize) {
    LayoutSizes s;
    float preferred = -1.0f;
    GameObject* go = child->gameObject();
    LayoutGroup* group = go->GetComponent<LayoutGroup>();
    if (group && group->enabled()) {
        s = group->SizesAlong(axis);
        preferred = s.preferred;
    } else {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            float p = axis == 0 ? g->preferredWidth() : g->preferredHeight();
            preferred = std::max(preferred, p);
        }
    }
    if (LayoutElement* le = go->GetComponent<LayoutElement>(); le && le->enabled()) {
        float min = axis == 0 ? le->minWidth : le->minHeight;
        float pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float flex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (min >= 0) s.min = min;
        if (pref >= 0) preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    // Still below 0 means nobody had an opinion: a fitter keeps the present size, while a parent
    // group counts 0.
    if (preferred < 0) preferred = useCurrentSize ? SizeOf(child->rect(), axis) : 0.0f;
    // Preferred never falls below minimum, which the interpolation in ArrangeChildren counts on.
    s.preferred = std::max(preferred, s.min);
    return s;
}

// --- rows and columns ---

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesAlong(int axis) const {
    const bool alongLayout = (axis == 1) == vertical_;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes total;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        LayoutSizes s = control ? ChildSizes(c, axis, false) : LayoutSizes{SizeOf(c->rect(), axis), SizeOf(c->rect(), axis), 0};
        // Forced expansion gives every child at least one share of spare room.
        if (expand) s.flexible = std::max(s.flexible, 1.0f);
        if (alongLayout) {
            // Along the layout sizes add up; across it the largest child decides. Three children
            // of 50 with spacing 10 and padding 5 on both ends come to 150 + 20 + 10 = 180.
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    float pad = axis == 0 ? static_cast<float>(padding.horizontal()) : static_cast<float>(padding.vertical());
    if (alongLayout && children.size() > 1) {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Rect r = self->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const bool alongLayout = (axis == 1) == vertical_;
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
        const float size = SizeOf(r, axis);
        const float alignment = AlignmentOnAxis(childAlignment, axis);
        // Must measure as SizesAlong does, or the children would not add up to the total used
        // below.
        auto sizesOf = [&](RectTransform* c) {
            LayoutSizes s = control ? ChildSizes(c, axis, false)
                                    : LayoutSizes{SizeOf(c->rect(), axis), SizeOf(c->rect(), axis), 0};
            if (expand) s.flexible = std::max(s.flexible, 1.0f);
            return s;
        };
        auto scaleOf = [&](RectTransform* c) {
            Vector3 s = c->transform()->localScale();
            return useScale ? (axis == 0 ? s.x : s.y) : 1.0f;
        };
        if (alongLayout) {
            LayoutSizes total = SizesAlong(axis);
            float pos = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
            float flexibleMultiplier = 0.0f;
            float surplus = size - total.preferred;
            if (surplus > 0) {
                // Without flexible children the spare room shifts the whole block by the
                // alignment; otherwise they take it up and the block starts at the padding.
                if (total.flexible == 0)
                    pos = StartOffset(*this, r, axis,
                                      total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
                else
                    flexibleMultiplier = surplus / total.flexible;
            }
            // Between minimum and preferred all children give way by the same fraction: totals of
            // 100 and 200 in a size of 150 give 0.5, so a child of 20 to 60 gets 40. Too little
            // room gives 0, and the children keep their minimum and overflow. Equal totals are
            // caught first to avoid dividing by zero.
            float minMaxLerp = total.min != total.preferred
                                   ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min))
                                   : 0.0f;
            for (RectTransform* c : children) {
                LayoutSizes s = sizesOf(c);
                float scale = scaleOf(c);
                // Spare room goes by weight: 60 over flexible values 1 and 2 adds 20 and 40.
                float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
                if (control) {
                    SetChildAlongAxis(c, axis, pos, childSize);
                } else {
                    float own = SizeOf(c->rect(), axis);
                    SetChildAlongAxis(c, axis, pos + (childSize - own) * alignment, own);
                }
                pos += childSize * scale + spacing;
            }
        } else {
            float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
            for (RectTransform* c : children) {
                LayoutSizes s = sizesOf(c);
                float scale = scaleOf(c);
                float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
                // Across the layout each child is aligned on its own, by its scaled size.
                float start = StartOffset(*this, r, axis, required * scale);
                if (control) {
                    SetChildAlongAxis(c, axis, start, required);
                } else {
                    float own = SizeOf(c->rect(), axis);
                    SetChildAlongAxis(c, axis, start + (required - own) * alignment, own);
                }
            }
        }
    }
}

// --- grid ---

void GridLayoutGroup::CellCounts(int count, int* columns, int* rows) const {
    RectTransform* self = GetComponent<RectTransform>();
    Rect r = self ? self->rect() : Rect{};
    count = std::max(count, 1);
    auto fit = [](float space, float cell, float gap) {
        if (cell + gap <= 0.0f) return 1;
        // n cells need only n - 1 gaps, so one gap is added to the space: 320 with cells of 100
        // and gaps of 10 gives 330 / 110 = 3. The 0.001 absorbs rounding.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    int k = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            *columns = k;
            *rows = (count + k - 1) / k;
            break;
        case Constraint::FixedRowCount:
            *rows = k;
            *columns = (count + k - 1) / k;
            break;
        // Both counts come from the room alone, not the number of children, so callers have to
        // trim them.
        case Constraint::Flexible:
            *columns = fit(r.width - padding.horizontal(), cellSize.x, spacing.x);
            *rows = fit(r.height - padding.vertical(), cellSize.y, spacing.y);
            break;
    }
}

LayoutSizes GridLayoutGroup::SizesAlong(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    LayoutSizes s;
    if (axis == 0) {
        int columns = 1;
        if (constraint == Constraint::FixedColumnCount)
            columns = std::max(1, constraintCount);
        else if (constraint == Constraint::FixedRowCount)
            columns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        else
            columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        // A flexible grid can wrap down to one column, so that is its minimum; it prefers a
        // near-square shape, such as 4 columns for 10 children.
        float minCols = constraint == Constraint::Flexible ? 1.0f : static_cast<float>(columns);
        s.min = padding.horizontal() + minCols * cellSize.x + (minCols - 1) * spacing.x;
        s.preferred = padding.horizontal() + columns * cellSize.x + (columns - 1) * spacing.x;
    } else {
        int columns = 1, rows = 1;
        // A flexible grid's column count follows its present width, so the width must be settled
        // before the height is asked for.
        CellCounts(n, &columns, &rows);
        if (constraint != Constraint::FixedRowCount) rows = (std::max(n, 1) + columns - 1) / columns;
        s.min = s.preferred = padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
    }
    return s;
}

void GridLayoutGroup::ArrangeChildren() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int countX = 1, countY = 1;
    CellCounts(n, &countX, &countY);
    // Corner numbers split into two flags: odd ones start at the right, 2 and above at the bottom.
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = countX;
        // Only cells in use count towards alignment: 2 children with room for 5 columns are
        // centred as 2.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, (n + perMainAxis - 1) / perMainAxis);
        if (constraint == Constraint::FixedColumnCount) actualY = (n + perMainAxis - 1) / perMainAxis;
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, (n + perMainAxis - 1) / perMainAxis);
        if (constraint == Constraint::FixedRowCount) actualX = (n + perMainAxis - 1) / perMainAxis;
    }
    const Rect r = self->rect();
    const float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = StartOffset(*this, r, 0, requiredX), startY = StartOffset(*this, r, 1, requiredY);
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used cells: with 3 across, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// --- fitter ---

void ContentSizeFitter::Fit() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    // Width goes first because the height of a flexible grid depends on it.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        LayoutSizes s = LayoutGroup::ChildSizes(self, axis, true);
        self->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                        mode == FitMode::MinSize ? s.min : s.preferred);
    }
}

}  // namespace engine
