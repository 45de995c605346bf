#pragma once
// The final dress-up of a face: the ornaments it can wear (objects under
// "Face/Dress" with their pictures) and the face's list of them.
#include "FaceSpec.h"
#include "Picture.h"

namespace salon::gen {

class FaceBuilder;

void BuildDressUp(FaceBuilder& face, const FaceSpec& spec, const Output& out);

}  // namespace salon::gen
