#pragma once
// Clips an element's children to its rectangle (as seen on the target, an
// axis-aligned box); points outside do not reach the children either.
// A Mask may hide its own picture (showMaskGraphic false); a RectMask2D
// only clips.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    FIELDS(showMaskGraphic)
};

class RectMask2D : public Component {};

}  // namespace engine
