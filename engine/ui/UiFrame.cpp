/*
 * Lays out, draws and hit-tests canvases. CollectUnits splits them into units, and both drawing
 * and raycasting start from that list, so what is hit follows what is seen. Drawing runs through
 * the hooks set by InstallFrameHooks: items sorted in with a camera's other items for camera and
 * world canvases, and a separate pass for overlays. RaycastAll walks the units in drawing order
 * and returns the hits reversed, topmost first. Layout must run before either, which
 * ProcessPointerEvents does for input. Units hold raw pointers and are collected afresh for each
 * use.
 */
#include "engine/ui/UiFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGeometry.h"
#include "engine/audio/AudioSource.h"

namespace engine::ui {
namespace {

// A canvas drawn as one piece: a root canvas, or a nested one sorting on its own.
struct Unit {
    Canvas* canvas = nullptr;
    // The root supplies render mode, camera and plane distance, while layer, order and serial come
    // from the unit's own canvas.
    Canvas* root = nullptr;
    Camera* camera = nullptr;  // screen-space camera canvases
    bool world = false;
    int layer = 0;
    int order = 0;
    // Creation order, the last tie-break, which keeps equal canvases in a steady order from frame
    // to frame.
    uint64_t serial = 0;
};

std::vector<Unit> CollectUnits() {
    std::vector<Unit> units;
    for (Canvas* c : Registry<Canvas>::all()) {
        GameObject* go = c->gameObject();
        if (!go || !go->isLive() || !c->isActiveAndEnabled() || !c->sortsOnItsOwn()) continue;
        if (go->destroyPending()) continue;
        Canvas* root = c->rootCanvas();
        // A nested canvas that sorts on its own still disappears with its root.
        if (!root->isActiveAndEnabled()) continue;
        Unit u{c, root, nullptr, root->renderMode == RenderMode::WorldSpace, c->sortingLayerValue(), c->sortingOrder,
               c->creationSerial()};
        // A ScreenSpaceCamera root without a camera leaves u.camera null and world false, so
        // IsOverlay accepts it and it is drawn over everything.
        if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.get()) {
            u.camera = root->worldCamera.get();
            // A camera that is set but inactive drops the unit altogether instead of turning it
            // into an overlay.
            if (!u.camera->isActiveAndEnabled() || !u.camera->gameObject()->isLive()) continue;
        }
        units.push_back(u);
    }
    return units;
}

// Depth along the camera's forward axis, not straight-line distance: with an unrotated camera at z
// -10, a world canvas at z 5 gives 15 however far it lies to the side. Screen-space units use the
// root's planeDistance.
float UnitDistance(const Unit& u, const Camera& camera) {
    if (!u.world) return u.root->planeDistance;
    Transform* ct = camera.transform();
    return (Quaternion::Inverse(ct->rotation()) * (u.canvas->transform()->position() - ct->position())).z;
}

// A screen-space unit belongs to exactly its own camera and ignores the culling mask. A world unit
// may be drawn by several cameras, each testing the layer of the unit's own object, not the
// root's. Overlays match no camera.
bool DrawnBy(const Unit& u, const Camera& camera) {
    if (u.camera) return u.camera == &camera;
    if (!u.world) return false;
    return (camera.cullingMask & LayerMask::LayerBit(u.canvas->gameObject()->layer)) != 0;
}

bool IsOverlay(const Unit& u) { return !u.camera && !u.world; }

// Sorting layers play no part among overlays; only order and then creation decide.
void SortOverlays(std::vector<Unit>& units) {
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
}

// Nested canvases that sort on their own are separate units.
bool StartsOtherUnit(GameObject* go) {
    // A nested canvas that is disabled or does not override sorting is not a unit, so its content
    // is walked as part of the canvas around it.
    Canvas* c = go->GetComponent<Canvas>();
    return c && c->isActiveAndEnabled() && c->overrideSorting;
}

// --- drawing ---

std::optional<SDL_Rect> CurrentClip(SDL_Renderer* r) {
    // No clip at all is kept apart from an empty rectangle, because RestoreClip must pass null to
    // SDL to switch clipping off again.
    if (!SDL_RenderIsClipEnabled(r)) return std::nullopt;
    SDL_Rect rect;
    SDL_RenderGetClipRect(r, &rect);
    return rect;
}

void RestoreClip(SDL_Renderer* r, const std::optional<SDL_Rect>& clip) {
    SDL_RenderSetClipRect(r, clip ? &*clip : nullptr);
}

// The element's box on the target, within the clip in force; false when empty.
bool ClipFor(RectTransform& rt, const RenderView& view, const std::optional<SDL_Rect>& outer, SDL_Rect* out) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // Takes the bounds of all four corners, since the target's y axis may run the other way and
    // the element may be rotated. A rotated mask therefore clips to its upright bounding box.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 p = view.ToTarget(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Each edge is rounded to the nearest pixel and the size is taken from the rounded edges, so
    // boxes sharing an edge meet without a gap. Edges at 10.4 and 20.6 become 10 and 21, giving a
    // width of 11.
    SDL_Rect box{static_cast<int>(std::floor(x0 + 0.5f)), static_cast<int>(std::floor(y0 + 0.5f)), 0, 0};
    box.w = static_cast<int>(std::floor(x1 + 0.5f)) - box.x;
    box.h = static_cast<int>(std::floor(y1 + 0.5f)) - box.y;
    if (outer) {
        SDL_Rect both;
        // Intersecting with the outer clip means a nested mask can only narrow the visible area.
        if (!SDL_IntersectRect(&box, &*outer, &both)) return false;
        box = both;
    }
    if (box.w <= 0 || box.h <= 0) return false;
    *out = box;
    return true;
}

