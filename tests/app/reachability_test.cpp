// Which screen a press on each control leads to: a finger taps the control
// where it shows (through the event system, as a player would) and the
// screen that must follow comes up with a control left to press.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ScreenStrategy.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/SettingPanel.h"
#include "game/meta/SkinUI.h"
#include "app/PlayedGame.h"

namespace salon::app {
namespace {

bool Up(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

template <typename T>
bool AnyUp() {
    for (T* t : engine::FindObjectsOfType<T>())
        if (Up(t->gameObject())) return true;
    return false;
}

// The album keeps its component on an object that stays; its screen comes and goes.
bool AlbumUp() {
    for (AlbumUI* a : engine::FindObjectsOfType<AlbumUI>())
        if (Up(a->parents.get())) return true;
    return false;
}

// The screen a player sees, overlays first.
std::string ScreenName() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return "none";
    if (Up(ui->storeUI.get())) return "store";
    if (AnyUp<SkinUI>()) return "skins";
    if (AlbumUp()) return "album";
    if (AnyUp<SettingPanel>()) return "settings";
    if (Up(ui->resultUI.get())) return "result";
    if (ui->startUI && Up(ui->startUI->gameObject())) return "start";
    if (ui->gameUI && Up(ui->gameUI->gameObject())) {
        GameManager* gm = GameManager::instance.get();
        LevelItem* level = gm ? gm->currentLevel.get() : nullptr;
        return level ? "tool step " + std::to_string(level->_ToolNum) : "tool";
    }
    return "none";
}

// The active, pressable control of that name anywhere on the screens.
engine::GameObject* Control(const std::string& name) {
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
        if (b->gameObject()->name == name && b->interactable && Up(b->gameObject())) return b->gameObject();
    return nullptr;
}

struct Press {
    const char* control;  // a control's name, or "key:X" for a key
    const char* then;     // the screen that must be up afterwards
};

struct Route {
    const char* name;
    int levelId;
    float coins;
    std::vector<Press> presses;
    const char* afterConsent = "start";  // the screen the privacy consent gives way to
};

void PrintTo(const Route& route, std::ostream* os) { *os << route.name; }

class Reachability : public ::testing::TestWithParam<Route> {};

TEST_P(Reachability, EachPressLeadsToTheScreenThatMustFollow) {
    const Route& route = GetParam();
    PlayedGame game;
    game.Open([&route] {
        engine::PlayerPrefs::SetInt("LevelId", route.levelId);
        engine::PlayerPrefs::SetFloat("CoinFloat", route.coins);
        // The store opens by itself from the sixth level played on.
        engine::PlayerPrefs::SetInt("EventLevelId", route.levelId);
    });
    game.Begin();
    // Past the loading scene and onto the first screen.
    game.Run(60 * 4);
    autoplay::Finger finger;
    // A first start asks for the privacy consent before anything else.
    std::vector<Press> presses{{"PrivacyAgree", route.afterConsent}};
    presses.insert(presses.end(), route.presses.begin(), route.presses.end());
    for (const Press& press : presses) {
        const std::string name = press.control;
        const std::string want = press.then;
        if (name.rfind("key:", 0) == 0) {
            // The debug key that passes over the tool in play.
            engine::InputScript keys;
            keys.KeyPress(0, engine::KeyCodeFromName(name.substr(4)));
            engine::Input::Play(keys);
            // The tool's end report takes a moment to show its button.
            game.Run(90);
            ASSERT_EQ(ScreenName(), want) << route.name << ": after " << name;
            continue;
        }
        // Some controls come a moment after their screen (the result's next button).
        game.Run(60 * 4, [&] { return Control(name) != nullptr; });
        engine::GameObject* control = Control(name);
        ASSERT_NE(control, nullptr) << route.name << ": no " << press.control << " on the " << ScreenName() << " screen";
        engine::Vector2 at;
        ASSERT_TRUE(autoplay::BotContext::TapPointOf(control, &at))
            << route.name << ": " << press.control << " is covered or off the screen";
        finger.Tap(at);
        game.Run(60 * 5, [&] {
            finger.Flush();
            return !finger.busy() && ScreenName() == want;
        });
        ASSERT_EQ(ScreenName(), want) << route.name << ": after " << press.control;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Reachability,
    ::testing::Values(
        Route{"StartPlays", 1, 0, {{"StartBtn", "tool step 0"}}},
        Route{"StoreAndBack", 1, 0, {{"StoreBtn", "store"}, {"Next", "start"}, {"StartBtn", "tool step 0"}}},
        Route{"SkinsAndBack", 1, 0, {{"SkinBtn", "skins"}, {"Back", "start"}, {"StartBtn", "tool step 0"}}},
        Route{"AlbumAndBack", 1, 0, {{"AlbumBtn", "album"}, {"Back", "start"}, {"StartBtn", "tool step 0"}}},
        Route{"SettingsAndBack", 1, 0, {{"SettingsBtn", "settings"}, {"Close", "start"}, {"StartBtn", "tool step 0"}}},
        Route{"StoreOpenedByItself", 10, 300, {{"Next", "start"}, {"StartBtn", "tool step 0"}}, "store"},
        // Through a level's steps (each tool passed over with the debug
        // key; the bot's play-through presses the next-tool button), back a
        // step, on to the result and the next level's start screen.
        Route{"LevelStepsAndResult",
              4,
              0,
              {{"StartBtn", "tool step 0"},
               {"key:N", "tool step 1"},
               {"LastBtn", "tool step 0"},
               {"key:N", "tool step 1"},
               {"key:N", "result"},
               {"NextLevel", "start"}}}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon::app
