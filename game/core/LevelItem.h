#pragma once
// The runtime of one make-over level. It sits on the root of the face
// template that the game manager creates for the level, and carries the
// face's authored data: style options, ornaments, scores, ambiences.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/LevelRecords.h"
#include "game/tools/Eyes.h"

namespace salon {

class LevelItem : public engine::Component {
public:
    LevelItem() = default;
    // A copy's tool list points into the copy's own level record.
    LevelItem(const LevelItem& other);

    int LevelId = 0;
    FaceType faceType = FaceType::KoreaGirlFace;
    levelInfo _levelInfo;
    toolInfo _toolInfo;
    ObjectRef Cleanup;
    ObjectRef Tool;
    int _ToolNum = 0;
    std::vector<ObjectRef> EndShowImage;
    std::vector<ObjectRef> EndHideImage;
    engine::Ref<Eyes> eyes;
    engine::Ref<FaceSpritePath> faceSpritePath;
    bool isFinally = false;
    bool isFrist = false;
    bool isAmbience = false;
    std::vector<ListOrgan> listOrgans;
    std::vector<DressUpInfo> dressUpInfos;
    std::vector<DressUp> dressUps;
    std::vector<AmbienceClass> ambienceList;
    Ambience ambience = Ambience::Nightclub;
    std::vector<BlockScore> scores;
    bool isAmbiencing = false;
    salon::_levelData _levelData;
    bool isSelectTrue = false;
    ScoreBlock blockB = ScoreBlock::face;
    std::vector<BlockScore> BScores;
    bool isReturn = false;

    FIELDS(LevelId, faceType, _levelInfo, Cleanup, Tool, _ToolNum, EndShowImage, EndHideImage, eyes, faceSpritePath,
           isFinally, isFrist, isAmbience, listOrgans, dressUpInfos, dressUps, ambienceList, ambience, scores,
           isAmbiencing, _levelData, isSelectTrue, blockB, BScores, isReturn)
};

}  // namespace salon
