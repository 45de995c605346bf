#pragma once
// The player's progress that every scene reads: coins, the level counters,
// the resume state of an unfinished special level, the next theme's face and
// the ad pacing settings. The values are class-wide; every change that must
// outlive the run is written to the preferences at once.
//
// The component sits in the loading scene; when it starts it loads the
// stored values and keeps its object alive across all later scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DateTime.h"
#include "game/core/LevelEnums.h"

namespace salon {

class GameData : public engine::Component {
public:
    static inline float CoinFloat = 0.0f;       // coin balance; only UpdateCoin changes it
    static inline int CurrentLevel = 1;         // level number shown to the player
    static inline int EventLevelId = 1;         // running number of the level being played
    static inline bool IsOverseas = false;      // regional switch of the settings panel
    static inline std::string SpeclalLevelName; // the unfinished special level; empty until read
    static inline bool SpecialIsUnFinished = false;
    static inline std::string faceType = "KoreaGirlFace";  // face type name of the next theme
    static inline float AdsTime = 100.0f;       // seconds a shown ad pushes back the next interstitial
    static inline bool AdsModeIsNew = false;    // per-level interstitial pacing instead of time-based

    void Start() override;

    // Loads every value from the preferences (what Start does after its
    // set-up; also used to re-read the store).
    static void LoadFromPrefs();

    // Called by name 1 s after start; a place for A/B set-up.
    void startABTest() {}

    static void SetEventLevel(int level);
    static void SetLevel(int level);
    static void SaveFaceType(FaceType type);
    // Adds `coin` (negative to spend). Refused, changing nothing, when the
    // balance would go below 0 or the amount is not a number.
    static bool UpdateCoin(float coin);
    // Whether an unfinished special level is to be resumed; a resume flag
    // without a usable level name is cleared here.
    static bool GetSpecialLevel();
    static void SaveSpecialLevel(bool isUnFishish);

    // "LastDateTime", the earliest time for the next interstitial, kept in
    // the one fixed text form of DateTime ("yyyy-MM-dd HH:mm:ss"). Unset or
    // unreadable it reads as now (unreadable with a log line).
    static engine::DateTime GetLastDateTime();
    static void SetLastDateTime(engine::DateTime when);
    // A rewarded video (or a free ornament) pushes the next interstitial
    // back: past this level with per-level pacing, else by AdsTime seconds.
    static void PushBackInterstitial();

    static void RegisterMethods(engine::MethodTable& t) { t.Add("startABTest", &GameData::startABTest); }
};

}  // namespace salon
