/*
 * Handles what surrounds a special mini-game: choosing one, its cover, notice, victory and result
 * screens, and skipping it. SpecialChoice picks an entry and taps it until the choice is taken. In
 * the special scene, SpecialScene answers the screens around play and returns false during play,
 * which leaves the call to another strategy. SpecialSkip presses the skip button only after it has
 * been asked for a while without a break, a sign that no other strategy is playing.
 */
#include "app/autoplay/special/SpecialScreens.h"

#include <map>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/UIManager.h"
#include "game/special/SelectSpecial.h"
#include "game/special/SpecialManager.h"
#include "game/special/SpecialUI.h"

namespace salon::autoplay {

using engine::GameObject;

namespace {

constexpr int kSpecialLevelScene = 2;

// Keeps to one pick while its slot is still on offer, so repeated taps go to the same entry. The
// play counts outlive the screen, which is how later visits come to favour other kinds.
class SpecialChoice : public ScreenStrategy {
public:
    const char* Name() const override { return "special choice"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = UIManager::instance.get();
        GameObject* root = ui ? ui->sSpecialUI.get() : nullptr;
        SelectSpecial* select = root && Shown(root) ? root->GetComponent<SelectSpecial>() : nullptr;
        if (!select) {
            // Only the pick is dropped when the screen closes. The counts and the last name stay.
            pick_.reset();
            return false;
        }
        bot.SetScreen(Name());
        bot.bot().finger().Release();
        // The choice has been taken, so tapping stops while the screen closes.
        if (select->isClickNext) {
            bot.NoteProgress("special chosen " + pick_name_);
            return true;
        }
        // The two lists run in step: the slot and the name of one entry share an index, and an
        // entry that is hidden, unnamed or out of reach goes into neither.
        std::vector<GameObject*> slots;
        std::vector<std::string> names;
        engine::Vector2 at;
        for (const SpecialItem& item : select->ItemInfo) {
            GameObject* slot = item.ground ? item.ground->gameObject() : nullptr;
            if (!Shown(slot) || item.levelName.empty() || !BotContext::TapPointOf(slot, &at)) continue;
            slots.push_back(slot);
            names.push_back(item.levelName);
        }
        if (slots.empty()) return true;
        bool known = false;
        // Slots are compared by object, so a new pick is made only when the old one is gone from
        // the list or none was made yet.
        for (GameObject* slot : slots) known = known || slot == pick_.get();
        if (!known) {
            // Of the kinds offered, one the bot has played least so far (a
            // seeded pick among equals), so a play-through meets every kind.
            std::vector<size_t> least;
            int fewest = 0;
            for (size_t i = 0; i < names.size(); ++i) {
                // A kind not seen before is added here with a count of 0. For entries with counts
                // 1, 1 and 0, the list grows to the first two and is then replaced by the third
                // alone.
                const int played = played_[KindOf(names[i])];
                if (least.empty() || played < fewest) {
                    least.assign(1, i);
                    fewest = played;
                } else if (played == fewest) {
                    least.push_back(i);
                }
            }
            const size_t i = least[static_cast<size_t>(bot.bot().Pick(static_cast<int>(least.size())))];
            pick_ = slots[i];
            pick_name_ = names[i];
            // The count rises when the pick is made, before any tap, and only once however many
            // taps it takes.
            ++played_[KindOf(pick_name_)];
        }
        if (retap_.Tap(bot, pick_.get(), 1.5f)) bot.NoteProgress("special choice " + pick_name_);
        return true;
    }

private:
    // An entry's kind: its name without the number ("Erase2" is an Erase).
    static std::string KindOf(const std::string& name) {
        // Only digits at the end are cut off: "Erase2" loses one character, a digit inside a name
        // stays, and a name without a number is returned whole.
        size_t end = name.size();
        while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
        return name.substr(0, end);
    }

