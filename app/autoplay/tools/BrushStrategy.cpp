// The facial mask and the brushes of its class reveal their make-up picture
// where they are stroked over it; the tool ends at its kind's share of the
// picture's coloured texels. The sweep strokes back and forth over the
// nearest unpainted part, so the brush leans with each stroke as it would
// under a finger.
#include "app/autoplay/tools/PictureSweepStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/FacialMask.h"
#include "game/tools/TextureProgress.h"

namespace salon::autoplay {

namespace {

class BrushStrategy : public PictureSweepStrategy {
public:
    bool Handles(ToolMode mode) const override {
        switch (mode) {
            case ToolMode::FacialMask:
            case ToolMode::Blush:
            case ToolMode::Foundation:
            case ToolMode::HighLight:
            case ToolMode::EyeShadow:
            case ToolMode::Eyeliner:
            case ToolMode::EyebrowPencil:
            case ToolMode::Lipstick:
            case ToolMode::BlackheadSticker: return true;
            default: return false;
        }
    }

    bool Finished(const ToolManager& tool) const override {
        const auto* mask = dynamic_cast<const FacialMask*>(&tool);
        return mask && mask->isComplete;
    }

    float Progress(const ToolManager& tool) const override {
        const auto* mask = dynamic_cast<const FacialMask*>(&tool);
        return mask ? TextureProgress::FillingShare(mask->currentFilling, mask->AllFilling) : 0.0f;
    }

protected:
    PictureView View(const ToolManager& tool) const override {
        if (const auto* mask = dynamic_cast<const FacialMask*>(&tool))
            return {&mask->allcolorOut, mask->main_tex, mask->Book.get(), &mask->modelPos, StampRule::Reveal};
        return {};
    }
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeBrushStrategy() { return std::make_unique<BrushStrategy>(); }

}  // namespace salon::autoplay
