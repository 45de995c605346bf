#pragma once
// Dresses a tool in the skin chosen for its kind: the skin's pictures go on
// the tool's parts in order, and parts the skin has no picture for are
// hidden. Applied when the tool shows and whenever a skin of its kind is
// chosen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ToolMode.h"

namespace salon {

class ToolSkin : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderer;  // the tool's parts, in part order
    ToolMode mode = ToolMode::FacialMask;
    FIELDS(spriteRenderer, mode)

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ChangeTool(ToolMode changed);

private:
    void Apply();
    std::uint64_t handle_ = 0;
};

void RegisterToolSkinTypes();

}  // namespace salon
