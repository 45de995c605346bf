#include "DressUp.h"

#include "FaceBuilder.h"

namespace salon::gen {

void BuildDressUp(FaceBuilder& face, const FaceSpec& spec, const Output& out) {
    (void)face;
    (void)spec;
    (void)out;
}

}  // namespace salon::gen
