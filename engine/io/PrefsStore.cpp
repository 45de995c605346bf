/*
 * Stores preferences in one SQLite table with a key, a kind and a value in each row. Open() checks
 * an existing file in stages: integrity, then schema, then rows. The resulting Verdict decides
 * whether the file is used, given a table, moved aside for a fresh one, or left alone. A null
 * result means there is no store, and the values are then left empty. Apply() later writes a batch
 * of changes in a single transaction with the statements that Prepare() made, so either the whole
 * batch is stored or none of it.
 */
#include "engine/io/PrefsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/DateTime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long SQLite waits for a lock held by another connection before it reports SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;
// SQLite's companion files, which belong to the main file and move with it.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// What opening an existing file found.
enum class Verdict {
    Usable,       // our table, readable
    Empty,        // a database without any table (such as a zero-length file)
    Damaged,      // not a database, broken, or someone else's schema: move aside
    Unavailable,  // a passing condition (locked, out of memory, I/O): leave it alone
};

struct Finding {
    Verdict verdict;
    std::string reason;
};

// Errors that say nothing about the file's content. Moving a healthy store
// aside because another copy of the game holds its lock would hide the
// player's progress, so these never count as damage.
bool IsPassing(int rc) {
    // The low byte is the primary code, and extended codes add detail above it: SQLITE_IOERR_READ
    // is 266, and 266 & 0xff gives 10, SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

// Call this right after the failure, because the connection's message describes its most recent
// call. Without a connection the text comes from the code alone.
Finding FromError(int rc, sqlite3* db) {
    return {IsPassing(rc) ? Verdict::Unavailable : Verdict::Damaged, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// Owns one prepared statement and finalizes it at the end of the scope, also on early returns.
// When preparing fails the statement stays null, which sqlite3_finalize accepts; check
// prepareResult() before stepping.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    // Must stay declared before rc_. Members are initialized in this order, and preparing the
    // statement in the initializer of rc_ fills stmt_; the other way round, the null would
    // overwrite it.
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Takes the length from SQLite, so text with zero bytes inside is kept whole. A NULL column gives
// an empty string.
std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

// SQLite's report as one short log-line part.
std::string OneLine(std::string text) {
    constexpr std::size_t kMax = 200;
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "; ";
        } else if (c != '\r') {
            out += c;
        }
    }
    // Cuts at 200 bytes, so the result is at most 203 with the dots.
    if (out.size() > kMax) out = out.substr(0, kMax) + "...";
    return out;
}

// SQLite reads the file lazily, so a file that is not a database passes the open call and is first
// noticed here. One row saying "ok" means no problem was found; otherwise the first row describes
// a problem, and that one is enough for the verdict.
Finding CheckIntegrity(sqlite3* db) {
    Statement st(db, "PRAGMA integrity_check");
    if (st.prepareResult() != SQLITE_OK) return FromError(st.prepareResult(), db);
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        const std::string first = ColumnText(st.get(), 0);
        if (first != "ok") return {Verdict::Damaged, "the integrity check failed: " + OneLine(first)};
        return {Verdict::Usable, {}};
    }
    if (rc != SQLITE_DONE) return FromError(rc, db);
    return {Verdict::Usable, {}};
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

Finding CheckSchema(sqlite3* db, const fs::path& file) {
    std::vector<std::string> tables;
    {
        // The escape makes the underscore literal, since a bare one in LIKE matches any character.
        // SQLite's internal tables, such as sqlite_sequence, are left out this way.
        Statement st(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (st.prepareResult() != SQLITE_OK) return FromError(st.prepareResult(), db);
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) tables.push_back(ColumnText(st.get(), 0));
        if (rc != SQLITE_DONE) return FromError(rc, db);
    }
    if (tables.empty()) return {Verdict::Empty, {}};
    bool hasPrefs = false;
    std::vector<std::string> others;
    for (const auto& t : tables) {
        if (t == "prefs") {
            hasPrefs = true;
        } else {
            others.push_back(t);
        }
    }
    if (!hasPrefs) return {Verdict::Damaged, "it has no prefs table, only " + Joined(others)};

    std::vector<std::string> columns;
    bool keyIsPrimary = true;
    {
        Statement st(db, "PRAGMA table_info(prefs)");
        if (st.prepareResult() != SQLITE_OK) return FromError(st.prepareResult(), db);
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            columns.push_back(ColumnText(st.get(), 1));
            const bool primary = sqlite3_column_int(st.get(), 5) != 0;
            // Column 5 is the position in the primary key, or 0 outside it. The key column must
            // have one and the others must not: with PRIMARY KEY(key, kind), kind reports 2 and
            // the table is refused.
            if (primary != (columns.back() == "key")) keyIsPrimary = false;
        }
        if (rc != SQLITE_DONE) return FromError(rc, db);
    }
    // Names and order must both match, but declared types are not compared.
    if (columns != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary)
        return {Verdict::Damaged, "its prefs table has the wrong columns (" + Joined(columns) + ")"};
    if (!others.empty())
        Debug::LogWarning("PlayerPrefs: " + file.string() + " also holds the tables " + Joined(others) +
                          "; they are left alone");
    return {Verdict::Usable, {}};
}

