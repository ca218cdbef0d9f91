#pragma once

#include <map>
#include <vector>

#include "game/actors/body/skin_slot.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

class GameItemClothes;
struct Loadout;

/// A character's clothing meshes, by slot. Of each group (body, hair, head, legs) one is shown at a time.
struct SlotRenderer {
    std::vector<Ref<engine::Renderer>> skinnedMeshRenderers;

    /// Empty for a slot that the character has no mesh for.
    Ref<engine::Renderer> GetRenderer(SkinSlot slot) const;
    /// Hides the slot's whole group, so that the caller can show one of it.
    void SetupCurrentMesh(SkinSlot slot) const;

    static void Describe(Description<SlotRenderer>& type);
};

/// Knows where a character model wears things, and dresses it.
class StuffHelper : public Component {
public:
    std::map<SkinSlot, Ref<Object>> Placeholders;  ///< the mounts for accessories
    SlotRenderer SlotRenderers;
    std::vector<Ref<GameItemClothes>> DefaultClotheses;  ///< worn where the loadout has nothing

    Ref<Object> GetPlaceholder(SkinSlot slot) const;

    void UpdateClothes(const Loadout& loadout) const;
    void UpdateAllAccesories(const Loadout& loadout) const;
    void ClearSkinSlot(SkinSlot slot) const;

    static void Describe(Description<StuffHelper>& type);

private:
    void Show(const GameItemClothes& clothes, SkinSlot slot) const;
    void UpdateOneAccesory(SkinSlot slot, Object& mount, int id) const;
};

}  // namespace game
