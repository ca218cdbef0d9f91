/*
 * Lends out copies of a template and takes them back by hiding them. InitObject takes the first
 * inactive copy in the template's list and clones only when it finds none, while DestroyObject
 * starts a routine that hides the object after its delay.
 */
#include "game/player/skills/vorn_pool_manager.h"

#include <algorithm>

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(vornPoolManager);

Object& vornPoolManager::InitObject(Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    std::vector<Ref<Object>>& copies = pool[original];
    // An empty reference is passed over, but its entry stays in the list.
    const auto free = std::ranges::find_if(copies, [](const Ref<Object>& copy) { return copy && !copy->IsActive(); });
    if (free == copies.end()) return *copies.emplace_back(original.Clone(position, rotation, parent));
    Object& copy = **free;
    copy.SetPose(position, rotation);
    // Without a parent given, a reused copy stays under the one it had.
    if (parent) copy.SetParent(parent);
    copy.SetActive(true);
    return copy;
}

void vornPoolManager::DestroyObject(Object& object, float time) {
    StartRoutine(DestroyObj(object, time));
}

Routine vornPoolManager::DestroyObj(Ref<Object> object, float time) {
    if (time != 0) co_await engine::Seconds(time);
    // The object may have gone while the routine waited.
    if (object) object->SetActive(false);
}

}  // namespace game
