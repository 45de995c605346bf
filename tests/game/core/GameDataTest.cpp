// The progress store: what it loads from the preferences, how coins and the
// special-level resume flag behave, and the composed preference keys.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/support/GameFixture.h"

using engine::PlayerPrefs;
using salon::GameData;
namespace PrefKeys = salon::PrefKeys;

namespace {

// Tests either run the load path through StartStore or write GameData's static fields directly.
// Restart followed by StartStore is how a test shows that a value came back from the preferences
// and was not merely left in the statics.
class GameDataTest : public GameTest {
protected:
    // The loading scene's progress store, started.
    void StartStore() {
        engine::GameObject::Create("GameData")->AddComponent<GameData>();
        // A frame has to run before the fields are read, so that the new component gets started.
        Frames(1);
    }
};

TEST(PrefKeysTest, ComposedKeysAreBarePieces) {
    using salon::FaceType;
    using salon::ScoreBlock;
    using salon::ToolMode;
    // The expected keys are spelled out in full, since a changed spelling would orphan progress
    // saved under the old one. Enumerator names go in as declared, odd spellings and lower case
    // included, with no separator: KoreaGirlFace, face and Score give "KoreaGirlFacefaceScore".
    // Numbers are not padded, as 3 and 12 show.
    const std::pair<std::string, std::string> cases[] = {
        {PrefKeys::BlockBScore(FaceType::ThailandFace, ScoreBlock::Mouth), "ThailandFaceMouthBScore"},
        {PrefKeys::BlockScore(FaceType::KoreaGirlFace, ScoreBlock::face), "KoreaGirlFacefaceScore"},
        {PrefKeys::BlockIsAmbience(FaceType::AsianGril2Face, ScoreBlock::eyebrow), "AsianGril2FaceeyebrowIsAmbience"},
        {PrefKeys::BlockIsInit(FaceType::EuropeGrilFace, ScoreBlock::dress), "EuropeGrilFacedressIsInit"},
        {PrefKeys::FaceAmbience(FaceType::AnimalTigerFace), "AnimalTigerFaceAmbience"},
        {PrefKeys::FaceAmbiencing(FaceType::SoGayFace), "SoGayFaceAmbiencing"},
        {PrefKeys::DressIsSelect(ToolMode::Lipstick, 3), "DressLipstick3isSelect"},
        {PrefKeys::DressIsSelect(ToolMode::HairDrye, 12), "DressHairDrye12isSelect"},
        {PrefKeys::OrnamentIsUnclock(salon::OrnamentsType::Headgear, 4), "HeadgearOrnaments4isUnclock"},
    };
    for (const auto& [composed, expected] : cases) EXPECT_EQ(composed, expected);
}

TEST_F(GameDataTest, EmptyStoreStartsAtTheBeginning) {
    StartStore();
    EXPECT_EQ(GameData::CoinFloat, 0.0f);
    EXPECT_EQ(GameData::CurrentLevel, 1);
    EXPECT_EQ(GameData::EventLevelId, 1);
    EXPECT_FALSE(GameData::SpecialIsUnFinished);
    EXPECT_EQ(GameData::faceType, "KoreaGirlFace");
    EXPECT_EQ(GameData::AdsTime, 100.0f);
}

// LevelId stands in for the displayed counter while that counter has no stored value of its own.
// The 7 is taken from LevelId first, but after SetLevel(9) the next start reads 9.
TEST_F(GameDataTest, StoreWithOnlyTheCataloguePositionStartsTheCounterThere) {
    PlayerPrefs::SetInt("LevelId", 7);
    StartStore();
    EXPECT_EQ(GameData::CurrentLevel, 7);
    // Once written, the displayed counter is its own value.
    GameData::SetLevel(9);
    Restart();
    StartStore();
    EXPECT_EQ(GameData::CurrentLevel, 9);
}

// A change is refused, not clamped, when it would take the balance below zero: 100 - 150 would be
// -50, so UpdateCoin returns false and the 100 stays. Landing on exactly zero is accepted.
TEST_F(GameDataTest, CoinsNeverGoBelowZero) {
    struct Case {
        float balance, change;
        bool accepted;
        float after;
    };
    const Case cases[] = {
        {100, -150, false, 100}, {100, -100, true, 0}, {0, -0.5f, false, 0}, {10, 25, true, 35}, {0, 0, true, 0},
    };
    for (const auto& c : cases) {
        GameData::CoinFloat = c.balance;
        EXPECT_EQ(GameData::UpdateCoin(c.change), c.accepted) << c.balance << " + " << c.change;
        EXPECT_EQ(GameData::CoinFloat, c.after);
    }
}

TEST_F(GameDataTest, CoinsAreStoredAndNonsenseIsRefused) {
    GameData::CoinFloat = 40;
    ASSERT_TRUE(GameData::UpdateCoin(2.5f));
    // NaN compares false with every number, so a plain "result below zero" test would let it
    // through and spoil the balance.
    EXPECT_FALSE(GameData::UpdateCoin(std::nanf("")));
    EXPECT_FALSE(GameData::UpdateCoin(-INFINITY));
    EXPECT_EQ(GameData::CoinFloat, 42.5f);
    Restart();
    StartStore();
    EXPECT_EQ(GameData::CoinFloat, 42.5f);
}

// The bad balance is replaced by zero in memory and logged under its key, while the stored -30
// stays. Loading must therefore not write the corrected value back.
TEST_F(GameDataTest, DamagedCoinBalanceStartsFromZeroWithoutRewritingIt) {
    PlayerPrefs::SetFloat("CoinFloat", -30);
    engine::Debug::Capture log;
    StartStore();
    EXPECT_EQ(GameData::CoinFloat, 0.0f);
    EXPECT_TRUE(log.Contains("CoinFloat"));
    EXPECT_EQ(PlayerPrefs::GetFloat("CoinFloat"), -30.0f);
}

TEST_F(GameDataTest, ResumeFlagNeedsAUsableLevelName) {
    struct Case {
        const char* storedName;  // null: no key
        bool resumes;
    };
    const Case cases[] = {{nullptr, false}, {"null", false}, {"", false}, {"Bookcase", true}};
    for (const auto& c : cases) {
        // Removes the name stored by the case before, which the missing-key case would otherwise
        // pick up.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("SpecialIsUnFinished", 1);
        if (c.storedName) PlayerPrefs::SetString("SpeclalLevelName", c.storedName);
        GameData::LoadFromPrefs();
        // Loading takes the flag as stored, without looking at the name. GetSpecialLevel does the
        // check and, when the name is unusable, clears the flag both in the static and in the
        // preferences.
        ASSERT_TRUE(GameData::SpecialIsUnFinished);
        EXPECT_EQ(GameData::GetSpecialLevel(), c.resumes) << (c.storedName ? c.storedName : "(missing)");
        EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished"), c.resumes ? 1 : 0);
        EXPECT_EQ(GameData::SpecialIsUnFinished, c.resumes);
    }
}

TEST_F(GameDataTest, CountersAndFaceTypeAreWrittenThrough) {
    GameData::SetLevel(12);
    GameData::SetEventLevel(30);
    GameData::SaveFaceType(salon::FaceType::AfricaGirl2Face);
    // The name is set before the flag is saved, so both are in place for the restart.
    GameData::SpeclalLevelName = "Erase";
    GameData::SaveSpecialLevel(true);
    Restart();
    StartStore();
    EXPECT_EQ(GameData::CurrentLevel, 12);
    EXPECT_EQ(GameData::EventLevelId, 30);
    EXPECT_EQ(GameData::faceType, "AfricaGirl2Face");
    EXPECT_TRUE(GameData::SpecialIsUnFinished);
    EXPECT_TRUE(GameData::GetSpecialLevel());
    EXPECT_EQ(GameData::SpeclalLevelName, "Erase");
}

}  // namespace

