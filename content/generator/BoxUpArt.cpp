// The box-up mini-game's content. Each stage is a box whose floor is a grid
// of cells and a set of pieces that tile it exactly; every piece is drawn
// (and given a collider) a little inside its cells, so a packed box leaves a
// thin gap between neighbours and along the walls.
#include "BoxUpArt.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Paint.h"
#include "PrefabNode.h"
#include "TipCanvas.h"

namespace salon::gen {

using namespace art;

namespace {

constexpr double kCell = 0.55;        // world units per cell
constexpr double kInset = 0.07;       // a piece's outline inside its cells
constexpr int kCols = 8, kRows = 5;   // the floor of every box
constexpr double kInnerW = kCols * kCell, kInnerH = kRows * kCell;
constexpr double kInnerX = 0.0, kInnerY = 3.3;  // centre of the box floor (world)
constexpr double kWall = 0.3;

// Floors as letters: each letter one piece, '.' never used (the box is full).
struct Stage {
    const char* rows[kRows];
};
const Stage kStages[] = {
    {{"AAABBBBB", "AAABBBBB", "AAABBBBB", "AAACCCCC", "AAACCCCC"}},
    {{"AACCCCCB", "AADDCDDB", "AADDDDDB", "AADDDDDB", "AAAAABBB"}},
    {{"AABBBBCC", "AABDDBCC", "AEEDDFFC", "AEEEFFFC", "AAEEFFCC"}},
};

const Rgba kPieceColours[] = {Hex(0xF7A8C4), Hex(0xA8E6CF), Hex(0xC9B6F2),
                              Hex(0xFFD3A5), Hex(0xA8D8F7), Hex(0xFFE98A)};

struct GridPt {
    int x, y;  // cell corners, y down
    bool operator<(const GridPt& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const GridPt& o) const { return x == o.x && y == o.y; }
};

struct Piece {
    char letter;
    std::vector<std::pair<int, int>> cells;  // (col, row)
    int minC = 99, minR = 99, maxC = -1, maxR = -1;
    std::vector<Pt> outline;  // world units around the piece's centre, y up
    double w() const { return (maxC - minC + 1) * kCell; }
    double h() const { return (maxR - minR + 1) * kCell; }
    // The piece's centre on the box floor when packed (world).
    Pt packedAt() const {
        return {kInnerX - kInnerW / 2 + (minC + maxC + 1) * kCell / 2, kInnerY + kInnerH / 2 - (minR + maxR + 1) * kCell / 2};
    }
};

// The outline of a set of cells (one piece, no holes), clockwise on a y-down
// grid, straight runs merged.
std::vector<GridPt> TraceCells(const std::vector<std::pair<int, int>>& cells) {
    std::set<std::pair<GridPt, GridPt>> edges;
    for (auto [c, r] : cells) {
        const GridPt a{c, r}, b{c + 1, r}, d{c + 1, r + 1}, e{c, r + 1};
        for (auto edge : {std::pair{a, b}, std::pair{b, d}, std::pair{d, e}, std::pair{e, a}}) {
            auto back = std::pair{edge.second, edge.first};
            if (edges.count(back))
                edges.erase(back);
            else
                edges.insert(edge);
        }
    }
    std::map<GridPt, GridPt> next;
    for (const auto& [from, to] : edges) next[from] = to;
    std::vector<GridPt> loop;
    if (next.empty()) return loop;
    GridPt at = next.begin()->first;
    for (size_t guard = 0; guard <= next.size(); ++guard) {
        loop.push_back(at);
        at = next[at];
        if (at == loop.front()) break;
    }
    std::vector<GridPt> corners;
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const GridPt p = loop[(i + n - 1) % n], q = loop[i], s = loop[(i + 1) % n];
        const bool straight = (p.x == q.x && q.x == s.x) || (p.y == q.y && q.y == s.y);
        if (!straight) corners.push_back(q);
    }
    return corners;
}

std::vector<Piece> PiecesOf(const Stage& stage) {
    std::map<char, Piece> byLetter;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const char l = stage.rows[r][c];
            Piece& p = byLetter[l];
            p.letter = l;
            p.cells.push_back({c, r});
            p.minC = std::min(p.minC, c);
            p.maxC = std::max(p.maxC, c);
            p.minR = std::min(p.minR, r);
            p.maxR = std::max(p.maxR, r);
        }
    std::vector<Piece> out;
    for (auto& [l, p] : byLetter) {
        const std::vector<GridPt> g = TraceCells(p.cells);
        const size_t n = g.size();
        const double cx = (p.minC + p.maxC + 1) / 2.0, cy = (p.minR + p.maxR + 1) / 2.0;
        for (size_t i = 0; i < n; ++i) {
            // Each corner moves inward by the inset from both of its edges
            // (the inward side of a clockwise y-down edge d is (-d.y, d.x)).
            const GridPt a = g[(i + n - 1) % n], b = g[i], c = g[(i + 1) % n];
            const double d1x = (b.x > a.x) - (b.x < a.x), d1y = (b.y > a.y) - (b.y < a.y);
            const double d2x = (c.x > b.x) - (c.x < b.x), d2y = (c.y > b.y) - (c.y < b.y);
            const double gx = (b.x - cx) * kCell + kInset * (-d1y - d2y);
            const double gy = (b.y - cy) * kCell + kInset * (d1x + d2x);
            p.outline.push_back({gx, -gy});  // world: y up
        }
        out.push_back(std::move(p));
    }
    return out;
}