// Draws an object's own graphics first and then its children in order, so children cover their
// parent and later siblings cover earlier ones. HitNode must keep the same order for its depths to
// match the picture.
void DrawNode(GameObject* go, const UiDrawContext& parent, bool unitRoot, SDL_Renderer* r) {
    if (!go->activeSelf()) return;
    // Destroyed this frame: gone from the picture already.
    if (GameObject::Access::DestroyQueued(go) || GameObject::Access::Destroying(go)) return;
    if (!unitRoot && StartsOtherUnit(go)) return;
    UiDrawContext ctx = parent;
    // Alpha multiplies down the tree: 0.5 coming in and a group alpha of 0.5 give 0.25, or 0.5 if
    // the group ignores its parents.
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) ctx.alpha = (g->ignoreParentGroups ? 1.0f : ctx.alpha) * g->alpha;
    if (ctx.alpha <= 0.0f) return;
    Mask* mask = go->GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    RectMask2D* rectMask = go->GetComponent<RectMask2D>();
    if (rectMask && !rectMask->enabled()) rectMask = nullptr;
    // These are drawn before the mask's clip is set, so a mask limits its children and not its own
    // graphic. With showMaskGraphic off the graphic is skipped but the clipping still happens.
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled() || (mask && !mask->showMaskGraphic)) continue;
        Engine::Guard("drawing", g, [&] { g->DrawGraphic(ctx); });
    }
    std::optional<SDL_Rect> outer;
    bool clipped = false;
    if (mask || rectMask) {
        RectTransform* rt = go->GetComponent<RectTransform>();
        outer = CurrentClip(r);
        SDL_Rect box;
        if (!rt || !ClipFor(*rt, ctx.view, outer, &box)) return;  // nothing of the children shows
        SDL_RenderSetClipRect(r, &box);
        clipped = true;
    }
    for (const auto& child : go->childObjects()) DrawNode(child.get(), ctx, false, r);
    // Puts back the clip found on entry; otherwise the siblings drawn next would be cut to this
    // mask.
    if (clipped) RestoreClip(r, outer);
}

void DrawUnit(const Unit& u, const RenderView& view) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return;
    SDL_Renderer* r = device->renderer();
    std::optional<SDL_Rect> before = CurrentClip(r);
    UiDrawContext ctx{view, 1.0f};
    // Fades of groups above a nested unit still apply.
    for (GameObject* p = u.canvas->gameObject()->parentObject(); p; p = p->parentObject())
        for (CanvasGroup* g : p->GetComponents<CanvasGroup>())
            if (g->enabled()) ctx.alpha *= g->alpha;
    // unitRoot is true so that a nested canvas does not take itself for another unit and return at
    // once.
    DrawNode(u.canvas->gameObject(), ctx, true, r);
    RestoreClip(r, before);
}

