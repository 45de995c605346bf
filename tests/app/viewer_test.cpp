// The content viewer: one template or picture drawn headless into a PNG, the
// fresh and finished looks of a face, and the faces' contact sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ContactSheet.h"
#include "app/Viewer.h"
#include "app/ViewerLooks.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Lifetime.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Prefab.h"
#include "game/core/LevelManager.h"
#include "support/EngineFixture.h"

namespace salon::app {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::GameObject;

// Exercises the viewer from single pictures up to the contact sheet, mostly on small content
// written by the tests themselves. ViewerTest swaps the resource roots for a temporary folder, the
// tests write templates and PNGs there, and the viewer's output is read back and sampled pixel by
// pixel. FaceLookTest adds a small face on which the fresh and finished looks are applied and
// inspected as objects, without drawing. The last two tests switch to the generated content, to
// check that the looks and the real templates agree.
std::shared_ptr<engine::Texture2D> ReadPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The 1 by 1 size is only a start; LoadImage replaces it with the size of the decoded picture.
    auto tex = std::make_shared<engine::Texture2D>(1, 1);
    if (!tex->LoadImage(bytes)) return nullptr;
    return tex;
}

// Compares red, green and blue each within the tolerance, and leaves alpha out. With the default
// of 3, a red of 200 matches 197 to 203.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A content tree of its own for each test (the only resource root), with the
// engine's and the catalogue's loaders.
class ViewerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterMediaLoaders();
        engine::RegisterDataAsset<LevelConfigurationFile>();
        // The roots have to be saved before they are cleared, since TearDown puts them back from
        // this copy.
        savedRoots = engine::Resources::Roots();
        // Assets already loaded are dropped too, so that a path used here is not answered with
        // content from another root.
        engine::Resources::UnloadAll();
        engine::Resources::ClearRoots();
        engine::Resources::AddRoot(content.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The test's folder is removed from the roots before the saved ones return in their old
        // order; otherwise later tests would still search a temporary folder.
        engine::Resources::ClearRoots();
        for (const auto& r : savedRoots) engine::Resources::AddRoot(r);
    }
    void WriteText(const std::string& relative, const std::string& text) {
        fs::path file = content.path() / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the caller loads it.
        std::ofstream(file) << text;
    }
    void WritePng(const std::string& relative, int w, int h, Color32 colour) {
        engine::Texture2D tex(w, h);
        tex.Fill(colour);
        std::vector<uint8_t> png = tex.EncodeToPNG();
        fs::path file = content.path() / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps the PNG bytes as they are on platforms that translate line ends in
        // text mode.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
    }
    // Makes a live copy and leaves the loaded template as it was, so a test can change the copy
    // freely. The copy is switched on because a template's root may be inactive. Returns null when
    // nothing loads from the path.
    GameObject* Instance(const std::string& prefab) {
        auto original = engine::Resources::Load<GameObject>(prefab);
        if (!original) return nullptr;
        GameObject* copy = engine::Instantiate(original.get());
        copy->SetActive(true);
        return copy;
    }

    TempDir content{"salon-viewer-content"};
    TempDir out{"salon-viewer-out"};
    std::vector<fs::path> savedRoots;
};

// --- one resource ---

TEST_F(ViewerTest, MissingOrRefusedResourceFailsWithALogLineAndNoPicture) {
    // Two paths that simply do not exist, one that climbs out of the content root, and an empty
    // one: all must end the same way, with code 1 and no file.
    for (std::string path : {"Prefab/Face/NoSuchFace", "Texture/Nothing", "../outside", ""}) {
        engine::Debug::Capture log;
        fs::path png = out.path() / "missing.png";
        EXPECT_EQ(ViewResource(path, png, 90, 160), 1) << path;
        EXPECT_TRUE(log.Contains("View: no template or picture at \"" + path + "\"")) << path;
        EXPECT_FALSE(fs::exists(png)) << path;
    }
}

TEST_F(ViewerTest, BrokenTemplateFailsWithALogLine) {
    // The JSON breaks off inside the children list, so the file is found but cannot be parsed.
    WriteText("Prefab/Broken.prefab", "{ \"name\": \"Broken\", \"children\": [ ");
    engine::Debug::Capture log;
    EXPECT_EQ(ViewResource("Prefab/Broken", out.path() / "broken.png", 90, 160), 1);
    // The message differs from the one for a missing template, so a reader can tell a typing error
    // in the path from a damaged file.
    EXPECT_TRUE(log.Contains("View: the template \"Prefab/Broken\" could not be read"));
    EXPECT_FALSE(fs::exists(out.path() / "broken.png"));
}

