/*
 * Runs a board from stage choice to verdict. Awake picks a stage and copies its usable pairs into
 * the answer list; OnEnable subscribes to the pointer events and clears the board. A press sets
 * _target, a move drags the preview line, and reaching or releasing on a fitting picture stores a
 * Reply in `pairs` and starts JudgeAnswer. That coroutine ends at once while lines are too few.
 * The flags judging_ and won_ both make the board ignore new presses.
 */
#include "game/special/LineConnection/LineMar.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/meta/SourceBase.h"
#include "game/special/SpecialLevelBase.h"

namespace salon {

using engine::Debug;

namespace {
const engine::Color kWrongLine{0.93f, 0.25f, 0.3f, 1.0f};

// Drops the depth, so line ends taken from pictures and from the camera lie in the same plane, z =
// 0.
engine::Vector3 Flat(engine::Vector3 p) { return {p.x, p.y, 0.0f}; }
}  // namespace

// --- life ---

void LineMar::Awake() {
    instance = this;
    answer = GetComponent<ConnectionAnswer>();
    if (!answer) {
        Debug::LogWarning("LineMar: no ConnectionAnswer next to the board; it has no answers");
        // SelectLevel writes its pairs through `answer`, so a component must be there before it
        // runs, even an empty one.
        answer = gameObject()->AddComponent<ConnectionAnswer>();
    }
    if (!eventSystem) eventSystem = engine::EventSystem::current();
    // The board hears the finger through the pointer listener; a scene
    // without one gets it from the board.
    if (!engine::FindObjectOfType<InputListener>()) gameObject()->AddComponent<InputListener>();
    SelectLevel();
    SkipThroughNextLevel(*this);
}

void LineMar::OnEnable() {
    Listen();
    ClearAll();
}

void LineMar::OnDisable() {
    StopListening();
    // The check routine stops with the board; the screens must not stay locked.
    if (judging_ && eventSystem) eventSystem->SetEnabled(true);
    judging_ = false;
}

void LineMar::OnDestroy() {
    StopListening();
    // Another board may have taken over `instance` in its own Awake; this one then leaves it
    // alone.
    if (instance.get() == this) instance.reset();
}

void LineMar::Listen() {
    // Dropping old subscriptions first keeps a second call from handling each touch twice.
    StopListening();
    // The callbacks hold a Ref and test it on each call, so they do nothing once the board is
    // gone.
    engine::Ref<LineMar> self(this);
    down_ = InputListener::_InputDown.Add([self](engine::Vector3 at) {
        if (LineMar* me = self.get()) me->OnInputDown(at);
    });
    have_ = InputListener::_InputHave.Add([self](engine::Vector3 at) {
        if (LineMar* me = self.get()) me->OnInput(at);
    });
    up_ = InputListener::_InputUp.Add([self](engine::Vector3 at) {
        if (LineMar* me = self.get()) me->OnInputUp(at);
    });
}

void LineMar::StopListening() {
    InputListener::_InputDown.Remove(down_);
    InputListener::_InputHave.Remove(have_);
    InputListener::_InputUp.Remove(up_);
    // This also runs before the first subscription and again from OnDestroy, so Remove has to
    // accept a handle of 0.
    down_ = have_ = up_ = 0;
}

// --- stages ---

void LineMar::SelectLevel() {
    LineConnectionLocalLevelId = engine::PlayerPrefs::GetInt(kLevelKey, 1);
    LineLevel* chosen = nullptr;
    LineLevel* first = nullptr;
    for (const auto& level : lineLevels) {
        LineLevel* l = level.get();
        if (!l) continue;
        if (!first) first = l;
        // If two stages share an id, the earlier one in the list plays.
        if (!chosen && l->levelId == LineConnectionLocalLevelId) chosen = l;
    }
    if (!chosen && first) {
        Debug::LogWarning("LineMar: no stage " + std::to_string(LineConnectionLocalLevelId) + " on the board; stage " +
                          std::to_string(first->levelId) + " plays");
        chosen = first;
        // NextLevel counts on from this id, so it must name the stage really shown. With stages 1
        // to 3 and a stored 7, stage 1 plays and winning it stores 2.
        LineConnectionLocalLevelId = first->levelId;
    }
    if (!chosen) Debug::LogWarning("LineMar: the board has no stages");
    for (const auto& level : lineLevels)
        if (LineLevel* l = level.get()) l->gameObject()->SetActive(l == chosen);
    currentLevel = chosen;
    if (!chosen) return;

    // Only pairs of two different pictures take part; a broken pair could
    // never be drawn and would keep the board from ever being won.
    auto keep = [](const std::vector<RightAnswer>& from, const char* list) {
        std::vector<RightAnswer> out;
        for (size_t i = 0; i < from.size(); ++i) {
            const RightAnswer& pair = from[i];
            if (pair.target1 && pair.target2 && pair.target1.get() != pair.target2.get())
                out.push_back(pair);
            else
                Debug::LogWarning(std::string("LineMar: pair ") + std::to_string(i) + " of " + list +
                                  " does not join two pictures; left out");
        }
        return out;
    };
    answer->answers = keep(chosen->answers, "answers");
    answer->answers2 = keep(chosen->answers2, "answers2");
    if (answer->Count() == 0) Debug::LogWarning("LineMar: the stage has no answer pairs");
    if (tip && !chosen->tipKey.empty()) {
        tip->Key = chosen->tipKey;
        tip->LoadKey();
    }
}

int LineMar::NextLevelId(int id, int count) {
    if (count < 1) return 1;
    const int next = id + 1;
    // Wraps to the first stage: with 3 stages, 1 gives 2 and 3 gives 1. A stored id below 0 also
    // leads back to 1.
    return next < 1 || next > count ? 1 : next;
}

void LineMar::NextLevel() {
    // The number of live stages serves as the highest id, so ids have to run from 1 without gaps
    // for each stage to get its turn.
    int count = 0;
    for (const auto& level : lineLevels)
        if (level) ++count;
    const int id = LineConnectionLocalLevelId;
    // The callback holds copies of both numbers and not the board, so it can store the counter
    // after the board is gone.
    EndStageWon(*this, [id, count] {
        engine::PlayerPrefs::SetInt(kLevelKey, NextLevelId(id, count));
        engine::PlayerPrefs::Save();
    });
}

// --- the rules ---

bool LineMar::JudgeDirection(TargetBase* tag1, TargetBase* tag2) const {
    if (!tag1 || !tag2) return false;
    if (tag1->direction == tag2->direction) return false;
    if (!IsThreeColumn()) return true;
    // On three columns a left picture cannot be joined straight to a right one; one end has to be
    // in the middle.
    return tag1->direction == Direction::middle || tag2->direction == Direction::middle;
}

// Tells whether the picture already has a line that a new one might have to replace. On three
// columns a side picture counts its lines to the middle, while a middle picture counts any line.
bool LineMar::JudgeHave(TargetBase* target) const {
    if (!target) return false;
    const bool three = IsThreeColumn();
    for (const Reply& r : pairs) {
        TargetBase* a = r.target1.get();
        TargetBase* b = r.target2.get();
        if (a != target && b != target) continue;
        if (!three || target->direction == Direction::middle) return true;
        TargetBase* other = a == target ? b : a;
        if (other && other->direction == Direction::middle) return true;
    }
    return false;
}

// Clears old lines around a picture. `input` is false when the picture is pressed and true when a
// new line lands on it. A middle picture pressed with two lines loses both; one that is landed on
// loses just the line to the side the new one comes from.
void LineMar::DeleteAnswer(TargetBase* tag, bool input) {
    if (!tag) return;
    const bool three = IsThreeColumn();
    std::vector<size_t> doomed;
    for (size_t i = 0; i < pairs.size(); ++i) {
        TargetBase* a = pairs[i].target1.get();
        TargetBase* b = pairs[i].target2.get();
        if (a != tag && b != tag) continue;
        TargetBase* other = a == tag ? b : a;
        if (!three) {
            doomed.push_back(i);
        } else if (tag->direction != Direction::middle) {
            if (other && other->direction == Direction::middle) doomed.push_back(i);
        } else if (input) {
            // The new line replaces the middle picture's line to the same side.
            TargetBase* start = _target.get();
            // Example: the middle picture is joined to one left and one right picture, and a line
            // arrives from another left one. The old left line goes and the right one stays. This
            // reads _target, so OnInputUp must not reset it earlier.
            if (start && other && other->direction == start->direction) doomed.push_back(i);
        } else {
            doomed.push_back(i);
        }
    }
    // A middle picture pressed with a single line keeps it.
    if (three && tag->direction == Direction::middle && !input && doomed.size() < 2) return;
    // Runs from the highest index down, because each removal shifts the entries behind it.
    for (size_t k = doomed.size(); k-- > 0;) RemoveLine(doomed[k]);
}

void LineMar::RemoveLine(size_t index) {
    if (index >= pairs.size()) return;
    // A copy is taken because the erase destroys the entry, while its line and ends are still
    // needed below.
    Reply gone = pairs[index];
    pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(index));
    if (engine::LineRenderer* line = gone.line.get()) line->gameObject()->SetActive(false);
    // An end keeps its highlight while another line still runs through it.
    for (TargetBase* end : {gone.target1.get(), gone.target2.get()}) {
        if (!end) continue;
        bool stillJoined = false;
        for (const Reply& r : pairs)
            if (r.target1.get() == end || r.target2.get() == end) stillJoined = true;
        if (!stillJoined) end->OnHideAnimator();
    }
}

