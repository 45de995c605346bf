/*
 * Runs a tool that works through a list of spots twice, pricking each one and then squeezing it
 * out. Init fills SqueezeTran; Start, which needs that list, poses the needle and starts
 * DelayJudgSqueeze, the polling coroutine that picks the spot in reach. A picked spot is kept in
 * _NearNeedle and raises isDrag, which stops further picking until EndClickNeedle (prick) or
 * Squeeze (run from Update) lowers it. Both report to JudgResult, which reads the marks on the
 * spots, switches isNeedle to the squeezing phase and sets judged_ at the end.
 */
#include "game/tools/SqueezeNeedle.h"

#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Transform;
using engine::Vector3;
using tools::CurrentFace;
using tools::Show;

namespace {

// The needle upright and flipped to its squeezing end.
const Vector3 kUprightPosition{0.0f, 2.32f, 0.0f};
const Vector3 kFlippedRotation{-180.0f, 0.0f, 0.0f};
// The fallback place of the flipped needle: PoseNeedle keeps it when SqueezeEnd is not set or does
// not hang below the body.
const Vector3 kFlippedPosition{-0.054f, 2.162f, 0.0f};
// The red point left by a prick (RGB 200, 116, 116), drawn twice as large.
const engine::Color kPointColor{0.78431374f, 0.45490196f, 0.45490196f, 1.0f};
const Vector3 kPointScale{2.0f, 2.0f, 2.0f};

bool Shown(const ObjectRef& o) {
    const engine::GameObject* go = o.get();
    return go && go->activeSelf();
}

void PlaySquirt() {
    if (SourceBase* sounds = SourceBase::instance.get()) sounds->PlaySound(sounds->AcneSquirting);
}

}  // namespace

// --- the spot ---

void AcneMarks::InitSprite(FaceType face) {
    engine::SpriteRenderer* picture = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    const bool africa = face == FaceType::AfricaManFace || face == FaceType::AfricaGirlFace;
    picture->sprite = africa ? AfricaSprite : KoreaSprite;
}

// Init calls this with the marker off and Start calls it again with the marker on. Both marks must
// be cleared, since JudgResult decides the phase and the end from them alone.
void AcneMarks::ShowUntouched(bool showMarker) {
    Show(VirtualBox, showMarker);
    Show(_tran, true);
    Show(_point, false);
    Show(SqueezeEffect, false);
    Show(ClickSqueezeTran, false);
    isBeNeedle = false;
    isBeShove = false;
}

// --- set-up ---

float SqueezeNeedle::DistanceTo(const AcneMarks* spot) const {
    // A spot or picture that is gone counts as infinitely far, so the finder passes over it and
    // may use _tran without a further check once a spot is in reach.
    const engine::GameObject* picture = spot ? spot->_tran.get() : nullptr;
    if (!picture) return std::numeric_limits<float>::infinity();
    return Vector3::Distance(picture->transform()->position(), transform()->position());
}

void SqueezeNeedle::Init() {
    ToolManager::Init();
    judged_ = false;
    isNeedle = true;
    _NearNeedle = nullptr;
    SqueezeTran.clear();

    FaceSpritePath* rig = CurrentFaceRig();
    FaceSpritePath::Transforms places;
    if (rig) places = rig->GetAMPos(count);
    // A place that yields no usable spot is skipped, so SqueezeTran may be shorter than the rig's
    // list. Progress and end are measured by the spots really made, not by count.
    for (const engine::Ref<Transform>& place : places) {
        if (!place) continue;
        const std::string path = "Prefab/Cleanup/AcneMarks" + std::to_string(engine::Random::Range(0, 2));
        auto prefab = engine::Resources::TryLoad<engine::GameObject>(path);
        if (!prefab) {
            engine::Debug::LogWarning("The acne spot \"" + path + "\" is missing; no spot at '" +
                                      place->gameObject()->name + "'");
            continue;
        }
        engine::GameObject* made = engine::Instantiate(prefab.get(), place.get());
        if (!made) continue;
        made->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        AcneMarks* spot = made->GetComponent<AcneMarks>();
        if (!spot) {
            engine::Debug::LogWarning("The acne spot \"" + path + "\" has no AcneMarks; it is left out");
            continue;
        }
        SqueezeTran.emplace_back(spot);
    }
    if (SqueezeTran.empty())
        engine::Debug::LogWarning("The face has no acne positions for the SqueezeNeedle tool " +
                                  std::to_string(ToolId) + "; the tool ends as soon as its step comes");

    ShowAll(StartShowObj, true);
    const FaceType face = CurrentFace();
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran) {
        spot->ShowUntouched(false);
        spot->InitSprite(face);
    }
}

