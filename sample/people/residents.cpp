/*
 * Places respawn points for people who stay put. A fixed table covers the square and the yard,
 * with positions given as offsets from a centre so that a group moves along with its place. Then
 * each chat spot gets two civilians who face each other. All the points hang under one parent
 * object and refer to shared NPC templates.
 */
#include "sample/people/residents.h"

#include "engine/reflect/enum.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/city/places.h"
#include "sample/people/npcs.h"

namespace sample {
namespace {

struct Resident {
    NpcRole Role;
    int Look;
    Spot Place;
};

constexpr Spot OnSquare(float east, float north, float heading) {
    return {street_plan::BlockCentre(4, 0) + Vec3{east, 0, north}, heading};
}

constexpr Spot InYard(float east, float north, float heading) {
    return {places::kGangCorner.Position + Vec3{east, 0, north}, heading};
}

/// The officer is out of earshot of the weapons by the start, so that they can be tried in peace.
constexpr Resident kResidents[] = {
    {NpcRole::Civilian, 0, OnSquare(-6.5f, -17, 20)}, {NpcRole::Civilian, 1, OnSquare(-6, -15.6f, 200)},
    {NpcRole::Civilian, 2, OnSquare(9, 20, 0)},       {NpcRole::Civilian, 3, OnSquare(2, 15, 250)},
    {NpcRole::Officer, 0, OnSquare(19, -10, 270)},    {NpcRole::Gangster, 0, InYard(0, 0, 270)},
    {NpcRole::Gangster, 1, InYard(4.6f, 7, 50)},      {NpcRole::Gangster, 2, InYard(-5.5f, -7, 235)},
};

// Only gangsters are spawned as guards.
void AddPoint(Object& parent, const Resident& resident) {
    const auto& [role, look, place] = resident;
    auto& point = parent.CreateChild(EnumName(role) + "Point", place.Position, place.Rotation()).Add<ObjectRespawner>();
    point.ObjectPrefab = NpcTemplate(role, look);
    point.ObjectType = RespawnedObjectType::Entity;
    point.SpawnGuardNpc = role == NpcRole::Gangster;
}

}  // namespace

void AddResidents() {
    constexpr float kTalkingDistance = 1.3f;
    Object& residents = Object::Create("Residents");
    for (const Resident& resident : kResidents) AddPoint(residents, resident);

    int people = 0;
    // Counts on through all the chats and wraps round at the number of civilian looks. The two in
    // a pair take consecutive looks, so they differ as long as there is more than one.
    const auto nextLook = [&] { return people++ % Count(LooksOf(NpcRole::Civilian)); };
    for (const Spot& spot : places::kChats) {
        AddPoint(residents, {NpcRole::Civilian, nextLook(), spot});
        // The partner stands 1.3 m along the first one's heading and is turned by 180 degrees: if
        // one faces 20, the other faces 200.
        AddPoint(residents, {NpcRole::Civilian, nextLook(), {spot.Ahead(kTalkingDistance), spot.Heading + 180}});
    }
}

}  // namespace sample