void LineMar::AddAnswer(TargetBase* target1, TargetBase* target2) {
    if (!target1 || !target2) return;
    engine::LineRenderer* line = nullptr;
    // Without a parent set in the scene, the lines hang under the board itself.
    engine::Transform* parent = lineTrans ? lineTrans.get() : transform();
    if (lineRenderer) {
        engine::GameObject* made = engine::Instantiate(lineRenderer->gameObject(), parent);
        if (made) {
            made->name = "Line" + std::to_string(pairs.size() + 1);
            // The copy is switched on explicitly, so the template may sit inactive in the scene.
            made->SetActive(true);
            line = made->GetComponent<engine::LineRenderer>();
        }
    } else {
        Debug::LogWarning("LineMar: no line template; the line is drawn plain");
        engine::GameObject* made = engine::GameObject::Create("Line", parent);
        line = made->AddComponent<engine::LineRenderer>();
        line->SetWidth(0.12f, 0.12f);
    }
    if (line) {
        // The ends are world positions, so the line must not apply its parent's transform to them.
        line->useWorldSpace = true;
        line->SetPositions({Flat(target1->transform()->position()), Flat(target2->transform()->position())});
    }
    // The reply is stored even when no line picture could be made, since judging counts replies
    // and not pictures.
    pairs.push_back(Reply{target1, target2, line});
    PlayClip(connectClip);
    // Has to follow the push_back, as JudgeAnswer compares the size of `pairs` with the number of
    // answers.
    StartCoroutine(JudgeAnswer());
}

