// Whole-file writes must never leave a torn or lost file behind: the game
// rewrites its album list and drawings in place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A directory iterator gives no fixed order, so the names are sorted to compare with a literal
// list. It reports dot files too, so a forgotten hidden temporary file would show up.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(File::WriteAllText(target_, "old album")); }
    // Shared check after a failed write: the content is untouched and the folder holds one entry.
    // The "<missing>" fallback makes a lost file fail the comparison with a readable message.
    void ExpectOldFileAlone() {
        EXPECT_EQ(File::ReadAllText(target_).value_or("<missing>"), "old album");
        EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"ScreenshotDirectory.json"})
            << "no temporary file is left behind";
    }
    TempFolder folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    fs::path target_ = folder_ / "ScreenshotDirectory.json";
};

TEST_F(AtomicWriteTest, ReplacesTheFileAndLeavesNothingElse) {
    // The zero bytes inside show that the data is written by length and not cut off like a C
    // string.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 0, 0xff, 0x0a};
    ASSERT_TRUE(File::WriteAllBytes(target_, png));
    EXPECT_EQ(File::ReadAllBytes(target_), png);
    EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"ScreenshotDirectory.json"});

    // Empty data is valid content. The one-byte fallback tells a file that reads as empty from a
    // read that failed.
    ASSERT_TRUE(File::WriteAllBytes(target_, std::vector<std::uint8_t>{}));
    EXPECT_EQ(File::ReadAllBytes(target_).value_or(std::vector<std::uint8_t>{1}), std::vector<std::uint8_t>{});
}

TEST_F(AtomicWriteTest, AFailedWriteLeavesTheOldFile) {
    Debug::Capture log;
    {
        // The cap applies to the whole process, so the inner block lifts it before anything else
        // is written. 8192 bytes against a limit of 1024 means the write cannot complete.
        testing::FileSizeCap cap(1024);  // the disk fills up half way
        EXPECT_FALSE(File::WriteAllText(target_, std::string(8192, 'n')));
    }
    ExpectOldFileAlone();
    EXPECT_TRUE(log.Contains("cannot write " + target_.string()));
    // The system's text for EFBIG. The write gets this error only because FileSizeCap ignores
    // SIGXFSZ, whose default action would end the test process.
    EXPECT_TRUE(log.Contains("File too large"));
}

TEST_F(AtomicWriteTest, AFailedRenameLeavesTheOldEntry) {
    // A folder is in the way of the new file: the rename cannot replace it.
    const fs::path inTheWay = folder_ / "Drawing.png";
    fs::create_directory(inTheWay);
    // The file inside shows that the folder's content survives as well, not just its name.
    File::WriteAllText(inTheWay / "keep.txt", "inside");
    Debug::Capture log;

    EXPECT_FALSE(File::WriteAllText(inTheWay, "picture"));

    EXPECT_TRUE(fs::is_directory(inTheWay));
    EXPECT_EQ(File::ReadAllText(inTheWay / "keep.txt").value_or(""), "inside");
    // By the time a rename fails the new content is already written, so this listing also proves
    // that the temporary file was cleaned up.
    EXPECT_EQ(Names(folder_.path()), (std::vector<std::string>{"Drawing.png", "ScreenshotDirectory.json"}));
    EXPECT_TRUE(log.Contains("replacing the file failed"));
}

TEST_F(AtomicWriteTest, AnUnwritableFolderLeavesTheOldFile) {
    // Without the write bit on the folder no entry can be created or renamed in it, though the
    // existing file can still be read and listed.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (testing::CanWriteInto(folder_.path())) {
        // GTEST_SKIP returns from the test, so the permissions are given back first.
        fs::permissions(folder_.path(), fs::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders (root); the failures above cover it";
    }
    Debug::Capture log;
    EXPECT_FALSE(File::WriteAllText(target_, "new album"));
    // TempFolder's destructor restores permissions on the entries below the folder, not on the
    // folder itself. Without this line the file in it could not be removed.
    fs::permissions(folder_.path(), fs::perms::owner_all);
    ExpectOldFileAlone();
    EXPECT_TRUE(log.Contains("Permission denied"));
}

TEST_F(AtomicWriteTest, AMissingFolderIsAFailureNotACrash) {
    Debug::Capture log;
    EXPECT_FALSE(File::WriteAllText(folder_ / "no-such-folder" / "Json.json", "{}"));
    EXPECT_TRUE(log.Contains("No such file or directory"));
}

TEST_F(AtomicWriteTest, AReplacedFileKeepsItsPermissions) {
    // Owner-only access is narrower than the 0644 a plainly created file gets under the common
    // umask 022, so a replacement with such default rights would be noticed.
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(File::WriteAllText(target_, "new album"));
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileTest, ReadingReportsMissingFilesAndDropsAByteOrderMark) {
    TempFolder folder;
    Debug::Capture log;
    EXPECT_FALSE(File::ReadAllBytes(folder / "Json.json").has_value());
    EXPECT_FALSE(File::ReadAllText(folder / "Json.json").has_value());
    EXPECT_TRUE(log.Contains("cannot open"));
    EXPECT_FALSE(File::ReadAllBytes(folder.path()).has_value()) << "a folder is not a file";

    ASSERT_TRUE(File::WriteAllText(folder / "Json.json", "\xEF\xBB\xBF{\"a\":1}"));
    EXPECT_EQ(File::ReadAllText(folder / "Json.json"), "{\"a\":1}");
    // Three bytes of mark plus the seven characters of {"a":1} make 10; ReadAllText drops the
    // mark, ReadAllBytes keeps it.
    EXPECT_EQ(File::ReadAllBytes(folder / "Json.json")->size(), 10u) << "the bytes themselves are untouched";
}

