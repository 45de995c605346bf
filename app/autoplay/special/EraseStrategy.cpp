/*
 * Rubs the cover away in one long stroke. When a new stage appears, Begin lays out rows over the
 * cover as screen points; Act presses at the first and then moves the finger toward whatever
 * NextTarget names, first the rows and then single leftover texels. The finger must stay down
 * throughout, because lifting it brings the cover back, so each new press starts the sweep from
 * the first row. The best share rubbed so far is kept to report progress.
 */
#include "app/autoplay/special/EraseStrategy.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/render/Camera.h"
#include "game/special/Erase/EraseManager.h"
#include "game/tools/TextureProgress.h"

namespace salon::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

// The screen point of texel (x, y) of the stage's cover, through the main camera.
bool CoverTexelOnScreen(const EraseLevel& stage, float x, float y, Vector2* at) {
    // False means there is no camera, no texture or no world position for the texel; `at` is then
    // left unwritten, so callers must test the result before using it.
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !stage.main_tex) return false;
    const auto world = TextureProgress::TexelWorldPosition(stage.mainRawimage.get(), stage.main_tex.get(),
                                                           static_cast<int>(x), static_cast<int>(y));
    if (!world) return false;
    const Vector3 s = camera->WorldToScreenPoint(*world);
    *at = {s.x, s.y};
    return true;
}

class Erase : public ScreenStrategy {
public:
    const char* Name() const override { return "erase"; }

    bool Act(Autoplay& bot) override {
        EraseManager* m = EraseManager::instance.get();
        if (!m || !m->gameObject()->activeInHierarchy()) {
            // Forgetting the stage makes the next visit plan its rows again, even if it is the
            // same stage object.
            stage_.reset();
            return false;
        }
        bot.SetScreen("erase");
        Finger& finger = bot.bot().finger();
        EraseLevel* stage = m->currentLevel.get();
        if (!m->gameIsPlay || !stage || stage->isComplete || stage->allcolorOut.empty()) {
            // Won (its end animation plays) or nothing to rub: hands off.
            finger.Release();
            return true;
        }
        if (stage_.get() != stage) Begin(*stage);
        if (!finger.down()) {
            // A fresh stroke: a lifted finger brought the whole cover back.
            if (finger.busy()) return true;
            // The rows themselves still hold, since the stage is the same; only the place in them
            // goes back to the start.
            next_ = 0;
            if (waypoints_.empty()) return true;
            finger.Press(waypoints_.front());
            bot.bot().SetLastAction("erase: finger down on the cover");
            return true;
        }
        Vector2 target;
        if (!NextTarget(*stage, finger.position(), &target)) {
            finger.Release();  // nothing left to rub yet no win: start again
            return true;
        }
        finger.MoveToward(target);
        // The share is cut to a whole percent, so 0.437 reports 43. Since only a value above the
        // highest so far counts, a restarted stroke reports nothing until it beats the earlier
        // one.
        const int share = static_cast<int>(stage->RubbedShare() * 100.0f);
        if (share > reported_) {
            reported_ = share;
            bot.NoteProgress("erase stage " + std::to_string(stage->levelId) + " rubbed " + std::to_string(share) +
                             "%");
        }
        bot.bot().SetLastAction("erase: rubbing, " + std::to_string(share) + "% of the cover");
        return true;
    }

private:
    // Rows across the cover, a little closer than the brush is wide.
    void Begin(EraseLevel& stage) {
        stage_ = &stage;
        waypoints_.clear();
        next_ = 0;
        // Below zero, so that a share of 0% already counts as the first progress of the stage.
        reported_ = -1;
        const float w = static_cast<float>(stage.allcolorOut.width()), h = static_cast<float>(stage.allcolorOut.height());
        float reach = 8.0f;
        // The reach is the largest vertical offset among the brush's points, but at least 8
        // texels, which also covers an empty brush list.
        for (const Vector2& o : stage.modelPos) reach = std::max(reach, std::fabs(o.y));
        // With a reach of 10 the rows lie 14 texels apart while the brush spans about 20, so
        // neighbouring rows overlap.
        const float gap = std::max(2.0f, reach * 1.4f);
        // Rows stop short of the edges by half the reach, as the brush covers the rest. The cap of
        // a quarter of the width keeps a row's two ends from crossing on a narrow cover.
        const float margin = std::min(reach * 0.5f, w / 4.0f);
        bool right = true;
        for (float y = margin; y < h; y += gap) {
            // The last row is pulled back inside the cover: with height 105, margin 5 and gap 14,
            // the row at 103 becomes 99.
            const float row = std::min(y, h - 1.0f - margin);
            Vector2 a, b;
            if (!CoverTexelOnScreen(stage, right ? margin : w - 1.0f - margin, row, &a) ||
                !CoverTexelOnScreen(stage, right ? w - 1.0f - margin : margin, row, &b))
                continue;
            waypoints_.push_back(a);
            waypoints_.push_back(b);
            // Turning round after each row puts the next start beside the last end. A row that
            // could not be placed skips this, so the direction still fits where the finger really
            // is.
            right = !right;
        }
    }

    // The next point of the sweep; after the rows, the nearest texel still to rub.
    bool NextTarget(EraseLevel& stage, Vector2 at, Vector2* target) {
        while (next_ < waypoints_.size() && Vector2::Distance(at, waypoints_[next_]) < 2.0f) ++next_;
        if (next_ < waypoints_.size()) {
            *target = waypoints_[next_];
            return true;
        }
        // The finger's screen point is turned back into a texel so that nearness is measured on
        // the cover itself, which keeps the moves between leftovers short.
        const Vector2 texel = TextureProgress::TexelUnderScreenPoint(engine::Camera::main(), stage.mainRawimage.get(),
                                                                     stage.main_tex.get(), at);
        const auto left = TextureProgress::NearestUnworked(stage.allcolorOut, texel, GridCount::ColouredPixels);
        // False when no texel is left or it has no screen point; Act then lifts the finger and
        // begins a new stroke.
        return left && CoverTexelOnScreen(stage, left->x, left->y, target);
    }

    engine::Ref<EraseLevel> stage_;
    std::vector<Vector2> waypoints_;
    size_t next_ = 0;
    int reported_ = -1;
};

}  // namespace

std::unique_ptr<ScreenStrategy> EraseStrategy() { return std::make_unique<Erase>(); }

}  // namespace salon::autoplay
