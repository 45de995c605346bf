// The level catalogue: the invariants the level flow relies on, the faces'
// stretches that the face rig's level thresholds expect, and the pictures and
// templates every level needs.
#include <gtest/gtest.h>

#include <map>

#include "ContentFiles.h"

using namespace content_test;
using nlohmann::json;

namespace {

// Checks the level catalogue as plain JSON, without loading it into the game. The fixture reads
// the level list afresh for each test, and the tests then walk it level by level: numbering and
// step order first, then allowed names and ranges, then how faces follow one another. The later
// tests join each level to its face's template and to the picture files, matching them by tool
// mode, tool id and option id. Some checks lean on others, above all on ids that run from 1
// without gaps.
const std::set<std::string> kEyesStates = {"halfOpen", "keepOpen", "closeEyes"};
const std::set<std::string> kEyeballStates = {"eyesFix", "eyeMovement"};

// Kinds whose tool loads "<toolId>-<option>" pictures when a style is picked.
const std::set<std::string> kPaintKinds = {"Blush", "EyebrowPencil", "Lipstick", "EyeShadow", "Eyeliner", "HighLight",
                                           "FacialMask", "Foundation"};

// Builds the path of a tool's picture. Face SoGayFace, mode Blush and suffix 3 give
// Texture/SoGayFace/Blush/3, but BlackheadSticker is shared by the faces, so its path has Tool in
// place of the face name.
std::string ToolPicture(const std::string& face, const std::string& mode, const std::string& suffix) {
    return "Texture/" + (mode == "BlackheadSticker" ? std::string("Tool") : face) + "/" + mode + "/" + suffix;
}

class LevelCatalogue : public ::testing::Test {
protected:
    void SetUp() override { levels_ = Catalogue().at("_LevelInfo"); }
    json levels_;
};

}  // namespace

TEST_F(LevelCatalogue, LevelIdsRunFromOneInPlayOrder) {
    ASSERT_FALSE(levels_.empty());
    // Id and position are tied together: the level at index i has id i + 1. The test of the faces'
    // stretches relies on this when it uses an id as the index of the next level.
    for (size_t i = 0; i < levels_.size(); ++i) EXPECT_EQ(levels_[i].at("levelId").get<int>(), int(i) + 1);
}

TEST_F(LevelCatalogue, EachLevelsStepsCountFromZeroOncePerTool) {
    for (const auto& level : levels_) {
        const auto& tools = level.at("tools");
        ASSERT_FALSE(tools.empty()) << "level " << level.at("levelId");
        std::vector<int> steps;
        for (const auto& t : tools) steps.push_back(t.at("Number").get<int>());
        // Sorting allows the tools to stand in any order in the file. The sorted numbers must then
        // be 0, 1, 2 and so on: 0, 2, 1 passes, 0, 1, 1 fails at index 2, and 0, 2, 3 fails at
        // index 1.
        std::sort(steps.begin(), steps.end());
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i], int(i)) << "level " << level.at("levelId") << " step numbers";
    }
}

TEST_F(LevelCatalogue, RecordsUseOnlyKnownNamesAndSensibleValues) {
    std::set<std::string> faces(FaceTypes().begin(), FaceTypes().end());
    std::set<std::string> modes(ToolModes().begin(), ToolModes().end());
    for (const auto& level : levels_) {
        EXPECT_TRUE(faces.count(level.at("faceType").get<std::string>())) << level.at("faceType");
        for (const char* flag : {"isFrist", "isFinally", "isAmbience"}) EXPECT_TRUE(level.at(flag).is_boolean());
        for (const auto& t : level.at("tools")) {
            EXPECT_TRUE(modes.count(t.at("mode").get<std::string>())) << t.at("mode");
            EXPECT_TRUE(kEyesStates.count(t.at("eyesState").get<std::string>()));
            EXPECT_TRUE(kEyesStates.count(t.at("endEyesState").get<std::string>()));
            EXPECT_TRUE(kEyeballStates.count(t.at("_eyeballState").get<std::string>()));
            EXPECT_GE(t.at("toolId").get<int>(), 0);
            EXPECT_GT(t.at("_CameraOSize").get<double>(), 1.0);
            EXPECT_EQ(t.at("CameraPos").size(), 3u);
            double cs = t.at("CompleteSchedule").get<double>();
            // The lower bound is excluded and the upper one included, so 1.0 and 1.1 pass while
            // 0.1 does not.
            EXPECT_TRUE(cs > 0.1 && cs <= 1.1) << cs;
            // The flag has to be false in the authored data, so no step starts out already done.
            EXPECT_FALSE(t.at("isComplete").get<bool>());
        }
    }
}

