#pragma once
// The ad network on the desktop: stands in for an ad library's Android
// classes. It takes the same static calls the library takes on a phone
// (start, set up, load, show, hide, the exit offer), draws its ads over the
// game (a banner strip, an interstitial with its close button, a rewarded
// video with a countdown, skip and close, the exit offer) and answers with
// the same named messages the library sends, after delays counted on the
// unscaled clock, so a run with a fixed frame time replays exactly.
//
// How it answers is set by its mode:
//   reward      ads load, show and reward (a video rewards at the end of its countdown)
//   fail        every load and every show fails
//   close-early a video closes by itself before its reward
//   late-fail   a video rewards, and the first load after it fails
//   none        the library stays silent: nothing loads, nothing is shown
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::platform {

enum class DesktopAdMode { Reward, Fail, CloseEarly, LateFail, None };

// "reward", "fail", "close-early", "late-fail", "none".
bool ParseDesktopAdMode(std::string_view text, DesktopAdMode* mode);
const char* DesktopAdModeName(DesktopAdMode mode);

// The library's classes and the scene objects its messages go to (on a
// phone the library's glue classes hold these names).
struct DesktopAdSetup {
    DesktopAdMode mode = DesktopAdMode::Reward;
    std::string appClass;
    std::string bannerClass, interClass, videoClass;
    std::string bannerReceiver, interReceiver, videoReceiver;
};

class DesktopAdNetwork {
public:
    // Delays, in unscaled seconds.
    static constexpr float kStartDelay = 0.5f;      // start to the set-up message of each kind
    static constexpr float kLoadDelay = 1.5f;       // a load to its answer
    static constexpr float kShowFailDelay = 0.3f;   // a show with nothing loaded to its failure
    static constexpr float kVideoLength = 5.0f;     // a video's countdown to its reward
    static constexpr float kCloseEarlyAt = 2.0f;    // close-early: when the video goes
    static constexpr float kInterCloseAfter = 1.0f; // an interstitial's close button shows

    // Installs the classes and the network's frame work (again after an
    // engine shut-down); forgets any earlier state.
    static void Install(const DesktopAdSetup& setup);
    static void Uninstall();
    static bool installed();
    static DesktopAdMode mode();
    static void SetMode(DesktopAdMode mode);
    static bool started();

    // What is on show.
    static bool BannerShowing();
    static bool InterShowing();
    static bool VideoShowing();
    static bool ExitShowing();
    // Seconds left of the video on show (0 once it has rewarded or none shows).
    static float VideoSecondsLeft();
    // The canvas the ads are drawn on (none before the first ad). Its
    // controls: "AdClose" (interstitial and video), "AdSkip" (video),
    // "ExitQuit" and "ExitStay" (the exit offer).
    static GameObject* Panels();
};

}  // namespace engine::platform
