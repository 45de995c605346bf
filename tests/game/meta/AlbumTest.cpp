// The photo album: its list file, the grid and the strip, moving through the
// strip, reusing items, damaged lists, and copying the newest photo out.
// SALON_ALBUM_PNG=/tmp/album.png writes the grid and the strip of the
// strip test side by side (two files, -grid and -strip) for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UiFrame.h"
#include "game/meta/AlbumUI.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

// Drives the album through its public calls and its static photo event, then compares the items on
// screen with the list file and the image files on disk. A test builds the album, which reads or
// creates the list, hands it photos, shows it and looks at the grid items and their twins in the
// strip. A list prepared by hand must therefore be on disk before the album is built. Destroying
// the album and running a frame stands for leaving the screen, when the list is saved.
class AlbumTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterAlbumTypes();
        engine::Paths::SetPicturesDir(pictures_.path());
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Paths::SetPicturesDir({});
    }
    AlbumUI* MakeAlbum() {
        engine::GameObject* canvas = MakeOverlayCanvas();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // The layout is worked out in units of a 720 x 1280 screen and scaled to the real one, so
        // strip positions can be compared with the album's constants.
        scaler->referenceResolution = {720.0f, 1280.0f};
        return AlbumUI::Build(canvas->transform());
    }
    // A finished face's photo as the game manager leaves it: the PNG in the
    // data folder, then its bytes and name to the album.
    std::vector<std::uint8_t> TakePhoto(int number, Color32 colour) {
        engine::Texture2D picture(8, 6);
        picture.Fill(colour);
        std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::string name = "Screenshot" + std::to_string(number) + ".png";
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return the bytes. Tests keep them to compare with the list file and with the copy in the
        // pictures folder.
        EXPECT_TRUE(engine::File::WriteAllBytes(DataFile(name), png));
        AlbumUI::OnAddData.Invoke(png, name);
        return png;
    }
    std::string DataFile(const std::string& name) const { return engine::Paths::DataDir() + "/" + name; }
    nlohmann::json ListFile() const {
        std::ifstream in(DataFile("ScreenshotDirectory.json"));
        // With exceptions turned off, text that does not parse gives a discarded value instead of
        // a throw from the parser.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Runs the frame in which a tapped photo opens the strip.
    void Open(AlbumUI* album, int index) {
        // The album must have been shown first, because the grid items are filled by then and the
        // index is not checked.
        album->items[index]->button->Press();
        Frames(1);
    }
    void LookByEye(const char* part) {
        const char* out = std::getenv("SALON_ALBUM_PNG");
        if (!out) return;
        engine::ui::UpdateLayout();
        engine::RenderPipeline::RenderFrame();
        // The variable's value is used as a prefix, ending included: /tmp/album.png gives
        // /tmp/album.png-grid.png and /tmp/album.png-strip.png.
        engine::RenderDevice::Current()->SaveScreenPng(std::string(out) + "-" + part + ".png");
    }
    // Adds the strip's own offset to that of the item whose ID is in showTran, which gives the
    // item's place as seen from outside the strip. With the item at 500 inside the strip, the
    // strip must stand at kStripFocusX - 500 for the photo to be in focus. Gives -1 when no item
    // has that ID.
    float ShownX(AlbumUI* album) const {
        for (const auto& item : album->detItem)
            if (item->GetID() == album->showTran)
                return album->details_parent->transform()->localPosition().x + item->transform()->localPosition().x;
        return -1;
    }

    TempDir pictures_{"salon-pictures"};
};

TEST_F(AlbumTest, AFirstStartCreatesAnEmptyListAndShowsTheEmptyNotice) {
    AlbumUI* album = MakeAlbum();
    // Building the album is enough to create the list file; it does not wait for a photo or for
    // the album to be shown.
    EXPECT_TRUE(fs::exists(DataFile("ScreenshotDirectory.json")));
    EXPECT_TRUE(ListFile()["dataInfos"].empty());
    EXPECT_FALSE(album->parents->activeSelf());
    album->Show();
    EXPECT_TRUE(album->parents->activeSelf());
    EXPECT_TRUE(album->none->activeSelf());
    EXPECT_TRUE(album->items.empty());
}

