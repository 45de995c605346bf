/*
 * Reads the command line into an Options value, or into an error message meant for the user.
 * ParseOptions goes through the arguments once, checks each value as it is read and tests
 * combinations of options after the loop. The small converters accept a text only if all of it was
 * understood. The files and folders named are not looked at here; that is left to the code that
 * uses them.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include "engine/io/DateTime.h"
#include "engine/platform/DesktopAdNetwork.h"

namespace salon::app {
namespace {

// from_chars reports an empty text or a number too big for int as an error, and the end check
// refuses leftovers such as the "x" in "12x". It skips no leading spaces and takes no plus sign.
// `out` may already be changed when the result is false: "12x" leaves 12 in it.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ToFloat(const std::string& s, float& out) {
    // For an empty text strtof stops where it began, which is also the end, so the check below
    // would accept it as 0.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The whole text must have been used: "1.5s" stops at the "s" and is refused.
    return end == s.c_str() + s.size();
}

// Splits at the first "x": "720x1280" gives 720 and 1280. "720x" fails on its empty height, and
// "1x2x3" because "2x3" is no number. Both sides must lie in 1 to 8192.
bool ToSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    return ToInt(s.substr(0, x), w) && ToInt(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string Usage() {
    return "Usage: salon [options]\n"
           "  --headless             run without a window (software rendering)\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of game time\n"
           "  --size WxH             screen size (headless default 720x1280, window 540x960)\n"
           "  --screenshot PATH      write a PNG of the screen after the last frame\n"
           "  --screenshot-every N   write a PNG every N frames ...\n"
           "  --screenshot-dir DIR   ... into DIR\n"
           "  --draw-every-frame     headless: draw every frame (else only those whose pixels are wanted)\n"
           "  --data DIR             the data folder (progress, photos, log)\n"
           "  --pictures DIR         the pictures folder (album copies)\n"
           "  --content DIR          the content folder\n"
           "  --seed N               seed of the random numbers\n"
           "  --fixed-dt S           every frame lasts exactly S seconds\n"
           "  --clock \"Y-M-D h:m:s\"  the date and time start there and run with the game (repeatable runs)\n"
           "  --log-file PATH        log file (default <data>/salon.log)\n"
           "  --verbose              also log details\n"
           "  --input-script FILE    play the presses, drags and keys of a JSON script\n"
"  --record-input FILE    write every press, move, release and key as a script\n"
           "  --autoplay             let the bot play by touch (headless unless --window)\n"
           "  --levels N|all         make-over levels the bot plays (default 1)\n"
           "  --window               open a window even with --autoplay\n"
           "  --ads MODE             how the desktop ad network answers: reward (default), fail,\n"
           "                         close-early, late-fail or none\n"
           "  --view RESOURCE        show one template or picture (with --screenshot)\n"
           "  --contact-sheet DIR    write one image of all faces, fresh and finished\n"
           "  --help                 this text\n";
}

// The first problem ends the parse, and `options` then holds just what was read before it, so
// callers test `error` first. An option given twice keeps its last value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of the whole result, so that each check can stop the parse with a single
    // `return fail(...)`.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the loop's own index past it, so it is not read again
        // as an option. It is taken whatever it looks like: in "--data --verbose" the folder is
        // named "--verbose". False means the arguments have run out.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a mistake further along is reported in place of the
            // help.
            o.help = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--frames") {
            // Negative counts are refused because -1 in the field means no limit. 0 is valid and
            // stops the run before its first frame.
            if (!value(v) || !ToInt(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number >= 0");
        } else if (a == "--seconds") {
            if (!value(v) || !ToFloat(v, o.seconds) || o.seconds < 0) return fail("--seconds needs a number >= 0");
        } else if (a == "--fixed-dt") {
            if (!value(v) || !ToFloat(v, o.fixedDt) || o.fixedDt <= 0 || o.fixedDt > 1)
                return fail("--fixed-dt needs a number of seconds in (0, 1]");
        } else if (a == "--clock") {
            // Just tests that the text can be read; the text itself is kept and GameSession::Open
            // parses it again.
            if (!value(o.clock) || !engine::DateTime::TryParse(o.clock))
                return fail("--clock needs a date and time like \"2026-01-01 12:00:00\"");
        } else if (a == "--seed") {
            // Read as an int, so the largest seed is 2147483647.
            int s = 0;
            if (!value(v) || !ToInt(v, s) || s < 0) return fail("--seed needs a whole number >= 0");
            o.seed = static_cast<unsigned>(s);
        } else if (a == "--size") {
            if (!value(v) || !ToSize(v, o.width, o.height)) return fail("--size needs WxH, e.g. 720x1280");
        } else if (a == "--screenshot-every") {
            if (!value(v) || !ToInt(v, o.screenshotEvery) || o.screenshotEvery <= 0)
                return fail("--screenshot-every needs a whole number > 0");
        } else if (a == "--data") {
            if (!value(o.dataDir)) return fail("--data needs a folder");
        } else if (a == "--pictures") {
            if (!value(o.picturesDir)) return fail("--pictures needs a folder");
        } else if (a == "--content") {
            if (!value(o.contentDir)) return fail("--content needs a folder");
        } else if (a == "--log-file") {
            if (!value(o.logFile)) return fail("--log-file needs a path");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a path");
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) return fail("--screenshot-dir needs a folder");
        } else if (a == "--view") {
            if (!value(o.view)) return fail("--view needs a resource path");
        } else if (a == "--contact-sheet") {
            if (!value(o.contactSheet)) return fail("--contact-sheet needs a folder");
        } else if (a == "--input-script") {
            if (!value(o.inputScript)) return fail("--input-script needs a file");
        } else if (a == "--record-input") {
            if (!value(o.recordInput)) return fail("--record-input needs a file");
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--ads") {
            // The null target asks only whether the word is known; the mode is worked out from the
            // same text when the session opens.
            if (!value(o.ads) || !engine::platform::ParseDesktopAdMode(o.ads, nullptr))
                return fail("--ads needs reward, fail, close-early, late-fail or none");
        } else if (a == "--levels") {
            // "all" is stored as 0, so a typed 0 is refused and cannot be mistaken for it.
            if (!value(v)) return fail("--levels needs a whole number > 0 or all");
            if (v == "all")
                o.autoplayLevels = 0;
            else if (!ToInt(v, o.autoplayLevels) || o.autoplayLevels <= 0)
                return fail("--levels needs a whole number > 0 or all");
        } else {
            return fail("unknown option " + a);
        }
    }
    // These checks wait until the loop is done because options may come in any order:
    // --screenshot-dir may well follow --screenshot-every.
    if (o.screenshotEvery > 0 && o.screenshotDir.empty()) return fail("--screenshot-every needs --screenshot-dir");
    if (o.autoplay && !o.inputScript.empty()) return fail("--autoplay plays by itself: it takes no --input-script");
    if (o.headless && o.window) return fail("--headless and --window exclude each other");
    // "--autoplay" alone therefore runs headless, and "--autoplay --window" keeps its window. Code
    // that reads `headless` later need not know about the bot.
    if (o.autoplay && !o.window) o.headless = true;
    return r;
}

}  // namespace salon::app
