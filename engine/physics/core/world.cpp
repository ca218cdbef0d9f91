// What the world holds, and how it is changed between steps. The step itself is in world_step.cpp.
#include "engine/physics/core/world.h"

#include <utility>

#include "engine/physics/core/link.h"
#include "engine/physics/core/solid.h"
#include "engine/physics/core/tyre.h"

namespace engine::physics {

void World::Add(Solid& solid) {
    solid.InWorld = true;
    // Comes after InWorld is set, as Wake ignores a solid outside the world.
    Wake(solid);
}

void World::Remove(Solid& solid) {
    // Takes the solid off `awake_`; once InWorld is cleared, no later Wake can list it again.
    PutToSleep(solid);
    solid.InWorld = false;
}

void World::Teleport(Solid& solid, const btTransform& origin) {
    solid.SetOrigin(origin);
    Wake(solid);
    for (Volume* volume : solid.Volumes) {
        broadPhase_.Move(*volume);
        // A kinematic solid is never gathered into an island, so the step would not wake what
        // rests on it.
        if (!solid.IsDynamic()) WakeNeighbours(*volume);
    }
}

void World::SetMass(Solid& solid, btScalar mass, const MassLayout& layout, const btVector3& freeAxes) {
    solid.SetMass(mass, layout, freeAxes);
    // Wake tests the new mass, so a kinematic solid given one joins `awake_` here. One that drops
    // to 0 stays listed, and the step passes over it.
    Wake(solid);
}

void World::Wake(Solid& solid) {
    // Restarts the wait for sleep even if the solid is already awake.
    solid.StillTime = 0;
    if (solid.Awake || !solid.InWorld || !solid.IsDynamic()) return;
    solid.Awake = true;
    awake_.push_back(&solid);
}

void World::PutToSleep(Solid& solid) {
    solid.Halt();
    for (Tyre* tyre : solid.Tyres) tyre->Spin = 0;
    if (std::exchange(solid.Awake, false)) std::erase(awake_, &solid);
}

void World::WakeNeighbours(const Volume& volume) {
    for (const Pair* pair : volume.Pairs) {
        const Volume& other = pair->OtherThan(volume);
        if (!other.Carrier || pair->IsTrigger) continue;
        // Touching still holds for a neighbour that the volume has just been moved away from, when
        // their bounds no longer meet.
        if (pair->Touching || Intersect(volume.Bounds, other.Bounds)) Wake(*other.Carrier);
    }
}

void World::Add(Volume& volume) {
    broadPhase_.Add(volume);
    if (!volume.Carrier) return;
    volume.Carrier->Volumes.push_back(&volume);
    if (!volume.IsTrigger) Wake(*volume.Carrier);
}

void World::Remove(Volume& volume) {
    // Needs the volume's pairs, so it runs before the broad phase lets go of them.
    WakeNeighbours(volume);
    broadPhase_.Remove(volume);
    if (!volume.Carrier) return;
    std::erase(volume.Carrier->Volumes, &volume);
    if (!volume.IsTrigger) Wake(*volume.Carrier);
}

void World::Remount(Volume& volume, const btTransform& mount) {
    volume.Mount = mount;
    broadPhase_.Move(volume);
    if (volume.IsTrigger) return;
    // Points are remembered relative to the body, where they no longer lie.
    for (Pair* pair : volume.Pairs) narrowPhase_.Forget(*pair);
    WakeNeighbours(volume);
    if (volume.Carrier) Wake(*volume.Carrier);
}

void World::Reshape(Volume& volume, Geometry geometry) {
    // Done while the old geometry is in place; Remount forgets only after the swap, and not for
    // triggers.
    for (Pair* pair : volume.Pairs) narrowPhase_.Forget(*pair);
    volume.Geometry = std::move(geometry);
    Remount(volume, volume.Mount);
}

void World::Refilter(Volume& volume) {
    // Goes by the pairs made under the old layer, so that a solid about to lose its support wakes.
    WakeNeighbours(volume);
    broadPhase_.Refilter(volume);
    if (volume.Carrier) Wake(*volume.Carrier);
}

void World::Add(Link& link) {
    link.Own().Links.push_back(&link);
    if (link.Other()) link.Other()->Links.push_back(&link);
    Refilter(link);
}

void World::Remove(Link& link) {
    std::erase(link.Own().Links, &link);
    if (link.Other()) std::erase(link.Other()->Links, &link);
    Refilter(link);
}

void World::Refilter(Link& link) {
    // A pair between the linked solids has a volume on each side, so going through one side's
    // reaches them all.
    for (Volume* volume : link.Own().Volumes) broadPhase_.Refilter(*volume);
    Wake(link.Own());
    if (link.Other()) Wake(*link.Other());
}

}  // namespace engine::physics