// A picture path in face pixels (y down) from a world outline.
void OutlinePath(cairo_t* cr, const std::vector<Pt>& outline) {
    cairo_new_path(cr);
    for (size_t i = 0; i < outline.size(); ++i) {
        const double x = outline[i].x * 100, y = -outline[i].y * 100;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void DrawPiece(cairo_t* cr, const Piece& p, Rgba colour) {
    const double top = -p.h() * 50, bottom = p.h() * 50;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    OutlinePath(cr, p.outline);
    FillVertical(cr, top, Shade(colour, 0.25), bottom, Shade(colour, -0.06));
    Stroke(cr, Shade(colour, -0.45), 3.5);
    cairo_new_path(cr);
    // A soft dot in every cell, like a gift wrap, and a gloss along the top.
    const double cx = (p.minC + p.maxC + 1) / 2.0, cy = (p.minR + p.maxR + 1) / 2.0;
    for (auto [c, r] : p.cells) {
        const double x = (c + 0.5 - cx) * kCell * 100, y = (r + 0.5 - cy) * kCell * 100;
        cairo_new_path(cr);
        if ((c + r) % 2 == 0)
            Heart(cr, x, y, 16);
        else
            Ellipse(cr, x, y, 7, 7);
        FillFlat(cr, Hex(0xFFFFFF, 0.55));
    }
    FillEllipse(cr, p.outline.front().x * 100 + 22, -p.outline.front().y * 100 + 12, 12, 5, Hex(0xFFFFFF, 0.6));
}

// The open box seen from above: cardboard walls round a pale floor with a
// faint grid, and flaps folded out.
void DrawOpenBox(cairo_t* cr) {
    const double w = kInnerW * 100, h = kInnerH * 100, t = kWall * 100;
    const Rgba card = Hex(0xE9B98E), dark = Shade(card, -0.4);
    // Flaps.
    for (int side = 0; side < 2; ++side) {
        const double y0 = side == 0 ? -h / 2 - t : h / 2 + t;
        const double dir = side == 0 ? -1 : 1;
        PolygonPath(cr, {{-w / 2 - t + 6, y0}, {-w / 2 + 10, y0 + dir * 42}, {w / 2 - 10, y0 + dir * 42},
                         {w / 2 + t - 6, y0}});
        FillAndStroke(cr, Shade(card, 0.12), dark, 3);
    }
    ShadedBox(cr, -w / 2 - t, -h / 2 - t, w + 2 * t, h + 2 * t, 18, Shade(card, 0.1), Shade(card, -0.1), dark, 4);
    cairo_new_path(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    FillVertical(cr, -h / 2, Hex(0xFFF4EA), h / 2, Hex(0xF8E2D0));
    Stroke(cr, Shade(card, -0.25), 3);
    cairo_set_line_width(cr, 1.2);
    Source(cr, Hex(0xE3C4AA, 0.7));
    for (int c = 1; c < kCols; ++c) {
        cairo_move_to(cr, -w / 2 + c * kCell * 100, -h / 2);
        cairo_line_to(cr, -w / 2 + c * kCell * 100, h / 2);
    }
    for (int r = 1; r < kRows; ++r) {
        cairo_move_to(cr, -w / 2, -h / 2 + r * kCell * 100);
        cairo_line_to(cr, w / 2, -h / 2 + r * kCell * 100);
    }
    cairo_stroke(cr);
}

// The same box closed, with a lid and a ribbon bow.
void DrawClosedBox(cairo_t* cr) {
    const double w = kInnerW * 100 + 2 * kWall * 100 + 16, h = kInnerH * 100 + 2 * kWall * 100 + 16;
    const Rgba card = Hex(0xE9B98E), dark = Shade(card, -0.4), ribbon = Hex(0xF06C9B);
    ShadedBox(cr, -w / 2, -h / 2, w, h, 20, Shade(card, 0.18), Shade(card, -0.08), dark, 4);
    cairo_new_path(cr);
    cairo_rectangle(cr, -22, -h / 2, 44, h);
    cairo_rectangle(cr, -w / 2, -22, w, 44);
    FillFlat(cr, ribbon);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        SmoothClosed(cr, {{0, 0}, {side * 70.0, -60}, {side * 110.0, -10}, {side * 70.0, 40}});
        FillAndStroke(cr, Shade(ribbon, 0.1), Shade(ribbon, -0.35), 3);
    }
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, 22, 20);
    FillAndStroke(cr, Shade(ribbon, -0.1), Shade(ribbon, -0.35), 3);
    for (int i = 0; i < 4; ++i) Sparkle(cr, -w / 2 + 40 + i * (w - 80) / 3, -h / 2 - 30 + (i % 2) * 12, 16, Hex(0xFFF6C8));
}

// A pastel table top behind the play area.
void DrawTable(cairo_t* cr) {
    const double w = 700, h = 1240;
    cairo_new_path(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    FillVertical(cr, -h / 2, Hex(0xFDEEF4), h / 2, Hex(0xF6DCE8));
    cairo_new_path(cr);
    for (int i = -8; i <= 8; ++i) {
        cairo_rectangle(cr, i * 44.0 - 10, -h / 2, 20, h);
    }
    FillFlat(cr, Hex(0xFFFFFF, 0.22));
}

Json Polygon(const std::vector<Pt>& pts) {
    Json points = Json::array();
    for (const Pt& p : pts) points.push_back({p.x, p.y});
    return Json{{"type", "PolygonCollider2D"}, {"points", points}, {"isTrigger", true}};
}

std::vector<Pt> RectPts(double w, double h) { return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}; }

// World units (y up) to the generator's face pixels (y down).
double Px(double x) { return x * 100; }
double Py(double y) { return -y * 100; }

void WriteStage(const Output& out, int number, const Stage& stage, const Placement& openBox,
                const Placement& closedBox) {
    const std::string name = "BoxUpLevel" + std::to_string(number);
    const std::string tex = "Texture/SpecialLevel/BoxUp/Stage" + std::to_string(number) + "/";
    Node root(name);
    root.Add(Json{{"type", "BoxUpLevel"}, {"boxUp", Ref("ClosedBox")}, {"openBox", Ref("Box", "SpriteRenderer")}});

    Node& box = root.At("Box");
    box.Show("Texture/SpecialLevel/BoxUp/OpenBox", openBox, 0);
    box.Pos(Px(kInnerX) + openBox.cx, Py(kInnerY) + openBox.cy);
    Node& inner = root.At("Box/Inner").Pos(Px(kInnerX), Py(kInnerY));
    inner.Add(Json{{"type", "BoxUpBox"}});
    inner.Add(Polygon(RectPts(kInnerW, kInnerH)));
    struct Wall {
        const char* name;
        double x, y, w, h;
    };
    const double ow = kInnerW + 2 * kWall, oh = kInnerH + 2 * kWall;
    const Wall walls[] = {{"WallTop", 0, (kInnerH + kWall) / 2, ow, kWall},
                          {"WallBottom", 0, -(kInnerH + kWall) / 2, ow, kWall},
                          {"WallLeft", -(kInnerW + kWall) / 2, 0, kWall, oh},
                          {"WallRight", (kInnerW + kWall) / 2, 0, kWall, oh}};
    for (const Wall& w : walls) {
        Node& n = root.At(std::string("Box/") + w.name).Pos(Px(kInnerX + w.x), Py(kInnerY + w.y));
        n.Add(Json{{"type", "BoxUpBoxOut"}});
        n.Add(Polygon(RectPts(w.w, w.h)));
    }

    // The pieces wait on the table below the box, in shelves, tallest first.
    std::vector<Piece> pieces = PiecesOf(stage);
    std::vector<size_t> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pieces[a].h() > pieces[b].h(); });
    const double trayLeft = -3.15, trayRight = 3.15, gap = 0.22;
    double x = trayLeft, y = 1.25, shelfH = 0;
    int orderBase = 10;
    for (size_t k : order) {
        const Piece& p = pieces[k];
        if (x + p.w() > trayRight) {
            x = trayLeft;
            y -= shelfH + gap;
            shelfH = 0;
        }
        const double px = x + p.w() / 2, py = y - p.h() / 2;
        x += p.w() + gap;
        shelfH = std::max(shelfH, p.h());

        const std::string pieceName = std::string("Piece") + p.letter;
        const Rgba colour = kPieceColours[(p.letter - 'A') % 6];
        const Placement art = RenderPicture(out, tex + pieceName, [&](cairo_t* cr) { DrawPiece(cr, p, colour); });
        Node& node = root.At("Pieces/" + pieceName).Pos(Px(px), Py(py)).Layer("ClickTrigger");
        node.Add(Json{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"gravityScale", 0}});
        node.Add(Polygon(p.outline));
        node.Add(Json{{"type", "BoxUpObject"}, {"sprite", Ref("Pieces/" + pieceName + "/Art", "SpriteRenderer")}});
        Node& artNode = root.At("Pieces/" + pieceName + "/Art");
        artNode.Show(tex + pieceName, art, orderBase++);
        artNode.Pos(Px(px) + art.cx, Py(py) + art.cy);
    }

    Node& closed = root.At("ClosedBox");
    closed.Show("Texture/SpecialLevel/BoxUp/ClosedBox", closedBox, 300);
    closed.Pos(Px(kInnerX) + closedBox.cx, Py(kInnerY) + closedBox.cy);
    closed.Active(false);
    WritePrefab(out, "Prefab/SpecialLevel/BoxUp/" + name, root);
}

}  // namespace

