#include "game/util/XGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

namespace salon {

namespace {

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

engine::Color32 Blend(engine::Color32 bottom, engine::Color32 top, float t) {
    return {Blend(bottom.r, top.r, t), Blend(bottom.g, top.g, t), Blend(bottom.b, top.b, t),
            Blend(bottom.a, top.a, t)};
}

}  // namespace

void XGradient::ModifyMesh(std::vector<UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(), [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    const float bottom = lowest->position.y;
    const float height = highest->position.y - bottom;
    for (UIVertex& v : vertices) {
        float t = height > 0.0f ? (v.position.y - bottom) / height : 1.0f;
        v.color = Blend(bottomColor, topColor, t);
    }
}

void XGradient::ApplyToText() {
    if (auto* text = GetComponent<engine::Text>()) text->SetGradient(topColor, bottomColor);
}

void XGradient::OnDisable() {
    if (auto* text = GetComponent<engine::Text>()) text->ClearGradient();
}

void XGradient::Fields(engine::FieldVisitor& v) {
    // Data files write the colours as ordinary colours.
    engine::Color top = topColor, bottom = bottomColor;
    engine::Visit(v, "topColor", top);
    engine::Visit(v, "bottomColor", bottom);
    if (v.Reading()) {
        topColor = top;
        bottomColor = bottom;
    }
}

}  // namespace salon
