#pragma once
// Hairstyles: the part behind the head and the part over the forehead.
#include "FaceArt.h"

namespace salon::gen {

class HairArt {
public:
    explicit HairArt(const FaceRecipe& recipe) : s_(recipe.shape), seed_(recipe.seed) {}
    Draw Back(HairLook look) const;
    Draw Front(HairLook look) const;

private:
    void FillHair(cairo_t* cr, const HairLook& look, double strands) const;
    double SkullTop() const { return s_.topY - 80; }
    double SkullRx() const { return std::max(s_.templeW, s_.cheekW) + 26; }
    double SkullCy() const { return s_.topY + 150; }

    const FaceShape& s_;
    uint32_t seed_;
};

}  // namespace salon::gen
