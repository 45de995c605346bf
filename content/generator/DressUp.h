#pragma once
// The final dress-up of a face: the ornaments it can wear (objects under
// "Face/Dress" with their pictures) and the face's list of them.
#include "FaceRecipe.h"
#include "Picture.h"

namespace salon::gen {

class FaceBuilder;

void BuildDressUp(FaceBuilder& face, const FaceRecipe& recipe, const Output& out);

}  // namespace salon::gen
