#include "game/core/LevelItem.h"

namespace salon {

LevelItem::LevelItem(const LevelItem& other)
    : engine::Component(other),
      LevelId(other.LevelId),
      faceType(other.faceType),
      _levelInfo(other._levelInfo),
      Cleanup(other.Cleanup),
      Tool(other.Tool),
      _ToolNum(other._ToolNum),
      EndShowImage(other.EndShowImage),
      EndHideImage(other.EndHideImage),
      eyes(other.eyes),
      faceSpritePath(other.faceSpritePath),
      isFinally(other.isFinally),
      isFrist(other.isFrist),
      isAmbience(other.isAmbience),
      listOrgans(other.listOrgans),
      dressUpInfos(other.dressUpInfos),
      dressUps(other.dressUps),
      ambienceList(other.ambienceList),
      ambience(other.ambience),
      scores(other.scores),
      isAmbiencing(other.isAmbiencing),
      _levelData(other._levelData),
      isSelectTrue(other.isSelectTrue),
      blockB(other.blockB),
      BScores(other.BScores),
      isReturn(other.isReturn) {
    // Entries that pointed into the original's record point into ours;
    // others (records held elsewhere) are kept.
    const auto& theirs = other._levelData.tools;
    for (ToolInfo* t : other._toolInfo.tools) {
        ToolInfo* mine = t;
        if (!theirs.empty() && t >= theirs.data() && t < theirs.data() + theirs.size())
            mine = &_levelData.tools[static_cast<size_t>(t - theirs.data())];
        _toolInfo.tools.push_back(mine);
    }
}

}  // namespace salon
