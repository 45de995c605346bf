#pragma once
// The rig of a face template. It sits on the face's root and knows where the
// face keeps its parts: brows, eyes in their three lid states, mouth, nose,
// skin layers, the dirt and hair the tools remove, and the anchors the tools
// are created under. Its lookups tell a tool (by kind and instance number)
// which parts it works on and which appear or disappear when it starts and
// ends; InitShowByLevel / InitHideByLevel put back the look that the earlier
// levels of the same face left behind.
//
// Every lookup follows its path from the face's root at the time of the
// call; nothing is cached. A path the template lacks is a log line naming
// the face and the path, and that part is left out of the answer.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelEnums.h"
#include "game/core/LevelRecords.h"
#include "game/core/ToolMode.h"

namespace salon {

class FaceSpritePath : public engine::Component {
public:
    using Paths = std::vector<std::string>;
    using Objects = std::vector<ObjectRef>;
    using Transforms = std::vector<engine::Ref<engine::Transform>>;
    using Renderers = std::vector<engine::Ref<engine::SpriteRenderer>>;

    FaceSpritePath();

    FaceType face = FaceType::KoreaGirlFace;

    // Skin, nose, mouth, brows.
    std::string M_RightEyebrow = "Face/Eyebrow/Right/Brow";
    std::string M_LeftEyebrow = "Face/Eyebrow/Left/Brow";
    std::string M_Neck = "Face/Skin/Neck/Neck";
    std::string ThinFace = "Face/Skin/ThinFace";
    std::string FatFace = "Face/Skin/FatFace";
    std::string M_Face = "Face/Skin/Foundation/LiquidFoundationFace";
    std::string M_FoundationFace = "Face/Skin/Foundation/FoundationFace";
    std::string M_DFoundationFace = "Face/Skin/Foundation/DefaultFoundationFace";
    std::string M_Ear = "Face/Skin/FoundationEar";
    std::string M_Ears = "Face/Skin/FoundationEar/Ear";
    std::string Blush = "Face/Skin/Blush/Blush";
    std::string Nose = "Face/Nose/Nose";
    std::string M_Nose = "Face/Nose/M_Nose";
    std::string G_Nose = "Face/Nose/G_Nose";
    std::string MouthOpen = "Face/Mouth/Open";
    std::string MouthClose = "Face/Mouth/Close";
    std::string M_MouthOpen = "Face/Mouth/M_Open";
    std::string M_MouthClose = "Face/Mouth/M_Close";
    std::string G_MouthOpen = "Face/Mouth/G_Open";
    std::string G_MouthClose = "Face/Mouth/G_Close";
    std::string Touth = "Face/Mouth/Close/Tooth";
    Paths Tooths{"Face/Mouth/Close/Tooth/LeftTooth", "Face/Mouth/Close/Tooth/RightTooth"};
    Paths Tattoos{"Face/Tattoos/Tattoo1", "Face/Tattoos/Tattoo2", "Face/Tattoos/Tattoo3"};

    // Cleaning layers.
    std::string Cleanup = "Face/Cleanup";
    std::string Beard = "Face/Cleanup/Beard";
    std::string Shaver = "Face/Cleanup/Shaver";
    std::string Shaver1 = "Face/Cleanup/Shaver1";
    Paths DirtyStuff{"Face/Cleanup/DirtyStuff", "Face/Cleanup/DirtyStuff1"};
    Paths EarDirtyStuff{"Face/Skin/Ear/RightEar/DirtyStuff", "Face/Skin/Ear/LeftEar/DirtyStuff"};
    std::string RightNoseHair = "Face/Cleanup/RightNoseHair1";
    std::string LeftNoseHair = "Face/Cleanup/LeftNoseHair1";
    std::string RightEyebrowHair = "Face/Cleanup/RightEyebrow1";
    std::string LeftEyebrowHair = "Face/Cleanup/LeftEyebrow1";
    Paths Blackhead{"Face/Cleanup/BlackHead1", "Face/Cleanup/BlackHead2"};
    Paths AcneMarksPos;  // "Face/Cleanup/AMPos/AMPos1" to "...AMPos9"
    std::string FacialMask = "Face/MakeUp/FacialMask";
    std::string FacialMaskPro = "Face/MakeUp/FacialMaskPro";
    std::string BlackheadSticker = "Face/MakeUp/BlackheadSticker";
    std::string BlackheadStickerPro = "Face/MakeUp/BlackheadStickerPro";
    Paths NailPos;  // "Face/MakeUp/Nail/Nail1" to "...Nail7"
    Paths LiquidFoundationSmudges{"Face/Skin/LiquidFoundationSmudges/Smudge1",
                                  "Face/Skin/LiquidFoundationSmudges/Smudge2",
                                  "Face/Skin/LiquidFoundationSmudges/Smudge3"};
    std::string HightSmudges = "Face/Skin/HightSmudges/Smudge1";

