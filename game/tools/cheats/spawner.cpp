/*
 * Fills the scene with copies of one template at start, then flips the active state of random
 * copies each frame as a steady load. OnStart builds the list that OnFrame draws from.
 */
#include "game/tools/cheats/spawner.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr int kTogglesPerFrame = 100;

}  // namespace

ENGINE_TYPE(Spawner);

void Spawner::Describe(Description<Spawner>& type) {
    type.Field("count", &Spawner::count).Range(0, 1'000'000).Field("m_Prefab", &Spawner::m_Prefab);
}

void Spawner::OnStart() {
    m_Objects.clear();
    if (count <= 0) throw engine::Error("{} has nothing to spawn: its count is {}", Host().Path(), count);
    if (!m_Prefab) throw engine::Error("{} has no template to spawn", Host().Path());
    for (int made = 0; made < count; ++made) {
        m_Objects.push_back(m_Prefab->Clone(m_Prefab->Position(), m_Prefab->Rotation()));
    }
}

void Spawner::OnFrame() {
    // The list is still empty if OnStart threw, and then there is nothing to pick.
    if (m_Objects.empty()) return;
    for (int toggle = 0; toggle < kTogglesPerFrame; ++toggle) {
        // Picks are independent, so a copy drawn twice in a frame ends as it began.
        Object& object = *engine::Random().Pick(m_Objects);
        object.SetActive(!object.IsActive());
    }
}

}  // namespace game
