// salon_face_preview: composes a face template from its layers into one PNG,
// the way the game draws it (active objects, enabled renderers, sorting
// order), for reviewing the art.
//
//   salon_face_preview <content dir> <FaceType> <out.png> [options]
//     --done              the finished look (cleaned, foundation, make-up)
//     --eyes half|full|closed
//     --show PATTERN      force objects active ("*" matches one path segment)
//     --hide PATTERN      force objects inactive
//     --enable PATTERN / --disable PATTERN   force renderers on or off
//     --ppu N             pixels per world unit (default 70)
//     --view X0 Y0 X1 Y1  the world rectangle to show
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Empty segments are kept: "" gives one empty segment and "a/" gives "a" and "", because the loop
// still runs when start equals the size.
std::vector<std::string> Split(const std::string& p) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        if (slash == std::string::npos) slash = p.size();
        out.push_back(p.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

bool Matches(const std::string& pattern, const std::string& path) {
    auto a = Split(pattern), b = Split(path);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != "*" && a[i] != b[i]) return false;
    return true;
}

struct Rules {
    std::vector<std::pair<std::string, bool>> active, enabled;  // later rules win
    // Each match overwrites the one before, which is how the last rule wins; an empty result means
    // no rule matched and the prefab's own flag stands.
    std::optional<bool> Active(const std::string& path) const {
        std::optional<bool> r;
        for (auto& [p, v] : active)
            if (Matches(p, path)) r = v;
        return r;
    }
    std::optional<bool> Enabled(const std::string& path) const {
        std::optional<bool> r;
        for (auto& [p, v] : enabled)
            if (Matches(p, path)) r = v;
        return r;
    }
};

// One sprite to paint, with its centre and scale already in world terms; seq is its place in the
// tree walk and settles ties in order.
struct Drawn {
    int order;
    int seq;
    std::string sprite;
    double x, y, sx, sy;
};

// Goes depth first, handing each child its parent's world position and scale. With a parent at x 2
// and scale 0.5, a child at local x 3 lands at 2 + 3 * 0.5 = 3.5.
void Walk(const Json& node, const std::string& path, double px, double py, double psx, double psy, const Rules& rules,
          std::vector<Drawn>& out, int& seq) {
    bool active = node.value("active", true);
    if (auto r = rules.Active(path)) active = *r;
    // Leaving here drops the whole subtree, so showing a child has no effect while one of its
    // ancestors is inactive.
    if (!active) return;
    double lx = 0, ly = 0, lsx = 1, lsy = 1;
    if (node.contains("position")) {
        lx = node["position"][0];
        ly = node["position"][1];
    }
    if (node.contains("scale")) {
        lsx = node["scale"][0];
        lsy = node["scale"][1];
    }
    double x = px + lx * psx, y = py + ly * psy, sx = psx * lsx, sy = psy * lsy;
    if (node.contains("components"))
        for (const Json& c : node["components"]) {
            if (c.value("type", "") != "SpriteRenderer") continue;
            bool enabled = c.value("enabled", true);
            // Rules name objects, not components, so one rule switches every SpriteRenderer on the
            // object.
            if (auto r = rules.Enabled(path)) enabled = *r;
            if (enabled) out.push_back({c.value("sortingOrder", 0), seq++, c.value("sprite", ""), x, y, sx, sy});
        }
    if (node.contains("children"))
        for (const Json& child : node["children"]) {
            std::string name = child.value("name", "");
            // The root is walked with an empty path, so its own name is never part of a path and
            // patterns begin at its children.
            Walk(child, path.empty() ? name : path + "/" + name, x, y, sx, sy, rules, out, seq);
        }
}

