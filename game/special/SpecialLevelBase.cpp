/*
 * Leads a special level from its start to the return from it. OnEnable puts this level's handler
 * into the manager's single GameOver slot, so the level enabled last receives the end signal.
 * GameOverCallBack takes the first signal and starts EndRoutine, which a frame later gives the
 * screens a result callback and asks for the result. That callback reaches FinishCallBack, which
 * runs the stage advance left with AddAction and then reports the outcome to the manager.
 */
#include "game/special/SpecialLevelBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameData.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/SpecialUI.h"

namespace salon {

using engine::Debug;

namespace {
// The level whose end signal is registered now.
engine::Ref<SpecialLevelBase> current;
}  // namespace

SpecialLevelBase* SpecialLevelBase::Current() { return current.get(); }

void SpecialLevelBase::Awake() {}

void SpecialLevelBase::OnEnable() {
    // The end signal goes to the level that shows; a level parked and shown
    // again takes it back.
    current = this;
    // Cleared so that a level parked after its end can signal an end again when it is shown once
    // more.
    finishing_ = false;
    if (SpecialLevelManager* m = SpecialLevelManager::instance.get()) {
        // The handler is stored in the manager and may be called after this level is gone; the Ref
        // turns such a call into nothing.
        engine::Ref<SpecialLevelBase> self(this);
        m->GameOver = [self](bool finish) {
            if (SpecialLevelBase* level = self.get()) level->GameOverCallBack(finish);
        };
    } else {
        Debug::LogWarning("A special level started without its manager; its end leads nowhere");
    }
    if (SpecialUI* ui = SpecialUI::instance.get())
        ui->StartGameBtnClick();
    else
        Debug::Log("No special-level screens in this scene; the level plays without them");
}

void SpecialLevelBase::OnDisable() {
    // Another level may have been enabled before this one is disabled. Clearing the slot then
    // would cut off the end signal of the level now playing.
    if (current.get() == this) {
        current.reset();
        if (SpecialLevelManager* m = SpecialLevelManager::instance.get()) m->GameOver = nullptr;
    }
}

// Holds one action; a later call replaces the earlier one.
void SpecialLevelBase::AddAction(std::function<void()> action) { LevelCallBack = std::move(action); }

// The advance is stored before the signal, because the end sequence runs it later, in
// FinishCallBack. It needs a SpecialLevelBase on the same object as `game`; without one the
// advance is dropped, but the win is still signalled.
void EndStageWon(engine::Component& game, std::function<void()> advance) {
    if (SpecialLevelBase* base = game.GetComponent<SpecialLevelBase>()) base->AddAction(std::move(advance));
    if (SpecialLevelManager* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
}

void SpecialLevelBase::GameOverCallBack(bool finish) {
    // A mini-game that signals its end twice gets one result screen.
    if (finishing_) return;
    // An inactive object cannot run the coroutine below. Leaving before finishing_ is set keeps
    // the level free to signal its end later.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("An inactive special level signalled its end; ignored");
        return;
    }
    finishing_ = true;
    StartCoroutine(EndRoutine(finish));
}

engine::IEnumerator SpecialLevelBase::EndRoutine(bool finish) {
    // Lets the code that sent the signal finish its own frame before the result is prepared.
    co_await engine::WaitForNextFrame();
    _finish = finish;
    SpecialUI* ui = SpecialUI::instance.get();
    if (!ui) {
        Debug::Log("No special-level screens to show the result of " + gameObject()->name);
        co_return;
    }
    engine::Ref<SpecialLevelBase> self(this);
    // The callback is kept by the screens and may outlast this level. If the level is gone by
    // then, the manager is still told, with true as the outcome, but the stage advance is not run.
    ui->resultCallback = [self] {
        if (SpecialLevelBase* level = self.get())
            level->FinishCallBack();
        else if (SpecialLevelManager* m = SpecialLevelManager::instance.get())
            m->FinishCallBack(GameData::SpeclalLevelName, true, 0);
    };
    ui->DelayShowResult();
}

void SpecialLevelBase::FinishCallBack() {
    if (LevelCallBack) {
        // The stage advance is the mini-game's; a fault in it must not keep
        // the player on the result screen.
        try {
            // Only faults derived from std::exception are caught and logged; after one of these
            // the report to the manager below still goes out.
            LevelCallBack();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("The stage advance of a special level failed: ") + e.what());
        }
    }
    if (SpecialLevelManager* m = SpecialLevelManager::instance.get())
        m->FinishCallBack(GameData::SpeclalLevelName, _finish, 0);
    else
        Debug::LogError("No special-level manager to lead back to the make-over scene");
}

void RegisterSpecialLevelBaseTypes() {
    engine::TypeRegistry::Register<SpecialLevelBase>("SpecialLevelBase");
    engine::TypeRegistry::Register<SpecialUI>("SpecialUI");
}

}  // namespace salon
