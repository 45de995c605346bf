#pragma once
// The tracing pen of the just-draw mini-game. Each step shows the hint of
// one line; the finger draws over it in red on a canvas of one texel per
// screen pixel. When the finger lifts, the step is passed if the stroke
// covered enough of the line's points (15 % of a fifth of them); otherwise
// the stroke is wiped and the step starts over.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace salon {

enum class JustDrawLineType { none = 0, line = 1, dotLine = 2, eraseLine = 3 };

class JustDrawLineTool : public engine::Component {
public:
    // Undo records kept at most (each is a copy of the whole canvas).
    static constexpr int kMaxRecords = 8;
    // The screen width the device-class scales are meant for.
    static constexpr float kStandardWidth = 1080.0f;

    static inline engine::Ref<JustDrawLineTool> Instance;

    JustDrawLineType lineType = JustDrawLineType::none;
    float lineNum = 100.0f;
    int lineWidth = 3;
    engine::Color lineColor{1, 1, 1, 0};
    std::shared_ptr<engine::Texture2D> targetTexture;
    engine::Ref<engine::RawImage> targetRawImage;
    engine::Ref<engine::Camera> line_Camera;
    engine::Ref<engine::Image> mouseImage;
    engine::Vector2 lastPoint;
    std::vector<std::vector<engine::Color32>> textureRecords;
    int index = 0;
    std::vector<engine::Ref<engine::RawImage>> lineImages;
    std::vector<engine::Ref<engine::RawImage>> tipImages;
    std::vector<engine::Ref<engine::Image>> showImages;
    int stepLine = 0;
    std::unordered_map<int64_t, engine::Color32> colorPoints;
    int pointCount = 0;
    int allPointCount = 0;
    bool gameover = false;
    float scale = 1.0f;
    // The object the drawing's pictures hang under; it is scaled so that a
    // picture texel shows `scale` screen pixels wide.
    engine::Ref<engine::Transform> drawingRoot;
    FIELDS(targetRawImage, mouseImage, drawingRoot)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Takes a drawing's pictures (all hidden until their step).
    void SetDrawing(std::vector<engine::Ref<engine::RawImage>> lines, std::vector<engine::Ref<engine::RawImage>> tips,
                    std::vector<engine::Ref<engine::Image>> shows);
    void StartStep(int step);
    void SaveTextureData(int step);
    void ClearTexture();
    void SetLineType(JustDrawLineType type);
    void StepUp();
    void StepDown();

    // Stamps the pen from the last sample to `viewport` (viewport coordinates).
    void StampTo(engine::Vector2 viewport);
    // The finger lifted: the step is passed or begun again.
    void Release();
    // Whether the stroke so far passes the step.
    bool StrokePasses() const;

    // The device-class scale for a screen of that size.
    static float ScaleFor(int width, int height);
    static int64_t Key(int x, int y) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y); }

private:
    void RecordStep();
    void ShowRecord();
    void FitDrawing();
    bool OverDrawArea(engine::Vector2 screen) const;
    void Show(engine::Component* picture, bool shown);

    int lineTexels_ = 0;       // points of the current line
    bool strokeDrew_ = false;  // the stroke stamped the canvas at least once
    float fitScale_ = 0.0f;    // largest scale at which the drawing fits the screen
};

}  // namespace salon

ENUM_NAMES(salon::JustDrawLineType, {salon::JustDrawLineType::none, "none"},
           {salon::JustDrawLineType::line, "line"}, {salon::JustDrawLineType::dotLine, "dotLine"},
           {salon::JustDrawLineType::eraseLine, "eraseLine"})
