#pragma once
// The short "wrong" tip of a tap beside the hidden items: a ring fills over
// a second, then the tip hides itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace salon {

class PickOnWrongTip : public engine::Component {
public:
    engine::Ref<engine::Image> cdImage;
    float cdTime = 0.0f;
    float cdMaxTime = 1.0f;
    FIELDS(cdImage, cdMaxTime)

    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Shows the tip, starting its second again when it is already up.
    void Show();
};

// Registers the hidden-object search's components.
void RegisterPickOnTypes();

}  // namespace salon
