#pragma once
// The preference keys of the game core. Composed keys are plain
// concatenations of fixed words, enum names and decimal numbers with nothing
// between them: BlockBScore(ThailandFace, Mouth) is "ThailandFaceMouthBScore".
#include <string>

#include "game/core/LevelEnums.h"
#include "game/core/OrnamentsList.h"
#include "game/core/ToolMode.h"

namespace salon::PrefKeys {

inline constexpr const char* CoinFloat = "CoinFloat";
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* LevelId = "LevelId";
inline constexpr const char* EventLevelId = "EventLevelId";
inline constexpr const char* SpecialIsUnFinished = "SpecialIsUnFinished";
inline constexpr const char* SpeclalLevelName = "SpeclalLevelName";
inline constexpr const char* faceType = "faceType";
inline constexpr const char* PhotosNum = "PhotosNum";
inline constexpr const char* ThisLevelJumpAds = "ThisLevelJumpAds";
inline constexpr const char* LastDateTime = "LastDateTime";

// face + "Ambience": the ambience drawn for the face.
std::string FaceAmbience(FaceType face);
// face + "Ambiencing": the face is being made over for an ambience.
std::string FaceAmbiencing(FaceType face);
// face + block + "Score" / "BScore" / "IsAmbience" / "IsInit".
std::string BlockScore(FaceType face, ScoreBlock block);
std::string BlockBScore(FaceType face, ScoreBlock block);
std::string BlockIsAmbience(FaceType face, ScoreBlock block);
std::string BlockIsInit(FaceType face, ScoreBlock block);
// "Dress" + tool + id + "isSelect": style option `id` of that tool is chosen.
std::string DressIsSelect(ToolMode tool, int id);
// type + "Ornaments" + id + "isUnclock": an ornament is unlocked.
std::string OrnamentIsUnclock(OrnamentsType type, int id);

}  // namespace salon::PrefKeys
