#include "game/core/FaceSpritePath.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/io/Random.h"
#include "game/core/LevelItem.h"
#include "game/tools/Eyes.h"

namespace salon {

using engine::Debug;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;

namespace {

constexpr const char* kLeftEye = "Face/EYE/LeftEye";
constexpr const char* kRightEye = "Face/EYE/RightEye";
constexpr const char* kLids[] = {"HalfOpen", "FullOpen", "Closed"};

// eye + "/" + lid + suffix for the three lid states.
FaceSpritePath::Paths LidPaths(const std::string& eye, const std::string& suffix) {
    FaceSpritePath::Paths out;
    for (const char* lid : kLids) out.push_back(eye + "/" + lid + suffix);
    return out;
}

FaceSpritePath::Paths Numbered(const std::string& stem, int count) {
    FaceSpritePath::Paths out;
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// The style name for option `id`: the plain name for 0 or less.
std::string StyleName(const char* base, int id) { return id <= 0 ? base : base + std::to_string(id); }

// Two-sided tools: instance 1 works on the left, instance 0 on the right.
template <class T>
const T* Side(int id, const T& left, const T& right) {
    if (id == 1) return &left;
    if (id == 0) return &right;
    return nullptr;
}

}  // namespace

FaceSpritePath::FaceSpritePath() {
    AcneMarksPos = Numbered("Face/Cleanup/AMPos/AMPos", 9);
    NailPos = Numbered("Face/MakeUp/Nail/Nail", 7);
    const std::string left = kLeftEye, right = kRightEye;
    LeftContour = {left + "/HalfOpen/Contour", left + "/FullOpen/Contour"};
    RightContour = {right + "/HalfOpen/Contour", right + "/FullOpen/Contour"};
    LeftLastContour = {left + "/HalfOpen/LastContour", left + "/FullOpen/LastContour"};
    RightLastContour = {right + "/HalfOpen/LastContour", right + "/FullOpen/LastContour"};
    EyeCover = {left + "/FullOpen/Cover",  left + "/HalfOpen/Cover",  left + "/Closed/Cover",
                right + "/HalfOpen/Cover", right + "/FullOpen/Cover", right + "/Closed/Cover"};
    LeftEyeliner = LidPaths(left, "/Contour/Eyeliner");
    RightEyeliner = LidPaths(right, "/Contour/Eyeliner");
    BuildShadowLists();
    BuildLashLists();
    VirtualBox = {"Face/Eyebrow/Right/VirtualBox",
                  "Face/Eyebrow/Left/VirtualBox",
                  "Face/EYE/LeftEye/VirtualBox",
                  "Face/EYE/RightEye/VirtualBox",
                  "Face/EYE/LeftEye/Closed/Contour/VirtualBox",
                  "Face/EYE/RightEye/Closed/Contour/VirtualBox",
                  "Face/Mouth/VirtualBox",
                  "Face/Nose/VirtualBox",
                  "Face/Skin/VirtualBox",
                  "Face/EYE/LeftEye/HalfOpen/Contour/VirtualBox",
                  "Face/EYE/RightEye/HalfOpen/Contour/VirtualBox",
                  "Face/EYE/LeftEye/FullOpen/Contour/VirtualBox",
                  "Face/EYE/RightEye/FullOpen/Contour/VirtualBox",
                  "Face/Cleanup/LeftNoseHair1/VirtualBox",
                  "Face/Cleanup/RightNoseHair1/VirtualBox",
                  "Face/Cleanup/VirtualBox"};
}

void FaceSpritePath::BuildShadowLists() {
    const std::string layer1 = "/Contour/" + EyeShadowString;
    LeftEyeShadowLayer1 = LidPaths(kLeftEye, layer1);
    RightEyeShadowLayer1 = LidPaths(kRightEye, layer1);
    LeftEyeShadowLayer2 = LidPaths(kLeftEye, layer1 + "/EyeShadow");
    RightEyeShadowLayer2 = LidPaths(kRightEye, layer1 + "/EyeShadow");
    LeftEyeShadowLayer3 = LidPaths(kLeftEye, layer1 + "/EyeShadow/EyeShadow");
    RightEyeShadowLayer3 = LidPaths(kRightEye, layer1 + "/EyeShadow/EyeShadow");
}

void FaceSpritePath::BuildLashLists() {
    LeftEyelash = LidPaths(kLeftEye, "/Contour/Eyeliner/" + EyelashString);
    RightEyelash = LidPaths(kRightEye, "/Contour/Eyeliner/" + EyelashString);
    LeftSilkworm = LidPaths(kLeftEye, "/Contour/Eyeliner/" + SilkwormString);
    RightSilkworm = LidPaths(kRightEye, "/Contour/Eyeliner/" + SilkwormString);
}

// --- resolving paths ---

std::string FaceSpritePath::FaceName() const {
    std::string name = engine::EnumName(face);
    if (name.empty()) name = "face " + std::to_string(static_cast<int>(face));
    return name;
}

Transform* FaceSpritePath::Find(const std::string& path) const {
    Transform* root = transform();
    Transform* found = root && !path.empty() ? root->Find(path) : nullptr;
    if (!found)
        Debug::LogWarning("Face rig of " + FaceName() + " (\"" + (gameObject() ? gameObject()->name : "") +
                          "\"): no part at \"" + path + "\"");
    return found;
}

GameObject* FaceSpritePath::ObjectAt(const std::string& path) const {
    Transform* t = Find(path);
    return t ? t->gameObject() : nullptr;
}

const std::string* FaceSpritePath::Entry(const Paths& list, const char* listName, int index) const {
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    Debug::LogWarning("Face rig of " + FaceName() + " (\"" + (gameObject() ? gameObject()->name : "") + "\"): " +
                      listName + " has no entry " + std::to_string(index) + " (it holds " +
                      std::to_string(list.size()) + ")");
    return nullptr;
}

GameObject* FaceSpritePath::ObjectAt(const Paths& list, const char* listName, int index) const {
    const std::string* path = Entry(list, listName, index);
    return path ? ObjectAt(*path) : nullptr;
}

SpriteRenderer* FaceSpritePath::RendererAt(const std::string& path) const {
    Transform* t = Find(path);
    if (!t) return nullptr;
    auto* r = t->GetComponent<SpriteRenderer>();
    if (!r)
        Debug::LogWarning("Face rig of " + FaceName() + " (\"" + (gameObject() ? gameObject()->name : "") +
                          "\"): the part at \"" + path + "\" has no SpriteRenderer");
    return r;
}

void FaceSpritePath::Add(Objects& out, const std::string& path) const {
    if (GameObject* g = ObjectAt(path)) out.emplace_back(g);
}

void FaceSpritePath::Add(Objects& out, const Paths& paths) const {
    for (const std::string& p : paths) Add(out, p);
}

void FaceSpritePath::Add(Objects& out, const Paths& list, const char* listName, int index) const {
    if (GameObject* g = ObjectAt(list, listName, index)) out.emplace_back(g);
}

void FaceSpritePath::AddTransform(Transforms& out, const std::string& path) const {
    if (Transform* t = Find(path)) out.emplace_back(t);
}

void FaceSpritePath::AddRenderer(Renderers& out, const std::string& path) const {
    if (SpriteRenderer* r = RendererAt(path)) out.emplace_back(r);
}

void FaceSpritePath::SetActiveAll(const Paths& paths, bool active) const {
    for (const std::string& p : paths)
        if (GameObject* g = ObjectAt(p)) g->SetActive(active);
}

void FaceSpritePath::SetRendererEnabled(const std::string& path, bool enabled) const {
    if (SpriteRenderer* r = RendererAt(path)) r->SetEnabled(enabled);
}

// --- lookups ---

Transform* FaceSpritePath::GetToolPos(ToolMode mode, int id) const {
    const std::string* anchor = nullptr;
    switch (mode) {
        case ToolMode::FacialMask: anchor = &FacialMaskPos; break;
        case ToolMode::SqueezeNeedle: anchor = &SqueezeNeedlePos; break;
        case ToolMode::Lipstick: anchor = &LipstickPos; break;
        case ToolMode::FaceLift: anchor = &FaceLiftPos; break;
        case ToolMode::BlackheadSticker: anchor = &BlackheadPos; break;
        case ToolMode::Shaver: anchor = &ShaverPos; break;
        case ToolMode::Blush: anchor = &BlushPos; break;
        case ToolMode::Lenses: anchor = &LensesPos; break;
        case ToolMode::Foundation: anchor = &FoundationPos; break;
        case ToolMode::LiquidFoundation: anchor = &LiquidFoundationPos; break;
        case ToolMode::HighLight: anchor = &HighLightPos; break;
        case ToolMode::ALenses: anchor = &ALensesPos; break;
        case ToolMode::Sprinkler: anchor = &SprinklerPos; break;
        case ToolMode::HairDrye: anchor = &HairDryePos; break;
        case ToolMode::Correct: anchor = &CorrectPos; break;
        case ToolMode::Beard: anchor = &BeardPos; break;
        case ToolMode::Nailer: anchor = &NailerPos; break;
        case ToolMode::TattooGun: anchor = &TattonPos; break;
        case ToolMode::EyebrowTrimmingKnife:
            anchor = Side(id, LeftEyebrowTrimmingKnifePos, RightEyebrowTrimmingKnifePos);
            break;
        case ToolMode::EyelidClip: anchor = Side(id, LeftEyelidClipPos, RightEyelidClipPos); break;
        case ToolMode::EyebrowPencil: anchor = Side(id, LeftEyebrowPencilPos, RightEyebrowPencilPos); break;
        case ToolMode::EyeShadow: anchor = Side(id, LeftEyeShadowPos, RightEyeShadowPos); break;
        case ToolMode::Eyeliner: anchor = Side(id, LeftEyelinerPos, RightEyelinerPos); break;
        case ToolMode::Eyelash: anchor = Side(id, LeftEyelashPos, RightEyelashPos); break;
        case ToolMode::Pliers: anchor = id == 1 ? &LeftPliersPos : &RightPliersPos; break;
        case ToolMode::Tweezers: anchor = id == 1 ? &LeftTweezerPos : &RightTweezerPos; break;
        default: break;
    }
    return anchor ? Find(*anchor) : nullptr;
}

GameObject* FaceSpritePath::GetVirtualBox(ToolMode mode, int id) const {
    // Index of the marker for (left = id 1, right = id 0); -1: none.
    auto sided = [id](int left, int right) { return id == 1 ? left : (id == 0 ? right : -1); };
    int index = -1;
    switch (mode) {
        case ToolMode::EyebrowTrimmingKnife:
        case ToolMode::EyebrowPencil: index = sided(1, 0); break;
        case ToolMode::EyelidClip:
        case ToolMode::Eyelash:
        case ToolMode::Lenses:
        case ToolMode::ALenses: index = sided(2, 3); break;
        case ToolMode::EyeShadow: index = sided(4, 5); break;
        case ToolMode::Eyeliner: index = sided(9, 10); break;
        case ToolMode::Tweezers: index = sided(13, 14); break;
        case ToolMode::Lipstick:
        case ToolMode::Correct: index = 6; break;
        case ToolMode::HighLight: index = 7; break;
        case ToolMode::BlackheadSticker: index = 15; break;
        case ToolMode::Shaver:
            if (face == FaceType::AnimalTigerFace) index = sided(6, 8);
            break;
        default: break;
    }
    return index < 0 ? nullptr : ObjectAt(VirtualBox, "VirtualBox", index);
}

GameObject* FaceSpritePath::GetAniVirtualBox(ToolMode mode, int id) const {
    if (mode != ToolMode::Eyeliner) return nullptr;
    if (id == 1) return ObjectAt(VirtualBox, "VirtualBox", 11);
    if (id == 0) return ObjectAt(VirtualBox, "VirtualBox", 12);
    return nullptr;
}

Transform* FaceSpritePath::GetTransformByMode(ToolMode mode, int id) const {
    switch (mode) {
        case ToolMode::Blush: return id == 0 ? Find(Blush) : nullptr;
        case ToolMode::EyebrowPencil: {
            const std::string* p = Side(id, M_LeftEyebrow, M_RightEyebrow);
            return p ? Find(*p) : nullptr;
        }
        case ToolMode::Lipstick: {
            const std::string* p = Side(id, M_MouthClose, M_MouthOpen);
            return p ? Find(*p) : nullptr;
        }
        case ToolMode::Eyeliner: {
            if (id == 1) {
                const std::string* p = Entry(LeftEyeliner, "LeftEyeliner", 0);
                return p ? Find(*p) : nullptr;
            }
            if (id == 0) {
                const std::string* p = Entry(RightEyeliner, "RightEyeliner", 0);
                return p ? Find(*p) : nullptr;
            }
            return nullptr;
        }
        case ToolMode::HighLight: return Find(face == FaceType::AsianGrilFace ? G_Nose : M_Nose);
        default: return nullptr;
    }
}

FaceSpritePath::Transforms FaceSpritePath::GetTransformsByMode(ToolMode mode, int posId, int /*id*/) const {
    Transforms out;
    if (mode == ToolMode::Lenses && posId == 0) {
        for (const std::string& p : M_Lenses) AddTransform(out, p);
    } else if (mode == ToolMode::Eyeliner && posId >= 0 && posId <= 2) {
        const int entry = 2 - posId;  // posId 0: Closed, 1: FullOpen, 2: HalfOpen
        if (const std::string* p = Entry(LeftEyeliner, "LeftEyeliner", entry)) AddTransform(out, *p);
        if (const std::string* p = Entry(RightEyeliner, "RightEyeliner", entry)) AddTransform(out, *p);
    }
    return out;
}

GameObject* FaceSpritePath::FMBookByMode(ToolMode mode, int id) const {
    switch (mode) {
        case ToolMode::FacialMask: return ObjectAt(FacialMask);
        case ToolMode::Blush: return ObjectAt(Blush);
        case ToolMode::EyebrowPencil: {
            const std::string* p = Side(id, M_LeftEyebrow, M_RightEyebrow);
            return p ? ObjectAt(*p) : nullptr;
        }
        case ToolMode::Lipstick: {
            const std::string* p = Side(id, G_MouthClose, M_MouthClose);
            return p ? ObjectAt(*p) : nullptr;
        }
        case ToolMode::EyeShadow:
            if (id == 1) return ObjectAt(LeftEyeShadowLayer1, "LeftEyeShadowLayer1", 2);
            if (id == 0) return ObjectAt(RightEyeShadowLayer1, "RightEyeShadowLayer1", 2);
            return nullptr;
        case ToolMode::Eyeliner: {
            const int entry = Animal() ? 1 : 0;
            if (id == 1) return ObjectAt(LeftEyeliner, "LeftEyeliner", entry);
            if (id == 0) return ObjectAt(RightEyeliner, "RightEyeliner", entry);
            return nullptr;
        }
        case ToolMode::Foundation: return ObjectAt(M_FoundationFace);
        case ToolMode::LiquidFoundation: return ObjectAt(M_Face);
        case ToolMode::HighLight: return ObjectAt(face == FaceType::AsianGrilFace ? G_Nose : M_Nose);
        case ToolMode::Beard: return ObjectAt(Beard);
        case ToolMode::BlackheadSticker: return ObjectAt(BlackheadSticker);
        default: return nullptr;
    }
}

GameObject* FaceSpritePath::FMBookProByMode(ToolMode mode) const {
    if (mode == ToolMode::FacialMask) return ObjectAt(FacialMaskPro);
    if (mode == ToolMode::BlackheadSticker) return ObjectAt(BlackheadStickerPro);
    return nullptr;
}

GameObject* FaceSpritePath::SHBookByMode(ToolMode mode, int id) const {
    if (mode == ToolMode::Sprinkler) return ObjectAt(DirtyStuff, "DirtyStuff", id);
    if (mode == ToolMode::Shaver) {
        const std::string* p = Side(id, Shaver1, Shaver);
        return p ? ObjectAt(*p) : nullptr;
    }
    return nullptr;
}

FaceSpritePath::Objects FaceSpritePath::BEStageShowByMode(ToolMode mode, int /*id*/) const {
    Objects out;
    if (mode == ToolMode::Beard) Add(out, Shaver);
    return out;
}

FaceSpritePath::Transforms FaceSpritePath::TWTargetTranByMode(ToolMode mode, int id) const {
    Transforms out;
    switch (mode) {
        case ToolMode::EyebrowTrimmingKnife:
            if (const std::string* p = Side(id, LeftEyebrowHair, RightEyebrowHair)) AddTransform(out, *p);
            break;
        case ToolMode::Tweezers:
            AddTransform(out, RightNoseHair);
            AddTransform(out, LeftNoseHair);
            break;
        case ToolMode::Nailer: {
            size_t count = 0;
            if (face == FaceType::EuropeGrilFace) count = NailPos.size();
            if (face == FaceType::AsianGrilFace) count = std::min<size_t>(4, NailPos.size());
            for (size_t i = 0; i < count; ++i) AddTransform(out, NailPos[i]);
            break;
        }
        default: break;
    }
    return out;
}

Transform* FaceSpritePath::FLTargetTranByMode(ToolMode mode, int id) const {
    const std::string* p = nullptr;
    switch (mode) {
        case ToolMode::EyelidClip:
            if (id == 1) p = Entry(LeftContour, "LeftContour", 0);
            if (id == 0) p = Entry(RightContour, "RightContour", 0);
            break;
        case ToolMode::FaceLift: p = &FatFace; break;
        case ToolMode::Lenses:
        case ToolMode::ALenses:
            if (id == 1) p = Entry(Lenses, "Lenses", 1);
            if (id == 0) p = Entry(Lenses, "Lenses", 0);
            break;
        case ToolMode::Pliers:
            if (id == 1) p = Entry(Tooths, "Tooths", 0);
            if (id == 0) p = Entry(Tooths, "Tooths", 1);
            break;
        default: break;
    }
    return p ? Find(*p) : nullptr;
}

FaceSpritePath::Renderers FaceSpritePath::LFSpriteByMode(ToolMode mode, int toolId) const {
    Renderers out;
    if (mode == ToolMode::Lenses || mode == ToolMode::ALenses) {
        if (toolId == 0 || toolId == 1) {
            if (const std::string* p = Entry(Lenses, "Lenses", toolId)) AddRenderer(out, *p);
            if (const std::string* p = Entry(M_Lenses, "M_Lenses", toolId)) AddRenderer(out, *p);
        }
    } else if (mode == ToolMode::LiquidFoundation) {
        switch (face) {
            case FaceType::KoreaGirlFace:
                for (const std::string* p : {&M_Face, &M_Ear, &M_Ears, &M_Neck}) AddRenderer(out, *p);
                break;
            case FaceType::AsianGrilFace:
                for (const std::string* p : {&M_Face, &M_Ear, &M_Ears, &M_Nose, &M_Neck}) AddRenderer(out, *p);
                break;
            case FaceType::ThailandFace:
                for (const std::string* p : {&M_Face, &M_Ear, &M_Ears, &M_Nose, &M_Neck}) AddRenderer(out, *p);
                for (const std::string& p : EyeCover) AddRenderer(out, p);
                break;
            case FaceType::AfricaGirlFace:
            case FaceType::AfricaManFace:
            case FaceType::EuropeGrilFace: AddRenderer(out, M_Face); break;
            default: break;
        }
    } else if (mode == ToolMode::HighLight) {
        const bool gloss = face == FaceType::AsianGrilFace || face == FaceType::AfricaManFace;
        AddRenderer(out, gloss ? G_Nose : M_Nose);
    }
    return out;
}

FaceSpritePath::Renderers FaceSpritePath::LFEnableFalseByMode(ToolMode mode, int /*toolId*/) const {
    Renderers out;
    if (mode == ToolMode::LiquidFoundation && face == FaceType::ThailandFace) {
        for (const std::string& p : Eyelid) AddRenderer(out, p);
        AddRenderer(out, Nose);
    }
    return out;
}

std::vector<Smudges> FaceSpritePath::GetSmudgesPos(ToolMode mode) const {
    Paths spots;
    if (mode == ToolMode::HighLight) spots = {HightSmudges};
    if (mode == ToolMode::LiquidFoundation) spots = LiquidFoundationSmudges;
    std::vector<Smudges> out;
    for (const std::string& p : spots) {
        // A spot without its place would leave the tool nothing to dab on.
        Transform* t = Find(p);
        if (!t) continue;
        Smudges s;
        s.isClick = false;
        s._tran = t;
        out.push_back(s);
    }
    return out;
}

FaceSpritePath::Transforms FaceSpritePath::GetNailPos(ToolMode mode, int /*id*/) const {
    Transforms out;
    if (mode == ToolMode::Nailer && face == FaceType::EuropeGrilFace)
        for (const std::string& p : NailPos) AddTransform(out, p);
    return out;
}

FaceSpritePath::Transforms FaceSpritePath::GetAMPos(int count) const {
    Transforms out;
    if (count <= 0 || AcneMarksPos.empty()) return out;
    // The positions the face has; a draw that lands on a missing or already
    // taken one is drawn again, so asking for more than there are would never
    // end: the answer then holds every position the face has.
    std::vector<Transform*> places;
    std::vector<Transform*> distinct;
    for (const std::string& p : AcneMarksPos) {
        Transform* t = Find(p);
        places.push_back(t);
        if (t && std::find(distinct.begin(), distinct.end(), t) == distinct.end()) distinct.push_back(t);
    }
    size_t wanted = static_cast<size_t>(count);
    if (wanted > distinct.size()) {
        Debug::LogWarning("Face rig of " + FaceName() + ": " + std::to_string(count) +
                          " acne positions asked for, the face has " + std::to_string(distinct.size()));
        wanted = distinct.size();
    }
    std::vector<Transform*> picked;
    while (picked.size() < wanted) {
        Transform* t = places[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(places.size())))];
        if (t && std::find(picked.begin(), picked.end(), t) == picked.end()) picked.push_back(t);
    }
    for (Transform* t : picked) out.emplace_back(t);
    return out;
}

