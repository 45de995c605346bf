/*
 * Turns the command line into one run of the game and its exit code. A content review opens the
 * session without a screen, draws and returns; a game run opens it with one, sets up scripted
 * input, recording and the bot, begins the first scene and then steps frames until a limit is
 * reached or the game quits. Input and bot go in between Open and Begin, so that they are in place
 * for the first frame. A bad command line, script or record file ends with 2, a screen that cannot
 * open with 1.
 */
#include "app/AppMain.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/Viewer.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"

namespace salon::app {

using namespace engine;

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

    GameSession session;
    // Content review draws on its own headless screen and ends the run.
    if (!o.view.empty() || !o.contactSheet.empty()) {
        // Without a screen Open has no failing path, so its result is not read and no error text
        // is asked for.
        session.Open(o, argv[0], false, nullptr);
        int code = RunContentReview(o);
        session.Close();
        return code;
    }

    std::string error;
    if (!session.Open(o, argv[0], true, &error)) {
        std::fprintf(stderr, "salon: %s\n", error.c_str());
        return 1;
    }
    if (!o.inputScript.empty()) {
        std::string why;
        auto script = InputScript::LoadFile(o.inputScript, &why);
        if (!script) {
            std::fprintf(stderr, "salon: input script %s: %s\n", o.inputScript.c_str(), why.c_str());
            session.Close();
            return 2;
        }
        Input::Play(std::move(*script));
    }
    // Recorded from the first frame, as a script given with --input-script plays.
    if (!o.recordInput.empty() && !InputRecorder::Start(o.recordInput)) {
        std::fprintf(stderr, "salon: cannot write the input record %s\n", o.recordInput.c_str());
        session.Close();
        return 2;
    }
    std::unique_ptr<autoplay::Autoplay> bot;
    if (o.autoplay) {
        autoplay::AutoplayOptions botOptions;
        botOptions.levels = o.autoplayLevels;
        // Without --seed the bot falls back to the fixed 1, while the session seeds its own random
        // numbers from the clock.
        botOptions.seed = o.seed ? *o.seed : 1u;
        botOptions.stuckScreenshot = o.screenshot;
        bot = std::make_unique<autoplay::Autoplay>(botOptions);
        bot->Install();
    }
    session.Begin();

    auto last = std::chrono::steady_clock::now();
    int frame = 0;
    while (true) {
        if (o.frames >= 0 && frame >= o.frames) break;
        // Game time is a sum of float frame lengths and can land a hair under the limit; without
        // the tolerance one more frame would run.
        if (o.seconds >= 0 && Time::time >= o.seconds - 1e-6f) break;
        auto now = std::chrono::steady_clock::now();
        float real = std::chrono::duration<float>(now - last).count();
        last = now;
        // A frame that asks to quit has still run.
        ++frame;
        if (!session.Step(real)) break;
        // Sleeps off the rest of the frame: at a target of 60, a frame that took 5 ms waits about
        // 11.7 ms more. The wait counts into the next frame's `real`, since `last` was taken
        // before it.
        if (!o.headless && Application::targetFrameRate > 0) {
            auto target = std::chrono::duration<float>(1.0f / static_cast<float>(Application::targetFrameRate));
            auto spent = std::chrono::steady_clock::now() - now;
            if (spent < target) std::this_thread::sleep_for(target - spent);
        }
    }

    Debug::Log("Salon stopping after " + std::to_string(frame) + " frames");
    int code = 0;
    if (bot) {
        // A bot cut short by a frame or time limit, or by a quit, counts as a failure.
        code = bot->finished() ? bot->exitCode() : 1;
        if (!bot->finished()) std::printf("autoplay stopped after %d of its levels\n", bot->levelsPlayed());
        bot->Uninstall();
    }
    // A record that fails to finish turns success into 1 but leaves a bot's own failure code as it
    // is.
    if (InputRecorder::recording() && !InputRecorder::Stop()) code = code ? code : 1;
    session.Close();
    bot.reset();
    return code;
}

}  // namespace salon::app