namespace {

TEST_F(GameDataTest, LastDateTimeIsKeptInOneFixedForm) {
    const engine::DateTime now(2026, 5, 6, 7, 8, 9);
    engine::DateTime::SetNowForTests(now);
    EXPECT_EQ(GameData::GetLastDateTime(), now);  // unset: now

    // 07:08:09 plus 100 seconds is 07:09:49. The stored time differs from now, so a read that fell
    // back to now would fail after the restart.
    GameData::SetLastDateTime(now.AddSeconds(100));
    EXPECT_EQ(PlayerPrefs::GetString("LastDateTime"), "2026-05-06 07:09:49");
    Restart();
    engine::DateTime::SetNowForTests(now);
    EXPECT_EQ(GameData::GetLastDateTime(), now.AddSeconds(100));

    // Text in some other form (a phone's culture-dependent one) is not
    // guessed at: it reads as now, and says so.
    for (const char* bad : {"5/6/2026 7:09:49 AM", "", "2026-13-01 00:00:00"}) {
        PlayerPrefs::SetString("LastDateTime", bad);
        // A new capture for each text, so a message logged for an earlier one cannot satisfy this
        // check.
        engine::Debug::Capture log;
        EXPECT_EQ(GameData::GetLastDateTime(), now) << bad;
        EXPECT_TRUE(log.Contains("LastDateTime")) << bad;
    }
}

}  // namespace
