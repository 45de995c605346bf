/*
 * Carries loose articles into boxes of their kind, one at a time. Act reads the level anew on each
 * call: it reports a changed count of placed articles, then moves the carry under way on by a
 * step, and looks for another article only when no carry is running. Both ends of a carry are
 * turned into screen points when it starts, and later calls only step it.
 */
#include "app/autoplay/special/ClassificationStrategy.h"

#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/BookCaseStrategy.h"
#include "game/special/Classification/ClassificationManager.h"

namespace salon::autoplay {

namespace {

class Classification : public ScreenStrategy {
public:
    const char* Name() const override { return "classification"; }

    bool Act(Autoplay& bot) override {
        ClassificationManager* m = ClassificationManager::instance.get();
        if (!m || !m->isActiveAndEnabled()) return false;
        bot.SetScreen("classification");
        ClassificationLevel* stage = m->currentClassLevel.get();
        if (!m->gameIsPlay || !stage) {
            // A carry begun before the level ended is dropped here, so it can't go on into the
            // next stage with old screen points.
            if (carry_.busy()) carry_.Cancel(bot);
            return true;  // the articles jump; the result screen follows
        }
        int placed = 0;
        for (const auto& a : stage->articleItems) placed += a && a->isPlace ? 1 : 0;
        const std::string sig = "classification " + std::to_string(placed) + " placed";
        // Progress is noted when the count changes, not on every call, so a carry that never lands
        // brings no new note.
        if (sig != lastSignature_) {
            lastSignature_ = sig;
            bot.NoteProgress(sig);
        }
        if (carry_.busy()) {
            carry_.Step(bot);
            return true;
        }
        // The first loose article that has a box of its kind with room; the
        // finger lands on the place the article will take.
        for (const auto& ref : stage->articleItems) {
            ArticleItem* a = ref.get();
            if (!a || a->isPlace || a->isDrag) continue;
            for (const auto& boxRef : stage->articleBoxes) {
                ArticleBox* box = boxRef.get();
                if (!box || box->BoxType != a->articleType) continue;
                BoxItem* place = box->GetBoxItemSpace();
                // A full box doesn't end the search: a later box of the same kind may still have
                // room, and failing that the next article is tried.
                if (!place) continue;
                bot.SetWorking("article to " + box->gameObject()->name);
                carry_.Start(MainCameraScreenPoint(a->transform()->position()),
                             MainCameraScreenPoint(place->transform()->position()));
                carry_.Step(bot);
                return true;
            }
        }
        return true;
    }

private:
    CarryFinger carry_;
    std::string lastSignature_;
};

}  // namespace

std::unique_ptr<ScreenStrategy> ClassificationStrategy() { return std::make_unique<Classification>(); }

}  // namespace salon::autoplay
