#pragma once
// One kind of the game's tools made from its own template on the game's own
// faces, as a level creates it, and worked by the finger of the tool fixture.
#include "game/tools/ToolTestSupport.h"

namespace salon::testing {

template <class Tool>
class GameToolTest : public ToolTest {
protected:
    void UseFace(FaceType type) { ASSERT_NE(UseGameFace(type), nullptr); }
    // The tool of that kind from its template, set up as the level sets it up;
    // hidden until ShowTool.
    Tool* MakeKind(ToolMode mode, int toolId = 0, bool endToNext = true, bool sameTypeEnd = false) {
        return MakeFromTemplate<Tool>(mode, toolId, endToNext, sameTypeEnd);
    }
    void ShowTool(ToolManager* tool) { ShowAndSettle(tool); }
    // Drags the tool toward `world` until it is there or held on a target
    // (it snaps on, or a spot takes it). The finger stays down.
    void DragTo(ToolManager* tool, engine::Vector3 world, int maxSteps = 400) {
        DragToolTo(tool, world, 0.02f, 20.0f, maxSteps);
    }
    void Lift() { LiftFinger(); }
};

}  // namespace salon::testing
