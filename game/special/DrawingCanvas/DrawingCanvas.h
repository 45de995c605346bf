#pragma once
// A free-drawing canvas on an interface image: a round pencil, an eraser
// and stickers, chosen by buttons. The drawing can be cleared, and is saved
// as "Drawing.png" in the data folder and shown again on the next visit.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/special/DrawingCanvas/TextureDrawingAux.h"

namespace salon {

class DrawingCanvas : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    enum class Mode { Pencil = 0, Eraser = 1, Sticker = 2 };

    static constexpr const char* FILENAME = "Drawing.png";

    engine::Ref<engine::Image> imageCanvas;
    engine::Color eraseColor = engine::Color::white();
    std::unique_ptr<TextureDrawingAux> textureDrawingAux;
    Mode mode = Mode::Pencil;
    int drawingSize = 5;
    engine::Color drawingColor = engine::Color::black();
    engine::Vector2 pencilFrom;
    engine::Vector2 pencilTo;
    bool drawPencil = false;
    std::shared_ptr<engine::Texture2D> stickerTexture;

    FIELDS(imageCanvas, eraseColor, drawingSize, drawingColor, stickerTexture)

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("ClearCanvas", &DrawingCanvas::ClearCanvas);
        t.Add("SaveToFile", &DrawingCanvas::SaveToFile);
        t.Add("TogglePencilWithSize", &DrawingCanvas::TogglePencilWithSize);
        t.Add("ToggleEraserWithSize", &DrawingCanvas::ToggleEraserWithSize);
    }

    DrawingCanvas() = default;
    // A copy starts without a raster of its own; it makes one when it starts.
    DrawingCanvas(const DrawingCanvas& other);

    void Start() override;
    void Update() override;

    void ClearCanvas();
    void SaveToFile();
    void TogglePencilWithSize(int size);
    void ToggleEraserWithSize(int size);
    void ToggleSticker(std::shared_ptr<engine::Texture2D> texture);
    void SetColor(engine::Color color);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    // A screen point in canvas pixels, (0, 0) at the image's lower-left
    // corner; none when the point cannot be converted.
    std::optional<engine::Vector2> ToCanvas(engine::Vector2 screenPoint, const engine::Camera* camera) const;

private:
    engine::IEnumerator Setup();
    void LoadSavedDrawing();
};

// A colour button of the canvas.
class SetColorButton : public engine::Component {
public:
    engine::Color color = engine::Color::black();
    engine::Ref<DrawingCanvas> drawingCanvas;
    FIELDS(color, drawingCanvas)
    static void RegisterMethods(engine::MethodTable& t) { t.Add("OnClick", &SetColorButton::OnClick); }
    void OnClick();
};

// A sticker button of the canvas.
class SetSticker : public engine::Component {
public:
    std::shared_ptr<engine::Texture2D> texture;
    engine::Ref<DrawingCanvas> drawingCanvas;
    FIELDS(texture, drawingCanvas)
    static void RegisterMethods(engine::MethodTable& t) { t.Add("OnClick", &SetSticker::OnClick); }
    void OnClick();
};

// Registers the canvas and its buttons with the type registry.
void RegisterDrawingCanvasTypes();

}  // namespace salon

ENUM_NAMES(salon::DrawingCanvas::Mode, {salon::DrawingCanvas::Mode::Pencil, "Pencil"},
           {salon::DrawingCanvas::Mode::Eraser, "Eraser"}, {salon::DrawingCanvas::Mode::Sticker, "Sticker"})
