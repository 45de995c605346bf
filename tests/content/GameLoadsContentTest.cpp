// The content as the game reads it: the catalogue, the ornament list, every
// face template and the shape clips load through the engine and the game's
// own records without a complaint, and the data files point at pictures and
// texts that exist.
#include <gtest/gtest.h>

#include "ContentFiles.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/support/RegisterGameOnce.h"
#include "support/EngineFixture.h"

using namespace content_test;
using engine::Debug;
using engine::LogLevel;
using nlohmann::json;

namespace {

// Loads the built content through the engine's resource system and the game's own types, then
// compares the result with the authored JSON and the files on disk. The fixture points the engine
// at the content directory alone and turns captured log output into a list of complaints, so a
// load that succeeds but logs a problem still fails. Each fixture test opens its capture before it
// loads anything, because the complaints are read from that capture afterwards. The last test
// needs no engine: it reads the data files as plain JSON and looks up the pictures and names they
// mention.
class GameLoadsContent : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameOnce();
        // Old roots go before the content directory is added. In the other order the new root
        // would be dropped too, and a root left by another test could answer a lookup.
        engine::Resources::ClearRoots();
        engine::Resources::AddRoot(ContentDir());
    }
    void TearDown() override {
        engine::Resources::ClearRoots();
        EngineTest::TearDown();
    }
    // Log lines that are not about component types the game has yet to add.
    static std::vector<std::string> Complaints(const Debug::Capture& cap) {
        std::vector<std::string> out;
        for (const auto& line : cap.lines()) {
            // Whatever is not Info or Debug counts as a complaint, so warnings fail a test just as
            // errors do.
            if (line.level == LogLevel::Info || line.level == LogLevel::Debug) continue;
            // The exemption matches the wording of the log message. If that wording changes, these
            // lines start to count as complaints.
            if (line.text.find("skipped components of unknown types") != std::string::npos) continue;
            out.push_back(line.text);
        }
        return out;
    }
};

}  // namespace

TEST_F(GameLoadsContent, TheCatalogueReadsCleanlyIntoTheLevelRecords) {
    Debug::Capture cap;
    salon::LevelManager levels;
    ASSERT_TRUE(levels.LoadCatalogue());
    // The count is compared with the raw JSON, so a record lost or doubled on the way into the
    // game's list shows up here.
    EXPECT_EQ(levels.LevelCount(), int(Catalogue().at("_LevelInfo").size()));
    // The streamed part runs only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(Complaints(cap).empty()) << Complaints(cap).front();
    const salon::_levelData* first = levels.FindLevel(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isFrist);
    EXPECT_EQ(first->faceType, salon::FaceType::KoreaGirlFace);
    // Level 55 is the first of the tiger's stretch (55 to 60 in the catalogue tests), so moving
    // the faces around means changing this number too.
    const salon::_levelData* tiger = levels.FindLevel(55);
    ASSERT_NE(tiger, nullptr);
    EXPECT_EQ(tiger->faceType, salon::FaceType::AnimalTigerFace);
}

TEST_F(GameLoadsContent, TheOrnamentListReadsCleanly) {
    Debug::Capture cap;
    auto list = engine::Resources::Load<salon::OrnamentsList>(salon::LevelManager::kOrnamentsPath);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items.size(), 4u);
    for (const auto& group : list->items) {
        EXPECT_FALSE(group.items.empty());
        for (const auto& item : group.items) EXPECT_NE(item.Icon, nullptr);
    }
    EXPECT_TRUE(Complaints(cap).empty()) << Complaints(cap).front();
}

TEST_F(GameLoadsContent, EveryFaceTemplateLoadsWithItsLevelData) {
    for (const auto& face : FaceTypes()) {
        // A fresh capture for each face keeps one template's complaints from being blamed on the
        // next.
        Debug::Capture cap;
        auto prefab = engine::Resources::Load<engine::GameObject>("Prefab/Face/" + face);
        ASSERT_NE(prefab, nullptr) << face;
        auto* item = prefab->GetComponent<salon::LevelItem>();
        ASSERT_NE(item, nullptr) << face;
        // The authored template is the yardstick: an entry the loader drops makes the two sizes
        // differ. It stays in a variable because the pointer found below points into it.
        json expected = content_test::FaceTemplate(face);
        const json* authored = FindComponent(expected, "LevelItem");
        EXPECT_EQ(item->dressUps.size(), authored->at("dressUps").size()) << face;
        EXPECT_EQ(item->dressUpInfos.size(), authored->at("dressUpInfos").size()) << face;
        EXPECT_EQ(item->scores.size(), 5u) << face;
        EXPECT_NE(item->Cleanup.get(), nullptr) << face;
        EXPECT_NE(item->Tool.get(), nullptr) << face;
        for (const auto& info : item->dressUpInfos) {
            EXPECT_NE(info.decorationUI, nullptr) << face;
            EXPECT_FALSE(info.ShowSprite.empty()) << face;
        }
        auto complaints = Complaints(cap);
        EXPECT_TRUE(complaints.empty()) << face << ": " << complaints.front();
    }
}

