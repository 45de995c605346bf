#include "UiTree.h"

#include <utility>

namespace salon::gen {

Json Arr(double a, double b) { return Json::array({a, b}); }
Json Colour(art::Rgba c) { return Json::array({c.r, c.g, c.b, c.a}); }

Json RectAt(double ax, double ay, double x, double y, double w, double h) {
    return Json{{"type", "RectTransform"}, {"anchorMin", Arr(ax, ay)}, {"anchorMax", Arr(ax, ay)},
                {"pivot", Arr(0.5, 0.5)},  {"sizeDelta", Arr(w, h)},   {"anchoredPosition", Arr(x, y)}};
}
Json Stretch() {
    return Json{{"type", "RectTransform"}, {"anchorMin", Arr(0, 0)}, {"anchorMax", Arr(1, 1)},
                {"pivot", Arr(0.5, 0.5)},  {"sizeDelta", Arr(0, 0)},  {"anchoredPosition", Arr(0, 0)}};
}
Json Obj(const std::string& name, Json components, Json children, bool active) {
    Json j{{"name", name}, {"active", active}, {"layer", "Default"}, {"components", std::move(components)}};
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

void WriteTree(const Output& out, const std::string& path, const Json& root) {
    out.WriteText(path + ".prefab", root.dump(1, '\t') + "\n");
}

}  // namespace salon::gen