// Returns the board to empty and takes touches again, unlocking the event system and judging_. It
// leaves won_ as it is, so a won board stays closed to presses.
void LineMar::ClearAll() {
    if (eventSystem) eventSystem->SetEnabled(true);
    _target.reset();
    for (const Reply& r : pairs) {
        if (TargetBase* a = r.target1.get()) a->OnHideAnimator();
        if (TargetBase* b = r.target2.get()) b->OnHideAnimator();
        if (engine::LineRenderer* line = r.line.get()) line->gameObject()->SetActive(false);
    }
    pairs.clear();
    judging_ = false;
    if (use) use->gameObject()->SetActive(false);
}

engine::IEnumerator LineMar::JudgeAnswer() {
    // Each new line starts a run of this routine. With four answer pairs the first three runs end
    // here and the fourth goes on to judge.
    if (!answer || static_cast<int>(pairs.size()) < answer->Count()) co_return;
    // The board takes no touches from here until it is cleared or won.
    judging_ = true;
    if (eventSystem) eventSystem->SetEnabled(false);
    co_await engine::WaitForSeconds(0.5f);
    // State is read again after each wait, since it may have changed meanwhile.
    if (won_ || !answer) co_return;
    // A line is right only when it is one of the pairs; a line from a
    // picture that belongs to no pair is wrong too.
    bool anyWrong = false;
    // The loop does not stop at the first mistake, so each wrong line is marked. A middle picture
    // with one right and one wrong line shows the wrong highlight.
    for (size_t i = 0; i < pairs.size(); ++i) {
        Reply& r = pairs[i];
        if (answer->IsRight(r.target1.get(), r.target2.get())) continue;
        anyWrong = true;
        if (engine::LineRenderer* line = r.line.get()) line->SetColors(kWrongLine, kWrongLine);
        if (TargetBase* a = r.target1.get()) a->ShowError();
        if (TargetBase* b = r.target2.get()) b->ShowError();
    }
    if (anyWrong) {
        Debug::Log("错误???");
        PlayClip(wrongClip);
        co_await engine::WaitForSeconds(1.0f);
        if (won_) co_return;
        // Right lines are removed along with the wrong ones, and touches are accepted again.
        ClearAll();
        co_return;
    }
    Debug::Log("正确!!!");
    // Set before the event system comes back on, so the board itself still ignores presses.
    won_ = true;
    PlayClip(rightClip);
    NextLevel();
    if (eventSystem) eventSystem->SetEnabled(true);
}

