#pragma once
// The one SDL renderer the game draws with. Two kinds share everything after
// creation: headless (SDL's software renderer on an RGBA memory surface, no
// display needed) and a window (accelerated where the machine has it,
// software otherwise). Textures made on a device die with it; `generation`
// tells holders whether their handle is still good.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RectInt.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class RenderDevice {
public:
    enum class Kind { Headless, Window };

    // Null (and a log line) when SDL cannot give what was asked.
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The device alive now (at most one), or null.
    static RenderDevice* Current();
    // Changes whenever a device is made, so stale texture handles are noticed.
    static uint64_t CurrentGeneration();

    Kind kind() const { return kind_; }
    bool accelerated() const { return accelerated_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Headless only: the memory screen (null for a window).
    SDL_Surface* screenSurface() const { return surface_; }
    uint64_t generation() const { return generation_; }

    // Size of the screen in pixels (the window's drawable size).
    int screenWidth() const;
    int screenHeight() const;
    // Headless only: a new memory screen of that size (contents cleared).
    bool ResizeHeadless(int width, int height);

    // Where drawing goes: a target texture or, with null, the screen.
    void SetRenderTarget(SDL_Texture* target);
    SDL_Texture* renderTarget() const { return target_; }
    // Size of the current target in pixels.
    int targetWidth() const;
    int targetHeight() const;

    // Reads a rectangle of the current target, given top-left based as SDL
    // counts, into RGBA bytes, top row first. False if SDL refuses.
    bool ReadTargetTopDown(const RectInt& sdlRect, Color32* out) const;
    // The whole screen, bottom row first (the way textures hold pixels).
    std::vector<Color32> ReadScreen() const;
    // Writes what is on screen now as a PNG file.
    bool SaveScreenPng(const std::string& path) const;

    void Present();

private:
    RenderDevice() = default;
    bool MakeHeadlessSurface(int width, int height);

    Kind kind_ = Kind::Headless;
    bool accelerated_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    uint64_t generation_ = 0;
};

}  // namespace engine