TEST_F(AlbumTest, FinishedFacesFillTheGridInOrderAndTheListFileKeepsTheirBytes) {
    AlbumUI* album = MakeAlbum();
    const Color32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::vector<std::vector<std::uint8_t>> pngs;
    for (int i = 0; i < 3; ++i) pngs.push_back(TakePhoto(i + 1, colours[i]));
    album->Show();
    EXPECT_FALSE(album->none->activeSelf());
    ASSERT_EQ(album->items.size(), 3u);
    ASSERT_EQ(album->detItem.size(), 3u);
    // The file is read while the album is still alive, so this also checks that the list is
    // written as photos arrive and not just when the screen goes.
    nlohmann::json list = ListFile()["dataInfos"];
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Screenshot" + std::to_string(i + 1) + ".png";
        EXPECT_EQ(album->items[i]->GetID(), DataFile(name));
        EXPECT_EQ(album->items[i]->GetImage()->GetPixel32(3, 3), colours[i]);
        EXPECT_EQ(album->detItem[i]->GetID(), DataFile(name));
        EXPECT_EQ(list[i]["fileName"], name);
        EXPECT_EQ(list[i]["dataID"], DataFile(name));
        EXPECT_EQ(list[i]["bytes"].get<std::vector<std::uint8_t>>(), pngs[i]);
    }
}

TEST_F(AlbumTest, TheSamePhotoHandedTwiceIsRefusedAndAMissingFileShowsAStandIn) {
    AlbumUI* album = MakeAlbum();
    TakePhoto(1, {255, 0, 0, 255});
    // Capturing starts after the first photo, so the message can only come from the second one,
    // which has the same name and the same bytes.
    engine::Debug::Capture log;
    TakePhoto(1, {255, 0, 0, 255});
    EXPECT_TRUE(log.Contains("Have data : " + DataFile("Screenshot1.png")));
    EXPECT_EQ(ListFile()["dataInfos"].size(), 1u);

    fs::remove(DataFile("Screenshot1.png"));
    album->Show();
    ASSERT_EQ(album->items.size(), 1u);
    EXPECT_EQ(album->items[0]->GetImage()->width(), 2);
    EXPECT_EQ(album->items[0]->GetImage()->height(), 2);
}

// Same name but other bytes: the old entry goes and the new one joins the end. Photos 21 and 22
// reuse Screenshot1 and Screenshot2, so the list starts at Screenshot3 and its last two entries
// are those reused files. The end of the list therefore stays the newest photo, which is the one
// SaveOnPhone copies.
TEST_F(AlbumTest, PhotosAfterTheTwentiethReplaceTheEntryOfTheFileTheyReuseAndAreTheNewest) {
    AlbumUI* album = MakeAlbum();
    // Gives each photo number its own colour, so a pixel tells which photo an item shows even when
    // the file name is reused. At n = 22 the values are 220 and 35, still within a byte.
    auto colour = [](int n) { return Color32{static_cast<std::uint8_t>(n * 10), static_cast<std::uint8_t>(255 - n * 10), 7, 255}; };
    std::vector<std::uint8_t> last;
    // The files go round: the 21st photo is Screenshot1 again, the 22nd Screenshot2.
    for (int n = 1; n <= 22; ++n) last = TakePhoto((n - 1) % 20 + 1, colour(n));

    nlohmann::json list = ListFile()["dataInfos"];
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0]["fileName"], "Screenshot3.png");
    EXPECT_EQ(list[18]["fileName"], "Screenshot1.png");
    EXPECT_EQ(list[19]["fileName"], "Screenshot2.png");
    EXPECT_EQ(list[19]["bytes"].get<std::vector<std::uint8_t>>(), last);

    album->Show();
    ASSERT_EQ(album->items.size(), 20u);
    EXPECT_EQ(album->items[0]->GetImage()->GetPixel32(1, 1), colour(3));
    EXPECT_EQ(album->items[18]->GetImage()->GetPixel32(1, 1), colour(21));
    EXPECT_EQ(album->items[19]->GetImage()->GetPixel32(1, 1), colour(22));

    // The copy to the pictures folder is the newest photo.
    album->SaveOnPhone();
    auto copied = engine::File::ReadAllBytes(pictures_.path() / "Screenshot2.png");
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(*copied, last);
}

