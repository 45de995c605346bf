#pragma once
// A template's object tree as the generator builds it: positions are kept in
// face space (pixels, y down) and in world scale, and turned into the local
// transforms of the prefab format when written.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"

namespace salon::gen {

using Json = nlohmann::ordered_json;

struct SpriteInfo {
    std::string path;
    int order = 0;
    bool enabled = true;
    std::string sortingLayer = "Default";
    double color[4] = {1, 1, 1, 1};
};

class Node {
public:
    explicit Node(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The child at a slash-separated path, created (with its parents) when
    // missing. Children keep the order in which they were first asked for.
    Node& At(const std::string& path);
    Node* Find(const std::string& path);
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    Node& Active(bool a) {
        active_ = a;
        return *this;
    }
    bool IsActive() const { return active_; }
    Node& Layer(std::string l) {
        layer_ = std::move(l);
        return *this;
    }
    // World position in face pixels (y down) and world scale.
    Node& Pos(double x, double y) {
        x_ = x;
        y_ = y;
        return *this;
    }
    Node& Scale(double sx, double sy) {
        sx_ = sx;
        sy_ = sy;
        return *this;
    }
    double X() const { return x_; }
    double Y() const { return y_; }

    // Shows a rendered picture: the object moves to the picture's centre and
    // takes its scale (mirrored when asked).
    Node& Show(const std::string& path, const Placement& p, int order, bool mirrored = false);
    Node& SpriteOnly(const std::string& path, int order);
    SpriteInfo* Sprite() { return sprite_ ? &*sprite_ : nullptr; }
    Node& Add(Json component) {
        components_.push_back(std::move(component));
        return *this;
    }
    Json* Component(const std::string& type);

    // The prefab JSON of this object and its subtree; parentX/Y and parent
    // scales are the parent's world values.
    Json ToJson(double parentX = 0, double parentY = 0, double parentSx = 1, double parentSy = 1) const;

    // Visits every object with its path relative to the start.
    template <class F>
    void Walk(F&& f, const std::string& prefix = "") {
        for (auto& c : children_) {
            std::string p = prefix.empty() ? c->name_ : prefix + "/" + c->name_;
            f(p, *c);
            c->Walk(f, p);
        }
    }

private:
    std::string name_;
    bool active_ = true;
    std::string layer_ = "Default";
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1;
    std::optional<SpriteInfo> sprite_;
    std::vector<Json> components_;
    std::vector<std::unique_ptr<Node>> children_;
};

// {"ref": path} and {"ref": path, "component": type}.
Json Ref(const std::string& path);
Json Ref(const std::string& path, const std::string& component);
Json RefList(const std::vector<std::string>& paths);

// Writes a tree as a prefab file "<resourcePath>.prefab".
void WritePrefab(const Output& out, const std::string& resourcePath, const Node& root);

}  // namespace salon::gen
