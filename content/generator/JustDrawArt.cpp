// The just-draw mini-game's art. Every drawing is a few lines, each traced
// in one stroke: the hint is a soft dashed guide with a green dot where the
// stroke starts, the finished line a bold pastel outline, and after the
// first line the drawing's pale fill shows beneath. The line pictures the
// game reads its points from are the same paths drawn solid.
//
// All pictures of a drawing share one kW x kH canvas, centred, so they lie
// over each other exactly.
#include "JustDrawArt.h"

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

// This prefix ends in a slash and takes names directly. kPrefab has none, because it is also the
// full path of the template itself.
const std::string kTex = "Texture/SpecialLevel/JustDraw/";
const std::string kPrefab = "Prefab/SpecialLevel/JustDraw";

// The paths below are written in these pixels, and their 390 is half of kW, so a new canvas size
// means new path coordinates too.
constexpr int kW = 780, kH = 900;

// --- interface trees as prefab JSON ---

Json Raw(const std::string& texture, bool raycast = false) {
    Json j{{"type", "RawImage"}, {"raycastTarget", raycast}};
    // With no texture the key is left out altogether. The drawing area uses this to have a
    // RawImage that takes pointer hits without a picture of its own.
    if (!texture.empty()) j["texture"] = texture;
    return j;
}

// --- the drawings ---

using PathFn = std::function<void(cairo_t*)>;

// The start is stored separately and not read from the path, so it must be kept equal to the
// path's first point, or the hint's dot will sit away from the line.
struct Line {
    PathFn path;  // the stroke, from its start
    Pt start;
};
// The name doubles as the texture folder, and the order of the lines sets the numbers in the
// picture names.
struct Drawing {
    const char* name;
    Rgba ink;         // the finished lines
    PathFn base;      // the pale fill under them
    std::vector<Line> lines;
};

// Mirrors about x = 390: side 1 gives the left half and -1 the right, where X(80) becomes 700.
// Both halves run from the bottom point up to the notch at y = 310.
void HeartHalf(cairo_t* cr, double side) {
    auto X = [side](double x) { return 390 + side * (x - 390); };
    cairo_move_to(cr, X(390), 800);
    cairo_curve_to(cr, X(180), 640, X(80), 460, X(130), 330);
    cairo_curve_to(cr, X(190), 170, X(360), 160, X(390), 310);
}

void HeartBase(cairo_t* cr) {
    cairo_new_path(cr);
    HeartHalf(cr, 1);
    // Continues from the notch down the right half, with HeartHalf's points mirrored and reversed,
    // for example 420 for X(360). Calling HeartHalf again would start a second subpath at the
    // bottom, so a change to its curve must be repeated here by hand.
    cairo_curve_to(cr, 420, 160, 590, 170, 650, 330);
    cairo_curve_to(cr, 700, 460, 600, 640, 390, 800);
    cairo_close_path(cr);
    FillVertical(cr, 170, Hex(0xFFD6E4), 800, Hex(0xFFB6CE));
    cairo_new_path(cr);
}

// The fill uses the same corners as the lipstick's first two lines, so those lines land on its
// edges.
void LipstickBase(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 290, 420);
    cairo_line_to(cr, 290, 260);
    cairo_curve_to(cr, 290, 200, 460, 150, 490, 200);
    cairo_line_to(cr, 490, 420);
    cairo_close_path(cr);
    FillVertical(cr, 160, Hex(0xFFB3C8), 420, Hex(0xF58FAE));
    cairo_new_path(cr);
    RoundRect(cr, 250, 420, 280, 340, 10);
    FillVertical(cr, 420, Hex(0xFFF0C2), 760, Hex(0xF3D98C));
    cairo_new_path(cr);
}

void MirrorBase(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRect(cr, 340, 540, 100, 290, 40);
    FillVertical(cr, 540, Hex(0xE6D3F5), 830, Hex(0xD3B9EE));
    cairo_new_path(cr);
    // The glass is painted after the handle, whose top at y = 540 reaches 10 units under the
    // circle's lower edge at 550.
    Ellipse(cr, 390, 330, 220, 220);
    FillRadial(cr, 330, 260, 300, Hex(0xFFFFFF), Hex(0xCDEBF7));
    cairo_new_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    // Both control points coincide close to the centre, which pulls each side inward and leaves
    // four sharp points. The path starts at the top point, cy - r.
    cairo_curve_to(cr, cx + r * 0.15, cy - r * 0.15, cx + r * 0.15, cy - r * 0.15, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.15, cx + r * 0.15, cy + r * 0.15, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.15, cx - r * 0.15, cy + r * 0.15, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.15, cx - r * 0.15, cy - r * 0.15, cx, cy - r);
}