// Turns one stored row into a value, or says why it cannot be used.
std::optional<PrefValue> ReadValue(sqlite3_stmt* st, const std::string& kind, std::string& why) {
    const int type = sqlite3_column_type(st, 2);
    if (kind == "int") {
        // The comma expression sets why and then returns nullopt; the other refusals use the same
        // form.
        if (type != SQLITE_INTEGER) return why = "an int that is not a whole number", std::nullopt;
        const sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // SQLite integers have 64 bits, so a stored 3000000000 is refused here instead of being
        // cut down to another number.
        if (v < INT_MIN || v > INT_MAX) return why = "an int out of range (" + std::to_string(v) + ")", std::nullopt;
        return PrefValue(static_cast<int>(v));
    }
    if (kind == "float") {
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            const double d = sqlite3_column_double(st, 2);
            // Infinities pass, because a float can hold them. A finite 1e39 is refused, as it lies
            // beyond FLT_MAX, about 3.4e38.
            if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return why = "a float out of range", std::nullopt;
            return PrefValue(static_cast<float>(d));
        }
        // A NaN is kept as its 4 bytes (SQLite would turn a NaN real into NULL).
        if (type == SQLITE_BLOB && sqlite3_column_bytes(st, 2) == static_cast<int>(sizeof(float))) {
            float f;
            std::memcpy(&f, sqlite3_column_blob(st, 2), sizeof f);
            return PrefValue(f);
        }
        return why = "a float that is not a number", std::nullopt;
    }
    if (kind == "string") {
        if (type != SQLITE_TEXT) return why = "a string that is not text", std::nullopt;
        return PrefValue(ColumnText(st, 2));
    }
    why = "an unknown kind '" + kind + "'";
    return std::nullopt;
}

// A row that cannot be read is skipped with a warning and stays in the table, so one bad value
// does not cost the player the rest.
Finding LoadRows(sqlite3* db, const fs::path& file, PrefMap& values) {
    Statement st(db, "SELECT key, kind, value FROM prefs");
    if (st.prepareResult() != SQLITE_OK) return FromError(st.prepareResult(), db);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        // SQLite lets a TEXT PRIMARY KEY column hold NULL or a blob, so the type has to be tested.
        if (sqlite3_column_type(st.get(), 0) != SQLITE_TEXT) {
            Debug::LogWarning("PlayerPrefs: skipped a row of " + file.string() + " whose key is not text");
            continue;
        }
        std::string key = ColumnText(st.get(), 0);
        // A kind that is not text becomes empty, which ReadValue() reports as unknown.
        const std::string kind = sqlite3_column_type(st.get(), 1) == SQLITE_TEXT ? ColumnText(st.get(), 1) : "";
        std::string why;
        if (auto value = ReadValue(st.get(), kind, why)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Debug::LogWarning("PlayerPrefs: skipped the stored value of \"" + key + "\" in " + file.string() +
                              ": it holds " + why);
        }
    }
    if (rc != SQLITE_DONE) {
        // The loop broke off early, so the rows read so far are dropped rather than passed on as
        // the full set.
        values.clear();
        return FromError(rc, db);
    }
    return {Verdict::Usable, {}};
}

