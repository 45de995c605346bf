#pragma once
// Command-line options of the salon executable.
#include <optional>
#include <string>
#include <vector>

namespace salon::app {

struct Options {
    bool headless = false;
    bool help = false;
    int frames = -1;          // stop after this many frames (-1: no limit)
    float seconds = -1.0f;    // stop after this much game time (-1: no limit)
    std::string dataDir;
    std::string picturesDir;
    std::string contentDir;
    std::optional<unsigned> seed;
    std::string clock;        // "YYYY-MM-DD HH:MM:SS": the clock starts there and runs with game time
    float fixedDt = -1.0f;    // deterministic frame length (-1: real time; headless uses 1/60)
    std::string logFile;
    bool verbose = false;
    // Screen and screenshots.
    int width = 0, height = 0;
    std::string screenshot;
    int screenshotEvery = 0;
    std::string screenshotDir;
    bool drawEveryFrame = false;  // headless: draw every frame, not only those whose pixels are wanted
    // Content review.
    std::string view;
    std::string contactSheet;
    // Scripted presses, drags and keys played from the first frame (JSON).
    std::string inputScript;
    // Every press, move, release and key written to this file as an input script.
    std::string recordInput;
    // The play-through bot: plays `autoplayLevels` make-over levels by touch
    // (0 = the whole catalogue). Headless unless --window is given.
    bool autoplay = false;
    int autoplayLevels = 1;
    bool window = false;
    // How the desktop ad network answers ("reward", "fail", "close-early",
    // "late-fail", "none"); empty: the services configuration's setting.
    std::string ads;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace salon::app