// An inactive template root is made active, its parts stay as the template
// says (an inactive cover does not show), and the sprite is framed to fill
// the picture but for the margin.
TEST_F(ViewerTest, TemplateIsDrawnActiveAndFramedAtTheAskedSize) {
    // The colours are far apart, so Near cannot mistake one for the other. The cover is three
    // times the dot's size, sits at the same place and sorts above it; were it drawn, it would
    // hide the dot completely.
    const Color32 dot(200, 40, 60, 255), cover(10, 200, 30, 255);
    WritePng("Texture/Dot.png", 20, 20, dot);
    WritePng("Texture/Cover.png", 60, 60, cover);
    WriteText("Prefab/Dot.prefab", R"({
        "name": "Dot", "active": false,
        "children": [
          { "name": "Shape", "position": [3, -2, 0],
            "components": [ { "type": "SpriteRenderer", "sprite": "Texture/Dot" } ] },
          { "name": "Cover", "active": false, "position": [3, -2, 0],
            "components": [ { "type": "SpriteRenderer", "sprite": "Texture/Cover", "sortingOrder": 5 } ] } ] })");
    // The folder "sub" does not exist yet, so the viewer has to create it.
    const fs::path png = out.path() / "sub" / "dot.png";
    ASSERT_EQ(ViewResource("Prefab/Dot", png, 90, 160), 0);
    auto shot = ReadPng(png);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 90);
    EXPECT_EQ(shot->height(), 160);
    EXPECT_TRUE(Near(shot->GetPixel32(45, 80), dot));
    // The square fills the width but for 5% on each side.
    EXPECT_TRUE(Near(shot->GetPixel32(7, 80), dot));
    // With a margin of 5% of 90, or 4.5 pixels, the square runs from about 4.5 to 85.5 across.
    // Columns 7 and 82 therefore lie just inside it and column 1 lies in the margin.
    EXPECT_TRUE(Near(shot->GetPixel32(82, 80), dot));
    EXPECT_FALSE(Near(shot->GetPixel32(1, 80), dot));
    // The square is about 81 pixels high around row 80, so it starts near row 39 and row 20 is
    // background.
    EXPECT_FALSE(Near(shot->GetPixel32(45, 20), dot));
    // Nothing of the template is left in the scene afterwards.
    EXPECT_EQ(engine::FindObjectOfType<engine::Renderer>(true), nullptr);
}

TEST_F(ViewerTest, PictureIsShownOnACheckerWhereItIsClear) {
    engine::Texture2D tex(40, 20);
    const Color32 ink(30, 60, 200, 255);
    // Columns 0 to 19 are fully clear and 20 to 39 are solid ink, which puts the border in the
    // middle of the picture.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) tex.SetPixel32(x, y, x < 20 ? Color32(0, 0, 0, 0) : ink);
    std::vector<uint8_t> bytes = tex.EncodeToPNG();
    fs::create_directories(content.path() / "Texture");
    std::ofstream(content.path() / "Texture/Half.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    // The extension typed out of habit is understood too.
    const fs::path png = out.path() / "half.png";
    ASSERT_EQ(ViewResource("Texture/Half.png", png, 100, 100), 0);
    auto shot = ReadPng(png);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 100);
    // Column 75 of 100 is right of the middle, in the inked half; columns 10 and 26 sampled below
    // are in the clear half.
    EXPECT_TRUE(Near(shot->GetPixel32(75, 50), ink));
    // The clear half shows two shades of a light grey checker.
    Color32 a = shot->GetPixel32(10, 50), b = shot->GetPixel32(26, 50);
    // Light means red above 180, and grey means red and blue less than 12 apart.
    for (Color32 c : {a, b}) {
        EXPECT_GT(c.r, 180);
        EXPECT_LT(std::abs(c.r - c.b), 12);
    }
    // The two samples are 16 pixels apart and must fall on different shades, at least one channel
    // differing by more than 10.
    EXPECT_FALSE(Near(a, b, 10));
}

