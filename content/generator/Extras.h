#pragma once
// The groups of content beyond the faces: interface art, tool pictures and
// icons, sounds and the generated data files.
#include <functional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Picture.h"

namespace salon::gen {

struct ContentGroup {
    std::string name;
    std::function<void(const Output&)> run;
};

std::vector<ContentGroup> ExtraGroups(const CatalogueUse& use);

}  // namespace salon::gen
