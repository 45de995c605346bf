// The hidden-object search's art. Each layout is a cosy salon scene (a
// dressing table, a bathroom shelf, a garden corner) with four small
// articles tucked into it; the task bar below shows the four to find. The
// layouts are interface trees drawn at 1 / 0.27 of their size on screen,
// as the manager shrinks them by 0.27 when it places them.
#include "PickOnArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Paint.h"
#include "PrefabNode.h"
#include "UiTree.h"

namespace salon::gen {

using namespace art;

namespace {

// The trailing slash is there because names are appended directly. kPrefab below has none: it is
// itself the path of the main prefab, and its parts add "/" and their own name.
const std::string kTex = "Texture/SpecialLevel/PickOn/";
const std::string kPrefab = "Prefab/SpecialLevel/PickOn";

// The scene picture on screen (reference pixels) and its layout size.
constexpr int kSceneW = 648, kSceneH = 720;
// Positions and sizes in a layout are divided by this, so the 648 x 720 scene becomes about 2400 x
// 2667 units and comes back to 648 x 720 after the shrink. It has to stay equal to the manager's
// factor.
constexpr double kLayoutScale = 0.27;
// The article functions use fixed coordinates around (64, 64), so changing this number alone crops
// or pads the pictures instead of scaling them.
constexpr int kItem = 128;  // item pictures, pixels

// --- interface trees as prefab JSON ---

// The game's pictures all write their plain white tint.
Json Picture(const std::string& sprite, bool raycast = false) {
    // Raycast is off by default; the scene picture and the hidden articles turn it on because they
    // carry buttons.
    return ImageComponent(sprite, raycast, Rgba{1, 1, 1, 1});
}
// Plain pictures that need no sprite (backgrounds, panels, tiles).
Json Flat(const std::string& texture) {
    // This writes a RawImage that takes a texture, so a node that another component refers to as
    // an Image has to use Picture instead.
    return Json{{"type", "RawImage"}, {"texture", texture}, {"raycastTarget", false}};
}

// --- drawing helpers ---

void Fill(cairo_t* cr, Rgba c) {
    // The path is kept so that Outline can stroke the same shape straight afterwards.
    Source(cr, c);
    cairo_fill_preserve(cr);
}
// Call this last for a shape, with the shape's own fill colour: the line colour is derived by
// darkening it. Stroke keeps the path, so it is cleared here, and the next shape can start without
// picking up this one.
void Outline(cairo_t* cr, Rgba c, double w = 4) {
    Stroke(cr, Shade(c, -0.45), w);
    cairo_new_path(cr);
}
// (x, y) is the top left corner. Any path the caller had begun is dropped, and the path is empty
// again on return, so calls can follow one another freely.
void Blob(cairo_t* cr, double x, double y, double w, double h, double r, Rgba c) {
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h, r);
    FillVertical(cr, y, Shade(c, 0.2), y + h, c);
    Outline(cr, c);
}
// The light spot sits up and to the left of the centre by 0.3 r each way, which makes the disc
// look round. With r = 44 it lies 13.2 pixels off on both axes, and the gradient reaches the plain
// colour 57.2 pixels from it.
void Disc(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r, r);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, Shade(c, 0.35), c);
    Outline(cr, c, 3);
}

// --- the articles (kItem x kItem, drawn around the centre) ---

