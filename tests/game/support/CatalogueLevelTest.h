#pragma once
// A level of the game's own catalogue, opened in the make-over scene and
// started as a player starts it, on a phone-shaped screen with one finger
// fed to the input phase a frame at a time. One physics step per frame
// (0.02 s), so a drag step is a frame.
#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameManager.h"
#include "game/core/GameUI.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"
#include "game/support/FedInputPhase.h"
#include "game/support/ScreenTest.h"

// A rectangle on the screen, in pixels from the bottom-left.
struct ScreenRect {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    engine::Vector2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

class CatalogueLevelTest : public ScreenTest {
protected:
    CatalogueLevelTest() {
        frameTime = 0.02f;
        screenWidth = 360;
        screenHeight = 640;
    }

    // Opens catalogue level `levelId` and starts it.
    void Play(int levelId) {
        engine::PlayerPrefs::SetInt("LevelId", levelId);
        gm = OpenMakeOver();
        ASSERT_NE(gm, nullptr);
        ui = salon::UIManager::instance.get();
        ASSERT_NE(ui, nullptr);
        level = gm->currentLevel.get();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->LevelId, levelId);
        chooser = ui->gameUI.get();
        ASSERT_NE(chooser, nullptr);
        FingerTap(ui->startbtn->gameObject());
        // An ambience level shows its card first; the next press begins.
        if (ui->startUI->AmbienceUI && ui->startUI->AmbienceUI->activeInHierarchy()) FingerTap(ui->startbtn->gameObject());
        ASSERT_TRUE(ui->gameUI->gameObject()->activeInHierarchy()) << "the tool screen is up";
    }

    // Runs frames until `done`, at most `seconds`; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameTime); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Where an interface element lies on the screen.
    static ScreenRect RectOf(engine::GameObject* element) {
        engine::ui::UpdateLayout();
        engine::Vector3 c[4];
        element->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
    }

    // A tap on the middle of an interface element, fed a frame at a time
    // (down, up, and one frame more).
    void FingerTap(engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name << " is not on screen";
        const engine::Vector2 at = RectOf(element).Centre();
        Down(at);
        Up(at);
        Frames(1);
    }
    // The finger, one frame each.
    void Down(engine::Vector2 at) {
        fingerAt_ = at;
        Feed(PressFeed(kPlayerFinger, at));
    }
    void MoveTo(engine::Vector2 to) {
        fingerAt_ = to;
        Feed(MoveFeed(kPlayerFinger, to));
    }
    void Up(engine::Vector2 at) { Feed(ReleaseFeed(kPlayerFinger, at)); }
    // Where the finger last went down or moved to.
    engine::Vector2 FingerAt() const { return fingerAt_; }

    salon::GameManager* gm = nullptr;
    salon::UIManager* ui = nullptr;
    salon::LevelItem* level = nullptr;
    salon::GameUI* chooser = nullptr;

private:
    // A touch screen's finger, echoed as the mouse button.
    static inline const Pointer kPlayerFinger{"finger", {engine::PointerSource::Finger, 601}, true};

    engine::Vector2 fingerAt_;
};
