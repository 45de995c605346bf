/*
 * Declares the shared base for controls: a usability check, pointer state and the colours that
 * show it. The pointer handlers feed two private flags, and derived classes read the pressed one
 * through IsPressed and can refresh the tint with ApplyTint. An override of a handler or of
 * OnEnable has to call the base version, or the flags and tint fall behind.
 */
#pragma once
// Base of the interface controls: whether the player can use it now
// (interactable, and every CanvasGroup above allows it), and a colour tint
// on its target graphic for normal, pressed and disabled.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    // Alpha 128 / 255 is about 0.5, so a disabled control turns half transparent as well as grey.
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    // Multiplies the chosen colour before the fade starts.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    RECORD_FIELDS(normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
                  fadeDuration)
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    // The control's own switch; IsInteractable() also takes the groups above into account.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;
    // Reports the press itself, so it can be true on a control that is not interactable.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    FIELDS(interactable, transition, targetGraphic, colors)

protected:
    void ApplyTint();

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine

ENUM_NAMES(engine::Selectable::Transition, {engine::Selectable::Transition::None, "None"},
           {engine::Selectable::Transition::ColorTint, "ColorTint"})
