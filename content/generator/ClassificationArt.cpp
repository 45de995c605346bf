/*
 * Draws the pictures of a game that sorts articles into boxes of their own kind, and writes its
 * prefab and jump clip as JSON. WriteClassificationArt renders the pictures first, then walks
 * kStages and builds a node for each stage, with its boxes, places and articles. Components refer
 * to one another by node path and component type, so a renamed node needs its references changed
 * too. Tags and slants go into the finished JSON tree, so those steps must stay between ToJson and
 * WriteText.
 */
#include "ClassificationArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "BookCaseArt.h"
#include "Paint.h"
#include "PrefabNode.h"

namespace salon::gen {

using namespace art;

namespace {

constexpr const char* kTex = "Texture/SpecialLevel/Classification/";
constexpr const char* kJumpClip = "Animation/SpecialLevel/Classification/ArticleJump";
constexpr double kPlace = 0.72;    // a place's outline, world units
constexpr double kArticle = 0.72;  // an article's picture and hit area
constexpr double kBoxH = 1.5;

// Indexed by kind, as is kBoxTints, so the order must match the cases of DrawArticle. The names
// also become texture file names.
const char* const kKindNames[] = {"Food", "Clothes", "Book", "Plant"};
const uint32_t kBoxTints[] = {0xF9C38B, 0xB9C8F5, 0xF5B8C8, 0xB8E3B0};

// One box and the row of places inside it. The height is not stored here because all boxes share
// kBoxH.
struct BoxPlan {
    int kind;    // ArticleType number
    int places;
    double x, y;  // centre, world
    double w;
};
struct ArticlePlan {
    int kind;
    double x, y, turn;  // world, degrees
};
struct Stage {
    int id;
    std::vector<BoxPlan> boxes;
    std::vector<ArticlePlan> articles;
};

// In each stage the articles of a kind number exactly the places of its box: stage 2 has three
// places each for kinds 2 and 3, and three articles of each. Keep the two lists in step when
// adding a stage, or articles and places no longer pair up.
const std::vector<Stage> kStages = {
    {1,
     {{0, 2, -1.6, -1.6, 2.6}, {1, 2, 1.6, -1.6, 2.6}},
     {{1, -1.9, 4.3, -14}, {0, -0.6, 3.2, 10}, {1, 0.8, 4.5, 18}, {0, 2.0, 3.0, -8}}},
    {2,
     {{2, 3, -1.6, -1.6, 3.0}, {3, 3, 1.6, -1.6, 3.0}},
     {{3, -2.2, 4.6, 12}, {2, -1.0, 3.4, -16}, {2, 0.2, 4.7, 6}, {3, 1.3, 3.3, -10},
      {2, 2.4, 4.5, 20}, {3, -0.4, 2.2, -4}}},
    {3,
     {{0, 2, -2.2, -1.6, 2.0}, {1, 2, 0.0, -1.6, 2.0}, {2, 2, 2.2, -1.6, 2.0}},
     {{2, -2.3, 4.5, 8}, {1, -1.1, 3.3, -12}, {0, 0.1, 4.6, 16}, {2, 1.2, 3.2, -6},
      {0, 2.3, 4.4, 10}, {1, 0.0, 2.1, -18}}},
    {4,
     {{0, 2, -1.6, 0.1, 2.6}, {1, 2, 1.6, 0.1, 2.6}, {2, 2, -1.6, -2.0, 2.6}, {3, 2, 1.6, -2.0, 2.6}},
     {{3, -2.4, 4.8, -10}, {2, -1.2, 3.8, 14}, {1, 0.0, 4.9, -6}, {0, 1.2, 3.8, 12},
      {3, 2.4, 4.8, -16}, {0, -1.8, 2.6, 6}, {2, 0.0, 2.7, -12}, {1, 1.8, 2.6, 18}}},
};

// Nodes are placed at 100 pixels per world unit, while textures are drawn at 200 and shown at
// scale 0.5.
double Px(double worldX) { return worldX * 100.0; }
// World y points up and node y points down, hence the sign: 1.5 becomes -150.
double Py(double worldY) { return -worldY * 100.0; }

// The article pictures, 144 x 144 pixels (twice the world size).
void DrawArticle(cairo_t* cr, int kind) {
    const double c = 72;
    switch (kind) {
        case 0: {  // a cupcake
            PolygonPath(cr, {{30, 74}, {114, 74}, {102, 128}, {42, 128}});
            FillAndStroke(cr, Hex(0xF4A7B9), Hex(0xB45A78), 4);
            cairo_new_path(cr);
            SmoothClosed(cr, {{24, 76}, {40, 40}, {72, 22}, {104, 40}, {120, 76}});
            FillAndStroke(cr, Hex(0xFFF1E0), Hex(0xC9957A), 4);
            FillEllipse(cr, c, 22, 11, 11, Hex(0xE8485E));
            break;
        }
        case 1: {  // a T-shirt
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 22);
            cairo_line_to(cr, 16, 44);
            cairo_line_to(cr, 30, 70);
            cairo_line_to(cr, 42, 62);
            cairo_line_to(cr, 42, 124);
            cairo_line_to(cr, 102, 124);
            cairo_line_to(cr, 102, 62);
            cairo_line_to(cr, 114, 70);
            cairo_line_to(cr, 128, 44);
            cairo_line_to(cr, 94, 22);
            // The neckline runs back to the starting point at (50, 22). Its control points lie at
            // y 38, but the curve itself only dips to y 34, three quarters of the way.
            cairo_curve_to(cr, 88, 38, 56, 38, 50, 22);
            cairo_close_path(cr);
            FillAndStroke(cr, Hex(0x9FC3F7), Hex(0x4A6FA8), 4);
            cairo_new_path(cr);
            Heart(cr, c, 82, 14);
            FillFlat(cr, Hex(0xFFFFFF, 0.85));
            break;
        }
        case 2: {  // a small book
            cairo_new_path(cr);
            RoundRect(cr, 30, 18, 84, 110, 10);
            FillAndStroke(cr, Hex(0xC9A0F0), Hex(0x7A4EA8), 4);
            cairo_new_path(cr);
            cairo_rectangle(cr, 42, 18, 8, 110);
            FillFlat(cr, Hex(0x7A4EA8, 0.6));
            cairo_new_path(cr);
            Star(cr, 80, 66, 18, 8, 5, -M_PI / 2);
            FillFlat(cr, Hex(0xFFE58A));
            break;
        }
        // Takes kind 3 and also any number outside the table. The leaves fan out by angle: at 0.9
        // a leaf's centre lies about 23 pixels to the side at y 41, at 0.3 only 9 pixels to the
        // side at y 35.
        default: {  // a potted plant
            for (double a : {-0.9, -0.3, 0.3, 0.9}) {
                cairo_new_path(cr);
                Ellipse(cr, c + 30 * std::sin(a), 52 - 18 * std::cos(a), 13, 24);
                FillAndStroke(cr, Hex(0x86CF86), Hex(0x3F8A4A), 3);
            }
            PolygonPath(cr, {{38, 78}, {106, 78}, {96, 128}, {48, 128}});
            FillAndStroke(cr, Hex(0xE99A6B), Hex(0xA0553A), 4);
            break;
        }
    }
}

// Works in texture pixels, with hPx 300 for the present kBoxH. The body starts at y 16 and ends at
// 292, which leaves room for its 6 pixel outline at the bottom.
void DrawBox(cairo_t* cr, int kind, double wPx, double hPx) {
    const Rgba tint = Hex(kBoxTints[kind]);
    cairo_new_path(cr);
    RoundRect(cr, 8, 16, wPx - 16, hPx - 24, 26);
    FillSheen(cr, tint, 16, hPx, 0.25, 0.1);
    Stroke(cr, Shade(tint, -0.45), 6);
    // The rim of the open box.
    cairo_new_path(cr);
    RoundRect(cr, 0, 8, wPx, 34, 14);
    FillAndStroke(cr, Shade(tint, -0.12), Shade(tint, -0.45), 5);
    // Its kind as a badge at the bottom.
    cairo_save(cr);
    // At half scale the 144 pixel article becomes 72, so 36 to the left of the middle centres it.
    // In a 300 pixel box the badge spans y 208 to 280, below the places, whose outlines end at y
    // 178.
    cairo_translate(cr, wPx / 2 - 36, hPx - 92);
    cairo_scale(cr, 0.5, 0.5);
    FillEllipse(cr, 72, 72, 70, 70, Hex(0xFFFFFF, 0.8));
    DrawArticle(cr, kind);
    cairo_restore(cr);
}

void WriteArticleJump(const Output& out) {
    using Json = nlohmann::ordered_json;
    // Pairs of time and height: up 0.3 by 0.15 s, down at 0.3 s, then a small second hop of 0.05.
    // The last key falls on the clip's length of 0.45, so the picture ends at rest.
    Json keys = Json::array({Json::array({0.0, 0.0}), Json::array({0.15, 0.3}), Json::array({0.3, 0.0}),
                             Json::array({0.38, 0.05}), Json::array({0.45, 0.0})});
    // The curve moves the child named Picture, not the article itself, so the article's own
    // position and collider stay put during the jump. The child's name here must match the one
    // given to the article's picture node.
    Json clip{{"length", 0.45},
              {"wrapMode", "Once"},
              {"curves", Json::array({Json{{"path", "Picture"}, {"property", "localPosition.y"}, {"keys", keys}}})}};
    out.WriteText(std::string(kJumpClip) + ".anim", clip.dump(1, '\t') + "\n");
}

}  // namespace

