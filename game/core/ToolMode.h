/*
 * Lists the tool kinds with fixed integer values and pairs each with its text name. Code holds the
 * enum value, and engine::EnumName supplies the text where a string is needed, as in the names of
 * the tool-bar icons. A kind therefore lives in two places, the enum and the name table, and both
 * have to change together.
 */
#pragma once
// The kinds of make-over tool. The names are part of resource paths
// ("Prefab/Tool/Shaver") and preference keys, so every letter matters
// ("HairDrye" included).
#include "engine/core/Fields.h"

namespace salon {

// The values run from 0 to 30 without gaps and are written out, so inserting or reordering a line
// does not silently shift the numbers of the others.
enum class ToolMode {
    FacialMask = 0,
    Shaver = 1,
    EyebrowTrimmingKnife = 2,
    EyelidClip = 3,
    Blush = 4,
    SqueezeNeedle = 5,
    EyebrowPencil = 6,
    Lipstick = 7,
    EyeShadow = 8,
    Eyeliner = 9,
    Eyelash = 10,
    FaceLift = 11,
    Lenses = 12,
    Foundation = 13,
    Spacer = 14,
    LiquidFoundation = 15,
    BeforeMakeup = 16,
    Concealer = 17,
    Cream = 18,
    BlackClip = 19,
    HighLight = 20,
    ALenses = 21,
    Pliers = 22,
    Sprinkler = 23,
    HairDrye = 24,
    Correct = 25,
    Tweezers = 26,
    Beard = 27,
    Nailer = 28,
    TattooGun = 29,
    BlackheadSticker = 30,
};

}  // namespace salon

// Stands outside the namespace, hence the fully qualified names. A new kind needs its pair here
// too, spelled exactly as its resources and keys spell it.
ENUM_NAMES(salon::ToolMode, {salon::ToolMode::FacialMask, "FacialMask"}, {salon::ToolMode::Shaver, "Shaver"},
           {salon::ToolMode::EyebrowTrimmingKnife, "EyebrowTrimmingKnife"},
           {salon::ToolMode::EyelidClip, "EyelidClip"}, {salon::ToolMode::Blush, "Blush"},
           {salon::ToolMode::SqueezeNeedle, "SqueezeNeedle"}, {salon::ToolMode::EyebrowPencil, "EyebrowPencil"},
           {salon::ToolMode::Lipstick, "Lipstick"}, {salon::ToolMode::EyeShadow, "EyeShadow"},
           {salon::ToolMode::Eyeliner, "Eyeliner"}, {salon::ToolMode::Eyelash, "Eyelash"},
           {salon::ToolMode::FaceLift, "FaceLift"}, {salon::ToolMode::Lenses, "Lenses"},
           {salon::ToolMode::Foundation, "Foundation"}, {salon::ToolMode::Spacer, "Spacer"},
           {salon::ToolMode::LiquidFoundation, "LiquidFoundation"},
           {salon::ToolMode::BeforeMakeup, "BeforeMakeup"}, {salon::ToolMode::Concealer, "Concealer"},
           {salon::ToolMode::Cream, "Cream"}, {salon::ToolMode::BlackClip, "BlackClip"},
           {salon::ToolMode::HighLight, "HighLight"}, {salon::ToolMode::ALenses, "ALenses"},
           {salon::ToolMode::Pliers, "Pliers"}, {salon::ToolMode::Sprinkler, "Sprinkler"},
           {salon::ToolMode::HairDrye, "HairDrye"}, {salon::ToolMode::Correct, "Correct"},
           {salon::ToolMode::Tweezers, "Tweezers"}, {salon::ToolMode::Beard, "Beard"},
           {salon::ToolMode::Nailer, "Nailer"}, {salon::ToolMode::TattooGun, "TattooGun"},
           {salon::ToolMode::BlackheadSticker, "BlackheadSticker"})
