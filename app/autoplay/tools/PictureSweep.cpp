/*
 * Steers a tool's tip over the parts of a picture that still need work. The picture is divided
 * into square cells, and each cell holds a tally of its unfinished texels and the stamps they
 * still need. Step checks the view, rebuilds the cells if the picture or rule changed, refreshes
 * the tallies, keeps or chooses a cell, then strokes across it. The chosen cell, the rest times
 * and the frame counter carry over between calls, so Step has to run once per frame.
 */
#include "app/autoplay/tools/PictureSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/autoplay/tools/ToolWork.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tools/TextureProgress.h"
#include "game/tools/ToolManager.h"

namespace salon::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

// Below the rounding of the tools' alpha steps (see TextureProgress).
constexpr float kAlphaSlack = 1.0e-4f;

bool Counts(const PixelColor& r, StampRule rule) { return rule != StampRule::Reveal || r.isColor; }

}  // namespace

bool PictureView::usable() const {
    // Texels are indexed by the texture's coordinates in the grid, so the two sizes must agree.
    return grid && !grid->empty() && texture && book && texture->width() == grid->width() &&
           texture->height() == grid->height();
}

int StampsLeft(const PixelColor& r, StampRule rule) {
    if (r.isFilling) return 0;
    switch (rule) {
        case StampRule::FadeOut: {
            // The slack keeps a rounding remainder from adding a stamp: 2.5 steps over the
            // threshold gives 3, while a hair above 2 still gives 2. A texel not yet flagged as
            // filled needs at least one, even if its alpha already looks finished.
            const float over = r._a - TextureProgress::kShaverClearedAt - kAlphaSlack;
            return std::max(1, static_cast<int>(std::ceil(over / TextureProgress::kShaverStep)));
        }
        case StampRule::FadeIn: {
            // Counts upward instead, to the texel's own picture alpha, so faint texels need fewer
            // stamps.
            const float under = r._color.a - r._a - kAlphaSlack;
            return std::max(1, static_cast<int>(std::ceil(under / TextureProgress::kOintmentStep)));
        }
        case StampRule::Wipe: return 1;
        case StampRule::Reveal: return r.isColor ? 1 : 0;
    }
    return 0;
}

// Maps a texel to screen pixels, or returns false and leaves *screen untouched. A 512-wide texture
// shown 256 pixels wide has factor 2, so texel 128 lies 64 pixels from the left edge, or 192 when
// mirrored (512 - 128 = 384, halved).
bool TexelToScreen(const engine::GameObject* book, const engine::Texture2D* texture, Vector2 texel, Vector2* screen) {
    engine::Camera* camera = BotContext::ToolCamera();
    if (!camera || !book || !texture) return false;
    const auto* display = book->GetComponent<engine::SpriteRenderer>();
    if (!display) return false;
    const Vector2 size = TextureProgress::GetWorldToScreenSize(camera, book);
    // Written as a negated test so that NaN is rejected along with zero, before the division
    // below.
    if (!(size.x > 0.0f)) return false;
    const Vector3 centre = camera->WorldToScreenPoint(display->bounds().center);
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float factor = w / size.x;
    // The game reads the picture mirrored where the book shows it mirrored.
    const engine::Matrix4x4 m = book->transform()->localToWorldMatrix();
    // A negative scale and a flip cancel each other out, hence the inequality.
    const bool mirroredX = (m.MultiplyVector(Vector3(1, 0, 0)).x < 0) != display->flipX;
    const bool mirroredY = (m.MultiplyVector(Vector3(0, 1, 0)).y < 0) != display->flipY;
    const float u = mirroredX ? w - texel.x : texel.x;
    const float v = mirroredY ? h - texel.y : texel.y;
    *screen = Vector2(centre.x - size.x / 2.0f + u / factor, centre.y - size.y / 2.0f + v / factor);
    return true;
}

Vector2 TexelUnderTip(const ToolManager& tool, const PictureView& view) {
    return TextureProgress::TexelUnderTool(BotContext::ToolCamera(), view.book, view.texture.get(),
                                           BotContext::ToolTip(tool));
}

// The frame counter and last measuring time are left alone: with current_ at -1 the next Step
// measures everything anyway.
void PictureSweep::Reset() {
    texture_.reset();
    width_ = height_ = 0;
    cells_.clear();
    restUntil_.clear();
    current_ = -1;
    strokeSide_ = 1.0f;
    describe_.clear();
}

