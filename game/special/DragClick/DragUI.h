#pragma once
// An interface element the finger drags: it stays under the pointer (keeping
// the grab offset when `isPrecision`), and tells its owner through optional
// callbacks.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace salon {

class DragUI : public engine::Component,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
public:
    bool isPrecision = false;
    engine::Vector3 m_offset;  // element - press point, in the parent's space
    engine::Ref<engine::RectTransform> rect;
    FIELDS(isPrecision, m_offset)

    std::function<void(engine::PointerEventData&)> action_OnBeginDrag;
    std::function<void(engine::PointerEventData&)> action_OnDrag;
    std::function<void(engine::PointerEventData&)> action_OnEndDrag;

    void Start() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    // A screen point in the parent's space (the element's own plane); false
    // when it cannot be placed there (edge-on plane, camera gone).
    bool PointerInParent(const engine::PointerEventData& e, engine::Vector2 screen, engine::Vector3* out) const;
    void Follow(const engine::PointerEventData& e);
};

}  // namespace salon
