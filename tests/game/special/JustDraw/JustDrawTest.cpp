// The just-draw mini-game on its real template: a finger traces each line
// of each drawing, strokes beside a line are wiped, and the guards of lines
// with few or no points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/special/JustDrawStrategy.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "game/special/JustDraw/JustDrawLineTool.h"
#include "game/special/JustDraw/JustDrawManager.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialUI.h"
#include "game/special/CanvasMiniGameTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

class JustDrawTest : public CanvasMiniGameTest {
protected:
    JustDrawLineTool* Open(int drawing) {
        if (!OpenRecordingFinishes("Prefab/SpecialLevel/JustDraw", JustDrawManager::kLevelKey, drawing)) return nullptr;
        return JustDrawLineTool::Instance.get();
    }

    // One stroke through the points, lifted at the last.
    void Stroke(const std::vector<Vector2>& path) {
        ASSERT_FALSE(path.empty());
        Down(kFinger, path.front());
        for (size_t i = 1; i < path.size(); ++i) Move(kFinger, path[i]);
        Up(kFinger, path.back());
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static int PaintedTexels(const JustDrawLineTool& tool) {
        int n = 0;
        for (const engine::Color32& c : tool.targetTexture->GetPixels32()) n += c.a != 0;
        return n;
    }
};

class JustDrawDrawingTest : public JustDrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(JustDrawDrawingTest, TracingEveryLineFinishesTheDrawing) {
    JustDrawLineTool* tool = Open(GetParam());
    ASSERT_NE(tool, nullptr);
    ASSERT_GE(tool->lineImages.size(), 3u);
    ASSERT_EQ(tool->showImages.size(), tool->lineImages.size() + 1);
    const size_t steps = tool->lineImages.size();
    for (size_t k = 0; k < steps; ++k) {
        EXPECT_EQ(tool->stepLine, static_cast<int>(k));
        EXPECT_EQ(tool->lineType, JustDrawLineType::line);
        EXPECT_TRUE(Shown(tool->tipImages[k].get())) << "hint of line " << k;
        EXPECT_GT(tool->allPointCount, 0);
        Stroke(autoplay::TraceOrder(*tool));
        EXPECT_FALSE(Shown(tool->tipImages[k].get()));
        EXPECT_TRUE(Shown(tool->showImages[0].get()));
        EXPECT_TRUE(Shown(tool->showImages[k + 1].get())) << "finished line " << k;
        if (k + 1 < steps) {
            EXPECT_TRUE(finishes.empty());
        }
    }
    EXPECT_TRUE(tool->gameover);
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_FALSE(tool->targetRawImage->gameObject()->activeSelf());
    level->GetComponent<SpecialLevelBase>()->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(JustDrawManager::kLevelKey), GetParam() % 3 + 1);
}

INSTANTIATE_TEST_SUITE_P(Drawings, JustDrawDrawingTest, ::testing::Values(1, 2, 3));

TEST_F(JustDrawTest, AStrokeBesideTheLineIsWipedAndTheStepStartsOver) {
    JustDrawLineTool* tool = Open(1);
    ASSERT_NE(tool, nullptr);
    const size_t points = tool->colorPoints.size();
    // Along the screen's left edge, far from the heart.
    std::vector<Vector2> beside;
    for (int i = 0; i < 30; ++i) beside.push_back({20.0f, 300.0f + 10.0f * i});
    Down(kFinger, beside.front());
    for (size_t i = 1; i < beside.size(); ++i) Move(kFinger, beside[i]);
    EXPECT_GT(PaintedTexels(*tool), 0);  // the red stroke shows while the finger is down
    EXPECT_EQ(tool->pointCount, 0);
    Up(kFinger, beside.back());
    EXPECT_EQ(tool->stepLine, 0);
    EXPECT_EQ(PaintedTexels(*tool), 0);
    EXPECT_EQ(tool->colorPoints.size(), points);
    EXPECT_FALSE(Shown(tool->showImages[1].get()));
    EXPECT_TRUE(finishes.empty());
}

TEST_F(JustDrawTest, AStrokeThatCoversTooLittleGivesItsPointsBack) {
    JustDrawLineTool* tool = Open(1);
    ASSERT_NE(tool, nullptr);
    const size_t points = tool->colorPoints.size();
    // A stroke of three pixels on the line.
    const std::vector<Vector2> path = autoplay::TraceOrder(*tool);
    ASSERT_GT(path.size(), 2u);
    const Vector2 along = (path[1] - path[0]) * (3.0f / Vector2::Distance(path[0], path[1]));
    Stroke({path[0], path[0] + along});
    EXPECT_EQ(tool->stepLine, 0);
    EXPECT_EQ(tool->pointCount, 0);
    EXPECT_EQ(tool->colorPoints.size(), points);
}