// --- the finger ---

TargetBase* LineMar::HitTarget(engine::Vector3 input) {
    engine::Vector3 point;
    engine::RaycastHit2D hit;
    if (!InputListener::Raycast(input, point, hit)) return nullptr;
    engine::GameObject* go = hit.gameObject.get();
    // The component must sit on the very object that was hit; anything else counts as empty space.
    return go ? go->GetComponent<TargetBase>() : nullptr;
}

void LineMar::OnInputDown(engine::Vector3 input) {
    if (won_ || judging_) return;
    TargetBase* hit = HitTarget(input);
    if (!hit) return;
    _target = hit;
    if (JudgeHave(hit)) DeleteAnswer(hit, false);
    if (use) {
        const engine::Vector3 at = Flat(hit->transform()->position());
        use->useWorldSpace = true;
        // Both ends start on the picture; OnInput then moves just point 1.
        use->SetPositions({at, at});
        use->gameObject()->SetActive(true);
    }
    // Comes after DeleteAnswer, which may have hidden this picture's highlight while removing its
    // last line.
    hit->OnShowAnimator();
}

void LineMar::OnInput(engine::Vector3 input) {
    TargetBase* start = _target.get();
    if (!start) return;
    TargetBase* hit = HitTarget(input);
    if (hit && hit != start && JudgeDirection(hit, start)) {
        // Reaching a picture makes the line at once, finger still down.
        InputListener::_InputUp.Invoke(input);
        return;
    }
    if (use) {
        if (engine::Camera* camera = engine::Camera::main())
            use->SetPosition(1, Flat(camera->ScreenToWorldPoint(input)));
    }
}

void LineMar::OnInputUp(engine::Vector3 input) {
    TargetBase* start = _target.get();
    if (!start) return;
    TargetBase* hit = HitTarget(input);
    if (hit && hit != start && JudgeDirection(hit, start)) {
        // Old lines go before the new one is added; otherwise the new line could be among those
        // deleted.
        if (JudgeHave(hit)) DeleteAnswer(hit, true);
        AddAnswer(start, hit);
        hit->OnShowAnimator();
    } else if (!JudgeHave(start)) {
        start->OnHideAnimator();
    }
    _target.reset();
    if (use) use->gameObject()->SetActive(false);
}

void LineMar::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!clip) return;
    if (SourceBase* sounds = SourceBase::instance.get()) sounds->PlaySound(clip);
}

}  // namespace salon
