// The line-connection board played by a scripted finger on the real level
// template, and its rules on small boards built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/special/LineConnection/DisorderOrder.h"
#include "game/special/LineConnection/LineBoardTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;

// --- every stage of the template, won with its own pairs ---

class LineBoardStageTest : public LineBoardTest, public ::testing::WithParamInterface<int> {};

// Runs once per stage from 1 to 4. The lines come from the board's own answer lists, so a change
// to a stage's pairs needs no change here.
TEST_P(LineBoardStageTest, DrawingEveryPairWinsAfterHalfASecond) {
    const int stage = GetParam();
    ASSERT_TRUE(OpenBoard(stage));
    ASSERT_TRUE(board->currentLevel);
    EXPECT_EQ(board->currentLevel->levelId, stage);
    // The stage shown must be the one active level object; another left on would put its pictures
    // under the same finger.
    for (const auto& l : board->lineLevels)
        EXPECT_EQ(l->gameObject()->activeSelf(), l.get() == board->currentLevel.get()) << l->levelId;
    EXPECT_EQ(board->answer->IsThreeColumn(), stage >= 3);

    // The pairs are copied out before drawing. A three-column stage also has pairs in the second
    // list, and both lists must be drawn before the board counts as full.
    std::vector<RightAnswer> all = board->answer->answers;
    all.insert(all.end(), board->answer->answers2.begin(), board->answer->answers2.end());
    ASSERT_GE(all.size(), 3u);
    for (const RightAnswer& pair : all) DrawLine(pair.target1.get(), pair.target2.get());
    EXPECT_EQ(board->pairs.size(), all.size());
    // Judging begins with the last line, with no time run, while the end signal waits for the
    // pause. That is why the count is still 0 here and 1 after 0.6 s.
    EXPECT_TRUE(board->IsJudging());
    EXPECT_EQ(ends, 0) << "the board is judged after a pause";
    Seconds(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lastFinish);
    EXPECT_TRUE(board->IsWon());

    // Leaving the result screen moves the stage counter on, round to 1.
    SpecialLevelBase* base = level->GetComponent<SpecialLevelBase>();
    // The counting end signal stands in place of the result screen, so the test has to make the
    // call that leaving that screen would make.
    ASSERT_TRUE(base && base->LevelCallBack);
    base->LevelCallBack();
    // For example, stage 2 stores 3, and stage 4, the last, stores 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LineMar::kLevelKey), stage == 4 ? 1 : stage + 1);

    // A won board takes no more lines.
    DrawLine(all[0].target1.get(), all[0].target2.get());
    EXPECT_EQ(board->pairs.size(), all.size());
}

INSTANTIATE_TEST_SUITE_P(Stages, LineBoardStageTest, ::testing::Values(1, 2, 3, 4));

// --- two columns ---

TEST_F(LineBoardTest, WrongLinesTurnRedAndTheBoardClearsASecondLater) {
    ASSERT_TRUE(OpenBoard(1));
    TargetBase* lipstick = Picture("Left/Lipstick");
    TargetBase* comb = Picture("Left/Comb");
    TargetBase* polish = Picture("Left/Polish");
    TargetBase* lips = Picture("Right/Lips");
    TargetBase* hair = Picture("Right/HairLock");
    TargetBase* nail = Picture("Right/Nail");
    // One right line and two wrong ones. They are stored in the order drawn, so index 0 is the
    // right one and indexes 1 and 2 are the wrong ones below.
    DrawLine(lipstick, lips);
    DrawLine(comb, nail);
    DrawLine(polish, hair);
    ASSERT_EQ(board->pairs.size(), 3u);
    Seconds(0.6f);
    // Tests the line's colour loosely: a white line has green at 1 and so does not count as red.
    const auto red = [](const Reply& r) { return r.line->startColor.g < 0.5f && r.line->startColor.r > 0.8f; };
    EXPECT_FALSE(red(board->pairs[0]));
    EXPECT_TRUE(red(board->pairs[1]));
    EXPECT_TRUE(red(board->pairs[2]));
    // The verdict shows on the pictures as well as on the lines: the highlight takes the picture's
    // own wrong or right sprite.
    EXPECT_EQ(comb->select->sprite, comb->err);
    EXPECT_EQ(lips->select->sprite, lips->right);

    // While judged, the board takes no touches.
    DrawLine(lipstick, hair);
    // The count would show a touch that got through. Pressing the lipstick would drop its line,
    // and reaching the hair would drop the polish's, leaving 3 - 2 + 1 = 2 lines.
    EXPECT_EQ(board->pairs.size(), 3u);

    // With the 0.6 s already run this makes at least 1.7 s, past the half-second pause and the
    // second for which the wrong lines show. The right line is cleared along with the wrong ones.
    Seconds(1.1f);
    EXPECT_TRUE(board->pairs.empty());
    EXPECT_EQ(ShownLines(), 0);
    for (TargetBase* t : {lipstick, comb, polish, lips, hair, nail}) EXPECT_FALSE(t->IsHighlighted());
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(board->IsJudging());

    // The player starts again and wins.
    DrawLine(lipstick, lips);
    DrawLine(comb, hair);
    DrawLine(polish, nail);
    Seconds(0.6f);
    EXPECT_EQ(ends, 1);
}