GameObject* FaceSpritePath::GetTattoosByMode(int id) const { return ObjectAt(Tattoos, "Tattoos", id); }

std::vector<EyelashTool> FaceSpritePath::ELTargetTranByMode(ToolMode mode, const std::vector<EyelashTool>& modes,
                                                            int id) const {
    std::vector<EyelashTool> out;
    if (mode != ToolMode::Eyelash) return out;
    const int entry = Animal() ? 1 : 0;  // FullOpen on the animals, HalfOpen elsewhere
    for (const EyelashTool& m : modes) {
        EyelashTool t;
        t.eyelashTool = m.eyelashTool;
        const bool clip = m.eyelashTool == EyelashToolType::Clip;
        const Paths* list = nullptr;
        const char* name = "";
        if (id == 0) {
            list = clip ? &RightEyelash : &RightSilkworm;
            name = clip ? "RightEyelash" : "RightSilkworm";
        } else if (id == 1) {
            list = clip ? &LeftEyelash : &LeftSilkworm;
            name = clip ? "LeftEyelash" : "LeftSilkworm";
        }
        if (list) t.toolObj = ObjectAt(*list, name, entry);
        out.push_back(t);
    }
    return out;
}

// --- start and end sets ---

FaceSpritePath::Objects FaceSpritePath::GetStartShowObjects(ToolMode mode, int id) const {
    Objects out;
    switch (mode) {
        case ToolMode::FacialMask: Add(out, EyeBlack); break;
        case ToolMode::SqueezeNeedle: Add(out, Cleanup); break;
        case ToolMode::Lipstick:
            if (id == 1) Add(out, M_MouthClose);
            Add(out, MouthClose);
            break;
        case ToolMode::EyeShadow:
            if (const Paths* p = Side(id, LeftEyeShadowLayer1, RightEyeShadowLayer1)) Add(out, *p);
            break;
        case ToolMode::Eyeliner:
            if (id == 1) Add(out, LeftEyeliner, "LeftEyeliner", 0);
            if (id == 0) Add(out, RightEyeliner, "RightEyeliner", 0);
            break;
        case ToolMode::FaceLift: Add(out, FatFace); break;
        default: break;
    }
    return out;
}