void WriteClassificationArt(const Output& out) {
    using Json = nlohmann::ordered_json;
    const std::string tex = kTex;
    for (int k = 0; k < 4; ++k)
        RenderCanvas(out, tex + kKindNames[k], 144, 144, [k](cairo_t* cr) { DrawArticle(cr, k); });
    // The outline takes its size in world units, unlike the pixel sizes passed to RenderCanvas.
    RenderDottedOutline(out, tex + "Place", kPlace, kPlace);
    RenderSortingWallpaper(out, tex + "Wallpaper", 0xCDE7F4);
    WriteDottedLineController(out);
    WriteArticleJump(out);

    Node root("Classification");
    root.At("Wallpaper").Pos(0, Py(1.1)).SpriteOnly(tex + "Wallpaper", -20);
    Json stages = Json::array();
    // Slants are collected by path during the build and applied once the JSON tree exists.
    std::vector<std::pair<std::string, double>> turns;  // article path, degrees
    for (const Stage& stage : kStages) {
        const std::string stageName = "Stage" + std::to_string(stage.id);
        Node& st = root.At(stageName);
        Json boxes = Json::array(), articles = Json::array();
        for (size_t b = 0; b < stage.boxes.size(); ++b) {
            const BoxPlan& plan = stage.boxes[b];
            const std::string boxName = "Box" + std::to_string(b);
            const std::string boxPath = stageName + "/" + boxName;
            // Rounded rather than truncated, since a product such as 2.6 * 200 may land just
            // beside 520 in floating point.
            const int wPx = static_cast<int>(std::lround(plan.w * 200)), hPx = static_cast<int>(std::lround(kBoxH * 200));
            // The width is part of the name because a kind comes in several widths: Food is 520
            // pixels wide in stages 1 and 4 but 400 in stage 3. Boxes of equal kind and width
            // write the same picture again under the same name.
            const std::string pic = tex + "Box" + kKindNames[plan.kind] + std::to_string(wPx);
            RenderCanvas(out, pic, wPx, hPx, [=](cairo_t* cr) { DrawBox(cr, plan.kind, wPx, hPx); });
            Node& box = st.At(boxName);
            box.Pos(Px(plan.x), Py(plan.y));
            // Collider sizes are in world units, while Pos takes pixels.
            box.Add(Json{{"type", "BoxCollider2D"}, {"size", {plan.w, kBoxH}}, {"offset", {0, 0}}, {"isTrigger", true}});
            // Pos gets the same coordinates as the box itself: nested nodes are given positions in
            // the prefab's frame, not offsets from their parent.
            box.At("Picture").Pos(Px(plan.x), Py(plan.y)).Scale(0.5, 0.5).SpriteOnly(pic, 1);
            Json places = Json::array();
            for (int p = 0; p < plan.places; ++p) {
                // Centres the row on the box with a step of 0.84. Two places sit at -0.42 and 0.42
                // from the middle, three at -0.84, 0 and 0.84. With three, the outlines reach 1.2
                // to each side, inside the half width of 1.5.
                const double px = plan.x + (p - (plan.places - 1) / 2.0) * (kPlace + 0.12);
                const double py = plan.y + 0.22;
                const std::string placeName = "Place" + std::to_string(p);
                const std::string placePath = boxPath + "/" + placeName;
                Node& place = box.At(placeName);
                place.Pos(Px(px), Py(py));
                place.Add(Json{{"type", "BoxItem"}, {"state", 0}, {"dottedLine", Ref(placePath + "/Outline", "Animator")}});
                Node& outline = place.At("Outline");
                outline.Pos(Px(px), Py(py)).Scale(0.5, 0.5).SpriteOnly(tex + "Place", 2);
                outline.Add(Json{{"type", "Animator"}, {"runtimeAnimatorController", kDottedLineController}});
                places.push_back(Ref(placePath, "BoxItem"));
            }
            // Added after the loop because it lists the references to all the places.
            box.Add(Json{{"type", "ArticleBox"}, {"BoxType", plan.kind}, {"boxItems", places}});
            boxes.push_back(Ref(boxPath, "ArticleBox"));
        }
        for (size_t a = 0; a < stage.articles.size(); ++a) {
            const ArticlePlan& plan = stage.articles[a];
            const std::string name = "Article" + std::to_string(a);
            const std::string path = stageName + "/" + name;
            Node& art = st.At(name);
            const double y = plan.y - 0.3;  // clear of the tip line
            art.Pos(Px(plan.x), Py(y));
            art.Add(Json{{"type", "BoxCollider2D"}, {"size", {kArticle, kArticle}}, {"offset", {0, 0}}, {"isTrigger", true}});
            art.Add(Json{{"type", "Animation"}, {"clip", kJumpClip}, {"clips", Json::array({kJumpClip})},
                         {"playAutomatically", false}});
            art.Add(Json{{"type", "ArticleItem"},
                         {"articleType", plan.kind},
                         {"_SR", Ref(path + "/Picture", "SpriteRenderer")},
                         {"ani", Ref(path, "Animation")}});
            art.At("Picture").Pos(Px(plan.x), Py(y)).Scale(0.5, 0.5).SpriteOnly(tex + kKindNames[plan.kind], 5);
            articles.push_back(Ref(path, "ArticleItem"));
            turns.emplace_back(path, plan.turn);
        }
        // The level component needs both finished lists, so it follows the box and article loops.
        // Article references keep the order of the table.
        st.Add(Json{{"type", "ClassificationLevel"}, {"levelId", stage.id}, {"articleBoxes", boxes}, {"articleItems", articles}});
        stages.push_back(Ref(stageName, "ClassificationLevel"));
    }
    AddTipCanvas(root, "ClassificationTip", kSortingTip);
    root.Add(Json{{"type", "SpecialLevelBase"}});
    root.Add(Json{{"type", "ClassificationManager"},
                  {"classLevel", stages},
                  {"pickSound", "Sound/BookCasePick"},
                  {"placeSound", "Sound/BookCaseDrop"},
                  {"backSound", "Sound/ClassificationBack"},
                  {"winSound", "Sound/BookCaseWin"},
                  {"tipCanvas", Ref("TipCanvas")}});
    Json tree = root.ToJson();
    TagByName(tree, "Box", "BookLattice");
    TagByName(tree, "Article", "BookCollider");
    // The articles lie about at a slant; they straighten up when picked.
    for (const auto& [path, degrees] : turns) {
        Json* node = &tree;
        size_t start = 0;
        // Follows the path one name at a time: for "Stage1/Article0" it goes from the root to
        // Stage1 and then to Article0. A name that is not found makes node null, which ends the
        // walk and leaves the tree unchanged.
        while (node && start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            Json* next = nullptr;
            if (node->contains("children"))
                for (auto& child : (*node)["children"])
                    if (child["name"] == part) next = &child;
            node = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // The slant is a turn about z in degrees, set on the article node rather than on its
        // picture.
        if (node) (*node)["rotation"] = {0, 0, degrees};
    }
    out.WriteText("Prefab/SpecialLevel/Classification.prefab", tree.dump(1, '\t') + "\n");
}

}  // namespace salon::gen
