/*
 * Gives each kind a fixed number and a matching text name, because the game uses both forms: a
 * face's ambience is stored in the preferences as its number, while theme and tool pictures are
 * found by name. The enums carry no behaviour. The tables outside the namespace link their values
 * to engine::EnumName, so a new kind needs an entry in its enum and in its table.
 */
#pragma once
// The kinds a level is made of: faces, ambiences, score blocks, ornament
// slots. The names are part of resource paths ("Prefab/Face/ThailandFace")
// and preference keys ("ThailandFaceMouthScore"), so every letter matters.
#include <string>

#include "engine/core/Fields.h"

namespace salon {

enum class FaceType {
    KoreaGirlFace = 0,
    AfricaGirlFace = 1,
    AfricaManFace = 2,
    AnimalTigerFace = 3,
    AnimalRabbitFace = 4,
    EuropeGrilFace = 5,
    SoGayFace = 6,
    AsianWomenFace = 7,
    ThailandFace = 8,
    AsianGrilFace = 9,
    AsianGril2Face = 10,
    AsianGril3Face = 11,
    AfricaGirl2Face = 12,
};

// Stored per face as a plain number, so renumbering changes what existing saves mean. 0 is also
// the fallback for a missing or unnamed stored value, which makes Nightclub the default.
enum class Ambience {
    Nightclub = 0,
    Restaurant = 1,
    Resort = 2,
    SnowMountain = 3,
    templeFair = 4,
    Market = 5,
    prom = 6,
    School = 7,
    None = 8,
    CarRace = 9,
    Home = 10,
};

enum class ScoreBlock { face = 0, Mouth = 1, eyebrow = 2, Eye = 3, dress = 4 };

// LevelItem looks up Headwear, Earring, Necklace and Glasses in the ornament list; the other three
// bypass that lookup.
enum class DressUpType { Hair = 0, Face = 1, Headwear = 2, Earring = 3, Necklace = 4, Clothes = 5, Glasses = 6 };

enum class EyelashToolType { Clip = 0, brush = 1 };

}  // namespace salon

// LevelItem takes an empty name as the sign of an invalid stored ambience: 8 reads as None, but 11
// has no entry and becomes 0.
ENUM_NAMES(salon::FaceType, {salon::FaceType::KoreaGirlFace, "KoreaGirlFace"},
           {salon::FaceType::AfricaGirlFace, "AfricaGirlFace"}, {salon::FaceType::AfricaManFace, "AfricaManFace"},
           {salon::FaceType::AnimalTigerFace, "AnimalTigerFace"},
           {salon::FaceType::AnimalRabbitFace, "AnimalRabbitFace"},
           {salon::FaceType::EuropeGrilFace, "EuropeGrilFace"}, {salon::FaceType::SoGayFace, "SoGayFace"},
           {salon::FaceType::AsianWomenFace, "AsianWomenFace"}, {salon::FaceType::ThailandFace, "ThailandFace"},
           {salon::FaceType::AsianGrilFace, "AsianGrilFace"}, {salon::FaceType::AsianGril2Face, "AsianGril2Face"},
           {salon::FaceType::AsianGril3Face, "AsianGril3Face"},
           {salon::FaceType::AfricaGirl2Face, "AfricaGirl2Face"})
ENUM_NAMES(salon::Ambience, {salon::Ambience::Nightclub, "Nightclub"}, {salon::Ambience::Restaurant, "Restaurant"},
           {salon::Ambience::Resort, "Resort"}, {salon::Ambience::SnowMountain, "SnowMountain"},
           {salon::Ambience::templeFair, "templeFair"}, {salon::Ambience::Market, "Market"},
           {salon::Ambience::prom, "prom"}, {salon::Ambience::School, "School"}, {salon::Ambience::None, "None"},
           {salon::Ambience::CarRace, "CarRace"}, {salon::Ambience::Home, "Home"})
ENUM_NAMES(salon::ScoreBlock, {salon::ScoreBlock::face, "face"}, {salon::ScoreBlock::Mouth, "Mouth"},
           {salon::ScoreBlock::eyebrow, "eyebrow"}, {salon::ScoreBlock::Eye, "Eye"},
           {salon::ScoreBlock::dress, "dress"})
ENUM_NAMES(salon::DressUpType, {salon::DressUpType::Hair, "Hair"}, {salon::DressUpType::Face, "Face"},
           {salon::DressUpType::Headwear, "Headwear"}, {salon::DressUpType::Earring, "Earring"},
           {salon::DressUpType::Necklace, "Necklace"}, {salon::DressUpType::Clothes, "Clothes"},
           {salon::DressUpType::Glasses, "Glasses"})
ENUM_NAMES(salon::EyelashToolType, {salon::EyelashToolType::Clip, "Clip"},
           {salon::EyelashToolType::brush, "brush"})
