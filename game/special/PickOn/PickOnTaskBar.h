#pragma once
// The task bar of the hidden-object search: one icon per hidden item. A
// found item's copy flies to its icon, which bounces and turns green; the
// search ends when the last icon not reached before is reached.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace salon {

// One icon of the task bar (also the flying copy of a found item).
class PickOnTaskItem : public engine::Component {
public:
    static constexpr engine::Color kReachedColor{0.55f, 0.9f, 0.55f, 1.0f};

    engine::Ref<engine::Image> icon;
    bool isDrag = false;  // the icon has been reached
    FIELDS(icon, isDrag)

    // Shows `picture` in the icon box, keeping its proportions.
    void SetIconSprite(const std::shared_ptr<engine::Sprite>& picture);
    // Bounces the icon, then turns it green.
    void CompleteTask();
};

class PickOnTaskBar : public engine::Component {
public:
    static constexpr const char* kTaskItemPath = "Prefab/SpecialLevel/PickOn/TaskItem";
    static constexpr float kFlySeconds = 1.0f;

    engine::Ref<engine::RectTransform> barParent;
    std::map<std::string, engine::Ref<PickOnTaskItem>> TaskItems;
    int taskCount = 0;
    std::shared_ptr<engine::AudioClip> arriveSound;
    FIELDS(barParent, taskCount, arriveSound)

    // One icon per picture. A missing picture, or one whose name an earlier
    // picture already has, gets no icon and is not counted.
    void CreateTaskBar(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    // Sends a copy of the tapped item to its icon.
    void CompleteTask(engine::Vector3 position, engine::GameObject* item);
    // Flying copies under way.
    int flying() const;

private:
    PickOnTaskItem* MakeItem(const std::string& name);
    void Arrive(PickOnTaskItem* taskIcon, engine::GameObject* copy);

    std::vector<engine::Ref<engine::GameObject>> icons_;
    std::vector<engine::Ref<engine::GameObject>> flying_;
};

}  // namespace salon
