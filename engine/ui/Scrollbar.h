#pragma once
// A bar whose handle the player drags: value 0..1 along the bar, the handle
// covering `size` of it; onValueChanged hears every change.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using ScrollEvent = UIEvent<float>;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;  // 0: continuous
    ScrollEvent onValueChanged;

    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;

    // Places the handle for the current value and size.
    void UpdateVisuals();

    void Fields(FieldVisitor& v) override;

private:
    bool Horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void Set(float v, bool notify);
    // The pointer in the handle's parent, as a fraction of the bar; false when off the bar's plane.
    bool PointerFraction(const PointerEventData& e, float* fraction) const;
    float value_ = 0.0f;
    float size_ = 0.2f;
    float grabOffset_ = 0.0f;  // where on the handle it was grabbed, in bar fractions
};

}  // namespace engine

ENUM_NAMES(engine::Scrollbar::Direction, {engine::Scrollbar::Direction::LeftToRight, "LeftToRight"},
           {engine::Scrollbar::Direction::RightToLeft, "RightToLeft"},
           {engine::Scrollbar::Direction::BottomToTop, "BottomToTop"},
           {engine::Scrollbar::Direction::TopToBottom, "TopToBottom"})