TEST_F(AlbumTest, AFileReusedByAPhotoOutsideTheAlbumStillShowsTheAlbumsPhoto) {
    AlbumUI* album = MakeAlbum();
    TakePhoto(1, {250, 170, 190, 255});
    // A later level's photo goes into the same file without joining the album.
    engine::Texture2D other(8, 6);
    other.Fill({10, 20, 30, 255});
    // Written straight to the file without raising the event, so the list entry keeps the first
    // photo's bytes. The grid must show the colour from those bytes and not the one now in the
    // file.
    ASSERT_TRUE(engine::File::WriteAllBytes(DataFile("Screenshot1.png"), other.EncodeToPNG()));
    album->Show();
    ASSERT_EQ(album->items.size(), 1u);
    EXPECT_EQ(album->items[0]->GetImage()->GetPixel32(1, 1), (Color32{250, 170, 190, 255}));
}

TEST_F(AlbumTest, AListEntryIsShownOnlyWhenItNamesAPhotoOfTheDataFolder) {
    const std::string data = engine::Paths::DataDir();
    // The folder really exists, so that Screenshot7 and Screenshot8 can be written there and are
    // refused for their path, not because a file is missing.
    fs::create_directories(DataFile("sub"));
    struct Case {
        std::string dataID, fileName;
        bool shown;
    };
    const Case cases[] = {
        {data + "/Screenshot1.png", "Screenshot1.png", true},
        {data + "//Screenshot2.png", "Screenshot2.png", true},   // the same file, written otherwise
        {data + "/./Screenshot3.png", "Screenshot3.png", true},
        {"/etc/Screenshot4.png", "Screenshot4.png", false},      // a path elsewhere
        {data + "/../Screenshot5.png", "Screenshot5.png", false},
        {data + "/sub/../Screenshot6.png", "Screenshot6.png", false},
        {data + "/sub/Screenshot7.png", "Screenshot7.png", false},  // another folder
        {data + "/sub/Screenshot8.png", "sub/Screenshot8.png", false},
        {data + "/../Screenshot9.png", "../Screenshot9.png", false},
        {"Screenshot10.png", "Screenshot10.png", false},
    };
    nlohmann::json entries = nlohmann::json::array();
    for (const Case& c : cases) {
        engine::Texture2D picture(4, 4);
        picture.Fill({200, 100, 50, 255});
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        // Writes the image only where the path starts with the data folder and has no "..", so the
        // test creates nothing elsewhere. The other entries still go into the list.
        if (c.dataID.rfind(data, 0) == 0 && c.dataID.find("..") == std::string::npos) {
            ASSERT_TRUE(engine::File::WriteAllBytes(c.dataID, png)) << c.dataID;
        }
        entries.push_back({{"dataID", c.dataID}, {"fileName", c.fileName}, {"bytes", png}});
    }
    std::ofstream(DataFile("ScreenshotDirectory.json"), std::ios::binary) << nlohmann::json{{"dataInfos", entries}}.dump(2);

    // The capture has to be in place before the album is built, so that messages from reading the
    // list are caught as well as those from showing it.
    engine::Debug::Capture log;
    AlbumUI* album = MakeAlbum();
    album->Show();
    std::vector<std::string> shown;
    for (const auto& item : album->items) shown.push_back(item->GetID());
    for (const Case& c : cases) {
        const bool isShown = std::find(shown.begin(), shown.end(), c.dataID) != shown.end();
        EXPECT_EQ(isShown, c.shown) << c.dataID;
        // Refused entries must be named in the log and accepted ones must not, so an entry cannot
        // disappear from the grid without a word.
        EXPECT_EQ(log.Contains("entry \"" + c.dataID + "\""), !c.shown) << c.dataID;
    }
    // Nothing is lost: the refused entries stay in the list file.
    engine::Destroy(album->gameObject());
    Frames(1);
    EXPECT_EQ(ListFile()["dataInfos"].size(), std::size(cases));
}

