#include "app/AppMain.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "app/Viewer.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/animation/MotionSetup.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/resources/Resources.h"
#include "game/GameSetup.h"

namespace salon::app {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// The content tree: --content, else the one the build made, else next to the
// executable.
fs::path FindContent(const Options& o, const char* argv0) {
    if (!o.contentDir.empty()) return o.contentDir;
#ifdef SALON_DEFAULT_CONTENT_DIR
    if (fs::is_directory(SALON_DEFAULT_CONTENT_DIR)) return SALON_DEFAULT_CONTENT_DIR;
#endif
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    return exe / "content";
}

}  // namespace

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "salon: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }

    // Storage first, so that everything after it can log to the data folder.
    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    if (!o.picturesDir.empty()) Paths::SetPicturesDir(o.picturesDir);
    Debug::SetVerbose(o.verbose);
    Debug::SetLogFile(o.logFile.empty() ? Path::Combine(Paths::DataDir(), "salon.log") : o.logFile);
    Random::InitState(o.seed ? *o.seed : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    PlayerPrefs::Open(fs::path(Paths::DataDir()) / PlayerPrefs::kFileName);

    fs::path content = FindContent(o, argv[0]);
    if (!fs::is_directory(content)) Debug::LogWarning("Content folder " + content.string() + " is missing");
    Resources::AddRoot(content);
    Resources::AddRoot(SALON_SDK_RESOURCES_DIR);

    RegisterEngineTypes();
    RegisterMediaLoaders();
    RegisterMotionSystems();  // physics, animation and tweens in the frame loop
    LayerMask::LoadTable();
    RegisterGame();
    Engine::AddSystem(FramePhase::EndFrame, [] { PlayerPrefs::Flush(); });

    // Headless runs are deterministic unless told otherwise.
    if (o.fixedDt > 0)
        Engine::SetFixedFrameTime(o.fixedDt);
    else if (o.headless)
        Engine::SetFixedFrameTime(1.0f / 60.0f);

    // Content review draws on its own headless screen and ends the run.
    if (!o.view.empty() || !o.contactSheet.empty()) {
        int code = RunContentReview(o);
        Engine::Shutdown();
        Resources::UnloadAll();
        PlayerPrefs::Close();
        Debug::SetLogFile("");
        return code;
    }

    Debug::Log(std::string("Salon starting (") + (o.headless ? "headless" : "window") + ", data " + Paths::DataDir() + ")");
    media::Options screen;
    screen.headless = o.headless;
    screen.width = o.width;
    screen.height = o.height;
    screen.screenshot = o.screenshot;
    screen.screenshotEvery = o.screenshotEvery;
    screen.screenshotDir = o.screenshotDir;
    if (!media::Start(screen)) {
        std::fprintf(stderr, "salon: cannot open the %s\n", o.headless ? "headless screen" : "window");
        Engine::Shutdown();
        PlayerPrefs::Close();
        return 1;
    }
    if (!o.inputScript.empty()) {
        std::string why;
        auto script = InputScript::LoadFile(o.inputScript, &why);
        if (!script) {
            std::fprintf(stderr, "salon: input script %s: %s\n", o.inputScript.c_str(), why.c_str());
            media::Stop();
            Engine::Shutdown();
            PlayerPrefs::Close();
            return 2;
        }
        Input::Play(std::move(*script));
    }
    std::unique_ptr<autoplay::Autoplay> bot;
    if (o.autoplay) {
        autoplay::AutoplayOptions botOptions;
        botOptions.levels = o.autoplayLevels;
        botOptions.seed = o.seed ? *o.seed : 1u;
        botOptions.stuckScreenshot = o.screenshot;
        bot = std::make_unique<autoplay::Autoplay>(botOptions);
        bot->Install();
    }
    SceneManager::LoadScene(0);
    SceneManager::ProcessPendingLoad();

    auto last = std::chrono::steady_clock::now();
    int frame = 0;
    while (true) {
        if (o.frames >= 0 && frame >= o.frames) break;
        if (o.seconds >= 0 && Time::time >= o.seconds - 1e-6f) break;
        auto now = std::chrono::steady_clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!Engine::Step(real)) break;
        ++frame;
        if (!o.headless && Application::targetFrameRate > 0) {
            auto target = std::chrono::duration<float>(1.0f / static_cast<float>(Application::targetFrameRate));
            auto spent = std::chrono::steady_clock::now() - now;
            if (spent < target) std::this_thread::sleep_for(target - spent);
        }
    }

    Debug::Log("Salon stopping after " + std::to_string(frame) + " frames");
    int code = 0;
    if (bot) {
        code = bot->finished() ? bot->exitCode() : 1;
        if (!bot->finished()) std::printf("autoplay stopped after %d of its levels\n", bot->levelsPlayed());
        bot.reset();
    }
    media::Stop();  // the last screenshot still sees the scene
    Engine::Shutdown();
    Resources::UnloadAll();
    PlayerPrefs::Close();
    Debug::SetLogFile("");
    return code;
}

}  // namespace salon::app