TEST_F(LineBoardTest, PressingAConnectedPictureTakesItsLineAway) {
    ASSERT_TRUE(OpenBoard(1));
    TargetBase* lipstick = Picture("Left/Lipstick");
    TargetBase* nail = Picture("Right/Nail");
    TargetBase* lips = Picture("Right/Lips");
    DrawLine(lipstick, nail);
    ASSERT_EQ(board->pairs.size(), 1u);
    // The finger stays down here, so the checks that follow see the board between press and
    // release: the old partner is freed, while the pressed picture is lit as the start of a new
    // line.
    Down(kMouse, ScreenOf(lipstick));
    EXPECT_TRUE(board->pairs.empty()) << "gone as soon as the press lands";
    EXPECT_FALSE(nail->IsHighlighted());
    EXPECT_TRUE(lipstick->IsHighlighted());
    Move(kMouse, ScreenOf(lips));
    Up(kMouse, ScreenOf(lips));
    ASSERT_EQ(board->pairs.size(), 1u);
    EXPECT_EQ(board->pairs[0].target2.get(), lips);
    // Counts lines active in the scene, so an old line dropped from the list but still drawn would
    // fail here.
    EXPECT_EQ(ShownLines(), 1);
}

TEST_F(LineBoardTest, ConnectingToAConnectedPictureReplacesItsLine) {
    ASSERT_TRUE(OpenBoard(1));
    TargetBase* lipstick = Picture("Left/Lipstick");
    TargetBase* comb = Picture("Left/Comb");
    TargetBase* lips = Picture("Right/Lips");
    DrawLine(lipstick, lips);
    DrawLine(comb, lips);
    // A side picture holds one line at most. The newer line wins, and the picture that lost its
    // partner must lose its highlight too.
    ASSERT_EQ(board->pairs.size(), 1u);
    EXPECT_EQ(board->pairs[0].target1.get(), comb);
    EXPECT_FALSE(lipstick->IsHighlighted());
    EXPECT_TRUE(lips->IsHighlighted());
}

TEST_F(LineBoardTest, ReachingAPictureMakesTheLineWithoutLiftingAndGoesNoFurther) {
    ASSERT_TRUE(OpenBoard(1));
    TargetBase* lipstick = Picture("Left/Lipstick");
    TargetBase* lips = Picture("Right/Lips");
    TargetBase* nail = Picture("Right/Nail");
    Down(kMouse, ScreenOf(lipstick));
    // This is the line that follows the finger during a drag. It is shown from the press on and
    // hidden again once a picture is reached.
    ASSERT_TRUE(board->use);
    EXPECT_TRUE(board->use->gameObject()->activeSelf());
    Move(kMouse, ScreenOf(lips));
    ASSERT_EQ(board->pairs.size(), 1u);
    EXPECT_FALSE(board->_target);
    EXPECT_FALSE(board->use->gameObject()->activeSelf());
    // The same press goes on to another picture. The drag ended at the first one, so neither this
    // move nor the release may add or change a line.
    Move(kMouse, ScreenOf(nail));
    Up(kMouse, ScreenOf(nail));
    ASSERT_EQ(board->pairs.size(), 1u);
    EXPECT_EQ(board->pairs[0].target2.get(), lips);
    EXPECT_FALSE(nail->IsHighlighted());
}

