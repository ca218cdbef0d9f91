// What a new game clears. The systems that keep progress in the profile sign up for it, so that the profile knows
// none of them.

#include <vector>

#include "game/core/profile/base_profile.h"

namespace game {
namespace {

std::vector<void (*)()>& ProgressClearers() {
    static std::vector<void (*)()> clearers;
    return clearers;
}

}  // namespace

bool BaseProfile::KeepsProgress(void (*clear)()) {
    ProgressClearers().push_back(clear);
    return true;
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    const engine::Preferences::Batch batch;
    ClearValue(kSkipTrainingKey);
    for (const auto clear : ProgressClearers()) clear();
}

}  // namespace game
