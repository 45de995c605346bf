#pragma once
// The bot's bookcase player, and the carrying of one piece by the finger
// that the classification player shares: press on the piece, glide to the
// drop point, hold a moment so the drop place is found, lift, and let the
// piece settle before the next.
#include <memory>

#include "app/autoplay/ScreenStrategy.h"
#include "engine/core/Vector.h"

namespace salon::autoplay {

class Autoplay;

class CarryFinger {
public:
    // True while a carry is under way (the finger is busy).
    bool busy() const { return phase_ != Phase::Idle; }
    // Starts carrying from the screen point `from` to `to`.
    void Start(engine::Vector2 from, engine::Vector2 to);
    // One frame of the carry; call every frame while busy.
    void Step(Autoplay& bot);
    void Cancel(Autoplay& bot);

private:
    enum class Phase { Idle, Press, Glide, Hold, Settle };
    Phase phase_ = Phase::Idle;
    engine::Vector2 from_, to_;
    int frames_ = 0;
};

// The screen point of a world point through the main camera.
engine::Vector2 MainCameraScreenPoint(engine::Vector3 world);

std::unique_ptr<ScreenStrategy> BookCaseStrategy();

}  // namespace salon::autoplay