void DrawLipstick(cairo_t* cr) {
    // The case goes first: the stick painted next ends at y 64, two pixels below the case's top
    // edge, so no gap shows between them.
    Blob(cr, 44, 62, 40, 50, 8, Hex(0xE9B949));
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 64);
    cairo_line_to(cr, 50, 28);
    // The left side ends at y 28 and the right at y 24, which gives the tip its slant.
    cairo_curve_to(cr, 50, 18, 78, 12, 78, 24);
    cairo_line_to(cr, 78, 64);
    cairo_close_path(cr);
    FillVertical(cr, 14, Hex(0xF0607E), 64, Hex(0xC93A5B));
    Outline(cr, Hex(0xC93A5B));
    Sparkle(cr, 60, 36, 6, Hex(0xFFFFFF, 0.9));
}
void DrawComb(cairo_t* cr) {
    Blob(cr, 16, 40, 96, 26, 10, Hex(0x8FC7F0));
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        // Teeth start at x 20 to 100 in steps of 10, the last ending at 106, inside the handle's
        // 16 to 112. They begin at y 62, above the handle's lower edge at 66, so they join it.
        RoundRect(cr, 20 + i * 10, 62, 6, 34, 3);
        Fill(cr, Hex(0x8FC7F0));
        Outline(cr, Hex(0x8FC7F0), 2);
    }
}
void DrawRing(cairo_t* cr) {
    cairo_new_path(cr);
    // Both ellipses belong to one path. Under the even-odd rule the inner one becomes a hole, and
    // Outline then strokes both edges of the band at once.
    Ellipse(cr, 64, 78, 32, 30);
    Ellipse(cr, 64, 78, 22, 20);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Fill(cr, Hex(0xF2C94C));
    // The fill rule is part of the context's state and outlasts the path, so it is put back before
    // the gem and anything later is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Outline(cr, Hex(0xF2C94C), 3);
    PolygonPath(cr, {{64, 24}, {82, 40}, {64, 56}, {46, 40}});
    Fill(cr, Hex(0x9FE6F5));
    Outline(cr, Hex(0x6EC6DA), 3);
    Sparkle(cr, 58, 36, 7, Hex(0xFFFFFF));
}
void DrawPerfume(cairo_t* cr) {
    Blob(cr, 56, 18, 16, 18, 4, Hex(0xD9A8E8));
    cairo_new_path(cr);
    Ellipse(cr, 64, 76, 38, 36);
    FillRadial(cr, 52, 64, 50, Hex(0xFBE3FF), Hex(0xC88BE0, 0.95));
    Outline(cr, Hex(0xB57ACB));
    Sparkle(cr, 50, 64, 8, Hex(0xFFFFFF));
}
void DrawDuck(cairo_t* cr) {
    cairo_new_path(cr);
    Ellipse(cr, 60, 84, 42, 28);
    Fill(cr, Hex(0xFFD84D));
    Outline(cr, Hex(0xFFD84D));
    Disc(cr, 78, 46, 22, Hex(0xFFD84D));
    cairo_new_path(cr);
    Ellipse(cr, 102, 50, 12, 6);
    Fill(cr, Hex(0xFF9A3C));
    Outline(cr, Hex(0xFF9A3C), 3);
    FillEllipse(cr, 82, 42, 4, 5, Hex(0x4A2C3A));
}
void DrawToothbrush(cairo_t* cr) {
    cairo_save(cr);
    // Moving the origin to the centre before turning makes the brush rotate about the middle of
    // the picture; the other order would swing it off centre. The coordinates below are therefore
    // relative to (64, 64). The angle of -0.6 radians, about -34 degrees, lifts the head on the
    // right, as y points down.
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, -0.6);
    Blob(cr, -54, -8, 84, 16, 8, Hex(0x7FD6B5));
    Blob(cr, 26, -12, 30, 12, 4, Hex(0xFFFFFF));
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // Bristles run from x 28 to 54, within the head's 26 to 56, and end at y -12, exactly on
        // the head's top edge.
        RoundRect(cr, 28 + i * 5.5, -26, 4, 14, 2);
        Fill(cr, Hex(0x9ED8FF));
        Outline(cr, Hex(0x9ED8FF), 1.5);
    }
    // Drops the shift and the turn, so later drawing uses picture coordinates again.
    cairo_restore(cr);
}
void DrawSoap(cairo_t* cr) {
    Blob(cr, 22, 50, 84, 50, 20, Hex(0xF7A8C8));
    for (auto [x, y, r] : {std::tuple{40.0, 40.0, 10.0}, {62.0, 30.0, 13.0}, {86.0, 42.0, 9.0}}) {
        cairo_new_path(cr);
        Ellipse(cr, x, y, r, r);
        FillAndStroke(cr, Hex(0xE8F7FF, 0.8), Hex(0x9CC9E6), 2);
        // FillAndStroke keeps its path, so the bubble is cleared here and does not linger after
        // the last pass.
        cairo_new_path(cr);
    }
}
void DrawNailPolish(cairo_t* cr) {
    Blob(cr, 50, 14, 28, 40, 6, Hex(0x5B4A6B));
    // The bottle's top at y 52 covers the last two pixels of the cap, which ends at 54.
    Blob(cr, 32, 52, 64, 60, 18, Hex(0xE84D8A));
    Sparkle(cr, 48, 72, 8, Hex(0xFFFFFF));
}
void DrawBow(cairo_t* cr) {
    // The side's sign mirrors each loop about x = 64. A loop starts and ends at the knot and
    // reaches x 10 or 118; the disc painted last hides the point where the two meet.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 64, 64);
        cairo_curve_to(cr, 64 + side * 20, 30, 64 + side * 56, 30, 64 + side * 54, 64);
        cairo_curve_to(cr, 64 + side * 56, 98, 64 + side * 20, 98, 64, 64);
        Fill(cr, Hex(0xFF7FA8));
        Outline(cr, Hex(0xFF7FA8));
    }
    Disc(cr, 64, 64, 12, Hex(0xFF5C8F));
}
void DrawSunglasses(cairo_t* cr) {
    // The bridge comes first because the lenses, spanning x 10 to 62 and 66 to 118, are meant to
    // cover its ends and leave just the middle showing.
    StrokeLine(cr, 44, 56, 84, 56, Hex(0x5B4A6B), 6);
    cairo_new_path(cr);
    for (double cx : {36.0, 92.0}) {
        cairo_new_path(cr);
        RoundRect(cr, cx - 26, 50, 52, 36, 14);
        FillVertical(cr, 50, Hex(0x6A5A8C), 86, Hex(0x2E2445));
        Outline(cr, Hex(0x6A5A8C));
        Sparkle(cr, cx - 10, 60, 5, Hex(0xFFFFFF, 0.8));
    }
}
void DrawHandMirror(cairo_t* cr) {
    // The rim is painted over the handle: it reaches down to y 84 while the handle starts at 72,
    // so the two look joined.
    Blob(cr, 56, 72, 16, 48, 8, Hex(0xC9A0DC));
    cairo_new_path(cr);
    Ellipse(cr, 64, 46, 36, 38);
    Fill(cr, Hex(0xC9A0DC));
    Outline(cr, Hex(0xC9A0DC));
    cairo_new_path(cr);
    Ellipse(cr, 64, 46, 27, 29);
    FillRadial(cr, 54, 36, 36, Hex(0xFFFFFF), Hex(0xBFE6F5));
    cairo_new_path(cr);
    Sparkle(cr, 54, 36, 8, Hex(0xFFFFFF));
}
void DrawHairClip(cairo_t* cr) {
    cairo_new_path(cr);
    Star(cr, 64, 64, 44, 20, 5, 0);
    FillRadial(cr, 56, 54, 50, Hex(0xFFF2A8), Hex(0xFFC93C));
    Outline(cr, Hex(0xFFC93C));
    Sparkle(cr, 58, 56, 7, Hex(0xFFFFFF));
}

