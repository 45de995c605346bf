/*
 * Times the wrong-tap tip and registers the component types of the search. The tip is driven by
 * its active state: enabling it resets the clock, and Update fills the ring and switches the
 * object off once the time is up.
 */
#include "game/special/PickOn/PickOnWrongTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/special/PickOn/PickOnMangager.h"
#include "game/special/PickOn/PickOnPic.h"
#include "game/special/PickOn/PickOnTaskBar.h"

namespace salon {

void PickOnWrongTip::OnEnable() {
    cdTime = 0.0f;
    if (engine::Image* image = cdImage.get()) {
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Radial360;
        image->fillAmount = 1.0f;
    }
}

void PickOnWrongTip::Start() { gameObject()->SetActive(false); }

void PickOnWrongTip::Update() {
    if (cdTime > cdMaxTime) return;
    cdTime += engine::Time::deltaTime;
    // The ring shows the share of time passed: 0.25 s of 1 s fills a quarter. A cdMaxTime of zero
    // counts as full at once, which avoids a division by zero.
    const float fill = cdMaxTime > 0.0f ? cdTime / cdMaxTime : 1.0f;
    if (engine::Image* image = cdImage.get()) image->fillAmount = fill > 1.0f ? 1.0f : fill;
    if (fill >= 1.0f) gameObject()->SetActive(false);
}

void PickOnWrongTip::Show() {
    // OnEnable runs only on a change from inactive to active, so a tip already showing must go off
    // first for its clock to be reset.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void RegisterPickOnTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<PickOnMangager>("PickOnMangager");
    TypeRegistry::Register<PickOnPic>("PickOnPic");
    TypeRegistry::Register<PickOnTaskBar>("PickOnTaskBar");
    TypeRegistry::Register<PickOnTaskItem>("PickOnTaskItem");
    TypeRegistry::Register<PickOnWrongTip>("PickOnWrongTip");
}

}  // namespace salon
