#include "engine/render/MediaLoaders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiFrame.h"

namespace engine {
namespace {

std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Texture2D> LoadTexture(const std::string& resourcePath, const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->name = LastPart(resourcePath);
    // Decoded when first drawn or read: most pictures of a template are
    // never shown in a given level.
    if (!texture->DeferImageFile(file)) return nullptr;
    return texture;
}

// Sprite settings next to the picture: <path>.sprite.json with any of
// {"pivot":[x,y], "pixelsPerUnit":n, "rect":[x,y,w,h], "border":[l,b,r,t]}.
struct SpriteSettings {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::optional<Rect> rect;
    Vector4 border;
};

SpriteSettings ReadSpriteSettings(const std::string& resourcePath) {
    SpriteSettings s;
    std::filesystem::path file = Resources::FindFile(resourcePath, {".sprite.json"});
    if (file.empty()) return s;
    try {
        std::ifstream in(file);
        nlohmann::json j = nlohmann::json::parse(in);
        if (j.contains("pivot")) s.pivot = {j["pivot"].at(0).get<float>(), j["pivot"].at(1).get<float>()};
        if (j.contains("pixelsPerUnit")) s.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
        if (j.contains("rect")) {
            const auto& r = j["rect"];
            s.rect = Rect(r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>());
        }
        if (j.contains("border")) {
            const auto& b = j["border"];
            s.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
        }
    } catch (const std::exception& e) {
        Debug::LogError("Resources: bad sprite settings " + file.string() + " (" + e.what() +
                        "); using the whole picture, pivot centre, 100 pixels per unit");
        return SpriteSettings{};
    }
    return s;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& resourcePath, const std::filesystem::path& file) {
    // The sprite shows the very texture loaded under the same path, found
    // in the same file (both read the same picture extensions).
    std::shared_ptr<Texture2D> texture = Resources::LoadFoundFile<Texture2D>(resourcePath, file);
    if (!texture) return nullptr;
    SpriteSettings s = ReadSpriteSettings(resourcePath);
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Sprite::Create(texture, s.rect.value_or(whole), s.pivot, s.pixelsPerUnit, s.border);
    if (!sprite && s.rect) sprite = Sprite::Create(texture, whole, s.pivot, s.pixelsPerUnit, s.border);
    if (sprite) sprite->name = LastPart(resourcePath);
    return sprite;
}

}  // namespace

void RegisterMediaLoaders() {
    const std::vector<std::string> pictures{".png", ".jpg", ".jpeg"};
    Resources::RegisterLoader<Texture2D>(pictures, LoadTexture);
    Resources::RegisterLoader<Sprite>(pictures, LoadSprite);
    // Fields that take any texture (a raw image's) read a picture file.
    Resources::RegisterLoader<Texture>(pictures, [](const std::string& path, const std::filesystem::path&) {
        return std::static_pointer_cast<Texture>(Resources::Load<Texture2D>(path));
    });
    RegisterAudioLoaders();
    RegisterFontLoaders();
    ui::RegisterTypes();
}

}  // namespace engine
