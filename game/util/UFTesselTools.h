#pragma once
// Screen-shape classes: the game lays itself out for three shapes of screen,
// told apart by the ratio of the longer side to the shorter one.
#include "engine/core/Fields.h"

namespace salon {

enum class IPhoneDeviceType { IPad = 0, IPhone = 1, IPhoneX = 2 };

class UFTesselTools {
public:
    // The class of the current screen.
    static IPhoneDeviceType GetDeviceType();
    // The class of a screen of that size in pixels (either orientation).
    static IPhoneDeviceType GetDeviceType(int width, int height);
    // Longer side over shorter side; 0 for an empty screen.
    static float AspectRatio(int width, int height);
    static IPhoneDeviceType DeviceTypeForRatio(float ratio);
};

}  // namespace salon

ENUM_NAMES(salon::IPhoneDeviceType, {salon::IPhoneDeviceType::IPad, "IPad"},
           {salon::IPhoneDeviceType::IPhone, "IPhone"}, {salon::IPhoneDeviceType::IPhoneX, "IPhoneX"})