// The name is both the picture's file name and the key by which a scene's Hidden entry refers to
// the article.
struct Article {
    const char* name;
    void (*draw)(cairo_t*);
};
// A name used in Scenes() has to appear here with the same spelling, or a layout would point at a
// picture that is not written by WritePickOnArt. The order has no effect on the layouts.
const Article kArticles[] = {
    {"Lipstick", DrawLipstick},     {"Comb", DrawComb},
    {"Ring", DrawRing},             {"Perfume", DrawPerfume},
    {"Duck", DrawDuck},             {"Toothbrush", DrawToothbrush},
    {"Soap", DrawSoap},             {"NailPolish", DrawNailPolish},
    {"Bow", DrawBow},               {"Sunglasses", DrawSunglasses},
    {"HandMirror", DrawHandMirror}, {"HairClip", DrawHairClip},
};

// --- the scenes (kSceneW x kSceneH, y down) ---

void SceneFrame(cairo_t* cr) {
    // Has to come last in a scene, so the border lies over everything. The box is the same one
    // Backdrop clips to, and that clip is still active, so just the inner 4 pixels of the 8 pixel
    // line show.
    cairo_new_path(cr);
    RoundRect(cr, 4, 4, kSceneW - 8, kSceneH - 8, 36);
    Stroke(cr, Hex(0xE39AB5), 8);
    cairo_new_path(cr);
}
// Clips to the scene's rounded frame and paints the wall behind it all, from
// `top` at the top edge to `bottom` at y1.
void Backdrop(cairo_t* cr, Rgba top, double y1, Rgba bottom) {
    cairo_new_path(cr);
    RoundRect(cr, 4, 4, kSceneW - 8, kSceneH - 8, 36);
    // cairo_clip also empties the path, so the rectangle below stands alone. The clip stays on for
    // the rest of the scene and trims whatever crosses the rounded edge, which is why Backdrop has
    // to be the first call.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kSceneW, kSceneH);
    FillVertical(cr, 0, top, y1, bottom);
    cairo_new_path(cr);
}

