/*
 * Decides, screen by screen, what the bot's finger does next, and sets the order in which the
 * screens are considered. A strategy's Act looks up its screen in the live game objects, returns
 * false when that screen is not its business, and otherwise does its work for the frame and
 * returns true. Taps go from Retap through TapControl to BotContext::TapPointOf and end in the
 * shared finger, which carries them out over the following frames. Because Act runs again while a
 * screen stays up, the strategies hold back repeated taps by time or by a flag.
 */
#include "app/autoplay/ScreenStrategy.h"

#include <algorithm>

#include "app/autoplay/AdScreens.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/DressUpScreens.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/SettingPanel.h"
#include "game/meta/SkinUI.h"
#include "game/meta/StoreUI.h"
#include "game/tools/ToolManager.h"
#include "app/autoplay/special/SpecialScreens.h"
#include "game/special/SpecialUI.h"
#include "app/autoplay/special/BookCaseStrategy.h"
#include "app/autoplay/special/PickOnStrategy.h"
#include "app/autoplay/special/EraseStrategy.h"
#include "app/autoplay/special/ClassificationStrategy.h"
#include "app/autoplay/special/LineConnectionStrategy.h"
#include "app/autoplay/special/JustDrawStrategy.h"
#include "app/autoplay/special/BoxUpStrategy.h"
// mini-game strategy includes: one line each, above this one

namespace salon::autoplay {

using engine::GameObject;
using engine::Time;

// Returns the first match in the order the hierarchy lists its buttons; the order of `names` gives
// no priority. Disabled buttons are passed over, so a null result can also mean that the button is
// there but cannot be pressed yet.
GameObject* FindActiveButton(GameObject* root, const std::vector<std::string>& names) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(false)) {
        GameObject* go = button->gameObject();
        if (std::find(names.begin(), names.end(), go->name) != names.end() && button->interactable) return go;
    }
    return nullptr;
}

bool Retap::Tap(Autoplay& bot, GameObject* control, float again) {
    if (control == last_.get() && Time::unscaledTime - at_ < again) return false;
    if (!TapControl(bot, control)) return false;
    // Noted only after a tap that found its point, so a covered control is tried again on the next
    // frame instead of after the full wait.
    last_ = control;
    at_ = Time::unscaledTime;
    return true;
}

// Fails without touching the finger when the control is null, inactive or covered at each point
// tried. True means only that the press was queued, not that the game reacted to it.
bool TapControl(Autoplay& bot, GameObject* control) {
    engine::Vector2 at;
    if (!control || !BotContext::TapPointOf(control, &at)) return false;
    bot.bot().finger().Tap(at);
    bot.bot().SetLastAction("tap " + control->name);
    return true;
}

bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

