/*
 * Builds interface prefabs as JSON values and writes them out as text. Small helpers make the
 * component objects, Obj wraps a component list and child objects into one node, and larger trees
 * come from nesting those calls. Nothing is shared between calls, so a tree is complete once its
 * root is passed to WriteTree.
 */
#include "UiTree.h"

#include <utility>

namespace salon::gen {

Json Arr(double a, double b) { return Json::array({a, b}); }
Json Colour(art::Rgba c) { return Json::array({c.r, c.g, c.b, c.a}); }

// Both anchors are the same point, so the size is absolute and (x, y) runs from that point to the
// centre, y up: RectAt(0.5, 1, 0, -90, 600, 80) centres a 600 x 80 box 90 below the parent's top
// edge.
Json RectAt(double ax, double ay, double x, double y, double w, double h) {
    return Json{{"type", "RectTransform"}, {"anchorMin", Arr(ax, ay)}, {"anchorMax", Arr(ax, ay)},
                {"pivot", Arr(0.5, 0.5)},  {"sizeDelta", Arr(w, h)},   {"anchoredPosition", Arr(x, y)}};
}
Json Stretch() {
    return Json{{"type", "RectTransform"}, {"anchorMin", Arr(0, 0)}, {"anchorMax", Arr(1, 1)},
                {"pivot", Arr(0.5, 0.5)},  {"sizeDelta", Arr(0, 0)},  {"anchoredPosition", Arr(0, 0)}};
}
Json ImageComponent(const std::string& sprite, bool raycast, const std::optional<art::Rgba>& tint) {
    Json j{{"type", "Image"}};
    // Without a tint the key is left out entirely, as is an empty sprite below.
    if (tint) j["color"] = Colour(*tint);
    j["raycastTarget"] = raycast;
    if (!sprite.empty()) j["sprite"] = sprite;
    return j;
}
Json Obj(const std::string& name, Json components, Json children, bool active) {
    Json j{{"name", name}, {"active", active}, {"layer", "Default"}, {"components", std::move(components)}};
    // A null or empty list writes no "children" key.
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

Json ScreenCanvasComponents() {
    return Json::array({Stretch(),
                        Json{{"type", "Canvas"}, {"renderMode", "ScreenSpaceCamera"}, {"planeDistance", 5.0}},
                        Json{{"type", "CanvasScaler"},
                             {"uiScaleMode", "ScaleWithScreenSize"},
                             {"referenceResolution", Arr(720, 1280)},
                             {"matchWidthOrHeight", 0.5}},
                        Json{{"type", "GraphicRaycaster"}}});
}

// The node stores only the localization key, no text; `rect` must be a whole RectTransform
// component.
Json TextObj(const std::string& name, Json rect, const std::string& key, int size, art::Rgba color) {
    return Obj(name, Json::array({std::move(rect),
                                  Json{{"type", "Text"},
                                       {"fontSize", size},
                                       {"alignment", "MiddleCenter"},
                                       {"color", Colour(color)},
                                       {"raycastTarget", false}},
                                  Json{{"type", "XLocalize"}, {"Key", key}}}));
}

Json MiniGameRoot(const std::string& name, Json manager, Json canvas) {
    return Obj(name, Json::array({Json{{"type", "SpecialLevelBase"}}, std::move(manager)}),
               Json::array({std::move(canvas)}));
}

void WriteTree(const Output& out, const std::string& path, const Json& root) {
    // The extension is added here, so `path` comes without one.
    out.WriteText(path + ".prefab", root.dump(1, '\t') + "\n");
}

}  // namespace salon::gen
