#pragma once
// Glides a camera to a new place and zoom: the level frames the face for
// each tool with it. CameraIsMove is set while a glide is under way; the
// screens hold back some face clicks meanwhile.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

namespace salon {

class CameraControl : public engine::Component {
public:
    static inline engine::Ref<CameraControl> instance;
    // Within this much of the target size and place the glide is over.
    static constexpr float kCloseEnough = 0.1f;

    bool CameraIsMove = false;
    FIELDS(CameraIsMove)

    void Start() override;
    void OnDestroy() override;

    // A routine for the caller to run: glides `camera` to the local position
    // `CameraPos` in about a second and eases its orthographic size toward
    // `orSize`, one step per physics step. It does not snap onto the targets.
    // A newer glide of the same camera takes over from an older one, which
    // then ends where it is (the newer one clears the flag when it arrives).
    engine::IEnumerator MoveCamera(engine::Ref<engine::Camera> camera, float orSize, engine::Vector3 CameraPos);

private:
    // The latest glide of each camera.
    std::unordered_map<const engine::Camera*, std::uint64_t> latestGlide_;
    std::uint64_t glides_ = 0;
};

}  // namespace salon