// A view needs a screenshot path to write to, and it cannot be combined with a contact sheet even
// when that path is given. Both are refused with code 2, unlike the 1 for a resource that fails,
// and with a single error line.
TEST_F(ViewerTest, ReviewOptionsThatDoNotGoTogetherAreRefused) {
    Options viewWithoutPicture;
    viewWithoutPicture.view = "Prefab/Dot";
    Options both;
    both.view = "Prefab/Dot";
    both.screenshot = (out.path() / "x.png").string();
    both.contactSheet = out.str();
    for (const Options& o : {viewWithoutPicture, both}) {
        engine::Debug::Capture log;
        EXPECT_EQ(RunContentReview(o), 2);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

// --- fresh and finished looks ---

// A face with a few of the rig's parts, each with a renderer.
constexpr const char* kSmallFace = R"({
  "name": "SmallFace",
  "children": [ { "name": "Face", "children": [
    { "name": "Cleanup", "children": [
        { "name": "DirtyStuff", "components": [ { "type": "SpriteRenderer" } ] },
        { "name": "BlackHead1", "active": false }, { "name": "BlackHead2" },
        { "name": "AMPos", "children": [ { "name": "AMPos1" }, { "name": "AMPos2" }, { "name": "AMPos3" } ] } ] },
    { "name": "Skin", "children": [
        { "name": "ThinFace" }, { "name": "FatFace", "active": false },
        { "name": "Blush", "children": [ { "name": "Blush", "active": false } ] } ] },
    { "name": "Nose", "children": [ { "name": "Nose" }, { "name": "M_Nose", "active": false } ] },
    { "name": "Mouth", "children": [
        { "name": "Open" }, { "name": "Close", "active": false },
        { "name": "M_Open", "active": false }, { "name": "M_Close", "active": false } ] },
    { "name": "EYE", "children": [
        { "name": "LeftEye", "children": [
            { "name": "Eyeball", "components": [ { "type": "SpriteRenderer" } ], "children": [
                { "name": "Eyeball", "components": [ { "type": "SpriteRenderer", "enabled": false } ] } ] },
            { "name": "HalfOpen", "children": [ { "name": "Black" } ] } ] },
        { "name": "RightEye", "children": [
            { "name": "Eyeball", "components": [ { "type": "SpriteRenderer" } ], "children": [
                { "name": "Eyeball", "components": [ { "type": "SpriteRenderer", "enabled": false } ] } ] },
            { "name": "HalfOpen", "children": [ { "name": "Black" } ] } ] } ] } ] } ] })";

// Gives each test its own live copy of the small face, along with helpers that look parts up by
// path. Active reads a part's own switch and Drawn its renderer's, because the finished look uses
// both ways of hiding things.
class FaceLookTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        WriteText("Prefab/Face/SmallFace.prefab", kSmallFace);
        face = Instance("Prefab/Face/SmallFace");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use face
        // without checking it.
        ASSERT_NE(face, nullptr);
    }
    // Gives a part only when exactly one matches. A path that finds none or several yields null,
    // and Active and Drawn then answer false.
    GameObject* Part(const std::string& path) {
        auto found = FindParts(*face, path);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Looks at the part's own flag and not at its parents': BlackHead1 can be on while the Cleanup
    // group above it is off.
    bool Active(const std::string& path) { return Part(path) && Part(path)->activeSelf(); }
    bool Drawn(const std::string& path) {
        auto* r = Part(path) ? Part(path)->GetComponent<engine::Renderer>() : nullptr;
        return r && r->enabled();
    }
    GameObject* face = nullptr;
};

TEST_F(FaceLookTest, PartsAreFoundByPathWithStarsForAnyName) {
    // A star stands for one level of any name, so this finds the outer eyeball of the left and the
    // right eye. The next path goes one level deeper, to the eyeball inside each.
    EXPECT_EQ(FindParts(*face, "Face/EYE/*/Eyeball").size(), 2u);
    EXPECT_EQ(FindParts(*face, "Face/EYE/*/Eyeball/Eyeball").size(), 2u);
    EXPECT_EQ(FindParts(*face, "Face/Cleanup/AMPos/*").size(), 3u);
    EXPECT_EQ(FindParts(*face, "Face/Skin/Blush/Blush").size(), 1u);
    EXPECT_TRUE(FindParts(*face, "Face/Skin/Nothing").empty());
    // Every step of the path has to match; a missing name in the middle is not skipped to reach
    // the Eyeball.
    EXPECT_TRUE(FindParts(*face, "Face/EYE/*/Nothing/Eyeball").empty());
}