void DrawVanity(cairo_t* cr) {
    Backdrop(cr, Hex(0xFFE4EE), kSceneH, Hex(0xFBD0E0));
    // Twelve stripes fill the width, the last starting at x 594. FillFlat clears the path, so each
    // rectangle starts from an empty one.
    for (int x = 0; x < kSceneW; x += 54) {
        cairo_rectangle(cr, x, 0, 22, 470);
        FillFlat(cr, Hex(0xFFFFFF, 0.35));
    }
    // The mirror with its lights.
    cairo_new_path(cr);
    // The frame is a full ellipse; the glass painted over it is 26 pixels smaller in both radii,
    // and what remains visible is the rim.
    Ellipse(cr, 324, 230, 170, 190);
    Fill(cr, Hex(0xE9C27A));
    Outline(cr, Hex(0xE9C27A), 6);
    cairo_new_path(cr);
    Ellipse(cr, 324, 230, 144, 164);
    FillRadial(cr, 270, 160, 230, Hex(0xFFFFFF), Hex(0xC8E8F4));
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        // The lamps run left to right over an arc from 18 to 162 degrees. For i = 0 the centre is
        // about (138, 205); for i = 4, at 90 degrees, it is (324, 60). The sine is subtracted
        // because y points down.
        const double a = M_PI * (0.1 + 0.8 * i / 8.0);
        Disc(cr, 324 - 196 * std::cos(a), 230 - 210 * std::sin(a) + 40, 12, Hex(0xFFF4B8));
    }
    // The table and its drawer.
    Blob(cr, 20, 440, 608, 60, 20, Hex(0xF4B6C9));
    Blob(cr, 60, 496, 528, 210, 16, Hex(0xF7C6D5));
    Blob(cr, 120, 540, 180, 70, 14, Hex(0xFBD9E4));
    Blob(cr, 348, 540, 180, 70, 14, Hex(0xFBD9E4));
    Disc(cr, 210, 575, 10, Hex(0xE9C27A));
    Disc(cr, 438, 575, 10, Hex(0xE9C27A));
    // A vase of flowers and a jewel box.
    Blob(cr, 500, 350, 70, 96, 26, Hex(0x9ED8E6));
    for (auto [x, y] : {std::pair{510.0, 320.0}, {540.0, 296.0}, {570.0, 322.0}}) {
        Disc(cr, x, y, 22, Hex(0xFF9AB8));
        Disc(cr, x, y, 8, Hex(0xFFE27A));
    }
    Blob(cr, 90, 380, 120, 66, 12, Hex(0xC7A6E8));
    Blob(cr, 84, 366, 132, 24, 10, Hex(0xB592DC));
    // No cairo_new_path is needed first, since Blob leaves the path empty.
    Heart(cr, 150, 412, 28);
    Fill(cr, Hex(0xFF8FB1));
    Outline(cr, Hex(0xFF8FB1), 2);
    SceneFrame(cr);
}

