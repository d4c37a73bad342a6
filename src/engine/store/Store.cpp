/*
 * Keeps settings as typed values in memory and saves them to an SQLite file. The getters answer
 * from memory; a set or delete changes memory and notes the key, and Commit writes just the noted
 * keys in one transaction. A store that cannot be opened for writing still works for the run, with
 * the earlier values if the file can at least be read. After a failed commit the noted keys are
 * kept, and further tries wait for an interval or a new change.
 */
#include "engine/store/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Without news, a disk that refused a commit is left alone this long.
constexpr auto kRetryInterval = std::chrono::seconds(1);

struct DatabaseError : Error {
    DatabaseError(int code, std::string_view text) : Error("{}", text), code(code) {}
    // Codes that make OpenOrReplace set the file aside; a locked file or a full disk must not.
    // SQLITE_ERROR matters here because a `settings` table without the expected columns fails with
    // it when the query is prepared.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    int code;
};

/// The table of keys and values in one file. Every failure is a `DatabaseError`.
class Database {
public:
    enum class Access { Write, ReadOnly };

    Database(const fs::path& file, Access access) {
        const bool writes = access == Access::Write;
        sqlite3* opened = nullptr;
        // "immutable" needs no side files, which a full or read-only folder would refuse.
        const int result = writes ? sqlite3_open(fs::absolute(file).c_str(), &opened)
                                  : sqlite3_open_v2((Uri(file) + "?immutable=1").c_str(), &opened,
                                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        // SQLite may hand out a connection even when opening failed, so it is owned before the
        // check, which also reads its message.
        connection.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, 100);
        Verify();
        if (!writes) return;
        // With a write-ahead log a commit is one append that does not wait for the disk, and is still all or nothing.
        // Only the log's first write does wait, so the version is written now, before any frame.
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA user_version = 1;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    Store::Values Read() const {
        Store::Values values;
        for (const Statement row = Prepare("SELECT key, value FROM settings"); Step(row);) {
            // The column has no declared type, so a value comes back as the kind it was bound as,
            // and 1.0f stays a float. Nulls and blobs are skipped.
            switch (sqlite3_column_type(row.get(), 1)) {
                case SQLITE_INTEGER: values[Text(row, 0)] = Whole(row, 1); break;
                case SQLITE_FLOAT: values[Text(row, 0)] = float(sqlite3_column_double(row.get(), 1)); break;
                case SQLITE_TEXT: values[Text(row, 0)] = Text(row, 1); break;
            }
        }
        return values;
    }

    /// In one transaction; a key without a value is deleted.
    void Write(const std::set<std::string>& keys, const Store::Values& values) try {
        // Takes the write lock at once, so another writer is met here and not halfway through the
        // keys.
        Run("BEGIN IMMEDIATE");
        const Statement put = Prepare("REPLACE INTO settings VALUES (?, ?)");
        const Statement remove = Prepare("DELETE FROM settings WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const Statement& statement = found == values.end() ? remove : put;
            Bind(statement, 1, key);
            if (found != values.end()) std::visit([&](const auto& value) { Bind(put, 2, value); }, found->second);
            Step(statement);
            sqlite3_reset(statement.get());
        }
        Run("COMMIT");
    } catch (const DatabaseError&) {
        // The statements are already finalized here, as locals of the try block. The result is
        // ignored, since there may be no open transaction, and the first error is the one to
        // report.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static std::string Uri(const fs::path& file) {
        std::string uri = "file:";
        // Every byte is escaped, so that a "?" or "#" in a path cannot end it: "a?" becomes
        // "%61%3f".
        for (const unsigned char letter : fs::absolute(file).string()) uri += fmt::format("%{:02x}", letter);
        return uri;
    }
    /// An integer beyond the int range reads as its nearer end.
    static int Whole(const Statement& row, int column) {
        const sqlite3_int64 value = sqlite3_column_int64(row.get(), column);
        return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
    }
    static std::string Text(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return {text, text + sqlite3_column_bytes(row.get(), column)};
    }

    void Verify() const {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        // A sound file yields the single row "ok"; anything else is raised as damage, so that
        // OpenOrReplace reacts to it.
        if (Step(check) && Text(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, Text(check, 0));
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw DatabaseError(result, sqlite3_errmsg(connection.get()));
    }
    void Run(const char* sql) const { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }
    /// True while there is a row.
    bool Step(const Statement& statement) const { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }
    void Bind(const Statement& to, int index, int value) const { Check(sqlite3_bind_int(to.get(), index, value)); }
    void Bind(const Statement& to, int index, float value) const { Check(sqlite3_bind_double(to.get(), index, value)); }
    void Bind(const Statement& to, int index, const std::string& value) const {
        // SQLite does not copy the text, so key and value must stay in place until Step has run.
        Check(sqlite3_bind_text(to.get(), index, value.data(), int(value.size()), SQLITE_STATIC));
    }

    // sqlite3_close refuses while a statement is open, so statements must not outlive the methods
    // that prepare them.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

/// Gives the name it is kept under. Its side files go with it: a fresh store beside the index of a log that another
/// process still has open would take that index for its own.
std::string MoveAside(const fs::path& file) {
    std::string aside;
    // Takes the first free number: settings.db.damaged1, then settings.db.damaged2 if that exists.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside);
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::error_code absent;
        fs::rename(file.string() + side, aside + side, absent);
    }
    return aside;
}

}  // namespace

struct Store::State {
    // Both members change only after reading has succeeded, so a failure leaves the state as it
    // was.
    void Open(const fs::path& file, Database::Access access) {
        auto opened = std::make_unique<Database>(file, access);
        values = opened->Read();
        database = std::move(opened);
    }