TEST_F(LevelCatalogue, FacesComeInConsecutiveStretchesThatStartFreshAndEndFinally) {
    // First and last level id of each face, filled in as the walk goes on.
    std::map<std::string, std::pair<int, int>> stretch;
    std::string current;
    for (const auto& level : levels_) {
        std::string face = level.at("faceType");
        int id = level.at("levelId");
        bool newFace = face != current;
        if (newFace) {
            // This must run before the entry is written below. A face already in the map at this
            // point had an earlier stretch that another face ended.
            EXPECT_FALSE(stretch.count(face)) << face << " comes back at level " << id;
            stretch[face] = {id, id};
        }
        stretch[face].second = id;
        EXPECT_EQ(level.at("isFrist").get<bool>(), newFace) << "level " << id;
        // Ids start at 1, so the id of a level is the index of the one after it: level 9 sits at
        // index 8, and index 9 holds level 10 with the next face, which makes 9 the last. The
        // back() test comes first so that the final level does not index past the end.
        bool last = &level == &levels_.back() || levels_[size_t(id)].at("faceType") != face;
        EXPECT_EQ(level.at("isFinally").get<bool>(), last) << "level " << id;
        current = face;
    }
    // The face rig restores each face by catalogue level: its stretch must
    // hold the levels its thresholds name.
    const std::map<std::string, std::pair<int, int>> expected = {
        {"KoreaGirlFace", {1, 9}},     {"SoGayFace", {10, 16}},       {"AsianWomenFace", {17, 23}},
        {"AfricaManFace", {24, 31}},   {"EuropeGrilFace", {32, 37}},  {"AsianGrilFace", {38, 42}},
        {"ThailandFace", {43, 48}},    {"AfricaGirlFace", {49, 54}},  {"AnimalTigerFace", {55, 60}},
        {"AnimalRabbitFace", {61, 64}}};
    for (const auto& [face, range] : expected) {
        ASSERT_TRUE(stretch.count(face)) << face;
        // Both ends must match, so adding or removing a level in the middle of the catalogue
        // shifts the later stretches and fails here until the table is changed as well.
        EXPECT_EQ(stretch[face], range) << face;
    }
    // A face absent from the catalogue gets a zero pair from operator[], and 0 is not above 64, so
    // it fails here too.
    for (const char* face : {"AsianGril2Face", "AsianGril3Face", "AfricaGirl2Face"})
        EXPECT_GT(stretch[face].first, 64) << face << " has no thresholds and plays after the rabbit";
}

