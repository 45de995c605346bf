/*
 * Renders the book, case, outline and wallpaper pictures, and writes the jump clip, the outline's
 * animator controller and the prefab that ties them together. WriteBookCaseArt walks the letter
 * grids in kStages and builds a tree of stage, slot, outline and book nodes whose components point
 * at each other by path. One colour number links a letter, its picture and the book's component.
 * Tags come last, by name prefix on the finished JSON, so node names matter to both the paths and
 * the tags.
 */
#include "BookCaseArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "PrefabNode.h"

namespace salon::gen {

using namespace art;

namespace {

constexpr const char* kTex = "Texture/SpecialLevel/BookCase/";
constexpr const char* kJumpClip = "Animation/SpecialLevel/BookCase/BookJump";

// World sizes of the shelf.
constexpr double kSlotW = 0.95, kSlotH = 1.45;  // a slot's trigger area and outline
// Smaller than the slot, so a centred book leaves 0.085 free at each side and 0.075 above and
// below, where the dotted outline shows.
constexpr double kBookW = 0.78, kBookH = 1.3;   // a book's picture and hit area
// Measured centre to centre: slots in a row end up 1.12 - 0.95 = 0.17 apart, and rows 1.9 - 1.45 =
// 0.45 apart.
constexpr double kColumnGap = 1.12, kRowGap = 1.9;
constexpr double kStageCentreY = 0.8;           // the middle of the play area

// The book colours by their number (1 red ... 6 magenta), pastel.
const uint32_t kBookColours[] = {0, 0xF2868F, 0x8FD6A0, 0x8DB8F2, 0xF7D774, 0x84DCE0, 0xE49BE0};

// One stage: rows of slots, a letter per slot ('.' empty; R G B Y C M).
struct Stage {
    int id;
    // The first row sets the column count and the others are read up to it, so all rows of a stage
    // need the same length.
    std::vector<std::string> rows;
};
// Each colour has as many books as a row has slots, so a sorted shelf has
// rows full of one colour and the rest empty; every stage starts unsorted.
const std::vector<Stage> kStages = {
    {1, {"RG.", "G.R", "RG."}},
    {2, {"BYB.", "Y.BY", "BY.."}},
    {3, {"CMR", "R.C", "MC.", "RM."}},
    {4, {"RGBR", "GB.G", "BRG.", "..BR"}},
};

// The number picks the fill colour, the picture and the book's color value; 0 means an empty slot,
// as does any letter not listed.
int ColourNumber(char c) {
    switch (c) {
        case 'R': return 1;
        case 'G': return 2;
        case 'B': return 3;
        case 'Y': return 4;
        case 'C': return 5;
        case 'M': return 6;
        default: return 0;
    }
}

// Face-space pixels (y down) of a world point.
double Px(double worldX) { return worldX * 100.0; }
double Py(double worldY) { return -worldY * 100.0; }

void DrawBook(cairo_t* cr, Rgba c, int variant) {
    // Drawn at twice the world size: 156 x 260 pixels in a 160 x 270 canvas.
    const double x = 4, y = 6, w = 152, h = 258;
    cairo_new_path(cr);
    // The shadow ends at 4 + 4 + 152 = 160 and 6 + 6 + 258 = 270, exactly the canvas edges, so a
    // bigger book or offset would be cut off.
    RoundRect(cr, x + 4, y + 6, w, h, 18);
    FillFlat(cr, Hex(0x6A3A5A, 0.12));
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h, 18);
    FillSheen(cr, c, y, y + h, 0.25, 0.12);
    Stroke(cr, Shade(c, -0.45), 5);
    // Bands across the spine.
    for (double by : {y + 34.0, y + h - 52.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x + 3, by, w - 6, 14);
        FillFlat(cr, WithAlpha(Shade(c, -0.3), 0.9));
        cairo_new_path(cr);
        cairo_rectangle(cr, x + 3, by + 3, w - 6, 3);
        FillFlat(cr, Hex(0xFFFFFF, 0.45));
    }
    // A label with a small emblem that differs by colour.
    cairo_new_path(cr);
    RoundRect(cr, x + 30, y + 80, w - 60, 86, 14);
    FillAndStroke(cr, Hex(0xFFF8F0), Shade(c, -0.35), 3);
    Rgba mark = Shade(c, -0.25);
    // The centre of the label: it starts at y + 80 and is 86 high, so its middle is y + 80 + 43.
    const double mx = x + w / 2, my = y + 123;
    cairo_new_path(cr);
    // Six colours share three emblems: 1 and 4 get the star, 2 and 5 the disc, 3 and 6 the heart.
    switch (variant % 3) {
        case 0: Heart(cr, mx, my, 22); break;
        case 1: Star(cr, mx, my, 24, 11, 5, -M_PI / 2); break;
        default: Ellipse(cr, mx, my, 20, 20); break;
    }
    FillFlat(cr, mark);
    // Gloss along the left edge.
    cairo_new_path(cr);
    RoundRect(cr, x + 12, y + 12, 14, h - 24, 7);
    FillFlat(cr, Hex(0xFFFFFF, 0.35));
}

void DrawCase(cairo_t* cr, int rows, int cols, double wPx, double hPx) {
    const Rgba wood = Hex(0xE8B98F);
    cairo_new_path(cr);
    RoundRect(cr, 8, 8, wPx - 16, hPx - 16, 36);
    FillSheen(cr, wood, 8, hPx, 0.15, 0.08);
    Stroke(cr, Shade(wood, -0.45), 8);
    // The back of each compartment, lighter, with a board under it.
    const double inner = 36;
    // In world units this is kRowGap + 0.14 / rows, close to the spacing of the slots. Changing
    // the inner margin or the case height moves the compartments away from the slots placed over
    // them.
    const double rowH = (hPx - 2 * inner) / rows;
    for (int r = 0; r < rows; ++r) {
        const double top = inner + r * rowH;
        cairo_new_path(cr);
        RoundRect(cr, inner, top + 10, wPx - 2 * inner, rowH - 34, 18);
        FillAndStroke(cr, Hex(0xFBE7D5), Shade(wood, -0.25), 4);
        cairo_new_path(cr);
        // The board starts 2 pixels above the lower edge of the back, hiding it, and ends 4 pixels
        // before the next row begins.
        RoundRect(cr, inner - 12, top + rowH - 26, wPx - 2 * inner + 24, 22, 10);
        FillAndStroke(cr, Shade(wood, -0.12), Shade(wood, -0.45), 4);
    }
    (void)cols;
    // Two small hearts on the crown of the case.
    for (double hx : {wPx * 0.3, wPx * 0.7}) {
        cairo_new_path(cr);
        Heart(cr, hx, 22, 10);
        FillFlat(cr, Hex(0xF49AB4));
    }
}

void WriteBookJump(const Output& out) {
    using Json = nlohmann::ordered_json;
    // Pairs of time and height: up 0.38, down by 0.32 s, then a small 0.06 bounce. The first and
    // last heights are 0, so the picture ends where it rests.
    Json keys = Json::array({Json::array({0.0, 0.0}), Json::array({0.16, 0.38}), Json::array({0.32, 0.0}),
                             Json::array({0.4, 0.06}), Json::array({0.48, 0.0})});
    // The curve moves the Picture child, so the book's own object and its collider stay in the
    // slot during the jump. The length matches the last key's time.
    Json clip{{"length", 0.48},
              {"wrapMode", "Once"},
              {"curves", Json::array({Json{{"path", "Picture"}, {"property", "localPosition.y"}, {"keys", keys}}})}};
    out.WriteText(std::string(kJumpClip) + ".anim", clip.dump(1, '\t') + "\n");
}

}  // namespace

