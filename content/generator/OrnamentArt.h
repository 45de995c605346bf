#pragma once
// The ornaments of the dress-up, drawn to fit a head, and the list of them.
#include <string>
#include <vector>

#include "FaceRecipe.h"
#include "Picture.h"

namespace salon::gen {

struct OrnamentDef {
    std::string key;        // picture and object name
    std::string type;       // DressUpType name
    int ornamentsId = 0;    // id in the ornament list (0: not listed)
    std::string ambience;   // Ambience name it suits
    int price = 0;          // coins; 0 = free or video
    bool video = false;
};

const std::vector<OrnamentDef>& Ornaments();
// The OrnamentsType the list files a dress-up kind under ("" when unlisted).
std::string OrnamentListType(const std::string& dressUpType);

// Draws ornament `key` on a head of shape `s` (face space). `side` is used
// by earrings only.
Draw OrnamentDrawing(const FaceShape& s, Species species, const std::string& key, int side = 1);
// The ornament's icon: the piece as worn; headwear on the crown of a pastel
// head.
Draw OrnamentIconDrawing(const FaceShape& s, const std::string& key);

}  // namespace salon::gen
