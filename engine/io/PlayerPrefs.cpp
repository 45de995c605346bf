/*
 * Keeps the preferences in a map in memory and queues each change for a store file. Setters and
 * deletions update the map first and then record the change in a pending list, so a getter sees it
 * before it reaches the disk. Flush() hands the pending list to PrefsStore::Apply and empties it
 * only on success. Everything shares the one PrefsState, which has no locking. While no store is
 * open, changes are counted but not queued, and Open() discards them.
 */
#include "engine/io/PlayerPrefs.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/io/PrefsStore.h"
#include "engine/io/PrefsValues.h"

namespace engine {
namespace {

struct PrefsState {
    PrefMap values;
    PrefChanges pending;
    // A DeleteAll() waits for the next flush. The store empties the table before it applies
    // pending, so keys set after the DeleteAll() survive.
    bool clearAllPending = false;
    std::unique_ptr<PrefsStore> store;
    bool warnedMemoryOnly = false;
    int memoryOnlyChanges = 0;
    bool failing = false;  // the last flush failed

    // No values and nothing waiting: as before a store is opened, or after it closed.
    void Forget() {
        values.clear();
        pending.clear();
        clearAllPending = false;
        memoryOnlyChanges = 0;
        warnedMemoryOnly = false;
        failing = false;
    }
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

// Null both for a missing key and for a value of another kind, which is how the getters come to
// answer their default. The pointer leads into the map, so use it before the key is changed or
// erased.
template <class T>
const T* Find(std::string_view key) {
    const PrefMap& values = State().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// True when changes go to a store; otherwise counts the change and warns
// (once) that it lives in memory only.
bool Persisting() {
    PrefsState& s = State();
    if (s.store) return true;
    ++s.memoryOnlyChanges;
    if (!s.warnedMemoryOnly) {
        s.warnedMemoryOnly = true;
        Debug::LogWarning("PlayerPrefs: no store is open; preferences are kept in memory only and are lost when "
                          "the game ends");
    }
    return false;
}

// Records a change to write at the next flush (nullopt deletes the key).
void Remember(std::string_view key, std::optional<PrefValue> change) {
    if (!Persisting()) return;
    PrefChanges& pending = State().pending;
    // A key has at most one pending change and the latest replaces it: setting "a" to 1, then 2,
    // then deleting it leaves a single deletion to write.
    if (auto it = pending.find(key); it != pending.end()) {
        it->second = std::move(change);
    } else {
        pending.emplace(std::string(key), std::move(change));
    }
}

void Store(std::string_view key, PrefValue value) {
    PrefMap& values = State().values;
    if (auto it = values.find(key); it != values.end()) {
        // Copied, not moved, because Remember() below still needs the value.
        it->second = value;
    } else {
        values.emplace(std::string(key), value);
    }
    Remember(key, std::move(value));
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    PrefsState& s = State();
    if (s.store) Close();
    if (s.memoryOnlyChanges > 0)
        Debug::LogWarning("PlayerPrefs: " + std::to_string(s.memoryOnlyChanges) +
                          " changes made before a store was open are dropped; the values come from " + file.string());
    // Must come before the load, which fills s.values; forgetting afterwards would throw away what
    // was just read.
    s.Forget();
    s.store = PrefsStore::Open(file, s.values);
    return s.store != nullptr;
}

void PlayerPrefs::Close() {
    PrefsState& s = State();
    if (s.store) {
        Flush();
        // Anything still pending after the flush means that it failed. The check needs the store's
        // file name, so it comes before the reset.
        if (!s.pending.empty() || s.clearAllPending)
            Debug::LogError("PlayerPrefs: " + std::to_string(s.pending.size()) + " unsaved changes to " +
                            s.store->file().string() + " are lost on closing");
    }
    s.store.reset();
    s.Forget();
}

bool PlayerPrefs::IsOpen() { return State().store != nullptr; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return State().values.find(key) != State().values.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefMap& values = State().values;
    if (const auto it = values.find(key); it != values.end()) values.erase(it);
    // Also when nothing was loaded for it: that removes a stored row that
    // could not be read.
    Remember(key, std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = State();
    s.values.clear();
    // Earlier changes need no writing, since the whole table is about to be emptied.
    s.pending.clear();
    if (Persisting()) s.clearAllPending = true;
}

void PlayerPrefs::Flush() {
    PrefsState& s = State();
    if (!s.store || (s.pending.empty() && !s.clearAllPending)) return;
    if (auto error = s.store->Apply(s.clearAllPending, s.pending)) {
        // Flush runs every frame, so the failing flag limits the log to the first error until a
        // save works again.
        if (!s.failing)
            Debug::LogError("PlayerPrefs: cannot save to " + s.store->file().string() + " (" + *error +
                            "); the changes are kept and tried again every frame");
        s.failing = true;
        return;
    }
    if (s.failing) Debug::Log("PlayerPrefs: saving to " + s.store->file().string() + " works again");
    s.failing = false;
    s.pending.clear();
    s.clearAllPending = false;
}

}  // namespace engine