// Where a line from the lipstick may end and make nothing.
struct NoLineCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* endPicture;  // nullptr: empty space
};

class LineBoardNoLineTest : public LineBoardTest, public ::testing::WithParamInterface<NoLineCase> {};

TEST_P(LineBoardNoLineTest, AReleaseThereMakesNoLine) {
    ASSERT_TRUE(OpenBoard(1));
    TargetBase* lipstick = Picture("Left/Lipstick");
    // World point (0, 0.9) lies between the two columns, away from the pictures.
    const engine::Vector2 end =
        GetParam().endPicture ? ScreenOf(Picture(GetParam().endPicture)) : ScreenOf(engine::Vector3{0.0f, 0.9f, 0.0f});
    // Uses the overload that takes points, since empty space has no picture to name. With the
    // start picture as the end, the six moves all stay on one spot.
    DrawLine(ScreenOf(lipstick), end);
    EXPECT_TRUE(board->pairs.empty());
    EXPECT_FALSE(lipstick->IsHighlighted());
    EXPECT_FALSE(board->_target);
}

INSTANTIATE_TEST_SUITE_P(Ends, LineBoardNoLineTest,
                         ::testing::Values(NoLineCase{"StartPicture", "Left/Lipstick"},
                                           NoLineCase{"SameColumn", "Left/Comb"}, NoLineCase{"EmptySpace", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineBoardTest, APressOnEmptySpaceStartsNothing) {
    ASSERT_TRUE(OpenBoard(1));
    // The drag does end on a picture, which shows that a line needs a picture under the press and
    // not just under the release.
    DrawLine(ScreenOf(engine::Vector3{0.0f, 0.9f, 0.0f}), ScreenOf(Picture("Right/Lips")));
    EXPECT_TRUE(board->pairs.empty());
    EXPECT_FALSE(Picture("Right/Lips")->IsHighlighted());
}

TEST_F(LineBoardTest, TheScreensAreLockedWhileJudgedAndFreedWhenTheBoardGoes) {
    // Must exist before the board is opened, because the board picks up its event system while
    // starting.
    auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ASSERT_TRUE(OpenBoard(1));
    ASSERT_EQ(board->eventSystem.get(), events);
    DrawLine(Picture("Left/Lipstick"), Picture("Right/Nail"));
    DrawLine(Picture("Left/Comb"), Picture("Right/Lips"));
    DrawLine(Picture("Left/Polish"), Picture("Right/HairLock"));
    // The third line fills the board, and the event system is switched off at once, before a frame
    // of the pause has run.
    ASSERT_TRUE(board->IsJudging());
    EXPECT_FALSE(events->enabled());
    Seconds(0.6f);
    EXPECT_FALSE(events->enabled()) << "still locked while the wrong lines show";
    // The event system is not part of the level, so hiding the level does not free it by itself.
    // If the board did not undo its lock on the way out, the other screens would stay dead to
    // touches.
    level->SetActive(false);  // parked in the middle of the check
    EXPECT_TRUE(events->enabled());
    EXPECT_FALSE(board->IsJudging());
}

// --- three columns ---

TEST_F(LineBoardTest, ThreeColumnsJoinOnlyASideWithTheMiddle) {
    ASSERT_TRUE(OpenBoard(3));
    TargetBase* pink = Picture("Left/PinkPaint");
    TargetBase* heart = Picture("Middle/Heart");
    TargetBase* shadow = Picture("Right/HeartShadow");
    // Straight from left to right (a drag across would meet the middle column).
    Down(kMouse, ScreenOf(pink));
    // Press and release with no move between them, so the middle column is never crossed and the
    // release alone is judged as an end.
    Up(kMouse, ScreenOf(shadow));
    EXPECT_TRUE(board->pairs.empty()) << "left to right is not a line";

    DrawLine(pink, heart);
    ASSERT_EQ(board->pairs.size(), 1u);
    // A middle picture with one line keeps it when pressed.
    Down(kMouse, ScreenOf(heart));
    // A side picture would lose its line at this press. A middle one has room for a line to each
    // side, so with one line the press may be the start of the second.
    EXPECT_EQ(board->pairs.size(), 1u);
    Up(kMouse, ScreenOf(heart));
    EXPECT_EQ(board->pairs.size(), 1u);
    EXPECT_TRUE(heart->IsHighlighted());

    // Its second line goes to the other side; pressing it with two lines takes both.
    DrawLine(heart, shadow);
    ASSERT_EQ(board->pairs.size(), 2u);
    // With both sides taken there is no room for a new line, so the press clears both, and both
    // partners lose their highlight.
    Down(kMouse, ScreenOf(heart));
    EXPECT_TRUE(board->pairs.empty());
    EXPECT_FALSE(pink->IsHighlighted());
    EXPECT_FALSE(shadow->IsHighlighted());
    Up(kMouse, ScreenOf(heart));
}

TEST_F(LineBoardTest, ANewLineToAMiddlePictureReplacesItsLineToThatSideOnly) {
    ASSERT_TRUE(OpenBoard(3));
    TargetBase* pink = Picture("Left/PinkPaint");
    TargetBase* blue = Picture("Left/BluePaint");
    TargetBase* heart = Picture("Middle/Heart");
    TargetBase* shadow = Picture("Right/HeartShadow");
    DrawLine(pink, heart);
    // Drawn from the right, so the drag comes to the middle picture from its other side. The two
    // lines then belong to different sides and can stand together.
    DrawLine(shadow, heart);
    DrawLine(blue, heart);
    ASSERT_EQ(board->pairs.size(), 2u);
    // This local set hides the fixture's end-signal counter of the same name within the test. A
    // set is used because the order of the two lines does not matter.
    std::set<const TargetBase*> ends;
    for (const Reply& r : board->pairs) ends.insert(r.target1.get());
    EXPECT_EQ(ends, (std::set<const TargetBase*>{shadow, blue}));
    EXPECT_FALSE(pink->IsHighlighted());
    EXPECT_TRUE(heart->IsHighlighted()) << "still joined to the right";
}

TEST_F(LineBoardTest, AThreeColumnLineOfNoPairIsWrong) {
    ASSERT_TRUE(OpenBoard(3));
    // Three lines on the left and three on the right make the board full. The left ones come
    // first, so each middle picture holds a single line when it is pressed again and therefore
    // keeps it.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Left/PinkPaint", "Middle/Star"},  {"Left/BluePaint", "Middle/Heart"},
        {"Left/YellowPaint", "Middle/Flower"}, {"Middle/Heart", "Right/HeartShadow"},
        {"Middle/Star", "Right/StarShadow"}, {"Middle/Flower", "Right/FlowerShadow"}};
    for (const auto& [a, b] : lines) DrawLine(Picture(a), Picture(b));
    ASSERT_EQ(board->pairs.size(), 6u);
    Seconds(0.6f);
    EXPECT_EQ(Picture("Left/PinkPaint")->select->sprite, Picture("Left/PinkPaint")->err);
    EXPECT_EQ(Picture("Left/YellowPaint")->select->sprite, Picture("Left/YellowPaint")->right);
    Seconds(1.1f);
    // One half being right does not save it: a wrong line anywhere clears all six.
    EXPECT_TRUE(board->pairs.empty());
    EXPECT_EQ(ends, 0);
}

// --- stages and guards ---

class LineBoardStoredStageTest : public LineBoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(LineBoardStoredStageTest, AStoredStageTheBoardDoesNotHavePlaysTheFirst) {
    ASSERT_TRUE(OpenBoard(GetParam()));
    ASSERT_TRUE(board->currentLevel);
    EXPECT_EQ(board->currentLevel->levelId, 1);
    // The board's own stage number must be put back as well as the level shown, or the two would
    // disagree.
    EXPECT_EQ(board->LineConnectionLocalLevelId, 1);
    EXPECT_EQ(board->answer->Count(), 3);
}

// Both sides of the range 1 to 4: 0 and 5 lie just outside it, -2 and 99 further off.
INSTANTIATE_TEST_SUITE_P(OutOfRange, LineBoardStoredStageTest, ::testing::Values(0, -2, 5, 99));

TEST(LineMarStageCounter, MovesOnAndComesRound) {
    struct Case {
        int id, count, next;
    };
    // Below the last stage the counter goes up by one, so 3 of 4 gives 4. At the end or past it,
    // as with 4 or 9, it returns to 1. A negative number and a board with no stages give 1 too.
    for (const Case& c : {Case{1, 4, 2}, Case{3, 4, 4}, Case{4, 4, 1}, Case{9, 4, 1}, Case{-3, 4, 1}, Case{1, 0, 1}})
        EXPECT_EQ(LineMar::NextLevelId(c.id, c.count), c.next) << c.id << " of " << c.count;
}

TEST_F(LineBoardTest, TheSkipVideoEndsTheStageAndMovesTheCounterOn) {
    ASSERT_TRUE(OpenBoard(2));
    SpecialLevelBase* base = level->GetComponent<SpecialLevelBase>();
    ASSERT_TRUE(base && base->SkipStage);
    // No line has been drawn: skipping sends the end signal by itself, and the stored stage is
    // then moved on by the same callback as after a win, from 2 to 3.
    base->SkipStage();
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(base->LevelCallBack);
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LineMar::kLevelKey), 3);
}