void DrawBathroom(cairo_t* cr) {
    Backdrop(cr, Hex(0xE2F4FB), kSceneH, Hex(0xCDEAF6));
    // 648 is nine times 72, so the first and last lines fall on the picture's edges; taking off
    // 1.5 centres each 3 pixel line on its step.
    for (int x = 0; x <= kSceneW; x += 72) {
        cairo_rectangle(cr, x - 1.5, 0, 3, 520);
        FillFlat(cr, Hex(0xB6DCEB));
    }
    for (int y = 0; y <= 520; y += 72) {
        cairo_rectangle(cr, 0, y - 1.5, kSceneW, 3);
        FillFlat(cr, Hex(0xB6DCEB));
    }
    // The shelf with bottles.
    Blob(cr, 60, 220, 340, 22, 10, Hex(0xF3D9B1));
    // All three bottles end at y 222, two pixels into the shelf that starts at 220. The gap
    // between x 204 and 300 leaves room for the hidden soap at x 235.
    Blob(cr, 90, 140, 50, 82, 18, Hex(0xA8E0C8));
    Blob(cr, 160, 160, 44, 62, 14, Hex(0xFFC3D5));
    Blob(cr, 300, 120, 60, 102, 22, Hex(0xC8B8F0));
    // A towel on its rail.
    Blob(cr, 440, 110, 160, 14, 7, Hex(0xD2D7E0));
    Blob(cr, 456, 118, 128, 200, 18, Hex(0xFFB7C9));
    for (int i = 0; i < 3; ++i) Blob(cr, 456, 270 + i * 14, 128, 6, 3, Hex(0xFFFFFF));
    // The bathtub with its foam.
    Blob(cr, 40, 470, 568, 200, 60, Hex(0xFFFFFF));
    Blob(cr, 90, 660, 30, 40, 10, Hex(0xE9C27A));
    Blob(cr, 528, 660, 30, 40, 10, Hex(0xE9C27A));
    // The fixed seed gives the same foam on every run. Changing it, the ranges or the order of the
    // draws moves the bubbles.
    Random rnd(7);
    for (int i = 0; i < 16; ++i) {
        // The values are drawn strictly as x, y, then r. The y range straddles the tub's rim at
        // 470, so the foam spills over it.
        const double x = rnd.Range(70, 580), y = rnd.Range(440, 490), r = rnd.Range(16, 30);
        cairo_new_path(cr);
        Ellipse(cr, x, y, r, r);
        FillAndStroke(cr, Hex(0xF4FBFF), Hex(0xC3E2F0), 2.5);
        cairo_new_path(cr);
    }
    SceneFrame(cr);
}

