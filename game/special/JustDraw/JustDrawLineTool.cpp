/*
 * Turns pointer samples into stamped squares on a screen-sized canvas and judges each stroke
 * against the current line's points. SetDrawing takes the pictures and settles the scale, then
 * StartStep collects the line's points and arms the pen. Update feeds samples to StampTo, which
 * removes the points it covers from colorPoints and counts them, and a lifted finger leads to
 * Release, which moves to the next line or restores the points for another try. The scale must be
 * final before the points are collected, because it decides which canvas pixels they fall on.
 */
#include "game/special/JustDraw/JustDrawLineTool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/special/JustDraw/JustDrawManager.h"
#include "game/tools/InputUnified.h"
#include "game/util/UFTesselTools.h"

namespace salon {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color32 kClear(255, 255, 255, 0);

// At least 1, so the canvas and the scales never get a zero size.
int ScreenW() { return std::max(engine::Screen::width(), 1); }
int ScreenH() { return std::max(engine::Screen::height(), 1); }

}  // namespace

// The shorter side stands for the width, so the multiplier is the same in both orientations. An
// IPhone class screen 720 pixels wide gets 1.15 * 720 / 1080, about 0.77.
float JustDrawLineTool::ScaleFor(int width, int height) {
    float byClass = 1.0f;
    switch (UFTesselTools::GetDeviceType(width, height)) {
        case IPhoneDeviceType::IPhoneX: byClass = 1.85f; break;
        case IPhoneDeviceType::IPhone: byClass = 1.15f; break;
        case IPhoneDeviceType::IPad: byClass = 2.15f; break;
    }
    // The class scales suit a phone 1080 pixels wide; other screens keep the
    // drawing the same share of the width.
    return byClass * static_cast<float>(std::min(width, height)) / kStandardWidth;
}

void JustDrawLineTool::Awake() {
    Instance = this;
    line_Camera = engine::Camera::main();
    scale = ScaleFor(ScreenW(), ScreenH());
    lineType = JustDrawLineType::none;
    targetTexture = std::make_shared<engine::Texture2D>(ScreenW(), ScreenH());
    targetTexture->name = "JustDrawCanvas";
    if (engine::RawImage* image = targetRawImage.get()) image->texture = targetTexture;
    else engine::Debug::LogError("JustDraw: the pen has no drawing area to show its canvas");
    ClearTexture();
    textureRecords.clear();
    // The blank canvas is record 0, so undoing as far as possible ends on an empty canvas.
    textureRecords.push_back(targetTexture->GetPixels32());
    index = 0;
}

void JustDrawLineTool::Start() { gameover = false; }

void JustDrawLineTool::OnDestroy() {
    // Cleared only while it still points here, so a pen that has since taken over Instance keeps
    // it.
    if (Instance.get() == this) Instance = nullptr;
}

void JustDrawLineTool::Show(engine::Component* picture, bool shown) {
    if (picture) picture->gameObject()->SetActive(shown);
}

void JustDrawLineTool::SetDrawing(std::vector<engine::Ref<engine::RawImage>> lines,
                                  std::vector<engine::Ref<engine::RawImage>> tips,
                                  std::vector<engine::Ref<engine::Image>> shows) {
    lineImages = std::move(lines);
    tipImages = std::move(tips);
    showImages = std::move(shows);
    for (auto& p : lineImages) Show(p.get(), false);
    for (auto& p : tipImages) Show(p.get(), false);
    for (auto& p : showImages) Show(p.get(), false);
    // One finished picture more than there are lines is expected: picture 0 is shown with the
    // first pass, and picture n + 1 when line n is passed.
    if (showImages.size() < lineImages.size() + 1)
        engine::Debug::LogWarning("JustDraw: " + std::to_string(lineImages.size()) + " lines but only " +
                                  std::to_string(showImages.size()) + " finished pictures; the missing ones stay blank");
    // The drawing keeps inside the screen whatever its shape.
    float widest = 0.0f, tallest = 0.0f;
    // An offset counts twice because the drawing is scaled about its centre: a picture 800 wide
    // and 100 off centre needs 1000 units of width to stay inside on both sides.
    auto measure = [&](engine::Component* c) {
        if (!c) return;
        if (auto* rect = c->GetComponent<engine::RectTransform>()) {
            const Vector2 at = rect->anchoredPosition();
            widest = std::max(widest, rect->rect().width + 2.0f * std::fabs(at.x));
            tallest = std::max(tallest, rect->rect().height + 2.0f * std::fabs(at.y));
        }
    };
    for (auto& p : lineImages) measure(p.get());
    for (auto& p : showImages) measure(p.get());
    fitScale_ = 0.0f;
    if (widest > 0 && tallest > 0)
        fitScale_ = std::min(0.92f * static_cast<float>(ScreenW()) / widest,
                             0.72f * static_cast<float>(ScreenH()) / tallest);
    // The fit only lowers the device scale. With a widest extent of 1000 on a 1080 pixel screen
    // the width allows 0.92 * 1080 / 1000, about 0.99, so a scale of 1.15 drops to that if the
    // height allows as much. Zero means nothing could be measured, and the scale stays.
    if (fitScale_ > 0.0f && scale > fitScale_) scale = fitScale_;
    FitDrawing();
}

