/*
 * Works a tool through a list of targets on the face, in one of three ways: pulling hairs, cutting
 * brow hairs or setting studs. Init fetches the targets, NextTarget makes one of them current and
 * OnEnable marks it once the tool shows. While the finger is down and the tool is free, Update
 * calls Reach, which snaps the tool to a target and sets isDrag; from then on Hold works it.
 * Animation events or a long enough pull lead back to NextTarget, which calls JudgResult when the
 * list runs out. After that, judged_ and endPending_ shut out late events.
 */
#include "game/tools/Tweezers.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Transform;
using engine::Vector3;
using tools::Describe;
using tools::Show;
using tools::Vibrate;

namespace {

// The animation controller on a target's first child (its own motion), if any.
engine::Animator* FirstChildAnimator(const Transform* target) {
    if (!target || target->childCount() == 0) return nullptr;
    Transform* first = target->GetChild(0);
    return first ? first->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// --- the brow hair ---

void EyebrowHair::SetFillAmount(float value) {
    // The fill is kept even when there is no picture to scale, so IeCutEyebrow still comes to its
    // end.
    fill_ = std::clamp(value, 0.0f, 1.0f);
    engine::SpriteRenderer* picture = Eyebrow.get();
    if (!picture) return;
    Transform* t = picture->transform();
    // The whole scale is read once, before the first shrink, and later fills are taken from it.
    // With a whole scale of 2, fills of 0.5 and then 0.25 give 1 and 0.5; reading the scale afresh
    // would give 0.25 the second time.
    if (!scaleKnown_) {
        wholeScale_ = t->localScale();
        scaleKnown_ = true;
    }
    t->SetLocalScale(wholeScale_ * fill_);
}

void EyebrowHair::Init() {
    gameObject()->SetActive(true);
    isSuccess = false;
    Show(Trace, false);
    if (engine::SpriteRenderer* picture = Eyebrow.get()) picture->gameObject()->SetActive(true);
    SetFillAmount(1.0f);
}

// Reach starts this coroutine and Hold steers it through isPause. The pause is looked at on each
// pass, so lifting the finger stops the cut where it is and fill_ keeps the progress.
engine::IEnumerator EyebrowHair::IeCutEyebrow() {
    auto cutting = [this] { return !isPause; };
    while (fill_ > 0.0f) {
        co_await engine::WaitUntil(cutting);
        // A step of 0.02 s in a cut of 2 s takes 0.01 off the fill. The last step may go below 0,
        // which SetFillAmount clamps.
        SetFillAmount(fill_ - engine::Time::deltaTime / kCutSeconds);
        co_await engine::WaitForFixedUpdate();
    }
    SetFillAmount(0.0f);
    isSuccess = true;
    if (engine::SpriteRenderer* picture = Eyebrow.get()) picture->gameObject()->SetActive(false);
}

// --- the stud spot ---

void NailScript::Init() {
    gameObject()->SetActive(true);
    Show(virtualBox, false);
    Show(NailObj, false);
}

// Swaps the marker for the stud: Init had hidden both, and MarkCurrent had shown the marker.
void NailScript::Clamp() {
    gameObject()->SetActive(true);
    Show(virtualBox, false);
    Show(NailObj, true);
}

// --- the tool: set-up and targets ---

float tweezers::Distance(const Transform* a, const Transform* b) {
    // A missing end counts as infinitely far: Reach does not grab it, while Hold takes it as past
    // kOutDistance and goes on to the next target.
    if (!a || !b) return std::numeric_limits<float>::infinity();
    return Vector3::Distance(a->position(), b->position());
}

void tweezers::Init() {
    judged_ = false;
    endPending_ = false;
    Tran = nullptr;
    targetAni = nullptr;
    currentImage = nullptr;
    currentNail = nullptr;
    if (mode == ToolMode::Nailer || mode == ToolMode::Tweezers)
        ani = gameObject()->GetComponentInChildren<engine::Animator>(true);

    trans.clear();
    if (FaceSpritePath* rig = CurrentFaceRig())
        trans = rig->TWTargetTranByMode(mode, ToolId);
    // Parts that went missing are left out.
    std::erase_if(trans, [](const engine::Ref<Transform>& t) { return !t; });
    if (trans.empty())
        engine::Debug::LogWarning("The face has no targets for the " + Describe(*this) +
                                  "; the tool ends as soon as its step comes");

    if (mode == ToolMode::Tweezers) {
        for (const engine::Ref<Transform>& t : trans)
            if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    } else if (mode == ToolMode::EyebrowTrimmingKnife) {
        for (const engine::Ref<Transform>& t : trans) {
            if (EyebrowHair* hair = t->gameObject()->GetComponent<EyebrowHair>())
                hair->Init();
            else
                engine::Debug::LogWarning("The brow target '" + t->gameObject()->name +
                                          "' has no EyebrowHair; the knife passes over it");
        }
    }
    targetId = 0;
    // Picks the first target but leaves it unmarked, as the marking waits for OnEnable. With no
    // targets this goes straight to JudgResult, and a tool that is still hidden only notes its end
    // as pending.
    NextTarget(true);
    ToolManager::Init();
}

// Retires the current target and takes the next; passing true leaves the marking to a later
// MarkCurrent. Set studs stay on the face, so the nailer hides only the marker, while the other
// modes switch the whole target off.
void tweezers::NextTarget(bool _isOnable) {
    if (judged_ || endPending_) return;  // the tool is done; late events change nothing
    if (Transform* current = Tran.get()) {
        if (mode != ToolMode::Nailer) {
            if (EyebrowHair* hair = current->gameObject()->GetComponent<EyebrowHair>()) Show(hair->Trace, false);
            current->gameObject()->SetActive(false);
            // Hairs can be pulled in any order, so the pulled one leaves the list and the index
            // starts again at 0. Pulling the second of three leaves two, and the first of those
            // becomes current. The knife and the nailer keep their lists and walk the index
            // instead.
            if (mode == ToolMode::Tweezers) {
                std::erase_if(trans, [current](const engine::Ref<Transform>& t) { return t.get() == current; });
                targetId = 0;
            }
        } else if (NailScript* nail = currentNail.get()) {
            Show(nail->virtualBox, false);
        }
    }
    _isTweezer = false;
    Show(effect, false);
    isDrag = false;

    const int t = targetId;
    targetId = t + 1;
    // With two studs, t is 0, then 1, then 2; at 2 the list is too short and the tool ends.
    if (static_cast<int>(trans.size()) < t + 1) {
        JudgResult();
        return;
    }
    Tran = trans[static_cast<size_t>(t)];
    if (mode != ToolMode::Nailer) {
        targetAni = FirstChildAnimator(Tran.get());
    } else {
        currentNail = Tran->gameObject()->GetComponent<NailScript>();
        if (NailScript* nail = currentNail.get())
            nail->Init();
        else
            engine::Debug::LogWarning("The stud spot '" + Tran->gameObject()->name +
                                      "' has no NailScript; the nailer sets nothing there");
    }
    if (!_isOnable) MarkCurrent();
}

void tweezers::MarkCurrent() {
    Transform* current = Tran.get();
    if (!current) return;
    if (mode == ToolMode::Nailer) {
        currentNail = current->gameObject()->GetComponent<NailScript>();
        if (NailScript* nail = currentNail.get()) Show(nail->virtualBox, true);
    } else if (mode == ToolMode::EyebrowTrimmingKnife) {
        EyebrowHair* hair = current->gameObject()->GetComponent<EyebrowHair>();
        if (hair) Show(hair->Trace, true);
        currentImage = hair;
        // The face marks the whole brow; the knife can only cut this hair,
        // so the marker goes where the knife takes it.
        if (engine::GameObject* marker = virtualBox.get()) {
            // The home is noted only when a new marker is taken, so going from hair to hair does
            // not overwrite it. The hair gives x and y and the home keeps z: home (1, 2, -3) and a
            // hair at (4, 5, 0) give (4, 5, -3).
            if (movedMarker_.get() != marker) {
                PutMarkerBack();
                movedMarker_ = marker;
                markerHome_ = marker->transform()->position();
            }
            if (const Transform* point = CurrentTargetPoint()) {
                const Vector3 at = point->position();
                marker->transform()->SetPosition({at.x, at.y, markerHome_.z});
            }
        }
    }
}

// OnDisable and JudgResult both call this. Once movedMarker_ is cleared a repeat does nothing, and
// the next MarkCurrent notes the home afresh.
void tweezers::PutMarkerBack() {
    if (engine::GameObject* marker = movedMarker_.get()) marker->transform()->SetPosition(markerHome_);
    movedMarker_ = nullptr;
}

const Transform* tweezers::CurrentTargetPoint() const {
    const Transform* target = CurrentTarget();
    if (!target) return nullptr;
    if (mode == ToolMode::EyebrowTrimmingKnife)
        if (const EyebrowHair* hair = target->gameObject()->GetComponent<EyebrowHair>())
            if (const engine::GameObject* point = hair->Point.get()) return point->transform();
    return target;
}

void tweezers::OnDisable() {
    PutMarkerBack();
    ToolManager::OnDisable();
}

// --- showing, progress, end ---

void tweezers::OnEnable() {
    StartCoroutine(moveFacialMask());
    if (engine::Image* schedule = ScheduleImage.get()) schedule->gameObject()->SetActive(false);
    UpdateToolImageScript();
    // Besides the first marking, this redoes it when the tool is shown again, since OnDisable put
    // the knife's marker back.
    if (!judged_ && !endPending_) MarkCurrent();
    if (endPending_) {
        // Ended before its turn (no targets on this face): report it now,
        // when the level can move on.
        endPending_ = false;
        JudgResult();
    }
}

void tweezers::Start() { UpdateToolImageScript(); }

void tweezers::UpdateToolImageScript() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    const int all = static_cast<int>(trans.size());
    // targetId is one past the current target, so targetId - 1 targets are done: 3 out of five
    // targets means two are set.
    const int set = std::clamp(targetId - 1, 0, all);
    for (const engine::Ref<ToolImageScript>& icon : gm->toolImages) {
        if (!icon || icon->mode != mode) continue;
        if (mode == ToolMode::Nailer)
            icon->AddSchedule(set, all);
        else
            icon->AddSch(0);  // the end report counts the finished tool
    }
}

void tweezers::JudgResult() {
    if (!ClaimEnd(judged_, endPending_)) return;
    UpdateToolImageScript();
    // With the next-tool button the finished tool can linger on the face, so its marker is hidden
    // here.
    if (mode == ToolMode::Tweezers && EndToNext && !SameTypeEnd) Show(virtualBox, false);
    EndReport();
    ToolManager::JudgResult();
    PutMarkerBack();
}

// --- animation events ---

void tweezers::EndFolderAni() {
    _currentSprite = nullptr;
    if (Transform* current = Tran.get(); current && current->childCount() > 0) {
        Transform* hair = current->GetChild(0);
        if (hair->childCount() > 1)
            _currentSprite = hair->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    // Lets Hold start pulling. The animation is frozen in this pose until the hair is out and Hold
    // sets the speed back to 1.
    _isTweezer = true;
    if (ani) ani->speed = 0.0f;
}

void tweezers::KnifeEndWork() {
    NextTarget(false);
    // NextTarget may have ended the tool and moved the level on, so the slide back to the anchor's
    // origin starts only while the object is shown.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(MoveToTarget({0.0f, 0.0f}, engine::Ref<Transform>(transform())));
}

void tweezers::NailerEndClamp() {
    NailScript* nail = currentNail.get();
    if (!nail) return;
    engine::Animation* pop = nail->NailClamp.get();
    if (pop) pop->SetEnabled(true);
    // The stud is put on view before its animation plays. The spot stays current until
    // NailerEndWork.
    nail->Clamp();
    if (pop) pop->Play();
    Vibrate();
}

void tweezers::NailerEndWork() {
    NextTarget(false);
    UpdateToolImageScript();
}

// --- per frame ---

void tweezers::Update() {
    if (judged_ || endPending_) return;
    if (IgnoresTheFinger()) return;

    // Reach sets isDrag as its last act, so Hold first runs on a later frame, and no new target is
    // grabbed until isDrag is cleared.
    if (isDrag)
        Hold();
    else if (Input::GetMouseButton(0))
        Reach();

    // Only the progress picture goes. isDrag is left set, so a half-pulled hair is still held at
    // the next press.
    if (Input::GetMouseButtonUp(0))
        if (engine::Image* schedule = ScheduleImage.get(); schedule && schedule->gameObject()->activeSelf())
            schedule->gameObject()->SetActive(false);
}

void tweezers::Hold() {
    const bool held = Input::GetMouseButton(0);
    // The finger drives the knife's animation, the cut, the effect and the hair's own motion
    // together: they run while it is down and stop on release.
    if (mode == ToolMode::EyebrowTrimmingKnife && ToolAni) {
        if (held) {
            ToolAni->speed = 1.0f;
            Vibrate();
            if (currentImage) currentImage->isPause = false;
            Show(effect, true);
            if (targetAni) targetAni->speed = 1.0f;
        } else if (Input::GetMouseButtonUp(0)) {
            ToolAni->speed = 0.0f;
            if (currentImage) currentImage->isPause = true;
            Show(effect, false);
            if (targetAni) targetAni->speed = 0.0f;
        }
    }
    // Pulling needs the closed tweezers (_isTweezer), a finger that is down and more than one
    // pixel of movement, so a resting finger pulls nothing.
    if (!_isTweezer || !held || vec.magnitude() <= kMinPointerStep) return;
    Vibrate();
    if (mode != ToolMode::Tweezers) return;

    engine::Image* schedule = ScheduleImage.get();
    if (schedule) schedule->gameObject()->SetActive(true);
    // Pulled straight down, whichever way the finger goes.
    const float step = speed * engine::Time::deltaTime * kPullFactor;
    transform()->SetPosition(transform()->position() - Vector3{0.0f, step, 0.0f});
    // Tran stays put while its child hair moves, so d is how far the tool has come from the root.
    // If kOutDistance were 2, a d of 0.5 would fill a quarter of the progress picture.
    const float d = Distance(Tran.get(), transform());
    if (schedule) schedule->fillAmount = d / kOutDistance;
    if (d > kAboveFaceDistance && _currentSprite) _currentSprite->sortingOrder = kPulledHairOrder;
    if (d > kOutDistance) {
        if (schedule) schedule->gameObject()->SetActive(false);
        isDrag = false;
        if (ani) {
            ani->speed = 1.0f;
            ani->SetTrigger("Ready");
        }
        NextTarget(true);
    } else if (d > kFollowDistance && Tran && Tran->childCount() > 0) {
        // Up to kFollowDistance only the tool moves; past it the hair goes down by the same step.
        Transform* hair = Tran->GetChild(0);
        hair->SetPosition(hair->position() - Vector3{0.0f, step, 0.0f});
    }
}

void tweezers::Reach() {
    // The tweezers take the hair they are over in place of the one NextTarget chose; with several
    // in range, the last in the list wins.
    if (mode == ToolMode::Tweezers)
        for (const engine::Ref<Transform>& t : trans)
            if (t && Distance(t.get(), transform()) < kGrabDistance) {
                Tran = t;
                targetAni = FirstChildAnimator(t.get());
            }
    Transform* target = Tran.get();
    if (!target) return;
    if (Distance(target, transform()) >= GrabReach()) return;

    switch (mode) {
        case ToolMode::Tweezers:
            transform()->SetPosition(target->position());
            if (targetAni) {
                targetAni->speed = 1.0f;
                targetAni->SetTrigger("Clamp");
            }
            if (ani) {
                ani->speed = 1.0f;
                ani->SetTrigger("Clamp");
            }
            break;
        case ToolMode::EyebrowTrimmingKnife: {
            EyebrowHair* hair = target->gameObject()->GetComponent<EyebrowHair>();
            const engine::GameObject* point = hair ? hair->Point.get() : nullptr;
            transform()->SetPosition(point ? point->transform()->position() : target->position());
            if (ToolAni) ToolAni->SetTrigger(hair && hair->isUp ? "work" : "downwork");
            if (EyebrowHair* cut = currentImage.get()) {
                // Paused until the finger works the knife.
                cut->isPause = true;
                // The cut runs on the hair itself, and isDrag, set below, keeps Reach from
                // starting a second one during this grab.
                cut->StartCoroutine(cut->IeCutEyebrow());
            }
            // The trigger has picked the upward or downward stroke; speed 0 holds it until Hold
            // sees the finger down.
            if (ToolAni) ToolAni->speed = 0.0f;
            break;
        }
        case ToolMode::Nailer:
            transform()->SetPosition(target->position());
            if (ani) ani->SetTrigger("Clamp");
            break;
        default: break;
    }
    isDrag = true;
}

void RegisterTweezersTypes() {
    engine::TypeRegistry::Register<tweezers>("tweezers");
    engine::TypeRegistry::Register<EyebrowHair>("EyebrowHair");
    engine::TypeRegistry::Register<NailScript>("NailScript");
}

}  // namespace salon