void DrawGarden(cairo_t* cr) {
    Backdrop(cr, Hex(0xCDEBFF), 420, Hex(0xF4FBFF));
    Disc(cr, 540, 90, 44, Hex(0xFFE27A));
    for (auto [x, y] : {std::pair{120.0, 100.0}, {300.0, 70.0}}) {
        cairo_new_path(cr);
        // Two overlapping ellipses in one path are filled in one go and read as a single cloud.
        Ellipse(cr, x, y, 60, 26);
        Ellipse(cr, x + 40, y - 14, 40, 28);
        FillFlat(cr, Hex(0xFFFFFF));
    }
    // Grass, a tree and a bench.
    GroundPath(cr, kSceneW, kSceneH, 420, {200, 380}, {420, 440}, 400);
    // The gradient starts at 380, the height of the skyline's upper control point, rather than at
    // the skyline's left end at 420.
    FillVertical(cr, 380, Hex(0xA8E29A), kSceneH, Hex(0x7CC878));
    cairo_new_path(cr);
    Blob(cr, 100, 250, 44, 200, 18, Hex(0xC99A72));
    // The crown is painted after the trunk, whose top at y 250 disappears behind the largest disc,
    // which reaches down to 290.
    for (auto [x, y, r] : {std::tuple{122.0, 200.0, 90.0}, {70.0, 250.0, 60.0}, {180.0, 250.0, 64.0}})
        Disc(cr, x, y, r, Hex(0x8FD47E));
    Blob(cr, 330, 470, 250, 24, 10, Hex(0xF3C48B));
    Blob(cr, 330, 420, 250, 22, 10, Hex(0xF3C48B));
    Blob(cr, 350, 490, 20, 80, 8, Hex(0xD9A36B));
    Blob(cr, 540, 490, 20, 80, 8, Hex(0xD9A36B));
    Random rnd(5);
    for (int i = 0; i < 14; ++i) {
        const double x = rnd.Range(30, 620), y = rnd.Range(580, 690);
        // Colours alternate with i. The centre has to follow its petals, or the larger disc would
        // cover it.
        Disc(cr, x, y, 12, i % 2 ? Hex(0xFFB3CB) : Hex(0xFFF1A8));
        Disc(cr, x, y, 4, Hex(0xFFC93C));
    }
    SceneFrame(cr);
}

// Positions match the scene drawing's own coordinates, so an article can be placed by reading them
// off the draw function. WriteLayout does the conversion to layout units.
struct Hidden {
    const char* article;
    double x, y;  // centre in scene pixels, y down
    double size;  // on screen, reference pixels
};
// The place in the list decides the level number, and the name decides the picture's file name.
struct Scene {
    const char* name;
    void (*draw)(cairo_t*);
    std::vector<Hidden> items;
};

const std::vector<Scene>& Scenes() {
    // Built once on the first call and then shared by reference. WritePickOnArt writes one layout
    // per entry and WriteTemplate takes its levelCount from the size, so adding a scene here
    // updates both.
    static const std::vector<Scene> scenes = {
        {"Vanity", DrawVanity, {{"Lipstick", 250, 470, 64}, {"Comb", 470, 640, 70}, {"Ring", 150, 330, 56},
                                {"Perfume", 560, 230, 62}}},
        {"Bathroom", DrawBathroom, {{"Duck", 330, 455, 66}, {"Toothbrush", 520, 370, 70}, {"Soap", 235, 185, 60},
                                    {"NailPolish", 110, 600, 58}}},
        {"Garden", DrawGarden, {{"Bow", 120, 190, 56}, {"Sunglasses", 450, 450, 72}, {"HandMirror", 590, 560, 60},
                                {"HairClip", 260, 640, 56}}},
    };
    return scenes;
}

