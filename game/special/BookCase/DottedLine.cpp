/*
 * Translates an outline state into animator bools and checks slot states read from content.
 */
#include "game/special/BookCase/DottedLine.h"

#include "engine/animation/Animator.h"

namespace salon {

void ShowDottedLine(engine::Animator* dottedLine, DottedLineState state) {
    if (!dottedLine) return;
    // All three are written on each call, so the bool of the previous state goes off.
    dottedLine->SetBool("Idle", state == DottedLineState::Idle);
    dottedLine->SetBool("Flicker", state == DottedLineState::Flicker);
    dottedLine->SetBool("Hight", state == DottedLineState::Hight);
}

bool IsKnownLatticeState(LatticeState state) {
    return state == LatticeState::Null || state == LatticeState::Place;
}

}  // namespace salon
