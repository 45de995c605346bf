#pragma once
// An interface image whose hit area can be narrowed to a circle: with a
// CircleCollider2D on the same object a press counts only inside the circle.
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace salon {

class TestImageCustomCollideerRect : public engine::Image {
public:
    engine::Ref<engine::CircleCollider2D> collider2d;

    void Start() override;
    bool IsRaycastLocationValid(engine::Vector2 localPoint) const override;
};

}  // namespace salon