// Needs a usable view, since the grid is dereferenced unchecked. The texture is held weakly, so an
// expired one locks to null and forces a rebuild. Comparing the rule catches a tool that changes
// stage on the same texture.
void PictureSweep::Prepare(const PictureView& view) {
    const PixelGrid& grid = *view.grid;
    if (texture_.lock() == view.texture && rule_ == view.rule && width_ == grid.width() &&
        height_ == grid.height() && !cells_.empty())
        return;
    // Another picture, another stage or a picture reloaded for a style.
    Reset();
    texture_ = view.texture;
    rule_ = view.rule;
    width_ = grid.width();
    height_ = grid.height();
    // Cells about the footprint's reach: a stamp in a cell's middle covers it.
    int reach = 0;
    if (view.footprint)
        for (const Vector2& o : *view.footprint)
            reach = std::max({reach, static_cast<int>(std::fabs(o.x)), static_cast<int>(std::fabs(o.y))});
    cellSize_ = std::clamp(reach, 2, 64);
    // Rounded up so a partial cell covers the remainder: 100 texels in cells of 32 give 4 columns,
    // the last 4 texels wide.
    columns_ = (grid.width() + cellSize_ - 1) / cellSize_;
    rows_ = (grid.height() + cellSize_ - 1) / cellSize_;
    cells_.assign(static_cast<size_t>(columns_) * rows_, Cell{});
    restUntil_.assign(cells_.size(), 0);
}

// Adds to the tallies over a half-open rectangle without clearing them, so callers must zero the
// affected cells first or texels count twice.
void PictureSweep::Measure(const PictureView& view, int x0, int y0, int x1, int y1) {
    const int w = view.grid->width();
    const std::span<const PixelColor> records = view.grid->cells();
    for (int y = y0; y < y1; ++y) {
        const int row = (y / cellSize_) * columns_;
        for (int x = x0; x < x1; ++x) {
            const PixelColor& r = records[static_cast<size_t>(y) * w + x];
            if (!Counts(r, view.rule)) continue;
            Cell& c = cells_[static_cast<size_t>(row + x / cellSize_)];
            ++c.counted;
            const int left = StampsLeft(r, view.rule);
            if (left == 0) continue;
            ++c.open;
            c.stamps += left;
            c.sumX += static_cast<float>(x);
            c.sumY += static_cast<float>(y);
        }
    }
}

void PictureSweep::MeasureAll(const PictureView& view) {
    for (Cell& c : cells_) c = Cell{};
    Measure(view, 0, 0, view.grid->width(), view.grid->height());
    measuredAt_ = frame_;
}

// Leaves measuredAt_ unchanged, so the periodic full measurement still falls due.
void PictureSweep::MeasureCell(const PictureView& view, int index) {
    cells_[static_cast<size_t>(index)] = Cell{};
    const int x0 = (index % columns_) * cellSize_, y0 = (index / columns_) * cellSize_;
    Measure(view, x0, y0, std::min(x0 + cellSize_, view.grid->width()), std::min(y0 + cellSize_, view.grid->height()));
}

// Returns -1 when every cell is finished, resting or cannot be mapped to the screen.
int PictureSweep::Choose(Vector2 tipScreen, const PictureView& view) {
    // Cells on the screen first, then cells with a fair share of their
    // texels left (the last stragglers are picked up once those are done),
    // then the nearest.
    int best = -1;
    int bestTier = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& c = cells_[i];
        // Skipping cells with nothing open also protects the divisions by c.open below.
        if (c.open == 0 || restUntil_[i] > frame_) continue;
        Vector2 at;
        if (!TexelToScreen(view.book, view.texture.get(), {c.sumX / c.open + 0.5f, c.sumY / c.open + 0.5f}, &at))
            continue;
        // Being on screen outweighs the share left. With 100 counted texels, 13 open pass the
        // one-eighth test (104 >= 100) and 12 do not (96).
        const int tier = (BotContext::OnScreen(at) ? 2 : 0) + (c.open * 8 >= c.counted ? 1 : 0);
        const float d = Vector2::Distance(at, tipScreen);
        if (tier > bestTier || (tier == bestTier && d < bestDistance)) {
            best = static_cast<int>(i);
            bestTier = tier;
            bestDistance = d;
        }
    }
    return best;
}

