#pragma once
// One box-up layout: the open box, the pieces and the closed box shown when
// every piece is packed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/special/BoxUp/BoxUpObject.h"

namespace salon {

class BoxUpLevel : public engine::Component {
public:
    engine::Ref<engine::GameObject> boxUp;  // the closed box shown at the end
    int objCount = 0;
    std::vector<engine::Ref<BoxUpObject>> boObjects;
    bool isComplete = false;
    // The open box's picture, hidden when the closed box takes its place.
    engine::Ref<engine::Renderer> openBox;
    FIELDS(boxUp, openBox)

    void Start() override;
    void OnDestroy() override;

    // Heard from every piece that becomes packed.
    void StatusChange();
    void CompleteLevel();
    bool AllPacked() const;

private:
    engine::IEnumerator Bounce();
    std::vector<std::pair<engine::Ref<BoxUpObject>, Multicast<>::Handle>> listening_;
};

}  // namespace salon
