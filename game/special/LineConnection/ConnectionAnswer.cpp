/*
 * Tests a drawn line against the two answer lists, comparing pictures by identity in either order.
 */
#include "game/special/LineConnection/ConnectionAnswer.h"

namespace salon {

bool RightAnswer::Joins(const TargetBase* a, const TargetBase* b) const {
    const TargetBase* one = target1.get();
    const TargetBase* two = target2.get();
    // Without this check, two null pictures would match a pair whose own refs are dead.
    if (!one || !two || !a || !b) return false;
    return (one == a && two == b) || (one == b && two == a);
}

bool ConnectionAnswer::IsRight(const TargetBase* a, const TargetBase* b) const {
    for (const RightAnswer& pair : answers)
        if (pair.Joins(a, b)) return true;
    for (const RightAnswer& pair : answers2)
        if (pair.Joins(a, b)) return true;
    return false;
}

}  // namespace salon