    // Eyes. Lists of three hold the lid states HalfOpen, FullOpen, Closed.
    Paths Lenses{"Face/EYE/RightEye/Eyeball", "Face/EYE/LeftEye/Eyeball"};
    Paths M_Lenses{"Face/EYE/RightEye/Eyeball/Eyeball", "Face/EYE/LeftEye/Eyeball/Eyeball"};
    Paths LeftContour, RightContour;          // HalfOpen and FullOpen only
    Paths LeftLastContour, RightLastContour;  // HalfOpen and FullOpen only
    Paths EyeBlack{"Face/EYE/LeftEye/HalfOpen/Black", "Face/EYE/LeftEye/Closed/Black",
                   "Face/EYE/RightEye/HalfOpen/Black", "Face/EYE/RightEye/Closed/Black"};
    Paths EyeCover;  // left FullOpen, HalfOpen, Closed, then right HalfOpen, FullOpen, Closed
    Paths Eyelid{"Face/EYE/RightEye/HalfOpen", "Face/EYE/RightEye/FullOpen", "Face/EYE/RightEye/Closed",
                 "Face/EYE/LeftEye/HalfOpen",  "Face/EYE/LeftEye/FullOpen",  "Face/EYE/LeftEye/Closed"};
    // The current style names; InitShadow and InitEyelash change them.
    std::string EyeShadowString = "EyeShadow";
    std::string EyelashString = "Eyelash";
    std::string SilkwormString = "Silkworm";
    Paths LeftEyeShadowLayer1, RightEyeShadowLayer1;
    Paths LeftEyeShadowLayer2, RightEyeShadowLayer2;
    Paths LeftEyeShadowLayer3, RightEyeShadowLayer3;
    Paths LeftEyeliner, RightEyeliner;
    Paths LeftEyelash, RightEyelash;
    Paths LeftSilkworm, RightSilkworm;

    // Target markers; the index matters (see GetVirtualBox).
    Paths VirtualBox;

