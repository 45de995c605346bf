/*
 * Logs the store address for a review request and answers its callback when the app returns to the
 * foreground, judging by the time spent away.
 */
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKRateUs.h"

#include "engine/core/Debug.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKDefine.h"

namespace salon {

namespace {
double NowSeconds() { return static_cast<double>(engine::DateTime::Now().Microseconds()) / 1e6; }
}  // namespace

std::string SDKRateUs::StoreAddress() { return std::string("market://details?id=") + SDKDefine::APP_PACKAGE_ID; }

void SDKRateUs::Review(std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    // The desktop has no store app: the address is only logged.
    engine::Debug::Log("Rate us: open " + StoreAddress());
}

void SDKRateUs::OnApplicationPause(bool paused) {
    if (isRateUsed) return;
    if (paused) {
        leftAt_ = NowSeconds();
        return;
    }
    if (!callback_) return;
    // The limit itself is not enough: leaving at 100 and returning at 113 gives 13 and counts as
    // no review, while 114 counts.
    if (leftAt_ && NowSeconds() - *leftAt_ > kMinSecondsAway) {
        isRateUsed = true;
        engine::PlayerPrefs::SetInt(kRatedKey, 1);
    }
    // Both members are cleared before the call, so a callback that calls Review again keeps its
    // new request.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    leftAt_.reset();
    callback(isRateUsed);
}

}  // namespace salon