FaceSpritePath::Objects FaceSpritePath::GetStartHideObjects(ToolMode mode, int id) const {
    Objects out;
    switch (mode) {
        case ToolMode::EyelidClip:
            if (const Paths* p = Side(id, LeftContour, RightContour)) Add(out, *p);
            break;
        case ToolMode::Lipstick:
            if (id == 1) Add(out, M_MouthOpen);
            Add(out, MouthOpen);
            break;
        case ToolMode::FaceLift: Add(out, ThinFace); break;
        default: break;
    }
    return out;
}

FaceSpritePath::Objects FaceSpritePath::GetEndShowObjects(ToolMode mode, int id) const {
    Objects out;
    switch (mode) {
        case ToolMode::FacialMask: Add(out, EyeBlack); break;
        case ToolMode::BlackheadSticker: Add(out, Blackhead, "Blackhead", 0); break;
        case ToolMode::EyelidClip:
            if (const Paths* p = Side(id, LeftContour, RightContour)) Add(out, *p);
            break;
        case ToolMode::Blush: Add(out, Blush); break;
        case ToolMode::Lipstick:
            if (face == FaceType::KoreaGirlFace) Add(out, M_Nose);
            if (const std::string* p = Side(id, G_MouthOpen, M_MouthOpen)) Add(out, *p);
            break;
        case ToolMode::EyeShadow:
            if (const Paths* p = Side(id, LeftEyeShadowLayer2, RightEyeShadowLayer2)) Add(out, *p);
            break;
        case ToolMode::Eyeliner:
            if (const Paths* p = Side(id, LeftEyeliner, RightEyeliner)) Add(out, *p);
            break;
        case ToolMode::Eyelash:
            if (id == 1) {
                Add(out, LeftEyelash);
                Add(out, LeftSilkworm);
            } else if (id == 0) {
                Add(out, RightEyelash);
                Add(out, RightSilkworm);
            }
            break;
        case ToolMode::FaceLift: Add(out, ThinFace); break;
        default: break;
    }
    return out;
}

