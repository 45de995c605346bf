#pragma once
// Walks its object along authored way points at a constant speed, pausing
// and turning at the corners if asked, looping (back and forth, or round a
// closed path) or stopping with an event at the end. Where the path turns
// straight back, the object is mirrored instead of spun round, so a sprite
// walking to and fro always faces the way it goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"
#include "engine/ui/UIEvent.h"

namespace salon {

class MovingAlongPath : public engine::Component {
public:
    // A turn this close to a half turn counts as turning back: the angle
    // between two opposite directions comes out of the float maths as
    // 180 give or take a rounding step.
    static constexpr float kHalfTurnTolerance = 0.01f;

    bool moveWhenStart = false;
    bool localMovement = false;
    bool reverse = false;
    bool closure = true;
    bool loop = true;
    float speed = 3.0f;
    float delayAtCorner = 0.0f;
    bool rotateAtCorner = false;
    float rotationTime = 0.3f;
    engine::UIEvent<> eventAtEnd;
    std::vector<engine::Vector3> points;
    std::vector<engine::Vector3> myPoints;
    float tPos = 0.0f;
    float tAngle = 0.0f;
    engine::Vector3 originalScale{1, 1, 1};
    engine::Vector3 originalRotation{};

    FIELDS(moveWhenStart, localMovement, reverse, closure, loop, speed, delayAtCorner, rotateAtCorner, rotationTime,
           eventAtEnd, points)

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("StartMove", &MovingAlongPath::StartMove);
        t.Add("Destroy", &MovingAlongPath::Destroy);
    }

    void Start() override;

    // Starts the walk; for authored triggers when moveWhenStart is off.
    void StartMove();
    // Destroys the walking object.
    void Destroy();

    // The path actually walked, built from the way points and the flags.
    static std::vector<engine::Vector3> BuildPath(const std::vector<engine::Vector3>& points, bool reverse,
                                                  bool closure);

private:
    engine::IEnumerator MovePath();
    engine::IEnumerator Move(engine::Vector3 p1, engine::Vector3 p2);
    engine::IEnumerator Turn(float startAngle, float angle);
    float CornerAngle(size_t from, size_t corner, size_t to) const;
    void Place(engine::Vector3 p);
};

// Registers the path walker with the type registry.
void RegisterPathMotionTypes();

}  // namespace salon
