#pragma once
// The correction tool reshapes features of the face. The face carries, for
// each correction of its levels, a set of shape animations of its features
// (the level's listOrgans, by the tool's instance); they stand at their
// first frame, the uncorrected shape. While the finger is held, moving it
// to the right plays them forward and moving it to the left plays them
// back, one unit of normalised time per second; the first one that passes
// its end finishes the correction. The tool itself stays where it slid in:
// the finger only drives the animations.
//
// Entries of the face's list that name no animation, or a clip the
// animation lacks, are left out with a log line; a correction left with no
// animation at all ends as soon as its step comes.
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolManager.h"

namespace salon {

class Correct : public ToolManager {
public:
    std::vector<OrganAni> _Organ;  // the feature animations of this instance
    AnimatorRef animator;          // the tool's own animation, authored
    FIELDS_WITH_BASE(ToolManager, _Organ, animator)

    void Init() override;
    void JudgResult() override;
    void OnEnable() override;
    void Update() override;

    // The tool has made its end report.
    bool finished() const override { return judged_; }
    // How far the features have been played, in normalised time (the
    // furthest one; past 1 once done).
    float scrubbed() const { return scrubbed_; }

    // The stroke direction of a movement (Null for none or a diagonal).
    static MouseDirection StrokeDirection(engine::Vector3 movement);

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("JudgResult", &Correct::JudgResult);
    }

private:
    // _Organ from the level's list for this instance, each animation at
    // its first frame and standing still; returns how many can play.
    int TakeFeatures();
    // The level's other corrections, not shown yet, take their features
    // to their first frame as well.
    void HoldLaterCorrections();
    // Every feature animation's state that plays (skips the missing ones).
    std::vector<engine::AnimationState*> States();
    void Scrub(float seconds);
    std::string Describe() const;

    bool judged_ = false;
    float scrubbed_ = 0.0f;
};

// Registers the correction tool by name.
void RegisterCorrectTypes();

}  // namespace salon
