/*
 * Puts a face template into its state before or after the make-over, guided by the set of tools
 * its levels use. ReadFaceTools gathers those sets from the level catalogue, and AllFinishingTools
 * derives a stand-alone set from the table of finished parts. The fresh look adds acne spots and
 * holds reshaped features at their first frame; the finished look walks the table in order,
 * filters rows by tool and face, and finds the objects through FindParts. Both looks change the
 * object they are given and undo nothing.
 */
#include "app/ViewerLooks.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"

namespace salon::app {

using engine::GameObject;
using F = FaceType;
using L = PartLook;
using T = ToolMode;

// The table is built once, on the first call, and shared by reference afterwards. Row order
// matters where rows meet on one object: for KoreaGirlFace with both foundation tools,
// LiquidFoundationFace is shown and then hidden again by the later Foundation row, and ThinFace is
// hidden by LiquidFoundation before FaceLift shows it. Moving such rows changes the finished face.
const std::vector<FinishedPart>& FinishedParts() {
    // Paths are the face rig's; where the rig lists one path per side or per
    // lid state, a "*" covers them all. Rows that the rig limits to some
    // faces name them.
    static const std::vector<FinishedPart> parts = {
        // Cleaning: what the tools take away.
        {T::Sprinkler, "DirtyStuff", "Face/Cleanup/DirtyStuff", L::Hidden, {}},
        {T::Sprinkler, "DirtyStuff", "Face/Cleanup/DirtyStuff1", L::Hidden, {}},
        {T::Sprinkler, "EarDirtyStuff", "Face/Skin/Ear/*/DirtyStuff", L::Hidden, {F::AnimalRabbitFace}},
        {T::Tweezers, "RightNoseHair", "Face/Cleanup/RightNoseHair1", L::Hidden, {}},
        {T::Tweezers, "LeftNoseHair", "Face/Cleanup/LeftNoseHair1", L::Hidden, {}},
        {T::Shaver, "Shaver", "Face/Cleanup/Shaver", L::Hidden, {}},
        {T::Shaver, "Shaver1", "Face/Cleanup/Shaver1", L::Hidden, {}},
        {T::Beard, "Beard", "Face/Cleanup/Beard", L::Hidden, {}},
        {T::Beard, "Shaver", "Face/Cleanup/Shaver", L::Hidden, {}},
        {T::EyebrowTrimmingKnife, "RightEyebrowHair", "Face/Cleanup/RightEyebrow1", L::Hidden, {}},
        {T::EyebrowTrimmingKnife, "LeftEyebrowHair", "Face/Cleanup/LeftEyebrow1", L::Hidden, {}},
        {T::SqueezeNeedle, "AcneMarksPos", "Face/Cleanup/AMPos/*", L::Hidden, {}},
        {T::BlackheadSticker, "Blackhead", "Face/Cleanup/BlackHead2", L::Hidden, {}},
        {T::BlackheadSticker, "Blackhead", "Face/Cleanup/BlackHead1", L::Shown, {}},
        {T::FacialMask, "Cleanup", "Face/Cleanup", L::Hidden, {}},
        {T::FacialMask, "EyeBlack", "Face/EYE/*/*/Black", L::Hidden, {}},
        // Skin.
        {T::LiquidFoundation, "M_Face", "Face/Skin/Foundation/LiquidFoundationFace", L::Shown, {}},
        {T::LiquidFoundation, "M_Ear", "Face/Skin/FoundationEar", L::Shown,
         {F::KoreaGirlFace, F::AsianGrilFace, F::ThailandFace}},
        {T::LiquidFoundation, "M_Neck", "Face/Skin/Neck/Neck", L::Shown,
         {F::KoreaGirlFace, F::AsianGrilFace, F::ThailandFace}},
        {T::LiquidFoundation, "ThinFace", "Face/Skin/ThinFace", L::Hidden, {}},
        {T::LiquidFoundation, "EyeCover", "Face/EYE/*/*/Cover", L::Shown, {F::ThailandFace}},
        {T::LiquidFoundation, "Eyelid", "Face/EYE/*/HalfOpen", L::RendererOff, {F::ThailandFace}},
        {T::LiquidFoundation, "Eyelid", "Face/EYE/*/FullOpen", L::RendererOff, {F::ThailandFace}},
        {T::LiquidFoundation, "Eyelid", "Face/EYE/*/Closed", L::RendererOff, {F::ThailandFace}},
        {T::LiquidFoundation, "Nose", "Face/Nose/Nose", L::RendererOff, {F::ThailandFace}},
        {T::Foundation, "M_FoundationFace", "Face/Skin/Foundation/FoundationFace", L::Shown, {}},
        {T::Foundation, "M_Face", "Face/Skin/Foundation/LiquidFoundationFace", L::Hidden, {F::KoreaGirlFace}},
        {T::FaceLift, "FatFace", "Face/Skin/FatFace", L::Hidden, {}},
        {T::FaceLift, "ThinFace", "Face/Skin/ThinFace", L::Shown, {}},
        {T::Blush, "Blush", "Face/Skin/Blush/Blush", L::Shown, {}},
        {T::HighLight, "M_Nose", "Face/Nose/M_Nose", L::Shown, {}},
        {T::HighLight, "G_Nose", "Face/Nose/G_Nose", L::Shown, {F::AsianGrilFace, F::AfricaManFace, F::ThailandFace}},
        {T::HighLight, "Nose", "Face/Nose/Nose", L::Hidden, {F::KoreaGirlFace, F::AsianGrilFace}},
        // Eyes.
        {T::Lenses, "Lenses", "Face/EYE/*/Eyeball", L::RendererOff, {}},
        {T::Lenses, "M_Lenses", "Face/EYE/*/Eyeball/Eyeball", L::RendererOn, {}},
        {T::ALenses, "Lenses", "Face/EYE/*/Eyeball", L::RendererOff, {}},
        {T::ALenses, "M_Lenses", "Face/EYE/*/Eyeball/Eyeball", L::RendererOn, {}},
        {T::EyelidClip, "Contour", "Face/EYE/*/HalfOpen/Contour", L::Shown, {}},
        {T::EyelidClip, "Contour", "Face/EYE/*/FullOpen/Contour", L::Shown, {}},
        {T::EyelidClip, "LastContour", "Face/EYE/*/*/LastContour", L::Hidden, {F::AfricaManFace}},
        {T::EyeShadow, "EyeShadowLayer1", "Face/EYE/*/*/Contour/EyeShadow", L::Shown, {}},
        {T::EyeShadow, "EyeShadowLayer2", "Face/EYE/*/*/Contour/EyeShadow/EyeShadow", L::Shown, {}},
        {T::Eyeliner, "Eyeliner", "Face/EYE/*/*/Contour/Eyeliner", L::Shown, {}},
        {T::Eyelash, "Eyelash", "Face/EYE/*/*/Contour/Eyeliner/Eyelash", L::Shown, {}},
        {T::Eyelash, "Silkworm", "Face/EYE/*/*/Contour/Eyeliner/Silkworm", L::Shown, {}},
        // Brows and mouth.
        {T::EyebrowPencil, "M_RightEyebrow", "Face/Eyebrow/Right/Brow", L::Shown, {}},
        {T::EyebrowPencil, "M_LeftEyebrow", "Face/Eyebrow/Left/Brow", L::Shown, {}},
        {T::Lipstick, "MouthOpen", "Face/Mouth/Open", L::Hidden, {}},
        {T::Lipstick, "MouthClose", "Face/Mouth/Close", L::Hidden, {}},
        {T::Lipstick, "M_MouthClose", "Face/Mouth/M_Close", L::Hidden, {}},
        {T::Lipstick, "M_MouthOpen", "Face/Mouth/M_Open", L::Shown, {}},
        {T::Pliers, "Touth", "Face/Mouth/Close/Tooth", L::Hidden, {}},
        // Studs the nailer sets: all seven places on one face, the first four on another.
        {T::Nailer, "NailPos", "Face/MakeUp/Nail/*/Stud", L::Shown, {F::EuropeGrilFace}},
        {T::Nailer, "NailPos", "Face/MakeUp/Nail/Nail1/Stud", L::Shown, {F::AsianGrilFace}},
        {T::Nailer, "NailPos", "Face/MakeUp/Nail/Nail2/Stud", L::Shown, {F::AsianGrilFace}},
        {T::Nailer, "NailPos", "Face/MakeUp/Nail/Nail3/Stud", L::Shown, {F::AsianGrilFace}},
        {T::Nailer, "NailPos", "Face/MakeUp/Nail/Nail4/Stud", L::Shown, {F::AsianGrilFace}},
    };
    return parts;
}

std::vector<GameObject*> FindParts(GameObject& root, std::string_view path) {
    std::vector<GameObject*> level{&root};
    size_t start = 0;
    // After the last part start is path.size() + 1, which ends the loop: "A/B" goes through 0, 2
    // and 4. An empty path still makes one pass, looking for a child with an empty name, so it
    // does not return the root. An empty level stops the walk early.
    while (start <= path.size() && !level.empty()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view name = path.substr(start, slash - start);
        std::vector<GameObject*> next;
        // Parents are visited in order and their children in order, which keeps the result in
        // hierarchy order.
        for (GameObject* go : level)
            for (const auto& child : go->childObjects())
                if (name == "*" || child->name == name) next.push_back(child.get());
        level = std::move(next);
        start = slash + 1;
    }
    return level;
}

std::optional<std::map<FaceType, FaceTools>> ReadFaceTools() {
    auto catalogue = engine::Resources::Load<LevelConfigurationFile>(LevelManager::kCataloguePath);
    // A catalogue without levels is treated like an unreadable one. The caller gets nullopt, not
    // an empty map, and can tell "unknown" from "no tools".
    if (!catalogue || catalogue->_LevelInfo.empty()) {
        engine::Debug::LogWarning(std::string("Viewer: the level catalogue \"") + LevelManager::kCataloguePath +
                                  "\" could not be read; finished faces show what every tool leaves");
        return std::nullopt;
    }
    std::map<FaceType, FaceTools> tools;
    // The sets merge over all levels of a face: Blush and Lipstick in one level, Lipstick and
    // Shaver in another, give three tools. An entry is created only when a tool is inserted, so a
    // face whose levels list no tools is absent from the map.
    for (const _levelData& level : catalogue->_LevelInfo)
        for (const ToolInfo& tool : level.tools) tools[level.faceType].insert(tool.mode);
    return tools;
}

// Each spot becomes a child of its place, the same objects that the SqueezeNeedle row of the
// finished table hides. A place whose prefab cannot be loaded or copied stays bare and is not
// counted.
int PlaceAcneSpots(GameObject& face) {
    std::vector<GameObject*> places = FindParts(face, "Face/Cleanup/AMPos/*");
    int placed = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        // The needle draws one of the two spot kinds at random; here they alternate.
        std::string path = "Prefab/Cleanup/AcneMarks" + std::to_string(i % 2);
        // The index parity picks the prefab, so the result is the same on every run: nine places
        // get five spots of kind 0 and four of kind 1.
        auto spot = engine::Resources::Load<GameObject>(path);
        if (!spot) continue;  // Load said why
        GameObject* copy = engine::Instantiate(spot.get(), places[i]->transform());
        if (!copy) continue;
        // Position and scale stored in the prefab are overridden so that the spot sits exactly on
        // its place at the place's own scale. Rotation is left as instantiated.
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalScale({1, 1, 1});
        ++placed;
    }
    return placed;
}