FaceSpritePath::Objects FaceSpritePath::GetEndHideObjects(ToolMode mode, int id) const {
    Objects out;
    switch (mode) {
        case ToolMode::FacialMask:
            Add(out, EyeBlack);
            Add(out, Cleanup);
            break;
        case ToolMode::EyelidClip:
            if (face == FaceType::AfricaManFace)
                if (const Paths* p = Side(id, LeftLastContour, RightLastContour)) Add(out, *p);
            break;
        case ToolMode::Lipstick:
            if (face == FaceType::KoreaGirlFace) Add(out, Nose);
            Add(out, MouthClose);
            Add(out, M_MouthClose);
            if (id == 1) Add(out, G_MouthClose);
            break;
        case ToolMode::FaceLift: Add(out, FatFace); break;
        case ToolMode::Foundation:
            if (face == FaceType::KoreaGirlFace) Add(out, M_Face);
            break;
        case ToolMode::LiquidFoundation:
            if (face == FaceType::KoreaGirlFace) Add(out, ThinFace);
            break;
        case ToolMode::HighLight:
            if (face == FaceType::KoreaGirlFace || face == FaceType::AsianGrilFace) Add(out, Nose);
            break;
        case ToolMode::Pliers:
            if (id == 1) Add(out, Touth);
            break;
        case ToolMode::Sprinkler:
            if (face == FaceType::AnimalRabbitFace) Add(out, EarDirtyStuff);
            break;
        case ToolMode::BlackheadSticker: Add(out, Blackhead, "Blackhead", 1); break;
        default: break;
    }
    return out;
}

