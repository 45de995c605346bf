#pragma once
// The picture of a hidden-object layout. Its own button catches the taps
// beside the items; every other button of the layout is a hidden item whose
// tap is handed to the manager.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace salon {

class PickOnPic : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // the hidden items' pictures

    void Start() override { GetChildPictures(); }

    // The hidden items' pictures in the layout's order; the first call wires
    // the buttons, later calls give the same list.
    const std::vector<std::shared_ptr<engine::Sprite>>& GetChildPictures();
    // A tap on the picture beside the items.
    void OnClickPic();

    static void RegisterMethods(engine::MethodTable& t) { t.Add("OnClickPic", &PickOnPic::OnClickPic); }

private:
    bool wired_ = false;
};

}  // namespace salon