TEST_F(FaceLookTest, FinishedLookFollowsTheToolsOfTheFace) {
    engine::Debug::Capture log;
    // The set has no order of its own to rely on, so the result has to depend only on which tools
    // are in it.
    ApplyFinishedLook(*face, FaceType::KoreaGirlFace,
                      {ToolMode::FacialMask, ToolMode::Blush, ToolMode::Lenses, ToolMode::Lipstick,
                       ToolMode::BlackheadSticker});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(Active("Face/Cleanup"));            // the mask ends the cleaning
    EXPECT_TRUE(Active("Face/Cleanup/BlackHead1"));  // clean pores under the strip
    EXPECT_FALSE(Active("Face/Cleanup/BlackHead2"));
    EXPECT_FALSE(Active("Face/EYE/LeftEye/HalfOpen/Black"));
    EXPECT_FALSE(Active("Face/EYE/RightEye/HalfOpen/Black"));
    EXPECT_TRUE(Active("Face/Skin/Blush/Blush"));
    for (const char* eye : {"LeftEye", "RightEye"}) {
        std::string e = std::string("Face/EYE/") + eye;
        EXPECT_FALSE(Drawn(e + "/Eyeball")) << eye;  // the lens swap
        EXPECT_TRUE(Drawn(e + "/Eyeball/Eyeball")) << eye;
        // The outer eyeball is hidden by its renderer alone. Switching off the object would take
        // the inner one, its child, with it.
        EXPECT_TRUE(Active(e + "/Eyeball")) << eye;
    }
    EXPECT_FALSE(Active("Face/Mouth/Open"));
    EXPECT_FALSE(Active("Face/Mouth/Close"));
    EXPECT_FALSE(Active("Face/Mouth/M_Close"));
    // The face starts with Open on and both M_ parts off; lipstick moves it to M_Open and leaves
    // the other three off.
    EXPECT_TRUE(Active("Face/Mouth/M_Open"));
    // No face lift and no foundation among the tools: the skin is as it came.
    EXPECT_TRUE(Active("Face/Skin/ThinFace"));
    // This part starts inactive in the template, so a face lift applied by mistake would be
    // noticed here or on ThinFace.
    EXPECT_FALSE(Active("Face/Skin/FatFace"));
    EXPECT_TRUE(Active("Face/Nose/Nose"));
    EXPECT_FALSE(Active("Face/Nose/M_Nose"));
}

// Rows limited to some faces apply on those only.
TEST_F(FaceLookTest, FaceLimitedRowsApplyOnTheirFacesOnly) {
    // One tool set on one face, and whether the part at path must be active afterwards.
    struct Case {
        FaceType face;
        FaceTools tools;
        const char* path;
        bool active;
    };
    // The pairs show the limits: HighLight switches Nose off on KoreaGirlFace but leaves it on for
    // EuropeGrilFace, where M_Nose comes on beside it. FaceLift leaves AsianGril2Face as the
    // template has it, ThinFace on and FatFace off.
    const std::vector<Case> cases = {
        {FaceType::KoreaGirlFace, {ToolMode::HighLight}, "Face/Nose/Nose", false},
        {FaceType::EuropeGrilFace, {ToolMode::HighLight}, "Face/Nose/Nose", true},
        {FaceType::EuropeGrilFace, {ToolMode::HighLight}, "Face/Nose/M_Nose", true},
        {FaceType::AsianGril2Face, {ToolMode::FaceLift}, "Face/Skin/ThinFace", true},
        {FaceType::AsianGril2Face, {ToolMode::FaceLift}, "Face/Skin/FatFace", false},
        {FaceType::AfricaGirlFace, {ToolMode::LiquidFoundation}, "Face/Skin/ThinFace", false},
    };
    for (const Case& c : cases) {
        // Each case needs an untouched copy, since a look changes the object it is applied to and
        // would carry over into the next case.
        GameObject* fresh = Instance("Prefab/Face/SmallFace");
        ASSERT_NE(fresh, nullptr);
        ApplyFinishedLook(*fresh, c.face, c.tools);
        auto found = FindParts(*fresh, c.path);
        ASSERT_EQ(found.size(), 1u) << c.path;
        EXPECT_EQ(found[0]->activeSelf(), c.active) << engine::EnumName(c.face) << " " << c.path;
        engine::DestroyImmediate(fresh);
    }
}

