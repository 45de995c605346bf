#pragma once
// Every picture of one face, drawn in face space from the face's
// description. Sides: +1 is the right side of the screen (x > 0), -1 the
// left; a left picture is the mirror of the right one.
#include "FaceRecipe.h"
#include "Picture.h"
#include "Styles.h"

namespace salon::gen {

enum class Lid { Half, Full, Closed };

// Skin paintings: the untreated base, the liquid-foundation finish, the
// chubby face the face lift slims.
enum class SkinLook { Base, Liquid, Fat };

enum class MouthLook { NaturalSmile, NaturalClosed, LipstickClosed, LipstickOpen, GlossClosed, GlossOpen };

class FaceArt {
public:
    explicit FaceArt(const FaceRecipe& recipe) : f_(recipe), s_(recipe.shape) {}
    const FaceRecipe& Recipe() const { return f_; }
    bool Animal() const { return f_.species != Species::Human; }

    // Head and skin.
    void OutlinePath(cairo_t* cr, bool fat = false) const;
    // Saves the drawing state and clips to the head; the caller restores it.
    void ClipToHead(cairo_t* cr) const;
    void PaintSkin(cairo_t* cr, SkinLook look) const;  // fills the head, clipped and shaded
    Draw Skin(SkinLook look) const;
    Draw SkinFlaws() const;      // redness, spots and dullness the foundation hides
    Draw PowderVeil() const;     // the powder foundation's even, matte finish
    Draw Freckles() const;
    Draw Ear(int side, bool foundation) const;
    Draw EarDirt(int side) const;
    Draw Neck(bool foundation) const;
    Draw Top() const;            // the everyday top the customer arrives in

    // Eyes.
    Pt EyeCentre(int side) const { return {side * s_.eyeX, s_.eyeY}; }
    void OpeningPath(cairo_t* cr, Lid lid) const;  // eye-local, right eye
    void PatchPath(cairo_t* cr) const;             // eye-local, right eye
    void PatchTransform(cairo_t* cr) const;        // eye-local: the patch ellipse as the unit circle
    Draw EyeWhite(int side) const;
    Draw Iris(int side, bool lens, Look look) const;
    Draw LidPicture(int side, Lid lid, SkinLook tone) const;
    Draw Crease(int side, Lid lid) const;
    Draw HeavyLid(int side, Lid lid) const;
    Draw DarkCircle(int side, Lid lid) const;
    Draw Shadow(int side, Lid lid, int layer, Look look) const;
    Draw Liner(int side, Lid lid, Look look) const;
    Draw Lashes(int side, Lid lid, Look look) const;
    Draw Silkworm(int side, Lid lid) const;
    Pt LashLine(int side, Lid lid) const;  // where lash tools snap

    // Brows.
    Draw BrowNatural(int side) const;
    Draw BrowMade(int side, Look look) const;
    Draw StrayBrowHairs(int side) const;
    Draw BrowTrace(int side) const;
    Pt StrayBrowCentre(int side) const;

    // Nose and mouth.
    Draw Nose() const;
    Draw NoseMade(Look highlight) const;
    Draw NoseGloss(Look highlight) const;
    Draw Mouth(MouthLook look, Look lipstick) const;
    Draw Tooth(int side) const;  // a crooked tooth the pliers pull
    Pt ToothCentre(int side) const;

    // What the cleaning tools remove.
    Draw Dirt(int id) const;
    Draw ShaverHair(int id) const;
    Draw BeardHair() const;
    Draw Foam() const;
    Draw NoseHair(int side) const;
    Pt NoseHairCentre(int side) const;
    Draw Blackheads() const;
    Draw CleanPores() const;
    std::vector<Pt> AcnePositions() const;

    // Make-up pictures.
    Draw Mask() const;
    Draw MaskGlow() const;
    Draw StripShine() const;
    Pt NoseStripCentre() const;
    Draw Blush(Look look) const;
    std::vector<Pt> StudPositions() const;
    Draw Stud(int index) const;
    Draw Tattoo(int index) const;
    std::vector<Pt> FoundationSpots() const;

    // Where things are, for anchors and markers.
    Pt MouthCentre() const { return {0, s_.mouthY}; }
    Pt NoseTip() const { return {0, s_.noseY}; }
    Pt BrowCentre(int side) const;
    double HeadTop() const;  // top of the hair or ears

private:
    // Saves the drawing state and enters eye-local space: origin at the eye
    // centre, +x toward the outer corner. The caller restores the state.
    void EnterEye(cairo_t* cr, int side) const;
    void UpperCurve(cairo_t* cr, Lid lid, double lift, bool moveTo) const;
    void LowerCurve(cairo_t* cr, double drop, bool moveTo, bool reverse) const;
    void ClosedCurve(cairo_t* cr, double drop, bool moveTo) const;
    void EraseNearEyes(cairo_t* cr, double feather) const;
    Pt Inner() const;
    Pt Outer() const;
    double UpperHeight(Lid lid) const;
    double LowerDepth() const;
    void LipsPath(cairo_t* cr, double smile, bool upper) const;
    Rgba Ink() const;  // the dark used for lid lines

    const FaceRecipe& f_;
    const FaceShape& s_;
};

}  // namespace salon::gen