const std::vector<Drawing>& Drawings() {
    // Built once on the first call and shared by reference after that. The position in this list
    // becomes the level number.
    static const std::vector<Drawing> drawings = {
        {"Heart",
         Hex(0xF0628C),
         HeartBase,
         {{[](cairo_t* cr) { HeartHalf(cr, 1); }, {390, 800}},
          {[](cairo_t* cr) { HeartHalf(cr, -1); }, {390, 800}},
          {[](cairo_t* cr) {
               cairo_move_to(cr, 200, 380);
               cairo_curve_to(cr, 200, 300, 250, 260, 310, 270);
           },
           {200, 380}}}},
        {"Lipstick",
         Hex(0xD9487A),
         LipstickBase,
         {{[](cairo_t* cr) {
               cairo_move_to(cr, 290, 420);
               cairo_line_to(cr, 290, 260);
               cairo_curve_to(cr, 290, 200, 460, 150, 490, 200);
               cairo_line_to(cr, 490, 420);
           },
           {290, 420}},
          {[](cairo_t* cr) {
               cairo_move_to(cr, 250, 420);
               cairo_line_to(cr, 250, 760);
               cairo_line_to(cr, 530, 760);
               cairo_line_to(cr, 530, 420);
               cairo_line_to(cr, 250, 420);
           },
           {250, 420}},
          {[](cairo_t* cr) {
               cairo_move_to(cr, 250, 580);
               cairo_line_to(cr, 530, 580);
           },
           {250, 580}}}},
        {"Mirror",
         Hex(0x9B6CD6),
         MirrorBase,
         {{[](cairo_t* cr) {
               cairo_new_sub_path(cr);
               // The arc starts at the bottom, (390, 550), and stops 0.05 radians short of a full
               // turn. At radius 220 that leaves about 11 pixels, so the stroke has an end
               // distinct from its start.
               cairo_arc(cr, 390, 330, 220, M_PI / 2, M_PI / 2 + 2 * M_PI - 0.05);
           },
           {390, 550}},
          {[](cairo_t* cr) {
               cairo_move_to(cr, 340, 555);
               cairo_line_to(cr, 340, 790);
               cairo_curve_to(cr, 340, 840, 440, 840, 440, 790);
               cairo_line_to(cr, 440, 555);
           },
           {340, 555}},
          {[](cairo_t* cr) { StarPath(cr, 310, 260, 60); }, {310, 200}}}},
    };
    return drawings;
}

// Renders the fill plus three pictures per line, then writes a prefab whose layers refer to those
// pictures. The number is 1-based and goes into both the root's name and the file name.
void WriteDrawing(const Output& out, int number, const Drawing& d) {
    const std::string folder = kTex + d.name + "/";
    RenderCanvas(out, folder + "Base", kW, kH, d.base);
    Json children = Json::array();
    Json lines = Json::array(), tips = Json::array(), shows = Json::array();
    // Every picture is a hidden layer over the whole canvas, which the game
    // shows through its list of references.
    auto layer = [&](const std::string& name, Json picture, const char* component, Json& refs) {
        // Adding the node and its reference in one place keeps the names in step, as the reference
        // finds the layer by that name.
        children.push_back(
            Obj(name, Json::array({RectAt(0.5, 0.5, 0, 0, kW, kH), std::move(picture)}), Json::array(), false));
        refs.push_back(Ref(name, component));
    };
    // The fill goes first into the shows list, so there Show n sits at index n, whereas Tip n and
    // Line n sit at n - 1 in their own lists.
    layer("Base", ImageComponent(folder + "Base"), "Image", shows);
    for (size_t i = 0; i < d.lines.size(); ++i) {
        const Line& line = d.lines[i];
        const std::string n = std::to_string(i + 1);
        RenderCanvas(out, folder + "Line" + n, kW, kH, [&](cairo_t* cr) {
            cairo_new_path(cr);
            line.path(cr);
            Stroke(cr, Hex(0x333333), 16);
        });
        RenderCanvas(out, folder + "Tip" + n, kW, kH, [&](cairo_t* cr) {
            cairo_new_path(cr);
            line.path(cr);
            const double dash[] = {18, 16};
            cairo_set_dash(cr, dash, 2, 0);
            Stroke(cr, Hex(0xC98FA8, 0.9), 12);
            // Turns dashing off again so that the dot's border is drawn as a solid ring.
            cairo_set_dash(cr, nullptr, 0, 0);
            // Without this the dot's fill would also take in the area enclosed by the guide line.
            cairo_new_path(cr);
            Ellipse(cr, line.start.x, line.start.y, 20, 20);
            FillAndStroke(cr, Hex(0x7ED6A0), Hex(0x4FAF78), 4);
        });
        RenderCanvas(out, folder + "Show" + n, kW, kH, [&](cairo_t* cr) {
            cairo_new_path(cr);
            line.path(cr);
            // Widest first, so each pass leaves a border of the one before: 4 pixels of the first
            // colour and 5 of the ink on either side of the highlight. All three rely on Stroke
            // leaving the path in place.
            Stroke(cr, Shade(d.ink, -0.35), 22);
            Stroke(cr, d.ink, 14);
            Stroke(cr, Shade(d.ink, 0.45), 4);
        });
        layer("Show" + n, ImageComponent(folder + "Show" + n), "Image", shows);
    }
    // Tips and lines get loops of their own so that the children stay grouped by kind: fill,
    // shows, tips, then lines. Three lines make ten layers.
    for (size_t i = 1; i <= d.lines.size(); ++i) {
        const std::string tip = "Tip" + std::to_string(i);
        layer(tip, Raw(folder + tip), "RawImage", tips);
    }
    for (size_t i = 1; i <= d.lines.size(); ++i) {
        const std::string line = "Line" + std::to_string(i);
        layer(line, Raw(folder + line), "RawImage", lines);
    }
    Json root = Obj("JustDrawLevel" + std::to_string(number),
                    Json::array({RectAt(0.5, 0.5, 0, 0, kW, kH),
                                 Json{{"type", "JustDrawPicture"},
                                      {"lineImages", lines},
                                      {"tipImages", tips},
                                      {"showImages", shows}}}),
                    children);
    WriteTree(out, kPrefab + "/Drawing/JustDrawLevel" + std::to_string(number), root);
}

