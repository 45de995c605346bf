#include "game/tools/LiquidFoundation.h"

#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using tools::ActivePointerOverUI;
using tools::CurrentFace;
using tools::Describe;
using tools::ScreensHoldTools;

namespace {

float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2{a.x, a.y}, Vector2{b.x, b.y}); }

// A hidden copy of `original` on the spot, at its place.
engine::GameObject* CopyOnto(engine::GameObject* original, engine::Transform* spot) {
    if (!original || !spot) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, spot);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(Vector3::zero());
    copy->SetActive(false);
    return copy;
}

}  // namespace

// --- set-up ---

void LiquidFoundation::Init() {
    ToolManager::Init();
    // A tool set up again drops what it put on the face before.
    for (const ObjectRef& o : made_)
        if (engine::GameObject* go = o.get()) engine::Destroy(go);
    made_.clear();

    FaceSpritePath* rig = CurrentFaceRig();
    Smudges = rig ? rig->GetSmudgesPos(mode) : std::vector<salon::Smudges>{};
    SmudgeSprite = rig ? rig->LFSpriteByMode(mode, 0) : Renderers{};
    EnableFalseSprite = rig ? rig->LFEnableFalseByMode(mode, 0) : Renderers{};
    nearIndex_ = 0;
    if (!Smudges.empty()) {
        nearSmudge = Smudges.front();
    } else {
        nearSmudge = salon::Smudges{};
        engine::Debug::LogWarning("The face has no dab spots for the " + Describe(*this) +
                                  "; the hands rub the look in as soon as the tool comes");
    }
    if (SmudgeSprite.empty())
        engine::Debug::LogWarning("The face has no look for the " + Describe(*this) + " to fade in");

    if (Hands) Hands->gameObject()->SetActive(false);
    if (ToolAni) ToolAni->SetEnabled(false);

    for (salon::Smudges& spot : Smudges) {
        engine::Transform* at = spot._tran.get();
        if (engine::GameObject* paste = CopyOnto(PasteTemplate.get(), at)) {
            spot.paste = paste;
            made_.push_back(paste);
        }
        if (!Highlight())
            if (engine::GameObject* marker = CopyOnto(VirtualBoxTemplate.get(), at)) {
                spot.VirtualBox = marker->transform();
                made_.push_back(marker);
            }
    }
    dabbing_ = false;
    handsStarted_ = false;
    rubbed_ = 0.0f;
}

void LiquidFoundation::OnEnable() {
    // A finished tool shown again keeps its finished look.
    if (judged_) return;
    if (!Highlight()) ShowMarkers(true);
    for (const auto& r : SmudgeSprite)
        if (engine::SpriteRenderer* display = r.get()) {
            display->gameObject()->SetActive(true);
            display->color = engine::Color{1, 1, 1, 0};
        }
    UpdateToolImageScript();
    StartCoroutine(UpdateNearSmudge());
    StartCoroutine(moveFacialMask());
    // The hands come (again) once every spot has its blob: put away while
    // they rubbed, the tool goes on where it was when it is shown again.
    // Without a spot to dab they come at once, or the level could never go on.
    handsStarted_ = false;
    dabbing_ = dabbing_ && ToolAni;
    if (DabbedSpots() == static_cast<int>(Smudges.size()) && !dabbing_) {
        handsStarted_ = true;
        StartCoroutine(playHandsAni());
    }
}

void LiquidFoundation::OnDestroy() {
    // The markers and blobs hang on the face, not on the tool: they go with it.
    for (const ObjectRef& o : made_)
        if (engine::GameObject* go = o.get()) engine::Destroy(go);
    made_.clear();
}

// --- style options ---

void LiquidFoundation::TattonInit(int id) {
    TattonId = id <= 0 ? std::string() : "-" + std::to_string(id);
    ShowDressUpUI = false;
    ToolManager::TattonInit(id);
    if (ToolId > 0 && gameObject()->activeInHierarchy())
        if (LevelItem* level = CurrentLevel()) level->LastTool();
}

void LiquidFoundation::SetSmudgeSprite(const std::vector<SpritePtr>& sprites) {
    const std::string name = std::to_string(ToolId) + TattonId;
    for (const auto& r : SmudgeSprite) {
        engine::SpriteRenderer* display = r.get();
        if (!display) continue;
        for (const SpritePtr& s : sprites)
            if (s && s->name == name) display->sprite = s;
    }
}

// --- the icon ---

int LiquidFoundation::DabbedSpots() const {
    int n = 0;
    for (const salon::Smudges& s : Smudges)
        if (s.isClick) ++n;
    return n;
}

void LiquidFoundation::UpdateToolImageScript() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    const int all = static_cast<int>(Smudges.size());
    for (const engine::Ref<ToolImageScript>& icon : gm->toolImages)
        if (icon && icon->mode == ToolMode::LiquidFoundation) icon->AddSchedule(DabbedSpots(), all);
}

// --- dabbing ---

void LiquidFoundation::ShowMarkers(bool show) {
    for (const salon::Smudges& s : Smudges)
        if (engine::Transform* marker = s.VirtualBox.get()) marker->gameObject()->SetActive(show && !s.isClick);
}

void LiquidFoundation::ShowPaste(bool show) {
    for (const salon::Smudges& s : Smudges)
        if (engine::GameObject* paste = s.paste.get()) paste->SetActive(show);
}

bool LiquidFoundation::Near(const salon::Smudges& spot) const {
    const engine::Transform* at = spot._tran.get();
    return at && Distance2D(transform()->position(), at->position()) <= kDabDistance;
}

