// The bookcase mini-game on its real template: books dragged by a finger
// between the slots of the shelf, the judgement of the rows, the win with
// its jumping books and its single end signal, and the stage counter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/special/BookCase/BookCaseManager.h"
#include "game/special/BookCase/SortingTestSupport.h"

namespace salon::testing {
namespace {

using engine::Vector3;

// Most tests load a stage by number through Open, drive it with finger events in world positions,
// and compare the shelf, flattened to a string by Shelf, with the layout expected after each step.
// The fixture's end counter and last result show when and how the level finished. Two parts work
// without an opened stage: the row cases build slots by hand and ask GetResult directly, and the
// template check reads the prefab's stages as they are stored.
constexpr const char* kTemplate = "Prefab/SpecialLevel/BookCase";

class BookCaseTest : public SortingTest {
protected:
    // A missing level or manager is recorded as a failure but still returned as null, so each
    // caller has to ASSERT on the result before using it.
    BookCaseManager* Open(int stage) {
        OpenLevel(kTemplate, BookCaseManager::kLevelKey, stage);
        BookCaseManager* m = level ? level->GetComponent<BookCaseManager>() : nullptr;
        EXPECT_NE(m, nullptr);
        return m;
    }
    // The slot at row r, column c of the stage in play.
    Lattice* Slot(BookCaseManager* m, int r, int c) {
        // Gives null for a missing manager or stage and for indices past the end, which matters
        // because rows need not be equally long. Only the upper bounds are tested, so r and c must
        // not be negative.
        if (!m || !m->currentLevels) return nullptr;
        auto& rows = m->currentLevels->AllLatticeItem;
        if (r >= static_cast<int>(rows.size()) || c >= static_cast<int>(rows[r].XLa.size())) return nullptr;
        return rows[r].XLa[c].get();
    }
    // With no slot there it records a failure and returns the origin, so the gesture carries on
    // instead of dereferencing null.
    Vector3 At(BookCaseManager* m, int r, int c) {
        Lattice* s = Slot(m, r, c);
        EXPECT_NE(s, nullptr) << r << "," << c;
        return s ? s->transform()->position() : Vector3{};
    }
    // The shelf as letters, row by row ('.' empty, else the colour number).
    std::string Shelf(BookCaseManager* m) {
        // Needs a stage in play and no null slots. Stage 1 reads "12.|2.1|12.": three rows of
        // three, with a bar before each row except the first.
        std::string out;
        for (const XLatticeItem& row : m->currentLevels->AllLatticeItem) {
            if (!out.empty()) out += '|';
            // A slot shows a book only if its state and its book pointer agree; a state left at
            // empty prints '.' even with a book attached. One character per slot works for colour
            // numbers up to 9.
            for (const auto& slot : row.XLa)
                out += slot->IsEmpty() || !slot->_book ? '.' : char('0' + static_cast<int>(slot->_book->color));
        }
        return out;
    }
    // This overload hides the inherited Move that takes a pointer and a screen point, so tests in
    // this fixture must write PointerTest::Move for single finger steps.
    void Move(BookCaseManager* m, int fr, int fc, int tr, int tc) { Drag(At(m, fr, fc), At(m, tr, tc)); }
};

TEST_F(BookCaseTest, SortingTheFirstStageByFingerWinsOnTheLastDropAndEndsOnce) {
    BookCaseManager* m = Open(1);
    ASSERT_TRUE(m && m->currentLevels);
    EXPECT_EQ(m->currentLevels->LevelId, 1);
    EXPECT_TRUE(m->gameIsPlay);
    EXPECT_EQ(Shelf(m), "12.|2.1|12.");
    Move(m, 0, 1, 1, 1);
    EXPECT_EQ(Shelf(m), "1..|221|12.");
    // After this the shelf is "11.|22.|12.", leaving one gap in the top row for the red book of
    // the bottom row.
    Move(m, 1, 2, 0, 1);
    Move(m, 2, 0, 0, 2);
    EXPECT_EQ(Shelf(m), "111|22.|.2.");
    EXPECT_TRUE(m->gameIsPlay) << "a row of two greens and an empty slot is not sorted";
    Move(m, 2, 1, 1, 2);
    EXPECT_EQ(Shelf(m), "111|222|...");
    // The emptied bottom row counts as sorted, so the last green book completes the stage and play
    // stops at the drop, well before the end is signalled.
    EXPECT_FALSE(m->gameIsPlay);
    BookScript* first = Slot(m, 0, 0)->_book.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->animator && first->animator->IsPlaying("BookJump"));
    EXPECT_EQ(ends, 0) << "the books jump before the level ends";
    ASSERT_TRUE(m->tipCanvas);
    EXPECT_TRUE(m->tipCanvas->activeSelf());
    // Enough frames for the jump to finish and the end to be signalled; the count must be exactly
    // one afterwards.
    Frames(100);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(m->tipCanvas->activeSelf()) << "the result screen shows without the tip";
    EXPECT_TRUE(lastFinish);
    // Later touches move nothing.
    Move(m, 0, 0, 2, 0);
    EXPECT_EQ(Shelf(m), "111|222|...");
    EXPECT_EQ(ends, 1);
}

TEST_F(BookCaseTest, ADraggedBookFollowsTheFingerGrowsAndLightsTheSlotUnderIt) {
    BookCaseManager* m = Open(1);
    ASSERT_TRUE(m);
    BookScript* book = Slot(m, 0, 1)->_book.get();
    ASSERT_NE(book, nullptr);
    const engine::Vector2 start = ScreenOf(At(m, 0, 1)), over = ScreenOf(At(m, 1, 1));
    Down(kMouse, start);
    // The press alone picks the book up and frees its slot; no movement has happened yet.
    EXPECT_TRUE(book->isDrag);
    EXPECT_EQ(m->currentBook.get(), book);
    EXPECT_TRUE(Slot(m, 0, 1)->IsEmpty()) << "the book left its slot";
    // Moves in eighths of the way so that the book passes through the positions between the slots
    // rather than jumping to the target.
    for (int i = 1; i <= 8; ++i) PointerTest::Move(kMouse, start + (over - start) * (i / 8.0f));
    // The position and scale below are compared with a tolerance after a few frames, not straight
    // after the last move.
    Frames(10);
    EXPECT_NEAR(book->transform()->position().x, At(m, 1, 1).x, 0.05f);
    EXPECT_NEAR(book->transform()->localScale().x, 1.1f, 0.02f);
    EXPECT_EQ(book->nearLattice.get(), Slot(m, 1, 1));
    EXPECT_TRUE(Slot(m, 1, 1)->dottedLine->GetBool("Hight"));
    EXPECT_TRUE(Slot(m, 2, 2)->dottedLine->GetBool("Flicker")) << "empty slots blink";
    EXPECT_FALSE(Slot(m, 0, 0)->dottedLine->GetBool("Flicker")) << "occupied slots keep their look";
    EXPECT_EQ(book->_SR->sortingOrder, BookScript::kDragOrder);
    Up(kMouse, over);
    // The drop also needs frames: parent, scale, drawing order and slot animation are checked once
    // the book has come to rest.
    Frames(40);
    EXPECT_EQ(book->transform()->parent(), Slot(m, 1, 1)->transform());
    EXPECT_NEAR(book->transform()->localScale().x, 1.0f, 0.02f);
    EXPECT_EQ(book->_SR->sortingOrder, BookScript::kRestOrder);
    EXPECT_TRUE(Slot(m, 1, 1)->dottedLine->GetBool("Idle"));
    EXPECT_EQ(m->currentBook.get(), nullptr);
}

struct WrongDrop {
    const char* name;
    Vector3 offset;  // from the slot at (row, col)
    int row, col;
    std::string after;
};

class BookCaseWrongDropTest : public BookCaseTest, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(BookCaseWrongDropTest, TheBookGoesBackToItsOwnSlot) {
    const WrongDrop& w = GetParam();
    BookCaseManager* m = Open(1);
    ASSERT_TRUE(m);
    // The pointer is kept from before the drag because the shelf string shows colours only:
    // another book of the same colour in this slot would look identical there.
    BookScript* book = Slot(m, 0, 1)->_book.get();
    Drag(At(m, 0, 1), At(m, w.row, w.col) + w.offset);
    EXPECT_EQ(Shelf(m), w.after);
    EXPECT_EQ(book->currentLattice.get(), Slot(m, 0, 1));
    EXPECT_EQ(Slot(m, 0, 1)->_book.get(), book);
    EXPECT_FALSE(Slot(m, 0, 1)->IsEmpty()) << "its slot is occupied again";
    EXPECT_TRUE(m->gameIsPlay);
    EXPECT_EQ(ends, 0);
}

// The first case lands 2.6 units to the right of the last column. The second aims at (1,0), which
// holds a book of the dragged one's own colour, so a matching colour must not allow the drop. In
// the third the target was freed by the press itself.
INSTANTIATE_TEST_SUITE_P(Drops, BookCaseWrongDropTest,
                         ::testing::Values(WrongDrop{"OutsideTheShelf", {2.6f, 0.0f, 0.0f}, 0, 2, "12.|2.1|12."},
                                           WrongDrop{"OnAnOccupiedSlot", {0, 0, 0}, 1, 0, "12.|2.1|12."},
                                           WrongDrop{"BackIntoItsOwnSlot", {0, 0, 0}, 0, 1, "12.|2.1|12."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookCaseTest, ABookDroppedBetweenTwoEmptySlotsTakesTheNearerOneOnly) {
    BookCaseManager* m = Open(2);  // rows "BYB." "Y.BY" "BY..": (2,2) and (2,3) are empty neighbours
    ASSERT_TRUE(m);
    EXPECT_EQ(Shelf(m), "343.|4.34|34..");
    const Vector3 a = At(m, 2, 2), b = At(m, 2, 3);
    // At 0.6 of the way from a to b the book is nearer to b, so it must land in (2,3) and leave
    // (2,2) empty.
    Drag(At(m, 0, 0), a + (b - a) * 0.6f);
    EXPECT_EQ(Shelf(m), ".43.|4.34|34.3");
    // At 0.4 the nearer slot is (2,2), now also the only free one of the pair, and the bottom row
    // becomes "3443".
    Drag(At(m, 0, 1), a + (b - a) * 0.4f);
    EXPECT_EQ(Shelf(m), "..3.|4.34|3443");
}

TEST_F(BookCaseTest, ASecondFingerOnAnotherBookWhileOneIsDraggedDoesNothing) {
    BookCaseManager* m = Open(1);
    ASSERT_TRUE(m);
    BookScript* held = Slot(m, 0, 0)->_book.get();
    BookScript* other = Slot(m, 1, 0)->_book.get();
    Down(kFinger, ScreenOf(At(m, 0, 0)));
    ASSERT_TRUE(held->isDrag);
    // The second press comes while the first finger is still down, so currentBook must keep
    // pointing at the first book.
    Down(kSecondFinger, ScreenOf(At(m, 1, 0)));
    Frames(2);
    EXPECT_FALSE(other->isDrag);
    EXPECT_EQ(m->currentBook.get(), held);
    Up(kSecondFinger, ScreenOf(At(m, 1, 0)));
    EXPECT_TRUE(held->isDrag) << "the second finger's release is not the first's";
    Up(kFinger, ScreenOf(At(m, 0, 0)));
    Frames(3);
    EXPECT_EQ(Shelf(m), "12.|2.1|12.");
}

TEST_F(BookCaseTest, PressingAnEmptySlotOrTheWallPicksNothingUp) {
    BookCaseManager* m = Open(1);
    ASSERT_TRUE(m);
    Down(kMouse, ScreenOf(At(m, 0, 2)));
    // Checked before the finger lifts, since a release clears currentBook and would hide a wrong
    // pick-up.
    EXPECT_EQ(m->currentBook.get(), nullptr);
    Up(kMouse, ScreenOf(At(m, 0, 2)));
    Down(kMouse, ScreenOf({3.0f, -3.0f, 0.0f}));
    EXPECT_EQ(m->currentBook.get(), nullptr);
    Up(kMouse, ScreenOf({3.0f, -3.0f, 0.0f}));
}

struct RowCase {
    const char* name;
    std::vector<int> books;  // colour numbers, 0 for an empty slot, -1 for a slot missing from the content
    bool passes;
};

// Builds on SortingTest directly because a row is judged from its slots alone and no stage has to
// be opened.
class BookCaseRowTest : public SortingTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BookCaseRowTest, ARowPassesWhenEmptyOrFullOfOneColour) {
    const RowCase& rc = GetParam();
    XLatticeItem row;
    for (int colour : rc.books) {
        if (colour < 0) {
            // The null entry is kept in the row, so GetResult itself has to step over it.
            row.XLa.push_back(nullptr);
            continue;
        }
        engine::GameObject* slotObject = engine::GameObject::Create("Slot");
        auto* slot = slotObject->AddComponent<Lattice>();
        if (colour) {
            auto* book = engine::GameObject::Create("Book", slotObject->transform())->AddComponent<BookScript>();
            book->color = static_cast<BookColor>(colour);
            // State and book pointer are separate fields and have to be set together for the slot
            // to count as occupied.
            slot->state = LatticeState::Place;
            slot->_book = book;
        }
        row.XLa.push_back(slot);
    }
    EXPECT_EQ(row.GetResult(), rc.passes);
}

// {2, -1, 2} passes because the two slots that exist are both full and alike. {-1, 1, 0} fails:
// after the null entry a red book and a gap remain, so a missing first slot must not settle the
// result.
INSTANTIATE_TEST_SUITE_P(Rows, BookCaseRowTest,
                         ::testing::Values(RowCase{"AllEmpty", {0, 0, 0}, true}, RowCase{"AllRed", {1, 1, 1}, true},
                                           RowCase{"TwoRedsAndAGap", {1, 1, 0}, false},
                                           RowCase{"GapFirst", {0, 1, 1}, false},
                                           RowCase{"Mixed", {1, 2, 1}, false},
                                           RowCase{"MissingSlotLeftOut", {2, -1, 2}, true},
                                           RowCase{"MissingFirstSlot", {-1, 1, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CounterCase {
    const char* name;
    int stored;
    int playedStage;  // LevelId of the stage shown
    int storedAfter;  // once the player leaves the result screen
};

class BookCaseCounterTest : public BookCaseTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(BookCaseCounterTest, TheStageCounterPicksTheStageAndAdvancesOnLeaving) {
    const CounterCase& cc = GetParam();
    BookCaseManager* m = Open(cc.stored);
    ASSERT_TRUE(m && m->currentLevels);
    EXPECT_EQ(m->currentLevels->LevelId, cc.playedStage);
    int active = 0;
    // Looks at every stage in the list, so a second stage left visible beside the chosen one is
    // caught as well.
    for (const auto& stage : m->caseLevels) active += stage->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    // The skip video ends the stage through the mini-game's own NextLevel.
    SpecialLevelBase* base = level->GetComponent<SpecialLevelBase>();
    ASSERT_TRUE(base && base->SkipStage);
    base->SkipStage();
    // The repeated call must not signal a second end.
    base->SkipStage();
    EXPECT_EQ(ends, 1) << "a stage ends once";
    EXPECT_FALSE(m->gameIsPlay);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BookCaseManager::kLevelKey, 1), cc.stored) << "not before leaving";
    ASSERT_TRUE(base->LevelCallBack);
    // Invoking the callback plays the part of the player leaving the result screen; only now may
    // the stored number change.
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BookCaseManager::kLevelKey, 1), cc.storedAfter);
}

// The next number follows the stored value, not the stage shown: 0 shows stage 1 and becomes 1,
// while 9 also shows stage 1 but wraps to 1 instead of moving to 2.
INSTANTIATE_TEST_SUITE_P(Counter, BookCaseCounterTest,
                         ::testing::Values(CounterCase{"First", 1, 1, 2}, CounterCase{"Third", 3, 3, 4},
                                           CounterCase{"LastWrapsToOne", 4, 4, 1},
                                           CounterCase{"UnknownIdPlaysTheFirst", 9, 1, 1},
                                           CounterCase{"ZeroPlaysTheFirst", 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every stage of the template can be sorted: its rows are equally long, each
// colour has a row's worth of books, there are no more colours than rows, a
// slot is free to move into, it does not start sorted, and the ids run 1..n.
TEST_F(BookCaseTest, EveryStageOfTheTemplateCanBeSorted) {
    auto prefab = engine::Resources::TryLoad<engine::GameObject>(kTemplate);
    ASSERT_TRUE(prefab);
    BookCaseManager* m = prefab->GetComponent<BookCaseManager>();
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->caseLevels.size(), 3u);
    for (size_t i = 0; i < m->caseLevels.size(); ++i) {
        BCLevel* stage = m->caseLevels[i].get();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->LevelId, static_cast<int>(i) + 1);
        // The first row sets the width for the whole stage; at() throws if a stage has no rows,
        // which fails the test.
        const size_t width = stage->AllLatticeItem.at(0).XLa.size();
        std::map<int, size_t> books;
        size_t empty = 0;
        bool sorted = true;
        for (const XLatticeItem& row : stage->AllLatticeItem) {
            EXPECT_EQ(row.XLa.size(), width) << "stage " << stage->LevelId;
            // Stays true only while every row so far passes, so a single unsorted row is enough
            // for the stage to count as unsorted.
            sorted = sorted && row.GetResult();
            for (const auto& slot : row.XLa) {
                ASSERT_TRUE(slot);
                BookScript* book = slot->_book.get();
                // Checks both directions: an occupied slot without a book and a book in a slot
                // marked empty are both errors.
                EXPECT_EQ(slot->state == LatticeState::Place, book != nullptr);
                if (book) {
                    EXPECT_EQ(book->transform()->parent(), slot->transform());
                    ++books[static_cast<int>(book->color)];
                } else {
                    ++empty;
                }
            }
        }
        EXPECT_FALSE(sorted) << "stage " << stage->LevelId;
        EXPECT_GT(empty, 0u);
        EXPECT_LE(books.size(), stage->AllLatticeItem.size());
        for (const auto& [colour, n] : books) {
            EXPECT_GE(colour, 1);
            // Exactly one full row per colour. Stage 2, "343.|4.34|34..", has four books of colour
            // 3 and four of colour 4 at width 4, so two rows fill and one stays empty.
            EXPECT_EQ(n, width) << "stage " << stage->LevelId << " colour " << colour;
        }
    }
}

TEST_F(BookCaseTest, SkippingWhileABookIsHeldPutsItBackAndStopsPlay) {
    BookCaseManager* m = Open(1);
    ASSERT_TRUE(m);
    BookScript* book = Slot(m, 0, 0)->_book.get();
    Down(kMouse, ScreenOf(At(m, 0, 0)));
    ASSERT_TRUE(book->isDrag);
    // Ends the stage in the middle of a drag. The book is checked before the finger lifts, because
    // the release would otherwise be what puts it back.
    m->NextLevel();
    EXPECT_FALSE(book->isDrag);
    EXPECT_EQ(Slot(m, 0, 0)->_book.get(), book);
    // The late release belongs to a drag that is already over and must not end the level a second
    // time.
    Up(kMouse, ScreenOf(At(m, 0, 0)));
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace salon::testing
