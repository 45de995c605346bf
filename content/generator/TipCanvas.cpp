/*
 * Describes a hint as two nested prefab nodes, a canvas and its text, by adding JSON components to
 * the caller's tree in place.
 */
#include "TipCanvas.h"

#include "PrefabNode.h"

namespace salon::gen {

void AddTipCanvas(Node& root, const std::string& key, const TipLine& line) {
    Node& canvas = root.At("TipCanvas").Layer("UI");
    canvas.Add(Json{{"type", "RectTransform"}});
    canvas.Add(Json{{"type", "Canvas"}, {"sortingOrder", line.sortingOrder}});
    // A match of 0.5 weighs width and height equally when a screen's shape differs from 720 by
    // 1280.
    canvas.Add(Json{{"type", "CanvasScaler"},
                    {"uiScaleMode", "ScaleWithScreenSize"},
                    {"referenceResolution", {720, 1280}},
                    {"matchWidthOrHeight", 0.5}});
    Node& tip = canvas.At("Tip").Layer("UI");
    tip.Add(Json{{"type", "RectTransform"},
                 {"anchorMin", {0.5, 1.0}},
                 {"anchorMax", {0.5, 1.0}},
                 {"sizeDelta", {line.width, line.height}},
                 {"anchoredPosition", {0, line.y}}});
    // The text stays empty because the words come through the key on the XLocalize component
    // below.
    tip.Add(Json{{"type", "Text"},
                 {"text", ""},
                 {"fontSize", line.fontSize},
                 {"alignment", "MiddleCenter"},
                 {"color", {0.55, 0.22, 0.38, 1.0}},
                 {"raycastTarget", false}});
    tip.Add(Json{{"type", "XLocalize"}, {"Key", key}});
}

}  // namespace salon::gen
