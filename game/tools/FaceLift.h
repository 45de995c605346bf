#pragma once
// The tools that are put onto one spot of the face and then play out their
// work there:
//
// - the face lift (kind FaceLift): brought onto the round cheeks, it
//   presses and lifts them, and the slim face shows;
// - the eyelid clip (kind EyelidClip): brought onto the lid, it clips the
//   crease while the finger keeps moving; a ring may show how far it is;
// - the lenses (kinds Lenses and ALenses): a lens on a fingertip, brought
//   onto the eye, is placed there; the level may offer lens colours;
// - the pliers (kind Pliers): brought onto a tooth, they grip it and pull
//   it while the finger is held.
//
// One class, FaceLift, serves all of them. The target comes from the face
// rig; the shared drag loop follows the finger until the tool is within
// reach of it, then the tool snaps on (isDrag) and its animations take over:
// their events (relayed by UniversalScript, or raised on the tool's own
// object for the pliers) tighten the face, place the lens and end the tool.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolManager.h"

namespace salon {

// The lens case that comes with a lens tool: the lens still in it.
class LensesBox : public engine::Component {
public:
    ObjectRef rightLenses;
    ObjectRef leftLenses;
    FIELDS(rightLenses, leftLenses)

    // The first lens (tool 0) still has its partner in the case; the second
    // (tool 1) takes the last one.
    void SetLensesBox(int toolId);
};

class FaceLift : public ToolManager {
public:
    // Reach (world units) within which the tool snaps onto its target.
    static constexpr float kFaceLiftReach = 1.0f;
    static constexpr float kReach = 0.15f;
    // The lens shown in the tool, at this scale of the eye's picture.
    static constexpr float kToolLensScale = 3.0f;

    engine::Ref<engine::Transform> Tran;                  // the target
    std::vector<engine::Ref<engine::Transform>> Trans;    // kept for the content; unused
    engine::Ref<LensesBox> lensesBox;                     // the lens case
    std::vector<engine::Ref<engine::SpriteRenderer>> Lenses;      // on the eye: 0 before, 1 after
    std::vector<engine::Ref<engine::SpriteRenderer>> toolLenses;  // the lens in the tool
    std::vector<AnimatorRef> LensesAni;                   // told the eye by "Left" / "Right"
    engine::Ref<engine::Image> ScheduleImage;             // progress of the eyelid clip
    std::string TattonId;                                 // "-" + chosen style, or ""
    FIELDS_WITH_BASE(ToolManager, Tran, Trans, lensesBox, Lenses, toolLenses, LensesAni, ScheduleImage, TattonId)

    void Init() override;
    void TattonInit(int id) override;
    void JudgResult() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // The style chooser's sprites for the lens on the eye (kind Lenses).
    void SetSmudgeSprite(const std::vector<SpritePtr>& sprites);
    // The tool-bar icons of this kind count one more.
    void UpdateToolImageScript();

    // Animation events.
    void FaceLiftTighten();  // the work is done: the lifted face (or crease) shows
    void LensesTighten();    // the lens sits on the eye; the pliers start pulling
    void Pliers();           // the pliers hold the tooth: it goes with them
    void PliersUnplug();     // the tooth is out: the tool ends

    // The tool has made its end report.
    bool finished() const override { return judged_; }
    // The spot the tool snaps onto, and from how far; none once done.
    const engine::Transform* CurrentTarget() const { return judged_ ? nullptr : Tran.get(); }
    float SnapReach() const { return mode == ToolMode::FaceLift ? kFaceLiftReach : kReach; }
    // The kind's work runs while the finger moves (eyelid clip), not only
    // while it is held.
    bool WorksByMoving() const { return mode == ToolMode::EyelidClip; }

    static void RegisterMethods(engine::MethodTable& t) {
        ToolManager::RegisterMethods(t);
        t.Add("JudgResult", &FaceLift::JudgResult);
        t.Add("UpdateToolImageScript", &FaceLift::UpdateToolImageScript);
        t.Add("FaceLiftTighten", &FaceLift::FaceLiftTighten);
        t.Add("LensesTighten", &FaceLift::LensesTighten);
        t.Add("Pliers", &FaceLift::Pliers);
        t.Add("PliersUnplug", &FaceLift::PliersUnplug);
    }

private:
    bool IsLens() const { return mode == ToolMode::Lenses || mode == ToolMode::ALenses; }
    // The lens on the eye before (0) and after (1) placing; none when the
    // face has no such entry.
    engine::SpriteRenderer* EyeLens(size_t entry) const;
    // The lens in the tool takes the picture of the eye's lens.
    void DressToolLens(const engine::SpriteRenderer* from);
    // Which eye the lens animations show.
    void TellLensAnimations();
    engine::IEnumerator TellLensAnimationsOnceShown();
    // Snaps onto the target once the held tool is within reach.
    void Snap();
    // The tooth the pliers hold goes back to the face when they are put away.
    void GiveToothBack();

    bool judged_ = false;      // the end report is made once
    bool tightened_ = false;   // the face has been tightened once
    bool placed_ = false;      // the lens (or the pliers' pull) has started once
    bool endPending_ = false;  // ended before its turn: report when it shows
    bool counted_ = false;     // the tool bar has counted this tool
    bool initialised_ = false; // the level has set the tool up
    // Where the tooth the pliers hold sat in the face.
    engine::Ref<engine::Transform> toothHome_;
    engine::Vector3 toothPosition_;
    engine::Vector3 toothAngles_;
};

// Registers the tool and its lens case by name.
void RegisterFaceLiftTypes();

}  // namespace salon
