/*
 * Finds the hidden items by comparing pictures: a button in the level whose sprite name matches an
 * open entry on the task bar gets a tap. Act makes at most one tap per call and keeps a short
 * pause between taps. It remembers when each name was tapped, so an item isn't tapped again while
 * its copy flies, but gets another try if its entry stays open.
 */
#include "app/autoplay/special/PickOnStrategy.h"

#include <map>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/special/PickOn/PickOnMangager.h"
#include "game/special/PickOn/PickOnTaskBar.h"

namespace salon::autoplay {

namespace {

class PickOnPlayer : public ScreenStrategy {
public:
    const char* Name() const override { return "pick-on"; }

    bool Act(Autoplay& bot) override {
        PickOnMangager* m = PickOnMangager::instance.get();
        if (!m || !m->gameObject()->activeInHierarchy()) return false;
        bot.SetScreen("pick-on");
        engine::GameObject* layout = m->level();
        PickOnTaskBar* bar = m->pickOnTaskBar.get();
        if (!layout || !bar) return true;
        if (layout != layout_.get()) {
            layout_ = layout;
            // Names may come back in another level, and an old time would then hold off a tap that
            // is due.
            tapped_.clear();
        }
        Finger& finger = bot.bot().finger();
        if (finger.busy()) return true;
        if (finger.down()) {
            finger.Release();
            return true;
        }
        // One tap, then a short wait, so each tap lands on its own.
        if (engine::Time::time - lastTap_ < 0.3f) return true;
        for (engine::Button* button : layout->GetComponentsInChildren<engine::Button>()) {
            engine::GameObject* item = button->gameObject();
            if (item == layout) continue;  // the picture itself: a miss
            auto* image = item->GetComponent<engine::Image>();
            if (!image || !image->sprite) continue;
            const std::string& name = image->sprite->name;
            auto icon = bar->TaskItems.find(name);
            // Passes over buttons that are not on the task list as well as entries already marked
            // with `isDrag`.
            if (icon == bar->TaskItems.end() || !icon->second || icon->second->isDrag) continue;
            // Tapped a moment ago: its copy is still flying.
            if (auto t = tapped_.find(name); t != tapped_.end() && engine::Time::time - t->second < 2.5f) continue;
            engine::Vector2 at;
            // An item that can't be tapped now is left unmarked, so it is tried again on the next
            // search.
            if (!BotContext::TapPointOf(item, &at)) continue;
            finger.Tap(at);
            // Times are kept by sprite name, so two items with the same picture share one entry
            // and the second waits out the 2.5 seconds too.
            tapped_[name] = engine::Time::time;
            lastTap_ = engine::Time::time;
            bot.bot().SetLastAction("tap hidden " + name);
            bot.NoteProgress("pickon found " + name);
            return true;
        }
        // Everything tapped: the copies are on their way to the bar.
        bot.bot().SetLastAction("wait for the found items to land");
        return true;
    }

private:
    engine::Ref<engine::GameObject> layout_;
    std::map<std::string, float> tapped_;  // item picture -> when it was tapped
    // Far enough in the past that the 0.3 second pause doesn't hold up the first tap, even at time
    // zero.
    float lastTap_ = -100.0f;
};

}  // namespace

std::unique_ptr<ScreenStrategy> PickOnStrategy() { return std::make_unique<PickOnPlayer>(); }

}  // namespace salon::autoplay
