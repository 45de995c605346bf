/*
 * Takes a picture by rendering a camera into an off-screen target and copying part of it into a
 * texture.
 */
#include "game/core/ScreenPhoto.h"

#include "engine/render/Screen.h"

namespace salon {

std::shared_ptr<engine::RenderTexture> MakeScreenPhotoTarget() {
    // Fractions of a pixel are cut off; a 720 x 1280 screen gives 576 x 832.
    return std::make_shared<engine::RenderTexture>(static_cast<int>(static_cast<float>(engine::Screen::width()) * 0.8f),
                                                   static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.65f),
                                                   25, engine::RenderTextureFormat::ARGB32);
}

std::shared_ptr<engine::Texture2D> ReadScreenPhoto(engine::Camera& camera,
                                                   const std::shared_ptr<engine::RenderTexture>& target, float bottom,
                                                   float heightShare, engine::TextureFormat format) {
    camera.targetTexture = target;
    camera.Render();
    // ReadPixels copies from the active render texture, so this must precede it.
    engine::RenderTexture::active = target;
    const float width = static_cast<float>(engine::Screen::width()) * 0.8f;
    // The rectangle has to fit in the target: on a 1280 high screen, `bottom` 64 and a share of
    // 0.6 end at 832, the full height of MakeScreenPhotoTarget's texture.
    const float height = heightShare * static_cast<float>(engine::Screen::height());
    auto photo = std::make_shared<engine::Texture2D>(static_cast<int>(width), static_cast<int>(height), format, false);
    photo->ReadPixels(engine::Rect(0, bottom, width, height), 0, 0);
    photo->Apply();
    // Detaching the target lets the camera draw to the screen again.
    camera.targetTexture = nullptr;
    engine::RenderTexture::active = nullptr;
    return photo;
}

}  // namespace salon