TEST_F(AlbumTest, TheStripShowsTheTappedPhotoAndStopsAtBothEnds) {
    AlbumUI* album = MakeAlbum();
    const Color32 colours[] = {{250, 170, 190, 255}, {170, 210, 250, 255}, {200, 240, 190, 255}};
    for (int i = 1; i <= 3; ++i) TakePhoto(i, colours[i - 1]);
    album->Show();
    Frames(1);
    LookByEye("grid");
    // Opens the middle one of three photos, which leaves room to move both ways before an end is
    // reached.
    Open(album, 1);
    LookByEye("strip");
    // The strip lays its photos out side by side.
    EXPECT_LT(album->detItem[0]->transform()->localPosition().x, album->detItem[1]->transform()->localPosition().x);
    EXPECT_FALSE(album->album->gameObject()->activeSelf());
    EXPECT_TRUE(album->details->activeSelf());
    EXPECT_EQ(album->showTran, DataFile("Screenshot2.png"));
    EXPECT_NEAR(ShownX(album), AlbumUI::kStripFocusX, 1e-3);

    struct Step {
        void (AlbumUI::*press)();
        const char* shown;
    };
    const Step steps[] = {{&AlbumUI::OnClickRight, "Screenshot3.png"},
                          {&AlbumUI::OnClickRight, "Screenshot3.png"},  // the last stays
                          {&AlbumUI::OnClickLeft, "Screenshot2.png"},
                          {&AlbumUI::OnClickLeft, "Screenshot1.png"},
                          {&AlbumUI::OnClickLeft, "Screenshot1.png"}};  // the first stays
    // From Screenshot2 the presses lead to 3, 3, 2, 1 and 1. The position is checked after the
    // refused presses too, since the strip must not slide when the photo stays the same.
    for (const Step& s : steps) {
        (album->*s.press)();
        EXPECT_EQ(album->showTran, DataFile(s.shown));
        EXPECT_NEAR(ShownX(album), AlbumUI::kStripFocusX, 1e-3) << s.shown;
    }

    // Going back works in two stages: the first call closes the strip and brings the grid back,
    // and only the second hides the album.
    album->OnBack();  // strip to grid
    EXPECT_FALSE(album->details->activeSelf());
    EXPECT_TRUE(album->album->gameObject()->activeSelf());
    album->OnBack();  // grid: leave
    EXPECT_FALSE(album->parents->activeSelf());
}

