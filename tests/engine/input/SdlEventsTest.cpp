/*
 * Pushes hand-built SDL events into SDL's own queue and checks what one Engine::Step() makes of
 * them, through the Input queries or the step's return value. The fixture first starts the media
 * layer with a window device, so a test only has to push, step and then read the state of that
 * frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "../render/MediaLayerTest.h"

namespace engine {
namespace {

// A window on SDL's dummy video driver: the same event path as a desktop
// window, without a display.
class WindowEvents : public MediaLayerTest {
protected:
    void SetUp() override {
        MediaLayerTest::SetUp();
        // The hint must come before media::Start, because SDL picks its video driver when the
        // video subsystem starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        media::Options o;
        o.headless = false;
        o.audio = false;
        ASSERT_TRUE(media::Start(o));
        ASSERT_NE(RenderDevice::Current(), nullptr);
        ASSERT_EQ(RenderDevice::Current()->kind(), RenderDevice::Kind::Window);
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(WindowEvents, TheWindowStartsAtItsDefaultSizeAndEscapeIsTheBackKey) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    ASSERT_TRUE(Engine::Step());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Push(Key(SDL_KEYUP, SDLK_AC_BACK));  // the phone's back key is the same key
    ASSERT_TRUE(Engine::Step());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(WindowEvents, AMouseClickIsTouchZeroWithTheScreenOriginAtTheBottom) {
    Push(Button(SDL_MOUSEBUTTONDOWN, 100, 0));  // the top row of the window
    ASSERT_TRUE(Engine::Step());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Window rows count down from the top, touch positions up from the bottom: row 0 of 960
    // becomes 960 - 1 - 0 = 959, and x stays 100.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 959));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Push(Button(SDL_MOUSEBUTTONUP, 100, 0));
    ASSERT_TRUE(Engine::Step());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowEvents, ClosingTheWindowEndsTheFrameLoop) {
    ASSERT_TRUE(Engine::Step());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Step returns false once it meets the quit event; the plain step above shows that it returned
    // true until then.
    EXPECT_FALSE(Engine::Step());
}

}  // namespace
}  // namespace engine
