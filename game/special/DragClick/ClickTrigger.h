#pragma once
// Tapping scene objects on the "ClickTrigger" layer: the listener hit-tests
// each new touch and hands it to the tapped object's click behaviour.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/util/Multicast.h"

namespace salon {

class IClickBehaviour {
public:
    virtual ~IClickBehaviour() = default;
    virtual void OnClick() = 0;
};

class ClickTrigger : public engine::Component, public IClickBehaviour {
public:
    bool correct = false;
    FIELDS(correct)
    void OnClick() override;
};

class ClickTriggerListener : public engine::Component {
public:
    engine::Ref<engine::Camera> sceneCamera;
    FIELDS(sceneCamera)

    // Raised by every ClickTrigger that is tapped.
    static inline Multicast<> Action_OnClick;

    void Start() override;
    void Update() override;
};

}  // namespace salon