TEST_F(FaceLookTest, FreshLookPutsAcneOnEveryPlaceOnlyForTheSqueezeNeedle) {
    // Both numbered templates are written so that either kind can be loaded. Their root is moved
    // to 4, 4 and scaled by 3 on purpose, to show below that placing them resets both.
    for (int kind : {0, 1})
        WriteText("Prefab/Cleanup/AcneMarks" + std::to_string(kind) + ".prefab",
                  R"({ "name": "AcneMarks", "position": [4, 4, 0], "scale": [3, 3, 1],
                       "children": [ { "name": "Spot" } ] })");
    // Run first on the same face, with tools that must add nothing, so the single child counted
    // later can only come from the second call.
    ApplyFreshLook(*face, {ToolMode::Blush, ToolMode::Shaver});
    for (GameObject* place : FindParts(*face, "Face/Cleanup/AMPos/*")) EXPECT_TRUE(place->childObjects().empty());

    ApplyFreshLook(*face, {ToolMode::SqueezeNeedle});
    for (GameObject* place : FindParts(*face, "Face/Cleanup/AMPos/*")) {
        ASSERT_EQ(place->childObjects().size(), 1u) << place->name;
        engine::Transform* spot = place->childObjects()[0]->transform();
        // The position and scale of the template's root are replaced by 0 and 1, which puts the
        // marks exactly on their place.
        EXPECT_EQ(spot->localPosition(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(spot->localScale(), engine::Vector3(1, 1, 1));
        EXPECT_TRUE(spot->gameObject()->activeInHierarchy());
    }
    // The squeeze needle's end takes them away again.
    ApplyFinishedLook(*face, FaceType::KoreaGirlFace, {ToolMode::SqueezeNeedle});
    // The places themselves are switched off, and the marks under them disappear with them.
    for (GameObject* place : FindParts(*face, "Face/Cleanup/AMPos/*")) EXPECT_FALSE(place->activeSelf());
}

TEST_F(ViewerTest, FaceToolsComeFromTheCatalogue) {
    // SoGayFace appears in two levels, so its tools must be gathered from both: Shaver and
    // Tweezers from the first, Lipstick from the second. The toolId on the third level plays no
    // part in the result.
    WriteText("Data/LevelCatalogue.json", R"({ "_LevelInfo": [
        { "levelId": 1, "faceType": "SoGayFace", "tools": [ { "mode": "Shaver" }, { "mode": "Tweezers" } ] },
        { "levelId": 2, "faceType": "SoGayFace", "tools": [ { "mode": "Lipstick" } ] },
        { "levelId": 3, "faceType": "AnimalTigerFace", "tools": [ { "mode": "ALenses", "toolId": 1 } ] } ] })");
    auto tools = ReadFaceTools();
    ASSERT_TRUE(tools.has_value());
    EXPECT_EQ((*tools)[FaceType::SoGayFace], (FaceTools{ToolMode::Shaver, ToolMode::Tweezers, ToolMode::Lipstick}));
    EXPECT_EQ((*tools)[FaceType::AnimalTigerFace], (FaceTools{ToolMode::ALenses}));
    // count is used because the brackets would add an empty entry for a face that is not there.
    EXPECT_EQ(tools->count(FaceType::KoreaGirlFace), 0u);
}

TEST_F(ViewerTest, WithoutACatalogueFacesAreFinishedByEveryTool) {
    engine::Debug::Capture log;
    // A missing catalogue gives no value at all, which a caller can tell from a catalogue that
    // lists no faces.
    EXPECT_FALSE(ReadFaceTools().has_value());
    EXPECT_TRUE(log.Contains("finished faces show what every tool leaves"));
    FaceTools all = AllFinishingTools();
    // A sample of tools from different parts of the face, not the complete set.
    for (ToolMode m : {ToolMode::FacialMask, ToolMode::Lipstick, ToolMode::Lenses, ToolMode::SqueezeNeedle})
        EXPECT_TRUE(all.count(m)) << engine::EnumName(m);
}

// --- the contact sheet ---

