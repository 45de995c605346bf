#pragma once
// The special-level screens, built in code on the 720 x 1280 reference
// canvas: the choice of mini-games in the make-over scene, and the whole
// special-level scene (cameras, screens, overlays, the starter).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace salon {

class SelectSpecial;
class SpecialUI;

// Where the special screens' pictures live in the content.
inline constexpr const char* kSpecialUiArt = "Texture/SpecialLevel/UI/";

// The choice screen under `canvas` (hidden); its hand is a world object.
SelectSpecial* BuildSelectSpecial(engine::Transform* canvas);

// The special-level scene's screens on `canvas` (which gets the SpecialUI),
// with `pictureCamera` for the starting picture and the photos.
SpecialUI* BuildSpecialScreens(engine::GameObject* canvas, engine::Camera* pictureCamera);

}  // namespace salon
