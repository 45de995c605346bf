/*
 * Drives the bot from the end of each engine frame and keeps the record of the run. AfterFrame
 * offers the frame to the screen strategies in order; they answer through NoteProgress, SetScreen
 * and the level and special calls, which time each stretch and print one result line for it.
 * Finish ends a run after a short wait and Stuck ends it at once with a report; both set
 * finished_, after which AfterFrame does nothing.
 */
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>

#include "app/autoplay/ScreenStrategy.h"
#include "app/autoplay/special/SpecialScreens.h"
#include "engine/core/Time.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Media.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/UIManager.h"

namespace salon::autoplay {

using engine::Time;

namespace {

std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(s));
    return text;
}

// Seconds the bot waits on the next level's start screen before it stops,
// so that the stored progress is that of the level it reached.
constexpr float kWindDown = 0.5f;

}  // namespace

// The seed is read from options_ because the parameter has been moved from by then; this needs
// options_ to be declared before bot_.
Autoplay::Autoplay(AutoplayOptions options)
    : options_(std::move(options)),
      bot_(options_.seed),
      tools_(ToolStrategies()),
      screens_(ScreenStrategies()),
      specialSkip_(SpecialSkipStrategy()) {}

// The registered system captures this, so it must be gone before the object is.
Autoplay::~Autoplay() { Uninstall(); }

void Autoplay::Install() {
    // A negative systemId_ means not installed, which makes repeated Install and Uninstall calls
    // do nothing.
    if (systemId_ >= 0) return;
    systemId_ = engine::Engine::AddSystem(engine::FramePhase::EndFrame, [this] { AfterFrame(); });
}

void Autoplay::Uninstall() {
    if (systemId_ < 0) return;
    engine::Engine::RemoveSystem(systemId_);
    systemId_ = -1;
}

void Autoplay::Print(const std::string& line) {
    lines_.push_back(line);
    if (options_.out) {
        std::fprintf(options_.out, "%s\n", line.c_str());
        // Flushed line by line, so that a reader of the stream sees each result at once.
        std::fflush(options_.out);
    }
    engine::Debug::Log("autoplay: " + line);
}

void Autoplay::NoteProgress(const std::string& signature) {
    // Repeating the same signature leaves lastChange_ alone, and that is what lets the stuck limit
    // in AfterFrame run out.
    if (signature == signature_) return;
    signature_ = signature;
    lastChange_ = Time::time;
}

void Autoplay::SetScreen(std::string name) {
    if (name == screen_) return;
    engine::Debug::Log("autoplay: on the " + name + " screen");
    screen_ = std::move(name);
}

void Autoplay::NoteUnplayable(const std::string& reason) {
    // Each reason is kept once, in the order first reported.
    if (std::find(unplayable_.begin(), unplayable_.end(), reason) == unplayable_.end()) unplayable_.push_back(reason);
}

// Called on every free frame while the tool screen is up; the first call that finds a current
// level opens the record, and the rest return early.
void Autoplay::LevelStarted() {
    if (inLevel_) return;
    GameManager* gm = GameManager::instance.get();
    LevelItem* level = gm ? gm->currentLevel.get() : nullptr;
    if (!level) return;
    inLevel_ = true;
    levelId_ = level->LevelId;
    faceName_ = engine::EnumName(level->faceType);
    levelStartTime_ = Time::time;
    levelStartFrame_ = frames_;
    unplayable_.clear();
    // Kinds whose tools the level could not make: those steps cannot be played.
    for (ToolMode kind : level->MissingToolKinds()) NoteUnplayable("no template for " + std::string(engine::EnumName(kind)));
}

// A level with unplayable steps still counts in levelsPlayed_, but it marks the run as failed and
// prints the reasons joined by "; " instead of the time.
void Autoplay::LevelReachedResult() {
    if (!inLevel_) return;
    inLevel_ = false;
    ++levelsPlayed_;
    const std::string head = "level " + std::to_string(levelId_) + " " + faceName_;
    if (unplayable_.empty()) {
        Print(head + " done: " + Seconds(Time::time - levelStartTime_) + " s, " +
              std::to_string(frames_ - levelStartFrame_) + " frames");
        return;
    }
    failed_ = true;
    std::string reasons;
    for (const std::string& r : unplayable_) reasons += (reasons.empty() ? "" : "; ") + r;
    Print(head + " incomplete: " + reasons);
}

