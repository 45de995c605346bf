/*
 * Builds a new set of strategies on each call, one from each family's factory, and hands ownership
 * to the caller, so two lists share no per-tool state.
 */
#include "app/autoplay/ToolStrategy.h"
#include "app/autoplay/tools/ToolWork.h"

namespace salon::autoplay {

std::vector<std::unique_ptr<ToolStrategy>> ToolStrategies() {
    std::vector<std::unique_ptr<ToolStrategy>> all;
    all.push_back(MakeBladeStrategy());
    all.push_back(MakeBrushStrategy());
    all.push_back(MakeTargetStrategy());
    all.push_back(MakeNeedleStrategy());
    all.push_back(MakeEyelashStrategy());
    all.push_back(MakeCorrectStrategy());
    all.push_back(MakeFaceLiftStrategy());
    all.push_back(MakeLiquidFoundationStrategy());
    return all;
}

}  // namespace salon::autoplay
