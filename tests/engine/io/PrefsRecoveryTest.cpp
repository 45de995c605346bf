// A damaged preference file must never cost the player the file itself: it
// is moved aside and kept, a fresh store starts, and the log says so.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

using testing::TempFolder;

// Puts a damaged, odd or healthy preference file on disk, opens the store on it, and checks what
// is then on disk, in the store and in the log. The files are made either through SQLite itself or
// as raw bytes, and read back raw for comparison. PlayerPrefs and the test clock are reached by
// static calls and outlive a test, so the fixture closes the store and resets the clock around
// each one. The fixed clock also makes the name of a kept file known in advance. A file has to be
// complete before Open is called on it.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT only leaves this helper, not the test that called it; the test runs on with whatever
    // file is there.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // One call runs all the statements in the string, separated by semicolons, and stops at the
    // first that fails. The error text is allocated by SQLite and stays null on success.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Replaces whatever the file held, since the stream truncates on opening; an empty string leaves a
// file of length zero. The temporary stream is closed at the end of the statement, so the bytes
// are in the file when this returns.
void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadRaw(const std::filesystem::path& file) {
    auto bytes = File::ReadAllBytes(file);
    // A file that cannot be read gives a marker text instead of an empty string, so a missing file
    // and an empty one compare as different.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// A store whose pages are overwritten in the middle: SQLite can still open it,
// but its tree no longer holds together.
void WriteStoreWithBrokenPages(const std::filesystem::path& file) {
    // The page size has to be set before the first table is created, because it is fixed once the
    // database has content.
    std::string sql = "PRAGMA page_size = 1024; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);";
    for (int i = 0; i < 300; ++i)
        sql += "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 'string', '" + std::string(40, 'v') + "');";
    RunSql(file, sql);
    // Opening for both reading and writing keeps the existing content; an output stream alone
    // would empty the file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // With pages of 1024 bytes this is byte 3080, 8 bytes into the fourth page. The 2048 bytes of
    // junk end at 5128, 8 bytes into the sixth. The first page, with the file header and the
    // schema, stays whole, so the damage shows only when the tree is checked.
    f.seekp(3 * 1024 + 8);
    const std::string junk(2048, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// One way to spoil a file. The name becomes the end of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // part of the log line
};

class PrefsRecoveryTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        // This moment is what the kept file's suffix spells: 20240305-060708.
        DateTime::SetNowForTests(DateTime(2024, 3, 5, 6, 7, 8));
    }
    void TearDown() override {
        // Runs before folder_ is destroyed, so the store lets go of its file while the folder
        // still exists.
        PlayerPrefs::Close();
        DateTime::SetNowForTests(std::nullopt);
    }
    // Must stay declared before file_, which is built from it: members are initialised in the
    // order of their declaration.
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "prefs.sqlite";
};

TEST_P(PrefsRecoveryTest, TheDamagedFileIsKeptAsideAndAFreshStoreStarts) {
    GetParam().make(file_);
    // Read before Open, which moves the file away from this path.
    const std::string original = ReadRaw(file_);
    Debug::Capture log;

    ASSERT_TRUE(PlayerPrefs::Open(file_));

    const auto kept = folder_ / "prefs.sqlite.corrupt-20240305-060708";
    EXPECT_EQ(ReadRaw(kept), original) << "the old file is kept byte for byte";
    EXPECT_TRUE(log.Contains("is damaged")) << "log: " << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_TRUE(log.Contains(GetParam().reason));
    EXPECT_TRUE(log.Contains("kept as " + kept.string() + " and a fresh store was started"));

    // The fresh store works and is what the next start finds.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::SetInt("LevelId", 2);
    PlayerPrefs::Close();
    // The lines of the first opening contain "is damaged" and would fail the last check, which is
    // about the second opening alone.
    log.Clear();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 2);
    EXPECT_FALSE(log.Contains("damaged"));
}