TEST_F(LevelCatalogue, EveryLevelHasItsTemplateToolPicturesAndIcons) {
    json sprites = ReadJson(ContentDir() / "Data/ToolSprites.json").at("toolSprites");
    std::set<std::string> iconModes;
    for (const auto& s : sprites) {
        EXPECT_TRUE(PictureExists(s.at("_sprite").get<std::string>())) << s.at("_sprite");
        iconModes.insert(s.at("mode").get<std::string>());
    }
    // The set holds each mode once, so several icon records for one mode do not hide another mode
    // that has none.
    EXPECT_EQ(iconModes.size(), ToolModes().size());
    for (const auto& level : levels_) {
        std::string face = level.at("faceType");
        // The parsed template must outlive the pointer taken from it on the next line.
        json prefab = content_test::FaceTemplate(face);
        const json* item = FindComponent(prefab, "LevelItem");
        ASSERT_NE(item, nullptr) << face;
        for (const auto& t : level.at("tools")) {
            std::string mode = t.at("mode");
            std::string id = std::to_string(t.at("toolId").get<int>());
            EXPECT_TRUE(iconModes.count(mode)) << mode;
            EXPECT_TRUE(PictureExists(ToolPicture(face, mode, id))) << ToolPicture(face, mode, id);
            for (const auto& list : item->at("dressUps")) {
                // Only style lists for this step's own tool matter, and only for the paint kinds,
                // whose pictures are named by option.
                if (list.at("_tool") != mode || !kPaintKinds.count(mode)) continue;
                for (const auto& option : list.at("tattoos")) {
                    // The option id follows the tool id after a dash: tool 2 with option 5 of
                    // Lipstick on KoreaGirlFace needs Texture/KoreaGirlFace/Lipstick/2-5.
                    std::string path = ToolPicture(face, mode, id + "-" + std::to_string(option.at("Id").get<int>()));
                    EXPECT_TRUE(PictureExists(path)) << path;
                }
            }
        }
    }
}

TEST_F(LevelCatalogue, AmbienceLevelsOfferChoicesThatCanBeJudged) {
    int ambienceLevels = 0;
    for (const auto& level : levels_) {
        if (!level.at("isAmbience").get<bool>()) continue;
        ++ambienceLevels;
        std::string face = level.at("faceType");
        json prefab = content_test::FaceTemplate(face);
        const json* item = FindComponent(prefab, "LevelItem");
        std::set<std::string> drawn;
        // A set, so the same ambience listed twice counts once and does not pass for a choice.
        for (const auto& a : item->at("ambienceList")) drawn.insert(a.at("ambience").get<std::string>());
        EXPECT_GT(drawn.size(), 1u) << face << " draws its ambience from a list";
        // The level uses a tool that opens a style list, and each ambience
        // it may draw has a matching option.
        std::set<std::string> modes;
        for (const auto& t : level.at("tools")) modes.insert(t.at("mode").get<std::string>());
        bool offered = false;
        for (const auto& list : item->at("dressUps")) {
            if (!modes.count(list.at("_tool").get<std::string>())) continue;
            offered = true;
            std::set<std::string> suits;
            for (const auto& o : list.at("tattoos")) suits.insert(o.at("ambience").get<std::string>());
            // Each list the level opens must cover each ambience on its own. If Home and prom can
            // be drawn and a list only has options for Home, it fails for prom even when another
            // list has one.
            for (const auto& a : drawn) EXPECT_TRUE(suits.count(a)) << face << " " << list.at("_tool") << " lacks " << a;
        }
        EXPECT_TRUE(offered) << "level " << level.at("levelId") << " has no style choice";
    }
    // Guards against an empty pass: with no ambience levels the loop above would check nothing.
    EXPECT_GE(ambienceLevels, 5);
}

TEST_F(LevelCatalogue, TwoSidedToolsGoRightThenLeftAndMoveOnByThemselves) {
    for (const auto& level : levels_) {
        const auto& tools = level.at("tools");
        // Neighbours are compared in file order, not by step number. With modes A, A, B the first
        // A must have the flag set, the second is passed over because B differs, and B, the last
        // tool, must have it clear. Writing i + 1 < size avoids subtracting from an unsigned size.
        for (size_t i = 0; i + 1 < tools.size(); ++i) {
            if (tools[i].at("mode") != tools[i + 1].at("mode")) continue;
            EXPECT_TRUE(tools[i].at("SameTypeEnd").get<bool>()) << "level " << level.at("levelId") << " step " << i;
        }
        EXPECT_FALSE(tools.back().at("SameTypeEnd").get<bool>()) << "level " << level.at("levelId");
    }
}
