// Which screen a press on each control leads to: a finger taps the control
// where it shows (through the event system, as a player would) and the
// screen that must follow comes up with a control left to press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ScreenStrategy.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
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
    if (ui->gameUI && Up(ui->gameUI->gameObject())) return "tool";
    return "none";
}

// The active, pressable control of that name anywhere on the screens.
engine::GameObject* Control(const std::string& name) {
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
        if (b->gameObject()->name == name && b->interactable && Up(b->gameObject())) return b->gameObject();
    return nullptr;
}

struct Press {
    const char* control;
    const char* then;  // the screen that must be up afterwards
};

struct Route {
    const char* name;
    int levelId;
    float coins;
    std::vector<Press> presses;
};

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
    for (const Press& press : route.presses) {
        engine::GameObject* control = Control(press.control);
        ASSERT_NE(control, nullptr) << route.name << ": no " << press.control << " on the " << ScreenName() << " screen";
        engine::Vector2 at;
        ASSERT_TRUE(autoplay::BotContext::TapPointOf(control, &at))
            << route.name << ": " << press.control << " is covered or off the screen";
        finger.Tap(at);
        const std::string want = press.then;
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
        Route{"StartPlays", 1, 0, {{"StartBtn", "tool"}}},
        Route{"StoreAndBack", 1, 0, {{"StoreBtn", "store"}, {"Next", "start"}, {"StartBtn", "tool"}}},
        Route{"SkinsAndBack", 1, 0, {{"SkinBtn", "skins"}, {"Back", "start"}, {"StartBtn", "tool"}}},
        Route{"AlbumAndBack", 1, 0, {{"AlbumBtn", "album"}, {"Back", "start"}, {"StartBtn", "tool"}}},
        Route{"StoreOpenedByItself", 10, 300, {{"Next", "start"}, {"StartBtn", "tool"}}}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon::app
