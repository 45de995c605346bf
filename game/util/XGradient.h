#pragma once
// A vertical colour gradient for an interface element: bottomColor at its
// lowest point, topColor at its highest. On a text the gradient replaces the
// text colour; elements that hand over their vertices get them coloured by
// ModifyMesh.
//
// The gradient follows the element's own colour, which the screens' colour
// and fade tweens drive: the colour tints the top end, its alpha fades both
// ends. An element left white and opaque shows the two colours as they are.
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace salon {

struct UIVertex {
    engine::Vector3 position;
    engine::Color32 color{255, 255, 255, 255};
};

class XGradient : public engine::Component {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    // Colours each vertex by its height between the lowest and the highest
    // vertex. Nothing when the effect is not active. A flat mesh (all at one
    // height) takes topColor.
    void ModifyMesh(std::vector<UIVertex>& vertices) const;

    // The top and bottom colours as drawn now, after the element's colour.
    std::pair<engine::Color32, engine::Color32> CurrentColors() const;

    void OnEnable() override { ApplyToText(); }
    void LateUpdate() override { ApplyToText(); }
    void OnDisable() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    void ApplyToText();
};

}  // namespace salon
