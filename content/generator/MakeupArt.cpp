// Mask, strip shine, blush, face gems and face stickers.
#include <cmath>

#include "FaceArt.h"

namespace salon::gen {

using namespace art;

// Builds the drawings for the face make-up. Each drawing method returns a function that reads the
// face's measures when it runs, so the FaceArt object has to outlive it. Positions come mostly
// from those measures, with x 0 on the face's midline, and loops over -1 and 1 mirror a detail to
// both sides. Stud takes its place from StudPositions, so the order of that list fixes which stud
// goes where.
Draw FaceArt::Mask() const {
    return [this](cairo_t* cr) {
        ClipToHead(cr);
        cairo_new_path(cr);
        // Clay over the face, keeping clear of eyes, brows, nostrils and lips.
        cairo_rectangle(cr, -400, s_.topY + 70, 800, 800);
        for (int side : {-1, 1}) {
            Ellipse(cr, side * s_.eyeX, s_.eyeY - 2, s_.eyeW / 2 + 12, s_.eyeH / 2 + 14);
            Pt b = BrowCentre(side);
            Ellipse(cr, b.x, b.y - 2, s_.browLen * 0.62, s_.browThick + 10);
            Ellipse(cr, side * s_.noseW * 0.38, s_.noseY + 6, 9, 6);
        }
        Ellipse(cr, 0, s_.mouthY + 4, s_.mouthW / 2 + 10, (s_.upperLip + s_.lowerLip) / 2 + 10);
        // Under the even-odd rule a point inside the rectangle and one ellipse is counted twice
        // and stays bare, which turns the ellipses into holes. The winding rule could paint them
        // over.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Rgba clay = Hex(0x9ED9B8);
        Source(cr, clay);
        // Keeps the path, because the gradient and the outline that follow use the same shape with
        // its holes.
        cairo_fill_preserve(cr);
        FillRadial(cr, 0, s_.cheekY - 40, s_.cheekW * 1.2, Hex(0xC4EDD3, 1), Hex(0x86C9A4, 1));
        cairo_set_line_width(cr, 4);
        Source(cr, Hex(0x6FB28C, 0.8));
        cairo_stroke(cr);
        // Clay texture.
        Random rnd(f_.seed + 600);
        for (int i = 0; i < 160; ++i) {
            cairo_new_path(cr);
            Ellipse(cr, rnd.Range(-s_.cheekW, s_.cheekW), rnd.Range(s_.topY + 80, s_.chinY), rnd.Range(1.5, 3.5),
                    rnd.Range(1.2, 3));
            FillFlat(cr, rnd.Next() < 0.5 ? Hex(0x7DBF99, 0.5) : Hex(0xE4F7EA, 0.6));
        }
        Glow(cr, -s_.cheekW * 0.45, s_.cheekY + 20, 60, 26, Hex(0xFFFFFF, 0.45));
        // Pairs with the state that ClipToHead leaves saved; without it the clip would stay on for
        // later drawing.
        cairo_restore(cr);
    };
}

Draw FaceArt::MaskGlow() const {
    return [this](cairo_t* cr) {
        ClipToHead(cr);
        for (int side : {-1, 1}) Glow(cr, side * 150, s_.cheekY + 70, 70, 40, WithAlpha(f_.skinGlow, 0.55));
        Glow(cr, 0, s_.topY + 120, 120, 50, WithAlpha(f_.skinGlow, 0.45));
        Glow(cr, 0, s_.chinY - 42, 50, 22, WithAlpha(f_.skinGlow, 0.45));
        // Ends the head clip before the sparkles, so one near the edge keeps its points.
        cairo_restore(cr);
        Random rnd(f_.seed + 610);
        for (int i = 0; i < 9; ++i) {
            double x = rnd.Range(-s_.cheekW + 40, s_.cheekW - 40);
            // The first four sparkles go on the forehead and the other five between cheek and jaw,
            // which leaves the band around the eyes free.
            double y = i < 4 ? rnd.Range(s_.topY + 80, s_.browY - 30) : rnd.Range(s_.cheekY + 40, s_.jawY);
            Sparkle(cr, x, y, rnd.Range(4, 8), Hex(0xFFFFFF, 0.9));
        }
    };
}

Pt FaceArt::NoseStripCentre() const { return {0, s_.noseY - 18}; }

Draw FaceArt::StripShine() const {
    return [this](cairo_t* cr) {
        Glow(cr, 0, s_.noseY - 20, s_.noseW * 1.2, 18, WithAlpha(f_.skinGlow, 0.6));
        Sparkle(cr, s_.noseW * 0.7, s_.noseY - 34, 7, Hex(0xFFFFFF, 0.95));
        Sparkle(cr, -s_.noseW * 0.8, s_.noseY - 10, 5, Hex(0xFFFFFF, 0.9));
        Sparkle(cr, s_.noseW * 0.1, s_.noseY - 50, 4, Hex(0xFFFFFF, 0.85));
    };
}

Draw FaceArt::Blush(Look look) const {
    return [this, look](cairo_t* cr) {
        // Keeps the blush 96 pixels inside the cheek's edge but never further out than 150: a
        // cheekW of 220 gives 124, one of 260 gives 150.
        double y = s_.cheekY + 66, x = std::min(150.0, s_.cheekW - 96);
        if (f_.species != Species::Human) {
            y = s_.mouthY - 40;
            x = s_.cheekW * 0.6;
        }
        for (int side : {-1, 1}) {
            if (look.shape == 1) {
                cairo_save(cr);
                cairo_translate(cr, side * (x + 22), y - 10);
                // The sign follows the side, so the outer end of the patch rises on both cheeks.
                // The angle is about 22 degrees.
                cairo_rotate(cr, side * -0.38);
                Glow(cr, 0, 0, 78, 30, look.main);
                cairo_restore(cr);
            } else {
                Glow(cr, side * x, y, 64, 40, look.main);
            }
            // Tiny highlights that read as a fresh glow.
            if (look.shape == 2) {
                // Three hearts at x - 14, x + 2 and x + 18, the middle one 10 pixels lower. The
                // side multiplies the whole sum, so the row is mirrored.
                for (int k = 0; k < 3; ++k) {
                    cairo_new_path(cr);
                    Heart(cr, side * (x - 14 + k * 16), y - 4 + (k % 2) * 10, 5);
                    FillFlat(cr, WithAlpha(look.second, 0.9));
                }
            } else {
                for (int k = 0; k < 3; ++k) {
                    StrokeLine(cr, side * (x - 18 + k * 14), y + 6, side * (x - 12 + k * 14), y - 6,
                               WithAlpha(look.second, 0.65), 2.6);
                }
            }
        }
        cairo_new_path(cr);
    };
}

std::vector<Pt> FaceArt::StudPositions() const {
    double ox = s_.eyeX + s_.eyeW * 0.62, oy = s_.eyeY + 26;
    // Entries 0 and 1, 2 and 3, and 5 and 6 are mirrored pairs; entry 4 stands alone on the
    // midline. Stud wraps its index at 7, so a new entry needs that number changed.
    return {{ox, oy},
            {-ox, oy},
            {s_.eyeX + s_.eyeW * 0.36, s_.eyeY + 60},
            {-(s_.eyeX + s_.eyeW * 0.36), s_.eyeY + 60},
            {0, s_.browY + 30},
            {ox + 10, oy - 42},
            {-(ox + 10), oy - 42}};
}

Draw FaceArt::Stud(int index) const {
    return [this, index](cairo_t* cr) {
        Pt p = StudPositions()[size_t(index) % 7];
        // The kinds go round in threes: 0 crystal, 1 heart, 2 star, 3 crystal. The two studs of a
        // mirrored pair therefore differ.
        int kind = index % 3;
        // Index 4 would come out as a heart (4 % 3 = 1); the single stud on the midline is made a
        // star instead.
        if (index == 4) kind = 2;
        cairo_new_path(cr);
        if (kind == 0) {
            // A faceted crystal.
            Star(cr, p.x, p.y, 10, 7.5, 8);
            Source(cr, Hex(0xDDF2FF));
            cairo_fill_preserve(cr);
            FillRadial(cr, p.x - 3, p.y - 3, 12, Hex(0xFFFFFF, 1), Hex(0x8CC8F0, 1));
            Stroke(cr, Hex(0x5A8CB8), 1.6);
        } else if (kind == 1) {
            Heart(cr, p.x, p.y, 9);
            Source(cr, Hex(0xFF8FB8));
            cairo_fill_preserve(cr);
            FillRadial(cr, p.x - 3, p.y - 3, 12, Hex(0xFFD0E2, 1), Hex(0xE65A90, 1));
            Stroke(cr, Hex(0xB03A68), 1.6);
        } else {
            Star(cr, p.x, p.y, 11, 5, 5);
            Source(cr, Hex(0xFFD45A));
            cairo_fill_preserve(cr);
            FillRadial(cr, p.x - 2, p.y - 3, 12, Hex(0xFFF2B0, 1), Hex(0xE8A820, 1));
            Stroke(cr, Hex(0xA8701A), 1.6);
        }
        cairo_new_path(cr);
        Sparkle(cr, p.x - 3, p.y - 4, 3.5, Hex(0xFFFFFF, 0.95));
    };
}

Draw FaceArt::Tattoo(int index) const {
    return [this, index](cairo_t* cr) {
        // Index 0 sits on the cheek at positive x, 1 on the opposite cheek and 2 on the forehead.
        // The x values are fixed, while the heights follow the face.
        double cx = index == 0 ? 190 : (index == 1 ? -190 : 150);
        double cy = index == 2 ? s_.topY + 130 : s_.cheekY + 100;
        cairo_new_path(cr);
        if (index == 0) {
            Heart(cr, cx, cy, 16);
            Source(cr, Hex(0xFF6F9A, 0.9));
        } else if (index == 1) {
            Star(cr, cx, cy, 17, 7.5, 5);
            Source(cr, Hex(0xFFC83A, 0.95));
        } else {
            // Petals of radius 7 stand 9 pixels from the centre, so neighbours about 10.6 apart
            // overlap into one flower.
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * M_PI / 5;
                Ellipse(cr, cx + std::cos(a) * 9, cy + std::sin(a) * 9, 7, 7);
            }
            Source(cr, Hex(0x9A7CF0, 0.9));
        }
        // Each branch above leaves its path and colour set, and the shared fill and white outline
        // here finish whichever was chosen.
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xFFFFFF, 0.9), 2);
        cairo_new_path(cr);
        if (index == 2) {
            Ellipse(cr, cx, cy, 5, 5);
            FillFlat(cr, Hex(0xFFE27A));
        }
    };
}

}  // namespace salon::gen
