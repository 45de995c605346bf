#pragma once
// Automatic layout: groups that place their children in a row, a column or
// a grid; an element that states its own sizes for them; a fitter that sizes
// an element to what it holds. They run in the interface's placement pass,
// parents before children, before pointer events and before drawing.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    RECORD_FIELDS(left, right, top, bottom)
};

// Sizes an element asks of a layout group; below 0 means "not stated".
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)
};

// What a layout learns about one child along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the active children that take part in layout.
    virtual void ArrangeChildren() = 0;
    // The group's own sizes along an axis (0 horizontal, 1 vertical).
    virtual LayoutSizes SizesAlong(int axis) const = 0;

    // The children that take part (active, not ignoring layout), in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // A child's sizes along an axis, from a LayoutElement, a nested group or
    // its picture and text; `useCurrentSize` makes an unstated preferred size
    // the child's present size.
    static LayoutSizes ChildSizes(RectTransform* child, int axis, bool useCurrentSize);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    void ArrangeChildren() override;
    LayoutSizes SizesAlong(int axis) const override;

    FIELDS(padding, childAlignment, spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
           childControlHeight, childScaleWidth, childScaleHeight, reverseArrangement)

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ArrangeChildren() override;
    LayoutSizes SizesAlong(int axis) const override;
    // Columns and rows the grid uses for `count` children in its current width/height.
    void CellCounts(int count, int* columns, int* rows) const;

    FIELDS(padding, childAlignment, cellSize, spacing, startCorner, startAxis, constraint, constraintCount)
};

// Sets the element's own size to what its content asks.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
    FIELDS(horizontalFit, verticalFit)
};

}  // namespace engine

ENUM_NAMES(engine::GridLayoutGroup::Corner, {engine::GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
           {engine::GridLayoutGroup::Corner::UpperRight, "UpperRight"},
           {engine::GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
           {engine::GridLayoutGroup::Corner::LowerRight, "LowerRight"})
ENUM_NAMES(engine::GridLayoutGroup::Axis, {engine::GridLayoutGroup::Axis::Horizontal, "Horizontal"},
           {engine::GridLayoutGroup::Axis::Vertical, "Vertical"})
ENUM_NAMES(engine::GridLayoutGroup::Constraint, {engine::GridLayoutGroup::Constraint::Flexible, "Flexible"},
           {engine::GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
           {engine::GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"})
ENUM_NAMES(engine::ContentSizeFitter::FitMode, {engine::ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
           {engine::ContentSizeFitter::FitMode::MinSize, "MinSize"},
           {engine::ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"})