TEST_F(AlbumTest, ShowingAgainReusesTheSameItems) {
    AlbumUI* album = MakeAlbum();
    TakePhoto(1, {255, 0, 0, 255});
    TakePhoto(2, {0, 0, 255, 255});
    album->Show();
    // Keeps the plain addresses of the items from the first showing. Equal addresses after the
    // second prove that the objects were reused and not built again with the same contents.
    std::vector<AlbumItem*> grid, strip;
    for (const auto& i : album->items) grid.push_back(i.get());
    for (const auto& i : album->detItem) strip.push_back(i.get());
    album->OnBack();
    album->Show();
    ASSERT_EQ(album->items.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(album->items[i].get(), grid[i]);
        EXPECT_EQ(album->detItem[i].get(), strip[i]);
        EXPECT_TRUE(album->items[i]->gameObject()->activeSelf());
    }
    EXPECT_EQ(album->items[1]->GetImage()->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(AlbumTest, ADamagedListIsKeptAsideAndABlankOneIsAnEmptyAlbum) {
    struct Case {
        const char* text;
        bool keptAside;
    };
    // The third text breaks off in the middle, while the fourth is valid JSON of the wrong shape:
    // an array where an object with dataInfos is expected. Both count as damaged, but whitespace
    // alone does not.
    const Case cases[] = {{"", false}, {"  \n", false}, {"{\"dataInfos\": [", true}, {"[1, 2]", true}};
    for (const Case& c : cases) {
        // Clears the list file and any copy kept aside by the case before, which would otherwise
        // make this case look damaged. Photos such as Screenshot1.png do not match the prefix.
        for (const auto& e : fs::directory_iterator(engine::Paths::DataDir()))
            if (e.path().filename().string().rfind("ScreenshotDirectory", 0) == 0) fs::remove(e.path());
        std::ofstream(DataFile("ScreenshotDirectory.json"), std::ios::binary) << c.text;
        ScreenshotDirectory list;
        // Read reports success for damaged text as well, since the list is then empty and usable.
        // Failure to read the file at all is a different state, covered by the next test.
        EXPECT_TRUE(list.Read()) << c.text;
        EXPECT_TRUE(list.mydata.dataInfos.empty()) << c.text;
        bool aside = false;
        for (const auto& e : fs::directory_iterator(engine::Paths::DataDir()))
            aside |= e.path().filename().string().rfind("ScreenshotDirectory.json.corrupt-", 0) == 0;
        EXPECT_EQ(aside, c.keptAside) << c.text;
    }
}

// What stands where the list file should be, and cannot be read.
enum class Unreadable { NoPermission, LinkLoop, Folder };

// An unreadable list may still hold the player's photos, so the album starts empty but must not
// save over it. Three obstacles are tried in turn, and each must still be in place after a new
// photo and after the screen is destroyed.
TEST_F(AlbumTest, AListThatCannotBeReadIsLeftUntouchedAndNothingIsWrittenOverIt) {
    const std::string file = DataFile("ScreenshotDirectory.json");
    const std::string listed = R"({"dataInfos": [{"dataID": "x", "fileName": "Screenshot1.png", "bytes": [1]}]})";
    for (Unreadable kind : {Unreadable::NoPermission, Unreadable::LinkLoop, Unreadable::Folder}) {
        if (kind == Unreadable::NoPermission && ::geteuid() == 0) continue;  // root reads it anyway
        std::error_code ec;
        // The error code overloads ignore a file that is not there.
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(file, ec);
        switch (kind) {
            case Unreadable::NoPermission:
                std::ofstream(file, std::ios::binary) << listed;
                fs::permissions(file, fs::perms::none);
                break;
            // The link names itself, so opening it goes round until the system gives up, for root
            // as well.
            case Unreadable::LinkLoop: fs::create_symlink("ScreenshotDirectory.json", file); break;
            case Unreadable::Folder: fs::create_directory(file); break;
        }
        const int k = static_cast<int>(kind);
        engine::Debug::Capture log;
        AlbumUI* album = MakeAlbum();
        EXPECT_TRUE(album->screenshotDirectory->Unreadable()) << k;
        EXPECT_TRUE(log.Contains("cannot be read")) << k;
        album->Show();
        EXPECT_TRUE(album->none->activeSelf()) << k;
        // A new photo and leaving the screen write nothing over it.
        TakePhoto(2, {0, 0, 255, 255});
        // Destroying the screen would normally save the list, which makes this the second chance,
        // after the new photo, to overwrite the file.
        engine::Destroy(album->gameObject());
        Frames(1);
        EXPECT_TRUE(log.Contains("is not written over")) << k;
        switch (kind) {
            case Unreadable::NoPermission: {
                // Reading is allowed again first; without it the test itself could not compare the
                // contents.
                fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
                EXPECT_EQ(*engine::File::ReadAllText(file), listed);
                break;
            }
            case Unreadable::LinkLoop:
                // symlink_status looks at the link itself; following it would end in the same
                // loop.
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link is still there";
                break;
            case Unreadable::Folder: EXPECT_TRUE(fs::is_directory(file)); break;
        }
        fs::remove_all(file, ec);
    }
}

TEST_F(AlbumTest, EntriesThatCannotBeReadAreNotShownButKeptInTheFile) {
    engine::Texture2D picture(4, 4);
    picture.Fill({10, 200, 30, 255});
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    ASSERT_TRUE(engine::File::WriteAllBytes(DataFile("Screenshot1.png"), png));
    // Four ways to be unreadable: a byte value of 300, no fileName, a number too large for 32
    // bits, and a word in place of an object. 4294967297 is 2^32 + 1 and would pass as 1 if it
    // were cut to 32 bits before the range check.
    const nlohmann::json bad = nlohmann::json::array({
        {{"dataID", DataFile("Screenshot3.png")}, {"fileName", "Screenshot3.png"}, {"bytes", {1, 300, 2}}},
        {{"dataID", DataFile("Screenshot4.png")}, {"bytes", {1, 2}}},
        {{"dataID", DataFile("Screenshot5.png")}, {"fileName", "Screenshot5.png"}, {"bytes", {4294967297}}},
        "a word",
    });
    nlohmann::json entries = bad;
    entries.push_back({{"dataID", DataFile("Screenshot1.png")}, {"fileName", "Screenshot1.png"}, {"bytes", png}});
    std::ofstream(DataFile("ScreenshotDirectory.json"), std::ios::binary)
        << nlohmann::json{{"dataInfos", entries}}.dump(2);

    engine::Debug::Capture log;
    AlbumUI* album = MakeAlbum();
    EXPECT_TRUE(log.Contains("4 entries cannot be read; they are not shown and are kept in the file"));
    album->Show();
    ASSERT_EQ(album->items.size(), 1u);
    EXPECT_EQ(album->items[0]->GetID(), DataFile("Screenshot1.png"));
    // Adding a photo and then leaving makes the album write the list again, which is when entries
    // it could not read might be lost.
    TakePhoto(2, {0, 0, 255, 255});
    engine::Destroy(album->gameObject());
    Frames(1);
    const nlohmann::json saved = ListFile()["dataInfos"];
    // Four unreadable entries, the good one and the new photo make six. The unreadable ones stay
    // in front, so the good entry is at index 4 and the new one at index 5.
    ASSERT_EQ(saved.size(), 6u);
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(saved[i], bad[i]) << "kept as it was: " << bad[i];
    EXPECT_EQ(saved[4]["fileName"], "Screenshot1.png");
    EXPECT_EQ(saved[5]["fileName"], "Screenshot2.png");
}

TEST_F(AlbumTest, TheNewestPhotoIsCopiedToThePicturesFolderUnderAPlainName) {
    AlbumUI* album = MakeAlbum();
    engine::Debug::Capture log;
    album->SaveOnPhone();  // empty: nothing
    EXPECT_TRUE(fs::is_empty(pictures_.path()));

    TakePhoto(1, {255, 0, 0, 255});
    auto newest = TakePhoto(2, {0, 255, 0, 255});
    album->SaveOnPhone();
    auto copied = engine::File::ReadAllBytes(pictures_.path() / "Screenshot2.png");
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(*copied, newest);

    // A list edited by hand cannot send the copy outside the pictures folder.
    album->screenshotDirectory->mydata.dataInfos.back().fileName = "../escape.png";
    album->SaveOnPhone();
    EXPECT_TRUE(log.Contains("not a plain file name"));
    // This is where "../escape.png" would land if it were simply joined to the pictures folder.
    EXPECT_FALSE(fs::exists(pictures_.path().parent_path() / "escape.png"));
}

TEST_F(AlbumTest, TheListIsSavedWhenTheScreenGoesAndReadOnTheNextStart) {
    AlbumUI* album = MakeAlbum();
    TakePhoto(1, {255, 0, 0, 255});
    engine::Destroy(album->gameObject());
    Frames(1);
    // The event is static and outlives the screen. A listener left behind would be called for the
    // next photo after its album is gone.
    EXPECT_FALSE(AlbumUI::OnAddData.HasListeners());
    // The second album shares nothing with the first but the data folder, so its entry must have
    // come from the list file.
    AlbumUI* again = MakeAlbum();
    ASSERT_EQ(again->screenshotDirectory->mydata.dataInfos.size(), 1u);
    EXPECT_EQ(again->screenshotDirectory->mydata.dataInfos[0].fileName, "Screenshot1.png");
}

}  // namespace
}  // namespace salon
