// The shaver and the sprinkler (one class) clear their picture; the beard
// paints its foam onto the picture, then its razor shaves the foam off. All
// three are swept over their picture's unworked texels until the tool's own
// share is reached.
#include "app/autoplay/tools/PictureSweep.h"
#include "app/autoplay/tools/ToolWork.h"
#include "game/tools/Shaver.h"
#include "game/tools/TextureProgress.h"

namespace salon::autoplay {

namespace {

class BladeStrategy : public ToolStrategy {
public:
    bool Handles(ToolMode mode) const override {
        return mode == ToolMode::Shaver || mode == ToolMode::Sprinkler || mode == ToolMode::Beard;
    }

    void Begin(const ToolManager&) override { sweep_.Reset(); }

    void Step(const ToolManager& tool, BotContext& bot) override {
        if (Finished(tool)) {
            bot.finger().Release();
            return;
        }
        PictureView view;
        if (const auto* shaver = dynamic_cast<const Shaver*>(&tool)) {
            view = {&shaver->allcolorOut, shaver->main_tex, shaver->Book.get(), &shaver->modelPos,
                    StampRule::FadeOut};
        } else if (const auto* beard = dynamic_cast<const Beard*>(&tool)) {
            view = {&beard->allcolorOut, beard->main_tex, beard->Book.get(), &beard->modelPos,
                    beard->isOintment ? StampRule::FadeIn : StampRule::Wipe};
        }
        sweep_.Step(tool, view, bot);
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

    std::string Describe(const ToolManager& tool) const override {
        std::string stage;
        if (const auto* beard = dynamic_cast<const Beard*>(&tool)) stage = beard->isOintment ? " foam" : " razor";
        return ToolStrategy::Describe(tool) + stage + ", " + sweep_.Describe();
    }

private:
    PictureSweep sweep_;
};

}  // namespace

std::unique_ptr<ToolStrategy> MakeBladeStrategy() { return std::make_unique<BladeStrategy>(); }

}  // namespace salon::autoplay