void RenderDottedOutline(const Output& out, const std::string& path, double w, double h) {
    const int wPx = static_cast<int>(std::lround(w * 200)), hPx = static_cast<int>(std::lround(h * 200));
    RenderCanvas(out, path, wPx, hPx, [&](cairo_t* cr) {
        cairo_new_path(cr);
        // The inset of 6 leaves room for the outer half of the 7 pixel stroke, which would
        // otherwise be clipped at the canvas edge.
        RoundRect(cr, 6, 6, wPx - 12, hPx - 12, 26);
        Source(cr, Hex(0xFFFFFF, 0.28));
        // Keeps the path for the dashed stroke below; a plain cairo_fill would clear it.
        cairo_fill_preserve(cr);
        const double dashes[] = {18, 14};
        cairo_set_dash(cr, dashes, 2, 0);
        // White, so that the colour the controller animates on the sprite renderer shows unchanged
        // when multiplied with the picture.
        Stroke(cr, Hex(0xFFFFFF), 7);
        // The dash pattern stays in the cairo context until changed; a count of 0 turns it off for
        // later strokes.
        cairo_set_dash(cr, nullptr, 0, 0);
    });
}

void RenderSortingWallpaper(const Output& out, const std::string& path, unsigned tint) {
    RenderCanvas(out, path, 720, 1280, [tint](cairo_t* cr) {
        const Rgba base = Hex(tint);
        cairo_rectangle(cr, 0, 0, 720, 1280);
        FillVertical(cr, 0, Shade(base, 0.35), 1280, base);
        // Soft stripes and dots, the salon's wallpaper.
        for (int i = 0; i < 9; ++i) {
            cairo_new_path(cr);
            // The ninth stripe runs from 692 to 726, so the canvas edge trims its last 6 pixels.
            cairo_rectangle(cr, i * 84 + 20, 0, 34, 1280);
            FillFlat(cr, Hex(0xFFFFFF, 0.16));
        }
        // The tint is also the seed, so choosing another tint changes where the hearts fall too.
        Random rnd(tint);
        for (int i = 0; i < 40; ++i) {
            cairo_new_path(cr);
            Heart(cr, rnd.Range(20, 700), rnd.Range(20, 1260), rnd.Range(6, 12));
            FillFlat(cr, Hex(0xFFFFFF, 0.22));
        }
        // A floor strip at the bottom.
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 1120, 720, 160);
        // Painted last but only partly opaque, so stripes and hearts below y = 1120 show through
        // faintly.
        FillFlat(cr, WithAlpha(Shade(base, -0.15), 0.6));
    });
}