// The cases go from bytes that are no database, over valid databases with the wrong tables or
// columns, to the right schema on broken pages. Three of them store a key1, so the HasKey check
// would notice rows carried over into the fresh store.
INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsRecoveryTest,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const auto& f) { WriteRaw(f, std::string(5000, '\x7f') + "not a database"); },
                   "file is not a database"},
        DamageCase{"OtherSchema",
                   [](const auto& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER); "
                                                 "INSERT INTO scores VALUES('key1', 10);"); },
                   "no prefs table"},
        DamageCase{"WrongColumns",
                   [](const auto& f) { RunSql(f, "CREATE TABLE prefs(key TEXT, value); "
                                                 "INSERT INTO prefs VALUES('key1', 1);"); },
                   "wrong columns (key, value)"},
        DamageCase{"KeyNotPrimary",
                   [](const auto& f) { RunSql(f, "CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value);"); },
                   "wrong columns"},
        DamageCase{"BrokenPages", WriteStoreWithBrokenPages, "the integrity check failed: *** in database main ***; Page"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives the plain tests the same folder, path and fixed clock under a suite name of their own.
// They have no parameter, so they must not call GetParam().
class PrefsRecoveryDetails : public PrefsRecoveryTest {};

// The clock stands still, so both damaged files ask for the same name; the second has to get the
// ending -2 instead of overwriting the first.
TEST_F(PrefsRecoveryDetails, ADamagedStoreNeverReplacesAnEarlierKeptOne) {
    WriteRaw(file_, "first damage");
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::Close();
    WriteRaw(file_, "second damage");
    // SQLite looks for a write-ahead log under exactly this name, beside the database.
    WriteRaw(file_.string() + "-wal", "its log");
    ASSERT_TRUE(PlayerPrefs::Open(file_));

    EXPECT_EQ(ReadRaw(folder_ / "prefs.sqlite.corrupt-20240305-060708"), "first damage");
    EXPECT_EQ(ReadRaw(folder_ / "prefs.sqlite.corrupt-20240305-060708-2"), "second damage");
    // A write-ahead log left by the damaged file is SQLite's to use or drop
    // while it reads the file; the fresh store must not take it for its own.
    EXPECT_NE(ReadRaw(file_.string() + "-wal"), "its log");
    PlayerPrefs::SetInt("LevelId", 5);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 5);
}

// Each of the last four rows fails for its own reason: a kind nobody knows, a number of 2 to the
// power 40 that does not fit a 32-bit int, text where an int is declared, and NULL where a string
// is.
TEST_F(PrefsRecoveryDetails, UnusableRowsAreSkippedAndTheRestIsKept) {
    RunSql(file_,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
           "INSERT INTO prefs VALUES('LevelId', 'int', 4);"
           "INSERT INTO prefs VALUES('CoinFloat', 'float', 20.25);"
           "INSERT INTO prefs VALUES('Colour', 'colour', 'red');"
           "INSERT INTO prefs VALUES('Huge', 'int', 1099511627776);"
           "INSERT INTO prefs VALUES('Word', 'int', 'seven');"
           "INSERT INTO prefs VALUES('Missing', 'string', NULL);");
    Debug::Capture log;

    ASSERT_TRUE(PlayerPrefs::Open(file_));

    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 4);
    // 20.25 has an exact binary form, so the trip through the database and back to float allows an
    // exact comparison.
    EXPECT_EQ(PlayerPrefs::GetFloat("CoinFloat"), 20.25f);
    for (const char* key : {"Colour", "Huge", "Word", "Missing"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(std::string("skipped the stored value of \"") + key + "\"")) << key;
    }
    EXPECT_TRUE(log.Contains("unknown kind 'colour'"));
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite.corrupt-20240305-060708"));
}

// SQLite takes a file of length zero for a new, empty database, so there is nothing to move aside.
// The capture spans both openings.
TEST_F(PrefsRecoveryDetails, AnEmptyFileIsAFreshStoreNotDamage) {
    WriteRaw(file_, "");
    Debug::Capture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("LevelId", 3);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 3);
    EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(PrefsRecoveryDetails, ADamagedStoreThatCannotBeMovedIsLeftAsItIs) {
    WriteRaw(file_, "damage in a read-only folder");
    // Without the write right on the folder the file can still be read, but renaming it needs to
    // change the folder and fails.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    // Root is not bound by permission bits, so the folder is probed. The rights are given back
    // before the skip, because GTEST_SKIP leaves the test at once.
    if (testing::CanWriteInto(folder_.path())) {
        std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    Debug::Capture log;

    EXPECT_FALSE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("LevelId", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 2) << "the run goes on in memory";

    // The checks above are EXPECT, not ASSERT, so a failure there cannot skip this line and leave
    // the folder read-only.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadRaw(file_), "damage in a read-only folder");
    EXPECT_TRUE(log.Contains("cannot be moved aside"));
    EXPECT_TRUE(log.Contains("memory only"));
}

// Another copy of the game holding the store's lock says nothing about the
// file: it stays where it is, and this run works in memory.
TEST_F(PrefsRecoveryDetails, ALockedStoreIsLeftAlone) {
    RunSql(file_,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
           "INSERT INTO prefs VALUES('LevelId', 'int', 9);");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // The exclusive transaction stays open on purpose: it holds the lock while Open tries the
    // file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('x', 'int', 1);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    Debug::Capture log;

    EXPECT_FALSE(PlayerPrefs::Open(file_));

    // Drops the uncommitted row and the lock, so the later opening finds the store as it was
    // seeded.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(log.Contains("the file is left as it is"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite.corrupt-20240305-060708"));
    // Ends the run in memory; the 9 read afterwards can only come from the file.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 9);
}

}  // namespace
}  // namespace engine