TEST_F(GameLoadsContent, ShapeClipsLoadForTheAnimalsCorrections) {
    for (const char* clip : {"Animation/AnimalTigerFace/NoseCorrect", "Animation/AnimalTigerFace/MouthCorrect",
                             "Animation/AnimalRabbitFace/NoseCorrect", "Animation/AnimalRabbitFace/MouthCorrect",
                             "Animation/Common/StudPop"}) {
        Debug::Capture cap;
        auto c = engine::Resources::Load<engine::AnimationClip>(clip);
        ASSERT_NE(c, nullptr) << clip;
        EXPECT_GT(c->length, 0.0f) << clip;
        EXPECT_TRUE(Complaints(cap).empty()) << clip;
    }
}

TEST(ContentData, FilesPointAtPicturesAndTextsThatExist) {
    // The ambience card's pictures and names, the customers' avatars.
    json ambiences = ReadJson(ContentDir() / "Data/Ambiences.json");
    EXPECT_EQ(ambiences.at("ambienceUIInfos").size(), 11u);
    for (const char* language : {"English", "Chinese", "ChineseTraditional", "Korean"}) {
        std::string text = ReadText(ContentDir() / "Localization" / (std::string(language) + ".txt"));
        // The leading newline ties the match to the start of a line, so a name that is only the
        // tail of a longer key does not count. For Home the search is for a line that begins "Home
        // = ".
        for (const auto& a : ambiences.at("ambienceUIInfos"))
            EXPECT_NE(text.find("\n" + a.at("nameStr").get<std::string>() + " = "), std::string::npos)
                << language << " lacks " << a.at("nameStr");
    }
    for (const auto& a : ambiences.at("ambienceUIInfos")) EXPECT_TRUE(PictureExists(a.at("sprite").get<std::string>()));
    for (const auto& u : ambiences.at("AmbienceUserList")) EXPECT_TRUE(PictureExists(u.at("Avatar").get<std::string>()));
    // Store sections: a look per level, cheapest first.
    // Each file is kept in a variable: a range-for over a member of a
    // temporary reads freed memory.
    const json storeSections = ReadJson(ContentDir() / "Data/StoreSections.json");
    for (const auto& s : storeSections.at("sections")) {
        // Starting at -1 lets the first look cost 0. After that each price must be strictly
        // higher: 0, 100, 300 passes, while 0, 100, 100 fails at the third. The value starts over
        // for each section.
        int previous = -1;
        for (const auto& level : s.at("SectionObj")) {
            EXPECT_GT(level.at("UnclockCoin").get<int>(), previous);
            previous = level.at("UnclockCoin").get<int>();
            for (const auto& o : level.at("Obj")) EXPECT_TRUE(PictureExists(o.get<std::string>())) << o;
        }
    }
    // Skins: ids that survive the "Skin_<mode>_<id>" read-back, and their pictures.
    const json cosmetics = ReadJson(ContentDir() / "CosmeticAppearance.json");
    for (const auto& data : cosmetics.at("skinDatas")) {
        // This has to stop the test, because the next line takes element 0 and an empty list has
        // none.
        ASSERT_FALSE(data.at("info").empty());
        EXPECT_EQ(data.at("info")[0].at("unlock"), "none") << "the first skin is the free default";
        for (const auto& skin : data.at("info")) {
            // An underscore in the id would add a separator to the saved name: with the id red_2
            // the part after the mode falls into two pieces instead of one.
            EXPECT_EQ(skin.at("id").get<std::string>().find('_'), std::string::npos) << skin.at("id");
            EXPECT_TRUE(PictureExists(skin.at("img").get<std::string>()));
            for (const auto& part : skin.at("split")) EXPECT_TRUE(PictureExists(part.get<std::string>())) << part;
        }
    }
    // Every tool kind has its picture with a tip, and its tool-bar icon where the game looks.
    const json toolArt = ReadJson(ContentDir() / "Data/ToolArt.json");
    for (const auto& tool : toolArt.at("tools")) {
        EXPECT_TRUE(PictureExists("Texture/UI/ToolIcon/" + tool.at("mode").get<std::string>())) << tool.at("mode");
        for (const auto& part : tool.at("parts")) {
            EXPECT_TRUE(PictureExists(part.at("sprite").get<std::string>()));
            EXPECT_EQ(part.at("tip").size(), 2u);
        }
    }
    // The four rating badges, best first, and the brush patterns.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(PictureExists("Texture/UI/Rate/" + std::to_string(i)));
    for (const char* p : {"Texture/Pattern/Round12", "Texture/Pattern/Soft24", "Texture/Pattern/Round40"})
        EXPECT_TRUE(PictureExists(p)) << p;
    for (const auto& face : FaceTypes()) {
        // Each face needs two theme pictures under exact names, for example SoGayFace and
        // SoGayFace_Black.
        EXPECT_TRUE(PictureExists("Texture/UI/Theme/" + face)) << face;
        EXPECT_TRUE(PictureExists("Texture/UI/Theme/" + face + "_Black")) << face;
    }
}