// --- style switches ---

void FaceSpritePath::InitShadow(int TattonId) {
    EyeShadowString = StyleName("EyeShadow", TattonId);
    for (const Paths* list : {&LeftEyeShadowLayer1, &LeftEyeShadowLayer2, &RightEyeShadowLayer1,
                              &RightEyeShadowLayer2})
        SetActiveAll(*list, false);
    BuildShadowLists();
}

void FaceSpritePath::InitEyelash(int TattonId) {
    EyelashString = StyleName("Eyelash", TattonId);
    SilkwormString = StyleName("Silkworm", TattonId);
    for (const Paths* list : {&LeftEyelash, &RightEyelash, &LeftSilkworm, &RightSilkworm}) SetActiveAll(*list, false);
    BuildLashLists();
}

// --- restoring a face by level ---

void FaceSpritePath::SwapLenses(bool toTruePos) const {
    for (const std::string& p : Lenses) {
        SetRendererEnabled(p, false);
        // The animal lenses leave the eyeball at its lens position.
        if (toTruePos)
            if (Transform* t = Find(p))
                if (auto* ball = t->GetComponent<EyeBall>()) ball->RestartTruePos();
    }
    for (const std::string& p : M_Lenses) SetRendererEnabled(p, true);
}

void FaceSpritePath::HoldShapeAnimations() const {
    auto* item = GetComponent<LevelItem>();
    if (!item) {
        Debug::LogWarning("Face rig of " + FaceName() + ": no LevelItem on the face to hold its shape animations");
        return;
    }
    for (const ListOrgan& organ : item->listOrgans)
        for (const OrganAni& a : organ.OrganAnis) {
            auto* anim = dynamic_cast<engine::Animation*>(a.ani.get());
            if (!anim) {
                Debug::LogWarning("Face rig of " + FaceName() + ": shape animation \"" + a.AniName +
                                  "\" has no Animation");
                continue;
            }
            if (!anim->Play(a.AniName)) continue;  // the animation logged the unknown clip
            if (engine::AnimationState* state = anim->GetState(a.AniName)) state->speed = 0.0f;
        }
}