// The features a correction reshapes stand at their first frame: the shape
// before the correction (the template carries the corrected one).
void HoldShapesUncorrected(GameObject& face) {
    // A face without a LevelItem lists no features and is left as it is.
    const auto* item = face.GetComponent<LevelItem>();
    if (!item) return;
    for (const ListOrgan& organ : item->listOrgans)
        for (const OrganAni& feature : organ.OrganAnis) {
            // Entries that are null or are not an Animation give null here and are passed over, as
            // are those whose clip cannot be played.
            auto* animation = dynamic_cast<engine::Animation*>(feature.ani.get());
            if (!animation || !animation->Play(feature.AniName)) continue;
            // Play has to come first, to start the named clip. Speed 0 then keeps it from running
            // on, and advancing by zero time applies the starting pose at once, without waiting
            // for a frame.
            if (engine::AnimationState* state = animation->GetState(feature.AniName)) state->speed = 0.0f;
            animation->Advance(0.0f);
        }
}

// Just these two tools alter the template; any others in the set have no effect here. Call it once
// per copy of a face, as a second call would put another set of spots on the same places.
void ApplyFreshLook(GameObject& face, const FaceTools& tools) {
    if (tools.count(ToolMode::SqueezeNeedle)) PlaceAcneSpots(face);
    if (tools.count(ToolMode::Correct)) HoldShapesUncorrected(face);
}