// The pictures are shown `scale` screen pixels per texel, where the points
// to cover were put.
void JustDrawLineTool::FitDrawing() {
    engine::Transform* root = drawingRoot.get();
    if (!root) return;
    float canvasScale = 1.0f;
    if (auto* c = root->gameObject()->GetComponentInParent<engine::Canvas>())
        if (engine::Canvas* top = c->rootCanvas(); top && top->scaleFactor > 0.0f) canvasScale = top->scaleFactor;
    // The root canvas multiplies its content by its scale factor, so that factor is divided out
    // here. With scale 1.15 and a factor of 2 the root gets 0.575, which still shows 1.15 screen
    // pixels per texel.
    const float s = scale / canvasScale;
    root->SetLocalScale({s, s, 1.0f});
}

void JustDrawLineTool::ClearTexture() {
    if (!targetTexture) return;
    targetTexture->Fill(kClear);
    targetTexture->Apply();
}

// An index past the last line ends the game, which is how Release finishes the drawing after the
// last pass. A drawing without lines therefore ends at step 0.
void JustDrawLineTool::StartStep(int step) {
    ClearTexture();
    if (step >= 0 && step < static_cast<int>(lineImages.size())) {
        stepLine = step;
        if (step < static_cast<int>(tipImages.size())) Show(tipImages[static_cast<size_t>(step)].get(), true);
        SaveTextureData(step);
        SetLineType(JustDrawLineType::line);
        return;
    }
    gameover = true;
    if (JustDrawManager* m = JustDrawManager::instance.get()) m->GameOver();
}

// Rebuilds the set of canvas pixels the stroke has to meet. It also runs after a failed try,
// because StampTo erases the points it covers. The counters are reset before the picture is
// checked, so a missing picture leaves lineTexels_ at 0, the case StrokePasses treats separately.
void JustDrawLineTool::SaveTextureData(int step) {
    colorPoints.clear();
    pointCount = 0;
    allPointCount = 0;
    lineTexels_ = 0;
    engine::RawImage* line = step >= 0 && step < static_cast<int>(lineImages.size())
                                 ? lineImages[static_cast<size_t>(step)].get()
                                 : nullptr;
    auto* texture = line ? dynamic_cast<engine::Texture2D*>(line->texture.get()) : nullptr;
    if (!texture) {
        engine::Debug::LogError("JustDraw: line " + std::to_string(step) +
                                " has no picture to trace; any stroke on the canvas passes it");
        return;
    }
    const int tw = texture->width(), th = texture->height();
    const Vector3 local = line->transform()->localPosition();
    const float halfW = static_cast<float>(ScreenW() / 2), halfH = static_cast<float>(ScreenH() / 2);
    // Canvas position of the picture's left edge, taken from the screen centre. On a 1080 pixel
    // wide screen, a picture 800 texels wide at scale 1.15 and local x 0 starts at 540 - 460 = 80,
    // so texel 100 lands on pixel 195. This must agree with what FitDrawing shows, or the finger
    // would trace beside the points.
    const float left = halfW - scale * static_cast<float>(tw) * 0.5f + local.x * scale;
    const float bottom = halfH - scale * static_cast<float>(th) * 0.5f + local.y * scale;
    const Color32* texels = texture->data();
    for (int j = 0; j < th; ++j)
        for (int i = 0; i < tw; ++i) {
            const Color32 c = texels[static_cast<size_t>(j) * tw + i];
            if (c.a == 0) continue;
            const int x = static_cast<int>(scale * static_cast<float>(i) + left);
            const int y = static_cast<int>(scale * static_cast<float>(j) + bottom);
            // Below scale 1 several texels can land on one pixel; only the first is kept, so
            // lineTexels_ counts distinct pixels and not texels.
            colorPoints.try_emplace(Key(x, y), c);
        }
    lineTexels_ = static_cast<int>(colorPoints.size());
    allPointCount = lineTexels_ / 5;
    if (lineTexels_ == 0)
        engine::Debug::LogError("JustDraw: line " + std::to_string(step) +
                                " has no points; any stroke on the canvas passes it");
}