// --- raycasting ---

struct HitWalk {
    Vector2 screen;
    Camera* camera;
    int unitIndex;
    const Unit* unit;
    // Grows by one per enabled graphic visited, so within a unit a larger depth was drawn later
    // and lies on top.
    int depth = 0;
    std::vector<RaycastResult>* out;
};

bool LocalPoint(GameObject* go, const HitWalk& w, Vector2* local) {
    return ScreenPointToLocalPoint(*go->transform(), w.screen, w.camera, local);
}

void HitNode(GameObject* go, HitWalk& w, bool blocks, bool unitRoot) {
    if (!go->activeSelf()) return;
    if (!unitRoot && StartsOtherUnit(go)) return;
    // A group with blocksRaycasts off disables its whole subtree. Only a group that ignores its
    // parents starts again from true, so with false coming in it ends at its own blocksRaycasts.
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) blocks = (g->ignoreParentGroups ? true : blocks) && g->blocksRaycasts;
    RectTransform* rt = go->GetComponent<RectTransform>();
    Vector2 local;
    bool haveLocal = rt && LocalPoint(go, w, &local);
    // Stays false without a RectTransform or when the screen point has no local point on the
    // element, so such an object gives no hits itself.
    bool inside = haveLocal && rt->rect().Contains(local);
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        // Counted before the tests below, so graphics that take no hits still hold their place in
        // the order.
        ++w.depth;
        if (!blocks || !g->raycastTarget || !inside || !g->IsRaycastLocationValid(local)) continue;
        RaycastResult hit;
        hit.gameObject = go;
        hit.screenPosition = w.screen;
        hit.worldPosition = go->transform()->TransformPoint(Vector3{local.x, local.y, 0});
        hit.depth = w.depth;
        hit.sortingLayer = w.unit->layer;
        hit.sortingOrder = w.unit->order;
        hit.unitIndex = w.unitIndex;
        hit.eventCamera = w.camera;
        hit.distance = w.camera ? (Quaternion::Inverse(w.camera->transform()->rotation()) *
                                   (hit.worldPosition - w.camera->transform()->position()))
                                      .z
                                : 0.0f;
        w.out->push_back(hit);
    }
    // Children of a mask are only reached inside it.
    Mask* mask = go->GetComponent<Mask>();
    RectMask2D* rectMask = go->GetComponent<RectMask2D>();
    // Without an enabled mask the walk goes on even when the point is outside, because children
    // may reach beyond their parent's box. Skipping a subtree leaves gaps in no one's order, as
    // depths are only compared.
    if (((mask && mask->enabled()) || (rectMask && rectMask->enabled())) && !inside) return;
    for (const auto& child : go->childObjects()) HitNode(child.get(), w, blocks, false);
}

// A raycaster on either the unit's canvas or its root is enough, so one on the root serves its
// nested units too.
bool Raycastable(const Unit& u) {
    for (Canvas* c : {u.canvas, u.root})
        if (GraphicRaycaster* gr = c->GetComponent<GraphicRaycaster>(); gr && gr->enabled()) return true;
    return false;
}

// Units in the order they reach the screen: cameras by depth, then overlays.
std::vector<Unit> UnitsInDrawingOrder() {
    std::vector<Unit> all = CollectUnits(), ordered;
    for (Camera* cam : Camera::allCameras()) {
        if (cam->targetTexture) continue;  // not on screen
        std::vector<std::pair<float, Unit>> mine;
        for (const Unit& u : all)
            if (DrawnBy(u, *cam)) mine.emplace_back(UnitDistance(u, *cam), u);
        // Last drawn is topmost, so within equal layer and order the farther unit comes first:
        // distance 15 precedes distance 10. The distances are computed beforehand for this camera,
        // as a world unit's distance differs between cameras.
        std::stable_sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) {
            if (a.second.layer != b.second.layer) return a.second.layer < b.second.layer;
            if (a.second.order != b.second.order) return a.second.order < b.second.order;
            if (a.first != b.first) return a.first > b.first;
            return a.second.serial < b.second.serial;
        });
        for (auto& m : mine) {
            if (m.second.world && m.second.root->eventCamera() != cam) continue;  // hit once, through its event camera
            ordered.push_back(m.second);
        }
    }
    std::vector<Unit> overlays;
    for (const Unit& u : all)
        if (IsOverlay(u)) overlays.push_back(u);
    SortOverlays(overlays);
    ordered.insert(ordered.end(), overlays.begin(), overlays.end());
    return ordered;
}

