/*
 * Two strategies that get the bot past panels lying over the game: the privacy consent and the ad
 * panels. Each Act returns false when its panel is not up, which lets Autoplay ask the next
 * strategy, and true to claim the frame. When claiming it, they name the screen, lift the finger
 * from whatever it was doing and tap the wanted button through their own Retap.
 */
#include "app/autoplay/AdScreens.h"

#include <string>

#include "app/autoplay/Autoplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopAdNetwork.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"

namespace salon::autoplay {

using engine::GameObject;
using engine::platform::DesktopAdNetwork;

namespace {

class PrivacyPanel : public ScreenStrategy {
public:
    const char* Name() const override { return "privacy policy"; }
    bool Act(Autoplay& bot) override {
        PrivacyPolicy* policy = PrivacyPolicy::instance.get();
        // The policy object or its web layer may not exist, so both are tested before the layer's
        // visibility.
        if (!policy || !policy->webLayer || !policy->webLayer->activeInHierarchy()) return false;
        bot.SetScreen(Name());
        bot.bot().finger().Release();
        // The signature is constant, so it restarts the progress clock once; a panel that will not
        // close still runs into Autoplay's no-progress limit.
        bot.NoteProgress(Name());
        // A missing button does not give up the frame: true is returned anyway, and the search is
        // repeated on the next turn.
        if (GameObject* agree = FindActiveButton(policy->webLayer.get(), {"PrivacyAgree"})) retap_.Tap(bot, agree, 1.0f);
        return true;
    }

private:
    Retap retap_;
};

class AdPanels : public ScreenStrategy {
public:
    const char* Name() const override { return "ad"; }
    // For videos and interstitials the progress signature holds the whole seconds left: 4.9 and
    // 4.2 both read 4, and 3.9 reads 3. A running countdown thus counts as progress about once a
    // second, while a frozen one ends in the no-progress limit.
    bool Act(Autoplay& bot) override {
        GameObject* panels = DesktopAdNetwork::Panels();
        if (!panels) return false;
        // The exit offer is tested first, so it is answered even when an ad is showing as well.
        const char* screen = DesktopAdNetwork::ExitShowing()    ? "exit offer"
                             : DesktopAdNetwork::VideoShowing() ? "rewarded video"
                             : DesktopAdNetwork::InterShowing() ? "interstitial"
                                                                : nullptr;
        if (!screen) return false;
        bot.SetScreen(screen);
        bot.bot().finger().Release();
        if (DesktopAdNetwork::ExitShowing()) {
            if (GameObject* stay = FindActiveButton(panels, {"ExitStay"})) retap_.Tap(bot, stay, 1.0f);
            return true;
        }
        // A video is watched to its reward: its close button shows only then.
        bot.NoteProgress(std::string(screen) + " " + std::to_string(static_cast<int>(DesktopAdNetwork::VideoSecondsLeft())));
        // Until an active close button is found, the bot just waits and keeps the frame.
        if (GameObject* close = FindActiveButton(panels, {"AdClose"})) retap_.Tap(bot, close, 1.0f);
        return true;
    }

private:
    Retap retap_;
};

}  // namespace

std::unique_ptr<ScreenStrategy> PrivacyPolicyStrategy() { return std::make_unique<PrivacyPanel>(); }
std::unique_ptr<ScreenStrategy> AdPanelsStrategy() { return std::make_unique<AdPanels>(); }

}  // namespace salon::autoplay
