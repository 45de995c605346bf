#pragma once
// The line-connection board in a cut-down special-level scene, made with a
// chosen stage, and a finger that draws lines between the board's pictures.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/special/LineConnection/LineMar.h"
#include "game/special/MiniGameTestSupport.h"

namespace salon::testing {

class LineBoardTest : public MiniGameTest {
protected:
    static constexpr const char* kTemplate = "Prefab/SpecialLevel/LineConnection";

    // The template with stage `stage` stored, made and started; its end
    // signal is counted in `ends`.
    LineMar* OpenBoard(int stage) {
        if (!OpenLevel(kTemplate, LineMar::kLevelKey, stage)) return nullptr;
        board = level->GetComponent<LineMar>();
        EXPECT_NE(board, nullptr);
        return board;
    }

    // A picture of the shown stage by its path below the stage ("Left/Comb").
    TargetBase* Picture(const std::string& path) const {
        if (!board || !board->currentLevel) return nullptr;
        engine::Transform* t = board->currentLevel->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject()->GetComponent<TargetBase>() : nullptr;
    }

    using MiniGameTest::ScreenOf;
    engine::Vector2 ScreenOf(const TargetBase* t) const { return ScreenOf(t->transform()->position()); }

    // Presses on `from` and drags to `to` as a player does: first to the gap
    // before `to`'s column, level with it, then straight in (a steep diagonal
    // would meet a neighbour of `to` first and snap onto it). Lifts there.
    void DrawLine(const TargetBase* from, const TargetBase* to) {
        const engine::Vector3 a = from->transform()->position();
        const engine::Vector3 b = to->transform()->position();
        const float side = b.x > a.x ? -1.0f : 1.0f;
        const engine::Vector2 start = ScreenOf(a), gap = ScreenOf(engine::Vector3{b.x + side * 0.95f, b.y, 0.0f});
        const engine::Vector2 end = ScreenOf(b);
        Down(kMouse, start);
        for (int i = 1; i <= 6; ++i) Move(kMouse, start + (gap - start) * (i / 6.0f));
        for (int i = 1; i <= 3; ++i) Move(kMouse, gap + (end - gap) * (i / 3.0f));
        Up(kMouse, end);
    }
    void DrawLine(engine::Vector2 a, engine::Vector2 b) {
        Down(kMouse, a);
        for (int i = 1; i <= 6; ++i) Move(kMouse, a + (b - a) * (i / 6.0f));
        Up(kMouse, b);
    }
    // Runs the board for that many seconds of game time.
    void Seconds(float s) { Frames(static_cast<int>(s / frameTime + 0.5f)); }

    // The drawn lines that show.
    int ShownLines() const {
        int n = 0;
        for (const Reply& r : board->pairs)
            if (r.line && r.line->gameObject()->activeInHierarchy()) ++n;
        return n;
    }

    LineMar* board = nullptr;
};

}  // namespace salon::testing