void WriteLayout(const Output& out, int number, const Scene& s) {
    const std::string picture = kTex + "Scene/" + s.name;
    // The picture is rendered at its screen size; just the layout's rectangles are enlarged by k.
    RenderCanvas(out, picture, kSceneW, kSceneH, s.draw);
    const double k = 1.0 / kLayoutScale;
    Json items = Json::array();
    for (const Hidden& h : s.items) {
        // Moves the origin from the top left corner to the centre and turns y upwards. The
        // lipstick at (250, 470) gives (-74 / 0.27, -110 / 0.27), about (-274, -407), and its size
        // of 64 becomes about 237.
        const double x = (h.x - kSceneW / 2.0) * k, y = (kSceneH / 2.0 - h.y) * k;
        items.push_back(Obj(h.article, Json::array({RectAt(0.5, 0.5, x, y, h.size * k, h.size * k),
                                                    Picture(kTex + "Item/" + h.article, true),
                                                    Json{{"type", "Button"}}})));
    }
    // The root takes raycasts and has a button of its own besides those on the articles, so a
    // press elsewhere on the scene is received too.
    Json root = Obj("PickOnLevel" + std::to_string(number),
                    Json::array({RectAt(0.5, 0.5, 0, 0, kSceneW * k, kSceneH * k), Picture(picture, true),
                                 Json{{"type", "Button"}}, Json{{"type", "PickOnPic"}}}),
                    items);
    // Numbers start at 1, in line with the LevelID that WriteTemplate sets.
    WriteTree(out, kPrefab + "/PoLevel/PickOnLevel" + std::to_string(number), root);
}

// The task icon: a round white tile with the article's picture in it.
void WriteTaskItem(const Output& out) {
    RenderCanvas(out, kTex + "TaskTile", 120, 120, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 4, 4, 112, 112, 30);
        FillAndStroke(cr, Hex(0xFFFFFF), Hex(0xE7A1BC), 5);
    });
    // At 90 units inside the 110 unit tile, the icon leaves a margin of 10 on each side. The
    // "Icon" reference below is this node's name, so the two have to change together.
    Json icon = Obj("Icon", Json::array({RectAt(0.5, 0.5, 0, 0, 90, 90), Picture("")}));
    Json root = Obj("TaskItem",
                    Json::array({RectAt(0.5, 0.5, 0, 0, 110, 110), Flat(kTex + "TaskTile"),
                                 Json{{"type", "PickOnTaskItem"}, {"icon", Json{{"ref", "Icon"}, {"component", "Image"}}}}}),
                    Json::array({icon}));
    WriteTree(out, kPrefab + "/TaskItem", root);
}

