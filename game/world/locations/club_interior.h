#pragma once

#include <vector>

#include "game/core/ticking/slow_update_proc.h"
#include "game/world/locations/location_interfaces.h"

namespace game {

class LocationInfo;
class MapOfInterestPoints;
class TriggerPoint;

/// The inside of the club, in its own scene: the hero's way in and out, and the visitors that fill it.
class ClubInterior : public Component, public ILocationInterior {
public:
    std::vector<Ref<Object>> visitorPrefabs;
    std::vector<Ref<Object>> spawnPoints;  ///< filled in order
    int MaxStaticVisitors = 0;
    int MaxDynamicVisitors = 0;  ///< kept for designers; walkers come from the templates
    Ref<Object> enterPoint;
    Ref<TriggerPoint> triggerPoint;  ///< the way out
    Ref<game::LocationInfo> locationInfo;
    Ref<game::MapOfInterestPoints> mapOfInterestPoints;
    LayerMask CollisionDetectionLayes;

    std::vector<Ref<Object>> spawnedNpcs;  ///< the visitors placed
    int currentStaticVisitors = 0;

    Ref<Object> GetEnterPoint() const override { return enterPoint; }
    Ref<Object> GetRandomPrefab() const;
    Vec3 GetRandomStartPoint() const;
    void SpawnStaticVisitor(const Object& spawnPoint);
    void OnPlayerExit();

    static void Describe(Description<ClubInterior>& type);

private:
    static constexpr float kPlacementSeconds = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void PlaceNextVisitor();
    void ForgetVisitor(Object& visitor);

    SlowUpdateProc slowUpdateProc{[this] { PlaceNextVisitor(); }, kPlacementSeconds};
};

}  // namespace game
