#include "engine/render/Media.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFrame.h"

namespace engine::media {
namespace {

struct MediaState {
    Options options;
    std::unique_ptr<RenderDevice> device;
    int inputSystem = 0;
    int renderSystem = 0;
    long long renderedFrames = 0;  // render phases run, drawn or not
    int64_t drawnFrames = 0;
    int64_t drawnAtFrame = -1;     // Time::frameCount of the last drawing in a render phase
    bool drawRequested = false;
    std::vector<std::string> requestedShots;
    uint64_t lastDrawnScene = ~uint64_t{0};  // the scene load last drawn
};

std::unique_ptr<MediaState>& State() {
    static std::unique_ptr<MediaState> s;
    return s;
}

// The first frame drawn in a new scene shows many pictures for the first
// time: those of the interface are decoded together on several threads
// before it is drawn (the cameras do the same for their sprites), so the
// frame is ready at once instead of decoding one picture after another.
void DecodeInterfacePicturesOfNewScene(uint64_t& lastScene) {
    const uint64_t scene = SceneManager::loadCount();
    if (scene == lastScene) return;
    lastScene = scene;
    std::vector<Texture2D*> pictures;
    for (Image* image : FindObjectsOfType<Image>())
        if (image->sprite && image->sprite->texture()) pictures.push_back(image->sprite->texture().get());
    Texture2D::DecodeForDrawing(pictures);
}

void UpdateScreen(const RenderDevice& device) { Screen::SetSize(device.screenWidth(), device.screenHeight()); }

// SIGTERM and SIGINT ask the game to quit: the frame that is running ends,
// the game closes as when the window is closed (its store is written). A
// second one while the first waits ends a game that no longer runs frames
// at once, as the signal would without us.
volatile std::sig_atomic_t g_quitSignal = 0;
struct sigaction g_previousTerm {};
struct sigaction g_previousInt {};
bool g_signalsInstalled = false;

extern "C" void OnQuitSignal(int signo) {
    if (g_quitSignal != 0) {
        std::signal(signo, SIG_DFL);
        std::raise(signo);
        return;
    }
    g_quitSignal = signo;
}

void InstallQuitSignals() {
    if (g_signalsInstalled) return;
    // The window library would turn them into its own quit event, but only
    // while it runs; ours work headless and windowed alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGTERM, &sa, &g_previousTerm);
    sigaction(SIGINT, &sa, &g_previousInt);
    g_quitSignal = 0;
    g_signalsInstalled = true;
}

void RemoveQuitSignals() {
    if (!g_signalsInstalled) return;
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
    g_signalsInstalled = false;
}

// True once, in the frame after a quit signal came.
bool TakeQuitSignal() {
    const int signo = g_quitSignal;
    if (signo == 0) return false;
    Debug::Log(std::string("Quit asked by ") + (signo == SIGTERM ? "SIGTERM" : signo == SIGINT ? "SIGINT" : "a signal") +
               ": the game closes after this frame");
    return true;
}

}  // namespace

bool Start(const Options& options) {
    auto& s = State();
    if (s) Stop();
    InstallQuitSignals();
    auto state = std::make_unique<MediaState>();
    state->options = options;
    int w = options.width > 0 ? options.width : (options.headless ? 720 : 540);
    int h = options.height > 0 ? options.height : (options.headless ? 1280 : 960);
    state->device = options.headless ? RenderDevice::CreateHeadless(w, h)
                                     : RenderDevice::CreateWindowed(options.title, w, h);
    if (!state->device) {
        RemoveQuitSignals();
        return false;
    }
    UpdateScreen(*state->device);
    float dpi = 160.0f;
    if (!options.headless) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
    }
    Screen::SetDpi(dpi);
    if (options.headless || !options.audio)
        Audio::UseSilent();
    else
        Audio::UseMixer();
    if (!options.screenshotDir.empty() && options.screenshotEvery > 0) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) Debug::LogError("Screenshots: cannot make the folder " + options.screenshotDir + ": " + ec.message());
    }
    ui::InstallFrameHooks();
    InputFeed::Reset();
    state->inputSystem = Engine::AddSystem(FramePhase::Input, [] {
        if (!BeginFrame()) Application::Quit();
    });
    state->renderSystem = Engine::AddSystem(FramePhase::Render, [] { RenderFrame(); });
    s = std::move(state);
    return true;
}

