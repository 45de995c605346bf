/*
 * Starts the engine and the game in a fixed order, runs them frame by frame and takes them down
 * again. Open sets paths and log before preferences and content, registers types, loaders and
 * systems next, and starts the screen last if one is wanted. Begin then loads the first scene,
 * which Step advances. `open_` and `screen_` record how far Open got, and Close goes by them, so
 * it also serves a half-opened session and a repeated call.
 */
#include "app/GameSession.h"

#include <chrono>
#include <filesystem>

#include "engine/animation/MotionSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/resources/Resources.h"
#include "game/GameSetup.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKSetup.h"

namespace salon::app {

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The content tree: --content, else the one the build made, else next to the
// executable.
fs::path FindContent(const Options& o, const char* argv0) {
    // A folder given by hand is taken without a check and no other is tried; Open warns if it is
    // missing.
    if (!o.contentDir.empty()) return o.contentDir;
#ifdef SALON_DEFAULT_CONTENT_DIR
    if (fs::is_directory(SALON_DEFAULT_CONTENT_DIR)) return SALON_DEFAULT_CONTENT_DIR;
#endif
    // With `ec` a path that cannot be resolved gives an empty result and no exception; the content
    // folder is then looked for in the working directory.
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(argv0 ? argv0 : "salon"), ec).parent_path();
    return exe / "content";
}

}  // namespace

// Covers callers that leave without closing; after an explicit Close it does nothing.
GameSession::~GameSession() { Close(); }

bool GameSession::Open(const Options& o, const char* argv0, bool withScreen, std::string* error) {
    // Storage first, so that everything after it can log to the data folder.
    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    if (!o.picturesDir.empty()) Paths::SetPicturesDir(o.picturesDir);
    Debug::SetVerbose(o.verbose);
    Debug::SetLogFile(o.logFile.empty() ? Path::Combine(Paths::DataDir(), "salon.log") : o.logFile);
    // Without a seed the clock's tick count is used, so that runs differ from each other.
    Random::InitState(o.seed ? *o.seed : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!o.clock.empty()) DateTime::StartClockAt(DateTime::TryParse(o.clock));
    // Has to follow SetDataDir, because the file's place is taken from the data folder here.
    PlayerPrefs::Open(fs::path(Paths::DataDir()) / PlayerPrefs::kFileName);

    fs::path content = FindContent(o, argv0);
    // A missing folder is no failure: the root is added all the same and the run goes on.
    if (!fs::is_directory(content)) Debug::LogWarning("Content folder " + content.string() + " is missing");
    Resources::AddRoot(content);
    Resources::AddRoot(SALON_SDK_RESOURCES_DIR);

    RegisterEngineTypes();
    RegisterMediaLoaders();
    RegisterMotionSystems();  // physics, animation and tweens in the frame loop
    LayerMask::LoadTable();
    RegisterGame();
    {
        // The configured mode is the starting value, and --ads overrides it.
        engine::platform::DesktopAdMode ads = DesktopAdsModeFromSettings();
        if (!o.ads.empty()) engine::platform::ParseDesktopAdMode(o.ads, &ads);
        InstallDesktopAds(ads);
    }
    Engine::AddSystem(FramePhase::EndFrame, [] { PlayerPrefs::Flush(); });

    // Headless runs are deterministic unless told otherwise.
    if (o.fixedDt > 0)
        Engine::SetFixedFrameTime(o.fixedDt);
    else if (o.headless)
        Engine::SetFixedFrameTime(1.0f / 60.0f);
    // Set before the screen is tried: Close returns at once while this is false, and a failed
    // start would leave the engine, the preferences and the log file open.
    open_ = true;

    if (!withScreen) return true;
    Debug::Log(std::string("Salon starting (") + (o.headless ? "headless" : "window") + ", data " + Paths::DataDir() + ")");
    media::Options screen;
    screen.headless = o.headless;
    screen.width = o.width;
    screen.height = o.height;
    screen.screenshot = o.screenshot;
    screen.screenshotEvery = o.screenshotEvery;
    screen.screenshotDir = o.screenshotDir;
    // Headless, a frame is drawn only when its pixels are wanted.
    screen.drawEveryFrame = !o.headless || o.drawEveryFrame;
    if (!media::Start(screen)) {
        if (error) *error = std::string("cannot open the ") + (o.headless ? "headless screen" : "window");
        Close();
        return false;
    }
    screen_ = true;
    return true;
}

void GameSession::Begin() {
    SceneManager::LoadScene(0);
    // Carries out the requested load now, so that the first Step already runs in the scene.
    SceneManager::ProcessPendingLoad();
}

bool GameSession::Step(float realSeconds) { return Engine::Step(realSeconds); }

void GameSession::Close() {
    if (!open_) return;
    // Cleared first, so a second call ends at the check above.
    open_ = false;
    if (screen_) media::Stop();  // the last screenshot still sees the scene
    screen_ = false;
    Engine::Shutdown();
    platform::DesktopAdNetwork::Uninstall();
    Resources::UnloadAll();
    Resources::ClearRoots();
    PlayerPrefs::Close();
    // Clock and log file are process-wide; they are reset so that a later session does not inherit
    // them. The log goes last, so the steps before it can still write to it.
    DateTime::StartClockAt(std::nullopt);
    Debug::SetLogFile("");
}

}  // namespace salon::app