void ApplyFinishedLook(GameObject& face, FaceType type, const FaceTools& tools) {
    for (const FinishedPart& row : FinishedParts()) {
        if (!tools.count(row.tool)) continue;
        // An empty onlyOn list lets the row through for every face; otherwise the face type has to
        // be in it.
        if (!row.onlyOn.empty() && std::find(row.onlyOn.begin(), row.onlyOn.end(), type) == row.onlyOn.end())
            continue;
        std::vector<GameObject*> found = FindParts(face, row.path);
        // A path without a match is no error, because faces differ in the parts they have; it
        // leaves a debug line and the next row follows.
        if (found.empty())
            engine::Debug::LogDebug(std::string("Viewer: ") + face.name + " has no " + row.part + " at " + row.path);
        for (GameObject* go : found) {
            switch (row.look) {
                case PartLook::Hidden: go->SetActive(false); break;
                case PartLook::Shown: go->SetActive(true); break;
                case PartLook::RendererOff:
                case PartLook::RendererOn:
                    for (engine::Renderer* r : go->GetComponents<engine::Renderer>())
                        r->SetEnabled(row.look == PartLook::RendererOn);
                    break;
            }
        }
    }
}

// Derived from the rows, so a new tool in the table is included without a change here.
// ToolMode::Correct has no row, since the template already carries the corrected shape; with this
// set ApplyFreshLook therefore places acne spots but does not hold any shapes.
FaceTools AllFinishingTools() {
    FaceTools all;
    for (const FinishedPart& row : FinishedParts()) all.insert(row.tool);
    return all;
}

}  // namespace salon::app
