/*
 * Puts skins and abilities on and off by writing item ids into the current loadout's skin slots,
 * then redraws the models from it. Skins and abilities are linked both ways, and each may take the
 * other off; the flags passed between UnequipSkin and UnequipAbility stop that from going round in
 * circles. The stat bonuses are summed afresh from the same loadout.
 */
#include "game/actors/loadout/player_store_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/loadout/player_ability_manager.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/outfit/stuff_helper.h"
#include "game/player/player_manager.h"
#include "game/player/stats/upgrade_list.h"

namespace game {
namespace {

void FillSlots(const GameItemSkin& skin, int id) {
    for (const SkinSlot slot : skin.OccupiedSlots)
        PlayerStoreProfile::CurrentLoadout().Skin[Loadout::KeyFromSkinSlot(slot)] = id;
}

}  // namespace

void StuffManager::EquipSkin(const GameItemSkin& skin, bool withoutUpdate) {
    for (const SkinSlot slot : skin.OccupiedSlots) {
        // Putting on what is worn already must not cost the abilities that go with it.
        const auto worn = ItemInSkinSlot(slot).As<GameItemSkin>();
        // The other skin leaves all its slots, not just the shared one: with 12 in two slots and
        // 15 going into the second, the first ends at 0 and the second at 15. This must come
        // before FillSlots, or the new ids would be wiped.
        if (worn && worn != skin) UnequipSkin(*worn, true, true);
    }
    FillSlots(skin, skin.ID);
    if (!withoutUpdate) RedrawOutfit();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(const GameItemSkin& skin, bool withAbility, bool withoutUpdate) {
    FillSlots(skin, 0);
    if (!withoutUpdate) RedrawOutfit();
    if (withAbility) {
        for (const Ref<GameItemAbility>& ability : skin.RelatedAbilitys) UnequipAbility(*ability, false);
    }
    PlayerStoreProfile::SaveLoadout();
}

std::vector<Ref<GameItemSkin>> StuffManager::GetSkinConflicts(const GameItem& item) {
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) {
        Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    std::vector<Ref<GameItemSkin>> conflicts;
    for (const SkinSlot slot : skin->OccupiedSlots) {
        const auto worn = ItemInSkinSlot(slot).As<GameItemSkin>();
        // A worn item with the same main slot is a plain replacement and is not reported. One worn
        // mainly on the body that also covers the legs is reported when the new item belongs
        // mainly to the legs.
        if (worn && engine::At(worn->OccupiedSlots, 0) != skin->OccupiedSlots.front()) conflicts.push_back(worn);
    }
    return conflicts;
}

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) {
    if (SkinSlotIsEmpty(slot)) return {};
    return ItemsManager::Instance()->GetItem(PlayerStoreProfile::CurrentLoadout().IDInSkinSlot(slot));
}

bool StuffManager::SkinSlotIsEmpty(SkinSlot slot) {
    return PlayerStoreProfile::CurrentLoadout().IDInSkinSlot(slot) == 0;
}

void StuffManager::RedrawOutfit() {
    const PlayerManager& players = *PlayerManager::Instance();
    for (const Ref<StuffHelper>& helper : {players.DefaultStuffHelper, players.DefaultRagdollStuffHelper}) {
        // Either model's helper may be absent, and the other is still dressed.
        if (!helper) continue;
        helper->UpdateAllAccesories(PlayerStoreProfile::CurrentLoadout());
        helper->UpdateClothes(PlayerStoreProfile::CurrentLoadout());
    }
}

void StuffManager::EquipAbility(GameItemAbility& abilityItem, int slotIndex) {
    PlayerAbilityManager::AddAbility(abilityItem, slotIndex);
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) EquipSkin(*skin, false);
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipAbility(GameItemAbility& abilityItem, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(abilityItem);
    if (!withSkin) return;
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) {
        // A skin that another slotted power needs stays on; when two powers share it, it goes with
        // the second.
        if (PlayerAbilityManager::SkinCanBeRemoved(*skin, abilityItem)) UnequipSkin(*skin, false, false);
    }
}

void StuffManager::CalculateBonusStats(UpgradeList& upgradeValues) {
    // Without the reset, each refresh would add the worn bonuses again. Two worn items giving 5
    // and 10 to a stat raise its row by 15.
    upgradeValues.ResetBonusValues();
    for (const int id : PlayerStoreProfile::CurrentLoadout().GetEquipedSkinIDs()) {
        const auto skin = ItemsManager::Instance()->GetItem(id).As<GameItemSkin>();
        if (!skin) continue;
        for (const auto& [stat, value] : skin->StatAttributes) {
            StatsMas* row = upgradeValues.GetStatMas(stat);
            if (!row) throw engine::Error("{} raises {}, which has no row", skin->Label(), engine::EnumName(stat));
            row->bonusvalue += value;
        }
    }
}

}  // namespace game