// The pass rule on lines of a known number of points: (points, covered, drew, passes).
struct PassCase {
    int points;
    int covered;
    bool drew;
    bool passes;
};

class JustDrawPassTest : public JustDrawTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(JustDrawPassTest, TheStrokePassesOnlyWithEnoughOfTheLine) {
    const PassCase c = GetParam();
    JustDrawLineTool* tool = Open(1);
    ASSERT_NE(tool, nullptr);
    // A line of c.points texels in a row, one screen point each.
    auto texture = std::make_shared<engine::Texture2D>(std::max(c.points, 1), 1);
    texture->Fill(engine::Color32(0, 0, 0, 0));
    for (int i = 0; i < c.points; ++i) texture->SetPixel32(i, 0, engine::Color32(0, 0, 0, 255));
    tool->lineImages[0]->texture = texture;
    tool->scale = 1.0f;
    tool->SaveTextureData(0);
    ASSERT_EQ(static_cast<int>(tool->colorPoints.size()), c.points);
    EXPECT_EQ(tool->allPointCount, c.points / 5);
    tool->pointCount = c.covered;
    if (c.drew) {
        // A stroke somewhere on the canvas, away from the line.
        tool->lastPoint = {0.1f, 0.1f};
        tool->StampTo({0.12f, 0.1f});
    }
    EXPECT_EQ(tool->StrokePasses(), c.passes);
    tool->Release();
    EXPECT_EQ(tool->stepLine, c.passes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, JustDrawPassTest,
                         ::testing::Values(PassCase{1000, 30, true, true}, PassCase{1000, 29, true, false},
                                           PassCase{1000, 0, true, false},
                                           // Under five points: one covered point is enough, none is not.
                                           PassCase{4, 1, true, true}, PassCase{1, 1, true, true},
                                           PassCase{1, 0, true, false}, PassCase{1, 0, false, false},
                                           // No points at all: any real stroke passes, touching nowhere does not.
                                           PassCase{0, 0, true, true}, PassCase{0, 0, false, false}));

TEST_F(JustDrawTest, ALineWithASinglePointIsNotPassedByTouchingNowhere) {
    JustDrawLineTool* tool = Open(1);
    ASSERT_NE(tool, nullptr);
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel32(0, 0, engine::Color32(0, 0, 0, 255));
    tool->lineImages[0]->texture = texture;
    tool->SaveTextureData(0);
    ASSERT_EQ(tool->colorPoints.size(), 1u);
    ASSERT_EQ(tool->allPointCount, 0);
    // A tap on the top bar's place (no drawing there) and lifts off the canvas.
    Down(kFinger, {360.0f, 1270.0f});
    Up(kFinger, {360.0f, 1270.0f});
    EXPECT_EQ(tool->stepLine, 0);
    EXPECT_TRUE(finishes.empty());
}

TEST_F(JustDrawTest, AStoredNumberWithoutADrawingShowsTheFirst) {
    JustDrawLineTool* tool = Open(7);
    ASSERT_NE(tool, nullptr);
    JustDrawManager* m = JustDrawManager::instance.get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->LevelID, 1);
    ASSERT_NE(m->drawing(), nullptr);
    EXPECT_EQ(m->drawing()->name.rfind("JustDrawLevel1", 0), 0u);
}

TEST_F(JustDrawTest, ThePhotoLetsGoOfTheCanvasButNotOfTheManager) {
    JustDrawLineTool* tool = Open(2);
    ASSERT_NE(tool, nullptr);
    JustDrawManager* m = JustDrawManager::instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(SpecialUI::captureCanvases.size(), 1u);
    SpecialUI::captureCanvases.clear();  // what the screens' photo does once written
    Frames(1);
    EXPECT_EQ(JustDrawManager::instance.get(), m);
    EXPECT_EQ(JustDrawLineTool::Instance.get(), tool);
    ASSERT_EQ(SpecialUI::captureCanvases.size(), 1u);
    Stroke(autoplay::TraceOrder(*tool));
    EXPECT_EQ(tool->stepLine, 1);
    engine::Destroy(level);
    Frames(1);
    EXPECT_TRUE(SpecialUI::captureCanvases.empty());
    EXPECT_FALSE(JustDrawManager::instance);
    EXPECT_FALSE(JustDrawLineTool::Instance);
}

}  // namespace
}  // namespace salon::testing