engine::IEnumerator LiquidFoundation::UpdateNearSmudge() {
    isRub = false;
    while (!isRub) {
        // By index: the list is the tool's own, but the spots' places are
        // the face's and may be gone.
        float best = 1000.0f;
        for (size_t i = 0; i < Smudges.size(); ++i) {
            const salon::Smudges& s = Smudges[i];
            const engine::Transform* at = s._tran.get();
            if (s.isClick || !at) continue;
            const float d = Distance2D(transform()->position(), at->position());
            if (d < best) {
                best = d;
                nearIndex_ = i;
                nearSmudge = s;
            }
        }
        co_await engine::WaitForSeconds(kNearRefresh);
    }
}

void LiquidFoundation::Dab(size_t spot) {
    salon::Smudges& s = Smudges[spot];
    const Vector3 at = s._tran->position();
    const Vector3 p = transform()->position();
    transform()->SetPosition({at.x, at.y, p.z});
    isDrag = true;
    dabbing_ = true;
    if (ToolAni) ToolAni->SetEnabled(true);
    if (SourceBase* sounds = SourceBase::instance.get()) sounds->PlaySound(sounds->jigao);
    if (engine::GameObject* paste = s.paste.get()) paste->SetActive(true);
    if (!Highlight())
        if (engine::Transform* marker = s.VirtualBox.get()) marker->gameObject()->SetActive(false);
    s.isClick = true;
    nearSmudge.isClick = true;
    UpdateToolImageScript();
    // Without its animation nothing would ever end the dab.
    if (!ToolAni) LiquidSmudge();
}

void LiquidFoundation::Update() {
    if (ActivePointerOverUI() || ScreensHoldTools()) return;
    // The slide-in does not hold the dab back: the tube dabs any spot it
    // passes, finger or no finger.
    if (!isDrag && !dabbing_ && !isRub && nearIndex_ < Smudges.size()) {
        // The spot in the list, not the copy: a spot dabbed already is
        // never dabbed again (the nearest one stays put once all are done).
        const salon::Smudges& s = Smudges[nearIndex_];
        if (!s.isClick && Near(s)) Dab(nearIndex_);
    }
    if (Highlight() && isRub && !judged_ && Input::GetMouseButton(0))
        if (VibrationController* v = VibrationController::instance.get()) v->Impact();
}

void LiquidFoundation::LiquidSmudge() {
    isDrag = false;
    dabbing_ = false;
    if (ToolAni) ToolAni->SetEnabled(false);
    if (handsStarted_ || Smudges.empty()) return;
    for (const salon::Smudges& s : Smudges)
        if (!s.isClick) return;
    handsStarted_ = true;
    StartCoroutine(playHandsAni());
}

// --- rubbing ---

float LiquidFoundation::HighlightTarget(FaceType face) {
    switch (face) {
        case FaceType::AsianWomenFace: return 0.55f;
        case FaceType::AfricaManFace: return 0.5f;
        case FaceType::EuropeGrilFace:
        case FaceType::AsianGrilFace: return 0.7f;
        default: return 0.9f;
    }
}

float LiquidFoundation::RubTarget() const { return Highlight() ? HighlightTarget(CurrentFace()) : kRubSeconds; }

void LiquidFoundation::SetLookAlpha(float alpha) {
    for (const auto& r : SmudgeSprite)
        if (engine::SpriteRenderer* display = r.get()) display->color = engine::Color{1, 1, 1, alpha};
}

engine::IEnumerator LiquidFoundation::playHandsAni() {
    co_await engine::WaitForSeconds(kHandsDelay);
    ShowPaste(false);
    if (!Highlight()) ShowMarkers(false);
    if (ToolAni) ToolAni->gameObject()->SetActive(false);
    if (boxObj) boxObj->SetActive(false);
    isDrag = true;
    isRub = true;
    if (Hands) {
        // The hands rub where the paste is: over the middle of the spots.
        Vector3 centre = Vector3::zero();
        int n = 0;
        for (const salon::Smudges& s : Smudges)
            if (const engine::Transform* at = s._tran.get()) {
                centre = centre + at->position();
                ++n;
            }
        if (n > 0) {
            const Vector3 p = Hands->transform()->position();
            Hands->transform()->SetPosition({centre.x / n, centre.y / n, p.z});
        }
        Hands->gameObject()->SetActive(true);
        Hands->SetEnabled(true);
    }
    const float target = RubTarget();
    // The highlight follows the hands' animation; hands without one (a
    // damaged template) would never get there: the held finger does it then.
    const bool byHands = Highlight() && Hands && Hands->runtimeAnimatorController && Hands->layerCount() > 0;
    if (Highlight() && !byHands)
        engine::Debug::LogWarning("The " + Describe(*this) +
                                  " has no hands' animation to follow; the gloss comes with the held finger");
    while (!judged_) {
        co_await engine::WaitForFixedUpdate();
        if (byHands) {
            if (Hands) rubbed_ = Hands->GetCurrentAnimatorStateInfo(0).normalizedTime;
        } else if (Input::GetMouseButton(0)) {
            rubbed_ += engine::Time::deltaTime;
        }
        SetLookAlpha(std::min(1.0f, rubbed_ / target));
        if (rubbed_ > target) {
            for (const auto& r : EnableFalseSprite)
                if (engine::SpriteRenderer* display = r.get()) display->SetEnabled(false);
            JudgResult();
        }
    }
}

void LiquidFoundation::JudgResult() {
    // Ends once, at the end of the rubbing.
    if (judged_) return;
    judged_ = true;
    SetLookAlpha(1.0f);
    if (Hands) Hands->gameObject()->SetActive(false);
    EndReport();
    ToolManager::JudgResult();
}

void RegisterLiquidFoundationTypes() { engine::TypeRegistry::Register<LiquidFoundation>("LiquidFoundation"); }

}  // namespace salon
