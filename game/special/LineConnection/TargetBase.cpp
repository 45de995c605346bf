#include "game/special/LineConnection/TargetBase.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace salon {

void TargetBase::Start() {
    const int column = static_cast<int>(direction);
    if (column < 0 || column > 2) {
        engine::Debug::LogWarning("TargetBase " + gameObject()->name + ": column " + std::to_string(column) +
                                  " is none of left, right, middle; taken as left");
        direction = Direction::left;
    }
    defaultScale = transform()->localScale();
    started_ = true;
    if (select) select->gameObject()->SetActive(false);
}

void TargetBase::ShowSelect(const std::shared_ptr<engine::Sprite>& picture) {
    if (!select) return;
    if (picture) select->sprite = picture;
    select->gameObject()->SetActive(true);
}

void TargetBase::OnShowAnimator() {
    ShowSelect(right);
    // A picture pressed before its first frame has no recorded scale yet.
    if (!started_) defaultScale = transform()->localScale();
    // A pulse that is still running is cut short first, so pulses never add up
    // and the picture always comes back to its own size.
    pulse_.Kill();
    transform()->SetLocalScale(defaultScale);
    const engine::Vector3 grow = defaultScale * targetScale;
    engine::Ref<TargetBase> self(this);
    pulse_ = engine::Tween::DOScale(transform(), grow, speed).SetRelative().SetLink(gameObject());
    pulse_.OnComplete([self, grow] {
        TargetBase* me = self.get();
        if (!me) return;
        me->pulse_ = engine::Tween::DOScale(me->transform(), grow * -1.0f, me->speed).SetRelative().SetLink(
            me->gameObject());
    });
}

void TargetBase::OnHideAnimator() {
    if (select) select->gameObject()->SetActive(false);
}

void TargetBase::ShowError() { ShowSelect(err); }

bool TargetBase::IsHighlighted() const { return select && select->gameObject()->activeSelf(); }

}  // namespace salon