// A board built here: pictures A and X on the left, B and Y on the right;
// the one pair joins A with B, and a broken pair names no second picture.
class SmallLineBoardTest : public LineBoardTest {
protected:
    TargetBase* MakePicture(GameObject* column, const char* name, Direction d, float x, float y) {
        GameObject* go = GameObject::Create(name, column->transform());
        go->transform()->SetPosition({x, y, 0.0f});
        // A box one unit wide around the picture's centre, which gives the finger something to
        // hit.
        go->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
        auto* t = go->AddComponent<TargetBase>();
        t->direction = d;
        return t;
    }
    // The root stays inactive while the pieces are added and filled in, so the board does not
    // start on half-made data. The counter is put in after the first frame, in the same order as
    // when a template is opened.
    void Build() {
        GameObject* root = GameObject::Create("Board");
        root->SetActive(false);
        root->AddComponent<ConnectionAnswer>();
        board = root->AddComponent<LineMar>();
        GameObject* stage = GameObject::Create("Stage", root->transform());
        auto* only = stage->AddComponent<LineLevel>();
        // The columns stand at x = -1.5 and 1.5. A drag to the right turns in at 1.5 - 0.95 =
        // 0.55, clear of the target's box, which begins at 1.0.
        a = MakePicture(stage, "A", Direction::left, -1.5f, 2.0f);
        x = MakePicture(stage, "X", Direction::left, -1.5f, -1.0f);
        b = MakePicture(stage, "B", Direction::right, 1.5f, 2.0f);
        y = MakePicture(stage, "Y", Direction::right, 1.5f, -1.0f);
        only->answers = {RightAnswer{a, b}, RightAnswer{a, {}}};
        board->lineLevels = {only};
        root->SetActive(true);
        Frames(1);
        manager->GameOver = [this](bool) { ++ends; };
    }
    TargetBase *a = nullptr, *x = nullptr, *b = nullptr, *y = nullptr;
};