// Writes the scene the drawings are placed in, along with its paper and pen pictures. References
// are paths of object names, so renaming a node here means changing each path that passes through
// it.
void WriteTemplate(const Output& out) {
    RenderCanvas(out, kTex + "Paper", 360, 640, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 360, 640);
        FillVertical(cr, 0, Hex(0xFFF8FB), 640, Hex(0xFCEAF2));
        cairo_new_path(cr);
        for (int y = 24; y < 640; y += 24) {
            cairo_rectangle(cr, 0, y, 360, 1);
            FillFlat(cr, Hex(0xF3CFE0, 0.7));
        }
        // The seed is fixed, so the scatter of hearts does not depend on any recipe.
        Random rnd(9);
        for (int i = 0; i < 14; ++i) {
            cairo_new_path(cr);
            Heart(cr, rnd.Range(10, 350), rnd.Range(10, 630), rnd.Range(6, 11));
            FillFlat(cr, Hex(0xFFC7DA, 0.7));
        }
    });
    RenderCanvas(out, kTex + "Pen", 64, 64, [](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 32, 32, 24, 24);
        FillAndStroke(cr, Hex(0xFFFFFF, 0.7), Hex(0xE08AAB), 4);
    });
    Json task = TextObj("Task", RectAt(0.5, 0.5, 0, 470, 690, 60), "JustDrawTask", 30, Hex(0x8A3A5C));
    // The pen is parked at -10000 on both axes, far outside the canvas, so it stays out of sight
    // until it is moved.
    Json pen =
        Obj("Pen", Json::array({RectAt(0.5, 0.5, -10000, -10000, 64, 64), ImageComponent(kTex + "Pen")}));
    // Stretched over its parent and the only picture set up here with raycastTarget on. It names
    // the empty Drawing node as the root it works with, the same node the manager takes as
    // levelParent.
    Json area = Obj("DrawArea", Json::array({Stretch(), Raw("", true),
                                             Json{{"type", "JustDrawLineTool"},
                                                  {"targetRawImage", Ref("Canvas/DrawArea", "RawImage")},
                                                  {"mouseImage", Ref("Canvas/DrawArea/Pen", "Image")},
                                                  {"drawingRoot", Json{{"ref", "Canvas/Drawing"}}}}}),
                    Json::array({pen}));
    Json canvas = Obj("Canvas",
                      ScreenCanvasComponents(),
                      Json::array({Obj("Backdrop", Json::array({Stretch(), Raw(kTex + "Paper")})), task,
                                   Obj("Drawing", Json::array({RectAt(0.5, 0.5, 0, 0, kW, kH)})), area}));
    Json root = MiniGameRoot("JustDraw",
                             Json{{"type", "JustDrawManager"},
                                  {"canvas", Ref("Canvas", "Canvas")},
                                  {"LevelID", 1},
                                  {"levelCount", static_cast<int>(Drawings().size())},
                                  {"levelParent", Json{{"ref", "Canvas/Drawing"}}},
                                  {"stepSound", "Sound/JustDrawStep"},
                                  {"missSound", "Sound/JustDrawMiss"}},
                             canvas);
    WriteTree(out, kPrefab, root);
}

}  // namespace

void WriteJustDrawArt(const Output& out) {
    // Adding 1 makes the level files start at 1, matching the LevelID the template begins with.
    for (size_t i = 0; i < Drawings().size(); ++i) WriteDrawing(out, static_cast<int>(i) + 1, Drawings()[i]);
    WriteTemplate(out);
}

}  // namespace salon::gen
