// The shaver and the sprinkler (one class) clear their picture; the beard
// paints its foam onto the picture, then its razor shaves the foam off. All
// three are swept over their picture's unworked texels until the tool's own
// share is reached.
#include "app/autoplay/tools/PictureSweepStrategy.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/Shaver.h"
#include "game/tools/TextureProgress.h"

namespace salon::autoplay {

namespace {

class BladeStrategy : public PictureSweepStrategy {
public:
    bool Handles(ToolMode mode) const override {
        return mode == ToolMode::Shaver || mode == ToolMode::Sprinkler || mode == ToolMode::Beard;
    }

    bool Finished(const ToolManager& tool) const override {
        if (const auto* shaver = dynamic_cast<const Shaver*>(&tool)) return shaver->isComplete;
        if (const auto* beard = dynamic_cast<const Beard*>(&tool)) return !beard->isOintment && beard->isComplete;
        return false;
    }

    // The cleared share; the beard adds one for its second stage.
    float Progress(const ToolManager& tool) const override {
        if (const auto* shaver = dynamic_cast<const Shaver*>(&tool))
            return TextureProgress::FillingShare(shaver->currentFilling, shaver->AllFilling);
        if (const auto* beard = dynamic_cast<const Beard*>(&tool))
            return (beard->isOintment ? 0.0f : 1.0f) +
                   TextureProgress::FillingShare(beard->_currentFilling, beard->_AllFilling);
        return 0.0f;
    }

protected:
    PictureView View(const ToolManager& tool) const override {
        if (const auto* shaver = dynamic_cast<const Shaver*>(&tool))
            return {&shaver->allcolorOut, shaver->main_tex, shaver->Book.get(), &shaver->modelPos, StampRule::FadeOut};
        if (const auto* beard = dynamic_cast<const Beard*>(&tool))
            return {&beard->allcolorOut, beard->main_tex, beard->Book.get(), &beard->modelPos,
                    beard->isOintment ? StampRule::FadeIn : StampRule::Wipe};
        return {};
    }

    std::string Stage(const ToolManager& tool) const override {
        if (const auto* beard = dynamic_cast<const Beard*>(&tool)) return beard->isOintment ? " foam" : " razor";
        return "";
    }
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeBladeStrategy() { return std::make_unique<BladeStrategy>(); }

}  // namespace salon::autoplay