namespace {

UIManager* Screens() { return UIManager::instance.get(); }


// The loading scene and scene changes: nothing to touch.
class Loading : public ScreenStrategy {
public:
    const char* Name() const override { return "loading"; }
    bool Act(Autoplay& bot) override {
        // The scene alone is not enough: its UI object must exist too. Until then the bot stays
        // here, because the other strategies look their screens up through that object.
        if (engine::SceneManager::GetActiveScene().buildIndex() == 1 && Screens()) return false;
        if (InSpecialScene() && SpecialUI::instance) return false;
        bot.SetScreen(engine::SceneManager::GetActiveScene().name());
        bot.bot().finger().Release();
        bot.NoteProgress("scene " + engine::SceneManager::GetActiveScene().name());
        return true;
    }
};

// The in-level skin picker holds the tools while it is open: close it.
class SkinPicker : public ScreenStrategy {
public:
    const char* Name() const override { return "skin picker"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = Screens();
        if (!ui || !ui->isOpenSkinUI) return false;
        bot.SetScreen(Name());
        ChangSkin* picker = engine::FindObjectOfType<ChangSkin>();
        // The finger is not released first. If it is still dragging a tool, the tap itself lifts
        // it and presses on the following frame.
        if (picker && picker->closeButton) retap_.Tap(bot, picker->closeButton->gameObject());
        // Claims the frame even without a close button, since the tools stay held while the picker
        // is open.
        return true;
    }

private:
    Retap retap_;
};

// Screens over the start screen (store, skins, album, settings): the bot
// leaves them the way a player does, by their own close button.
template <typename Screen>
class Overlay : public ScreenStrategy {
public:
    Overlay(const char* name, std::vector<std::string> buttons) : name_(name), buttons_(std::move(buttons)) {}
    const char* Name() const override { return name_; }
    bool Act(Autoplay& bot) override {
        // There may be several objects of this type. Hidden ones, and ones with no close button to
        // press, are skipped, and if none is left the screen is not claimed.
        for (Screen* screen : engine::FindObjectsOfType<Screen>()) {
            GameObject* root = screen->gameObject();
            if (!Shown(root)) continue;
            GameObject* close = FindActiveButton(root, buttons_);
            if (!close) continue;
            bot.SetScreen(name_);
            bot.bot().finger().Release();
            retap_.Tap(bot, close);
            return true;
        }
        return false;
    }

private:
    const char* name_;
    std::vector<std::string> buttons_;
    Retap retap_;
};

// The store: UIManager holds its screen object.
class Store : public ScreenStrategy {
public:
    const char* Name() const override { return "store"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = Screens();
        if (!ui || !Shown(ui->storeUI.get())) return false;
        bot.SetScreen(Name());
        GameObject* close = FindActiveButton(ui->storeUI.get(), {"Next", "Close", "Back"});
        // While no close button is ready the store still claims the frame, so nothing behind it
        // gets touched.
        if (close) retap_.Tap(bot, close);
        bot.NoteProgress("store");
        return true;
    }

private:
    Retap retap_;
};

// Whether a tool of the step in play waits for a style choice.
bool ToolWaitsForStyle() {
    GameManager* gm = GameManager::instance.get();
    LevelItem* level = gm ? gm->currentLevel.get() : nullptr;
    if (!level) return false;
    for (const ToolInfo& info : level->_levelData.tools) {
        // Several tools may share a step number, so the search goes on past tools that are
        // inactive or not waiting.
        if (info.Number != level->_ToolNum || !Shown(info.Prefabs.get())) continue;
        if (ToolManager* tool = info.Prefabs->GetComponentInChildren<ToolManager>(); tool && tool->ShowDressUpUI)
            return true;
    }
    return false;
}

// The style list: a seeded pick among the options on show. The list is a
// drawer; when it is down and a tool waits for a style, its handle brings it
// up again.
class StyleList : public ScreenStrategy {
public:
    const char* Name() const override { return "style list"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = Screens();
        GameUI* game = ui ? ui->gameUI.get() : nullptr;
        if (!game || !Shown(game->gameObject()) || !Shown(game->TattonFaceList.get())) return false;
        std::vector<GameObject*> options;
        engine::Vector2 at;
        // An option counts only if a press would reach it. This is also how a lowered drawer is
        // told from a raised one: its object may be active while none of its options can be
        // touched. The handle is left out because it moves the drawer and is not a style.
        for (engine::Button* b : game->TattonFaceList->GetComponentsInChildren<engine::Button>(false))
            if (b->interactable && b->gameObject() != game->TattonBtn.get() && BotContext::TapPointOf(b->gameObject(), &at))
                options.push_back(b->gameObject());
        if (!options.empty()) {
            bot.SetScreen(Name());
            bot.bot().finger().Release();
            // A pick that has not taken after a few taps (a press during the
            // list's cool-down, say) gives way to another option.
            const bool stale = pick_ && taps_ >= kTapsPerPick;
            // The pick is kept from frame to frame. Drawing a new one each time would hand Retap a
            // different control again and again and so get round its wait. A new draw is made only
            // when the old pick has gone from the options or has used up its taps.
            if (stale || std::find(options.begin(), options.end(), pick_.get()) == options.end()) {
                GameObject* previous = stale ? pick_.get() : nullptr;
                pick_ = options[static_cast<size_t>(bot.bot().Pick(static_cast<int>(options.size())))];
                // If the draw lands on the stale pick again, the option after it is taken,
                // wrapping at the end: with three options and the stale one at index 2, (2 + 1) %
                // 3 gives 0. A single option is simply tried again.
                if (pick_.get() == previous && options.size() > 1)
                    pick_ = options[(static_cast<size_t>(std::find(options.begin(), options.end(), previous) - options.begin()) + 1) %
                                    options.size()];
                taps_ = 0;
            }
            // Only taps that went out are counted, not the frames spent waiting between them.
            if (retap_.Tap(bot, pick_.get(), 2.5f)) ++taps_;
            return true;
        }
        // Nothing can be picked here. The handle is worth a tap only while a tool waits for a
        // style; otherwise the frame is left to the tool itself.
        if (!ToolWaitsForStyle() || !game->TattonBtn) return false;
        bot.SetScreen("style list (closed)");
        bot.bot().finger().Release();
        retap_.Tap(bot, game->TattonBtn.get(), 2.5f);
        return true;
    }

private:
    static constexpr int kTapsPerPick = 3;
    engine::Ref<GameObject> pick_;
    int taps_ = 0;
    Retap retap_;
};

// The result screen: the double reward when offered, then the next level.
class Result : public ScreenStrategy {
public:
    const char* Name() const override { return "result"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = Screens();
        if (!ui || !Shown(ui->resultUI.get())) {
            // Cleared while the screen is hidden, so each new result may ask for the double reward
            // once.
            askedDouble_ = false;
            return false;
        }
        bot.SetScreen(Name());
        bot.bot().finger().Release();
        // Called on each frame the result is up, not once per level, so LevelReachedResult has to
        // cope with repeats.
        bot.LevelReachedResult();
        GameObject* root = ui->resultUI.get();
        if (GameObject* doubled = FindActiveButton(root, {"DoubleReward"}); doubled && !askedDouble_) {
            // The flag is set only when the tap found its point. Until then the bot keeps trying
            // and holds back from NextLevel, which would leave the reward behind.
            if (TapControl(bot, doubled)) askedDouble_ = true;
            return true;
        }
        if (GameObject* next = FindActiveButton(root, {"NextLevel"})) {
            retap_.Tap(bot, next, 3.0f);
            bot.NoteProgress("result next");
        }
        return true;
    }

private:
    bool askedDouble_ = false;
    Retap retap_;
};

// The start screen, with the ambience card of an ambience level.
class Start : public ScreenStrategy {
public:
    const char* Name() const override { return "start"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = Screens();
        StartUI* start = ui ? ui->startUI.get() : nullptr;
        if (!start || !Shown(start->gameObject())) return false;
        bot.SetScreen(start->AmbienceShowing() ? "ambience card" : Name());
        bot.bot().finger().Release();
        // Checked before any button is looked for, so a bot that has played its levels stops here
        // and does not start another one.
        if (bot.winding()) {
            bot.Finish();
            return true;
        }
        GameObject* button = FindActiveButton(start->gameObject(), {"StartBtn"});
        if (start->AmbienceShowing()) {
            // The card covers the start button: a press on the card begins play.
            if (GameObject* card = FindActiveButton(start->AmbienceUI.get(), {"Card"})) button = card;
        }
        if (button) retap_.Tap(bot, button);
        return true;
    }

private:
    Retap retap_;
};

// The tool screen: the next-tool button when it shows, else the tool in play.
class ToolScreen : public ScreenStrategy {
public:
    const char* Name() const override { return "tool"; }
    bool Act(Autoplay& bot) override {
        UIManager* ui = Screens();
        GameManager* gm = GameManager::instance.get();
        LevelItem* level = gm ? gm->currentLevel.get() : nullptr;
        if (!ui || !ui->gameUI || !Shown(ui->gameUI->gameObject()) || !level) return false;
        bot.SetScreen(Name());
        if (GameObject* next = ui->NextBtn.get(); Shown(next)) {
            // A tap on this button is still under way on the next frames, and a Release would cut
            // it short. Left alone, Finger counts it down from 2 and lifts by itself; a finger
            // left over from dragging a tool is not busy and is lifted here.
            if (!bot.bot().finger().busy()) bot.bot().finger().Release();
            retap_.Tap(bot, next, 1.5f);
            bot.SetWorking("next-tool button");
            return true;
        }
        const int step = level->_ToolNum;
        bot.NoteProgress("step " + std::to_string(step));
        // Takes the first tool of the step that is active, has a strategy and is not finished. The
        // search starts over on each frame, so when one tool is done the next in the list takes
        // its place without further bookkeeping.
        for (const ToolInfo& info : level->_levelData.tools) {
            if (info.Number != step) continue;
            GameObject* go = info.Prefabs.get();
            if (!go || !go->activeInHierarchy()) continue;
            ToolManager* tool = go->GetComponentInChildren<ToolManager>();
            if (!tool) continue;
            ToolStrategy* strategy = nullptr;
            // There is no break, so if two strategies handle the same mode, the later one in the
            // list is used.
            for (const auto& s : bot.tools())
                if (s->Handles(tool->mode)) strategy = s.get();
            const std::string kind = engine::EnumName(tool->mode);
            // A tool nobody can play is reported and passed over, so the other tools of the step
            // still get their turn.
            if (!strategy) {
                bot.NoteUnplayable("no way to play the " + kind + " tool by touch");
                bot.SetWorking(kind + " (no strategy)");
                continue;
            }
            if (strategy->Finished(*tool)) continue;
            // Begin runs when the tool in hand changes, before the strategy is asked for its
            // description, its progress or a step. Coming back to an earlier tool runs it again.
            if (current_.get() != tool) {
                current_ = tool;
                strategy->Begin(*tool);
            }
            bot.SetWorking(strategy->Describe(*tool));
            bot.NoteProgress("step " + std::to_string(step) + " " + kind + " " + std::to_string(tool->ToolId) + " " +
                             std::to_string(strategy->Progress(*tool)));
            // The strategy has already begun at this point, but its Step waits until all three
            // flags are clear.
            if (tool->EnableMove || tool->isPlayAni || tool->ShowDressUpUI) {
                // Coming in, or waiting for its intro or a style: hands off.
                bot.bot().finger().Release();
                return true;
            }
            strategy->Step(*tool, bot.bot());
            return true;
        }
        // Everything of the step is done: the level moves on by itself.
        bot.bot().finger().Release();
        return true;
    }

private:
    engine::Ref<ToolManager> current_;
    Retap retap_;
};

}  // namespace

