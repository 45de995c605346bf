#pragma once
// The records a make-over level is made of: the catalogue record of a level
// and its tools, the lists the level runtime derives from it, and the data a
// face template carries (style options, ornaments, scores, ambiences).
// Field names are the ones the data files use.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "game/core/EyeStates.h"
#include "game/core/LevelEnums.h"
#include "game/core/ToolMode.h"

namespace salon {

using SpritePtr = std::shared_ptr<engine::Sprite>;
using ObjectRef = engine::Ref<engine::GameObject>;

// One tool of a level.
struct ToolInfo {
    int Number = 0;                // the step that uses the tool, from 0
    bool isComplete = false;       // runtime: taken into use in this pass
    float _CameraOSize = 0.0f;     // tool camera size for the step
    engine::Vector3 CameraPos{0.0f, 1.1f, -10.0f};
    ToolMode mode = ToolMode::FacialMask;
    int toolId = 0;                // which of the face's places for this kind
    ObjectRef Prefabs;             // runtime: the tool object made for it
    EyesState eyesState = EyesState::halfOpen;
    EyesState endEyesState = EyesState::halfOpen;
    EyeballState _eyeballState = EyeballState::eyesFix;
    bool EndToNext = false;
    bool SameTypeEnd = false;
    float CompleteSchedule = 0.6f;
    RECORD_FIELDS(Number, isComplete, _CameraOSize, CameraPos, mode, toolId, Prefabs, eyesState, endEyesState,
                  _eyeballState, EndToNext, SameTypeEnd, CompleteSchedule)
};

// One catalogue record: a level.
struct _levelData {
    int levelId = 0;               // 1-based position in the catalogue
    bool isFrist = false;          // first level of its face
    bool isFinally = false;        // last level of its face
    bool isAmbience = false;
    FaceType faceType = FaceType::KoreaGirlFace;
    std::vector<ToolInfo> tools;
    RECORD_FIELDS(levelId, isFrist, isFinally, isAmbience, faceType, tools)
};

struct LeveInfo {
    int Numbering = 0;
    ToolMode toolMode = ToolMode::FacialMask;
    RECORD_FIELDS(Numbering, toolMode)
};

// The created tools of a level, one entry per tool in creation order.
struct levelInfo {
    std::vector<LeveInfo> leves;
    SpritePtr InitialFace;
    RECORD_FIELDS(leves, InitialFace)
};

// The created tools' records. The entries point at the records of the level
// the level runtime holds (runtime fields written through them show there).
struct toolInfo {
    std::vector<ToolInfo*> tools;

    // The first entry of that kind not yet taken into use; none if all are.
    ToolInfo* GetInfo(ToolMode mode) const;
    // Every entry of that kind, in order (a new list).
    std::vector<ToolInfo*> GetInfoSS(ToolMode mode) const;
};

struct TattooColor {
    int colorId = 0;
    engine::Color color = engine::Color::white();
    RECORD_FIELDS(colorId, color)
};

// One style option of a tool.
struct Tattoos {
    int Id = 0;                    // from 1 within its list
    bool isVideo = false;
    bool isJump = false;
    bool isSelect = false;         // runtime: the chosen option
    Ambience ambience = Ambience::Nightclub;
    SpritePtr sprite;
    std::vector<TattooColor> colors;
    // Face pieces it puts on; each name says where: "0-<Id>" or "1-<Id>",
    // optionally followed by "-0" or "-1".
    std::vector<SpritePtr> sprites;
    RECORD_FIELDS(Id, isVideo, isJump, isSelect, ambience, sprite, colors, sprites)
};

// The style options offered when a tool starts.
struct DressUp {
    bool isColor = false;
    ToolMode _tool = ToolMode::FacialMask;
    ScoreBlock scoreBlock = ScoreBlock::face;
    bool isBack = false;
    std::vector<Tattoos> tattoos;
    RECORD_FIELDS(isColor, _tool, scoreBlock, isBack, tattoos)
};

// One ornament of the final dress-up.
struct DressUpInfo {
    bool isDress = false;
    bool isVideo = false;
    int OrnamentsId = 0;           // 0 or less: not in the ornament list
    int UnclockCoin = 0;           // 0: free
    DressUpType dressUpType = DressUpType::Hair;
    SpritePtr decorationUI;
    Ambience ambience = Ambience::Nightclub;
    std::vector<ObjectRef> ShowSprite;
    std::vector<ObjectRef> HideSprite;
    std::vector<ObjectRef> EndShowSprite;
    RECORD_FIELDS(isDress, isVideo, OrnamentsId, UnclockCoin, dressUpType, decorationUI, ambience, ShowSprite,
                  HideSprite, EndShowSprite)
};

struct BlockScore {
    bool isAmbience = false;
    ScoreBlock scoreBlock = ScoreBlock::face;
    int score = 0;
    RECORD_FIELDS(isAmbience, scoreBlock, score)
};

struct AmbienceClass {
    int id = 0;
    Ambience ambience = Ambience::Nightclub;
    bool isClick = false;
    bool isSelect = false;
    RECORD_FIELDS(id, ambience, isClick, isSelect)
};

// One shape animation of the correcting tool: a clip name on an animation.
struct OrganAni {
    std::string AniName;
    engine::Ref<engine::Component> ani;
    RECORD_FIELDS(AniName, ani)
};

struct ListOrgan {
    int id = 0;
    std::vector<OrganAni> OrganAnis;
    RECORD_FIELDS(id, OrganAnis)
};

struct EyelashTool {
    EyelashToolType eyelashTool = EyelashToolType::Clip;
    ObjectRef toolObj;
    RECORD_FIELDS(eyelashTool, toolObj)
};

// A smudge spot worked by the foundation and highlight tools.
struct Smudges {
    bool isClick = false;
    engine::Ref<engine::Transform> _tran;
    engine::Ref<engine::Transform> VirtualBox;
    ObjectRef paste;
    RECORD_FIELDS(isClick, _tran, VirtualBox, paste)
};

// Tool kind to tool-bar icon.
struct ToolSprite {
    ToolMode mode = ToolMode::FacialMask;
    SpritePtr _sprite;
    RECORD_FIELDS(mode, _sprite)
};

}  // namespace salon
