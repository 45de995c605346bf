#pragma once
// How the customer's eyes are held while a tool works (lids, and whether the
// eyeballs follow the tool).
#include "engine/core/Fields.h"

namespace salon {

enum class EyesState { halfOpen = 0, keepOpen = 1, closeEyes = 2 };
enum class EyeballState { eyesFix = 0, eyeMovement = 1 };

}  // namespace salon

ENUM_NAMES(salon::EyesState, {salon::EyesState::halfOpen, "halfOpen"}, {salon::EyesState::keepOpen, "keepOpen"},
           {salon::EyesState::closeEyes, "closeEyes"})
ENUM_NAMES(salon::EyeballState, {salon::EyeballState::eyesFix, "eyesFix"},
           {salon::EyeballState::eyeMovement, "eyeMovement"})
