#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/core/ticking/slow_update_proc.h"

namespace game {

/// Divides the ground into square sectors, and keeps those around the camera active.
class SectorManager : public Component, public SceneInstance<SectorManager> {
public:
    /// Is given the sectors whose state changed.
    using SectorStatusChange = engine::Callback<const std::vector<int>&>;

    struct Coords {
        int x = 0;
        int z = 0;
    };

    static constexpr int kNoSector = -1;
    static constexpr float VelocityEpsilon = 0.1f;       ///< m/s; slower is standing still
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< m/s; faster adds the sectors ahead

    float SectorSize = 100;  ///< metres
    int SectorLineCount = 10;
    float SectorUpdateTime = 2;  ///< seconds, at rest
    float SectorUpdateTimeSpeedFactor = 0.2f;
    bool IsDebug = false;

    /// The viewer's position.
    Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return dynamicCenterVelocity.Length() > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }

    bool IsInActiveSector(Vec3 pos) const;
    /// Both give the active sectors and then the viewer's once more; the second appends.
    std::vector<int> GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(std::vector<int>& listToFil) const;

    void AddOnActivateListener(SectorStatusChange onChange) { activateSectors.Add(std::move(onChange)); }
    void AddOnDeactivateListener(SectorStatusChange onChange) { deactivateSectors.Add(std::move(onChange)); }

    /// Has the next update switch every sector off, and the one after it on again.
    void PlayerDieEvent() { refreshSectors = true; }

    // The grid. Sectors are numbered row by row from the start corner.

    int SectorCount() const { return SectorLineCount * SectorLineCount; }
    Vec3 StartPoint() const { return Host().Position() - HalfDiagonal(); }
    Vec3 EndPoint() const { return Host().Position() + HalfDiagonal(); }
    /// Logs an error for a position outside the grid.
    int GetSector(Vec3 pos) const;
    int SectorByCoords(int x, int z) const;
    Coords GetSectorCoords(int sector) const { return {sector % SectorLineCount, sector / SectorLineCount}; }
    Vec3 GetSectorCenter(int sector) const;
    /// Its neighbours inside the grid, and last the sector itself.
    std::vector<int> GetAroundSectors(int centerSector) const;
    float DistanceInSectors(int sector1, int sector2) const;

    static void Describe(Description<SectorManager>& type);

private:
    void OnCreate() override;
    void OnStep() override;

    void CheckGrid() const;
    Vec3 HalfDiagonal() const { return Vec3{1, 0, 1} * (SectorSize * SectorLineCount / 2); }
    void SectorStatusUpdate();
    void MeasureVelocity(Vec3 center);
    void MoveActiveSetTo(int sector);
    int SectorAhead(int sector) const;
    void DrawGrid() const;

    static constexpr float kFirstUpdateDelay = 1;  ///< seconds; later updates follow SectorUpdateTime

    engine::Event<const std::vector<int>&> activateSectors;
    engine::Event<const std::vector<int>&> deactivateSectors;
    SlowUpdateProc sectorUpdateProc{[this] { SectorStatusUpdate(); }, kFirstUpdateDelay};
    Ref<Object> dynamicWorldCenter;
    int viewerSector = 0;
    std::vector<int> activeSectors;
    std::vector<int> debugActiveSectors;
    std::vector<int> debugDeactiveSectors;
    Vec3 dynamicCenterVelocity;
    Vec3 dynamicWorldCenterOld;
    bool refreshSectors = false;
};

}  // namespace game