void Autoplay::SpecialOpened() {
    // inSpecial_ stays set until AfterFrame sees that the special scene is gone, so repeated calls
    // during one visit do not restart the clock or allow a second report.
    if (inSpecial_) return;
    inSpecial_ = true;
    specialReported_ = false;
    specialSkipped_ = false;
    specialName_ = GameData::SpeclalLevelName.empty() ? "(unnamed)" : GameData::SpeclalLevelName;
    specialStartTime_ = Time::time;
    specialStartFrame_ = frames_;
}

void Autoplay::SpecialSkipped() { specialSkipped_ = true; }

void Autoplay::SpecialReachedResult() {
    // specialReported_ is shared with SpecialFailed: whichever comes first prints the only line
    // for this visit.
    if (!inSpecial_ || specialReported_) return;
    specialReported_ = true;
    const std::string figures = Seconds(Time::time - specialStartTime_) + " s, " +
                                std::to_string(frames_ - specialStartFrame_) + " frames";
    if (specialSkipped_) {
        // Not played: the run does not count as a clean play-through.
        failed_ = true;
        Print("special " + specialName_ + " skipped by video: " + figures);
        return;
    }
    Print("special " + specialName_ + " done: " + figures);
}

void Autoplay::SpecialFailed(const std::string& reason) {
    if (!inSpecial_ || specialReported_) return;
    specialReported_ = true;
    failed_ = true;
    Print("special " + specialName_ + " incomplete: " + reason);
}

// Has to be called repeatedly: the first call notes the time and later ones compare with it. Begun
// at 12.0, it quits on the first call from 12.5 on. A negative windingSince_ means the wait has
// not begun.
void Autoplay::Finish() {
    if (finished_) return;
    if (windingSince_ < 0.0f) {
        windingSince_ = Time::time;
        return;
    }
    if (Time::time - windingSince_ < kWindDown) return;
    finished_ = true;
    bot_.finger().Release();
    engine::Application::Quit();
}

void Autoplay::Stuck(const std::string& why) {
    failed_ = true;
    finished_ = true;
    const std::string where = inLevel_ ? "level " + std::to_string(levelId_) + " " + faceName_ : "between levels";
    std::string step;
    if (GameManager* gm = GameManager::instance.get(); gm && gm->currentLevel)
        step = ", step " + std::to_string(gm->currentLevel->_ToolNum);
    Print(where + " stuck: " + why + step + ", tool " + (working_.empty() ? "none" : working_) + ", screen " + screen_ +
          ", last action " + (bot_.lastAction().empty() ? "none" : bot_.lastAction()));
    // The picture is requested before Quit, while the screen that held the bot up is still there.
    if (!options_.stuckScreenshot.empty()) engine::media::Screenshot(options_.stuckScreenshot);
    engine::Application::Quit();
}

void Autoplay::AfterFrame() {
    if (finished_) return;
    ++frames_;
    // Zero or less asks for all levels. The count is asked for again on later frames until the
    // manager exists and gives a positive number.
    if (options_.levels <= 0) {
        // The whole catalogue, once it is read.
        GameManager* gm = GameManager::instance.get();
        if (gm && gm->levelManager) options_.levels = gm->levelManager->LevelCount();
    }
    // A gesture under way is played out before any strategy may act. Such frames count in frames_,
    // but the time limits below are not checked on them.
    if (bot_.finger().busy()) {
        bot_.finger().Flush();
        return;
    }
    // Cleared before the strategies run, so that a stuck report does not name a tool left over
    // from an earlier frame.
    working_.clear();
    // The make-over began once the tool screen is up (whatever covers it).
    if (UIManager* ui = UIManager::instance.get(); ui && ui->gameUI && ui->gameUI->gameObject()->activeInHierarchy())
        LevelStarted();
    if (!InSpecialScene()) inSpecial_ = false;
    bool acted = false;
    // The order of screens_ is the priority: the first strategy that acts ends the search for this
    // frame.
    for (const auto& screen : screens_)
        if ((acted = screen->Act(*this))) break;
    // A mini-game no strategy plays is left by its skip button.
    if (!acted && InSpecialScene()) specialSkip_->Act(*this);
    // Sends what the strategies have just asked of the finger within the same frame.
    bot_.finger().Flush();
    // A strategy may have ended the run; without this check a limit could still report it as
    // stuck.
    if (finished_) return;

    if (inLevel_ && Time::time - levelStartTime_ > kLevelLimit) {
        Stuck("over " + Seconds(kLevelLimit) + " s of game time");
        // Returning here keeps the second limit from calling Stuck again in the same frame.
        return;
    }
    if (Time::time - lastChange_ > kStuckLimit) Stuck("no progress for " + Seconds(kStuckLimit) + " s");
}

}  // namespace salon::autoplay
