/*
 * Lets the player paint on an interface image with a pencil, an eraser or stickers. Setup builds a
 * texture the size of the image, shows it as the image's sprite and, a frame later, lays the saved
 * drawing on it. Presses paint at once, while drags only store a segment that the next Update
 * draws. Until Setup has created the drawing helper, painting, clearing and saving do nothing. The
 * buttons at the end merely pass their colour or sticker to the canvas.
 */
#include "game/special/DrawingCanvas/DrawingCanvas.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace salon {

using engine::Color32;
using engine::Vector2;

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// The drawing helper and any pending segment are left out: a copy starts without a texture and
// builds its own in Setup, so two canvases never paint on the same one. The sticker texture is
// shared.
DrawingCanvas::DrawingCanvas(const DrawingCanvas& other)
    : engine::Component(other),
      imageCanvas(other.imageCanvas),
      eraseColor(other.eraseColor),
      mode(other.mode),
      drawingSize(other.drawingSize),
      drawingColor(other.drawingColor),
      stickerTexture(other.stickerTexture) {}

void DrawingCanvas::Start() { StartCoroutine(Setup()); }

engine::IEnumerator DrawingCanvas::Setup() {
    engine::Image* image = imageCanvas.get();
    auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Debug::LogError("DrawingCanvas on \"" + gameObject()->name + "\" has no canvas image to draw on");
        co_return;
    }
    const engine::Rect r = rect->rect();
    // Sized from the image's rect, so one unit of the rect is about one texture pixel and ToCanvas
    // needs no scaling.
    textureDrawingAux = std::make_unique<TextureDrawingAux>(Round(r.width), Round(r.height), 1.0f);
    textureDrawingAux->Clear(Color32(eraseColor));
    const auto& aux = *textureDrawingAux;
    image->sprite = engine::Sprite::Create(aux.texture,
                                           engine::Rect(0, 0, static_cast<float>(aux.Width), static_cast<float>(aux.Height)),
                                           {0.5f, 0.5f});
    co_await engine::WaitForNextFrame();
    LoadSavedDrawing();
}

void DrawingCanvas::LoadSavedDrawing() {
    if (!textureDrawingAux) return;
    const std::filesystem::path file = std::filesystem::path(engine::Paths::DataDir()) / FILENAME;
    if (!engine::File::Exists(file)) return;
    auto bytes = engine::File::ReadAllBytes(file);
    // The 2 by 2 size is only a start; LoadImage replaces it with the size of the decoded picture.
    engine::Texture2D saved(2, 2);
    if (!bytes || !saved.LoadImage(*bytes)) {
        // The file is kept as it is; the canvas starts blank.
        engine::Debug::LogWarning("Saved drawing " + file.string() + " could not be read; starting a blank canvas");
        return;
    }
    TextureDrawingAux& aux = *textureDrawingAux;
    // Centres the picture: on a canvas 1000 wide, one 600 wide starts at 500 - 300 = 200, and one
    // 1200 wide at -100.
    aux.DrawTexture(aux.Width / 2 - saved.width() / 2, aux.Height / 2 - saved.height() / 2, saved);
}

void DrawingCanvas::Update() {
    if (!drawPencil || !textureDrawingAux) return;
    const bool eraser = mode == Mode::Eraser;
    textureDrawingAux->DrawPencil(pencilFrom, pencilTo, drawingSize, Color32(eraser ? eraseColor : drawingColor),
                                  eraser);
    // Cleared once drawn, so a finger that rests without new drag events does not repaint the
    // segment.
    drawPencil = false;
}

std::optional<Vector2> DrawingCanvas::ToCanvas(Vector2 screenPoint, const engine::Camera* camera) const {
    engine::Image* image = imageCanvas.get();
    auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    Vector2 local;
    if (!engine::ScreenPointToLocalPoint(*rect->transform(), screenPoint, camera, &local)) return std::nullopt;
    const engine::Rect r = rect->rect();
    // Local points are measured from the pivot; adding pivot times size moves the origin to the
    // rect's lower left corner. With width 400 and pivot 0.5, local x -150 becomes 50. Points
    // outside the rect are not rejected.
    return Vector2{local.x + rect->pivot().x * r.width, local.y + rect->pivot().y * r.height};
}

void DrawingCanvas::OnPointerDown(engine::PointerEventData& e) {
    if (!textureDrawingAux) return;
    auto p = ToCanvas(e.position, e.pressEventCamera());
    if (!p) return;
    TextureDrawingAux& aux = *textureDrawingAux;
    if (mode == Mode::Sticker) {
        if (!stickerTexture) {
            engine::Debug::Log("Sticker texture not set!");
            return;
        }
        // The sticker is centred on the press: one 64 wide pressed at x 100 starts at 68. It is
        // stamped once per press, as OnDrag ignores this mode.
        aux.DrawTexture(Round(p->x) - stickerTexture->width() / 2, Round(p->y) - stickerTexture->height() / 2,
                        *stickerTexture);
        return;
    }
    const bool eraser = mode == Mode::Eraser;
    // A press paints a dot straight away, so a tap without a drag still leaves a mark.
    aux.DrawCircleFill(Round(p->x), Round(p->y), drawingSize, Color32(eraser ? eraseColor : drawingColor), eraser);
}

void DrawingCanvas::OnDrag(engine::PointerEventData& e) {
    if (mode == Mode::Sticker) return;
    if (e.pressEventCameraLost()) return;  // the camera the press was seen through is gone
    auto to = ToCanvas(e.position, e.pressEventCamera());
    // The segment starts where the pointer was before this event. Both ends must convert before
    // either is stored, so a failure never leaves a half-updated segment.
    auto from = ToCanvas(e.position - e.delta, e.pressEventCamera());
    if (!to || !from) return;
    pencilTo = *to;
    pencilFrom = *from;
    drawPencil = true;
}

void DrawingCanvas::ClearCanvas() {
    if (textureDrawingAux) textureDrawingAux->Clear(Color32(eraseColor));
}

void DrawingCanvas::SaveToFile() {
    if (textureDrawingAux) textureDrawingAux->SaveToFile(FILENAME);
}

// Selects the pencil even if it is already active. drawingSize is shared with the eraser, so the
// latest call sets the width for both.
void DrawingCanvas::TogglePencilWithSize(int size) {
    mode = Mode::Pencil;
    drawingSize = size;
}

void DrawingCanvas::ToggleEraserWithSize(int size) {
    mode = Mode::Eraser;
    drawingSize = size;
}

// A null texture is accepted here; the next press then logs a message and draws nothing.
void DrawingCanvas::ToggleSticker(std::shared_ptr<engine::Texture2D> texture) {
    mode = Mode::Sticker;
    stickerTexture = std::move(texture);
}

// Leaves the mode alone: a colour picked while erasing shows only once the pencil is selected.
void DrawingCanvas::SetColor(engine::Color color) { drawingColor = color; }

void SetColorButton::OnClick() {
    if (!drawingCanvas) {
        engine::Debug::LogWarning("No DrawingCanvas assigned to button");
        return;
    }
    drawingCanvas->SetColor(color);
}

void SetSticker::OnClick() {
    if (!drawingCanvas) {
        engine::Debug::LogWarning("No DrawingCanvas assigned to button");
        return;
    }
    drawingCanvas->ToggleSticker(texture);
}

void RegisterDrawingCanvasTypes() {
    engine::TypeRegistry::Register<DrawingCanvas>("DrawingCanvas");
    engine::TypeRegistry::Register<SetColorButton>("SetColorButton");
    engine::TypeRegistry::Register<SetSticker>("SetSticker");
}

}  // namespace salon