    // Tool anchors: "Tool/" followed by the field's name.
    std::string BlackheadPos = "Tool/BlackheadPos";
    std::string FacialMaskPos = "Tool/FacialMaskPos";
    std::string RightEyebrowPencilPos = "Tool/RightEyebrowPencilPos";
    std::string LeftEyebrowPencilPos = "Tool/LeftEyebrowPencilPos";
    std::string RightEyeShadowPos = "Tool/RightEyeShadowPos";
    std::string LeftEyeShadowPos = "Tool/LeftEyeShadowPos";
    std::string SqueezeNeedlePos = "Tool/SqueezeNeedlePos";
    std::string FaceLiftPos = "Tool/FaceLiftPos";
    std::string RightEyelidClipPos = "Tool/RightEyelidClipPos";
    std::string LeftEyelidClipPos = "Tool/LeftEyelidClipPos";
    std::string LipstickPos = "Tool/LipstickPos";
    std::string RightEyebrowTrimmingKnifePos = "Tool/RightEyebrowTrimmingKnifePos";
    std::string LeftEyebrowTrimmingKnifePos = "Tool/LeftEyebrowTrimmingKnifePos";
    std::string RightEyelinerPos = "Tool/RightEyelinerPos";
    std::string LeftEyelinerPos = "Tool/LeftEyelinerPos";
    std::string RightEyelashPos = "Tool/RightEyelashPos";
    std::string LeftEyelashPos = "Tool/LeftEyelashPos";
    std::string LiquidFoundationPos = "Tool/LiquidFoundationPos";
    std::string FoundationPos = "Tool/FoundationPos";
    std::string BlushPos = "Tool/BlushPos";
    std::string ShaverPos = "Tool/ShaverPos";
    std::string HighLightPos = "Tool/HighLightPos";
    std::string ALensesPos = "Tool/ALensesPos";
    std::string LensesPos = "Tool/LensesPos";
    std::string NailerPos = "Tool/NailerPos";
    std::string TattonPos = "Tool/TattonPos";
    std::string RightPliersPos = "Tool/RightPliersPos";
    std::string LeftPliersPos = "Tool/LeftPliersPos";
    std::string SprinklerPos = "Tool/SprinklerPos";
    std::string HairDryePos = "Tool/HairDryePos";
    std::string CorrectPos = "Tool/CorrectPos";
    std::string LeftTweezerPos = "Tool/LeftTweezerPos";
    std::string RightTweezerPos = "Tool/RightTweezerPos";
    std::string BeardPos = "Tool/BeardPos";

    FIELDS(face, M_RightEyebrow, M_LeftEyebrow, M_Neck, ThinFace, FatFace, M_Face, M_FoundationFace,
           M_DFoundationFace, M_Ear, M_Ears, Blush, Nose, M_Nose, G_Nose, MouthOpen, MouthClose, M_MouthOpen,
           M_MouthClose, G_MouthOpen, G_MouthClose, Touth, Tooths, Tattoos, Cleanup, Beard, Shaver, Shaver1,
           DirtyStuff, EarDirtyStuff, RightNoseHair, LeftNoseHair, RightEyebrowHair, LeftEyebrowHair, Blackhead,
           AcneMarksPos, FacialMask, FacialMaskPro, BlackheadSticker, BlackheadStickerPro, NailPos,
           LiquidFoundationSmudges, HightSmudges, Lenses, M_Lenses, LeftContour, RightContour, LeftLastContour,
           RightLastContour, EyeBlack, EyeCover, Eyelid, EyeShadowString, EyelashString, SilkwormString,
           LeftEyeShadowLayer1, RightEyeShadowLayer1, LeftEyeShadowLayer2, RightEyeShadowLayer2,
           LeftEyeShadowLayer3, RightEyeShadowLayer3, LeftEyeliner, RightEyeliner, LeftEyelash, RightEyelash,
           LeftSilkworm, RightSilkworm, VirtualBox, BlackheadPos, FacialMaskPos, RightEyebrowPencilPos,
           LeftEyebrowPencilPos, RightEyeShadowPos, LeftEyeShadowPos, SqueezeNeedlePos, FaceLiftPos,
           RightEyelidClipPos, LeftEyelidClipPos, LipstickPos, RightEyebrowTrimmingKnifePos,
           LeftEyebrowTrimmingKnifePos, RightEyelinerPos, LeftEyelinerPos, RightEyelashPos, LeftEyelashPos,
           LiquidFoundationPos, FoundationPos, BlushPos, ShaverPos, HighLightPos, ALensesPos, LensesPos, NailerPos,
           TattonPos, RightPliersPos, LeftPliersPos, SprinklerPos, HairDryePos, CorrectPos, LeftTweezerPos,
           RightTweezerPos, BeardPos)

    // --- lookups by tool kind and instance (id 1: left side, id 0: right) ---

