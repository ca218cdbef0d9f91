#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The player's saved values: a text, an integer or a float by key.
///
/// Reads and writes work on memory; Save puts the changes on disk. Until Open is called there is no disk behind them.
class Preferences {
public:
    /// Loads the store in `dataFolder`, making both if need be. A damaged store is moved aside.
    /// Throws InputError when the name is empty or another copy of the game has the folder.
    static void Open(const std::string& dataFolder);
    /// Saves, lets go of the folder and forgets every value. The end of the run does the same.
    static void Close();

    /// A key that is absent, or holds another kind of value, reads as the fallback.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool Has(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void Remove(std::string_view key);
    static void RemoveAll();

    /// Commits every change since the last save as one. If that fails the changes stay for the next save.
    static void Save();
    /// Has `watch` called after each commit that lands, until the store is closed: a test stops the program there,
    /// as a kill would, to see that the store holds only whole states between commits.
    static void WatchCommits(std::function<void()> watch);

    /// Holds saves back while it lives, so that the writes made meanwhile land whole or not at all. Batches nest.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace engine
