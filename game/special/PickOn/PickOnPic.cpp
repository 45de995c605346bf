/*
 * Turns a layout's buttons into the input of the search and collects the sprites the task bar
 * needs. Whichever comes first, the manager's StartLevel or this component's Start, does the
 * wiring, and the other gets the finished list. Taps on items go to the manager, while misses are
 * answered here.
 */
#include "game/special/PickOn/PickOnPic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/special/PickOn/PickOnMangager.h"

namespace salon {

const std::vector<std::shared_ptr<engine::Sprite>>& PickOnPic::GetChildPictures() {
    // A second pass would add another listener to each item button, and one tap would then send
    // two copies.
    if (wired_) return sprites;
    wired_ = true;
    sprites.clear();
    engine::Button* own = GetComponent<engine::Button>();
    if (!own)
        engine::Debug::LogError("PickOn: the picture \"" + gameObject()->name +
                                "\" has no button of its own; taps beside the items do nothing");
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        // The search covers this object as well; its own button stands for a miss, not for a
        // hidden item.
        if (button == own) continue;
        auto* image = button->GetComponent<engine::Image>();
        // A button without an Image still adds a null, so list positions keep matching the button
        // order; the task bar skips nulls.
        sprites.push_back(image ? image->sprite : nullptr);
        button->onClick.AddListener(button, [](engine::Button& b) {
            if (PickOnMangager* m = PickOnMangager::instance.get())
                m->CompleteTask(b.transform()->position(), b.gameObject());
        });
    }
    if (own) {
        own->onClick.RemoveAllListeners();
        own->onClick.AddListener(this, &PickOnPic::OnClickPic);
    }
    return sprites;
}

// A miss leaves the task bar alone. The tip, the sound and the vibration are each skipped on their
// own when what they need is absent.
void PickOnPic::OnClickPic() {
    PickOnMangager::ShowGlitterAtFinger();
    PickOnMangager* manager = PickOnMangager::instance.get();
    if (manager && manager->WoringTip) {
        engine::GameObject* tip = manager->WoringTip.get();
        tip->SetActive(false);  // a second miss starts the tip's second again
        tip->SetActive(true);
    }
    if (SourceBase* sound = SourceBase::instance.get(); sound && manager && manager->wrongSound)
        sound->PlaySound(manager->wrongSound);
    if (VibrationController* v = VibrationController::instance.get()) v->Impact();
}

}  // namespace salon
