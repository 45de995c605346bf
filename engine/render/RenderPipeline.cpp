/*
 * Draws a frame in steps: the screen is cleared to black, each camera gathers, sorts and draws its
 * items, then the overlay pass runs on the screen. RenderCamera can also be called by itself,
 * since it puts back the device's target when done. Both rely on the device alive at the time and
 * do nothing without one. The two hooks and the item counters sit in one shared state. The
 * compositor may hold copies back, so it is flushed before a clear and at the end of the frame.
 */
#include "engine/render/RenderPipeline.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCompositor.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// drawnThisFrame grows while cameras draw and is copied over at the end, so a reader in mid-frame
// gets the last whole frame's count.
struct PipelineState {
    RenderPipeline::CameraItemSource cameraItems;
    RenderPipeline::OverlayPass overlay;
    int drawnThisFrame = 0;
    int drawnLastFrame = 0;
};

PipelineState& P() {
    static PipelineState p;
    return p;
}

// Clamped before the cast so it cannot wrap: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

void Clear(SDL_Renderer* r, const SDL_Rect& area, Color c) {
    // Copies still waiting belong under this fill; laid later, they would cover it.
    compositor::Flush();
    // Writes the colour and its alpha as they are (no blending).
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderFillRect(r, &area);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

void RenderPipeline::SetCameraItemSource(CameraItemSource source) { P().cameraItems = std::move(source); }
void RenderPipeline::SetOverlayPass(OverlayPass pass) { P().overlay = std::move(pass); }
int RenderPipeline::itemsDrawnLastFrame() { return P().drawnLastFrame; }

void RenderPipeline::RenderCamera(Camera& camera) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return;
    SDL_Texture* target = nullptr;
    if (camera.targetTexture) {
        target = camera.targetTexture->GetNativeTexture();
        // Going on with null would draw this camera on the screen instead.
        if (!target) return;
    }
    SDL_Texture* previous = device->renderTarget();
    device->SetRenderTarget(target);
    SDL_Renderer* r = device->renderer();

    RenderView view{&camera, device->targetWidth(), device->targetHeight()};
    Rect px = camera.pixelRect();
    // pixelRect counts y from the bottom, SDL from the top: on a target 1280 high, a rectangle
    // from y 800 to 1280 gets clip y 0.
    SDL_Rect clip{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(view.targetHeight - px.yMax())),
                  static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
    if (clip.w > 0 && clip.h > 0) {
        SDL_RenderSetClipRect(r, &clip);
        // With other flags, what the target already holds stays under this camera's items.
        if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
            Clear(r, clip, camera.backgroundColor);

        std::vector<DrawItem> items;
        Transform* camT = camera.transform();
        const Vector3 camPos = camT->position();
        const Quaternion toCamera = Quaternion::Inverse(camT->rotation());
        // What the camera can see, as a world box (x and y; z is checked by distance).
        Bounds seen(camera.ViewportToWorldPoint({0, 0, 0}), Vector3{});
        // A turned camera sees a slanted area, so the box takes in all four corners. It may let
        // through items just out of view, which the clip rectangle cuts.
        for (Vector3 corner : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{1, 1, 0}})
            seen.Encapsulate(camera.ViewportToWorldPoint(corner));
        const Vector3 seenMin = seen.min(), seenMax = seen.max();
        std::vector<Texture2D*> pictures;
        for (Renderer* renderer : Registry<Renderer>::all()) {
            GameObject* go = renderer->gameObject();
            if (!go || !go->isLive() || !renderer->isActiveAndEnabled()) continue;
            if (go->destroyPending()) continue;  // destroyed this frame: not drawn any more
            if (!(camera.cullingMask & LayerMask::LayerBit(go->layer))) continue;
            Bounds b = renderer->bounds();
            // Depth is judged by the centre alone: with a near plane of 0.3, a box centred at 0.2
            // is dropped whole.
            float distance = (toCamera * (b.center - camPos)).z;
            if (distance < camera.nearClipPlane || distance > camera.farClipPlane) continue;
            const Vector3 lo = b.min(), hi = b.max();
            if (hi.x < seenMin.x || lo.x > seenMax.x || hi.y < seenMin.y || lo.y > seenMax.y) continue;
            renderer->CollectPictures(pictures);
            // The lambda holds a bare pointer, so the renderer must live until the list is drawn
            // below.
            items.push_back({renderer->sortingLayerValue(), renderer->sortingOrder, distance,
                             renderer->creationSerial(), [renderer](const RenderView& v) { renderer->Draw(v); }});
        }
        // Pictures shown for the first time are decoded together, so a
        // new scene's first frame shows everything without a long wait.
        Texture2D::DecodeForDrawing(pictures);
        // Added before the sort, so these items mix with the renderers by the same keys; no
        // culling is done on them here.
        if (P().cameraItems) P().cameraItems(camera, items);
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            // At equal layer and order, an item at distance 10 draws before one at 4, which then
            // covers it.
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.serial < b.serial;
        });
        for (const DrawItem& item : items) item.draw(view);
        P().drawnThisFrame += static_cast<int>(items.size());
        SDL_RenderSetClipRect(r, nullptr);
    }
    device->SetRenderTarget(previous);
}

void RenderPipeline::RenderFrame() {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return;
    P().drawnThisFrame = 0;
    // Moves on the frame count by which the compositor ages its copies, so it belongs once in each
    // frame.
    compositor::BeginFrame();
    device->SetRenderTarget(nullptr);
    SDL_Renderer* r = device->renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera);
    device->SetRenderTarget(nullptr);
    if (P().overlay) P().overlay(RenderView{nullptr, device->screenWidth(), device->screenHeight()});
    compositor::Flush();
    P().drawnLastFrame = P().drawnThisFrame;
}

}  // namespace engine
