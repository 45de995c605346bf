#pragma once
// The rate-us prompt: opens this app's page in the store and, when the
// player comes back after long enough, counts it as a review.
#include <functional>
#include <optional>

#include "engine/core/Component.h"

namespace salon {

class SDKRateUs : public engine::Component {
public:
    static constexpr const char* kRatedKey = "_LUMORA_RATE_US_";
    // A return from the store sooner than this is not a review.
    static constexpr double kMinSecondsAway = 13.0;

    bool isRateUsed = false;

    void Review(std::function<void(bool)> callback);
    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    // The store address for this app.
    static std::string StoreAddress();

private:
    std::function<void(bool)> callback_;
    std::optional<double> leftAt_;  // seconds since 1970 when the app went away
};

}  // namespace salon