TEST_F(SmallLineBoardTest, ALineFromAPictureOfNoPairIsWrongAndABrokenPairIsLeftOut) {
    Build();
    EXPECT_EQ(board->answer->Count(), 1) << "the pair without a second picture is left out";
    // With one usable pair a single line fills the board, so this one is judged straight away.
    DrawLine(x, y);
    ASSERT_EQ(board->pairs.size(), 1u);
    EXPECT_TRUE(board->pairs[0].line) << "a plain line stands in for a missing template";
    Seconds(0.6f);
    Seconds(1.1f);
    EXPECT_EQ(ends, 0) << "a picture of no pair never makes a right line";
    EXPECT_TRUE(board->pairs.empty());
    DrawLine(a, b);
    Seconds(0.6f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SmallLineBoardTest, APictureOfAnUnknownColumnIsTakenAsLeft) {
    Build();
    GameObject* stray = GameObject::Create("Stray", board->currentLevel->transform());
    auto* t = stray->AddComponent<TargetBase>();
    // No column has this value. It is set after the component is added, and the board has already
    // started, so the correction has to come in the frame that follows.
    t->direction = static_cast<Direction>(7);
    Frames(1);
    EXPECT_EQ(t->direction, Direction::left);
}

TEST_F(SmallLineBoardTest, APulseAlwaysComesBackToThePicturesOwnSize) {
    Build();
    const engine::Vector3 size = a->transform()->localScale();
    a->OnShowAnimator();
    Seconds(0.1f);
    EXPECT_GT(a->transform()->localScale().x, size.x);
    // The picture is larger than its own size at this moment. A pulse that took the current size
    // as its resting size would leave the picture enlarged for good.
    a->OnShowAnimator();  // again, in the middle of the first
    Seconds(1.0f);
    EXPECT_NEAR(a->transform()->localScale().x, size.x, 1e-4f);
    EXPECT_NEAR(a->transform()->localScale().y, size.y, 1e-4f);
}

// --- the column shuffle ---

class DisorderOrderTest : public LineBoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(DisorderOrderTest, ColumnsOfThreeOrFourAreDealtToTheirPlacesOthersStay) {
    const int n = GetParam();
    GameObject* column = GameObject::Create("Column");
    // Inactive until the pictures and the shuffle are in place, so the first deal happens in the
    // first round below and finds the full column.
    column->SetActive(false);
    std::vector<float> start;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("P" + std::to_string(i), column->transform());
        // Heights from 10 up lie outside the dealt places, which run from -3 to 3, so a column
        // that was left alone cannot be mistaken for a dealt one.
        go->transform()->SetLocalPosition({0.0f, 10.0f + i, 0.0f});
        go->AddComponent<TargetBase>();
        start.push_back(10.0f + i);
    }
    column->AddComponent<DisorderOrder>();
    std::set<std::vector<float>> orders;
    // Hiding and showing the column brings a new deal. If the six orders of three pictures are
    // equally likely, twelve equal deals in a row have a chance of 1 in 6^11, about 1 in 363
    // million.
    for (int round = 0; round < 12; ++round) {
        column->SetActive(true);
        std::vector<float> ys;
        for (int i = 0; i < n; ++i) ys.push_back(column->transform()->GetChild(i)->localPosition().y);
        orders.insert(ys);
        // Sorting a copy checks that each place is used exactly once, whatever the order; the
        // unsorted heights are kept to tell the deals apart.
        std::vector<float> sorted = ys;
        std::sort(sorted.begin(), sorted.end());
        if (n == 3) {
            EXPECT_EQ(sorted, (std::vector<float>{-3, 0, 3}));
        }
        if (n == 4) {
            EXPECT_EQ(sorted, (std::vector<float>{-3, -1, 1, 3}));
        }
        if (n != 3 && n != 4) {
            EXPECT_EQ(ys, start);
        }
        column->SetActive(false);
    }
    if (n == 3 || n == 4) {
        EXPECT_GT(orders.size(), 1u) << "each showing deals anew";
    }
}

// Sizes 2 and 5 lie just outside the two that are dealt and must keep their heights.
INSTANTIATE_TEST_SUITE_P(Sizes, DisorderOrderTest, ::testing::Values(2, 3, 4, 5));

}  // namespace
}  // namespace salon::testing
