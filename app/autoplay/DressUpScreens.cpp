/*
 * Plays the dress-up stage by stage and closes the ornament collection. On each frame the dress-up
 * strategy reads the stage's visible pieces afresh, then either taps one piece or moves on, so its
 * own memory is small: whether a purchase was tapped, which stage it is on and how many taps that
 * stage has had. Both strategies tap through a Retap, which spaces out repeated taps on the same
 * control.
 */
#include "app/autoplay/DressUpScreens.h"

#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/DressUpUI.h"
#include "game/core/GameData.h"
#include "game/core/UIManager.h"
#include "game/special/CameraControl.h"

namespace salon::autoplay {

using engine::GameObject;

namespace {

class DressUp : public ScreenStrategy {
public:
    const char* Name() const override { return "dress-up"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = UIManager::instance.get();
        GameObject* screen = ui ? ui->dressUpUI.get() : nullptr;
        DressUpUI* dress = screen ? screen->GetComponent<DressUpUI>() : nullptr;
        // Leaving the screen clears the purchase flag and forgets the stage, so the next dress-up
        // may buy again and starts with a fresh count of tries.
        if (!dress || !Shown(screen)) {
            bought_ = false;
            stage_ = -1;
            return false;
        }
        bot.SetScreen(Name());
        // This also ends a tap made on the previous frame: Release queues the lift and clears the
        // tap countdown.
        bot.bot().finger().Release();
        // The face glides into view first, as a player would wait for it.
        if (CameraControl* glide = CameraControl::instance.get(); glide && glide->CameraIsMove) {
            bot.SetWorking("dress-up: the face comes into view");
            return true;
        }
        if (dress->StageId != stage_) {
            stage_ = dress->StageId;
            tries_ = 0;
        }

        // The stage's buttons as the finger finds them.
        std::vector<Decoration*> buttons;
        int worn = 0;
        for (const engine::Ref<Decoration>& ref : dress->decorations) {
            Decoration* d = ref.get();
            if (!d || !Shown(d->gameObject())) continue;
            buttons.push_back(d);
            if (d->IsWorn()) ++worn;
        }
        bot.NoteProgress("dress-up stage " + std::to_string(stage_) + " worn " + std::to_string(worn) + " coins " +
                         std::to_string(static_cast<int>(GameData::CoinFloat)));

        // One bought piece per dress-up when the coins allow, else a free one.
        Decoration* pick = nullptr;
        // Takes the first affordable piece, not the cheapest: with 200 coins and prices of 300,
        // 150 and 100, it picks the one at 150.
        if (!bought_)
            for (Decoration* d : buttons)
                if (!d->IsWorn() && d->dressUpInfo.UnclockCoin > 0 &&
                    static_cast<float>(d->dressUpInfo.UnclockCoin) <= GameData::CoinFloat) {
                    pick = d;
                    break;
                }
        // A free piece is wanted only while nothing on this stage is worn. Pieces that need a
        // video are left out, as a tap alone would not put them on.
        if (!pick && worn == 0)
            for (Decoration* d : buttons)
                if (!d->IsWorn() && d->dressUpInfo.UnclockCoin <= 0 && !d->dressUpInfo.isVideo) {
                    pick = d;
                    break;
                }
        // A stage whose pieces all stay locked is left as it is after a few tries.
        if (pick && tries_ < kTries) {
            bot.SetWorking(std::string(pick->dressUpInfo.UnclockCoin > 0 ? "buy " : "wear ") + pick->gameObject()->name);
            if (retap_.Tap(bot, pick->gameObject(), 1.0f)) {
                // The flag records the tap, not a completed purchase, so at most one purchase tap
                // is made per dress-up.
                if (pick->dressUpInfo.UnclockCoin > 0) bought_ = true;
                ++tries_;
            }
            return true;
        }
        // Two separate searches give NextStateBtn priority; a single search with both names would
        // return whichever comes first in the hierarchy.
        GameObject* next = FindActiveButton(screen, {"NextStateBtn"});
        if (!next) next = FindActiveButton(screen, {"NextBtn"});
        if (next) {
            bot.SetWorking("dress-up: on from stage " + std::to_string(stage_));
            retap_.Tap(bot, next, 1.5f);
        }
        // The frame stays claimed even when neither button can be found, so the bot waits here.
        return true;
    }

private:
    static constexpr int kTries = 3;
    bool bought_ = false;
    int stage_ = -1;
    int tries_ = 0;
    Retap retap_;
};

class OrnamentCollection : public ScreenStrategy {
public:
    const char* Name() const override { return "ornament collection"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = UIManager::instance.get();
        GameObject* screen = ui ? ui->ornamentsUI.get() : nullptr;
        if (!Shown(screen)) return false;
        GameObject* close = FindActiveButton(screen, {"Close"});
        // Unlike the dress-up, this screen is not claimed while its close button is missing or
        // disabled.
        if (!close) return false;
        bot.SetScreen(Name());
        bot.bot().finger().Release();
        retap_.Tap(bot, close, 2.0f);
        return true;
    }

private:
    Retap retap_;
};

}  // namespace

std::unique_ptr<ScreenStrategy> DressUpStrategy() { return std::make_unique<DressUp>(); }
std::unique_ptr<ScreenStrategy> OrnamentCollectionStrategy() { return std::make_unique<OrnamentCollection>(); }

}  // namespace salon::autoplay