    engine::Ref<GameObject> pick_;
    std::string pick_name_;
    std::map<std::string, int> played_;
    Retap retap_;
};

// The order of the checks matters, as the first screen that matches ends the call. The result
// comes first, so it is handled even if the cover or the victory effect is still showing beneath
// it.
class SpecialScene : public ScreenStrategy {
public:
    const char* Name() const override { return "special level"; }
    bool Act(Autoplay& bot) override {
        SpecialUI* ui = InSpecialScene() ? SpecialUI::instance.get() : nullptr;
        if (!ui) {
            // Leaving the scene clears the mark, so the next mini-game's result can ask for the
            // triple reward again.
            askedTriple_ = false;
            return false;
        }
        bot.SpecialOpened();
        Finger& finger = bot.bot().finger();
        if (Shown(ui->resultUI.get())) {
            bot.SetScreen("special result");
            finger.Release();
            bot.SpecialReachedResult();
            GameObject* root = ui->resultUI.get();
            if (GameObject* triple = FindActiveButton(root, {"TripleReward"}); triple && !askedTriple_) {
                // The mark is set only if the tap went through; otherwise the next call tries
                // again. Once it is set, this branch is passed over and the button for the next
                // level gets its turn.
                if (TapControl(bot, triple)) askedTriple_ = true;
                bot.NoteProgress("special result triple");
                return true;
            }
            if (GameObject* next = FindActiveButton(root, {"NextLevel"})) {
                retap_.Tap(bot, next, 3.0f);
                bot.NoteProgress("special result next");
            }
            return true;
        }
        if (Shown(ui->OnDisableUI.get()) || Shown(ui->startUI.get())) {
            bot.SetScreen("special cover");
            finger.Release();
            bot.NoteProgress("special cover");
            return true;
        }
        SpecialManager* starter = engine::FindObjectOfType<SpecialManager>();
        if (starter && starter->fallbackNotice && Shown(starter->fallbackNotice.get())) {
            bot.SetScreen("special not ready");
            finger.Release();
            // A mini-game that shows its fallback notice is reported as failed, so it doesn't look
            // like one still being played.
            bot.SpecialFailed("the mini-game could not open");
            bot.NoteProgress("special not ready");
            return true;
        }
        if (Shown(ui->VictoryEffect.get())) {
            // The mini-game is won; its result is on the way.
            bot.SetScreen("special victory");
            finger.Release();
            bot.NoteProgress("special victory");
            return true;
        }
        // Play: the mini-game's own strategy (or the skip player) takes it.
        return false;
    }

private:
    bool askedTriple_ = false;
    Retap retap_;
};

class SpecialSkip : public ScreenStrategy {
public:
    const char* Name() const override { return "special skip"; }
    bool Act(Autoplay& bot) override {
        SpecialUI* ui = InSpecialScene() ? SpecialUI::instance.get() : nullptr;
        if (!ui || !Shown(ui->gameUI.get())) return false;
        bot.SetScreen("special skip");
        bot.bot().finger().Release();
        // Only after a moment in which no strategy played: a mini-game's own
        // strategy may hold off during its intro.
        const float now = engine::Time::unscaledTime;
        // A gap of more than half a second between calls means something else handled the screen,
        // so the wait starts over. If calls begin at 20.0 and keep coming, the skip is tried from
        // 21.5 on. Unscaled time lets the wait run on while game time is slowed or stopped.
        if (now - lastAsked_ > 0.5f) since_ = now;
        lastAsked_ = now;
        if (now - since_ < kGrace) return true;
        // The skip is reported only when a tap was really made; with no button, or while the retap
        // holds off, the call just waits.
        if (GameObject* skip = FindActiveButton(ui->gameUI.get(), {"SkipVideo"}); skip && retap_.Tap(bot, skip, 3.0f)) {
            bot.SpecialSkipped();
            bot.NoteProgress("special skip");
        }
        return true;
    }

private:
    static constexpr float kGrace = 1.5f;
    float since_ = 0.0f;
    // Set far in the past so that the first call counts as a gap and starts the wait from its own
    // time.
    float lastAsked_ = -100.0f;
    Retap retap_;
};

}  // namespace

// Goes by the active scene's build index, so `kSpecialLevelScene` must follow if the order of
// scenes in the build changes.
bool InSpecialScene() { return engine::SceneManager::GetActiveScene().buildIndex() == kSpecialLevelScene; }

std::unique_ptr<ScreenStrategy> SpecialChoiceStrategy() { return std::make_unique<SpecialChoice>(); }
std::unique_ptr<ScreenStrategy> SpecialSceneStrategy() { return std::make_unique<SpecialScene>(); }
std::unique_ptr<ScreenStrategy> SpecialSkipStrategy() { return std::make_unique<SpecialSkip>(); }

}  // namespace salon::autoplay
