#pragma once
// The finger of the box-up mini-game: a press on a piece (on the
// "ClickTrigger" layer) picks it up, the piece follows the finger keeping
// its grab offset, and lifting the finger lets it go where it is.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/special/BoxUp/BoxUpObject.h"

namespace salon {

class BoxUpInputListener : public engine::Component {
public:
    engine::Ref<BoxUpObject> obj;  // the piece being dragged
    engine::Vector3 offset;        // piece - finger; (0, 0, 0) when no drag is under way

    void Update() override;
    void OnDisable() override { Release(); }

    // Sorting order added to a held piece so it shows above the others.
    static constexpr int kHeldOrderBoost = 100;

private:
    void PickUp(engine::Vector3 fingerWorld);
    void Release();
    // Keeps a dragged piece's centre on the camera's view.
    engine::Vector3 InView(engine::Vector3 p) const;
};

}  // namespace salon
