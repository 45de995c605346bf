#pragma once
// The colour swatches: a small panel with a hue strip that tints a list of
// objects (scene sprites or interface images) with the colour the player
// picks. Callers reach it only through three class-wide callbacks, so they
// need no reference to the panel; the dress-up opens it for the ornaments
// that can be recoloured.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace salon {

// What the swatches tint, by number: 0 scene sprites, 1 interface images.
enum class Tinting { Sprite = 0, Image = 1 };
enum class PanelDirection { vertical = 0, horizontal = 1 };

class DragColor;

class ModifyColor : public engine::Component {
public:
    using ObjectList = std::vector<engine::GameObject*>;
    static inline std::function<void(Tinting, const ObjectList&)> OnOpenSwatches;
    static inline std::function<void()> OnCloseSwatches;
    static inline std::function<void(engine::Color)> OnChangeColor;

    engine::Ref<engine::GameObject> show;
    engine::Ref<engine::RectTransform> rect_HuePanel;
    std::shared_ptr<engine::Sprite> sprite_Hue;
    engine::Color current_color = engine::Color::white();
    engine::Ref<DragColor> dragColor;
    engine::Ref<engine::Scrollbar> scrollbar;
    PanelDirection panel = PanelDirection::vertical;
    std::vector<engine::Ref<engine::SpriteRenderer>> tag_sprites;
    std::vector<engine::Ref<engine::Image>> tag_image;
    std::vector<engine::Color> colors = DefaultRamp();

    FIELDS(show, rect_HuePanel, scrollbar, panel, colors)

    static std::vector<engine::Color> DefaultRamp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenSwatches(Tinting tinting, const ObjectList& objects);
    void CloseSwatches();
    void ChangeColor(engine::Color color);
    // The ramp colour at u (0..1 along the strip).
    engine::Color GetHueColor(float u) const;
    // The scrollbar's pick.
    void GetColor(float value);

private:
    void DrawHueStrip();
    static inline engine::Ref<ModifyColor> current_;  // the panel the callbacks reach
    int scrollListener_ = 0;
};

// The knob on the hue strip: dragged along it, it picks the colour under it.
class DragColor : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    std::shared_ptr<engine::Sprite> target;
    engine::Ref<engine::RectTransform> rect;
    engine::Vector3 m_offset;
    engine::Color current_color = engine::Color::white();
    engine::Ref<engine::RectTransform> tag_rect;

    void Start() override;
    // Remembers the strip and the hue picture it shows.
    void SetSprite(engine::RectTransform* tag);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    bool StripPoint(engine::Vector2 screen, const engine::Camera* camera, engine::Vector3* out) const;
};

// Opens the swatches for its own sprite while its object is active.
class TestColor : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Registers the swatch components with the type registry.
void RegisterSwatchTypes();

}  // namespace salon

ENUM_NAMES(salon::Tinting, {salon::Tinting::Sprite, "Sprite"}, {salon::Tinting::Image, "Image"})
ENUM_NAMES(salon::PanelDirection, {salon::PanelDirection::vertical, "vertical"},
           {salon::PanelDirection::horizontal, "horizontal"})