void TagByName(nlohmann::ordered_json& node, const std::string& prefix, const std::string& tag) {
    // Searching backwards from position 0 can only match at the start of the name, which makes
    // this a case-sensitive prefix test.
    if (node.contains("name") && node["name"].get<std::string>().rfind(prefix, 0) == 0) node["tag"] = tag;
    // Children are visited whether or not their parent matched, since a slot sits under a stage
    // with another name.
    if (node.contains("children"))
        for (auto& child : node["children"]) TagByName(child, prefix, tag);
}

void WriteDottedLineController(const Output& out) {
    using Json = nlohmann::ordered_json;
    // Builds the four colour channels of one clip. Red, green and blue hold still between two
    // equal keys, and only alpha follows the given keys. The last alpha key sets the end time, so
    // the list must not be empty and should end at the clip's length.
    auto colourCurves = [](double r, double g, double b, std::vector<std::pair<double, double>> alpha) {
        Json curves = Json::array();
        double end = alpha.back().first;
        for (auto [prop, v] : std::vector<std::pair<const char*, double>>{{"color.r", r}, {"color.g", g}, {"color.b", b}})
            curves.push_back(Json{{"component", "SpriteRenderer"},
                                  {"property", prop},
                                  {"keys", Json::array({Json::array({0.0, v}), Json::array({end, v})})}});
        Json keys = Json::array();
        for (auto [t, a] : alpha) keys.push_back(Json::array({t, a}));
        curves.push_back(Json{{"component", "SpriteRenderer"}, {"property", "color.a"}, {"keys", keys}});
        return curves;
    };
    Json states = Json::array();
    states.push_back(Json{{"name", "Idle"},
                          {"clip", Json{{"length", 0.1}, {"wrapMode", "Once"},
                                        {"curves", colourCurves(1, 1, 1, {{0, 0.45}, {0.1, 0.45}})}}}});
    // Alpha starts and ends at 0.25, so the loop repeats without a visible jump.
    states.push_back(Json{{"name", "Flicker"},
                          {"clip", Json{{"length", 0.8}, {"wrapMode", "Loop"},
                                        {"curves", colourCurves(1, 1, 1, {{0, 0.25}, {0.4, 1.0}, {0.8, 0.25}})}}}});
    states.push_back(Json{{"name", "Hight"},
                          {"clip", Json{{"length", 0.1}, {"wrapMode", "Once"},
                                        {"curves", colourCurves(1, 0.84, 0.3, {{0, 1.0}, {0.1, 1.0}})}}}});
    Json transitions = Json::array();
    // Each state is entered from any other when the bool of the same name is set, so a name has to
    // match in the states, the parameters and this list.
    for (const char* s : {"Idle", "Flicker", "Hight"})
        transitions.push_back(
            Json{{"from", "AnyState"}, {"to", s}, {"conditions", Json::array({Json{{"parameter", s}, {"mode", "If"}}})}});
    Json controller{{"parameters", Json::array({Json{{"name", "Idle"}, {"type", "Bool"}, {"default", true}},
                                                Json{{"name", "Flicker"}, {"type", "Bool"}},
                                                Json{{"name", "Hight"}, {"type", "Bool"}}})},
                    {"defaultState", "Idle"},
                    {"states", states},
                    {"transitions", transitions}};
    out.WriteText(std::string(kDottedLineController) + ".controller", controller.dump(1, '\t') + "\n");
}