void SqueezeNeedle::OnEnable() { StartCoroutine(moveFacialMask()); }

void SqueezeNeedle::Start() {
    ani = gameObject()->GetComponentInChildren<engine::Animation>(true);
    if (transform()->childCount() > 0) NeedleTran = transform()->GetChild(0)->gameObject();
    // Must follow the lookup of the needle body above, because PoseNeedle does nothing without
    // one.
    PoseNeedle(true);
    if (engine::Image* schedule = ScheduleImage.get()) schedule->gameObject()->SetActive(false);
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran) {
        if (!spot) continue;
        spot->ShowUntouched(true);
    }
    StartCoroutine(DelayJudgSqueeze());
    UpdateToolImageScript();
    // Without spots there is nothing to do: the level goes on.
    if (SqueezeTran.empty()) JudgResult();
}

// Sets the body's pose relative to the tool, whose own position is the working point. JudgResult
// may ask for the same pose repeatedly, so the result must not depend on where the body was
// before.
void SqueezeNeedle::PoseNeedle(bool upright) {
    engine::GameObject* body = NeedleTran.get();
    if (!body) return;
    Transform* t = body->transform();
    t->SetLocalEulerAngles(upright ? Vector3{0.0f, 0.0f, 0.0f} : kFlippedRotation);
    t->SetLocalPosition(upright ? kUprightPosition : kFlippedPosition);
    const engine::GameObject* end = SqueezeEnd.get();
    if (upright || !end || !end->transform()->IsChildOf(t)) return;
    // Turned over, the loop is drawn on the spot it squeezes.
    t->SetLocalPosition(Vector3::zero());
    // With the body at zero and already rotated, the end's offset from the tool is measured and
    // negated. An end at (0.05, -2.1, 0.3) puts the body at (-0.05, 2.1, 0), which brings the end
    // to x = 0, y = 0. Measured without zeroing first, the offset would include the old position.
    Vector3 place = transform()->InverseTransformPoint(end->transform()->position()) * -1.0f;
    place.z = 0.0f;
    t->SetLocalPosition(place);
}

// A spot is marked pricked as soon as the needle snaps onto it, so this already answers none while
// the last prick is still running.
const AcneMarks* SqueezeNeedle::NextSpot() const {
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran) {
        const AcneMarks* s = spot.get();
        if (s && (isNeedle ? !s->isBeNeedle : !s->isBeShove)) return s;
    }
    return nullptr;
}

// --- the target finder ---

