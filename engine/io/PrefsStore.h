#pragma once
// The SQLite file behind PlayerPrefs: one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)
// with kind 'int', 'float' or 'string'. Opening checks the file and moves a
// damaged one aside (kept as "<file>.corrupt-<timestamp>") before starting a
// fresh store; writes go in one transaction per batch.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/PrefsValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    // Opens the store at `file` and fills `values` with what it holds.
    // Null (values empty, with a log line) when no store could be opened at
    // all: the caller then keeps its values in memory only.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, PrefMap& values);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Writes a batch in one transaction: first the removal of every row when
    // clearAll is set, then each change. All or nothing: on failure the
    // store is as before and the answer is SQLite's reason.
    std::optional<std::string> Apply(bool clearAll, const PrefChanges& changes);

    const std::filesystem::path& file() const { return file_; }

private:
    PrefsStore(sqlite3* db, std::filesystem::path file);
    bool Prepare(std::string& error);

    sqlite3* db_;
    std::filesystem::path file_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
};

}  // namespace engine