// Opens without the create flag and runs the checks in order, stopping at the first that does not
// answer Usable. The connection stays in db whatever the verdict, and the caller must close it or
// pass it on.
Finding OpenExisting(const fs::path& file, sqlite3*& db, PrefMap& values) {
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return FromError(rc, db);
    // Set before the first read, so a short lock by another process is waited out instead of
    // ending as Unavailable.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (Finding f = CheckIntegrity(db); f.verdict != Verdict::Usable) return f;
    if (Finding f = CheckSchema(db, file); f.verdict != Verdict::Usable) return f;
    return LoadRows(db, file, values);
}

// Local date and time in a form that sorts by name, such as 20250102-030405.
std::string Stamp() {
    const DateTime now = DateTime::Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return buf;
}

// The status is that of the link itself, so a link to nowhere also counts as taken; a rename would
// replace it. The companion names are tested too, since those files move to the same base name.
bool Taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* c : kCompanions)
        if (fs::exists(fs::symlink_status(name + c, ec))) return true;
    return false;
}

// Renames the file (and its companions) to "<file>.corrupt-<timestamp>",
// never over an existing file. The new name, or nullopt with the reason.
// While reading the file SQLite may already have applied or dropped its own
// journal or write-ahead log; what is left of them moves with the file, so
// the fresh store never pairs with them.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
    const std::string base = file.string() + ".corrupt-" + Stamp();
    std::string target = base;
    // Tries the plain name first, then "-2", "-3" and so on.
    for (int n = 2; Taken(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    for (const char* c : kCompanions) {
        // The suffix stays at the end, as SQLite expects: "prefs.sqlite-wal" becomes
        // "prefs.sqlite.corrupt-20250102-030405-wal".
        const fs::path companion = file.string() + c;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, target + c, ec);
        if (ec)
            Debug::LogWarning("PlayerPrefs: cannot move " + companion.string() + " aside: " + ec.message());
    }
    return fs::path(target);
}

// Needed for every connection that is kept: WAL mode is recorded in the file, but the timeout and
// the synchronous setting last only as long as the connection.
void Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // WAL with full sync: one disk flush per committed frame, and the write
    // survives a crash or a power cut once Flush returns.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

// The value column has no declared type on purpose: SQLite then keeps integers, reals, text and
// blobs as they were bound, and ReadValue() relies on those types.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";

// Runs a statement that returns no rows and makes it ready for reuse. Clearing the bindings also
// drops the pointers that BindText() left in it, before the text they lead to can go away.
int Run(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc;
}