TEST(FileTest, ExistsAndDelete) {
    TempFolder folder;
    const fs::path photo = folder / "Screenshot1.png";
    EXPECT_FALSE(File::Exists(photo));
    EXPECT_TRUE(File::Delete(photo)) << "nothing to delete is no failure";
    File::WriteAllText(photo, "png");
    EXPECT_TRUE(File::Exists(photo));
    EXPECT_FALSE(File::Exists(folder.path())) << "a folder is not a file";
    EXPECT_TRUE(File::Delete(photo));
    EXPECT_FALSE(File::Exists(photo));
    // The folder is empty by now, so it is not its content that prevents the deletion: Delete
    // refuses a folder as such.
    EXPECT_FALSE(File::Delete(folder.path()));
    EXPECT_TRUE(Directory::Exists(folder.path()));
}

// Two damaged files kept aside within the same second both survive.
TEST(FileTest, MoveAsideNeverReplacesAFileKeptAsideBefore) {
    TempFolder folder;
    const fs::path list = folder / "Json.json";
    // With the clock fixed both moves get the same time stamp, which forces the name clash that
    // the "-2" suffix resolves.
    DateTime::SetNowForTests(DateTime(2026, 3, 4, 5, 6, 7));
    File::WriteAllText(list, "first");
    const auto a = File::MoveAside(list);
    File::WriteAllText(list, "second");
    const auto b = File::MoveAside(list);
    // Put back before the assertions, since a failing ASSERT_TRUE returns at once and would leave
    // the clock fixed for later tests.
    DateTime::SetNowForTests(std::nullopt);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->filename().string(), "Json.json.corrupt-20260304-050607");
    EXPECT_EQ(b->filename().string(), "Json.json.corrupt-20260304-050607-2");
    EXPECT_EQ(File::ReadAllText(*a), "first");
    EXPECT_EQ(File::ReadAllText(*b), "second");
    EXPECT_FALSE(File::Exists(list));
    std::string why;
    // Both moves took the file away, so nothing is left at this path: the result is empty and the
    // reason goes into the optional second argument.
    EXPECT_FALSE(File::MoveAside(list, &why));
    EXPECT_FALSE(why.empty());
}

TEST(DirectoryTest, GetFilesListsMatchingFilesInOrder) {
    TempFolder folder;
    // The hidden name contains ".png" but does not end in it, so it must not match; the upper-case
    // "PNG" must.
    for (const char* name : {"Screenshot2.png", "Screenshot10.PNG", "Screenshot1.png", "Json.json", ".hidden.png.tmp-1-0"})
        File::WriteAllText(folder / name, "x");
    // A folder whose own name matches the extension: it must not be listed as a file.
    ASSERT_TRUE(Directory::CreateDirectory(folder / "nested.png" / "deeper"));
    const std::string base = folder.path().string() + "/";

    // The order is by character, not by number: "1." comes before "10" because '.' sorts below
    // '0', and "10" comes before "2".
    const std::vector<std::string> pngs = {base + "Screenshot1.png", base + "Screenshot10.PNG",
                                           base + "Screenshot2.png"};
    EXPECT_EQ(Directory::GetFiles(folder.path(), ".png"), pngs);
    EXPECT_EQ(Directory::GetFiles(folder.path(), "png"), pngs);
    // Without an extension the hidden file counts too, while the folder still does not: five files
    // were written.
    EXPECT_EQ(Directory::GetFiles(folder.path()).size(), 5u);

    Debug::Capture log;
    EXPECT_TRUE(Directory::GetFiles(folder / "missing", "png").empty());
    EXPECT_TRUE(log.Contains("cannot list"));
}

TEST(DirectoryTest, CreateDirectoryMakesParentsAndRefusesAFile) {
    TempFolder folder;
    EXPECT_TRUE(Directory::CreateDirectory(folder / "a" / "b" / "c"));
    EXPECT_TRUE(Directory::Exists(folder / "a" / "b" / "c"));
    EXPECT_TRUE(Directory::CreateDirectory(folder / "a")) << "an existing folder is fine";
    File::WriteAllText(folder / "file", "x");
    EXPECT_FALSE(Directory::CreateDirectory(folder / "file"));
}

TEST(PathTest, CombineJoinsWithOneSeparator) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // An absolute second part replaces the first, and an empty part on either side adds no
    // separator.
    const Case cases[] = {
        {"/data", "Screenshot1.png", "/data/Screenshot1.png"},
        {"/data/", "Screenshot1.png", "/data/Screenshot1.png"},
        {"/data", "/abs/file", "/abs/file"},
        {"", "Json.json", "Json.json"},
        {"/data", "", "/data"},
        {"rel", "sub/file.txt", "rel/sub/file.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(Path::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
    EXPECT_EQ(Path::Combine("/data", "Album", "Screenshot3.png"), "/data/Album/Screenshot3.png");
    EXPECT_EQ(Path::GetFileName("/data/Screenshot3.png"), "Screenshot3.png");
    EXPECT_EQ(Path::GetFileNameWithoutExtension("/data/Screenshot3.png"), "Screenshot3");
    EXPECT_EQ(Path::GetExtension("/data/Screenshot3.png"), ".png");
    EXPECT_EQ(Path::GetDirectoryName("/data/Screenshot3.png"), "/data");
}

}  // namespace
}  // namespace engine
