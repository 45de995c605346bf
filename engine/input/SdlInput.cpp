/*
 * Empties SDL's event queue and passes mouse, finger and key events on to InputFeed in the
 * engine's own terms. PumpSdlEvents builds one Mapper per call, from the drawable size and the
 * focused window, and uses it for every position in that call. Buttons and keys without an engine
 * counterpart are dropped. Closing and resizing are not acted on here; they come back as flags for
 * the caller.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/InputFeed.h"

namespace engine {
namespace {

KeyCode FromSdl(SDL_Keycode k) {
    // These three ranges rely on both SDL and KeyCode listing the keys without gaps: SDLK_c lies 2
    // past SDLK_a, and KeyCode::A plus 2 is KeyCode::C. Inserting a key inside one of these runs
    // of the enum would break the sum.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

struct Mapper {
    float scaleX = 1, scaleY = 1;
    int height = 0;
    // Window pixel (top-left origin) to screen pixel (bottom-left origin).
    Vector2 FromWindow(int x, int y) const {
        // The rows count from 0, hence height - 1: at scale 1 and height 720, the top row 0
        // becomes 719 and row 719 becomes 0.
        return {static_cast<float>(x) * scaleX, static_cast<float>(height - 1) - static_cast<float>(y) * scaleY};
    }
    int width = 0;
    Vector2 FromNormalised(float x, float y) const {
        // Finger positions come as fractions of the window, so no window scale is applied: y 0.25
        // from the top at height 720 gives 540 from the bottom.
        return {x * static_cast<float>(width), static_cast<float>(height) * (1.0f - y)};
    }
};

Mapper MakeMapper(int screenWidth, int screenHeight) {
    Mapper m;
    m.width = screenWidth;
    m.height = screenHeight;
    SDL_Window* window = SDL_GetMouseFocus();
    // With neither focus there is no window to measure; the scales stay 1 and window coordinates
    // count as pixels.
    if (!window) window = SDL_GetKeyboardFocus();
    if (window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // A window size of zero would make the division below give infinity. A 640 wide window
        // with a 1280 pixel drawable gives scaleX 2.
        if (ww > 0 && wh > 0) {
            m.scaleX = static_cast<float>(screenWidth) / static_cast<float>(ww);
            m.scaleY = static_cast<float>(screenHeight) / static_cast<float>(wh);
        }
    }
    return m;
}

int ButtonIndex(Uint8 button) {
    // SDL numbers the middle button before the right one, so the values cannot be used by
    // subtracting 1. Other buttons, such as those on the side, give -1 and are skipped.
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlPumpResult PumpSdlEvents(int screenWidth, int screenHeight) {
    SdlPumpResult result;
    // Without the event subsystem there is nothing to poll, and both flags stay false.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return result;
    Mapper map = MakeMapper(screenWidth, screenHeight);
    // The mouse has one fixed id; the source goes with it because a finger's id may be 0 too.
    const PointerKey mouse{PointerSource::Mouse, 0};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: result.quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    result.screenResized = true;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) result.quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = ButtonIndex(e.button.button);
                Vector2 p = map.FromWindow(e.button.x, e.button.y);
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (b < 0) break;
                // Right and middle clicks take this way as well, so only the real left button acts
                // as a pointer.
                if (e.button.which == SDL_TOUCH_MOUSEID || b != 0) {
                    // A touch screen's echo of a finger: the finger itself is already a touch.
                    InputFeed::MouseButton(b, down, p);
                } else if (down) {
                    InputFeed::PointerDown(mouse, p);
                } else {
                    InputFeed::PointerUp(mouse, p);
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                Vector2 p = map.FromWindow(e.motion.x, e.motion.y);
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    InputFeed::MouseMove(p);
                else
                    InputFeed::PointerMove(mouse, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                PointerKey finger{PointerSource::Finger, static_cast<int64_t>(e.tfinger.fingerId)};
                Vector2 p = map.FromNormalised(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERDOWN)
                    InputFeed::PointerDown(finger, p);
                else if (e.type == SDL_FINGERMOTION)
                    InputFeed::PointerMove(finger, p);
                else
                    InputFeed::PointerUp(finger, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // SDL sends further key-down events while a key is held; skipping them leaves one
                // down for each press.
                if (e.key.repeat) break;
                KeyCode k = FromSdl(e.key.keysym.sym);
                if (k != KeyCode::None) InputFeed::Key(k, e.type == SDL_KEYDOWN);
                break;
            }
            default: break;
        }
    }
    return result;
}

}  // namespace engine
