/*
 * Plays the part of an ad library on the desktop: four handlers installed under class names take
 * the game's static calls, and answers go back as messages to the scene objects named in the
 * setup. One Network object holds all the state. Calls change its flags and queue delayed answers
 * with After; Pump, run by the engine in the input phase, carries out what is due and then drives
 * the video. Canvas builds the panels, hidden, when one is first needed. Loading needs Install,
 * then InitAdSdk, then that kind's initAdParams.
 */
#include "engine/platform/DesktopAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::platform {

namespace {

// Alpha below 1 leaves the game visible behind the interstitial and the exit offer.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.72f};
constexpr Color kCard{0.98f, 0.96f, 0.93f, 1.0f};
constexpr Color kInk{0.18f, 0.16f, 0.2f, 1.0f};
constexpr Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBannerBack{0.16f, 0.42f, 0.78f, 1.0f};
constexpr Color kAccent{0.96f, 0.55f, 0.18f, 1.0f};
constexpr Color kVideoBack{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Color kButton{0.3f, 0.3f, 0.34f, 0.92f};

// One ad kind as the library sees it.
struct Kind {
    bool initialised = false;
    bool loading = false;
    // Set when a load succeeds. Showing an interstitial or a video uses it up; a banner keeps it.
    bool ready = false;
};

// A delayed action. `order` rises with each After call, so it settles equal due times and tells
// Pump which entries were queued after it began.
struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> action;
};

struct Network {
    bool installed = false;
    DesktopAdSetup setup;
    // Negative while no frame system is registered.
    int systemId = -1;
    bool started = false;
    Kind banner, inter, video;
    // What the game last asked for, kept apart from `ready` so that a banner requested before its
    // load ends can appear once it does.
    bool bannerWanted = false;
    bool failNextVideoLoad = false;  // late-fail: the load after a rewarded video
    std::vector<Pending> pending;
    std::uint64_t nextOrder = 0;

    // The video on show.
    double videoShownAt = 0.0;
    // Set when the video has played to its end. It keeps the reward from being sent twice and
    // tells CloseVideo whether late-fail applies.
    bool videoRewarded = false;
    double interShownAt = 0.0;