void FaceSpritePath::AddContours(Objects& out) const {
    Add(out, LeftContour);
    Add(out, RightContour);
}
void FaceSpritePath::AddShadows(Objects& out) const {
    for (const Paths* list : {&LeftEyeShadowLayer1, &RightEyeShadowLayer1, &LeftEyeShadowLayer2,
                              &RightEyeShadowLayer2})
        Add(out, *list);
}
void FaceSpritePath::AddEyeliners(Objects& out) const {
    Add(out, LeftEyeliner);
    Add(out, RightEyeliner);
}
void FaceSpritePath::AddLashes(Objects& out) const {
    Add(out, LeftEyelash);
    Add(out, RightEyelash);
}
void FaceSpritePath::AddSilkworms(Objects& out) const {
    Add(out, LeftSilkworm);
    Add(out, RightSilkworm);
}

FaceSpritePath::Objects FaceSpritePath::InitShowByLevel(int level) {
    Objects out;
    auto parts = [&](std::initializer_list<const std::string*> paths) {
        for (const std::string* p : paths) Add(out, *p);
    };
    switch (face) {
        case FaceType::KoreaGirlFace:
            if (level >= 4) parts({&M_DFoundationFace, &M_Face, &M_Ear, &M_Neck});
            if (level >= 5) parts({&Blush, &M_Nose});
            if (level >= 6) AddContours(out);
            if (level >= 7) SwapLenses(false);
            if (level >= 8) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 9) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::SoGayFace:
            if (level >= 13) parts({&M_FoundationFace, &M_Nose});
            if (level >= 14) AddContours(out);
            if (level >= 15) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 16) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::AsianWomenFace:
            if (level >= 18) parts({&M_FoundationFace});
            if (level >= 19) parts({&M_Nose, &Blush});
            if (level >= 20) AddContours(out);
            if (level >= 21) SwapLenses(false);
            if (level >= 22) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 23) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::AfricaManFace:
            if (level >= 28) parts({&M_FoundationFace, &M_Face, &G_Nose});
            if (level >= 29) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 30) {
                AddLashes(out);
                AddSilkworms(out);
                SwapLenses(false);
            }
            if (level >= 31) parts({&M_LeftEyebrow, &M_RightEyebrow, &MouthClose});
            break;
        case FaceType::EuropeGrilFace:
            if (level >= 33) parts({&M_Face});
            if (level >= 34) parts({&Blush, &M_FoundationFace, &M_Nose});
            if (level >= 35) AddShadows(out);
            if (level >= 36) AddEyeliners(out);
            if (level >= 37) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::AsianGrilFace:
            if (level >= 39) parts({&M_Face, &M_Ear, &M_Neck, &Blush, &M_Nose, &G_Nose});
            if (level >= 40) SwapLenses(false);
            if (level >= 41) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 42) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::ThailandFace:
            if (level >= 45) {
                parts({&M_Face, &M_Ear, &M_Neck, &Blush, &M_Nose, &G_Nose});
                Add(out, EyeCover);
            }
            if (level >= 46) SwapLenses(false);
            if (level >= 47) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 48) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::AfricaGirlFace:
            if (level >= 51) parts({&M_Face, &M_FoundationFace, &M_Nose});
            if (level >= 52) SwapLenses(false);
            if (level >= 53) {
                AddShadows(out);
                AddEyeliners(out);
            }
            if (level >= 54) {
                AddLashes(out);
                AddSilkworms(out);
            }
            break;
        case FaceType::AnimalTigerFace:
            if (level == 55) HoldShapeAnimations();
            if (level >= 58) SwapLenses(true);
            if (level >= 59) AddEyeliners(out);
            if (level >= 60) AddLashes(out);
            break;
        case FaceType::AnimalRabbitFace:
            if (level == 61 || level == 62) HoldShapeAnimations();
            if (level >= 64) {
                AddEyeliners(out);
                SwapLenses(true);
            }
            break;
        default: break;  // AsianGril2Face, AsianGril3Face, AfricaGirl2Face: one level, nothing to restore
    }
    return out;
}