void PictureSweep::Step(const ToolManager& tool, const PictureView& view, BotContext& bot) {
    ++frame_;
    if (!view.usable()) {
        bot.finger().Release();
        describe_ = "no picture to work";
        return;
    }
    Prepare(view);
    // The cell in work every frame; the whole picture now and then, and
    // whenever the next cell is to be chosen.
    bool measuredAll = current_ < 0 || frame_ - measuredAt_ >= kMeasureFrames;
    // A current_ of -1 must take the full pass, as MeasureCell would index with it.
    if (measuredAll)
        MeasureAll(view);
    else
        MeasureCell(view, current_);
    KeepOffControls(bot);
    const Vector2 tipScreen = BotContext::WorldToScreen(BotContext::ToolTip(tool));

    if (current_ >= 0) {
        const Cell& c = cells_[static_cast<size_t>(current_)];
        if (c.open == 0) {
            current_ = -1;
        } else if (c.stamps < currentBest_) {
            // Stamps are compared rather than open texels, so a partial fade counts as progress
            // and restarts the stale timer.
            currentBest_ = c.stamps;
            currentSince_ = frame_;
        } else if (frame_ - currentSince_ > kStaleFrames) {
            // No progress here for a while: come back to it later.
            restUntil_[static_cast<size_t>(current_)] = frame_ + kRestFrames;
            current_ = -1;
        }
    }
    if (current_ < 0) {
        // Only the current cell was refreshed this frame; the others' tallies may be several
        // frames old.
        if (!measuredAll) MeasureAll(view);
        current_ = Choose(tipScreen, view);
        if (current_ < 0 && std::any_of(restUntil_.begin(), restUntil_.end(), [this](int t) { return t > frame_; })) {
            // Only resting cells are left: try them again.
            std::fill(restUntil_.begin(), restUntil_.end(), 0);
            current_ = Choose(tipScreen, view);
        }
        if (current_ < 0) {
            bot.finger().Release();
            describe_ = "nothing left to work on the picture";
            return;
        }
        currentBest_ = cells_[static_cast<size_t>(current_)].stamps;
        currentSince_ = frame_;
        strokeSide_ = 1.0f;
    }

    // Strokes back and forth across the middle of the cell's open texels.
    const Cell& c = cells_[static_cast<size_t>(current_)];
    const float w = static_cast<float>(view.grid->width()), h = static_cast<float>(view.grid->height());
    // The target lies half a cell to one side of the open texels' mean: with cells of 32 and a
    // mean of 100, x alternates between 116.5 and 84.5. c.open is not zero here, because finished
    // cells were dropped above and Choose skips them.
    Vector2 texel{c.sumX / c.open + 0.5f + strokeSide_ * cellSize_ * 0.5f, c.sumY / c.open + 0.5f};
    // Inside the picture, clear of its edges (the game reads an edge as off it).
    texel.x = std::clamp(texel.x, std::min(1.0f, w / 2), std::max(w - 1.0f, w / 2));
    // The inner min and max keep the bounds in order for tiny pictures: at size 1 both become 0.5.
    texel.y = std::clamp(texel.y, std::min(1.0f, h / 2), std::max(h - 1.0f, h / 2));
    Vector2 screen;
    Vector2 corner;
    if (!TexelToScreen(view.book, view.texture.get(), texel, &screen) ||
        !TexelToScreen(view.book, view.texture.get(), texel + Vector2{1.0f, 0.0f}, &corner)) {
        bot.finger().Release();
        describe_ = "the picture is not on the screen";
        return;
    }
    // The neighbouring texel gives the on-screen texel size; it lies to the left on a mirrored
    // picture, hence the absolute value.
    const float texelPixels = std::fabs(corner.x - screen.x);
    const float tolerance = std::max(2.0f, texelPixels * cellSize_ * 0.2f);
    // Reaching one end of the stroke flips the side, so the next Step aims at the other end.
    if (bot.SteerTool(tool, BotContext::ScreenToWorld(screen), tolerance)) {
        strokeSide_ = -strokeSide_;
        HoldStill(bot);
    }

    const Vector2 under = TexelUnderTip(tool, view);
    describe_ = "cell " + std::to_string(current_ % columns_) + "," + std::to_string(current_ / columns_) + " of " +
                std::to_string(columns_) + "x" + std::to_string(rows_) + ": " + std::to_string(c.open) +
                " texels, " + std::to_string(c.stamps) + " stamps left; tip " +
                (!TextureProgress::OnPicture(under) ? std::string("off the picture")
                                          : "on texel " + std::to_string(static_cast<int>(under.x)) + "," +
                                                std::to_string(static_cast<int>(under.y)));
    bot.SetLastAction(describe_);
}

}  // namespace salon::autoplay
