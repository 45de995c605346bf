/*
 * Packs the pieces of a box level by dragging them to planned places. Act makes a plan once per
 * level through MakePlan and PlanPacking, then finds the first piece away from its planned centre,
 * picks a point to hold it by, and hands the drag to CarryFinger. Until that carry is idle again,
 * Act only steps it and notes progress. If no piece is left to move and the level is still not
 * complete, the plan is made again from the current outlines.
 */
#include "app/autoplay/special/BoxUpStrategy.h"

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/BookCaseStrategy.h"
#include "app/autoplay/special/BoxUpPacking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/special/BoxUp/BoxUpLevel.h"
#include "game/special/BoxUp/BoxUpManager.h"
#include "game/special/BoxUp/BoxUpObject.h"

namespace salon::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

// A collider's outline in world space.
Outline WorldOutline(const engine::PolygonCollider2D& c) {
    Outline out;
    const engine::Transform* t = c.transform();
    for (Vector2 p : c.points) {
        // The offset is added before the transform, so the object's turn and scale apply to it
        // too.
        const Vector3 w = t->TransformPoint({p.x + c.offset.x, p.y + c.offset.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

// A point on the piece that lies well inside its outline (its centre may
// lie outside an L or a U).
std::optional<Vector2> Grip(const Outline& o, Vector2 centre) {
    // Samples 31 by 31 points, 0.1 apart and up to 1.5 from the centre on each axis, and keeps the
    // one farthest from the edges. A later point must be better by more than 0.01, so near ties
    // keep the earlier one; if no point qualifies there is no grip.
    std::optional<Vector2> best;
    float bestClear = 0;
    for (int iy = -15; iy <= 15; ++iy)
        for (int ix = -15; ix <= 15; ++ix) {
            const Vector2 p = centre + Vector2(0.1f * float(ix), 0.1f * float(iy));
            if (!InsidePolygon(o, p)) continue;
            const float clear = EdgeDistance(o, {p, p});
            if (clear > bestClear + 0.01f) {
                best = p;
                bestClear = clear;
            }
        }
    return best;
}

class BoxUp : public ScreenStrategy {
public:
    const char* Name() const override { return "boxup"; }

    bool Act(Autoplay& bot) override {
        BoxUpManager* m = BoxUpManager::instance.get();
        if (!m || !m->isActiveAndEnabled()) {
            // Makes the next visit count as a new layout, so a plan is not carried over.
            layout_ = nullptr;
            return false;
        }
        bot.SetScreen("boxup");
        BoxUpLevel* layout = m->currentLevel.get();
        if (!layout || layout->isComplete) {
            if (carry_.busy()) carry_.Cancel(bot);
            return true;  // the box closes; the result screen follows
        }
        int packed = 0;
        for (const auto& p : layout->boObjects) packed += p && p->completeStatus ? 1 : 0;
        const std::string note = "boxup packed " + std::to_string(packed) + "/" + std::to_string(layout->objCount);
        if (note != lastNote_) {
            lastNote_ = note;
            bot.NoteProgress(note);
        }
        if (carry_.busy()) {
            carry_.Step(bot);
            return true;
        }
        if (layout_.get() != layout) {
            layout_ = layout;
            planned_ = false;
        }
        if (!planned_) {
            // Set before the attempt, so that a failed search, which can be long, is not run again
            // on each frame.
            planned_ = true;
            MakePlan(*layout);
        }
        if (plan_.empty()) return true;  // nothing fits: the stuck guard reports it
        // The next piece that is not where the plan has it.
        for (size_t i = 0; i < layout->boObjects.size() && i < plan_.size(); ++i) {
            BoxUpObject* piece = layout->boObjects[i].get();
            auto* outline = piece ? piece->GetComponent<engine::PolygonCollider2D>() : nullptr;
            if (!outline) continue;
            const Vector3 at = piece->transform()->position();
            const Vector2 centre{at.x, at.y};
            // A piece still in hand is not counted as placed, even when it is right over its spot.
            if (Vector2::Distance(centre, plan_[i]) < 0.02f && !piece->inHandStaus) continue;
            const std::optional<Vector2> grip = Grip(WorldOutline(*outline), centre);
            if (!grip) continue;
            // The grip moves by the same amount as the centre: with centre (1,1), grip (1.3,1) and
            // plan (4,2), the finger goes to (4.3,2).
            const Vector2 to = *grip + (plan_[i] - centre);
            bot.SetWorking("piece " + piece->gameObject()->name);
            carry_.Start(MainCameraScreenPoint({grip->x, grip->y, at.z}), MainCameraScreenPoint({to.x, to.y, at.z}));
            carry_.Step(bot);
            return true;
        }
        // Every piece is where the plan has it but the box is not done: plan
        // again (once the pieces have settled).
        if (++idleFrames_ > 30) {
            idleFrames_ = 0;
            planned_ = false;
        }
        return true;
    }

private:
    // Leaves plan_ empty when the box has no polygon, a piece has none, or no packing is found.
    void MakePlan(const BoxUpLevel& layout) {
        plan_.clear();
        const BoxUpBox* box = nullptr;
        for (BoxUpBox* b : layout.gameObject()->GetComponentsInChildren<BoxUpBox>()) box = b;
        auto* area = box ? box->GetComponent<engine::PolygonCollider2D>() : nullptr;
        if (!area) return;
        PackingBox pbox{WorldOutline(*area)};
        std::vector<Outline> pieces;
        for (const auto& ref : layout.boObjects) {
            const BoxUpObject* piece = ref.get();
            auto* outline = piece ? piece->GetComponent<engine::PolygonCollider2D>() : nullptr;
            // One piece without an outline gives up the whole plan, because entry i of plan_ must
            // belong to entry i of boObjects.
            if (!outline) return;
            Outline o = WorldOutline(*outline);
            const Vector3 at = piece->transform()->position();
            // Taking off the position leaves the outline around the centre, as PlanPacking
            // expects, with the piece's present turn and scale kept.
            for (Vector2& p : o) p = p - Vector2(at.x, at.y);
            pieces.push_back(o);
        }
        if (auto plan = PlanPacking(pbox, pieces)) plan_ = *plan;
    }

    CarryFinger carry_;
    engine::Ref<BoxUpLevel> layout_;
    std::vector<Vector2> plan_;
    bool planned_ = false;
    int idleFrames_ = 0;
    std::string lastNote_;
};

}  // namespace

std::unique_ptr<ScreenStrategy> BoxUpStrategy() { return std::make_unique<BoxUp>(); }

}  // namespace salon::autoplay