void WriteBookCaseArt(const Output& out) {
    using Json = nlohmann::ordered_json;
    const std::string tex = kTex;
    // Starts at 1 because entry 0 of the colour table stands for an empty slot.
    for (int c = 1; c <= 6; ++c)
        RenderCanvas(out, tex + "Book" + std::to_string(c), 160, 270,
                     [c](cairo_t* cr) { DrawBook(cr, Hex(kBookColours[c]), c); });
    RenderDottedOutline(out, tex + "Slot", kSlotW, kSlotH);
    RenderSortingWallpaper(out, tex + "Wallpaper", 0xF7C9D8);
    WriteDottedLineController(out);
    WriteBookJump(out);

    Node root("BookCase");
    // The last argument sets the drawing order: wallpaper -20, case 0, slot outline 2, book 5.
    root.At("Wallpaper").Pos(0, Py(1.1)).SpriteOnly(tex + "Wallpaper", -20);
    Json stages = Json::array();
    for (const Stage& stage : kStages) {
        const std::string stageName = "Stage" + std::to_string(stage.id);
        const int rows = static_cast<int>(stage.rows.size());
        const int cols = static_cast<int>(stage.rows[0].size());
        Node& st = root.At(stageName);
        // Parents and children are both given full world positions, not offsets from each other,
        // so the case below repeats the stage's centre.
        st.Pos(0, Py(kStageCentreY));
        // The case around the slots, drawn at twice its size.
        const double caseW = cols * kColumnGap + 0.55, caseH = rows * kRowGap + 0.5;
        // Named by grid size alone, so stages with the same rows and columns share one picture.
        const std::string casePic = tex + "Case" + std::to_string(rows) + "x" + std::to_string(cols);
        const int cw = static_cast<int>(std::lround(caseW * 200)), ch = static_cast<int>(std::lround(caseH * 200));
        RenderCanvas(out, casePic, cw, ch, [=](cairo_t* cr) { DrawCase(cr, rows, cols, cw, ch); });
        st.At("Case").Pos(0, Py(kStageCentreY)).Scale(0.5, 0.5).SpriteOnly(casePic, 0);

        Json rowList = Json::array();
        for (int r = 0; r < rows; ++r) {
            Json slots = Json::array();
            // Row 0 is the top one: with three rows the slots sit at y = 2.75, 0.85 and -1.05, the
            // last term lifting each by 0.05.
            const double y = kStageCentreY + (rows - 1) * kRowGap / 2 - r * kRowGap + 0.05;
            for (int c = 0; c < cols; ++c) {
                // Centres the row on x = 0; four columns give -1.68, -0.56, 0.56 and 1.68.
                // Dividing by 2.0 keeps the half step that integer division would drop.
                const double x = (c - (cols - 1) / 2.0) * kColumnGap;
                // Row and column digits are simply joined, which stays unambiguous while both are
                // below 10.
                const std::string slotName = "Slot" + std::to_string(r) + std::to_string(c);
                const std::string slotPath = stageName + "/" + slotName;
                const int colour = ColourNumber(stage.rows[r][c]);
                Node& slot = st.At(slotName);
                slot.Pos(Px(x), Py(y));
                slot.Add(Json{{"type", "BoxCollider2D"}, {"size", {kSlotW, kSlotH}}, {"offset", {0, 0}}, {"isTrigger", true}});
                // The state is 1 for a filled slot and 0 for an empty one. The reference is only a
                // path, so it can name the Outline node before it is added below.
                slot.Add(Json{{"type", "Lattice"},
                              {"state", colour ? 1 : 0},
                              {"dottedLine", Ref(slotPath + "/Outline", "Animator")}});
                Node& outline = slot.At("Outline");
                outline.Pos(Px(x), Py(y)).Scale(0.5, 0.5).SpriteOnly(tex + "Slot", 2);
                outline.Add(Json{{"type", "Animator"}, {"runtimeAnimatorController", kDottedLineController}});
                if (colour) {
                    const std::string bookPath = slotPath + "/Book";
                    Node& book = slot.At("Book");
                    book.Pos(Px(x), Py(y));
                    book.Add(Json{{"type", "BoxCollider2D"}, {"size", {kBookW, kBookH}}, {"offset", {0, 0}}, {"isTrigger", true}});
                    // The clip does not start by itself; BookScript gets a reference to this
                    // component.
                    book.Add(Json{{"type", "Animation"}, {"clip", kJumpClip}, {"clips", Json::array({kJumpClip})},
                                  {"playAutomatically", false}});
                    book.Add(Json{{"type", "BookScript"},
                                  {"color", colour},
                                  {"animator", Ref(bookPath, "Animation")},
                                  {"_SR", Ref(bookPath + "/Picture", "SpriteRenderer")}});
                    book.At("Picture").Pos(Px(x), Py(y)).Scale(0.5, 0.5).SpriteOnly(tex + "Book" + std::to_string(colour), 5);
                    // Needs the Lattice component added above to exist already. Empty slots get no
                    // _book entry at all.
                    slot.Component("Lattice")->operator[]("_book") = Ref(bookPath, "BookScript");
                }
                slots.push_back(Ref(slotPath, "Lattice"));
            }
            // Unity does not serialise a list of lists, so each row is an object holding its own
            // list. Rows run top to bottom, slots left to right.
            rowList.push_back(Json{{"XLa", slots}});
        }
        st.Add(Json{{"type", "BCLevel"}, {"LevelId", stage.id}, {"AllLatticeItem", rowList}});
        stages.push_back(Ref(stageName, "BCLevel"));
    }
    AddTipCanvas(root, "BookCaseTip", kSortingTip);
    Json sprites = Json::array();
    for (int c = 1; c <= 6; ++c) sprites.push_back(Json{{"BookColor", c}, {"sprite", tex + "Book" + std::to_string(c)}});
    root.Add(Json{{"type", "SpecialLevelBase"}});
    root.Add(Json{{"type", "BookCaseManager"},
                  {"isNew", false},
                  {"caseLevels", stages},
                  {"bookSprites", sprites},
                  {"pickSound", "Sound/BookCasePick"},
                  {"dropSound", "Sound/BookCaseDrop"},
                  {"winSound", "Sound/BookCaseWin"},
                  {"tipCanvas", Ref("TipCanvas")}});
    Json tree = root.ToJson();
    // Runs on the finished tree, as nodes added afterwards would stay untagged. Slot00 matches
    // this prefix; its children Outline and Book do not.
    TagByName(tree, "Slot", "BookLattice");
    TagByName(tree, "Book", "BookCollider");
    tree.erase("tag");  // the root's name starts like a book's
    out.WriteText("Prefab/SpecialLevel/BookCase.prefab", tree.dump(1, '\t') + "\n");
}

}  // namespace salon::gen