    void OpenOrReplace(const fs::path& file) try {
        Open(file, Database::Access::Write);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        // The failed connection is closed by now, as Open has been left, so the file can be moved.
        LogError("{}: {}; the damaged store is kept as {}", file.string(), error.what(), MoveAside(file));
        Open(file, Database::Access::Write);
    }

    // Null for a missing key and also for a value of another type, so GetInt on a stored float
    // gives the fallback.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void MarkChanged(std::string_view key) {
        changed.emplace(key);
        // A new change lifts the wait after a failed commit.
        nextTry = {};
    }

    std::unique_ptr<Database> database;
    Values values;
    std::set<std::string> changed;
    bool failing = false;
    Clock::time_point nextTry;
};

Store::Store(const fs::path& dataFolder) : state(std::make_unique<State>()) {
    const fs::path file = dataFolder / "settings.db";
    try {
        fs::create_directories(dataFolder);
        state->OpenOrReplace(file);
    } catch (const std::exception& error) {
        LogError("{}: {}; progress will last for this run only", file.string(), error.what());
        // That was the one word about it: commits fail from now on, and say nothing more.
        state->failing = true;
        try {
            state->Open(file, Database::Access::ReadOnly);
        } catch (const DatabaseError&) {
            // There is no earlier progress to show either.
        }
    }
}

Store::~Store() {
    // Without an earlier failure nothing is written here, so callers have to Commit before.
    if (!state->failing) return;
    state->nextTry = {};
    Commit();
}

bool Store::Has(std::string_view key) const { return state->values.contains(key); }

int Store::GetInt(std::string_view key, int fallback) const {
    const int* value = state->Find<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const float* value = state->Find<float>(key);
    return value ? *value : fallback;
}

std::string_view Store::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = state->Find<std::string>(key);
    return value ? std::string_view(*value) : fallback;
}

void Store::Set(std::string_view key, Value value) {
    const auto found = state->values.find(key);
    // An equal value causes no write. The type counts too: 1 after 1.0f is a change.
    if (found != state->values.end() && found->second == value) return;
    state->MarkChanged(key);
    state->values.insert_or_assign(std::string(key), std::move(value));
}

void Store::Delete(std::string_view key) {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return;
    // Comes before the erase, because `key` may view the very text that is erased.
    state->MarkChanged(key);
    state->values.erase(found);
}

void Store::DeleteAll() {
    for (const auto& entry : state->values) state->MarkChanged(entry.first);
    state->values.clear();
}

// True when nothing is left to save. After a failure at 5.0 s, calls before 6.0 s return false
// without touching the disk, unless a change cleared `nextTry`; the changed keys are kept, and
// only the first failure in a row is logged.
bool Store::Commit() {
    if (state->changed.empty()) return true;
    if (!state->database || Clock::now() < state->nextTry) return false;
    try {
        state->database->Write(state->changed, state->values);
        state->changed.clear();
        state->failing = false;
    } catch (const DatabaseError& error) {
        if (!state->failing) LogError("Progress could not be saved: {}", error.what());
        state->failing = true;
        state->nextTry = Clock::now() + kRetryInterval;
    }
    return !state->failing;
}

// Reads the file and not the memory, so uncommitted changes are missing; a DatabaseError reaches
// the caller.
Store::Values Store::ReadCommitted() const { return state->database ? state->database->Read() : Values(); }

Store& Settings() { return *App().store; }

}  // namespace engine