// Renders the shared pictures first, then builds the tree from the leaves up, as each parent takes
// its finished children. References are node paths below the root, such as "Canvas/WrongTip/Ring",
// so renaming or moving a node means changing the references to it as well.
void WriteTemplate(const Output& out) {
    RenderCanvas(out, kTex + "Backdrop", 360, 640, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 360, 640);
        FillVertical(cr, 0, Hex(0xFFF0F5), 640, Hex(0xFFDCE8));
        cairo_new_path(cr);
        Random rnd(3);
        for (int i = 0; i < 26; ++i)
            Sparkle(cr, rnd.Range(10, 350), rnd.Range(10, 630), rnd.Range(4, 9), Hex(0xFFFFFF, 0.8));
    });
    // Shown at 600 x 140, twice its pixel size, so the proportions hold.
    RenderCanvas(out, kTex + "Bar", 300, 70, [](cairo_t* cr) {
        ShadedBox(cr, 3, 3, 294, 64, 30, Hex(0xFFD3E2), Hex(0xF7B3CB), Hex(0xE08AAB), 4);
    });
    RenderCanvas(out, kTex + "TipPanel", 320, 120, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 4, 4, 312, 112, 40);
        FillAndStroke(cr, Hex(0xFFFFFF, 0.95), Hex(0xF08080), 5);
    });
    // Stroked without a fill, so the middle stays open for the cross. Radius 26 plus half the line
    // comes to 30, just inside the 32 available.
    RenderCanvas(out, kTex + "TipRing", 64, 64, [](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 32, 32, 26, 26);
        Stroke(cr, Hex(0xF06C7C), 8);
    });
    RenderCanvas(out, kTex + "Cross", 64, 64, [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 20);
        cairo_line_to(cr, 44, 44);
        // A second move starts a separate line; drawing on from (44, 44) would join the two
        // strokes along one side.
        cairo_move_to(cr, 44, 20);
        cairo_line_to(cr, 20, 44);
        Stroke(cr, Hex(0xF06C7C), 8);
    });

    const Rgba ink = Hex(0x8A3A5C);
    // The ring fills as the tip's second runs (the tip makes it a radial fill).
    Json ring = Obj("Ring", Json::array({RectAt(0.5, 0.5, -105, 0, 64, 64), Picture(kTex + "TipRing")}),
                    Json::array({Obj("Cross", Json::array({Stretch(), Flat(kTex + "Cross")}))}));
    // The text spans x -65 to 145, clear of the ring, which ends at -73, and inside the panel's
    // half width of 160.
    Json tipText = TextObj("Text", RectAt(0.5, 0.5, 40, 0, 210, 90), "PickOnWrong", 34, Hex(0xD9475B));
    // The tip is centred at y 90 like the level, so it appears over the middle of the scene.
    // cdImage asks for an Image on the ring, which is why the ring is made with Picture and not
    // Flat.
    Json tip = Obj("WrongTip",
                   Json::array({RectAt(0.5, 0.5, 0, 90, 320, 120), Flat(kTex + "TipPanel"),
                                Json{{"type", "PickOnWrongTip"}, {"cdImage", Json{{"ref", "Canvas/WrongTip/Ring"},
                                                                                   {"component", "Image"}}}}}),
                   Json::array({ring, tipText}));
    // The line spans y 455 to 515, just above the level area, whose top is at 90 + 360 = 450.
    Json task = TextObj("Task", RectAt(0.5, 0.5, 0, 485, 640, 60), "PickOnTask", 36, ink);
    // The bar spans y -460 to -320, leaving 50 units below the level area, which ends at -270. Its
    // barParent refers back to the bar's own node.
    Json bar = Obj("TaskBar", Json::array({RectAt(0.5, 0.5, 0, -390, 600, 140), Flat(kTex + "Bar"),
                                           Json{{"type", "PickOnTaskBar"},
                                                {"barParent", Json{{"ref", "Canvas/TaskBar"}, {"component", "RectTransform"}}},
                                                {"arriveSound", "Sound/PickOnArrive"}}}));
    // The order of the children matters where they overlap: the backdrop comes first, behind the
    // rest, and the tip last, over the level. The Level node is empty here and has the exact size
    // of a layout after shrinking.
    Json canvas = Obj("Canvas",
                      ScreenCanvasComponents(),
                      Json::array({Obj("Backdrop", Json::array({Stretch(), Flat(kTex + "Backdrop")})), task,
                                   Obj("Level", Json::array({RectAt(0.5, 0.5, 0, 90, kSceneW, kSceneH)})), bar, tip}));
    Json root = MiniGameRoot("PickOn",
                             Json{{"type", "PickOnMangager"},
                                  {"canvas", Json{{"ref", "Canvas"}, {"component", "Canvas"}}},
                                  {"LevelID", 1},
                                  {"levelCount", static_cast<int>(Scenes().size())},
                                  {"pickOnTaskBar", Json{{"ref", "Canvas/TaskBar"}, {"component", "PickOnTaskBar"}}},
                                  {"levelParent", Json{{"ref", "Canvas/Level"}}},
                                  {"WoringTip", Json{{"ref", "Canvas/WrongTip"}}},
                                  {"foundSound", "Sound/PickOnFound"},
                                  {"wrongSound", "Sound/PickOnWrong"}},
                             canvas);
    // Written at kPrefab itself, while the task item and the levels go to paths beneath it.
    WriteTree(out, kPrefab, root);
}

}  // namespace

void WritePickOnArt(const Output& out) {
    for (const Article& a : kArticles) RenderCanvas(out, kTex + "Item/" + a.name, kItem, kItem, a.draw);
    // The index counts from 0 and level numbers from 1, hence the added one.
    for (size_t i = 0; i < Scenes().size(); ++i) WriteLayout(out, static_cast<int>(i) + 1, Scenes()[i]);
    WriteTaskItem(out);
    WriteTemplate(out);
}

}  // namespace salon::gen