engine::IEnumerator SqueezeNeedle::DelayJudgSqueeze() {
    // Needle phase: one spot at a time, and none while a prick is running,
    // so every pricked spot gets its red point from its own prick.
    while (isNeedle) {
        if (!isDrag && !judged_) {
            for (size_t i = 0; i < SqueezeTran.size(); ++i) {
                AcneMarks* spot = SqueezeTran[i].get();
                if (!spot || spot->isBeNeedle || DistanceTo(spot) >= kReach) continue;
                transform()->SetPosition(spot->_tran->transform()->position());
                _NearNeedle = spot;
                // Marked at the start of the prick, so that JudgResult, called from
                // EndClickNeedle, already counts this spot and can change phase on the last one.
                spot->isBeNeedle = true;
                Show(spot->VirtualBox, false);
                if (engine::Animation* a = ani.get()) a->Play(NeedleClick);
                StartCoroutine(IeScheduleImage());
                // Holds the finder back until EndClickNeedle lowers it.
                isDrag = true;
                break;
            }
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    // The loop above ends once isNeedle is false, which JudgResult normally set itself; this
    // second call then only applies the same pose and markers again.
    JudgResult();
    // The needle may still lie on the spot it pricked last; without the pause that spot could be
    // taken for squeezing at once.
    co_await engine::WaitForSeconds(0.5f);

    // Squeeze phase: a free needle over a spot takes it; a held one keeps
    // its spot until it is squeezed out.
    while (!isNeedle && !judged_) {
        if (!isDrag) {
            for (size_t i = 0; i < SqueezeTran.size(); ++i) {
                AcneMarks* spot = SqueezeTran[i].get();
                if (!spot || spot->isBeShove || DistanceTo(spot) >= kReach) continue;
                _NearNeedle = spot;
                transform()->SetPosition(spot->_tran->transform()->position());
                if (engine::Image* schedule = ScheduleImage.get()) {
                    schedule->gameObject()->SetActive(true);
                    schedule->fillAmount = 0.0f;
                }
                // From here Update may call Squeeze, which fills the ring by distance instead of
                // time.
                isDrag = true;
                break;
            }
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}

engine::IEnumerator SqueezeNeedle::IeScheduleImage() {
    if (!ScheduleImage) co_return;
    ScheduleImage->gameObject()->SetActive(true);
    ScheduleImage->fillAmount = 0.0f;
    // The ring is looked up again after each wait because it can be destroyed in between. It is
    // display only: the animation's event ends the prick, not a full ring.
    while (ScheduleImage && ScheduleImage->fillAmount < 1.0f) {
        ScheduleImage->fillAmount += engine::Time::deltaTime;
        co_await engine::WaitForFixedUpdate();
    }
    if (ScheduleImage) ScheduleImage->gameObject()->SetActive(false);
}

// --- the prick ---

void SqueezeNeedle::EndClickNeedle() {
    AcneMarks* spot = _NearNeedle.get();
    // Only the end of a running prick counts; a late event changes nothing.
    if (judged_ || !isNeedle || !isDrag || !spot) return;
    PlaySquirt();
    if (engine::GameObject* point = spot->_point.get()) {
        point->SetActive(true);
        point->transform()->SetLocalScale(kPointScale);
        if (auto* sprite = point->GetComponent<engine::SpriteRenderer>()) sprite->color = kPointColor;
    }
    Show(spot->ClickSqueezeTran, true);
    JudgResult();
    isDrag = false;
}

// --- the squeeze, per frame ---

void SqueezeNeedle::Update() {
    if (judged_ || isNeedle || !isDrag) return;
    if (IgnoresTheFinger()) return;
    // Only the size of vec is tested, not its direction: Squeeze moves the needle down whichever
    // way vec points, and a still finger does not pull.
    if (!Input::GetMouseButton(0) || vec.magnitude() <= kMinPointerStep) return;
    Squeeze();
}

// Each call pulls the needle down a little and acts on its distance from the spot. With speed 5
// the pull is 5 * 0.07 = 0.35 units per second, so if nothing else moves the needle, the squirt
// starts after about 0.14 s of dragging and the spot is out after about 0.43 s.
void SqueezeNeedle::Squeeze() {
    AcneMarks* spot = _NearNeedle.get();
    // The held spot no longer exists; letting go allows the finder to take another.
    if (!spot) {
        isDrag = false;
        return;
    }
    const float dt = engine::Time::deltaTime;
    transform()->SetPosition(transform()->position() - Vector3{0.0f, speed * dt * kPullFactor, 0.0f});
    const float d = DistanceTo(spot);
    engine::Image* schedule = ScheduleImage.get();
    // The ring is full at the distance where the spot comes out; at the start of the squirt, 0.05
    // / 0.15, it is a third full.
    if (schedule) schedule->fillAmount = d / kOutDistance;

    if (d > kOutDistance) {
        if (schedule) schedule->gameObject()->SetActive(false);
        // Must be set before JudgResult below, or the last spot would not be counted and the tool
        // would not end there.
        spot->isBeShove = true;
        Show(spot->_tran, false);
        Show(spot->_point, true);
        Show(spot->SqueezeEffect, false);
        Show(spot->VirtualBox, false);  // nothing left to do here
        isDrag = false;
        JudgResult();
    } else if (d > kSquirtDistance) {
        Show(spot->ClickSqueezeTran, false);
        if (engine::GameObject* picture = spot->_tran.get())
            if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
        // The effect's active state remembers that the squirt has begun, so the sound plays on its
        // first frame and not on the following ones.
        if (!Shown(spot->SqueezeEffect)) {
            PlaySquirt();
            Show(spot->SqueezeEffect, true);
        }
        // The squirt drifts down at 5 * 0.05 = 0.25 units per second with the default speed,
        // slower than the needle, and so trails behind it.
        if (engine::GameObject* squirt = spot->SqueezeEffect.get())
            squirt->transform()->SetPosition(squirt->transform()->position() -
                                             Vector3{0.0f, speed * dt * kEffectFactor, 0.0f});
        if (VibrationController* v = VibrationController::instance.get()) v->Impact();
    }
}

// --- progress and end ---

void SqueezeNeedle::UpdateToolImageScript() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    const int n = static_cast<int>(SqueezeTran.size());
    int pricked = 0;
    int squeezed = 0;
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran) {
        if (!spot) continue;
        pricked += spot->isBeNeedle ? 1 : 0;
        squeezed += spot->isBeShove ? 1 : 0;
    }
    for (const engine::Ref<ToolImageScript>& icon : gm->toolImages) {
        if (!icon || icon->mode != ToolMode::SqueezeNeedle) continue;
        // With three spots the icon gets 1, 2 of 3 while pricking; the third prick makes pricked
        // equal n, so it falls back to 0 of 3 and then counts the squeezed ones.
        icon->AddSchedule(pricked < n ? pricked : squeezed, n);
    }
}

// Called after each prick and each squeeze, it works out the phase afresh from the marks on the
// spots. Spots that no longer exist are skipped and cannot hold up the end; with no spots both
// tests stay true and the tool ends at once.
void SqueezeNeedle::JudgResult() {
    if (judged_) return;
    UpdateToolImageScript();
    bool allPricked = true;
    bool allSqueezed = true;
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran) {
        if (!spot) continue;
        allPricked = allPricked && spot->isBeNeedle;
        allSqueezed = allSqueezed && spot->isBeShove;
    }
    if (!allPricked) {
        isNeedle = true;
        PoseNeedle(true);
        return;
    }
    // Stopped before the pose is set, so that a clip moving the body cannot overwrite the flipped
    // pose.
    if (engine::Animation* a = ani.get()) a->Stop();
    PoseNeedle(false);
    isNeedle = false;
    // The markers were hidden one by one as the spots were pricked; those still to be squeezed get
    // theirs back.
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran)
        if (spot && !spot->isBeShove) Show(spot->VirtualBox, true);
    if (!allSqueezed) return;

    // Every spot is squeezed: the tool ends and the next-tool button shows,
    // whatever the tool record's end settings say. No marker is left on the face.
    judged_ = true;
    for (const engine::Ref<AcneMarks>& spot : SqueezeTran)
        if (spot) Show(spot->VirtualBox, false);
    // judged_ is already set, so a call that leads back into this override returns at its first
    // line.
    ToolManager::JudgResult();
    if (ToolScreens* screens = Screens()) screens->ShowNextBtn();
}

void RegisterSqueezeNeedleTypes() {
    engine::TypeRegistry::Register<SqueezeNeedle>("SqueezeNeedle");
    engine::TypeRegistry::Register<AcneMarks>("AcneMarks");
}

}  // namespace salon
