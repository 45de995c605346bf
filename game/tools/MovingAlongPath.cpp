/*
 * Start expands the authored points into the walked path and records the starting scale and
 * rotation. MovePath then runs as one coroutine, awaiting Move for each segment and Turn at each
 * inner corner. Move and Turn keep their progress in the members tPos and tAngle, which climb from
 * 0 to 1 and are zeroed on the way out, so two walks must not run on one object at once.
 */
#include "game/tools/MovingAlongPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/util/MathUtil.h"

namespace salon {

using engine::Vector3;

// When both flags are set, reverse wins, since going back already ends at the first point. With
// closure alone, a, b, c becomes a, b, c, a.
std::vector<Vector3> MovingAlongPath::BuildPath(const std::vector<Vector3>& points, bool reverse, bool closure) {
    std::vector<Vector3> path = points;
    if (reverse) {
        // a, b, c becomes a, b, c, b, a.
        for (int i = static_cast<int>(points.size()) - 2; i >= 0; --i) path.push_back(points[i]);
    } else if (closure && !points.empty()) {
        path.push_back(points.front());
    }
    return path;
}

void MovingAlongPath::Start() {
    myPoints = BuildPath(points, reverse, closure);
    // Taken before any walk can start, because Turn changes both values and MovePath puts these
    // back between open rounds.
    originalScale = transform()->localScale();
    originalRotation = transform()->eulerAngles();
    if (moveWhenStart) StartMove();
}

void MovingAlongPath::StartMove() {
    if (myPoints.size() < 2) {
        // Nothing to walk; a looping walk over it would never wait.
        engine::Debug::LogWarning("MovingAlongPath on \"" + gameObject()->name +
                                  "\" needs at least two way points to move");
        return;
    }
    StartCoroutine(MovePath());
}

void MovingAlongPath::Destroy() { engine::Destroy(gameObject()); }

float MovingAlongPath::CornerAngle(size_t from, size_t corner, size_t to) const {
    return MathUtil::CalculateAngleBetweenTwoVectors(myPoints[corner] - myPoints[from],
                                                     myPoints[to] - myPoints[corner]);
}

engine::IEnumerator MovingAlongPath::MovePath() {
    // The path is walked again and again by this one routine, so that a
    // looping walk never nests routines.
    while (true) {
        const size_t n = myPoints.size();
        if (n < 2) co_return;
        for (size_t i = 0; i + 1 < n; ++i) {
            // The first point has no incoming segment to measure a turn from, so corners start at
            // i = 1.
            if (i > 0 && rotateAtCorner) {
                const float angle = CornerAngle(i - 1, i, i + 1);
                co_await Turn(transform()->eulerAngles().z, angle);
            }
            co_await Move(myPoints[i], myPoints[i + 1]);
            // The pause follows the last segment too, so eventAtEnd fires only after it.
            co_await engine::WaitForSeconds(delayAtCorner);
        }
        if (!loop) {
            eventAtEnd.Invoke();
            co_return;
        }
        // The corner where the path meets itself lies between the last segment and the first. For
        // a, b, a these are opposite directions, so Turn mirrors the object back.
        if (rotateAtCorner && closure && myPoints.size() >= 2) {
            const size_t last = myPoints.size() - 1;
            const float angle = MathUtil::CalculateAngleBetweenTwoVectors(myPoints[last] - myPoints[last - 1],
                                                                          myPoints[1] - myPoints[0]);
            co_await Turn(transform()->eulerAngles().z, angle);
        } else if (rotateAtCorner) {
            // An open path restarts from its first point with no closing turn, so turns and
            // mirrorings gathered on the way must be undone here.
            transform()->SetLocalScale(originalScale);
            transform()->SetEulerAngles(originalRotation);
        }
    }
}

// Progress is a fraction of the segment: at speed 3 over length 6, a frame of 0.02 s adds 0.01.
engine::IEnumerator MovingAlongPath::Move(Vector3 p1, Vector3 p2) {
    const float length = (p2 - p1).magnitude();
    while (tPos < 1.0f) {
        // Coinciding way points are passed in one frame.
        tPos = length > 0.0f ? tPos + engine::Time::deltaTime * speed / length : 1.0f;
        // The last step may overshoot 1; the clamp lands the object exactly on p2.
        Place(Vector3::Lerp(p1, p2, std::clamp(tPos, 0.0f, 1.0f)));
        co_await engine::WaitForNextFrame();
    }
    tPos = 0.0f;
}

engine::IEnumerator MovingAlongPath::Turn(float startAngle, float angle) {
    if (angle == 0.0f) co_return;
    // The inner fabs lets -180 count as well as 180. This branch never touches tAngle and finishes
    // without waiting a frame.
    if (std::fabs(std::fabs(angle) - 180.0f) <= kHalfTurnTolerance) {
        Vector3 scale = transform()->localScale();
        scale.x = -scale.x;
        transform()->SetLocalScale(scale);
        co_return;
    }
    while (tAngle < 1.0f) {
        tAngle = rotationTime > 0.0f ? tAngle + engine::Time::deltaTime / rotationTime : 1.0f;
        // Read afresh each frame so that only z is overwritten.
        Vector3 euler = transform()->eulerAngles();
        euler.z = startAngle + angle * std::clamp(tAngle, 0.0f, 1.0f);
        transform()->SetEulerAngles(euler);
        co_await engine::WaitForNextFrame();
    }
    tAngle = 0.0f;
}

void MovingAlongPath::Place(Vector3 p) {
    if (localMovement)
        transform()->SetLocalPosition(p);
    else
        transform()->SetPosition(p);
}

void RegisterPathMotionTypes() { engine::TypeRegistry::Register<MovingAlongPath>("MovingAlongPath"); }

}  // namespace salon
