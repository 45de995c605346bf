/*
 * Reveals a picture on a canvas texture along the pointer's stroke and keeps a history of canvas
 * snapshots. Start builds a grid from the picture, hides the picture and records the cleared
 * canvas as the first step. Update turns pointer positions into viewport points and passes them to
 * StampLine, which marks grid cells and, in line mode, copies their colours to the canvas.
 * lastPoint links successive calls, with the zero vector meaning that no stroke is under way.
 * RecordStep, StepUp and StepDown share textureRecords and index. Input counts only after Start
 * and while the running EraseManager is in play.
 */
#include "game/special/Erase/ErasePaint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiFrame.h"
#include "game/special/Erase/EraseManager.h"
#include "game/tools/TextureProgress.h"
#include "game/util/UFTesselTools.h"

namespace salon {

using engine::Input;
using engine::Vector2;

void ErasePaint::Awake() {
    Instance = this;
    line_Camera = engine::Camera::main();
}

void ErasePaint::Start() {
    // The chosen values are fractions of the screen size; StampLine multiplies them by width and
    // height to find the canvas origin in pixels.
    switch (UFTesselTools::GetDeviceType()) {
        case IPhoneDeviceType::IPhoneX:
            _HeightFloat = XHeightFloat;
            _WidthFloat = XWidthFloat;
            break;
        case IPhoneDeviceType::IPad:
            _HeightFloat = PadHeightFloat;
            _WidthFloat = PadWidthFloat;
            break;
        default:
            _HeightFloat = HeightFloat;
            _WidthFloat = WidthFloat;
            break;
    }
    if (!mainTexture) engine::Debug::LogWarning("ErasePaint has no picture to reveal");
    if (!targetTexture) engine::Debug::LogWarning("ErasePaint has no canvas to draw on");
    AllFilling = static_cast<int>(
        TextureProgress::BuildGrid(allcolorOut, mainTexture, GridStart::KeepPicture, GridCount::EveryPixel));
    // The picture shows only where a stroke reveals it on the canvas.
    TextureProgress::HideAll(allcolorOut, mainTexture.get());
    // From here on Update accepts input and Restore may touch the picture, as both need the
    // finished grid.
    setUp_ = true;
    ClearTexture();
    textureRecords.clear();
    index = 0;
    // The canvas was just cleared, so step 0 is the empty canvas and StepUp can return to it.
    RecordStep();
}

void ErasePaint::OnDestroy() {
    // The picture was hidden in Start, so its texels are put back before this object goes.
    Restore();
    if (Instance.get() == this) Instance.reset();
}

void ErasePaint::Restore() {
    if (setUp_) TextureProgress::Restore(allcolorOut, mainTexture.get());
}

bool ErasePaint::OverCanvas(Vector2 screen) const {
    engine::RawImage* image = targetRawImage.get();
    if (!image || !image->gameObject()->activeInHierarchy()) return false;
    const auto hits = engine::ui::RaycastAll(screen);
    // Any hit on the image or one of its children is enough, not just the first, so an element in
    // front does not block drawing.
    for (const auto& hit : hits) {
        const engine::GameObject* go = hit.gameObject.get();
        if (go && (go == image->gameObject() || go->transform()->IsChildOf(image->transform()))) return true;
    }
    return false;
}

Vector2 ErasePaint::ToViewport(Vector2 screen, float divisor) const {
    // A divisor of 0 counts as 1. Without a camera, a point (500, 500) with divisor 2 on a 1000 x
    // 2000 screen becomes (250, 250), then (0.25, 0.125).
    const float d = divisor != 0.0f ? divisor : 1.0f;
    const Vector2 p{screen.x / d, screen.y / d};
    if (engine::Camera* camera = line_Camera.get()) {
        const engine::Vector3 v = camera->ScreenToViewportPoint({p.x, p.y, 0.0f});
        return {v.x, v.y};
    }
    return {p.x / static_cast<float>(std::max(1, engine::Screen::width())),
            p.y / static_cast<float>(std::max(1, engine::Screen::height()))};
}

void ErasePaint::Update() {
    EraseManager* game = EraseManager::instance.get();
    if (!setUp_ || !game || !game->gameIsPlay) return;
    if (Input::GetMouseButtonDown(1)) ClearTexture();
    const engine::Vector3 mouse = Input::mousePosition();
    const Vector2 screen{mouse.x, mouse.y};
    switch (lineType) {
        case TextureLineType::line:
        case TextureLineType::eraseLine:
            if (Input::GetMouseButton(0)) {
                if (OverCanvas(screen))
                    StampLine(lastPoint, ToViewport(screen, ScreenBeisu));
                else
                    lastPoint = Vector2::zero();
            }
            if (Input::GetMouseButtonUp(0)) {
                lastPoint = Vector2::zero();
                // One snapshot per release, so StepUp goes back by strokes rather than by frames.
                RecordStep();
                if (lineType == TextureLineType::eraseLine) game->JudgeResult();
            }
            break;
        case TextureLineType::dotLine:
            if (Input::GetMouseButtonDown(0)) {
                if (OverCanvas(screen)) {
                    // Read before StampLine changes lastPoint. The first click just sets the start
                    // and is not recorded; later clicks each join to the one before.
                    const bool joined = !(lastPoint == Vector2::zero());
                    StampLine(lastPoint, ToViewport(screen, 1.0f));
                    if (joined) RecordStep();
                } else {
                    lastPoint = Vector2::zero();
                }
            }
            break;
        case TextureLineType::none: break;
    }
}

// Callers pass lastPoint as a. The first call of a stroke just stores b, as there is no segment
// yet. Later calls stamp squares from a up to, but not including, b, where the next segment
// begins.
void ErasePaint::StampLine(Vector2 a, Vector2 b) {
    if (lastPoint == Vector2::zero()) {
        lastPoint = b;
        return;
    }
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    const int offsetX = static_cast<int>(_WidthFloat * W), offsetY = static_cast<int>(_HeightFloat * H);
    // Content may give any step count: at least one square, and never an endless loop.
    const int steps = std::clamp(static_cast<int>(std::ceil(lineNum)), 1, 100000);
    const int half = std::clamp(lineWidth, 0, 512);
    engine::Texture2D* canvas = targetTexture.get();
    for (int k = 0; k < steps; ++k) {
        const Vector2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
        // Halfway from x 0.25 to 0.75, p.x is 0.5; with W = 1000 and _WidthFloat = 0.125, cx is
        // 500 - 125 = 375. A half of 3 then covers columns 372 to 377, six in all, and a half of 0
        // covers none.
        const int cx = static_cast<int>(p.x * W) - offsetX, cy = static_cast<int>(p.y * H) - offsetY;
        for (int x = cx - half; x < cx + half; ++x)
            for (int y = cy - half; y < cy + half; ++y) {
                PixelColor* cell = allcolorOut.At(x, y);
                // Neighbouring squares overlap heavily, so the mark keeps a cell from being
                // counted twice.
                if (!cell || cell->isFilling) continue;
                cell->isFilling = true;
                ++currentFilling;
                // The canvas can be smaller than the picture's grid, hence its own upper bounds.
                if (lineType == TextureLineType::line && canvas && x < canvas->width() && y < canvas->height())
                    canvas->SetPixel(x, y, cell->_color);
            }
    }
    // Uploaded once for the whole segment instead of once per pixel.
    if (canvas) canvas->Apply();
    lastPoint = b;
}

void ErasePaint::RecordStep() {
    if (!targetTexture) return;
    // A new step after StepUp discards the steps ahead of it. With 5 records and index 2, records
    // 3 and 4 go and the new one becomes number 3.
    if (index + 1 < static_cast<int>(textureRecords.size()))
        textureRecords.erase(textureRecords.begin() + index + 1, textureRecords.end());
    // A copy of the pixels is needed, since later strokes keep changing the canvas itself.
    auto copy = std::make_shared<engine::Texture2D>(targetTexture->width(), targetTexture->height());
    copy->SetPixels32(targetTexture->GetPixels32());
    textureRecords.push_back(std::move(copy));
    // At the limit the oldest step is dropped, which shifts the rest down, so index is taken from
    // the size afterwards.
    if (textureRecords.size() > kMaxRecords) textureRecords.erase(textureRecords.begin());
    index = static_cast<int>(textureRecords.size()) - 1;
}

void ErasePaint::Show(const engine::Texture2D& record) {
    // Pixels from a record of another size would not fit the canvas, so such a record is ignored.
    if (!targetTexture || record.width() != targetTexture->width() || record.height() != targetTexture->height())
        return;
    targetTexture->SetPixels32(record.GetPixels32());
    targetTexture->Apply();
}

void ErasePaint::StepUp() {
    if (textureRecords.empty()) return;
    // Held at 0, so further calls show the oldest record again; StepDown stops at the newest in
    // the same way.
    index = std::max(0, index - 1);
    Show(*textureRecords[static_cast<size_t>(index)]);
}

void ErasePaint::StepDown() {
    if (textureRecords.empty()) return;
    index = std::min(static_cast<int>(textureRecords.size()) - 1, index + 1);
    Show(*textureRecords[static_cast<size_t>(index)]);
}

void ErasePaint::ClearTexture() {
    currentFilling = 0;
    // The marks go together with the count, or cleared cells would be skipped by the next stroke.
    // Both are reset even without a canvas.
    TextureProgress::ClearFilling(allcolorOut);
    if (!targetTexture) return;
    targetTexture->Fill({255, 255, 255, 0});
    targetTexture->Apply();
}

void ErasePaint::SetLineType(TextureLineType type) {
    // Drops the pending point, so the first point in the new mode is not joined to one from the
    // old mode.
    lastPoint = Vector2::zero();
    lineType = type;
    switch (type) {
        case TextureLineType::eraseLine:
            // lineNum is the number of squares per segment and lineWidth half a square's side, so
            // this mode stamps 200 squares of 60 x 60 pixels.
            lineNum = 200;
            lineWidth = 30;
            lineColor = engine::Color::white();
            break;
        case TextureLineType::dotLine:
            lineNum = 1000;
            lineWidth = 3;
            lineColor = engine::Color::red();
            break;
        case TextureLineType::line:
            lineNum = 100;
            lineWidth = 3;
            lineColor = engine::Color::red();
            break;
        case TextureLineType::none: break;
    }
}

}  // namespace salon