// SQLITE_STATIC means that SQLite does not copy the text, so it must stay alive and unchanged
// until Run() is done.
int BindText(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// Takes over the connection, which the destructor closes.
PrefsStore::PrefsStore(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {}

PrefsStore::~PrefsStore() {
    // The statements go before their connection. Slots that Prepare() never filled should be null
    // here, which finalizing ignores.
    for (sqlite3_stmt* st : {begin_, commit_, rollback_, upsert_, remove_, removeAll_}) sqlite3_finalize(st);
    sqlite3_close_v2(db_);
}

bool PrefsStore::Prepare(std::string& error) {
    // BEGIN IMMEDIATE takes the write lock at once, so a locked file shows up before any change is
    // made. The upsert overwrites both kind and value, so a key can change from int to string.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll_, "DELETE FROM prefs"},
    };
    for (const auto& [slot, sql] : statements) {
        // Preparing looks up the table, so prefs must exist by now. On failure the statements made
        // so far are left to the destructor.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& file, PrefMap& values) {
    values.clear();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    sqlite3* db = nullptr;
    bool needsTable = true;
    if (fs::exists(fs::symlink_status(file, ec))) {
        const Finding found = OpenExisting(file, db, values);
        if (found.verdict == Verdict::Usable || found.verdict == Verdict::Empty) {
            needsTable = found.verdict == Verdict::Empty;
            // SQLite falls back to reading only when a file opened for reading and writing is
            // write-protected, so the open call alone does not reveal it.
            if (sqlite3_db_readonly(db, "main") == 1)
                Debug::LogError("PlayerPrefs: " + file.string() + " is read-only; changes cannot be saved");
        } else {
            // Closed before the file is renamed below, so that no connection is still using it or
            // its companions.
            sqlite3_close_v2(db);
            db = nullptr;
            values.clear();
            if (found.verdict == Verdict::Unavailable) {
                Debug::LogError("PlayerPrefs: cannot use " + file.string() + " now (" + found.reason +
                                "); the file is left as it is and this run keeps preferences in memory only");
                return nullptr;
            }
            std::string why;
            const auto kept = MoveAside(file, why);
            if (!kept) {
                Debug::LogError("PlayerPrefs: " + file.string() + " is damaged (" + found.reason +
                                ") and cannot be moved aside (" + why +
                                "); the file is left as it is and this run keeps preferences in memory only");
                return nullptr;
            }
            Debug::LogError("PlayerPrefs: " + file.string() + " is damaged (" + found.reason + "); it was kept as " +
                            kept->string() + " and a fresh store was started");
        }
    }

    // Reached without a connection when there was no file or when the damaged one has just been
    // moved away. In both cases the name is free for a new database.
    if (!db) {
        const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            Debug::LogError("PlayerPrefs: cannot create " + file.string() + " (" +
                            (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + "); preferences are kept in memory only");
            // SQLite usually hands out a connection even when opening fails, and it has to be
            // closed as well. Closing a null one does nothing.
            sqlite3_close_v2(db);
            return nullptr;
        }
    }
    Configure(db);
    if (needsTable && sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Debug::LogError("PlayerPrefs: cannot set up " + file.string() + " (" + sqlite3_errmsg(db) +
                        "); preferences are kept in memory only");
        sqlite3_close_v2(db);
        values.clear();
        return nullptr;
    }
    // From here the store owns the connection, so the failure path below closes it by letting
    // store go.
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, file));
    if (std::string error; !store->Prepare(error)) {
        Debug::LogError("PlayerPrefs: cannot use " + file.string() + " (" + error +
                        "); preferences are kept in memory only");
        values.clear();
        return nullptr;
    }
    return store;
}

std::optional<std::string> PrefsStore::Apply(bool clearAll, const PrefChanges& changes) {
    // Takes the message first, because a rollback would replace it.
    auto failed = [this](const std::string& what) {
        std::string reason = what + ": " + sqlite3_errmsg(db_);
        // Autocommit is off only inside a transaction. It is already on when BEGIN failed or when
        // SQLite rolled back by itself, and then there is nothing to undo.
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
        return std::optional<std::string>(std::move(reason));
    };
    if (Run(begin_) != SQLITE_DONE) return failed("starting the transaction");
    // Runs before the changes: after a DeleteAll() and a SetInt("a", 1), the table ends up with
    // just that row.
    if (clearAll && Run(removeAll_) != SQLITE_DONE) return failed("removing every key");
    for (const auto& [key, change] : changes) {
        if (!change) {
            BindText(remove_, 1, key);
            // Deleting a key that has no row also ends in SQLITE_DONE, so it is not an error.
            if (Run(remove_) != SQLITE_DONE) return failed("deleting \"" + key + "\"");
            continue;
        }
        BindText(upsert_, 1, key);
        if (const int* i = std::get_if<int>(&*change)) {
            BindText(upsert_, 2, "int");
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&*change)) {
            BindText(upsert_, 2, "float");
            if (std::isnan(*f)) {
                sqlite3_bind_blob(upsert_, 3, f, sizeof *f, SQLITE_STATIC);
            } else {
                // Every float fits a double exactly, so the cast back in ReadValue() gives the
                // same number.
                sqlite3_bind_double(upsert_, 3, *f);
            }
        } else {
            BindText(upsert_, 2, "string");
            BindText(upsert_, 3, std::get<std::string>(*change));
        }
        if (Run(upsert_) != SQLITE_DONE) return failed("storing \"" + key + "\"");
    }
    // A commit that fails can leave the transaction open; failed() then rolls it back, so the next
    // try can begin a new one.
    if (Run(commit_) != SQLITE_DONE) return failed("committing");
    return std::nullopt;
}

}  // namespace engine
