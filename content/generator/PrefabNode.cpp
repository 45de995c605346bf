/*
 * Builds a tree of named objects and writes it as prefab JSON. Nodes hold world values in face
 * pixels, so generator code can place any object without knowing its parents; ToJson walks down
 * the tree and derives local transforms from the parent's world values. Show links the tree to
 * rendered pictures by taking over their Placement.
 */
#include "PrefabNode.h"

#include <cmath>

namespace salon::gen {

namespace {
// Keeps the files short and stable: 4 decimals, no "-0".
double Round4(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    // Negative zero compares equal to 0, so -0.00003, which rounds to -0, comes out as plain 0.
    return r == 0 ? 0.0 : r;
}
}  // namespace

Node& Node::At(const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    Node* child = nullptr;
    for (auto& c : children_)
        if (c->name_ == head) child = c.get();
    if (!child) {
        // Each child is held by its own unique_ptr, so references handed out earlier stay valid
        // when this vector grows.
        children_.push_back(std::make_unique<Node>(head));
        child = children_.back().get();
    }
    return slash == std::string::npos ? *child : child->At(path.substr(slash + 1));
}

Node* Node::Find(const std::string& path) {
    if (path.empty()) return this;
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& c : children_)
        if (c->name_ == head) return slash == std::string::npos ? c.get() : c->Find(path.substr(slash + 1));
    return nullptr;
}

Node& Node::Show(const std::string& path, const Placement& p, int order, bool mirrored) {
    // An empty placement has no file behind it, so the node keeps its transform and gets no
    // sprite.
    if (p.empty) return *this;
    x_ = mirrored ? -p.cx : p.cx;
    y_ = p.cy;
    sx_ = mirrored ? -p.scale : p.scale;
    sy_ = p.scale;
    return SpriteOnly(path, order);
}

Node& Node::SpriteOnly(const std::string& path, int order) {
    // Starts from a fresh SpriteInfo, so an earlier colour, sorting layer or enabled flag goes
    // back to its default.
    SpriteInfo s;
    s.path = path;
    s.order = order;
    sprite_ = s;
    return *this;
}

// Returns the first match, as a pointer into the vector; a later Add may move the elements and
// leave it dangling.
Json* Node::Component(const std::string& type) {
    for (Json& c : components_)
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

Json Node::ToJson(double px, double py, double psx, double psy) const {
    Json j;
    j["name"] = name_;
    if (!active_) j["active"] = false;
    if (layer_ != "Default") j["layer"] = layer_;
    // A child at x 150 under a parent at 50 with scale 2 gets (150 - 50) / 100 / 2 = 0.5 units.
    // Parent scales must not be zero.
    double lx = Round4((x_ - px) / 100.0 / psx);
    double ly = Round4(-(y_ - py) / 100.0 / psy);
    if (lx != 0 || ly != 0) j["position"] = {lx, ly, 0};
    double lsx = Round4(sx_ / psx), lsy = Round4(sy_ / psy);
    if (lsx != 1 || lsy != 1) j["scale"] = {lsx, lsy, 1};
    Json comps = Json::array();
    if (sprite_) {
        Json s;
        s["type"] = "SpriteRenderer";
        s["sprite"] = sprite_->path;
        s["color"] = {sprite_->color[0], sprite_->color[1], sprite_->color[2], sprite_->color[3]};
        s["sortingLayer"] = sprite_->sortingLayer;
        s["sortingOrder"] = sprite_->order;
        s["flipX"] = false;
        s["enabled"] = sprite_->enabled;
        comps.push_back(s);
    }
    for (const Json& c : components_) comps.push_back(c);
    if (!comps.empty()) j["components"] = comps;
    if (!children_.empty()) {
        Json kids = Json::array();
        // Children get the exact world values, not the rounded local ones, so rounding errors
        // don't add up with depth.
        for (const auto& c : children_) kids.push_back(c->ToJson(x_, y_, sx_, sy_));
        j["children"] = kids;
    }
    return j;
}

Json Ref(const std::string& path) { return Json{{"ref", path}}; }
Json Ref(const std::string& path, const std::string& component) {
    return Json{{"ref", path}, {"component", component}};
}
Json RefList(const std::vector<std::string>& paths) {
    Json a = Json::array();
    for (const auto& p : paths) a.push_back(Ref(p));
    return a;
}

void WritePrefab(const Output& out, const std::string& resourcePath, const Node& root) {
    out.WriteText(resourcePath + ".prefab", root.ToJson().dump(1, '\t') + "\n");
}

}  // namespace salon::gen
