#pragma once
// The photo of the face the make-over and special-level screens take: a
// camera rendered into a render texture, and the photo rectangle read back.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace salon {

// The render texture a photo is taken through: 0.8 of the screen wide and
// 0.65 of it high, with depth.
std::shared_ptr<engine::RenderTexture> MakeScreenPhotoTarget();

// Renders `camera` into `target` and reads back the rectangle 0.8 of the
// screen wide and `heightShare` of it high, `bottom` pixels up from the
// bottom left, as a picture of `format`.
std::shared_ptr<engine::Texture2D> ReadScreenPhoto(engine::Camera& camera,
                                                   const std::shared_ptr<engine::RenderTexture>& target, float bottom,
                                                   float heightShare, engine::TextureFormat format);

}  // namespace salon
