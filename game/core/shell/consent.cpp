/*
 * Runs an action at once when the stored flag is 1, and otherwise holds it in memory until Give.
 */
#include "game/core/shell/consent.h"

#include "engine/storage/preferences.h"

namespace game {
namespace {

engine::RunState<engine::Event<>> waiting;

}  // namespace

bool Consent::IsGiven() {
    return engine::Preferences::GetInt(kAcceptedKey) == 1;
}

void Consent::WhenGiven(engine::Action start) {
    if (IsGiven()) {
        start();
    } else {
        waiting->Add(std::move(start));
    }
}

void Consent::Give() {
    // The list is swapped for an empty one before it is raised, so a second Give does not start
    // the same actions again.
    std::exchange(*waiting, {}).Raise();
}

}  // namespace game
