#pragma once
// One finger on the screen, as the game reads it in a frame.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 rawPosition;    // where the finger first touched
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
};

// The device's rotation sensor. On the desktop the device lies at rest.
struct Gyroscope {
    bool enabled = false;
    Quaternion attitude = Quaternion::identity();
    Vector3 rotationRate;
    Vector3 rotationRateUnbiased;
    Vector3 gravity{0.0f, 0.0f, -1.0f};
    Vector3 userAcceleration;
    float updateInterval = 1.0f / 60.0f;
};

}  // namespace engine