void JustDrawLineTool::SetLineType(JustDrawLineType type) {
    // Forgets the last sample, so the first stroke of the new type is not joined to the previous
    // one.
    lastPoint = {0, 0};
    lineType = type;
    switch (type) {
        case JustDrawLineType::eraseLine:
            lineNum = 200;
            // Half the side of the stamp: 30 makes a square of 60 texels, and the 6 of the other
            // two pens makes one of 12.
            lineWidth = 30;
            // Zero alpha makes the stamp clear texels, since StampTo overwrites them and does not
            // blend.
            lineColor = {1, 1, 1, 0};
            break;
        case JustDrawLineType::dotLine:
            lineNum = 1000;
            lineWidth = 6;
            lineColor = engine::Color::red();
            break;
        case JustDrawLineType::line:
            lineNum = 100;
            lineWidth = 6;
            lineColor = engine::Color::red();
            break;
        case JustDrawLineType::none: break;
    }
}

bool JustDrawLineTool::OverDrawArea(Vector2 screen) const {
    engine::RawImage* area = targetRawImage.get();
    if (!area || !area->gameObject()->activeInHierarchy()) return false;
    const auto hits = engine::ui::RaycastAll(screen);
    // Only the first hit counts, so a UI element that is hit ahead of the drawing area keeps the
    // pen from drawing under it.
    if (hits.empty() || !hits.front().gameObject) return false;
    const engine::GameObject* top = hits.front().gameObject.get();
    return top == area->gameObject() || top->transform()->IsChildOf(area->transform());
}

void JustDrawLineTool::Update() {
    if (gameover || lineType == JustDrawLineType::none) return;
    FitDrawing();
    const Vector3 pointer = InputUnified::MousePosition();
    const Vector2 screen{pointer.x, pointer.y};
    // Dots are taken once per press and joined to the previous press. This branch returns before
    // the lift is looked at, so dot lines are not judged by Release.
    if (lineType == JustDrawLineType::dotLine) {
        if (!InputUnified::GetMouseDown()) return;
        if (OverDrawArea(screen) && line_Camera) {
            const Vector3 v = line_Camera->ScreenToViewportPoint(pointer);
            StampTo({v.x, v.y});
        } else {
            lastPoint = {0, 0};
        }
        return;
    }
    // Handled before the touching test, so the lift still reaches Release when the pointer no
    // longer counts as touching.
    if (InputUnified::GetMouseUp()) {
        Release();
        return;
    }
    if (!InputUnified::IsTouching()) return;
    if (OverDrawArea(screen) && line_Camera) {
        const Vector3 v = line_Camera->ScreenToViewportPoint(pointer);
        StampTo({v.x, v.y});
    } else {
        // Leaving the area breaks the stroke, so coming back starts afresh and does not draw a
        // straight line across the gap.
        lastPoint = {0, 0};
    }
}

void JustDrawLineTool::StampTo(Vector2 b) {
    if (!targetTexture) return;
    // (0, 0) means no earlier sample. The first sample only sets the start and draws nothing;
    // stamping begins with the second.
    if (lastPoint.x == 0.0f && lastPoint.y == 0.0f) {
        lastPoint = b;
        return;
    }
    const Vector2 a = lastPoint;
    const int w = targetTexture->width(), h = targetTexture->height();
    const Color32 colour(lineColor);
    Color32* canvas = targetTexture->data();
    // Starts as an empty box, with the minimums above the maximums, so the test after the loop can
    // tell whether any texel was written.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    int lastCx = INT32_MIN, lastCy = INT32_MIN;
    const int steps = std::max(1, static_cast<int>(lineNum));
    for (int k = 0; k < steps; ++k) {
        // With lineNum 100, t runs from 0 to 0.99. The end point itself is left out here and is
        // stamped as the start of the next segment.
        const float t = static_cast<float>(k) / lineNum;
        const Vector2 p = a + (b - a) * t;
        const int cx = static_cast<int>(p.x * static_cast<float>(ScreenW()));
        const int cy = static_cast<int>(p.y * static_cast<float>(ScreenH()));
        if (cx == lastCx && cy == lastCy) continue;  // the same square again changes nothing
        lastCx = cx;
        lastCy = cy;
        for (int y = cy - lineWidth; y < cy + lineWidth; ++y)
            for (int x = cx - lineWidth; x < cx + lineWidth; ++x) {
                // The square may hang over the canvas edge; without this test the write would run
                // outside the texel array or wrap into a neighbouring row.
                if (x >= 0 && y >= 0 && x < w && y < h) {
                    canvas[static_cast<size_t>(y) * w + x] = colour;
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                    strokeDrew_ = true;
                }
                // Only the line's own points count: a stamp beside it finds none.
                if (auto it = colorPoints.find(Key(x, y)); it != colorPoints.end()) {
                    // Erasing the point makes it count once per try, so rubbing over the same spot
                    // does not raise pointCount.
                    colorPoints.erase(it);
                    ++pointCount;
                }
            }
    }
    if (x1 >= x0 && y1 >= y0) {
        // The bounds are inclusive, hence the + 1: columns 10 to 21 are 12 wide. Only this box is
        // marked as changed, not the whole canvas.
        targetTexture->MarkChanged(engine::RectInt(x0, y0, x1 - x0 + 1, y1 - y0 + 1));
        targetTexture->Apply();
    }
    lastPoint = b;
    if (lineType == JustDrawLineType::eraseLine) {
        if (engine::Image* pen = mouseImage.get()) {
            auto* rect = GetComponent<engine::RectTransform>();
            auto* penRect = pen->GetComponent<engine::RectTransform>();
            if (rect && penRect && line_Camera) {
                // The pen picture follows the finger: viewport to world, then into this object's
                // local space for the anchored position.
                const Vector3 world = line_Camera->ViewportToWorldPoint({b.x, b.y, 0.0f});
                Vector3 local = transform()->InverseTransformPoint(world);
                penRect->SetAnchoredPosition({local.x, local.y});
            }
        }
    } else if (lineType == JustDrawLineType::dotLine) {
        // Each joined dot becomes an undo step of its own; the other line types record none.
        RecordStep();
    }
}

