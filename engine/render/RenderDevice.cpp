/*
 * Owns the one SDL renderer everything is drawn through: either a software renderer over a memory
 * surface, or one bound to a window. Both creation functions refuse while g_current is set and the
 * destructor clears it, so one device must be destroyed before the next is made. The compositor
 * works on the same renderer, so it is flushed before a target switch, a read-back or a present,
 * and forgets what it holds when the renderer goes. Pixels are read top row first and turned over
 * in ReadScreen, because EncodePng expects the bottom row first.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SoftwareCompositor.h"

namespace engine {
namespace {

// Does not own the device: the caller's unique_ptr does, and the destructor resets this pointer.
RenderDevice* g_current = nullptr;
// Shared by all devices and only ever counted up, so a number is not reused: a first device gets
// 1, a resize makes it 2, and the next device gets 3.
uint64_t g_generation = 0;

std::string SdlError() { return SDL_GetError(); }

bool InitVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // A headless run must never reach for a display, whatever the machine has.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Mouse clicks must not turn into touches twice: the input layer makes
    // touch 0 from the mouse itself.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL picks its video driver in this call, so the driver hint has to be set before it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError("Render: cannot start SDL video: " + SdlError());
        return false;
    }
    return true;
}

}  // namespace

RenderDevice* RenderDevice::Current() { return g_current; }
// 0 can stand for "no device" because the counter is raised before it is handed out, which makes 1
// the first real value.
uint64_t RenderDevice::CurrentGeneration() { return g_current ? g_current->generation_ : 0; }

// Serves both first creation and resizing. The new surface and renderer are complete before the
// old ones are touched, so after a failure the device still has its former screen. Raising the
// generation is left to the callers.
bool RenderDevice::MakeHeadlessSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError("Render: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                        " screen surface: " + SdlError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError("Render: cannot make the software renderer: " + SdlError());
        // A software renderer does not own its surface, so the surface is freed separately here
        // and in the destructor.
        SDL_FreeSurface(surface);
        return false;
    }
    // The renderer goes first because it draws into the surface freed next.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    compositor::ForgetAll();  // the textures went with the old renderer
    surface_ = surface;
    renderer_ = renderer;
    // A target texture belonged to the destroyed renderer, so its pointer must not be kept; null
    // means the screen itself.
    target_ = nullptr;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    if (g_current) {
        Debug::LogError("Render: a render device already exists");
        return nullptr;
    }
    if (width <= 0 || height <= 0) {
        Debug::LogError("Render: screen size must be positive, not " + std::to_string(width) + "x" +
                        std::to_string(height));
        return nullptr;
    }
    if (!InitVideo(true)) return nullptr;
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->kind_ = Kind::Headless;
    // On failure the unique_ptr destroys the half-built device. It was not yet made current, so a
    // later attempt is not refused.
    if (!device->MakeHeadlessSurface(width, height)) return nullptr;
    device->generation_ = ++g_generation;
    g_current = device.get();
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height) {
    if (g_current) {
        Debug::LogError("Render: a render device already exists");
        return nullptr;
    }
    if (!InitVideo(false)) return nullptr;
    // SDL reads this hint as each texture is created, so it is set before there are any; "1" asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Debug::LogError("Render: cannot open a window: " + SdlError());
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->kind_ = Kind::Window;
    device->window_ = window;
    device->renderer_ =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Taken before the software fallback below fills renderer_, so it tells whether the first
    // attempt succeeded.
    device->accelerated_ = device->renderer_ != nullptr;
    if (!device->renderer_) {
        Debug::LogWarning("Render: no accelerated renderer (" + SdlError() + "), drawing in software");
        device->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!device->renderer_) {
        Debug::LogError("Render: cannot make a renderer for the window: " + SdlError());
        return nullptr;  // the destructor closes the window
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device->renderer_, &info);
    Debug::Log(std::string("Render: window ") + std::to_string(width) + "x" + std::to_string(height) + " through " +
               (info.name ? info.name : "?") + (device->accelerated_ ? " (accelerated)" : " (software)"));
    SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
    device->generation_ = ++g_generation;
    g_current = device.get();
    return device;
}

RenderDevice::~RenderDevice() {
    if (g_current == this) g_current = nullptr;
    compositor::ForgetAll();
    if (renderer_) SDL_DestroyRenderer(renderer_);  // frees every texture made on it
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

// A window is measured in output pixels, which on a high-density display can be more than the size
// it was opened with.
int RenderDevice::screenWidth() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::screenHeight() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

bool RenderDevice::ResizeHeadless(int width, int height) {
    if (kind_ != Kind::Headless || width <= 0 || height <= 0) return false;
    // An unchanged size keeps the renderer, its textures and the generation.
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    // The renderer is remade, so every texture on it goes too.
    if (!MakeHeadlessSurface(width, height)) return false;
    generation_ = ++g_generation;
    return true;
}

void RenderDevice::SetRenderTarget(SDL_Texture* target) {
    if (target == target_) return;
    // Pending draws were meant for the old target and would land on the new one if they were
    // flushed after the switch.
    compositor::Flush();
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        Debug::LogError("Render: cannot switch the render target: " + SdlError());
        return;
    }
    // Set only after SDL accepted the switch, so a failed one leaves the former target recorded.
    target_ = target;
}

int RenderDevice::targetWidth() const {
    if (!target_) return screenWidth();
    int w = 0, h = 0;
    SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
    return w;
}

int RenderDevice::targetHeight() const {
    if (!target_) return screenHeight();
    int w = 0, h = 0;
    SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
    return h;
}

// Rows are packed without padding, so `out` needs room for width * height pixels; a rectangle 100
// wide takes 400 bytes a row. An empty rectangle succeeds and leaves `out` untouched.
bool RenderDevice::ReadTargetTopDown(const RectInt& r, Color32* out) const {
    if (r.empty()) return true;
    compositor::Flush();
    SDL_Rect rect{r.x, r.y, r.width, r.height};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, out, r.width * 4) != 0) {
        Debug::LogError("Render: cannot read pixels back: " + SdlError());
        return false;
    }
    return true;
}

// Returns an empty vector when the read-back fails, which SaveScreenPng takes as its sign to stop.
std::vector<Color32> RenderDevice::ReadScreen() const {
    int w = screenWidth(), h = screenHeight();
    std::vector<Color32> topDown(static_cast<size_t>(w) * h);
    SDL_Texture* previous = target_;
    if (previous) SDL_SetRenderTarget(renderer_, nullptr);
    bool ok = ReadTargetTopDown({0, 0, w, h}, topDown.data());
    if (previous) SDL_SetRenderTarget(renderer_, previous);
    if (!ok) return {};
    std::vector<Color32> bottomUp(topDown.size());
    // Row y is copied from row h - 1 - y: with h = 3, rows 0, 1, 2 come from rows 2, 1, 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(topDown.begin() + static_cast<size_t>(h - 1 - y) * w, w, bottomUp.begin() + static_cast<size_t>(y) * w);
    return bottomUp;
}

bool RenderDevice::SaveScreenPng(const std::string& path) const {
    std::vector<Color32> pixels = ReadScreen();
    if (pixels.empty()) return false;
    // The screen is opaque: a PNG without alpha shows it as seen.
    std::vector<uint8_t> png = EncodePng(screenWidth(), screenHeight(), pixels.data(), false);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        Debug::LogError("Render: cannot write screenshot " + path);
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Debug::LogError("Render: cannot write screenshot " + path);
        return false;
    }
    return true;
}

void RenderDevice::Present() {
    compositor::Flush();
    // A headless device has nothing to show, but the flush above still finishes its surface, which
    // keeps the picture for a later read.
    if (kind_ == Kind::Window) SDL_RenderPresent(renderer_);
}

}  // namespace engine