// Appends ordinary rules, so the place of --done on the command line counts: a later --show or
// --hide overrides it, an earlier one loses wherever both match.
void AddDone(Rules& r) {
    auto show = [&](const std::string& p) { r.active.push_back({p, true}); };
    auto hide = [&](const std::string& p) { r.active.push_back({p, false}); };
    hide("Face/Cleanup");
    hide("Face/EYE/*/*/Black");
    hide("Face/EYE/*/*/LastContour");
    hide("Face/Skin/ThinFace");
    hide("Face/Skin/FatFace");
    show("Face/Skin/Foundation/LiquidFoundationFace");
    show("Face/Skin/Foundation/DefaultFoundationFace");
    show("Face/Skin/FoundationEar");
    show("Face/Skin/Neck/Neck");
    show("Face/Skin/Blush/Blush");
    show("Face/Nose/M_Nose");
    show("Face/Nose/G_Nose");
    show("Face/Eyebrow/*/Brow");
    hide("Face/Mouth/Open");
    hide("Face/Mouth/Close");
    show("Face/Mouth/M_Open");
    // All three lids get the make-up, whichever one is open. Each level is shown in turn because
    // Walk stops at the first inactive object on the way down.
    for (const char* lid : {"HalfOpen", "FullOpen", "Closed"}) {
        std::string c = std::string("Face/EYE/*/") + lid + "/Contour";
        show(c);
        show(c + "/EyeShadow");
        show(c + "/EyeShadow/EyeShadow");
        show(c + "/Eyeliner");
        show(c + "/Eyeliner/Eyelash");
        show(c + "/Eyeliner/Silkworm");
    }
    // Only the outer Eyeball's renderer goes off; the object stays active, since hiding it would
    // take the inner Eyeball away too.
    r.enabled.push_back({"Face/EYE/*/Eyeball", false});
    r.enabled.push_back({"Face/EYE/*/Eyeball/Eyeball", true});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: salon_face_preview <content dir> <FaceType> <out.png> [options]\n");
        return 2;
    }
    std::string dir = argv[1], face = argv[2], outFile = argv[3];
    Rules rules;
    double ppu = 70;
    std::string eyes;
    double x0 = -4.2, x1 = 4.2, y0 = -6.6, y1 = 6.4;
    for (int i = 4; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value it returns, so the loop does not read that value as an option.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--done") AddDone(rules);
        else if (a == "--eyes") eyes = next();
        else if (a == "--show") rules.active.push_back({next(), true});
        else if (a == "--hide") rules.active.push_back({next(), false});
        else if (a == "--enable") rules.enabled.push_back({next(), true});
        else if (a == "--disable") rules.enabled.push_back({next(), false});
        else if (a == "--ppu") ppu = std::stod(next());
        else if (a == "--view") {
            x0 = std::stod(next());
            y0 = std::stod(next());
            x1 = std::stod(next());
            y1 = std::stod(next());
        }
    }
    // Added after all options are read, so --eyes beats any --show or --hide on the lids wherever
    // it stood. Any value but "full" or "closed" means half open.
    if (!eyes.empty()) {
        std::string on = eyes == "full" ? "FullOpen" : (eyes == "closed" ? "Closed" : "HalfOpen");
        for (const char* lid : {"HalfOpen", "FullOpen", "Closed"})
            rules.active.push_back({std::string("Face/EYE/*/") + lid, on == lid});
        // Hiding the outer object also removes what lies under it, so no eyeball is drawn with
        // closed lids.
        if (eyes == "closed") rules.active.push_back({"Face/EYE/*/Eyeball", false});
    }
    std::ifstream in(dir + "/Prefab/Face/" + face + ".prefab");
    if (!in) {
        std::fprintf(stderr, "no template for %s\n", face.c_str());
        return 1;
    }
    Json root;
    in >> root;
    std::vector<Drawn> drawn;
    int seq = 0;
    Walk(root, "", 0, 0, 1, 1, rules, drawn, seq);
    // Lower sorting orders are painted first and end up underneath; equal ones keep tree order, so
    // a parent lies below its children.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });

    // The default view of 8.4 x 13 units at 70 pixels per unit gives a picture of 588 x 910.
    int w = int((x1 - x0) * ppu), h = int((y1 - y0) * ppu);
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(img);
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(bg, 0, 1.0, 0.93, 0.95);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.93, 0.9, 1.0);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    std::map<std::string, cairo_surface_t*> cache;
    int missing = 0;
    for (const Drawn& d : drawn) {
        auto it = cache.find(d.sprite);
        if (it == cache.end()) {
            std::string file = dir + "/" + d.sprite + ".png";
            cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
            // Cairo reports a failed load through the surface's status, not a null pointer, and
            // even that surface has to be destroyed. The null cached in its place makes later
            // layers skip the picture, so it is reported and counted once.
            if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "missing picture %s\n", file.c_str());
                ++missing;
                cairo_surface_destroy(s);
                s = nullptr;
            }
            it = cache.emplace(d.sprite, s).first;
        }
        if (!it->second) continue;
        int sw = cairo_image_surface_get_width(it->second), sh = cairo_image_surface_get_height(it->second);
        cairo_save(cr);
        // World y points up and image y down, hence y1 - d.y. In the default view the world origin
        // falls on pixel (294, 448).
        cairo_translate(cr, (d.x - x0) * ppu, (y1 - d.y) * ppu);
        // At scale 1, 100 picture pixels cover one world unit, so at 70 pixels per unit a picture
        // 200 wide is drawn 140 wide.
        cairo_scale(cr, d.sx * ppu / 100.0, d.sy * ppu / 100.0);
        // Comes after the scaling so that the shift is in the picture's own pixels, which puts its
        // centre on the layer's position.
        cairo_translate(cr, -sw / 2.0, -sh / 2.0);
        cairo_set_source_surface(cr, it->second, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Undoes this layer's transforms, which would otherwise add up from one layer to the next.
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(img, outFile.c_str());
    cairo_surface_destroy(img);
    for (auto& [k, s] : cache)
        if (s) cairo_surface_destroy(s);
    std::printf("%zu layers, %d missing\n", drawn.size(), missing);
    // The PNG is written even when pictures are missing; only the exit code and the count tell.
    return missing ? 1 : 0;
}