bool JustDrawLineTool::StrokePasses() const {
    // A line with no points to cover is passed by any stroke that drew; one
    // with points needs at least one of them, and 15 % of a fifth of them
    // (at least one point for lines of under five).
    if (lineTexels_ == 0) return strokeDrew_;
    if (pointCount < 1) return false;
    // For 1000 points allPointCount is 200, so 30 covered points pass (3000 >= 3000) and 29 do
    // not. For 4 points it is 0 and this test would accept anything, which is why the check for at
    // least one point comes first. The 64-bit products cannot overflow.
    return static_cast<int64_t>(pointCount) * 100 >= static_cast<int64_t>(allPointCount) * 15;
}

void JustDrawLineTool::Release() {
    lastPoint = {0, 0};
    if (engine::Image* pen = mouseImage.get())
        if (auto* penRect = pen->GetComponent<engine::RectTransform>()) penRect->SetAnchoredPosition({-10000, -10000});
    // Judged before strokeDrew_ is cleared and the points are rebuilt, since both feed the result.
    const bool passed = StrokePasses();
    const bool drew = strokeDrew_;
    engine::Debug::LogDebug("JustDraw: line " + std::to_string(stepLine) + " stroke covered " +
                            std::to_string(pointCount) + " of " + std::to_string(lineTexels_) + " points" +
                            (passed ? ", passed" : ", again"));
    strokeDrew_ = false;
    JustDrawManager* m = JustDrawManager::instance.get();
    if (passed) {
        if (stepLine < static_cast<int>(tipImages.size())) Show(tipImages[static_cast<size_t>(stepLine)].get(), false);
        if (!showImages.empty()) Show(showImages[0].get(), true);
        ++stepLine;
        if (stepLine < static_cast<int>(showImages.size())) Show(showImages[static_cast<size_t>(stepLine)].get(), true);
        if (m) JustDrawManager::Play(m->stepSound);
        StartStep(stepLine);
    } else {
        // A lift that stamped nothing, such as a tap outside the area, starts the step over
        // without a sound.
        if (drew && m) JustDrawManager::Play(m->missSound);
        SaveTextureData(stepLine);
        ClearTexture();
    }
}

void JustDrawLineTool::RecordStep() {
    if (!targetTexture) return;
    // A new step after an undo drops the steps that could have been redone: at index 4 of 8
    // records, records 5 to 7 go and the new one becomes 5.
    if (index + 1 < static_cast<int>(textureRecords.size()))
        textureRecords.erase(textureRecords.begin() + index + 1, textureRecords.end());
    textureRecords.push_back(targetTexture->GetPixels32());
    // Dropping the oldest shifts the rest down by one, so index is taken from the size afterwards.
    // Once the list is full, the blank first record is the first to go.
    if (static_cast<int>(textureRecords.size()) > kMaxRecords) textureRecords.erase(textureRecords.begin());
    index = static_cast<int>(textureRecords.size()) - 1;
}

void JustDrawLineTool::ShowRecord() {
    if (!targetTexture || index < 0 || index >= static_cast<int>(textureRecords.size())) return;
    targetTexture->SetPixels32(textureRecords[static_cast<size_t>(index)]);
    targetTexture->Apply();
}

void JustDrawLineTool::StepUp() {
    // At the oldest record the index stays and the same picture is shown again.
    if (index > 0) --index;
    ShowRecord();
}

void JustDrawLineTool::StepDown() {
    if (index + 1 < static_cast<int>(textureRecords.size())) ++index;
    ShowRecord();
}

}  // namespace salon
