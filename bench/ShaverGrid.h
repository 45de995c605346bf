#pragma once
// What the texture-tool benchmarks share: a round brush, a tip moving over
// the picture as a finger does, and the shaver's work on the game's texel
// grid (fade, count, and the stop at the texel that reaches the target).
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "game/tools/TextureProgress.h"

namespace bench {

// A round brush, `d` texels across (about 0.785 d^2 offsets).
inline std::shared_ptr<engine::Texture2D> RoundPattern(int d) {
    auto t = std::make_shared<engine::Texture2D>(d, d);
    const float r = d / 2.0f;
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            t->SetPixel32(x, y, engine::Color32(255, 255, 255, dx * dx + dy * dy <= r * r ? 255 : 0));
        }
    return t;
}

// The tip's place at step `i` on a picture `size` texels wide: small steps
// that come back over themselves.
inline engine::Vector2 TipAt(int i, int size) {
    const int margin = 40, span = size - 2 * margin;
    return {static_cast<float>(margin + (i * 7) % span) + 0.5f, static_cast<float>(margin + (i * 3) % span) + 0.5f};
}

// The shaver's picture, grid, footprint and progress, as the tool keeps them.
struct ShaverGrid {
    std::shared_ptr<engine::Texture2D> main_tex;
    salon::PixelGrid allcolorOut;
    std::vector<engine::Vector2> modelPos;
    float AllFilling = 0, currentFilling = 0, CompleteSchedule = 0.6f;
    bool isComplete = false;

    // A fresh grid over the picture as it is now, nothing cleared.
    void BuildGrid() {
        AllFilling = salon::TextureProgress::BuildGrid(allcolorOut, main_tex, salon::GridStart::KeepPicture,
                                                       salon::GridCount::EveryPixel);
        currentFilling = 0;
        isComplete = false;
    }
    // One stamp with the tip at texel `t`, as the shaver makes it; the texels it visited.
    int StampAt(engine::Vector2 t) {
        using salon::TextureProgress;
        // Once done the tool stamps no more; a benchmark goes on stamping, no longer stopped by the target.
        const float target = isComplete ? std::numeric_limits<float>::infinity()
                                        : TextureProgress::ShaverTarget(CompleteSchedule);
        const auto stamp =
            TextureProgress::StampFadeOut(allcolorOut, main_tex.get(), modelPos, t, currentFilling, AllFilling, target);
        if (stamp.reached) isComplete = true;
        return stamp.visited;
    }
};

}  // namespace bench
