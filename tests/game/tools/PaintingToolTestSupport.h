#pragma once
// A finger that strokes a level-made tool's tip over its picture: the tip
// is dragged in pointer steps (a step of p pixels moves the tool p / 100
// world units, one frame a step, so one stamp a step), row by row over the
// picture until the work is done.
#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "game/tools/LevelToolTestSupport.h"

namespace salon::testing {

// A painting or clearing tool as its level made it: it found its picture, the
// face part that shows it (shown), the texels that count and the places of
// its model. Wrap in ASSERT_NO_FATAL_FAILURE to stop where a fatal check does.
template <class PictureTool>
void ExpectItFoundItsPicture(const PictureTool* tool) {
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->main_tex);
    ASSERT_TRUE(tool->Book);
    EXPECT_TRUE(tool->Book->activeSelf());
    EXPECT_GT(tool->AllFilling, 0.0f);
    EXPECT_FALSE(tool->modelPos.empty());
}

class PaintingToolTest : public LevelToolTest {
protected:
    PaintingToolTest() {
        pointer = kFinger;
        finger = {360, 640};
    }

    engine::Vector3 Tip(ToolManager* tool) const { return tool->ToolTrans->position(); }
    void Press() { Down(pointer, finger); }
    void Release() { LiftFinger(); }

    // With the finger held, drags the tool until its tip is at `world`, one
    // frame per pointer step of at most `stepPixels` (then `holdPerStep`
    // frames at rest). Stops early once `stop` holds.
    void DragTipTo(ToolManager* tool, engine::Vector2 world, float stepPixels, const std::function<bool()>& stop = {}) {
        for (int guard = 0; guard < 400; ++guard) {
            if (stop && stop()) return;
            const engine::Vector3 tip = Tip(tool);
            engine::Vector2 d{(world.x - tip.x) * 100.0f, (world.y - tip.y) * 100.0f};
            const float length = d.magnitude();
            if (length < 1.5f) return;
            if (length > stepPixels) d = d * (stepPixels / length);
            finger = finger + d;
            Move(pointer, finger);
            Hold(holdPerStep);
        }
    }

    // Works the shown picture of `book` row by row, back and forth, with
    // the finger held, until `done` holds or `passes` sweeps are over.
    void Sweep(ToolManager* tool, engine::GameObject* book, float rowStep, float columnStep, int passes,
               const std::function<bool()>& done) {
        const engine::Bounds b = book->GetComponent<engine::SpriteRenderer>()->bounds();
        const engine::Vector3 lo = b.min(), hi = b.max();
        for (int pass = 0; pass < passes && !done(); ++pass) {
            bool right = true;
            for (float y = lo.y + rowStep / 2; y < hi.y && !done(); y += rowStep) {
                DragTipTo(tool, {right ? lo.x + 0.02f : hi.x - 0.02f, y}, 100.0f, done);
                DragTipTo(tool, {right ? hi.x - 0.02f : lo.x + 0.02f, y}, columnStep * 100.0f, done);
                right = !right;
            }
        }
    }

    int holdPerStep = 0;  // frames the finger rests at each step (a shooting brush's shot)
};

}  // namespace salon::testing