// Each object settles its own rectangle, fits its size and arranges its children before the walk
// goes down, so children are refreshed against a parent that is already placed. Inactive subtrees
// are left as they were.
void RefreshTree(GameObject* go) {
    if (!go->activeSelf()) return;
    if (RectTransform* rt = go->GetComponent<RectTransform>()) rt->Refresh();
    if (ContentSizeFitter* f = go->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
    if (LayoutGroup* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) g->ArrangeChildren();
    for (const auto& child : go->childObjects()) RefreshTree(child.get());
}

}  // namespace

void UpdateLayout() {
    // Iterates over a copy, so a canvas registered during the pass cannot invalidate the loop.
    for (Canvas* c : std::vector<Canvas*>(Registry<Canvas>::all())) {
        GameObject* go = c->gameObject();
        if (!go || !go->isLive() || !go->activeInHierarchy() || !c->isRootCanvas()) continue;
        // The scaler goes first so that the root is placed, and the tree below it refreshed, with
        // this frame's scale.
        if (CanvasScaler* s = go->GetComponent<CanvasScaler>(); s && s->enabled()) s->Apply();
        c->PlaceRoot();
        RefreshTree(go);
    }
}

std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    std::vector<Unit> units = UnitsInDrawingOrder();
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        if (!Raycastable(u)) continue;
        // The walk keeps pointers to the unit and to hits, both of which outlive it here; depth
        // starts again at 0 for each unit.
        HitWalk w{screenPoint, u.root->eventCamera(), static_cast<int>(i), &u, 0, &hits};
        bool blocks = true;
        for (GameObject* p = u.canvas->gameObject()->parentObject(); p; p = p->parentObject())
            for (CanvasGroup* g : p->GetComponents<CanvasGroup>())
                if (g->enabled()) blocks = blocks && g->blocksRaycasts;
        HitNode(u.canvas->gameObject(), w, blocks, true);
    }
    // The unit decides before depth: a hit at depth 1 in unit 2 comes ahead of one at depth 9 in
    // unit 0, because unit 2 was drawn later.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.unitIndex != b.unitIndex) return a.unitIndex > b.unitIndex;
        return a.depth > b.depth;
    });
    return hits;
}

void ProcessPointerEvents() {
    // Layout comes first so the event system tests the pointer against this frame's rectangles.
    UpdateLayout();
    if (EventSystem* es = EventSystem::current(); es && es->gameObject() && es->gameObject()->isLive())
        es->Process();
}

void InstallFrameHooks() {
    RenderPipeline::SetCameraItemSource([](const Camera& camera, std::vector<DrawItem>& items) {
        for (const Unit& u : CollectUnits()) {
            if (!DrawnBy(u, camera)) continue;
            // The callback captures the unit by value, since the collected vector is gone by the
            // time the item is drawn. Its canvas must stay alive until then.
            items.push_back({u.layer, u.order, UnitDistance(u, camera), u.serial,
                             [u](const RenderView& view) { DrawUnit(u, view); }});
        }
    });
    RenderPipeline::SetOverlayPass([](const RenderView& view) {
        std::vector<Unit> overlays;
        for (const Unit& u : CollectUnits())
            if (IsOverlay(u)) overlays.push_back(u);
        SortOverlays(overlays);
        for (const Unit& u : overlays) DrawUnit(u, view);
    });
}

void RemoveFrameHooks() {
    RenderPipeline::SetCameraItemSource(nullptr);
    RenderPipeline::SetOverlayPass(nullptr);
}

// Each string is the name its type is looked up by, so changing one breaks data that still uses
// the old name.
void RegisterTypes() {
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasScaler>("CanvasScaler");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<RectMask2D>("RectMask2D");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<Toggle>("Toggle");
    TypeRegistry::Register<ToggleGroup>("ToggleGroup");
    TypeRegistry::Register<Scrollbar>("Scrollbar");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<LayoutElement>("LayoutElement");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<EventSystem>("EventSystem");
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine::ui
