#pragma once
// A companion painter of the erase mini-game that draws onto a canvas image
// with the finger while the mini-game plays: `line` strokes reveal its
// picture (mainTexture) on the canvas, `dotLine` joins one press to the
// next, and an `eraseLine` stroke ends the stage when the finger lifts. The
// canvas texels are screen pixels less the canvas's offset for the device
// class; every stroke is kept as a step that can be undone and redone.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/tools/PixelColor.h"

namespace salon {

enum class TextureLineType { none = 0, line = 1, dotLine = 2, eraseLine = 3 };

class ErasePaint : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    // Undo steps kept; the oldest go first, so a long session cannot fill the memory.
    static constexpr size_t kMaxRecords = 32;

    static inline engine::Ref<ErasePaint> Instance;

    TextureLineType lineType = TextureLineType::none;
    float lineNum = 100.0f;   // interpolation steps between two pointer samples
    int lineWidth = 3;        // half the side of the stamped square, in texels
    engine::Color lineColor{1.0f, 1.0f, 1.0f, 0.0f};
    TexturePtr targetTexture;  // the canvas
    TexturePtr mainTexture;    // what `line` strokes reveal
    engine::Ref<engine::RawImage> targetRawImage;
    engine::Ref<engine::Camera> line_Camera;
    engine::Vector2 lastPoint;  // viewport; (0, 0) is none
    std::vector<TexturePtr> textureRecords;
    int index = 0;
    float ScreenBeisu = 1.0f;
    int AllFilling = 0;
    int currentFilling = 0;
    PixelGrid allcolorOut;
    float HeightFloat = 0.0f, WidthFloat = 0.0f;
    float XHeightFloat = 0.0f, XWidthFloat = 0.0f;
    float PadHeightFloat = 0.0f, PadWidthFloat = 0.0f;
    float _HeightFloat = 0.0f, _WidthFloat = 0.0f;
    FIELDS(lineType, lineNum, lineWidth, lineColor, targetTexture, mainTexture, targetRawImage, ScreenBeisu,
           HeightFloat, WidthFloat, XHeightFloat, XWidthFloat, PadHeightFloat, PadWidthFloat)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetLineType(TextureLineType type);
    void StepUp();    // undo
    void StepDown();  // redo
    void ClearTexture();
    // The picture gets its recorded colours back.
    void Restore();
    bool JudgResult() { return false; }

    // Stamps squares along the way from `a` to `b` (viewport points).
    void StampLine(engine::Vector2 a, engine::Vector2 b);
    // Keeps a copy of the canvas as the newest step.
    void RecordStep();

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("StepUp", &ErasePaint::StepUp);
        t.Add("StepDown", &ErasePaint::StepDown);
        t.Add("ClearTexture", &ErasePaint::ClearTexture);
        t.Add("Restore", &ErasePaint::Restore);
    }

private:
    bool OverCanvas(engine::Vector2 screen) const;
    engine::Vector2 ToViewport(engine::Vector2 screen, float divisor) const;
    void Show(const engine::Texture2D& record);

    bool setUp_ = false;
};

}  // namespace salon

ENUM_NAMES(salon::TextureLineType, {salon::TextureLineType::none, "none"}, {salon::TextureLineType::line, "line"},
           {salon::TextureLineType::dotLine, "dotLine"}, {salon::TextureLineType::eraseLine, "eraseLine"})
