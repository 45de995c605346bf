/*
 * Runs the sorting stage from press to win. Update passes a press to PressAt, which starts the
 * drag through the article; the article calls back into SetDragBook, and on lifting into
 * EndDragBook and, if it was placed, JudgeResult. currentArticle links the two sides: it is set
 * while a drag lasts and bars a second one. When JudgeResult finds no free place, WinSequence
 * plays and NextLevel ends the stage.
 */
#include "game/special/Classification/ClassificationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics2D.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/special/BookCase/BookCaseManager.h"
#include "game/special/BookCase/StageCounter.h"
#include "game/special/SpecialLevelBase.h"
#include "game/tools/InputUnified.h"

namespace salon {

using engine::Vector3;

void ClassificationManager::Awake() { instance = this; }

void ClassificationManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ClassificationManager::Start() {
    instance = this;
    LocalClassLevelId = engine::PlayerPrefs::GetInt(kLevelKey, 1);
    currentClassLevel = ShowChosenStage(
        classLevel, [](const ClassificationLevel& stage) { return stage.levelId; }, LocalClassLevelId,
        "Classification", kLevelKey);
    // Without a stage to show this stays false, and Update ignores the finger.
    gameIsPlay = currentClassLevel.get() != nullptr;
    SkipThroughNextLevel(*this);
}

void ClassificationManager::Update() {
    if (!gameIsPlay) return;
    // The press is handled before the lift, so a tap that starts and ends within one frame still
    // takes the article up and lets it go.
    if (InputUnified::GetMouseDown()) PressAt(BookCaseManager::PointerWorld());
    if (!currentArticle) return;
    if (InputUnified::GetMouseUp() || !InputUnified::IsTouching()) {
        if (VibrationController::instance) VibrationController::instance->Impact();
        currentArticle->OnMouseClickUp();
    }
}

void ClassificationManager::PressAt(Vector3 world) {
    if (currentArticle) return;
    // A zero direction makes this a test of the pressed point. The hits are walked in turn because
    // a placed article or another collider may come first.
    const auto hits = engine::Physics2D::RaycastAll({world.x, world.y}, {0.0f, 0.0f}, 4096.0f);
    for (const auto& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        if (!go || !go->CompareTag("BookCollider")) continue;
        ArticleItem* article = go->GetComponent<ArticleItem>();
        if (!article || article->isPlace) continue;
        if (VibrationController::instance) VibrationController::instance->Impact();
        PlayClip(pickSound);
        article->OnMouseClickDown();
        return;
    }
}

void ClassificationManager::SetDottedLineState(DottedLineState state) {
    if (!currentClassLevel) return;
    for (const auto& box : currentClassLevel->articleBoxes)
        if (box) box->SetDottedLineState(state);
}

// The boxes' colliders are switched on for the drag because the article finds its target box by
// their trigger contacts.
void ClassificationManager::SetDragBook(ArticleItem* article) {
    SetDottedLineState(DottedLineState::Flicker);
    currentArticle = article;
    if (!currentClassLevel) return;
    for (const auto& box : currentClassLevel->articleBoxes)
        if (box) box->EnableCollider(true);
}

void ClassificationManager::EndDragBook() {
    SetDottedLineState(DottedLineState::Idle);
    if (currentClassLevel)
        for (const auto& box : currentClassLevel->articleBoxes)
            if (box) box->EnableCollider(false);
    currentArticle = nullptr;
}

bool ClassificationManager::JudgeResult() {
    if (!currentClassLevel) return false;
    for (const auto& box : currentClassLevel->articleBoxes)
        if (box && !box->GetResutlSuccess()) return false;
    // Stops Update from here on, so no article can be taken up while the win plays.
    gameIsPlay = false;
    engine::Debug::Log("通关");
    StartCoroutine(WinSequence());
    return true;
}

engine::IEnumerator ClassificationManager::WinSequence() {
    PlayClip(winSound);
    // The level is checked again after each wait, since it may be gone by then. With 12 articles
    // the jumps take 12 x 0.1 = 1.2 s, and NextLevel follows at about 1.7 s.
    for (size_t i = 0; currentClassLevel && i < currentClassLevel->articleItems.size(); ++i) {
        ArticleItem* article = currentClassLevel->articleItems[i].get();
        if (article && article->ani) article->ani->Play("ArticleJump");
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(0.5f);
    NextLevel();
}

void ClassificationManager::NextLevel() {
    if (ended_) return;  // the win and a skip both end the stage; once is enough
    ended_ = true;
    gameIsPlay = false;
    if (tipCanvas) tipCanvas->SetActive(false);
    // The stage can end in mid-drag. Letting go may fill the last place and start WinSequence,
    // whose own call to NextLevel then returns early; that is why ended_ is set first.
    if (ArticleItem* held = currentArticle.get()) held->OnMouseClickUp();
    // Captured by value, so the callback does not need this manager to exist.
    const int stages = static_cast<int>(classLevel.size());
    EndStageWon(*this, [stages] { AdvanceStage(kLevelKey, stages); });
}

void ClassificationManager::LevelCallBack() { AdvanceStage(kLevelKey, static_cast<int>(classLevel.size())); }

void ClassificationManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip && SourceBase::instance) SourceBase::instance->PlaySound(clip);
}

void RegisterClassificationTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BoxItem>("BoxItem");
    TypeRegistry::Register<ArticleBox>("ArticleBox");
    TypeRegistry::Register<ArticleItem>("ArticleItem");
    TypeRegistry::Register<ClassificationLevel>("ClassificationLevel");
    TypeRegistry::Register<ClassificationManager>("ClassificationManager");
}

}  // namespace salon
