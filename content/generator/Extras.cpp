#include "Extras.h"

namespace salon::gen {

std::vector<ContentGroup> ExtraGroups(const CatalogueUse& use) {
    (void)use;
    return {};
}

}  // namespace salon::gen
