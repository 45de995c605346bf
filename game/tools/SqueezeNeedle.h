#pragma once
// The squeeze needle (kind SqueezeNeedle) treats the acne spots of the face
// in two phases. When the tool is made, a spot is set on each acne position
// the face rig gives. First the player brings the needle onto each spot: it
// snaps on, pricks (its animation, whose end event comes back through the
// relay as EndClickNeedle) and the spot turns into a red point. After the
// last prick the needle flips to its squeezing end; the player puts it on a
// spot and drags down until the spot is squeezed out with a squirt, a sound
// and a buzz. When every spot is squeezed the tool ends and the next-tool
// button shows. The tool-bar icon counts the pricked spots, then the
// squeezed ones.
#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolManager.h"

namespace salon {

// One acne spot on the face (the root of "Prefab/Cleanup/AcneMarks0" or "...1").
class AcneMarks : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> KoreaSprite;  // the halo on light skin
    std::shared_ptr<engine::Sprite> AfricaSprite; // the halo on dark skin
    ObjectRef _tran;             // the spot's picture
    ObjectRef _point;            // the red point left after the prick
    ObjectRef VirtualBox;        // the target marker of the spot
    ObjectRef ClickSqueezeTran;  // shown after the prick, hidden once squeezing starts
    ObjectRef SqueezeEffect;     // the squirt
    bool isBeNeedle = false;     // pricked
    bool isBeShove = false;      // squeezed
    FIELDS(KoreaSprite, AfricaSprite, _tran, _point, VirtualBox, ClickSqueezeTran, SqueezeEffect, isBeNeedle,
           isBeShove)

    // The spot's own picture takes the halo that suits the face.
    void InitSprite(FaceType face);
    // The spot as it is before the needle comes: its picture alone, with its
    // target marker shown or not, neither pricked nor squeezed.
    void ShowUntouched(bool showMarker);
};

class SqueezeNeedle : public ToolManager {
public:
    static constexpr const char* NeedleClick = "SqueezeNeedleClick";
    // The needle takes a spot within this reach (world units).
    static constexpr float kReach = 0.1f;
    // Dragged this far from its spot the squeeze starts to squirt ...
    static constexpr float kSquirtDistance = 0.05f;
    // ... and this far the spot is out.
    static constexpr float kOutDistance = 0.15f;
    // The drag pulls the needle down: world units per unit of speed and second.
    static constexpr float kPullFactor = 0.07f;
    static constexpr float kEffectFactor = 0.05f;

    engine::Ref<engine::Animation> ani;  // the needle's prick animation
    ObjectRef NeedleTran;                // the needle body, posed per phase
    bool isNeedle = true;                // pricking; false: squeezing
    std::vector<engine::Ref<AcneMarks>> SqueezeTran;  // the spots, in the face rig's order
    engine::Ref<engine::Image> ScheduleImage;         // progress ring of a prick and a squeeze
    int count = 3;                                    // acne positions asked of the face rig
    engine::Ref<AcneMarks> _NearNeedle;               // the spot being worked
    // The middle of the squeezing end (the loop) on the needle's art, below
    // NeedleTran; flipped, the needle is placed so that this end sits where
    // the tool works. Without it the needle takes its default flipped place.
    ObjectRef SqueezeEnd;
    FIELDS_WITH_BASE(ToolManager, ani, NeedleTran, isNeedle, SqueezeTran, ScheduleImage, count, _NearNeedle,
                     SqueezeEnd)

    SqueezeNeedle() { speed = 5.0f; }

    void Init() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void JudgResult() override;

    // The tool-bar icons of this kind: pricked spots, then squeezed ones.
    void UpdateToolImageScript();
    // The prick animation has ended (its event, through the relay).
    void EndClickNeedle();

    // The target finder, one pass every 0.1 s.
    engine::IEnumerator DelayJudgSqueeze();
    // The progress ring of a prick fills over about a second.
    engine::IEnumerator IeScheduleImage();

    // The tool has ended (every spot squeezed).
    bool finished() const override { return judged_; }
    // The spot the needle should be brought to next: in the needle phase
    // the first one not pricked yet, then the first one not squeezed yet;
    // none once every spot is done.
    const AcneMarks* NextSpot() const;
    // The world point where the drawn needle works the face (the needle's
    // point, or the middle of its loop once flipped): the tool's position.
    engine::Vector3 WorkingPoint() const { return transform()->position(); }

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("EndClickNeedle", &SqueezeNeedle::EndClickNeedle);
        t.Add("UpdateToolImageScript", &SqueezeNeedle::UpdateToolImageScript);
        t.Add("JudgResult", &SqueezeNeedle::JudgResult);
    }

private:
    void PoseNeedle(bool upright);
    // The squeeze step of one frame, while a spot is held.
    void Squeeze();
    float DistanceTo(const AcneMarks* spot) const;

    bool judged_ = false;  // the end is reported once
};

// Registers the tool and its acne spot by name.
void RegisterSqueezeNeedleTypes();

}  // namespace salon
