#pragma once

#include "engine/storage/preferences.h"

namespace game {

/// Makes a payment and the record that it was paid land in the profile in one commit, before anything shows it.
///
/// Everything stored while one lives, the wallet's counters included whatever their save steps, reaches the disk in
/// one commit when the outermost ends. A kill before then leaves the profile as it was, and one after, whole.
class ProfileTransaction {
public:
    ProfileTransaction();
    ~ProfileTransaction();
    ProfileTransaction(const ProfileTransaction&) = delete;
    ProfileTransaction& operator=(const ProfileTransaction&) = delete;

    /// Whether a change made now belongs to a transaction, and so must be stored at once.
    static bool IsOpen();

private:
    engine::Preferences::Batch batch_;
};

}  // namespace game
