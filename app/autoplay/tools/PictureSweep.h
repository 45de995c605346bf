#pragma once
// Working a picture on the face with a tool that stamps around its tip (the
// shaver, sprinkler and beard, the facial mask and its brushes). The picture
// is read through the tool's own grid of texel records: the sweep splits it
// into cells about the footprint's reach, goes to the nearest cell that
// still has work (by the centre of its unworked texels), strokes back and
// forth over it until its texels are done, then takes the next. Every
// target is a texel of the picture, so the tip never leaves the picture
// once it is on it; a cell that gives no more progress for a while is left
// alone until the rest of the picture is done, so a texel the footprint
// cannot reach never holds the tool up.
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "game/tools/PixelColor.h"

namespace salon {
class ToolManager;
}

namespace salon::autoplay {

// What one stamp does to a texel record, as each tool's rule has it.
enum class StampRule {
    FadeOut,  // shaver and sprinkler: alpha down a step per stamp, done at the cleared alpha
    FadeIn,   // beard's foam: alpha up a step per stamp, done at the source alpha
    Wipe,     // beard's razor: done at the first stamp
    Reveal,   // facial mask and brushes: a coloured texel is done at its first stamp
};

// A tool's picture as the sweep reads it, made afresh each frame.
struct PictureView {
    const PixelGrid* grid = nullptr;
    std::shared_ptr<engine::Texture2D> texture;
    const engine::GameObject* book = nullptr;       // the face part that shows the picture
    const std::vector<engine::Vector2>* footprint = nullptr;
    StampRule rule = StampRule::FadeOut;

    bool usable() const;
};

// Stamps a record still needs before it is done (0: done, or not counted).
int StampsLeft(const PixelColor& r, StampRule rule);

// The screen point of texel (x, y) of the picture as `book` shows it, the
// inverse of the game's own lookup (TextureProgress::TexelUnderScreenPoint),
// mirrored books included. False without a camera, a sprite display or a
// size.
bool TexelToScreen(const engine::GameObject* book, const engine::Texture2D* texture, engine::Vector2 texel,
                   engine::Vector2* screen);

// The texel under the tool's tip as the tool reads it, or (0, 0) off the picture.
engine::Vector2 TexelUnderTip(const ToolManager& tool, const PictureView& view);

class PictureSweep {
public:
    // Forgets the cells (a picture, stage or style change does it by itself).
    void Reset();
    // One frame of work on the picture.
    void Step(const ToolManager& tool, const PictureView& view, BotContext& bot);
    // The cell being worked and what is left of it, for the log.
    std::string Describe() const { return describe_; }

    // Frames without progress on a cell before it is left, and frames it is
    // then left alone (unless only such cells are left: they are tried again
    // at once).
    static constexpr int kStaleFrames = 90;
    static constexpr int kRestFrames = 1500;
    // Frames between two measures of the whole picture (the cell in work is
    // measured every frame).
    static constexpr int kMeasureFrames = 10;

private:
    struct Cell {
        int stamps = 0;        // stamps its texels still need
        int open = 0;          // texels not yet done
        int counted = 0;       // texels that count at all
        float sumX = 0.0f, sumY = 0.0f;  // of the open texels
    };
    // Cells for the view's picture, made afresh when the picture changed.
    void Prepare(const PictureView& view);
    // Adds the records of texels [x0, x1) x [y0, y1) to their cells.
    void Measure(const PictureView& view, int x0, int y0, int x1, int y1);
    void MeasureAll(const PictureView& view);
    void MeasureCell(const PictureView& view, int index);
    int Choose(engine::Vector2 tipScreen, const PictureView& view);

    // What the cells were made for.
    std::weak_ptr<engine::Texture2D> texture_;
    StampRule rule_ = StampRule::FadeOut;
    int width_ = 0, height_ = 0;
    int cellSize_ = 4;
    int columns_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> restUntil_;
    int frame_ = 0;
    int measuredAt_ = 0;       // frame of the last measure of every cell
    int current_ = -1;
    int currentBest_ = 0;      // fewest stamps left seen on the current cell
    int currentSince_ = 0;     // frame of its last progress
    float strokeSide_ = 1.0f;
    std::string describe_;
};

}  // namespace salon::autoplay
