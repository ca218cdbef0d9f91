/*
 * Puts the renderer found on the host into the first level of the host's LodGroup, keeping both in
 * fields.
 */
#include "game/tools/scene/add_lod.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "engine/render/lod_group.h"
#include "engine/render/renderer.h"

namespace game {

ENGINE_TYPE(AddLOD);

void AddLOD::Describe(Description<AddLOD>& type) {
    type.Field("LOD", &AddLOD::LOD).Field("render", &AddLOD::render).Method("AddLOD_0", &AddLOD::AddLOD_0);
}

void AddLOD::AddLOD_0() {
    LOD = Host().Find<engine::LodGroup>();
    if (!LOD) throw engine::Error("{} has no level-of-detail group", Host().Path());
    const Ref<engine::Renderer> renderer = Host().Find<engine::Renderer>();
    if (!renderer) throw engine::Error("{} has no renderer", Host().Path());
    // The first entry is replaced and further ones are kept, so they join the same level.
    if (render.empty()) render.resize(1);
    render.front() = renderer;
    std::vector<engine::LodLevel> levels = LOD->Levels;
    if (levels.empty()) throw engine::Error("the level-of-detail group of {} has no levels", Host().Path());
    // Replaces the level's earlier renderers. The change is made on a copy of the levels, which is
    // then assigned back whole; the other levels keep their content.
    levels.front().Renderers = render;
    LOD->Levels = std::move(levels);
}

}  // namespace game