    // The anchor a tool of that kind is created under.
    engine::Transform* GetToolPos(ToolMode mode, int id) const;
    // The tool's target marker (an entry of VirtualBox).
    engine::GameObject* GetVirtualBox(ToolMode mode, int id) const;
    // The target marker on the animal faces.
    engine::GameObject* GetAniVirtualBox(ToolMode mode, int id) const;
    engine::Transform* GetTransformByMode(ToolMode mode, int id) const;
    // `id` is not used.
    Transforms GetTransformsByMode(ToolMode mode, int posId, int id) const;
    // The layer a painting or covering tool works on.
    engine::GameObject* FMBookByMode(ToolMode mode, int id) const;
    engine::GameObject* FMBookProByMode(ToolMode mode) const;
    engine::GameObject* SHBookByMode(ToolMode mode, int id) const;
    Objects BEStageShowByMode(ToolMode mode, int id) const;
    // The targets to pluck or set one by one.
    Transforms TWTargetTranByMode(ToolMode mode, int id) const;
    engine::Transform* FLTargetTranByMode(ToolMode mode, int id) const;
    // The sprite renderers a colouring tool tints.
    Renderers LFSpriteByMode(ToolMode mode, int toolId) const;
    // The renderers the liquid foundation switches off.
    Renderers LFEnableFalseByMode(ToolMode mode, int toolId) const;
    // New smudge records for the foundation and highlight tools.
    std::vector<Smudges> GetSmudgesPos(ToolMode mode) const;
    Transforms GetNailPos(ToolMode mode, int id) const;
    // `count` different acne positions drawn at random.
    Transforms GetAMPos(int count) const;
    engine::GameObject* GetTattoosByMode(int id) const;
    // For each entry of `modes`, a new record of the same kind on the lash
    // (Clip) or silkworm (brush) this eyelash tool works on.
    std::vector<EyelashTool> ELTargetTranByMode(ToolMode mode, const std::vector<EyelashTool>& modes, int id) const;

    // --- what a tool shows and hides when it starts and when it ends ---
    Objects GetStartShowObjects(ToolMode mode, int id) const;
    Objects GetStartHideObjects(ToolMode mode, int id) const;
    Objects GetEndShowObjects(ToolMode mode, int id) const;
    Objects GetEndHideObjects(ToolMode mode, int id) const;

    // --- style switches ---
    // Switches the eye shadow to style `TattonId` (0 or less: the default):
    // hides the current shadow objects and renames the six shadow lists.
    void InitShadow(int TattonId);
    // The same for the lashes and silkworms.
    void InitEyelash(int TattonId);

    // --- the look the earlier levels of this face left behind ---
    // The objects to show at the start of catalogue level `level`; swaps the
    // lenses and holds the shape animations itself where the level needs it.
    Objects InitShowByLevel(int level);
    // The objects to hide; switches some renderers and objects off itself.
    // The level runtime shows the first list, then hides the second.
    Objects InitHideByLevel(int level);

private:
    void BuildShadowLists();
    void BuildLashLists();

    // The part at `path` below the face's root; none and a log line if absent.
    engine::Transform* Find(const std::string& path) const;
    engine::GameObject* ObjectAt(const std::string& path) const;
    // The entry `index` of a list, or none and a log line when out of range.
    const std::string* Entry(const Paths& list, const char* listName, int index) const;
    engine::GameObject* ObjectAt(const Paths& list, const char* listName, int index) const;
    engine::SpriteRenderer* RendererAt(const std::string& path) const;
    void Add(Objects& out, const std::string& path) const;
    void Add(Objects& out, const Paths& paths) const;
    void Add(Objects& out, const Paths& list, const char* listName, int index) const;
    void AddTransform(Transforms& out, const std::string& path) const;
    void AddRenderer(Renderers& out, const std::string& path) const;
    void SetActiveAll(const Paths& paths, bool active) const;
    void SetRendererEnabled(const std::string& path, bool enabled) const;

    // Restoring pieces shared by several faces.
    void SwapLenses(bool toTruePos) const;
    void HoldShapeAnimations() const;
    void AddContours(Objects& out) const;
    void AddShadows(Objects& out) const;
    void AddEyeliners(Objects& out) const;
    void AddLashes(Objects& out) const;
    void AddSilkworms(Objects& out) const;

    bool Animal() const { return face == FaceType::AnimalTigerFace || face == FaceType::AnimalRabbitFace; }
    std::string FaceName() const;
};

}  // namespace salon
