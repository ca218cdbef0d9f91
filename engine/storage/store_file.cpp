#include "engine/storage/store_file.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include <sqlite3.h>

namespace engine {
namespace {

constexpr const char* kJournalSuffix = "-wal";

StoreError::Cause CauseOf(int result) {
    switch (result) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // our statements are fixed, so the file's table is not ours
            return StoreError::Cause::Damaged;
        case SQLITE_BUSY: return StoreError::Cause::InUse;
        default: return StoreError::Cause::Unavailable;
    }
}

void Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw StoreError(CauseOf(result), sqlite3_errstr(result));
    }
}

/// A prepared statement. Bound texts are not copied, so they must outlive the step.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(handle_);
        Check(result);
        return result == SQLITE_ROW;
    }

    template <class... Values>
    void Run(const Values&... values) {
        int parameter = 0;
        (Check(Bind(++parameter, values)), ...);
        Step();
        sqlite3_reset(handle_);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
    }

    /// Empty for anything that we would not have written.
    std::optional<StoredValue> Value(int column) const {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_INTEGER:
                if (const auto number = sqlite3_column_int64(handle_, column); std::in_range<int>(number)) {
                    return static_cast<int>(number);
                }
                break;
            case SQLITE_FLOAT:
                if (const auto number = static_cast<float>(sqlite3_column_double(handle_, column));
                    std::isfinite(number)) {
                    return number;
                }
                break;
        }
        return std::nullopt;
    }

private:
    int Bind(int parameter, int value) { return sqlite3_bind_int(handle_, parameter, value); }
    int Bind(int parameter, float value) { return sqlite3_bind_double(handle_, parameter, value); }
    int Bind(int parameter, const std::string& value) {
        return sqlite3_bind_text64(handle_, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* handle_ = nullptr;
};

std::string UriOf(std::string_view path) {
    std::string uri = "file:";
    for (const char c : path) {
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return uri;
}

}  // namespace

StoreFile::StoreFile(const std::string& name, int openFlags) : database_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, openFlags, nullptr);
    database_.reset(handle);
    Check(result);
}

StoreFile::StoreFile(const std::string& path) : StoreFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    if (sqlite3_db_readonly(database_.get(), "main")) Check(SQLITE_READONLY);

    // Closing would otherwise fold the journal into the file, and a damaged one must stay as it was found.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The exclusive lock is what keeps a second copy of the game out; the system drops it if we are killed.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity();
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN EXCLUSIVE;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID; COMMIT");
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

StoredValues StoreFile::ReadUnwritable(const std::string& path) {
    return StoreFile(UriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
}

std::string StoreFile::MoveAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", path, copy);

    std::filesystem::rename(path, aside, error);
    if (error) throw StoreError(StoreError::Cause::Unavailable, "it is damaged and cannot be moved aside");
    std::filesystem::rename(path + kJournalSuffix, aside + kJournalSuffix, error);  // there may be none
    return aside;
}

StoredValues StoreFile::Salvage(const std::string& path) {
    StoredValues values;
    try {
        // Only a writer may open the journal, whose commits are the latest. Nothing is written, and held alone the
        // journal needs no shared-memory file, which would be left behind.
        StoreFile file(path, SQLITE_OPEN_READWRITE);
        sqlite3_db_config(file.database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        file.Execute("PRAGMA locking_mode = EXCLUSIVE");
        file.ReadInto(values);
    } catch (const StoreError&) {
        // What was read before the damage is kept.
    }
    return values;
}

StoredValues StoreFile::ReadAll() {
    StoredValues values;
    ReadInto(values);
    return values;
}

void StoreFile::ReadInto(StoredValues& values) {
    Statement rows(database_.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
}

void StoreFile::Commit(const StoredChanges& changes) {
    try {
        Execute("BEGIN");
        Statement write(database_.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
        Statement remove(database_.get(), "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, change] : changes) {
            if (change) {
                std::visit([&, &key = key](const auto& value) { write.Run(key, value); }, *change);
            } else {
                remove.Run(key);
            }
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void StoreFile::CheckIntegrity() {
    // The quick check passes over keys out of order, which a changed byte in a key gives: every later look-up of
    // such a key misses, and a write beside it may damage more.
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
}

}  // namespace engine
