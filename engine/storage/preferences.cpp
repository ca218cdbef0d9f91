/*
 * Keeps the player's values in memory and commits changed keys to a database file. Reads look only
 * at the map in the shared Store; writes change that map and note the key as unsaved, and Save
 * commits the noted keys together. Saves reach the disk only after Open has set a folder and while
 * no batch is open. If a commit fails, the values live on in memory and the changes stay noted.
 */
#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

constexpr const char* kFileName = "preferences.db";

/// The values in memory, and what of them the file has yet to hear.
class Store {
public:
    ~Store() { Save(); }

    void Open(const std::string& dataFolder) {
        // An empty name would put the store in whatever folder the program was started from.
        if (dataFolder.empty()) throw InputError("there is no data folder to save in");
        // This also drops values set before the first Open: without a folder Save returns early,
        // and then the maps are cleared.
        Close();
        folder_ = dataFolder;
        try {
            std::error_code reportedByOpening;
            // A failure here is not handled on its own, as opening the file in the missing folder
            // then throws a StoreError.
            std::filesystem::create_directories(folder_, reportedByOpening);
            LoadOrReplace();
        } catch (const StoreError& error) {
            file_.reset();
            if (error.cause == StoreError::Cause::InUse) {
                // With no folder Save returns early, so this copy does not write to a store that
                // another one holds.
                folder_.clear();
                throw InputError("{}: another copy of the game is using this data folder", dataFolder);
            }
            // Reported first, because LoadUnwritable may clear the folder that the message names.
            ReportFailure(error);
            LoadUnwritable();
        }
    }

    void Close() {
        Save();
        file_.reset();
        folder_.clear();
        values_.clear();
        unsaved_.clear();
        isFailing_ = false;
    }

    const StoredValues& Values() const { return values_; }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, StoredValue value) {
        // An equal value leaves nothing to save. The kind counts too: an int 1 and a float 1
        // differ, so the change is noted.
        if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
        values_.insert_or_assign(std::string(key), value);
        unsaved_.insert_or_assign(std::string(key), std::move(value));
    }

    void Remove(std::string key) {
        // The empty value tells Commit to delete the key, and it replaces any unsaved new value
        // for it.
        if (values_.erase(key) > 0) unsaved_.insert_or_assign(std::move(key), std::nullopt);
    }

    void Save() {
        if (openBatches_ > 0 || unsaved_.empty() || folder_.empty()) return;
        try {
            // There is no open file after a failed opening, so each save tries again and succeeds
            // once the folder can be written.
            if (!file_) file_.emplace(Path());
            file_->Commit(unsaved_);
            unsaved_.clear();
            isFailing_ = false;
        } catch (const StoreError& error) {
            ReportFailure(error);
        }
    }

    void BeginBatch() { ++openBatches_; }
    // Only the outermost end saves: with two nested batches the count goes 2, 1, 0, and Save
    // returns early at 1.
    void EndBatch() {
        --openBatches_;
        Save();
    }

private:
    std::string Path() const { return std::filesystem::path(folder_) / kFileName; }

    void LoadOrReplace() {
        try {
            values_ = file_.emplace(Path()).ReadAll();
        } catch (const StoreError& error) {
            // Other causes go up to Open, since a store that is merely busy or out of reach must
            // not be moved aside.
            if (error.cause != StoreError::Cause::Damaged) throw;
            file_.reset();
            // Salvage reads from the original path, so it has to come before the move.
            values_ = StoreFile::Salvage(Path());
            const std::string aside = StoreFile::MoveAside(Path());
            Log::Warning(
                "The saved game is damaged ({}). It is kept as {}, and a new one begins with the {} values "
                "that could still be read.",
                error.what(), aside, values_.size());
            file_.emplace(Path());
            // The new file is empty, so every salvaged value is marked unsaved for Save to write
            // it there.
            for (const auto& [key, value] : values_) unsaved_.emplace(key, value);
            Save();
        }
    }

    void LoadUnwritable() {
        try {
            values_ = StoreFile::ReadUnwritable(Path());
        } catch (const StoreError&) {
            // Saving what grows from an empty start would overwrite a store that we merely failed to read.
            std::error_code error;
            if (std::filesystem::exists(Path(), error)) folder_.clear();
        }
    }

    void ReportFailure(const StoreError& error) {
        // Only the first failure in a row is logged; a successful save or Close clears the flag.
        if (std::exchange(isFailing_, true)) return;
        Log::Error("Cannot save to {} ({}). Progress is kept in memory meanwhile.", Path(), error.what());
    }

    std::string folder_;
    std::optional<StoreFile> file_;
    StoredValues values_;
    StoredChanges unsaved_;
    int openBatches_ = 0;
    bool isFailing_ = false;
};

RunState<Store> store;

}  // namespace

void Preferences::Open(const std::string& dataFolder) {
    store->Open(dataFolder);
}

void Preferences::Close() {
    store->Close();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = store->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = store->Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto* value = store->Find<float>(key);
    return value ? *value : fallback;
}

bool Preferences::Has(std::string_view key) {
    return store->Values().contains(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store->Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    store->Remove(std::string(key));
}

// Each removal invalidates the iterator, so begin() is asked for anew. Store::Remove takes its key
// by value because a reference into the map would dangle once the entry is erased.
void Preferences::RemoveAll() {
    while (!store->Values().empty()) store->Remove(store->Values().begin()->first);
}

void Preferences::Save() {
    store->Save();
}

Preferences::Batch::Batch() {
    store->BeginBatch();
}

Preferences::Batch::~Batch() {
    store->EndBatch();
}

}  // namespace engine
