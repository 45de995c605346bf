#pragma once
// The tools that work target by target on the face instead of on a picture:
//
// - the tweezers (kind Tweezers): the finger brings them onto a nose hair,
//   they clamp it and pull it out as the finger keeps moving; done when every
//   hair is gone;
// - the eyebrow trimming knife (kind EyebrowTrimmingKnife): the stray brow
//   hairs are trimmed one after another; the current one shows its trace,
//   the knife snaps onto it and cuts while the finger is held, and the hair's
//   picture shrinks away;
// - the nailer (kind Nailer): studs are set one after another; the current
//   spot shows its marker, the nailer snaps onto it, clamps and the stud
//   appears.
//
// One class, `tweezers`, serves all three. Its targets come from the face
// rig; it follows the finger with the shared drag loop until it holds a
// target (isDrag) and is driven in between by its per-frame step and by the
// events of its animations (relayed by UniversalScript).
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/tools/ToolManager.h"

namespace salon {

// A stray brow hair the knife trims (on each brow target of the face).
class EyebrowHair : public engine::Component {
public:
    // Seconds of cutting (finger held) that trim a hair away.
    static constexpr float kCutSeconds = 1.4f;

    bool isUp = false;       // the knife cuts upwards here ("work"), else downwards ("downwork")
    bool isSuccess = false;  // trimmed
    bool isPause = false;    // the cut is paused (finger lifted)
    ObjectRef Point;         // where the knife snaps to
    ObjectRef Trace;         // the guide shown while this hair is the current one
    engine::Ref<engine::SpriteRenderer> Eyebrow;  // the hair's picture
    FIELDS(isUp, isSuccess, isPause, Point, Trace, Eyebrow)

    // How much of the hair is left (1 whole, 0 gone); the picture shrinks with it.
    float fillAmount() const { return fill_; }
    void SetFillAmount(float value);

    // The hair whole again, shown, its trace hidden.
    void Init();
    // Trims the hair while not paused, over kCutSeconds of cutting.
    engine::IEnumerator IeCutEyebrow();

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("Init", &EyebrowHair::Init);
        t.Add("IeCutEyebrow", &EyebrowHair::IeCutEyebrow);
    }

private:
    float fill_ = 1.0f;
    bool scaleKnown_ = false;
    engine::Vector3 wholeScale_;  // the picture's scale when whole
};

// A spot where the nailer sets a stud (on each stud spot of the face).
class NailScript : public engine::Component {
public:
    ObjectRef virtualBox;  // the marker shown while this spot is the current one
    ObjectRef NailObj;     // the stud
    engine::Ref<engine::Animation> NailClamp;  // the stud's pop, played when it is set
    FIELDS(virtualBox, NailObj, NailClamp)

    // The spot shown, marker and stud hidden.
    void Init();
    // The stud is set: spot and stud shown, marker hidden.
    void Clamp();

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("Init", &NailScript::Init);
        t.Add("Clamp", &NailScript::Clamp);
    }
};

class tweezers : public ToolManager {
public:
    // Reach (world units) within which the tool takes its target.
    static constexpr float kGrabDistance = 0.15f;
    static constexpr float kKnifeGrabDistance = 0.2f;
    // The tweezers pull: world units per unit of speed and second.
    static constexpr float kPullFactor = 0.07f;
    // A hair farther than this from its root is drawn above the face ...
    static constexpr float kAboveFaceDistance = 0.2f;
    // ... and farther than this it is out.
    static constexpr float kOutDistance = 0.3f;
    // The hair starts to follow the tweezers beyond this.
    static constexpr float kFollowDistance = 0.01f;
    static constexpr int kPulledHairOrder = 65;

    AnimatorRef ani;                       // the clamp animation (tweezers, nailer)
    AnimatorRef targetAni;                 // the current target's animation
    engine::Ref<engine::Transform> Tran;   // the current target
    std::vector<engine::Ref<engine::Transform>> trans;  // all targets of this tool
    int targetId = 0;                      // the next target to take
    bool _isTweezer = false;               // the tweezers have closed on a hair and can pull
    ObjectRef effect;                      // shown while the knife cuts
    engine::Ref<engine::SpriteRenderer> _currentSprite;  // the clamped hair's picture
    engine::Ref<EyebrowHair> currentImage;  // the current brow hair (knife)
    engine::Ref<NailScript> currentNail;    // the current stud spot (nailer)
    engine::Ref<engine::Image> ScheduleImage;  // pull progress of the tweezers
    FIELDS_WITH_BASE(ToolManager, ani, targetAni, Tran, trans, targetId, _isTweezer, effect, _currentSprite,
                     currentImage, currentNail, ScheduleImage)

    void Init() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void JudgResult() override;

    // Leaves the current target and takes the next one; after the last one
    // the tool ends. `_isOnable` false also marks the new target (trace or
    // marker) at once, as when the previous one has just been done.
    void NextTarget(bool _isOnable);
    // The tool-bar icons of this kind follow the tool's progress.
    void UpdateToolImageScript();

    // Animation events.
    void EndFolderAni();    // the tweezers have closed on the hair
    void KnifeEndWork();    // the knife's cut has ended
    void NailerEndClamp();  // the nailer has clamped: the stud is set
    void NailerEndWork();   // the nailer is done with this stud

    // The tool has made its end report.
    bool finished() const override { return judged_; }
    // The target the tool works next (the hair, brow hair or stud spot it
    // can take now); none once the tool is done. The tool takes it when the
    // finger holds the tool (its position) within GrabReach() of it; the
    // tweezers take any remaining hair within reach.
    const engine::Transform* CurrentTarget() const { return judged_ ? nullptr : Tran.get(); }
    float GrabReach() const { return mode == ToolMode::EyebrowTrimmingKnife ? kKnifeGrabDistance : kGrabDistance; }
    // Where the tool sits once it has taken that target (and where the
    // knife's marker circles): the brow hair's Point for the knife, the
    // target itself for the others. None without a target.
    const engine::Transform* CurrentTargetPoint() const;

    void OnDisable() override;

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("NextTarget", &tweezers::NextTarget);
        t.Add("UpdateToolImageScript", &tweezers::UpdateToolImageScript);
        t.Add("JudgResult", &tweezers::JudgResult);
        t.Add("EndFolderAni", &tweezers::EndFolderAni);
        t.Add("KnifeEndWork", &tweezers::KnifeEndWork);
        t.Add("NailerEndClamp", &tweezers::NailerEndClamp);
        t.Add("NailerEndWork", &tweezers::NailerEndWork);
    }

private:
    // The roaming step: the finger is held and no target is taken yet.
    void Reach();
    // The holding step: a target is taken.
    void Hold();
    // Marks the current target for the player (knife: trace, and the
    // brow's marker moved onto the hair; nailer: marker).
    void MarkCurrent();
    // The brow's marker back where the face has it (the pencil uses it too).
    void PutMarkerBack();
    static float Distance(const engine::Transform* a, const engine::Transform* b);

    bool judged_ = false;       // the end report is made once
    bool endPending_ = false;   // the tool ended before its turn: report when it shows
    // The knife lends the brow's marker to the hair it can cut: the marker
    // and where it sat.
    ObjectRef movedMarker_;
    engine::Vector3 markerHome_;
};

// Registers the tool and its face components by name.
void RegisterTweezersTypes();

}  // namespace salon
