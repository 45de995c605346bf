/*
 * Shows the stage for the stored id and then runs one drag at a time. Update finds the pressed
 * book, the book reports back through SetDragBook, and on release it calls EndDragBook and then,
 * once it sits in a slot, JudgeResult. Books reach the manager through the static instance.
 * gameIsPlay gates the input: it goes on when a stage is shown and off at a win or in NextLevel. A
 * win plays WinSequence, which finishes in NextLevel, and ended_ keeps the ending from running
 * twice.
 */
#include "game/special/BookCase/BookCaseManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/special/BookCase/StageCounter.h"
#include "game/special/SpecialLevelBase.h"
#include "game/tools/InputUnified.h"

namespace salon {

using engine::Vector3;

void BookCaseManager::Awake() {
    // Registered before the books set themselves up.
    instance = this;
}

void BookCaseManager::OnDestroy() {
    // Another manager may already have put itself into instance; clearing it regardless would cut
    // that one off.
    if (instance.get() == this) instance = nullptr;
}

void BookCaseManager::Start() {
    instance = this;
    LocalCaseLevelId = engine::PlayerPrefs::GetInt(kLevelKey, 1);
    currentLevels = ShowChosenStage(
        caseLevels, [](const BCLevel& stage) { return stage.LevelId; }, LocalCaseLevelId, "BookCase", kLevelKey);
    // Without a stage to show, play stays off and Update ignores the finger.
    gameIsPlay = currentLevels.get() != nullptr;
    SkipThroughNextLevel(*this);
}

Vector3 BookCaseManager::PointerWorld() {
    const Vector3 screen = InputUnified::MousePosition();
    engine::Camera* camera = engine::Camera::main();
    // With no main camera the screen position is returned unconverted.
    if (!camera) return screen;
    Vector3 world = InputUnified::WorldPosition(camera, 0.0f);
    world.z = 0.0f;
    return world;
}

void BookCaseManager::Update() {
    if (!gameIsPlay) return;
    if (InputUnified::GetMouseDown()) PressAt(PointerWorld());
    if (!currentBook) return;
    // A finger that went away without a release (a lost touch) drops too.
    if (InputUnified::GetMouseUp() || !InputUnified::IsTouching()) {
        if (VibrationController::instance) VibrationController::instance->Impact();
        PlayClip(dropSound);
        // The book calls EndDragBook from here, which clears currentBook, so the drop happens once
        // per drag.
        currentBook->OnMouseClickUp();
    }
}

void BookCaseManager::PressAt(Vector3 world) {
    if (currentBook) return;  // one book at a time
    // The direction is zero, so this tests the single point under the finger. Hits are tried in
    // order until one has both the tag and a BookScript.
    const auto hits = engine::Physics2D::RaycastAll({world.x, world.y}, {0.0f, 0.0f}, 4096.0f);
    for (const auto& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        if (!go || !go->CompareTag("BookCollider")) continue;
        BookScript* book = go->GetComponent<BookScript>();
        if (!book) continue;
        if (VibrationController::instance) VibrationController::instance->Impact();
        PlayClip(pickSound);
        book->OnMouseClickDown();
        return;
    }
}

void BookCaseManager::SetDottedLineState(DottedLineState state) {
    if (!currentLevels) return;
    for (Lattice* slot : currentLevels->AllLattices()) slot->SetDottedLineState(state);
}

void BookCaseManager::SetDragBook(BookScript* book) {
    SetDottedLineState(DottedLineState::Flicker);
    currentBook = book;
    if (!currentLevels) return;
    // The dragged book has emptied its own slot before this call, so that slot is switched on as
    // well and can take the book back.
    for (Lattice* slot : currentLevels->AllLattices())
        if (slot->IsEmpty()) slot->EnableCollider(true);
}

void BookCaseManager::EndDragBook() {
    SetDottedLineState(DottedLineState::Idle);
    if (currentLevels)
        for (Lattice* slot : currentLevels->AllLattices()) slot->EnableCollider(false);
    currentBook = nullptr;
}

bool BookCaseManager::JudgeResult() {
    if (!currentLevels) return false;
    for (const XLatticeItem& row : currentLevels->AllLatticeItem)
        if (!row.GetResult()) return false;
    // Stops the input before the jump, so a press cannot take a book out of the sorted shelf
    // during WinSequence.
    gameIsPlay = false;
    StartCoroutine(WinSequence());
    return true;
}

engine::IEnumerator BookCaseManager::WinSequence() {
    PlayClip(winSound);
    // Walk by index: the stage may go while the books jump.
    for (size_t r = 0; currentLevels && r < currentLevels->AllLatticeItem.size(); ++r) {
        for (size_t s = 0; currentLevels && s < currentLevels->AllLatticeItem[r].XLa.size(); ++s) {
            Lattice* slot = currentLevels->AllLatticeItem[r].XLa[s].get();
            if (!slot || slot->IsEmpty() || !slot->_book) continue;
            if (engine::Animation* jump = slot->_book->animator.get()) jump->Play("BookJump");
            // Waits once per book, empty slots cost nothing: nine books take 0.9 s, and with the
            // 0.5 s below NextLevel comes after about 1.4 s.
            co_await engine::WaitForSeconds(0.1f);
        }
    }
    co_await engine::WaitForSeconds(0.5f);
    NextLevel();
}

std::shared_ptr<engine::Sprite> BookCaseManager::GetSpriteByColor(BookColor color) const {
    for (const BookSprite& row : bookSprites)
        if (row.BookColor == color) return row.sprite;
    // BookScript::Start assigns this null to the renderer too, so a colour without a row leaves
    // its book without a picture.
    return nullptr;
}

void BookCaseManager::NextLevel() {
    if (ended_) return;  // the win and a skip both end the stage; once is enough
    ended_ = true;
    gameIsPlay = false;
    if (tipCanvas) tipCanvas->SetActive(false);
    if (currentBook) {
        BookScript* book = currentBook.get();
        // A book still held lands through its normal drop. That may complete the shelf and start
        // WinSequence, whose own NextLevel call then returns at ended_, set above.
        book->OnMouseClickUp();
    }
    const int stages = static_cast<int>(caseLevels.size());
    // The count is copied into the callback, so the callback needs nothing of this manager when it
    // runs.
    EndStageWon(*this, [stages] { AdvanceStage(kLevelKey, stages); });
}

void BookCaseManager::LevelCallBack() { AdvanceStage(kLevelKey, static_cast<int>(caseLevels.size())); }

void BookCaseManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip && SourceBase::instance) SourceBase::instance->PlaySound(clip);
}

void RegisterBookCaseTypes() {
    using engine::TypeRegistry;
    // These four are components; BookSprite and XLatticeItem are plain records inside their
    // fields.
    TypeRegistry::Register<Lattice>("Lattice");
    TypeRegistry::Register<BCLevel>("BCLevel");
    TypeRegistry::Register<BookScript>("BookScript");
    TypeRegistry::Register<BookCaseManager>("BookCaseManager");
}

}  // namespace salon