// Builds a fresh set on each call, owned by the caller, with each strategy keeping its own tap
// timing and flags. The order matters because several screens can be up at once: the style list
// and the tool screen both work while the game UI is shown.
std::vector<std::unique_ptr<ScreenStrategy>> ScreenStrategies() {
    std::vector<std::unique_ptr<ScreenStrategy>> all;
    all.push_back(PrivacyPolicyStrategy());
    all.push_back(AdPanelsStrategy());
    all.push_back(std::make_unique<Loading>());
    all.push_back(std::make_unique<SkinPicker>());
    all.push_back(std::make_unique<Store>());
    all.push_back(std::make_unique<Overlay<SkinUI>>("skins", std::vector<std::string>{"Back", "Close"}));
    all.push_back(std::make_unique<Overlay<AlbumUI>>("album", std::vector<std::string>{"Back", "Close"}));
    all.push_back(std::make_unique<Overlay<SettingPanel>>("settings", std::vector<std::string>{"Close", "Back"}));
    all.push_back(OrnamentCollectionStrategy());
    all.push_back(std::make_unique<Result>());
    // The special-level screens come before the mini-games they frame.
    all.push_back(SpecialChoiceStrategy());
    all.push_back(SpecialSceneStrategy());
    all.push_back(BookCaseStrategy());
    all.push_back(PickOnStrategy());
    all.push_back(EraseStrategy());
    all.push_back(ClassificationStrategy());
    all.push_back(LineConnectionStrategy());
    all.push_back(JustDrawStrategy());
    all.push_back(BoxUpStrategy());
    // special-level screens and mini-games: one line each, above this one
    all.push_back(DressUpStrategy());
    all.push_back(std::make_unique<StyleList>());
    all.push_back(std::make_unique<Start>());
    // Keep this one last: it claims the frame whenever the game UI and a level are up, even when
    // no tool needs work, so it would take the frame from a more specific strategy placed after
    // it.
    all.push_back(std::make_unique<ToolScreen>());
    return all;
}

}  // namespace salon::autoplay
