#pragma once
// A clean engine with the game registered, a scratch data folder holding the
// preference store, and the content and services resources as roots.
// Restart() closes and reopens the store, as quitting and starting again does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Layers.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/meta/SystemLanguage.h"
#include "game/meta/XLocalization.h"
#include "game/support/RegisterGameOnce.h"
#include "support/EngineFixture.h"

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameOnce();
        engine::Paths::SetDataDir(data_.path());
        engine::Resources::ClearRoots();
        engine::Resources::AddRoot(SALON_TEST_CONTENT_DIR);
        engine::Resources::AddRoot(SALON_SDK_RESOURCES_DIR);
        engine::LayerMask::LoadTable();
        engine::Audio::UseSilent();
        engine::PlayerPrefs::Open(PrefsFile());
        // A player who has agreed to the privacy policy (the consent tests clear it).
        engine::PlayerPrefs::SetInt("_PRIVACY_POLICY_", 1);
        ResetGameState();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
        engine::Resources::ClearRoots();
        engine::Paths::SetDataDir({});
        engine::DateTime::SetNowForTests(std::nullopt);
        ResetGameState();
    }

    // Quits (the store is written and closed) and starts again.
    void Restart() {
        engine::Engine::Shutdown();
        engine::PlayerPrefs::Close();
        ResetGameState();
        engine::Engine::SetFixedFrameTime(frameTime);
        engine::PlayerPrefs::Open(PrefsFile());
    }

    std::filesystem::path PrefsFile() const { return data_.path() / engine::PlayerPrefs::kFileName; }
    const std::filesystem::path& DataDir() const { return data_.path(); }

    // What a fresh process starts with.
    static void ResetGameState() {
        using salon::GameData;
        GameData::CoinFloat = 0;
        GameData::CurrentLevel = 1;
        GameData::EventLevelId = 1;
        GameData::IsOverseas = false;
        GameData::SpeclalLevelName.clear();
        GameData::SpecialIsUnFinished = false;
        GameData::faceType = "KoreaGirlFace";
        GameData::AdsTime = 100;
        GameData::AdsModeIsNew = false;
        salon::SDKBinding::alreadyInitial = false;
        salon::XLocalization::Reset();
        salon::SystemLanguage::SetOverride(std::nullopt);
    }

private:
    TempDir data_{"salon-game-test"};
};