void WriteBoxUpArt(const Output& out) {
    const Placement openBox = RenderPicture(out, "Texture/SpecialLevel/BoxUp/OpenBox", DrawOpenBox);
    const Placement closedBox = RenderPicture(out, "Texture/SpecialLevel/BoxUp/ClosedBox", DrawClosedBox);
    const Placement table = RenderPicture(out, "Texture/SpecialLevel/BoxUp/Table", DrawTable);
    int number = 1;
    for (const Stage& s : kStages) WriteStage(out, number++, s, openBox, closedBox);

    // The level template: the manager and the finger on the root, the table
    // behind, and the place where a stage's layout goes.
    Node root("BoxUp");
    root.Add(Json{{"type", "SpecialLevelBase"}});
    root.Add(Json{{"type", "BoxUpManager"},
                  {"levelParent", Ref("Level", "Transform")},
                  {"levelCount", static_cast<int>(std::size(kStages))},
                  {"pickClip", "Sound/BoxUpPick"},
                  {"packClip", "Sound/BoxUpPack"},
                  {"winClip", "Sound/BoxUpWin"}});
    root.Add(Json{{"type", "BoxUpInputListener"}});
    root.At("Table").Show("Texture/SpecialLevel/BoxUp/Table", table, -100).Pos(table.cx, Py(1.1) + table.cy);
    root.At("Level");
    // The hint line under the top bar.
    AddTipCanvas(root, "BoxUpTip", {1, 660, 44, -152, 26});
    WritePrefab(out, "Prefab/SpecialLevel/BoxUp", root);
}

}  // namespace salon::gen