TEST_F(ViewerTest, ContactSheetDrawsTheFacesThereAreAndMarksTheMissingOnes) {
    const Color32 skin(220, 150, 120, 255);
    WritePng("Texture/Skin.png", 30, 30, skin);
    // Only this one face has a template; the others are left out so the sheet has gaps to mark.
    WriteText("Prefab/Face/KoreaGirlFace.prefab", R"({ "name": "KoreaGirlFace", "children": [ { "name": "Face",
        "components": [ { "type": "SpriteRenderer", "sprite": "Texture/Skin" } ] } ] })");
    engine::Debug::Capture log;
    const fs::path dir = out.path() / "sheet";
    // Missing faces make the result 1, but the sheet and the pictures of the face that exists are
    // still written, as the checks below show.
    EXPECT_EQ(WriteContactSheet(dir, 45, 80), 1);
    EXPECT_TRUE(log.Contains("Contact sheet: no template for AfricaGirlFace"));
    EXPECT_TRUE(log.Contains("Contact sheet: 1 of 13 faces drawn"));

    auto fresh = ReadPng(dir / "KoreaGirlFace-fresh.png");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->width(), 45);
    // Column 22, row 40 is the centre of a 45 by 80 picture, where the framed square has to be.
    EXPECT_TRUE(Near(fresh->GetPixel32(22, 40), skin));
    EXPECT_NE(ReadPng(dir / "KoreaGirlFace-finished.png"), nullptr);
    EXPECT_FALSE(fs::exists(dir / "AfricaGirlFace-fresh.png"));

    auto sheet = ReadPng(dir / "contact-sheet.png");
    ASSERT_NE(sheet, nullptr);
    auto pixels = sheet->GetPixels32();
    // More than 1000 matching pixels means the face really fills an area of the sheet, not that a
    // few pixels happen to match.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [&](Color32 c) { return Near(c, skin); }), 1000);
}

// The generated faces: every one is drawn, and its make-over changes it.
TEST_F(ViewerTest, ContactSheetOfTheGeneratedFaces) {
    // Swaps the temporary folder for the generated content; TearDown clears this root again and
    // restores the saved ones.
    engine::Resources::ClearRoots();
    engine::Resources::AddRoot(SALON_TEST_CONTENT_DIR);
    const fs::path dir = out.path() / "sheet";
    // Here the result must be 0, which requires a template for every face.
    ASSERT_EQ(WriteContactSheet(dir, 72, 128), 0);
    for (const auto& [type, name] : engine::EnumTraits<FaceType>::entries()) {
        auto fresh = ReadPng(dir / (std::string(name) + "-fresh.png"));
        auto finished = ReadPng(dir / (std::string(name) + "-finished.png"));
        ASSERT_NE(fresh, nullptr) << name;
        ASSERT_NE(finished, nullptr) << name;
        // One differing pixel is enough: the check is that the make-over shows at all, not how it
        // looks.
        EXPECT_NE(fresh->GetPixels32(), finished->GetPixels32()) << name;
    }
    EXPECT_NE(ReadPng(dir / "contact-sheet.png"), nullptr);
}

// The finished look's table and the generated templates agree: every part a
// face's tools finish is where the table says.
TEST_F(ViewerTest, FinishedPartsExistOnTheGeneratedFaces) {
    engine::Resources::ClearRoots();
    engine::Resources::AddRoot(SALON_TEST_CONTENT_DIR);
    auto toolsByFace = ReadFaceTools();
    ASSERT_TRUE(toolsByFace.has_value());
    for (const auto& [type, name] : engine::EnumTraits<FaceType>::entries()) {
        GameObject* face = Instance(std::string("Prefab/Face/") + name);
        ASSERT_NE(face, nullptr) << name;
        // A face without an entry in the catalogue gets an empty set here, and then no row applies
        // to it.
        const FaceTools& tools = (*toolsByFace)[type];
        for (const FinishedPart& row : FinishedParts()) {
            // A row applies when the face uses its tool and is not shut out by onlyOn; an empty
            // onlyOn means the row holds for all faces.
            bool applies = tools.count(row.tool) &&
                           (row.onlyOn.empty() || std::find(row.onlyOn.begin(), row.onlyOn.end(), type) != row.onlyOn.end());
            if (applies) {
                // One match or more will do, since a path with a star can name several parts, such
                // as both eyes.
                EXPECT_FALSE(FindParts(*face, row.path).empty()) << name << ": " << row.part << " " << row.path;
            }
        }
        // Removed at once so that the copies do not pile up in the scene from one face to the
        // next.
        engine::DestroyImmediate(face);
    }
}

}  // namespace
}  // namespace salon::app
