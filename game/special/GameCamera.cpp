/*
 * Sets the camera's orthographic size, which is half the visible height, from the screen's aspect.
 * Awake stores the authored size and then runs Resize, which works from that stored size each
 * time.
 */
#include "game/special/GameCamera.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

namespace salon {

void GameCamera::Awake() {
    instance_ = this;
    mainCamera_ = GetComponent<engine::Camera>();
    if (!mainCamera_) {
        engine::Debug::LogWarning("GameCamera: '" + gameObject()->name + "' has no camera to fit");
        return;
    }
    // Read before Resize first overwrites the camera's size, so calling Resize again does not
    // compound the change.
    baseSize = mainCamera_->orthographicSize;
    Resize();
}

void GameCamera::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void GameCamera::Resize() {
    engine::Camera* camera = mainCamera_.get();
    if (!camera) return;
    const float aspect = camera->aspect();
    // Written as a negated test so that NaN fails it too; the division below needs a positive
    // aspect.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        engine::Debug::LogWarning("GameCamera: the screen has no shape yet; the authored size stays");
        camera->orthographicSize = baseSize;
        return;
    }
    float weight = widthWeight;
    if (!(weight >= 0.0f && weight <= 1.0f)) {
        engine::Debug::LogWarning("GameCamera: widthWeight " + std::to_string(widthWeight) +
                                  " is outside 0..1; it is taken as " +
                                  std::to_string(std::isfinite(weight) ? engine::Mathf::Clamp01(weight) : 0.0f));
        weight = std::isfinite(weight) ? engine::Mathf::Clamp01(weight) : 0.0f;
    }
    constexpr float designAspect = StandardWidth / StandardHeigth;  // 0.5625
    // At aspect 0.45, weight 1 gives 1.25 * baseSize and weight 0.5 gives 1.125 * baseSize.
    camera->orthographicSize = baseSize + (baseSize * designAspect / aspect - baseSize) * weight;
}

}  // namespace salon