FaceSpritePath::Objects FaceSpritePath::InitHideByLevel(int level) {
    Objects out;
    switch (face) {
        case FaceType::KoreaGirlFace:
            if (level >= 3) {
                Add(out, Cleanup);
                Add(out, EyeBlack);
            }
            if (level >= 4) {
                Add(out, ThinFace);
                Add(out, M_Face);
            }
            if (level >= 5) Add(out, Nose);
            break;
        case FaceType::SoGayFace:
            if (level >= 12) {
                Add(out, Cleanup);
                Add(out, EyeBlack);
            }
            break;
        case FaceType::AsianWomenFace:
            if (level >= 18) Add(out, Cleanup);
            break;
        case FaceType::AfricaManFace:
            if (level >= 26) Add(out, Shaver);
            if (level >= 27) {
                Add(out, Cleanup);
                Add(out, EyeBlack);
            }
            break;
        case FaceType::ThailandFace:
            if (level == 44)
                if (GameObject* g = ObjectAt(Blackhead, "Blackhead", 1)) g->SetActive(false);
            if (level >= 45) {
                Add(out, Cleanup);
                for (const std::string& p : Eyelid) SetRendererEnabled(p, false);
                if (GameObject* g = ObjectAt(Nose)) g->SetActive(false);
            }
            break;
        case FaceType::AfricaGirlFace:
            if (level >= 50) {
                Add(out, Cleanup);
                Add(out, EyeBlack);
            }
            break;
        case FaceType::AnimalTigerFace:
            if (level >= 57) Add(out, Cleanup);
            break;
        case FaceType::AnimalRabbitFace:
            if (level >= 62) {
                Add(out, Cleanup);
                Add(out, EarDirtyStuff);
            }
            break;
        default: break;
    }
    return out;
}

}  // namespace salon
