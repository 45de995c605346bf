#pragma once
// The bot that plays the game by touch (salon --autoplay). It runs after
// every frame: it looks at the game (which screen is up, which tool is in
// play, where its work lies), decides where its one finger goes on the next
// frame and feeds that through the scripted-input feed, as a player's finger
// would come in. It never calls the game's methods to make progress and
// never sets their fields.
//
// It prints one line per finished make-over level:
//   level <LevelId> <FaceType> done: <game seconds> s, <frames> frames
//   level <LevelId> <FaceType> incomplete: <reason>
// and one per special level (mini-game), counted from the opening of the
// special-level scene to its result screen:
//   special <name> done: <game seconds> s, <frames> frames
//   special <name> skipped by video: ...   (no strategy could play it)
//   special <name> incomplete: <reason>
// Special levels do not count toward the levels asked for.
// and stops after the number of levels asked for, or when a level takes
// longer than kLevelLimit or shows no progress for kStuckLimit seconds of
// game time (a line names the level, the step, the tool and the screen).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ToolStrategy.h"

namespace salon::autoplay {

class ScreenStrategy;

struct AutoplayOptions {
    int levels = 1;           // make-over levels to play, done or incomplete (0: the catalogue)
    uint32_t seed = 1;        // the bot's own choices
    std::string stuckScreenshot;  // a picture of the moment a level got stuck
    std::FILE* out = stdout;  // where the result lines go
};

class Autoplay {
public:
    static constexpr float kLevelLimit = 600.0f;  // game seconds per level
    static constexpr float kStuckLimit = 60.0f;   // game seconds without progress

    explicit Autoplay(AutoplayOptions options);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Hooks the bot into the frame loop (after each frame); Uninstall (or
    // the destructor) takes it out.
    void Install();
    void Uninstall();

    // One decision, made after a frame. Public for tests that run frames
    // themselves.
    void AfterFrame();

    bool finished() const { return finished_; }
    // 0 when every level played was done, 1 otherwise.
    int exitCode() const { return failed_ ? 1 : 0; }
    int levelsPlayed() const { return levelsPlayed_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // --- for the screen strategies ---
    BotContext& bot() { return bot_; }
    const std::vector<std::unique_ptr<ToolStrategy>>& tools() const { return tools_; }
    // Marks something the player saw change: the stuck clock starts again.
    void NoteProgress(const std::string& signature);
    // The level in play reached its result screen.
    void LevelReachedResult();
    // The level's make-over began (the start button took).
    void LevelStarted();
    // A tool of the level could not be finished by touch (no strategy).
    void NoteUnplayable(const std::string& reason);
    // The screen the bot is on, for the log.
    void SetScreen(std::string name);
    void SetWorking(std::string what) { working_ = std::move(what); }
    // The special-level scene is up (counted once per opening).
    void SpecialOpened();
    // Its result screen showed: the line of the special level.
    void SpecialReachedResult();
    // The bot left the mini-game through the skip-by-video button.
    void SpecialSkipped();
    // The mini-game could not be played at all.
    void SpecialFailed(const std::string& reason);
    // True once the bot has played its levels and waits for the next
    // start screen to come up before stopping.
    bool winding() const { return options_.levels > 0 && levelsPlayed_ >= options_.levels; }
    void Finish();

private:
    void Print(const std::string& line);
    void Stuck(const std::string& why);

    AutoplayOptions options_;
    BotContext bot_;
    std::vector<std::unique_ptr<ToolStrategy>> tools_;
    std::vector<std::unique_ptr<ScreenStrategy>> screens_;
    int systemId_ = -1;

    int frames_ = 0;
    float lastChange_ = 0.0f;
    std::string signature_;
    std::string screen_ = "loading";
    std::string working_;

    // The level in play.
    bool inLevel_ = false;
    int levelId_ = 0;
    std::string faceName_;
    float levelStartTime_ = 0.0f;
    int levelStartFrame_ = 0;
    std::vector<std::string> unplayable_;

    // The special level in play.
    bool inSpecial_ = false;
    bool specialReported_ = false;
    bool specialSkipped_ = false;
    std::string specialName_;
    float specialStartTime_ = 0.0f;
    int specialStartFrame_ = 0;
    std::unique_ptr<ScreenStrategy> specialSkip_;

    int levelsPlayed_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    float windingSince_ = -1.0f;
    std::vector<std::string> lines_;
};

}  // namespace salon::autoplay
