/*
 * Shows one page of text in a clipped box that is dragged vertically, built from child objects
 * under the component's own object. Load makes the box through Build on its first call, picks the
 * text from a resource or writes a note in its place, keeps it in page_ and hands it to the label.
 * Later loads find box_ set and only replace the text. SetFrame, Show and Hide act on the
 * component's own object, so the children follow it.
 */
#include "engine/platform/WebView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::platform {

void WebView::Build() {
    if (box_) return;
    GameObject* self = gameObject();
    if (!self->GetComponent<RectTransform>()) self->AddComponent<RectTransform>();
    // A negative result becomes layer 0, so the children get a usable layer index.
    const int layer = std::max(LayerMask::NameToLayer("UI"), 0);

    // The page: white, clipped to the view, dragged up and down.
    GameObject* viewGo = GameObject::Create("Viewport", self->transform());
    viewGo->layer = layer;
    auto* view = viewGo->AddComponent<RectTransform>();
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    auto* paper = viewGo->AddComponent<Image>();
    paper->color = Color{1, 1, 1, 1};
    viewGo->AddComponent<RectMask2D>();
    auto* scroll = viewGo->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    GameObject* textGo = GameObject::Create("Page", viewGo->transform());
    textGo->layer = layer;
    auto* content = textGo->AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1.0f});
    // The width is the parent's minus 48, which with the centred pivot leaves 24 units on each
    // side; the -24 below gives the same gap at the top. The height of 0 is only a start, as the
    // fitter sets it from the text.
    content->SetSizeDelta({-48, 0});
    content->SetAnchoredPosition({0, -24});
    auto* label = textGo->AddComponent<Text>();
    label->fontSize = fontSize;
    label->color = Color{0.15f, 0.15f, 0.18f, 1};
    label->alignment = TextAnchor::UpperLeft;
    label->lineSpacing = 1.15f;
    label->raycastTarget = false;
    auto* fitter = textGo->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    box_ = view;
    label_ = label;
}

bool WebView::Load(const std::string& address) {
    Build();
    address_ = address;
    bool found = false;
    // rfind from position 0 can match only at the start, so this is a prefix test:
    // "content:help/rules" loads the resource "help/rules".
    if (address.rfind(kContentScheme, 0) == 0) {
        const std::string path = address.substr(std::char_traits<char>::length(kContentScheme));
        if (auto asset = Resources::TryLoad<TextAsset>(path)) {
            page_ = asset->text;
            found = true;
        } else {
            Debug::LogWarning("Web view: no page at \"" + address + "\"");
            page_ = "The page could not be found.\n" + address;
        }
    } else {
        Debug::LogWarning("Web view: \"" + address + "\" cannot be opened on this machine");
        page_ = "This page opens in the browser of the phone:\n" + address;
    }
    if (label_) label_->text = page_;
    return found;
}

void WebView::SetFrame(const RectTransform* frame) {
    // Build is what adds a missing RectTransform, so on an object without one a call before the
    // first Load changes nothing.
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || !frame) return;
    rt->SetAnchorMin(frame->anchorMin());
    rt->SetAnchorMax(frame->anchorMax());
    rt->SetPivot(frame->pivot());
    rt->SetSizeDelta(frame->sizeDelta());
    rt->SetAnchoredPosition(frame->anchoredPosition());
}

// The flag is ignored here and in Hide: the switch is immediate.
void WebView::Show(bool) { gameObject()->SetActive(true); }

void WebView::Hide(bool) { gameObject()->SetActive(false); }

bool WebView::showing() const { return gameObject()->activeInHierarchy(); }

}  // namespace engine::platform
