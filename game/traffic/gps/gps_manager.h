#pragma once

#include "game/core/bases/scene_instance.h"
#include "game/traffic/gps/gps_calculator.h"
#include "game/traffic/gps/gps_line.h"

namespace game {

/// Draws driving routes from the player to the marked quest's target and to the point that the player set on the
/// map, finding them anew when the player has moved far enough.
class GPSManager : public Component, public SceneInstance<GPSManager> {
public:
    using GPSLine = game::GPSLine;

    /// Metres from the user mark, taken at height 0, at which it counts as reached.
    static constexpr float UserMarkArrivalDistance = 20;

    bool UseAdvancedLogic = false;  ///< end routes where the roads pass nearest, not on road points
    float rerenderThreshold = 5;    ///< metres that the player moves before a route is found anew
    float timeStep = 0.5f;          ///< seconds between checks
    GPSLine qwestLine;
    GPSLine userMarkLine;

    /// Raised when the user mark is dropped, on arrival or on request, so that the map can clear its mark.
    engine::Event<> UserMarkDeleted;

    /// Logs an error, and gives nothing, when there is none.
    static Ref<GPSManager> Instance();

    /// The road map, and its points by sector as the traffic manager bucketed them.
    void Init(const SectorToRoadMapPoints& sectorToRoadMapPoints, const RoadMap& map);
    /// Buckets the map's points itself.
    void Init(const RoadMap& map);
    bool Inited() const { return inited; }
    const GPSCalculator& Calculator() const { return calculator; }

    void SetQwestPointPosition(Vec3 newPos) { SetPointPosition(newPos, qwestLine); }
    void SetUserMarkPointPosition(Vec3 newPos) { SetPointPosition(newPos, userMarkLine); }
    void DeleteQwestPoint() { DeletePoint(qwestLine); }
    void DeleteUserMarkPoint();
    /// Drops the user mark, as when the player reaches it.
    void RemoveUserMarkChecking();
    void EnableGPS(bool enable);
    /// Logs the road point nearest to the player, and the nearest point of its road.
    void GetNearestPointOnClick();

    static void Describe(Description<GPSManager>& type);

private:
    void OnCreate() override;
    void OnEnable() override { recalculateTimer = 0; }
    void OnFrame() override;

    void SetPointPosition(Vec3 newPos, GPSLine& line);
    void DeletePoint(GPSLine& line);
    void RecalculateGPSLineIfRequired(GPSLine& line, float moved, Vec3 playerPos);
    static Ref<Object> PlayerObject();
    GPSCalculator::SectorGrid Grid() const;

    GPSCalculator calculator;
    float recalculateTimer = 0;  ///< seconds since the last check
    Vec3 lastRerenderPlayerPos;  ///< shared by both lines
    bool inited = false;
    bool checkingUserMark = false;  ///< the user route is shown and watched for arrival
};

}  // namespace game
