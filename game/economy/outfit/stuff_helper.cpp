/*
 * Dresses a character model from a loadout. Clothes are meshes already on the model that are shown
 * or hidden by slot, and accessories are clones hung on mounts. UpdateClothes works in three
 * passes: it clears empty slots, shows worn clothes, and then lets default garments fill what is
 * free. Accessories are rebuilt from nothing on each update.
 */
#include "game/economy/outfit/stuff_helper.h"

#include "engine/reflect/description.h"
#include "engine/render/renderer.h"
#include "game/actors/loadout/loadout.h"
#include "game/core/bases/extension_methods.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/outfit/skin_items.h"

namespace game {
namespace {

/// The first and last slot of each group of meshes that exclude one another.
constexpr std::pair<SkinSlot, SkinSlot> kGroups[] = {
    {SkinSlot::Body, SkinSlot::Body_varsity},
    {SkinSlot::Hair, SkinSlot::Hair},
    {SkinSlot::Head, SkinSlot::Head},
    {SkinSlot::Legs, SkinSlot::Legs_suits},
};

}  // namespace

ENGINE_TYPE(StuffHelper);

void SlotRenderer::Describe(Description<SlotRenderer>& type) {
    type.Field("skinnedMeshRenderers", &SlotRenderer::skinnedMeshRenderers);
}

Ref<engine::Renderer> SlotRenderer::GetRenderer(SkinSlot slot) const {
    const auto index = static_cast<int>(slot);
    // The slot's numeric value is the index, so the renderers must be in the order of SkinSlot; a
    // short list gives empty for the rest.
    return engine::IsValidIndex(skinnedMeshRenderers, index) ? skinnedMeshRenderers[index] : nullptr;
}

void SlotRenderer::SetupCurrentMesh(SkinSlot slot) const {
    for (const auto& [first, last] : kGroups) {
        if (slot < first || slot > last) continue;
        // The loop relies on a group's slots having consecutive values. A slot outside the groups
        // hides nothing.
        for (auto index = static_cast<int>(first); index <= static_cast<int>(last); ++index) {
            if (const auto renderer = GetRenderer(SkinSlot{index})) renderer->Host().SetActive(false);
        }
    }
}

void StuffHelper::Describe(Description<StuffHelper>& type) {
    type.Field("Placeholders", &StuffHelper::Placeholders)
        .Field("SlotRenderers", &StuffHelper::SlotRenderers)
        .Field("DefaultClotheses", &StuffHelper::DefaultClotheses);
}

Ref<Object> StuffHelper::GetPlaceholder(SkinSlot slot) const {
    const auto found = Placeholders.find(slot);
    return found == Placeholders.end() ? nullptr : found->second;
}

void StuffHelper::UpdateClothes(const Loadout& loadout) const {
    // A garment taken off leaves its mesh behind unless the slot is cleared first; the defaults then cover it again.
    for (const SkinSlot slot : engine::EnumValues<SkinSlot>()) {
        if (loadout.IDInSkinSlot(slot) == 0) ClearSkinSlot(slot);
    }
    for (const int id : loadout.GetEquipedSkinIDs()) {
        if (const auto clothes = ItemsManager::Instance()->GetItem(id).As<GameItemClothes>()) {
            for (const SkinSlot slot : clothes->OccupiedSlots) Show(*clothes, slot);
        }
    }

    const auto isTaken = [&](SkinSlot slot) { return loadout.IDInSkinSlot(slot) != 0; };
    for (const Ref<GameItemClothes>& clothes : DefaultClotheses) {
        // One taken slot is enough to drop the default: a garment for body and legs is left out
        // when just the legs are taken.
        if (std::ranges::any_of(clothes->OccupiedSlots, isTaken)) continue;
        if (clothes->HideByDefault) {
            for (const SkinSlot slot : clothes->OccupiedSlots) ClearSkinSlot(slot);
        } else {
            // A default is shown in its main slot alone, unlike worn clothes, which are shown in
            // each slot they occupy.
            Show(*clothes, clothes->MainSlot());
        }
    }
}

void StuffHelper::Show(const GameItemClothes& clothes, SkinSlot slot) const {
    SlotRenderers.SetupCurrentMesh(slot);
    const auto renderer = SlotRenderers.GetRenderer(slot);
    // The group is hidden by now, so a slot without a mesh leaves it bare.
    if (!renderer) return;
    renderer->Host().SetActive(true);
    // Clothes without materials keep whatever the mesh had.
    if (!clothes.SkinMaterials.empty()) renderer->Material = clothes.SkinMaterials.front();
}

void StuffHelper::ClearSkinSlot(SkinSlot slot) const {
    if (const auto renderer = SlotRenderers.GetRenderer(slot)) renderer->Host().SetActive(false);
}

void StuffHelper::UpdateAllAccesories(const Loadout& loadout) const {
    // Mounts with id 0 are visited too, since that is how a removed accessory's model gets
    // destroyed.
    for (const auto& [slot, mount] : Placeholders) UpdateOneAccesory(slot, *mount, loadout.IDInSkinSlot(slot));
}

void StuffHelper::UpdateOneAccesory(SkinSlot slot, Object& mount, int id) const {
    DestroyChildrens(mount);
    const auto accessory = id == 0 ? nullptr : ItemsManager::Instance()->GetItem(id).As<GameItemAccessory>();
    // An accessory's id stands in all its slots; this test makes it appear once, on its main
    // slot's mount.
    if (!accessory || accessory->MainSlot() != slot) return;
    if (!accessory->ModelPrefab) return Log::Error("Accesorry model doesn't exist.");

    Object& model = accessory->ModelPrefab->Clone(mount);
    model.SetLocalPose({}, {});
    model.SetLocalScale(Vec3::One());
}

}  // namespace game
