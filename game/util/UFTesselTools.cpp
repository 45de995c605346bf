#include "game/util/UFTesselTools.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace salon {

float UFTesselTools::AspectRatio(int width, int height) {
    int longSide = std::max(width, height);
    int shortSide = std::min(width, height);
    if (shortSide <= 0) return 0.0f;
    return static_cast<float>(longSide) / static_cast<float>(shortSide);
}

IPhoneDeviceType UFTesselTools::DeviceTypeForRatio(float ratio) {
    if (ratio < 1.44f) return IPhoneDeviceType::IPad;
    if (ratio < 2.1f) return IPhoneDeviceType::IPhone;
    return IPhoneDeviceType::IPhoneX;
}

IPhoneDeviceType UFTesselTools::GetDeviceType(int width, int height) {
    // An empty screen (a window being created) has no shape yet; lay out as
    // for the common phone shape rather than as a ratio of zero.
    float ratio = AspectRatio(width, height);
    if (ratio <= 0.0f) return IPhoneDeviceType::IPhone;
    return DeviceTypeForRatio(ratio);
}

IPhoneDeviceType UFTesselTools::GetDeviceType() {
    return GetDeviceType(engine::Screen::width(), engine::Screen::height());
}

}  // namespace salon
