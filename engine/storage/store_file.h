#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/error.h"

struct sqlite3;

namespace engine {

using StoredValue = std::variant<std::string, int, float>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
/// New values by key; an empty one removes its key.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// The store could not be opened, read or written.
class StoreError : public Error {
public:
    enum class Cause { Damaged, InUse, Unavailable };

    StoreError(Cause cause, const char* reason) : Error("{}", reason), cause(cause) {}

    Cause cause;
};

/// The SQLite file behind the preferences, held exclusively for as long as this lives. Every call may throw StoreError.
class StoreFile {
public:
    explicit StoreFile(const std::string& path);

    /// Reads a store that cannot be written, such as one in a read-only folder. It takes no lock and makes no file.
    static StoredValues ReadUnwritable(const std::string& path);
    /// Renames a damaged store and its journal to a name that is free, and returns that name.
    static std::string MoveAside(const std::string& path);
    /// The values of a damaged store that can still be read: those before the first damaged page, or none.
    static StoredValues Salvage(const std::string& path);

    StoredValues ReadAll();
    /// Writes all of the changes or none.
    void Commit(const StoredChanges& changes);

private:
    StoreFile(const std::string& name, int openFlags);

    /// Adds to `values` row by row, so that they hold what was read when a row cannot be.
    void ReadInto(StoredValues& values);
    void Execute(const char* sql);
    void CheckIntegrity();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
