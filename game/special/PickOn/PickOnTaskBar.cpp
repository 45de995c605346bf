/*
 * Builds the row of icons and carries a found item from the tap to the count. CreateTaskBar files
 * the icons under their sprite's name, CompleteTask finds the icon by the tapped item's sprite
 * name and starts a flying copy, and Arrive removes that copy, bounces the icon and lowers
 * taskCount. At zero Arrive signals the win through the special-level manager. Counting on arrival
 * lets the last copy land before the search ends.
 */
#include "game/special/PickOn/PickOnTaskBar.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/meta/SourceBase.h"
#include "game/special/SpecialLevelManager.h"

namespace salon {

using engine::Vector2;
using engine::Vector3;

// The icon's present size is the box. A wide picture keeps the box's width and a tall or square
// one its height, with the other side scaled to match: in a 100 by 100 box a 200 by 100 picture
// becomes 100 by 50, and a 50 by 100 one stays 50 by 100. A picture with a zero side leaves the
// size alone.
void PickOnTaskItem::SetIconSprite(const std::shared_ptr<engine::Sprite>& picture) {
    engine::Image* image = icon.get();
    if (!image || !picture) return;
    if (auto* rect = image->GetComponent<engine::RectTransform>()) {
        const float w = picture->rect().width, h = picture->rect().height;
        const Vector2 size = rect->rect().size();
        if (w > 0 && h > 0) {
            if (w > h) rect->SetSizeDelta({size.x, size.x * h / w});
            else rect->SetSizeDelta({size.y * w / h, size.y});
        }
    }
    image->sprite = picture;
}

void PickOnTaskItem::CompleteTask() {
    engine::Transform* t = transform();
    // Held as a Ref because the color changes only after the one second of bouncing, when the tile
    // may be gone.
    engine::Ref<engine::Graphic> own = GetComponent<engine::Graphic>();
    engine::Sequence bounce = engine::Sequence::Create();
    bounce.Append(engine::Tween::DOScale(t, 1.2f, 0.5f))
        .Append(engine::Tween::DOScale(t, 1.0f, 0.5f))
        .AppendCallback([own] {
            if (engine::Graphic* tile = own.get()) tile->color = kReachedColor;
        });
    // Ties the bounce to this object, so that destroying the icon also ends the tweens on its
    // transform.
    bounce.SetLink(gameObject());
}

// Makes both the bar's icons and the flying copies, under the same parent. Gives null when the
// prefab is missing or has no PickOnTaskItem; in the second case the useless instance is destroyed
// first, so callers have nothing to tidy up.
PickOnTaskItem* PickOnTaskBar::MakeItem(const std::string& name) {
    auto prefab = engine::Resources::TryLoad<engine::GameObject>(kTaskItemPath);
    if (!prefab) {
        engine::Debug::LogError(std::string("PickOn: no task icon template ") + kTaskItemPath);
        return nullptr;
    }
    engine::Transform* parent = barParent ? barParent->transform() : transform();
    engine::GameObject* made = engine::Instantiate(prefab.get(), parent);
    made->name = name;
    made->transform()->SetLocalScale({1, 1, 1});
    auto* item = made->GetComponent<PickOnTaskItem>();
    if (!item) {
        engine::Debug::LogError("PickOn: the task icon template has no PickOnTaskItem");
        engine::Destroy(made);
    }
    return item;
}

void PickOnTaskBar::CreateTaskBar(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    // Copies in flight are not touched here; once their old icon is gone, Arrive just removes them
    // when they land.
    for (auto& old : icons_)
        if (old) engine::Destroy(old.get());
    icons_.clear();
    TaskItems.clear();
    taskCount = 0;

    const int n = static_cast<int>(sprites.size());
    const float width = 150.0f * static_cast<float>(n);
    if (auto* bar = barParent.get()) bar->SetSizeDelta({width, bar->sizeDelta().y});
    for (int i = 0; i < n; ++i) {
        const auto& picture = sprites[static_cast<size_t>(i)];
        if (!picture) {
            engine::Debug::LogError("PickOn: hidden item " + std::to_string(i) + " has no picture; it gets no icon");
            continue;
        }
        // The sprite name is the only link from a tapped item to its icon, so it has to be unique
        // in a layout. A second item of the same name, when tapped, flies to the first one's icon.
        if (TaskItems.count(picture->name)) {
            engine::Debug::LogError("PickOn: two hidden items share the picture \"" + picture->name +
                                    "\"; the second gets no icon");
            continue;
        }
        PickOnTaskItem* item = MakeItem("Task" + std::to_string(i));
        // The template itself is unusable, so the remaining pictures would fail in the same way.
        if (!item) return;
        // Places go by the index in the list, so a skipped picture leaves its place empty. With
        // three pictures the width is 450 and the icons stand at x -150, -25 and 100.
        if (auto* rect = item->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({125.0f * static_cast<float>(i) + 75.0f - width / 2.0f, 0.0f});
        else
            item->transform()->SetLocalPosition({125.0f * static_cast<float>(i) + 75.0f - width / 2.0f, 0, 0});
        item->SetIconSprite(picture);
        TaskItems[picture->name] = item;
        icons_.push_back(item->gameObject());
        ++taskCount;
    }
}

// Nothing is marked as found here, so a second tap on the same item sends another copy; isDrag
// keeps that one from counting again in Arrive.
void PickOnTaskBar::CompleteTask(Vector3 position, engine::GameObject* item) {
    (void)position;  // the copy starts where the item is
    auto* image = item ? item->GetComponent<engine::Image>() : nullptr;
    const std::shared_ptr<engine::Sprite> picture = image ? image->sprite : nullptr;
    if (!picture) {
        engine::Debug::LogError("PickOn: a tapped item has no picture");
        return;
    }
    auto found = TaskItems.find(picture->name);
    PickOnTaskItem* taskIcon = found != TaskItems.end() ? found->second.get() : nullptr;
    if (!taskIcon) {
        engine::Debug::LogError("PickOn: no task icon for the item \"" + picture->name + "\"");
        return;
    }
    PickOnTaskItem* copy = MakeItem("Flying" + picture->name);
    if (!copy) return;
    engine::GameObject* copyObject = copy->gameObject();
    copyObject->transform()->SetPosition(item->transform()->position());
    copy->SetIconSprite(picture);
    // Makes the copy's own tile fully transparent, so that the picture flies without the tile
    // behind it.
    if (auto* tile = copy->GetComponent<engine::Graphic>()) tile->color = engine::Color{1, 1, 1, 0};
    flying_.push_back(copyObject);

    // The flight outlasts this call, and the bar, the icon or the copy may be destroyed meanwhile.
    // The callback therefore holds Refs, and Arrive accepts null for both of its arguments.
    engine::Ref<PickOnTaskBar> self = this;
    engine::Ref<PickOnTaskItem> target = taskIcon;
    engine::Ref<engine::GameObject> flyer = copyObject;
    engine::Tween::DOMove(copyObject->transform(), taskIcon->transform()->position(), kFlySeconds)
        .SetLink(copyObject)
        .OnComplete([self, target, flyer] {
            if (PickOnTaskBar* bar = self.get()) bar->Arrive(target.get(), flyer.get());
        });
}

// Copies destroyed in some other way stay in the list as empty Refs until the next arrival sweeps
// them out, so the size of the list would be too high.
int PickOnTaskBar::flying() const {
    int n = 0;
    for (const auto& f : flying_)
        if (f) ++n;
    return n;
}

void PickOnTaskBar::Arrive(PickOnTaskItem* taskIcon, engine::GameObject* copy) {
    if (copy) {
        std::erase_if(flying_, [copy](const engine::Ref<engine::GameObject>& f) { return !f || f.get() == copy; });
        engine::Destroy(copy);
    }
    if (!taskIcon) return;
    taskIcon->CompleteTask();
    if (SourceBase* sound = SourceBase::instance.get(); sound && arriveSound) sound->PlaySound(arriveSound);
    if (taskIcon->isDrag) return;  // found before: it bounces, but counts once
    taskIcon->isDrag = true;
    --taskCount;
    // Each icon lowers the count once, so with three icons it runs 2, 1, 0 and the third new
    // arrival sends the signal.
    if (taskCount == 0)
        if (auto* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
}

}  // namespace salon
