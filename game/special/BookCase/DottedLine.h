#pragma once
// The dotted outline of a place that takes a dragged piece (a bookcase slot,
// a place in a classification box), and whether such a place is taken.
// Both mini-games drive their outlines through the same three animator
// bools "Idle", "Flicker" and "Hight".
#include "engine/core/Fields.h"

namespace engine {
class Animator;
}

namespace salon {

enum class DottedLineState { Idle = 0, Flicker = 1, Hight = 2 };

enum class LatticeState { Null = 0, Place = 1 };

// Sets the three bools of an outline animator so that exactly `state` is on.
// A missing animator is skipped.
void ShowDottedLine(engine::Animator* dottedLine, DottedLineState state);

// Whether a state number read from content names a state.
bool IsKnownLatticeState(LatticeState state);

}  // namespace salon
