// The preference store as the game uses it: values survive a restart, are on
// disk once the frame is flushed, and keep their exact bits and characters.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace engine {
namespace {

using testing::TempFolder;

// The store is process-wide, so SetUp closes whatever is open before opening this test's own file.
// TearDown runs before the members are destroyed, which closes the database before TempFolder
// deletes it.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }
    void TearDown() override { PlayerPrefs::Close(); }

    // What a second, independent connection finds in the file for `key`:
    // "kind=value", or "" when there is no row.
    std::string RowSeenFromOutside(const std::string& key) const {
        sqlite3* db = nullptr;
        std::string row;
        // A read-only connection sees just what has been committed, and it cannot create or change
        // the file it inspects.
        if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                row = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + "=" +
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            // The statement must go first: sqlite3_close refuses to close a connection that still
            // has an unfinalized statement.
            sqlite3_finalize(st);
        }
        // Also needed after a failed open, since SQLite usually hands out a handle even then;
        // closing a null handle does nothing.
        sqlite3_close(db);
        return row;
    }

    // Reopening the same file stands in for a new run of the game: what is read afterwards must
    // have come from disk.
    void Restart() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }

    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "prefs.sqlite";
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartExactly) {
    const std::vector<int> ints = {0, 1, -1, 199, INT_MIN, INT_MAX};
    const std::vector<float> floats = {
        0.0f, -0.0f, 0.1f, 1234.5f, -3.75e-3f, std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc01234u),  // a NaN with a payload
    };
    // The empty string must come back as a stored value and not as the default, and quotes or SQL
    // text must stay plain data.
    const std::vector<std::string> strings = {
        "",
        "KoreaGirlFace",
        "it's \"quoted\"'; DROP TABLE prefs; --",
        "2024-03-05 06:07:08",
        "美妆沙龙 💄 é\n\ttab",
        std::string(100000, 'x'),
    };
    for (std::size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    // The keys carry both kinds of quote, so they too must reach the database as data and not as
    // part of a statement.
    for (std::size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString("str'\"" + std::to_string(i), strings[i]);

    // Closing flushes; no explicit Flush here.
    Restart();

    // 42 is not among the stored numbers, so a lost value cannot pass for a kept one.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float back = PlayerPrefs::GetFloat("float" + std::to_string(i), 42.0f);
        // Compared as bits because == would not do: -0.0f equals 0.0f, and a NaN is unequal even
        // to itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("str'\"" + std::to_string(i), "default"), strings[i]) << i;
}

TEST_F(PlayerPrefsTest, AFlushedFrameIsVisibleToAnotherConnection) {
    PlayerPrefs::SetInt("LevelId", 7);
    PlayerPrefs::SetFloat("CoinFloat", 150.5f);
    PlayerPrefs::SetString("faceType", "ThailandFace");
    // Written at the end of the frame, not before.
    EXPECT_EQ(RowSeenFromOutside("LevelId"), "");

    PlayerPrefs::Flush();

    EXPECT_EQ(RowSeenFromOutside("LevelId"), "int=7");
    EXPECT_EQ(RowSeenFromOutside("CoinFloat"), "float=150.5");
    EXPECT_EQ(RowSeenFromOutside("faceType"), "string=ThailandFace");

    PlayerPrefs::SetInt("LevelId", 8);
    PlayerPrefs::DeleteKey("faceType");
    // Save writes at once, like Flush: the changed row and the removed one are both visible
    // outside right after it.
    PlayerPrefs::Save();
    EXPECT_EQ(RowSeenFromOutside("LevelId"), "int=8");
    EXPECT_EQ(RowSeenFromOutside("faceType"), "");
}

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherKindAnswersTheDefault) {
    PlayerPrefs::SetString("faceType", "12");
    PlayerPrefs::SetInt("PhotosNum", 3);
    PlayerPrefs::SetFloat("CoinFloat", 2.5f);
    // The first pass reads values just set, the second reads them back from the file, so the kind
    // has to be stored along with the value. Nothing is converted: the string "12" read as an int
    // gives -1, not 12.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after a restart");
        EXPECT_EQ(PlayerPrefs::GetInt("faceType", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("faceType", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetFloat("PhotosNum", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("PhotosNum", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetInt("CoinFloat", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("CoinFloat", "none"), "none");
        EXPECT_TRUE(PlayerPrefs::HasKey("faceType"));
        Restart();
    }
}

TEST_F(PlayerPrefsTest, StoringAnotherKindReplacesTheValue) {
    PlayerPrefs::SetString("k", "text");
    // Puts the text on disk first, so the int has to replace an existing row, its kind included.
    PlayerPrefs::Flush();
    PlayerPrefs::SetInt("k", 5);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
}

TEST_F(PlayerPrefsTest, DeletionsSurviveARestart) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Flush();
    // "a" already has a row in the file, so forgetting it in memory is not enough; the deletion
    // itself must be written.
    PlayerPrefs::DeleteKey("a");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // Everything goes, but what the same frame sets afterwards stays.
    PlayerPrefs::SetInt("c", 3);
    // "b" is on disk and "c" is still waiting to be written; both must go. "d" is set afterwards
    // and must stay, so a flush has to keep the clearing ahead of later changes.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("d", 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
}

TEST_F(PlayerPrefsTest, AFailedFlushKeepsTheChangesForTheNextOne) {
    // One successful flush first, so that the file and its table are in place and the failure
    // below hits only the new changes.
    PlayerPrefs::SetInt("warm", 1);
    PlayerPrefs::Flush();
    Debug::Capture log;
    PlayerPrefs::SetInt("EventLevelId", 12);
    PlayerPrefs::SetString("LastDateTime", std::string(64 * 1024, '9'));
    {
        // With a limit of 0 bytes no file can be written at any position. Two flushes run under
        // it, to show that the second failure is not logged again.
        testing::FileSizeCap noRoom(0);  // the disk is full for this frame and the next
        PlayerPrefs::Flush();
        PlayerPrefs::Flush();
    }
    EXPECT_TRUE(log.Contains("cannot save"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line per spell of failures";
    EXPECT_EQ(RowSeenFromOutside("EventLevelId"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("EventLevelId"), 12) << "memory keeps the value meanwhile";

    // Nothing is set again here: the values written now are the ones the failed flushes kept.
    PlayerPrefs::Flush();
    EXPECT_TRUE(log.Contains("works again"));
    EXPECT_EQ(RowSeenFromOutside("EventLevelId"), "int=12");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("LastDateTime").size(), 64u * 1024u);
}

TEST(PlayerPrefsWithoutStore, KeepsValuesInMemoryAndWarnsOnce) {
    PlayerPrefs::Close();
    Debug::Capture log;
    PlayerPrefs::SetInt("CurrentLevel", 3);
    PlayerPrefs::SetString("faceType", "TigerFace");
    PlayerPrefs::Flush();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("faceType"), "TigerFace");
    // Two changes and a flush without a store still give a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("memory only"));

    // Opening a store starts from the file, and says what it dropped.
    TempFolder folder;
    // Empties the log so that the message checked below can only come from Open.
    log.Clear();
    ASSERT_TRUE(PlayerPrefs::Open(folder / "prefs.sqlite"));
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
    // The two are the SetInt and the SetString above; the flush without a store did not count them
    // as saved.
    EXPECT_TRUE(log.Contains("2 changes made before a store was open are dropped"));
    // Closed by hand, as this test has no fixture to do it, and before `folder` goes out of scope
    // and removes the file.
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace engine
