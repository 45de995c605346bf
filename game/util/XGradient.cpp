/*
 * Computes the two end colours of a vertical gradient from the stored pair and the element's
 * current tint, then delivers them in one of two ways. Vertices handed to ModifyMesh are
 * recoloured in place, while a Text on the same object is given the pair through ApplyToText. Both
 * paths go through CurrentColors, so they agree on tint and fade.
 */
#include "game/util/XGradient.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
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

// The clamp keeps the product within a byte, since a tint above 1 would otherwise wrap in the
// cast; 200 by 0.5 gives 100.
std::uint8_t Scale(std::uint8_t channel, float by) {
    return static_cast<std::uint8_t>(std::lround(channel * std::clamp(by, 0.0f, 1.0f)));
}

}  // namespace

std::pair<engine::Color32, engine::Color32> XGradient::CurrentColors() const {
    engine::Color32 top = topColor, bottom = bottomColor;
    if (const auto* graphic = GetComponent<engine::Graphic>()) {
        const engine::Color tint = graphic->color;
        top = {Scale(top.r, tint.r), Scale(top.g, tint.g), Scale(top.b, tint.b), Scale(top.a, tint.a)};
        // Only alpha is scaled here, so a tint never changes the bottom end's hue.
        bottom.a = Scale(bottom.a, tint.a);
    }
    return {top, bottom};
}

void XGradient::ModifyMesh(std::vector<UIVertex>& vertices) const {
    if (!isActiveAndEnabled() || vertices.empty()) return;
    auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(), [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    const float bottom = lowest->position.y;
    const float height = highest->position.y - bottom;
    const auto [top, low] = CurrentColors();
    for (UIVertex& v : vertices) {
        // With heights from -10 to 30, a vertex at 0 gets t = 0.25.
        float t = height > 0.0f ? (v.position.y - bottom) / height : 1.0f;
        v.color = Blend(low, top, t);
    }
}

void XGradient::ApplyToText() {
    // Every frame after the tweens have moved, so the drawn text is never a
    // frame behind its colour.
    if (auto* text = GetComponent<engine::Text>()) {
        const auto [top, bottom] = CurrentColors();
        text->SetGradient(top, bottom);
    }
}

void XGradient::OnDisable() {
    if (auto* text = GetComponent<engine::Text>()) text->ClearGradient();
}

void XGradient::Fields(engine::FieldVisitor& v) {
    // Data files write the colours as ordinary colours.
    engine::Color top = topColor, bottom = bottomColor;
    engine::Visit(v, "topColor", top);
    engine::Visit(v, "bottomColor", bottom);
    // Copied back only when reading, so writing leaves the members untouched.
    if (v.Reading()) {
        topColor = top;
        bottomColor = bottom;
    }
}

}  // namespace salon
