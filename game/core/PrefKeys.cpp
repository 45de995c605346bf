/*
 * Builds the text keys under which game progress is stored. Reader and writer must get the same
 * string, so changing a word, its letter case or an enum's name makes values stored earlier
 * unreachable.
 */
#include "game/core/PrefKeys.h"

namespace salon::PrefKeys {

namespace {
// An enum's name; a value without a name reads as its number, as the
// phone's enum-to-text did.
template <class E>
std::string Name(E value) {
    std::string name = engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : name;
}
}  // namespace

std::string FaceAmbience(FaceType face) { return Name(face) + "Ambience"; }
std::string FaceAmbiencing(FaceType face) { return Name(face) + "Ambiencing"; }
std::string BlockScore(FaceType face, ScoreBlock block) { return Name(face) + Name(block) + "Score"; }
std::string BlockBScore(FaceType face, ScoreBlock block) { return Name(face) + Name(block) + "BScore"; }
std::string BlockIsAmbience(FaceType face, ScoreBlock block) { return Name(face) + Name(block) + "IsAmbience"; }
std::string BlockIsInit(FaceType face, ScoreBlock block) { return Name(face) + Name(block) + "IsInit"; }
std::string DressIsSelect(ToolMode tool, int id) { return "Dress" + Name(tool) + std::to_string(id) + "isSelect"; }
std::string OrnamentIsUnclock(OrnamentsType type, int id) {
    // Necklace with id 7 gives "NecklaceOrnaments7isUnclock"; OrnamentsList::ReloadItemUnclock
    // reads the unlock state under this key.
    return Name(type) + "Ornaments" + std::to_string(id) + "isUnclock";
}

}  // namespace salon::PrefKeys
