#include "app/autoplay/ToolStrategy.h"

namespace salon::autoplay {

std::vector<std::unique_ptr<ToolStrategy>> ToolStrategies() {
    std::vector<std::unique_ptr<ToolStrategy>> all;
    return all;
}

}  // namespace salon::autoplay
