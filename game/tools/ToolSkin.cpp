/*
 * Puts the pictures of the skin in use on a tool's renderers, through a click handler that lives
 * from Awake to OnDestroy and again on each enable.
 */
#include "game/tools/ToolSkin.h"

#include "game/meta/CosmeticAppearance.h"
#include "game/meta/SkinUI.h"

namespace salon {

void ToolSkin::Awake() {
    engine::Ref<ToolSkin> self(this);
    handle_ = SkinItem::OnClickToUse.Add([self](ToolMode m) {
        if (ToolSkin* s = self.get()) s->ChangeTool(m);
    });
}

void ToolSkin::OnDestroy() { SkinItem::OnClickToUse.Remove(handle_); }

void ToolSkin::OnEnable() { Apply(); }

void ToolSkin::ChangeTool(ToolMode changed) {
    // A hidden tool can skip the change, as OnEnable applies the skin in use when it shows.
    if (changed == mode && gameObject()->activeInHierarchy()) Apply();
}

void ToolSkin::Apply() {
    const std::string id = SkinPrefs::IdInUse(mode);
    if (id.empty()) return;  // no skin chosen: the tool keeps its own pictures
    auto catalogue = CosmeticAppearance::Load();
    if (!catalogue) return;
    auto pictures = catalogue->GetSprite(mode, id);
    if (pictures.empty()) return;
    for (size_t i = 0; i < spriteRenderer.size(); ++i) {
        engine::SpriteRenderer* part = spriteRenderer[i].get();
        if (!part) continue;
        // With three parts and two pictures, parts 0 and 1 are dressed and part 2 is hidden.
        // Enabling matters when an earlier skin had hidden the part.
        if (i < pictures.size()) {
            part->sprite = pictures[i];
            part->SetEnabled(true);
        } else {
            part->SetEnabled(false);
        }
    }
}

void RegisterToolSkinTypes() { engine::TypeRegistry::Register<ToolSkin>("ToolSkin"); }

}  // namespace salon
