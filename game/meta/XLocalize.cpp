/*
 * Fills the first of Text, Image or RawImage found on the object. Both texts and picture paths
 * come from XLocalization::Get with the object passed along, which registers it to be localized
 * again.
 */
#include "game/meta/XLocalize.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/meta/XLocalization.h"

namespace salon {

namespace {
// Looked up as a key: when the table has no entry, Get returns the key itself, so a Key "logo"
// without an entry loads "Localization/Sprite/logo".
constexpr const char* kPictureFolderKey = "Localization/Sprite/";
}

void XLocalize::LoadKey() {
    engine::GameObject* go = gameObject();
    if (auto* text = GetComponent<engine::Text>()) {
        text->text = XLocalization::Get(go, Key);
        return;
    }
    if (auto* image = GetComponent<engine::Image>()) {
        filePath = XLocalization::Get(go, kPictureFolderKey);
        // A missing picture is logged by the loader; the old one stays.
        if (auto sprite = engine::Resources::Load<engine::Sprite>(filePath + XLocalization::Get(go, Key)))
            image->sprite = sprite;
        return;
    }
    if (auto* raw = GetComponent<engine::RawImage>()) {
        filePath = XLocalization::Get(go, kPictureFolderKey);
        if (auto texture = engine::Resources::Load<engine::Texture2D>(filePath + XLocalization::Get(go, Key)))
            raw->texture = texture;
    }
}

}  // namespace salon
