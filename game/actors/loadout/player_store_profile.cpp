#include "game/actors/loadout/player_store_profile.h"

#include "game/core/profile/base_profile.h"

namespace game {
namespace {

engine::RunState<Loadout> currentLoadout;

}  // namespace

ENGINE_TYPE(PlayerStoreProfile);
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress(&PlayerStoreProfile::ClearLoadout);

Loadout& PlayerStoreProfile::CurrentLoadout() {
    return *currentLoadout;
}

void PlayerStoreProfile::LoadLoadout() {
    const auto stored = BaseProfile::ResolveValueWitoutDefault<std::optional<Loadout>>(loadoutSavingKey);
    // A first start has none, which is news rather than trouble; the profile has warned of one that is damaged.
    if (!stored) Log::Info("Cant find saved loadout. Creating new one.");
    *currentLoadout = stored.value_or(Loadout());
}

void PlayerStoreProfile::SaveLoadout() {
    BaseProfile::StoreValue(*currentLoadout, loadoutSavingKey);
}

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
    *currentLoadout = {};
}

}  // namespace game
