/*
 * Loads the player's saved progress into class-wide values and writes changes back through small
 * setters that update the value and the store together. Start does the load once, and the other
 * methods then work on the loaded values. An unfinished special level is read in two steps: its
 * flag at load, its name only when GetSpecialLevel asks. The interstitial time has no value in
 * memory and is parsed from the store on each read.
 */
#include "game/core/GameData.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/PrefKeys.h"

namespace salon {

using engine::Debug;
using engine::PlayerPrefs;

void GameData::Start() {
    AdsTime = 100.0f;
    engine::DontDestroyOnLoad(gameObject());
    LoadFromPrefs();
    Invoke("startABTest", 1.0f);
}

void GameData::LoadFromPrefs() {
    float coins = PlayerPrefs::GetFloat(PrefKeys::CoinFloat, 0.0f);
    // NaN fails every comparison, so the test against 0 alone would let it through.
    if (!std::isfinite(coins) || coins < 0.0f) {
        // Kept in the store as it is; the balance starts from 0 and the next
        // change of coins writes a sound value.
        Debug::LogWarning("Stored CoinFloat " + std::to_string(coins) + " is not a valid balance; starting from 0");
        coins = 0.0f;
    }
    CoinFloat = coins;
    // A store from before "CurrentLevel" existed starts the displayed counter
    // at the catalogue position.
    CurrentLevel = PlayerPrefs::GetInt(PrefKeys::CurrentLevel, PlayerPrefs::GetInt(PrefKeys::LevelId, 1));
    EventLevelId = PlayerPrefs::GetInt(PrefKeys::EventLevelId, 1);
    SpecialIsUnFinished = PlayerPrefs::GetInt(PrefKeys::SpecialIsUnFinished, 0) == 1;
    faceType = PlayerPrefs::GetString(PrefKeys::faceType, engine::EnumName(FaceType::KoreaGirlFace));
}

void GameData::SetEventLevel(int level) {
    EventLevelId = level;
    PlayerPrefs::SetInt(PrefKeys::EventLevelId, EventLevelId);
}

void GameData::SetLevel(int level) {
    CurrentLevel = level;
    PlayerPrefs::SetInt(PrefKeys::CurrentLevel, CurrentLevel);
}

void GameData::SaveFaceType(FaceType type) {
    // The enum's name is stored, not its number, so reordering FaceType leaves saved games valid.
    faceType = engine::EnumName(type);
    PlayerPrefs::SetString(PrefKeys::faceType, faceType);
}

bool GameData::UpdateCoin(float coin) {
    // A NaN would slip past the balance check below and spoil the balance for good.
    if (!std::isfinite(coin)) {
        Debug::LogError("UpdateCoin refused an amount that is not a number");
        return false;
    }
    // With 30 coins, -50 is refused while -30 is accepted and leaves exactly 0.
    if (CoinFloat + coin < 0.0f) return false;
    CoinFloat += coin;
    PlayerPrefs::SetFloat(PrefKeys::CoinFloat, CoinFloat);
    return true;
}

bool GameData::GetSpecialLevel() {
    if (!SpecialIsUnFinished) return false;
    SpeclalLevelName = PlayerPrefs::GetString(PrefKeys::SpeclalLevelName, "null");
    // "null" is the default for an absent key, so a missing name and an empty one end the same
    // way.
    if (SpeclalLevelName.empty() || SpeclalLevelName == "null") {
        SaveSpecialLevel(false);
        return false;
    }
    return true;
}

// The name is stored along with the flag, so SpeclalLevelName must be set before this is called.
void GameData::SaveSpecialLevel(bool isUnFishish) {
    SpecialIsUnFinished = isUnFishish;
    PlayerPrefs::SetInt(PrefKeys::SpecialIsUnFinished, isUnFishish ? 1 : 0);
    PlayerPrefs::SetString(PrefKeys::SpeclalLevelName, SpeclalLevelName);
}

}  // namespace salon

namespace salon {

engine::DateTime GameData::GetLastDateTime() {
    const engine::DateTime now = engine::DateTime::Now();
    if (!PlayerPrefs::HasKey(PrefKeys::LastDateTime)) return now;
    const std::string text = PlayerPrefs::GetString(PrefKeys::LastDateTime, "");
    if (auto when = engine::DateTime::TryParse(text)) return *when;
    Debug::LogWarning("Stored LastDateTime \"" + text + "\" is not a date and time; taking now");
    return now;
}

void GameData::SetLastDateTime(engine::DateTime when) {
    PlayerPrefs::SetString(PrefKeys::LastDateTime, when.ToString());
}

void GameData::PushBackInterstitial() {
    // The new time counts from now, not from the stored time, so two calls in a row do not add up.
    if (AdsModeIsNew)
        PlayerPrefs::SetInt(PrefKeys::ThisLevelJumpAds, 1);
    else
        SetLastDateTime(engine::DateTime::Now().AddSeconds(AdsTime));
}

}  // namespace salon
