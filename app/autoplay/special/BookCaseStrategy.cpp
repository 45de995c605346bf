/*
 * Sorts a shelf of books by colour, one drag at a time. Act reads the shelf into a grid of colour
 * numbers, AssignRows gives the colours their rows, and NextMove picks one book and one slot,
 * which CarryFinger turns into a drag over many frames. The grid is read again on each frame of
 * play, but a new move is chosen only once the carry is idle. The row plan is kept from move to
 * move and made again for a new level or when it yields no move.
 */
#include "app/autoplay/special/BookCaseStrategy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/render/Camera.h"
#include "game/special/BookCase/BookCaseManager.h"

namespace salon::autoplay {

using engine::Vector2;
using engine::Vector3;

// Without a main camera the world x and y are handed back unchanged.
Vector2 MainCameraScreenPoint(Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Only records the route; the finger is first touched by Step. A carry under way would be
// overwritten, so callers check busy() first.
void CarryFinger::Start(Vector2 from, Vector2 to) {
    from_ = from;
    to_ = to;
    phase_ = Phase::Press;
    frames_ = 0;
}

// Lifts the finger wherever it is and goes straight to Idle, skipping the settle frames.
void CarryFinger::Cancel(Autoplay& bot) {
    bot.bot().finger().Release();
    phase_ = Phase::Idle;
}

// Does one phase's work per call. frames_ is set back to 0 on each change of phase, so the waits
// in Hold and Settle count from their own start.
void CarryFinger::Step(Autoplay& bot) {
    Finger& finger = bot.bot().finger();
    ++frames_;
    switch (phase_) {
        case Phase::Idle: return;
        case Phase::Press:
            // A finger still down from earlier work is lifted first and the press waits for the
            // next frame, so that the piece gets a fresh press.
            if (finger.down()) {
                finger.Release();
                return;
            }
            finger.Press(from_);
            phase_ = Phase::Glide;
            frames_ = 0;
            return;
        case Phase::Glide:
            // Slowly enough that the piece's trigger meets the places on the way.
            finger.MoveToward(to_);
            if (Vector2::Distance(finger.position(), to_) < 0.5f) {
                phase_ = Phase::Hold;
                frames_ = 0;
            }
            return;
        case Phase::Hold:
            // The count goes up before this test, so the finger lifts on the fourth Hold frame;
            // Settle likewise ends on its fourth.
            if (frames_ >= 4) {
                finger.Release();
                phase_ = Phase::Settle;
                frames_ = 0;
            }
            return;
        case Phase::Settle:
            if (frames_ >= 4) phase_ = Phase::Idle;
            return;
    }
}

namespace {

// The shelf as the bot reads it: colour numbers, 0 for an empty slot.
using Grid = std::vector<std::vector<int>>;

// Keeps one cell for each slot, null ones included, so that row and column numbers in the grid
// also index AllLatticeItem and XLa.
Grid ReadShelf(const BCLevel& stage) {
    Grid g;
    for (const XLatticeItem& row : stage.AllLatticeItem) {
        std::vector<int> cells;
        for (const auto& slot : row.XLa)
            cells.push_back(slot && !slot->IsEmpty() && slot->_book ? static_cast<int>(slot->_book->color) : 0);
        g.push_back(cells);
    }
    return g;
}

// One character per slot and a bar after each row: {{1,0},{2,2}} gives "10|22|". Act compares
// these texts to see whether the shelf has changed.
std::string Signature(const Grid& g) {
    std::string s;
    for (const auto& row : g) {
        for (int c : row) s += char('0' + c);
        s += '|';
    }
    return s;
}

// Which colour each row is to hold (0: stays empty): each colour takes the
// free row that already has most of its books.
std::vector<int> AssignRows(const Grid& g) {
    std::vector<int> colours;
    for (const auto& row : g)
        for (int c : row)
            if (c && std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    // With rows {1,2}, {2,0}, {1,0}, colour 1 ties between the first and third rows and takes the
    // first, since only a larger count replaces the best. Colour 2 then takes the second, giving
    // {1,2,0}. If there are more colours than rows, the last ones found get no row.
    std::vector<int> target(g.size(), 0);
    for (int c : colours) {
        int best = -1, bestCount = -1;
        for (size_t r = 0; r < g.size(); ++r) {
            if (target[r]) continue;
            const int n = static_cast<int>(std::count(g[r].begin(), g[r].end(), c));
            if (n > bestCount) {
                best = static_cast<int>(r);
                bestCount = n;
            }
        }
        if (best >= 0) target[best] = c;
    }
    return target;
}

// A row of -1 means that no place was found; columns are set together with their rows, so valid()
// checks the rows alone.
struct Move {
    int fromRow = -1, fromCol = -1, toRow = -1, toCol = -1;
    bool valid() const { return fromRow >= 0 && toRow >= 0; }
};

// The next move toward the assignment: fill the first wrong place of a row
// that is to be full, clearing a wrong book out of it first.
Move NextMove(const Grid& g, const std::vector<int>& target) {
    // With {1,2}, {2,0}, {1,0} and target {1,2,0}, the first move takes the 2 from row 0 to the
    // empty slot in row 2. The next calls bring the 1 from row 2 into the gap, then the 2 from row
    // 2 into row 1.
    for (size_t r = 0; r < g.size(); ++r) {
        const int want = target[r];
        if (!want) continue;
        for (size_t c = 0; c < g[r].size(); ++c) {
            if (g[r][c] == want) continue;
            if (g[r][c]) {
                // Out of the way, into an empty slot, best in a row to stay empty.
                Move m{int(r), int(c), -1, -1};
                // Pass 0 looks only at rows with no colour assigned, pass 1 at all rows. With no
                // empty slot at all the move stays invalid.
                for (int pass = 0; pass < 2 && m.toRow < 0; ++pass)
                    for (size_t er = 0; er < g.size() && m.toRow < 0; ++er) {
                        if (pass == 0 && target[er]) continue;
                        for (size_t ec = 0; ec < g[er].size(); ++ec)
                            if (!g[er][ec] && !(er == r && ec == c)) {
                                m.toRow = int(er);
                                m.toCol = int(ec);
                                break;
                            }
                    }
                return m;
            }
            for (size_t br = 0; br < g.size(); ++br) {
                // AssignRows gives a colour one row at most, so this skips row r itself and leaves
                // books that are already right where they are.
                if (target[br] == want) continue;
                for (size_t bc = 0; bc < g[br].size(); ++bc)
                    if (g[br][bc] == want) return Move{int(br), int(bc), int(r), int(c)};
            }
            // The books of that colour already fill other rows: retry the other way.
            for (size_t br = 0; br < g.size(); ++br)
                for (size_t bc = 0; bc < g[br].size(); ++bc)
                    if (g[br][bc] == want && br != r) return Move{int(br), int(bc), int(r), int(c)};
        }
    }
    return {};
}

class BookCase : public ScreenStrategy {
public:
    const char* Name() const override { return "bookcase"; }

    bool Act(Autoplay& bot) override {
        BookCaseManager* m = BookCaseManager::instance.get();
        if (!m || !m->isActiveAndEnabled()) {
            // Forgetting the level makes the rows be assigned afresh when the screen comes back,
            // even for the same level.
            stage_ = nullptr;
            return false;
        }
        bot.SetScreen("bookcase");
        BCLevel* stage = m->currentLevels.get();
        if (!m->gameIsPlay || !stage) {
            if (carry_.busy()) carry_.Cancel(bot);
            return true;  // the books jump; the result screen follows
        }
        const Grid g = ReadShelf(*stage);
        const std::string sig = Signature(g);
        if (sig != lastSignature_) {
            lastSignature_ = sig;
            bot.NoteProgress("bookcase " + sig);
        }
        // Comes after the progress note, so a shelf that changes during a carry is reported at
        // once, and before planning, so a drag is finished before another is chosen.
        if (carry_.busy()) {
            carry_.Step(bot);
            return true;
        }
        if (stage_.get() != stage) {
            stage_ = stage;
            target_ = AssignRows(g);
        }
        const Move move = NextMove(g, target_);
        if (!move.valid()) {
            target_ = AssignRows(g);  // a plan that no longer fits is made again
            return true;
        }
        Lattice* from = stage->AllLatticeItem[move.fromRow].XLa[move.fromCol].get();
        Lattice* to = stage->AllLatticeItem[move.toRow].XLa[move.toCol].get();
        if (!from || !to) return true;
        bot.SetWorking("book " + std::to_string(move.fromRow) + std::to_string(move.fromCol) + " to " +
                       std::to_string(move.toRow) + std::to_string(move.toCol));
        carry_.Start(MainCameraScreenPoint(from->transform()->position()),
                     MainCameraScreenPoint(to->transform()->position()));
        // Stepping at once puts the press on this same frame if the finger is up.
        carry_.Step(bot);
        return true;
    }

private:
    CarryFinger carry_;
    engine::Ref<BCLevel> stage_;
    std::vector<int> target_;
    std::string lastSignature_;
};

}  // namespace

std::unique_ptr<ScreenStrategy> BookCaseStrategy() { return std::make_unique<BookCase>(); }

}  // namespace salon::autoplay