bool running() { return State() != nullptr; }

bool BeginFrame() {
    auto& s = State();
    InputFeed::BeginFrame(Time::unscaledDeltaTime);
    SdlPumpResult pumped;
    if (s) {
        pumped = PumpSdlEvents(s->device->screenWidth(), s->device->screenHeight());
        if (pumped.screenResized) UpdateScreen(*s->device);
    }
    InputFeed::EndFrame();
    Audio::backend().Advance(Time::unscaledDeltaTime);
    ui::ProcessPointerEvents();
    static bool signalled = false;  // logged once
    if (g_quitSignal != 0 && !signalled) signalled = TakeQuitSignal();
    if (g_quitSignal == 0) signalled = false;
    return !pumped.quit && g_quitSignal == 0;
}

void RenderFrame() {
    auto& s = State();
    if (!s) return;
    ui::UpdateLayout();  // what Update and the animations changed, drawn or not
    ++s->renderedFrames;
    const Options& o = s->options;
    const bool periodic =
        o.screenshotEvery > 0 && !o.screenshotDir.empty() && s->renderedFrames % o.screenshotEvery == 0;
    const bool window = s->device->kind() == RenderDevice::Kind::Window;
    if (!(window || o.drawEveryFrame || periodic || s->drawRequested)) return;
    s->drawRequested = false;
    DecodeInterfacePicturesOfNewScene(s->lastDrawnScene);
    RenderPipeline::RenderFrame();
    ++s->drawnFrames;
    s->drawnAtFrame = Time::frameCount;
    if (periodic) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06lld.png", s->renderedFrames);
        s->device->SaveScreenPng((std::filesystem::path(o.screenshotDir) / name).string());
    }
    // A request may ask for more pictures while they are written.
    std::vector<std::string> shots = std::exchange(s->requestedShots, {});
    for (const std::string& path : shots)
        if (s->device->SaveScreenPng(path)) Debug::Log("Frame " + std::to_string(Time::frameCount) + " written to " + path);
    s->device->Present();
}

bool Screenshot(const std::string& path) {
    auto& s = State();
    if (!s) {
        Debug::LogError("Screenshot: no screen to take a picture of");
        return false;
    }
    // A window's picture is gone once presented; a headless screen keeps the
    // frame drawn in this frame's render phase, and only that one.
    const bool fresh = s->device->kind() == RenderDevice::Kind::Headless && s->drawnAtFrame == Time::frameCount &&
                       !Engine::inFrame();
    if (!fresh) {
        ui::UpdateLayout();
        RenderPipeline::RenderFrame();
        ++s->drawnFrames;
    }
    bool ok = s->device->SaveScreenPng(path);
    if (ok) Debug::Log("Screenshot written to " + path);
    return ok;
}

void RequestFrameDraw(const std::string& pngPath) {
    auto& s = State();
    if (!s) {
        Debug::LogError("RequestFrameDraw: no screen to draw on");
        return;
    }
    s->drawRequested = true;
    if (!pngPath.empty()) s->requestedShots.push_back(pngPath);
}

void SetDrawEveryFrame(bool value) {
    if (auto& s = State()) s->options.drawEveryFrame = value;
}

int64_t drawnFrameCount() { return State() ? State()->drawnFrames : 0; }

void Stop() {
    auto& s = State();
    if (!s) return;
    if (!s->options.screenshot.empty()) Screenshot(s->options.screenshot);
    Engine::RemoveSystem(s->inputSystem);
    Engine::RemoveSystem(s->renderSystem);
    ui::RemoveFrameHooks();
    Audio::Shutdown();
    s.reset();
    RemoveQuitSignals();
    g_quitSignal = 0;
}

}  // namespace engine::media