    Ref<GameObject> canvas, bannerPanel, interPanel, videoPanel, exitPanel;
    Ref<GameObject> interClose, videoClose, videoSkip;
    Ref<Text> countdown, videoBar;
    Ref<Image> progress;
};

Network& N() {
    static Network n;
    return n;
}

// Unscaled time, so delays and the countdown keep running when the game pauses by its time scale.
double Now() { return Time::unscaledTimeAsDouble; }

// The action never runs inside this call: it waits for Pump, so the game's call returns before its
// answer arrives.
void After(float seconds, std::function<void()> action) {
    Network& n = N();
    n.pending.push_back({Now() + seconds, n.nextOrder++, std::move(action)});
}

// The receiver is looked up by name at this moment. If it does not exist, the bridge logs a
// warning and the message is lost.
void Send(const std::string& receiver, const char* method, const MethodArg& arg = {}) {
    Debug::Log("Desktop ads: " + std::string(method) + " to " + receiver);
    AndroidBridge::SendMessageTo(receiver, method, arg);
}

bool Silent() { return N().setup.mode == DesktopAdMode::None; }
bool Failing() { return N().setup.mode == DesktopAdMode::Fail; }

// --- drawing ---

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 offset,
                   Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    // A negative result from the layer lookup falls back to layer 0.
    go->layer = std::max(LayerMask::NameToLayer("UI"), 0);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    // The size is added to the span between the anchors. The banner's {0, 120} with anchors from 0
    // to 1 across gives the full width and a height of 120.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

// Both anchors are one point, so `size` is the real size and `offset` is measured from that point
// of the parent.
RectTransform* Centred(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
    return Box(name, parent, anchor, anchor, offset, size);
}

// Anchors in opposite corners with no extra size keep the box equal to its parent at any
// resolution.
RectTransform* Cover(const std::string& name, Transform* parent) {
    return Box(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Image* Fill(RectTransform* rt, Color color, bool catchesTouches) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    // True stops touches here; false lets them through to whatever lies below.
    image->raycastTarget = catchesTouches;
    return image;
}

Text* Words(const std::string& name, Transform* parent, const std::string& text, int size, Vector2 anchor,
            Vector2 offset, Vector2 box, Color color) {
    RectTransform* rt = Centred(name, parent, anchor, offset, box);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    // Text never takes touches, so a label does not get in the way of the button beneath it.
    t->raycastTarget = false;
    return t;
}

GameObject* Control(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor,
                    Vector2 offset, Vector2 size, Color color, std::function<void()> onClick) {
    RectTransform* rt = Centred(name, parent, anchor, offset, size);
    // The image must catch touches, as it is the surface on which the button is clicked.
    Fill(rt, color, true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    Words("Label", rt->transform(), label, 34, {0.5f, 0.5f}, {0, 0}, size, kLight);
    return rt->gameObject();
}

// Declared ahead because the button callbacks built in Canvas call them.
void CloseInter();
void CloseVideo(bool skipped);
void LeaveExitOffer(bool quit);

// Builds the whole tree once and returns the same object afterwards. Call it before showing a
// panel: until then the panel Refs are empty and SetShown does nothing.
GameObject* Canvas() {
    Network& n = N();
    if (n.canvas) return n.canvas.get();
    GameObject* go = GameObject::Create("DesktopAdNetwork");
    go->layer = std::max(LayerMask::NameToLayer("UI"), 0);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 32000;  // over every screen of the game
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes and offsets below are in units of this portrait screen; the 600 wide card, for
    // instance, leaves 60 at each side of 720.
    scaler->referenceResolution = {720.0f, 1280.0f};
    go->AddComponent<GraphicRaycaster>();
    // Keeps the panels, and an ad on show, through a scene change.
    DontDestroyOnLoad(go);
    n.canvas = go;
    Transform* root = go->transform();

    // The banner: a strip along the bottom edge. Touches go through it to
    // the game, so it never hides a control from the player.
    RectTransform* banner = Box("Banner", root, {0, 0}, {1, 0}, {0, 60}, {0, 120});
    Fill(banner, kBannerBack, false);
    Words("Tag", banner->transform(), "广告 AD", 22, {0.0f, 0.5f}, {70, 30}, {120, 40}, kAccent);
    Words("Title", banner->transform(), "Sunny Farm - grow, harvest, share", 30, {0.5f, 0.5f}, {30, 12}, {560, 48},
          kLight);
    Words("Line", banner->transform(), "Desktop test banner", 22, {0.5f, 0.5f}, {30, -28}, {560, 36}, kLight);
    n.bannerPanel = banner->gameObject();
    banner->gameObject()->SetActive(false);

    // The interstitial: a card over a dimmed game, closed by its button.
    RectTransform* inter = Cover("Interstitial", root);
    // The dimmed cover takes touches, so taps beside the card do not reach the game.
    Fill(inter, kDim, true);
    RectTransform* card = Centred("Card", inter->transform(), {0.5f, 0.5f}, {0, 0}, {600, 860});
    Fill(card, kCard, true);
    Words("Tag", card->transform(), "广告 AD", 26, {0.0f, 1.0f}, {80, -40}, {140, 44}, kAccent);
    RectTransform* picture = Centred("Picture", card->transform(), {0.5f, 0.5f}, {0, 110}, {520, 420});
    Fill(picture, kBannerBack, false);
    Words("Headline", picture->transform(), "Sunny Farm", 64, {0.5f, 0.5f}, {0, 40}, {500, 90}, kLight);
    Words("Sub", picture->transform(), "Your farm is waiting", 32, {0.5f, 0.5f}, {0, -50}, {500, 60}, kLight);
    Words("Body", card->transform(), "Desktop test interstitial", 30, {0.5f, 0.0f}, {0, 250}, {540, 60}, kInk);
    // A click here does nothing and leaves the card open.
    Control("Install", card->transform(), "Install", {0.5f, 0.0f}, {0, 120}, {320, 96}, kAccent, [] {});
    n.interClose = Control("AdClose", card->transform(), "X", {1.0f, 1.0f}, {-50, -50}, {76, 76}, kButton,
                           [] { CloseInter(); });
    n.interPanel = inter->gameObject();
    inter->gameObject()->SetActive(false);

    // The rewarded video: the whole screen, a moving picture, a countdown.
    RectTransform* video = Cover("RewardedVideo", root);
    Fill(video, kVideoBack, true);
    Words("Tag", video->transform(), "广告 AD  ·  Rewarded video", 28, {0.5f, 1.0f}, {0, -70}, {600, 50}, kAccent);
    RectTransform* screen = Centred("Screen", video->transform(), {0.5f, 0.5f}, {0, 80}, {640, 640});
    Fill(screen, kBannerBack, false);
    n.videoBar = Words("Scene", screen->transform(), "Sunny Farm", 72, {0.5f, 0.5f}, {0, 0}, {600, 110}, kLight);
    RectTransform* track = Centred("Track", video->transform(), {0.5f, 0.5f}, {0, -280}, {640, 18});
    Fill(track, kButton, false);
    RectTransform* bar = Box("Progress", track->transform(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    // With the pivot on its left edge the bar grows to the right only, as UpdateVideo widens it
    // from 0 to the track's 640.
    bar->SetPivot({0.0f, 0.5f});
    n.progress = Fill(bar, kAccent, false);
    n.countdown = Words("Countdown", video->transform(), "", 36, {0.5f, 0.5f}, {0, -350}, {640, 60}, kLight);
    // Skip and the X share the top right corner and take turns: Skip until the reward, the X after
    // it.
    n.videoSkip = Control("AdSkip", video->transform(), "Skip", {1.0f, 1.0f}, {-110, -150}, {170, 76}, kButton,
                          [] { CloseVideo(true); });
    n.videoClose = Control("AdClose", video->transform(), "X", {1.0f, 1.0f}, {-70, -150}, {84, 84}, kButton,
                           [] { CloseVideo(false); });
    n.videoPanel = video->gameObject();
    video->gameObject()->SetActive(false);

    // The exit offer of the back key.
    RectTransform* exit = Cover("ExitOffer", root);
    Fill(exit, kDim, true);
    RectTransform* ask = Centred("Card", exit->transform(), {0.5f, 0.5f}, {0, 0}, {600, 520});
    Fill(ask, kCard, true);
    Words("Question", ask->transform(), "退出游戏？\nLeave the game?", 40, {0.5f, 1.0f}, {0, -120}, {540, 140}, kInk);
    RectTransform* offer = Centred("Offer", ask->transform(), {0.5f, 0.5f}, {0, 10}, {520, 90});
    Fill(offer, kBannerBack, false);
    Words("Text", offer->transform(), "Sunny Farm - more games", 28, {0.5f, 0.5f}, {0, 0}, {500, 80}, kLight);
    Control("ExitQuit", ask->transform(), "Quit", {0.5f, 0.0f}, {-140, 90}, {230, 96}, kButton,
            [] { LeaveExitOffer(true); });
    Control("ExitStay", ask->transform(), "Keep playing", {0.5f, 0.0f}, {140, 90}, {230, 96}, kAccent,
            [] { LeaveExitOffer(false); });
    n.exitPanel = exit->gameObject();
    exit->gameObject()->SetActive(false);
    return go;
}

// An empty Ref is ignored, so hideBanner may come before any panel was built.
void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// A panel not yet built counts as hidden.
bool IsShown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

// --- banner ---

void BannerLoad() {
    Network& n = N();
    // A banner that never fills, or one asked for too early, stays away.
    if (Silent() || Failing() || !n.started || !n.banner.initialised) return;
    n.banner.loading = true;
    // The wish is read when the load ends, not when it starts: showBanner during the delay brings
    // the panel up here, and hideBanner during it keeps it away. The banner's receiver gets no
    // message about the load.
    After(DesktopAdNetwork::kLoadDelay, [] {
        Network& m = N();
        m.banner.loading = false;
        m.banner.ready = true;
        if (m.bannerWanted) {
            Canvas();
            SetShown(m.bannerPanel, true);
        }
    });
}

// Returns true for each method it knows, even when no ad can appear. False means an unknown name,
// which the bridge turns into an exception.
bool Banner(const std::string& method, const JavaArgs& args) {
    Network& n = N();
    if (method == "initAdParams") {
        n.banner.initialised = true;
        // A missing id, or one that is not a string, is only logged; the banner counts as set up
        // either way.
        if (args.empty() || !std::holds_alternative<std::string>(args[0]))
            Debug::LogWarning("Desktop ads: the banner was set up without a placement id");
        return true;
    }
    if (method == "loadAd") {
        BannerLoad();
        return true;
    }
    if (method == "showBanner") {
        n.bannerWanted = true;
        // `ready` is not cleared, so the banner can be hidden and shown again without another
        // load.
        if (n.banner.ready) {
            Canvas();
            SetShown(n.bannerPanel, true);
        }
        return true;
    }
    if (method == "hideBanner") {
        n.bannerWanted = false;
        SetShown(n.bannerPanel, false);
        return true;
    }
    return false;
}

// --- interstitial ---

// A kind asked for before the library was started and the kind set up
// fails, as the library does.
bool Unready(const Kind& kind, const std::string& receiver) {
    // True tells the caller to stop: the failure message is already queued and no second answer
    // should follow.
    if (N().started && kind.initialised) return false;
    // The action runs after this call has returned, so it carries its own copy of the name and not
    // the reference.
    std::string to = receiver;
    After(DesktopAdNetwork::kShowFailDelay, [to] { Send(to, "onAdFailed", "the ad library is not initialised"); });
    return true;
}

void InterLoad() {
    Network& n = N();
    // A load asked for while one is running is dropped, so the running one gives a single answer.
    // In the silent mode there is no answer at all.
    if (Silent() || n.inter.loading) return;
    if (Unready(n.inter, n.setup.interReceiver)) return;
    n.inter.loading = true;
    After(DesktopAdNetwork::kLoadDelay, [] {
        Network& m = N();
        m.inter.loading = false;
        // The mode is read when the load ends, so a SetMode during the delay changes this result.
        if (Failing()) {
            Send(m.setup.interReceiver, "onAdFailed", "no fill");
            return;
        }
        m.inter.ready = true;
        Send(m.setup.interReceiver, "onAdReady");
    });
}

void CloseInter() {
    Network& n = N();
    // A second click on a closed panel sends nothing.
    if (!IsShown(n.interPanel)) return;
    // Hidden before the message goes out, so a receiver that shows the next ad from onAdClose is
    // not refused because this panel is still up.
    SetShown(n.interPanel, false);
    Send(n.setup.interReceiver, "onAdClose");
}

void LeaveExitOffer(bool quit) {
    Network& n = N();
    if (!IsShown(n.exitPanel)) return;
    SetShown(n.exitPanel, false);
    // Quitting is left to the receiver of onExit. Staying only hides the panel and sends nothing.
    if (quit) Send(n.setup.interReceiver, "onExit");
}

bool Inter(const std::string& method, const JavaArgs& args) {
    Network& n = N();
    if (method == "initAdParams") {
        n.inter.initialised = true;
        if (args.empty() || !std::holds_alternative<std::string>(args[0]))
            Debug::LogWarning("Desktop ads: the interstitial was set up without a placement id");
        return true;
    }
    // Callers must pass exactly this spelling; changing it here would make their calls raise
    // NoSuchMethodError.
    if (method == "loadVieoAd") {
        InterLoad();
        return true;
    }
    if (method == "showVideoAd") {
        if (Silent() || Unready(n.inter, n.setup.interReceiver)) return true;
        // Only one of the two full-screen ads may be up at a time. A refusal for any of these
        // reasons gives the same delayed message.
        if (Failing() || !n.inter.ready || IsShown(n.interPanel) || IsShown(n.videoPanel)) {
            After(DesktopAdNetwork::kShowFailDelay,
                  [] { Send(N().setup.interReceiver, "onAdFailed", "no interstitial loaded"); });
            return true;
        }
        // One load pays for one showing; the next needs a new load.
        n.inter.ready = false;
        Canvas();
        SetShown(n.interPanel, true);
        // Pump brings the button back once kInterCloseAfter seconds have passed since
        // interShownAt.
        SetShown(n.interClose, false);
        n.interShownAt = Now();
        return true;
    }
    // Needs no started library, set-up or loaded ad, and works in every mode.
    if (method == "OnExit") {
        Canvas();
        SetShown(n.exitPanel, true);
        return true;
    }
    return false;
}

// --- rewarded video ---

void VideoLoad() {
    Network& n = N();
    if (Silent() || n.video.loading) return;
    if (Unready(n.video, n.setup.videoReceiver)) return;
    n.video.loading = true;
    After(DesktopAdNetwork::kLoadDelay, [] {
        Network& m = N();
        m.video.loading = false;
        // The late failure is used up by one load. In late-fail mode a rewarded video is closed,
        // the next load fails, and the one after it succeeds.
        if (Failing() || m.failNextVideoLoad) {
            m.failNextVideoLoad = false;
            Send(m.setup.videoReceiver, "onAdFailed", "no fill");
            return;
        }
        m.video.ready = true;
        Send(m.setup.videoReceiver, "onAdReady");
    });
}

// Reached from Skip, from the X and from the early close in UpdateVideo. Each way sends onAdClose,
// so a receiver knows of a reward only from an onRewardVerify that came before.
void CloseVideo(bool skipped) {
    Network& n = N();
    if (!IsShown(n.videoPanel)) return;
    SetShown(n.videoPanel, false);
    if (skipped) Debug::Log("Desktop ads: the video was skipped before its reward");
    // videoRewarded still describes the video just closed; the next showAd resets it.
    if (n.videoRewarded && n.setup.mode == DesktopAdMode::LateFail) n.failNextVideoLoad = true;
    Send(n.setup.videoReceiver, "onAdClose");
}

bool Video(const std::string& method, const JavaArgs& args) {
    Network& n = N();
    if (method == "initAdParams") {
        n.video.initialised = true;
        if (args.empty() || !std::holds_alternative<std::string>(args[0]))
            Debug::LogWarning("Desktop ads: the rewarded video was set up without a placement id");
        return true;
    }
    if (method == "loadAd") {
        VideoLoad();
        return true;
    }
    if (method == "showAd") {
        if (Silent() || Unready(n.video, n.setup.videoReceiver)) return true;
        if (Failing() || !n.video.ready || IsShown(n.videoPanel) || IsShown(n.interPanel)) {
            After(DesktopAdNetwork::kShowFailDelay,
                  [] { Send(N().setup.videoReceiver, "onAdFailed", "no video loaded"); });
            return true;
        }
        n.video.ready = false;
        Canvas();
        SetShown(n.videoPanel, true);
        // Each showing starts over: Skip visible, X hidden, clock at zero and no reward yet.
        // Without the reset, the last video's reward would block this one's.
        SetShown(n.videoClose, false);
        SetShown(n.videoSkip, true);
        n.videoShownAt = Now();
        n.videoRewarded = false;
        return true;
    }
    return false;
}

bool App(const std::string& method, const JavaArgs&) {
    Network& n = N();
    if (method != "InitAdSdk") return false;
    // A repeated start is accepted but does not send InitAndLoad again.
    if (n.started) {
        Debug::Log("Desktop ads: the library is already started");
        return true;
    }
    // Set at once, not after the delay, so kinds already set up may load before InitAndLoad
    // arrives.
    n.started = true;
    Debug::Log(std::string("Desktop ads: library started (") + DesktopAdModeName(n.setup.mode) + ")");
    if (Silent()) return true;
    After(DesktopAdNetwork::kStartDelay, [] {
        const DesktopAdSetup& s = N().setup;
        // Each named receiver is told to set up and load its own kind; a kind with an empty name
        // is passed over.
        for (const std::string* receiver : {&s.bannerReceiver, &s.interReceiver, &s.videoReceiver})
            if (!receiver->empty()) Send(*receiver, "InitAndLoad");
    });
    return true;
}

// --- every frame ---

void UpdateVideo() {
    Network& n = N();
    if (!IsShown(n.videoPanel)) return;
    const double played = Now() - n.videoShownAt;
    const float length = DesktopAdNetwork::kVideoLength;
    const float left = std::max(0.0f, length - static_cast<float>(played));
    if (n.progress) {
        // The width follows the share played: half of the length gives 320 of 640. The cap at 1
        // keeps a late frame from pushing the bar past its track.
        if (auto* rt = n.progress->gameObject()->GetComponent<RectTransform>())
            rt->SetSizeDelta({640.0f * std::min(1.0f, static_cast<float>(played) / length), 0.0f});
    }
    if (n.videoBar) {
        static const char* scenes[] = {"Sunny Farm", "Plant", "Harvest", "Share"};
        // A new caption each second, starting over after four: 5.3 seconds played gives index 5 %
        // 4 = 1, "Plant".
        n.videoBar->text = scenes[static_cast<int>(played) % 4];
    }
    // Tested before the reward, so in this mode a single long frame that passes both times still
    // closes without paying out.
    if (n.setup.mode == DesktopAdMode::CloseEarly && played >= DesktopAdNetwork::kCloseEarlyAt) {
        Debug::Log("Desktop ads: the video closes before its reward");
        CloseVideo(false);
        return;
    }
    if (!n.videoRewarded && played >= length) {
        // Set before the message, so the reward goes out once per showing.
        n.videoRewarded = true;
        SetShown(n.videoSkip, false);
        SetShown(n.videoClose, true);
        Send(n.setup.videoReceiver, "onRewardVerify");
    }
    // Rounded up: 4.2 seconds left reads 5, and 0.3 reads 1.
    if (n.countdown)
        n.countdown->text = n.videoRewarded ? "Reward earned - close the video"
                                            : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}

void Pump() {
    Network& n = N();
    const double now = Now();
    // Due actions in the order they fall due; those they schedule wait for a later frame.
    const std::uint64_t before = n.nextOrder;
    // Each round searches the whole list again, because an action may add entries and so
    // invalidate iterators. Entries due at 1.0 with order 7, 1.0 with order 5 and 0.5 with order 6
    // run as 6, 5, 7.
    for (;;) {
        auto next = n.pending.end();
        for (auto it = n.pending.begin(); it != n.pending.end(); ++it)
            if (it->due <= now && it->order < before &&
                (next == n.pending.end() || it->due < next->due || (it->due == next->due && it->order < next->order)))
                next = it;
        if (next == n.pending.end()) break;
        // Taken out of the list before it runs: the action may grow the list and move its storage,
        // and one that throws must not run again next frame.
        std::function<void()> action = std::move(next->action);
        n.pending.erase(next);
        // An exception from one receiver is logged, so the other due actions still run in this
        // frame.
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Desktop ads: a message failed: ") + e.what());
        }
    }
    if (IsShown(n.interPanel) && !IsShown(n.interClose) && now - n.interShownAt >= DesktopAdNetwork::kInterCloseAfter)
        SetShown(n.interClose, true);
    // Comes after the queued actions, so a video opened by one of them is drawn with its own
    // countdown in the same frame.
    UpdateVideo();
}

}  // namespace

// Matches the whole text, case included. On failure `mode` is left as it was; a null `mode` makes
// this a plain check of the name.
bool ParseDesktopAdMode(std::string_view text, DesktopAdMode* mode) {
    static const std::pair<const char*, DesktopAdMode> names[] = {{"reward", DesktopAdMode::Reward},
                                                                  {"fail", DesktopAdMode::Fail},
                                                                  {"close-early", DesktopAdMode::CloseEarly},
                                                                  {"late-fail", DesktopAdMode::LateFail},
                                                                  {"none", DesktopAdMode::None}};
    for (const auto& [name, value] : names)
        if (text == name) {
            if (mode) *mode = value;
            return true;
        }
    return false;
}

// Gives the same words that ParseDesktopAdMode accepts, so a mode can be written out and read
// back.
const char* DesktopAdModeName(DesktopAdMode mode) {
    switch (mode) {
        case DesktopAdMode::Reward: return "reward";
        case DesktopAdMode::Fail: return "fail";
        case DesktopAdMode::CloseEarly: return "close-early";
        case DesktopAdMode::LateFail: return "late-fail";
        case DesktopAdMode::None: return "none";
    }
    // Reached only by a value outside the enum.
    return "reward";
}

void DesktopAdNetwork::Install(const DesktopAdSetup& setup) {
    // Clears an earlier installation first, so its handlers, frame system and queued answers do
    // not live on beside the new ones.
    Uninstall();
    Network& n = N();
    n.installed = true;
    n.setup = setup;
    // The four class names must differ, since a repeated name would replace the handler installed
    // before it.
    AndroidBridge::Install(setup.appClass, App);
    AndroidBridge::Install(setup.bannerClass, Banner);
    AndroidBridge::Install(setup.interClass, Inter);
    AndroidBridge::Install(setup.videoClass, Video);
    // Messages arrive between frames, before the frame's input and updates.
    n.systemId = Engine::AddSystem(FramePhase::Input, Pump);
}

void DesktopAdNetwork::Uninstall() {
    Network& n = N();
    if (n.installed) {
        for (const std::string* c : {&n.setup.appClass, &n.setup.bannerClass, &n.setup.interClass, &n.setup.videoClass})
            AndroidBridge::Uninstall(*c);
        if (n.systemId >= 0) Engine::RemoveSystem(n.systemId);
    }
    // Must come before the reset below, which drops the only Ref kept to the canvas.
    if (n.canvas) Destroy(n.canvas.get());
    // Also discards the queued actions, so no answer from this installation arrives later, and
    // returns the mode to its default.
    n = Network{};
}

bool DesktopAdNetwork::installed() { return N().installed; }
DesktopAdMode DesktopAdNetwork::mode() { return N().setup.mode; }
// Takes effect at the next decision that reads the mode, including the end of a load already
// running. Messages already queued as failures still go out.
void DesktopAdNetwork::SetMode(DesktopAdMode mode) { N().setup.mode = mode; }
bool DesktopAdNetwork::started() { return N().started; }
bool DesktopAdNetwork::BannerShowing() { return IsShown(N().bannerPanel); }
bool DesktopAdNetwork::InterShowing() { return IsShown(N().interPanel); }
bool DesktopAdNetwork::VideoShowing() { return IsShown(N().videoPanel); }
bool DesktopAdNetwork::ExitShowing() { return IsShown(N().exitPanel); }

float DesktopAdNetwork::VideoSecondsLeft() {
    Network& n = N();
    // Zero means either no video on show or a reward already earned; VideoShowing tells the two
    // apart.
    if (!IsShown(n.videoPanel) || n.videoRewarded) return 0.0f;
    return std::max(0.0f, kVideoLength - static_cast<float>(Now() - n.videoShownAt));
}

// Does not build the panels, so there is nothing to return until a first show has called Canvas.
GameObject* DesktopAdNetwork::Panels() { return N().canvas.get(); }

}  // namespace engine::platform
