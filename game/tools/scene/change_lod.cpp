/*
 * Collects LodGroup components from people templates in two steps: LoadPrefab fills listNPC from
 * the resource folder, then LoadLOD walks those objects and fills lodGroups.
 */
#include "game/tools/scene/change_lod.h"

#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "engine/render/lod_group.h"

namespace game {

ENGINE_TYPE(ChangeLOD);

void ChangeLOD::Describe(Description<ChangeLOD>& type) {
    type.Field("listNPC", &ChangeLOD::listNPC)
        .Field("lodGroups", &ChangeLOD::lodGroups)
        .Field("ratingLod", &ChangeLOD::ratingLod)
        .Method("LoadPrefab", &ChangeLOD::LoadPrefab)
        .Method("LoadLOD", &ChangeLOD::LoadLOD)
        .Method("ChangeRateLOD", &ChangeLOD::ChangeRateLOD);
}

void ChangeLOD::LoadPrefab() {
    listNPC.clear();
    for (const std::string& path : engine::Resources::InFolder(kPeopleFolder)) {
        // Paths that yield no object are skipped, so the list holds no empty reference, which
        // LoadLOD counts on when it asks each person for its children.
        if (const Ref<Object> person = engine::Resources::Find<Object>(path)) listNPC.push_back(person);
    }
}

void ChangeLOD::LoadLOD() {
    for (const Ref<Object>& person : listNPC) {
        for (const Ref<Object>& child : person->Children()) {
            for (const Ref<Object>& grandchild : child->Children()) {
                if (const Ref<engine::LodGroup> group = grandchild->Find<engine::LodGroup>())
                    lodGroups.push_back(group);
            }
        }
    }
    // The total includes groups from earlier runs, because lodGroups is added to and not emptied.
    Log::Info("{} level-of-detail groups gathered", lodGroups.size());
}

}  // namespace game
