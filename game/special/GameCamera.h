#pragma once
// Fits an orthographic camera to the screen's shape once, when it is
// created: widthWeight 1 keeps the visible width of the portrait design
// resolution (1080 x 1920), 0 keeps the authored size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace salon {

class GameCamera : public engine::Component {
public:
    static constexpr float StandardWidth = 1080.0f;
    static constexpr float StandardHeigth = 1920.0f;

    static GameCamera* instance() { return instance_.get(); }

    float widthWeight = 0.0f;
    float baseSize = 0.0f;
    FIELDS(widthWeight)

    engine::Camera* mainCamera() const { return mainCamera_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Resize();

private:
    static inline engine::Ref<GameCamera> instance_;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace salon
