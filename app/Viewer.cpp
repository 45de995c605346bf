/*
 * Draws one resource of the content, or has the contact sheet drawn, and reports the outcome as an
 * exit code. RunContentReview checks that the options fit together, fills in the size and passes
 * the work on. ViewResource puts the resource on a ViewerStage, measures it, frames the camera on
 * it, renders once and writes the PNG. The content roots and types must already be registered,
 * since resources are looked up and loaded by path.
 */
#include "app/Viewer.h"

#include <cmath>

#include "app/ContactSheet.h"
#include "app/ViewerStage.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace salon::app {
namespace {

using namespace engine;

constexpr int kCheckerPixels = 16;  // screen pixels per checker square
const Color kTemplateBackground(0.92f, 0.91f, 0.93f, 1.0f);

// A light checker filling the camera's view behind everything, so that a
// picture's transparent parts show as such.
GameObject* AddChecker(ViewerStage& stage, float behindZ) {
    // Rounds up so that the squares cover the full width: 720 pixels give 45 columns, and 725 give
    // 46.
    int columns = (stage.width() + kCheckerPixels - 1) / kCheckerPixels;
    // Enough rows that the squares reach past the top and bottom of the view.
    int rows = static_cast<int>(std::ceil(static_cast<float>(columns) * stage.height() / stage.width())) + 1;
    auto texture = std::make_shared<Texture2D>(columns, rows);
    texture->filterMode = FilterMode::Point;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            texture->SetPixel32(x, y, (x + y) % 2 ? Color32(204, 204, 208, 255) : Color32(240, 240, 242, 255));
    texture->Apply();
    Camera& camera = stage.camera();
    // orthographicSize is half the view's height, so doubling it and multiplying by the aspect
    // gives the width. At size 5 and aspect 0.5625 the view is 5.625 units wide, and 45 columns
    // make 8 texels per unit; 81 rows are then 10.125 units high against a view of 10.
    const float viewWidth = 2.0f * camera.orthographicSize * camera.aspect();
    // One texel per square: as many texels per world unit as squares across the view.
    const float texelsPerUnit = static_cast<float>(columns) / viewWidth;
    GameObject* checker = GameObject::Create("Viewer Checker");
    Vector3 at = camera.transform()->position();
    // Centred on the camera in x and y, which together with the sprite's middle pivot spreads the
    // checker evenly over the view.
    checker->transform()->SetPosition({at.x, at.y, behindZ});
    auto* sr = checker->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(columns), static_cast<float>(rows)),
                                {0.5f, 0.5f}, texelsPerUnit);
    // The lowest 16-bit value, so that the checker sorts beneath the picture.
    sr->sortingOrder = -32768;
    return checker;
}

bool IsTemplate(const std::string& path) { return Resources::Exists(path, {".prefab"}); }
bool IsPicture(const std::string& path) { return Resources::Exists(path, {".png", ".jpg", ".jpeg"}); }

// Resource paths go without the file's extension; one typed out of habit is dropped.
std::string WithoutExtension(const std::string& path) {
    // At most one extension is dropped, and the case must match: "a.PNG" stays as it is. A path
    // that is nothing but an extension is kept too, as cutting it would leave an empty one.
    for (std::string_view ext : {".prefab", ".png", ".jpg", ".jpeg"})
        if (path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
            return path.substr(0, path.size() - ext.size());
    return path;
}

}  // namespace

int ViewResource(const std::string& requestedPath, const std::filesystem::path& pngFile, int width, int height) {
    const std::string resourcePath = WithoutExtension(requestedPath);
    // If a template and a picture share the path, the template is shown.
    const bool isTemplate = IsTemplate(resourcePath);
    if (!isTemplate && !IsPicture(resourcePath)) {
        Debug::LogError("View: no template or picture at \"" + resourcePath + "\"");
        return 1;
    }
    auto stage = ViewerStage::Open(width, height);
    if (!stage) return 1;

    // What was put into the scene and has to be destroyed after the shot.
    std::vector<GameObject*> made;
    std::optional<Bounds> box;
    if (isTemplate) {
        auto original = Resources::Load<GameObject>(resourcePath);
        if (!original) {
            Debug::LogError("View: the template \"" + resourcePath + "\" could not be read");
            return 1;
        }
        GameObject* copy = Instantiate(original.get());
        if (!copy) {
            Debug::LogError("View: the template \"" + resourcePath + "\" could not be copied");
            return 1;
        }
        copy->SetActive(true);
        made.push_back(copy);
        stage->SetBackground(kTemplateBackground);
        box = VisibleBounds(*copy);
    } else {
        auto sprite = Resources::Load<Sprite>(resourcePath);
        if (!sprite) {
            Debug::LogError("View: the picture \"" + resourcePath + "\" could not be read");
            return 1;
        }
        GameObject* shown = GameObject::Create("Viewer Picture");
        shown->AddComponent<SpriteRenderer>()->sprite = sprite;
        made.push_back(shown);
        box = VisibleBounds(*shown);
    }
    if (!box) {
        Debug::LogWarning("View: \"" + resourcePath + "\" shows nothing");
        // Nothing visible still gives a picture: a 2 by 2 box at the origin gives the camera
        // something to frame.
        box = Bounds({0, 0, 0}, {2, 2, 0});
    }
    stage->Frame(*box);
    // Must follow Frame, because the checker takes its size and place from the camera. It lies one
    // unit behind the far side of the box, which was measured before the checker existed and so
    // frames the picture alone.
    if (!isTemplate) made.push_back(AddChecker(*stage, box->max().z + 1.0f));

    Image shot = stage->Render();
    // The image is already taken, so the scene is cleared before writing and a failed write leaves
    // nothing behind.
    for (GameObject* go : made) DestroyImmediate(go);
    if (!WritePng(shot, pngFile)) return 1;
    Debug::Log("View: \"" + resourcePath + "\" written to " + pngFile.string());
    return 0;
}

int RunContentReview(const Options& options) {
    if (!options.view.empty() && !options.contactSheet.empty()) {
        Debug::LogError("--view and --contact-sheet are separate runs; give one of them");
        return 2;
    }
    // 0 means that no --size was given.
    const int width = options.width > 0 ? options.width : kViewWidth;
    const int height = options.height > 0 ? options.height : kViewHeight;
    if (!options.view.empty()) {
        if (options.screenshot.empty()) {
            Debug::LogError("--view needs --screenshot PATH for the picture it draws");
            return 2;
        }
        return ViewResource(options.view, options.screenshot, width, height);
    }
    return WriteContactSheet(options.contactSheet, width, height);
}

}  // namespace salon::app
