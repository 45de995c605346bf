#pragma once
// A picture of the line-connection board. It knows its column and shows a
// highlight behind itself while it is being connected or is connected: the
// normal picture, or the wrong one when its line was judged wrong. Showing
// the highlight also gives the picture a short pulse.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace salon {

// The column of a picture.
enum class Direction { left = 0, right = 1, middle = 2 };

class TargetBase : public engine::Component {
public:
    Direction direction = Direction::left;
    engine::Ref<engine::SpriteRenderer> select;  // the highlight behind the picture
    std::shared_ptr<engine::Sprite> err;         // highlight of a wrong line
    std::shared_ptr<engine::Sprite> right;       // the normal highlight
    engine::Vector3 defaultScale{1, 1, 1};
    float targetScale = 0.3f;  // size of the pulse, a fraction of defaultScale
    float speed = 0.3f;        // seconds of each half of the pulse
    FIELDS(direction, select, err, right, targetScale, speed)

    void Start() override;
    void OnShowAnimator();
    void OnHideAnimator();
    // Shows the wrong-line highlight (the judged line through it was wrong).
    void ShowError();

    // Whether the highlight shows now.
    bool IsHighlighted() const;

private:
    void ShowSelect(const std::shared_ptr<engine::Sprite>& picture);
    engine::Tween pulse_;
    bool started_ = false;
};

}  // namespace salon

ENUM_NAMES(salon::Direction, {salon::Direction::left, "left"}, {salon::Direction::right, "right"},
           {salon::Direction::middle, "middle"})
