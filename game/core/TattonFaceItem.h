#pragma once
// The buttons of the style chooser: one style option (its picture, a video
// badge, the selection mark, and a background variant for lists drawn as an
// icon on a background) and one colour of a colouring option.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace salon {

class GameUI;

class TattonFaceItem : public engine::Component {
public:
    engine::Ref<GameUI> _gameUI;  // set by the chooser when it makes the button
    int TattonId = 0;
    engine::Ref<engine::Image> image;           // the option's picture
    engine::Ref<engine::GameObject> VideoImage;  // video badge
    engine::Ref<engine::GameObject> click;       // selection mark
    engine::Ref<engine::GameObject> _BKGround;   // background variant
    engine::Ref<engine::Image> _BKImage;         // the picture on the background
    FIELDS(TattonId, image, VideoImage, click, _BKGround, _BKImage)

    // A tap on the option: ignored while the chooser cools down from the
    // last pick or the camera glides; otherwise this option is marked and
    // picked.
    void ClickItem();
    // Shows this option's selection mark.
    void SetClcikActive();
    // Hides it.
    void ClearClick();
    // The option's button (what a finger taps).
    engine::Button* button() const;

    static void RegisterMethods(engine::MethodTable& t) { t.Add("ClickItem", &TattonFaceItem::ClickItem); }
};

// One colour of a colouring option.
class TattonColorItem : public engine::Component {
public:
    engine::Ref<engine::Image> colorImage;
    engine::Ref<engine::GameObject> Click;  // selection mark
    FIELDS(colorImage, Click)

    // Choosing a colour changes nothing on the face yet.
    void ClickTattonColor() {}

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("ClickTattonColor", &TattonColorItem::ClickTattonColor);
    }
};

}  // namespace salon
