#pragma once
// One drawing of the just-draw mini-game, loaded by number: per step the
// line to trace (its opaque texels are the points to cover), the hint shown
// while it is traced and the finished line shown once it is; entry 0 of
// the finished pictures is the drawing's base, shown after the first step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace salon {

class JustDrawPicture : public engine::Component {
public:
    std::vector<engine::Ref<engine::RawImage>> lineImages;
    std::vector<engine::Ref<engine::RawImage>> tipImages;
    std::vector<engine::Ref<engine::Image>> showImages;
    FIELDS(lineImages, tipImages, showImages)
};

}  // namespace salon
