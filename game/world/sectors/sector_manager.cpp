/*
 * Divides the world into a square grid of numbered sectors and keeps those around the viewer, by
 * default the main camera, active. SectorStatusUpdate measures the viewer's velocity, sets the
 * pace of the updates by it, and has MoveActiveSetTo work out a new set when the viewer enters
 * another sector. Listeners learn of the change through activateSectors and deactivateSectors,
 * which carry only the differences between the old set and the new.
 */
#include "game/world/sectors/sector_manager.h"

#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"

namespace game {
namespace {

/// The share of the heading along an axis above which the sector ahead lies one step that way.
constexpr float kAheadThreshold = 0.3f;
// Sector numbers then end at 999,999, well within an int.
constexpr int kMaxLineCount = 1000;

std::vector<int> Without(std::vector<int> sectors, const std::vector<int>& removed) {
    std::erase_if(sectors, [&](int sector) { return engine::Contains(removed, sector); });
    return sectors;
}

// A heading of (0.8, 0.6) gives a step along both axes, so the sector ahead is the diagonal one;
// (0.96, 0.28) gives a step along the first alone.
int StepAlong(float heading) {
    return std::abs(heading) > kAheadThreshold ? (heading > 0 ? 1 : -1) : 0;
}

}  // namespace

ENGINE_TYPE(SectorManager);

void SectorManager::Describe(Description<SectorManager>& type) {
    type.Field("SectorSize", &SectorManager::SectorSize)
        .Field("SectorLineCount", &SectorManager::SectorLineCount)
        .Field("SectorUpdateTime", &SectorManager::SectorUpdateTime)
        .Field("SectorUpdateTimeSpeedFactor", &SectorManager::SectorUpdateTimeSpeedFactor)
        .Field("IsDebug", &SectorManager::IsDebug)
        .Check(&SectorManager::CheckGrid);
}

void SectorManager::CheckGrid() const {
    if (SectorSize <= 0 || SectorLineCount < 1 || SectorLineCount > kMaxLineCount) {
        throw engine::Error("a sector grid needs a size above 0 and 1 to {} lines", kMaxLineCount);
    }
}

void SectorManager::OnCreate() {
    if (!RegisterIfFirst()) return;
    viewerSector = GetSector(DynamicWorldCenter());
    // The first set is filled in without raising activateSectors.
    activeSectors = GetAroundSectors(viewerSector);
    // The listeners are added only here, so IsDebug has to be set by now for the two debug lists
    // to fill.
    if (IsDebug) {
        activateSectors.Add(this, [this](const std::vector<int>& sectors) { debugActiveSectors = sectors; });
        deactivateSectors.Add(this, [this](const std::vector<int>& sectors) { debugDeactiveSectors = sectors; });
    }
}

void SectorManager::OnStep() {
    // A manager that did not become the instance stays idle.
    if (instance.Get() != this) return;
    sectorUpdateProc.ProceedOnFixedUpdate();
    if (IsDebug) DrawGrid();
}

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = engine::Camera::Main()->Host();
        // Both positions start out equal, so the first velocity is not a leap from the origin.
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

bool SectorManager::IsInActiveSector(Vec3 pos) const {
    const int sector = GetSector(pos);
    return sector == viewerSector || engine::Contains(activeSectors, sector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

// Appends to what the list already holds, so a caller that reuses one has to clear it first.
void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& listToFil) const {
    listToFil.insert(listToFil.end(), activeSectors.begin(), activeSectors.end());
    listToFil.push_back(viewerSector);
}

int SectorManager::GetSector(Vec3 pos) const {
    const Vec3 start = StartPoint();
    const Vec3 end = EndPoint();
    if (pos.x < start.x || pos.x > end.x || pos.z < start.z || pos.z > end.z) {
        Log::Error("Out of sector net for Position: ({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z);
        return kNoSector;
    }
    const Vec3 inSectors = (pos - start) / SectorSize;
    return SectorByCoords(engine::ToInt(inSectors.x), engine::ToInt(inSectors.z));
}

int SectorManager::SectorByCoords(int x, int z) const {
    const bool inside = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    // Numbers run along x first: with 10 lines, x 3 and z 2 give 23. Without the test, x 10 and z
    // 2 would give 30, which is the first sector of the next row.
    return inside ? x + z * SectorLineCount : kNoSector;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    const auto [x, z] = GetSectorCoords(sector);
    // The half moves from the sector's corner to its middle: coordinates 3 and 2 with a SectorSize
    // of 50 lie 175 and 125 from the start point.
    return StartPoint() + Vec3{x + 0.5f, 0, z + 0.5f} * SectorSize;
}

// Gives the centre and its neighbours, the centre last: 9 sectors inside a grid of 3 or more
// lines, 6 at an edge and 4 in a corner. A number outside the grid gives an empty list.
std::vector<int> SectorManager::GetAroundSectors(int centerSector) const {
    if (centerSector < 0 || centerSector >= SectorCount()) return {};
    const auto [x, z] = GetSectorCoords(centerSector);
    std::vector<int> around;
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            const int neighbour = SectorByCoords(x + dx, z + dz);
            if (neighbour != kNoSector && neighbour != centerSector) around.push_back(neighbour);
        }
    }
    around.push_back(centerSector);
    return around;
}

float SectorManager::DistanceInSectors(int sector1, int sector2) const {
    const Coords a = GetSectorCoords(sector1);
    const Coords b = GetSectorCoords(sector2);
    // Measured in a straight line, so a diagonal neighbour is about 1.41 away, not 1.
    return Vec2{static_cast<float>(a.x - b.x), static_cast<float>(a.z - b.z)}.Length();
}

void SectorManager::SectorStatusUpdate() {
    const Vec3 center = DynamicWorldCenter();
    // Comes first because both the update time and the choice of the sector ahead use the
    // velocity.
    MeasureVelocity(center);
    // A faster viewer is looked at more often: with a SectorUpdateTime of 1, a factor of 0.1 and
    // 20 m/s, the next time is 1 / 3 s. The added 1 keeps the divisor from being 0 at rest.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (dynamicCenterVelocity.Length() * SectorUpdateTimeSpeedFactor + 1));

    const int sector = GetSector(center);
    if (activeSectors.empty() || sector != viewerSector) MoveActiveSetTo(sector);
    // A refresh switches the whole set off and leaves it empty, which makes the next update call
    // MoveActiveSetTo and switch all of it on again.
    if (std::exchange(refreshSectors, false)) {
        deactivateSectors.Raise(activeSectors);
        activeSectors.clear();
    }
    dynamicWorldCenterOld = center;
}

void SectorManager::MeasureVelocity(Vec3 center) {
    const float elapsed = sectorUpdateProc.DeltaTime();
    // Height is left out, as the grid is flat, and no elapsed time gives zero instead of a
    // division by 0.
    const Vec3 velocity = elapsed > 0 ? (center - dynamicWorldCenterOld).Flat() / elapsed : Vec3::Zero();
    dynamicCenterVelocity = velocity.Length() < VelocityEpsilon ? Vec3::Zero() : velocity;
}

void SectorManager::MoveActiveSetTo(int sector) {
    std::vector<int> wanted = GetAroundSectors(sector);
    if (IsExtraSectors() && sector != kNoSector) {
        // Well inside the grid, a step along one axis adds 3 sectors to the 9 and a diagonal step
        // adds 5. The heading counts as it is at this moment; a later turn within the same sector
        // changes nothing.
        for (const int ahead : GetAroundSectors(SectorAhead(sector))) engine::AddUnique(wanted, ahead);
    }
    // Skipped during a refresh, since the caller switches the new set off right afterwards.
    if (!refreshSectors) activateSectors.Raise(Without(wanted, activeSectors));
    deactivateSectors.Raise(Without(activeSectors, wanted));
    // Replaced only after both events, whose lists are differences from the old set. A listener
    // that asks for the active sectors during them still gets the old ones.
    activeSectors = std::move(wanted);
    viewerSector = sector;
}

int SectorManager::SectorAhead(int sector) const {
    const Vec3 heading = dynamicCenterVelocity.Normalized();
    const auto [x, z] = GetSectorCoords(sector);
    return SectorByCoords(x + StepAlong(heading.x), z + StepAlong(heading.z));
}

void SectorManager::DrawGrid() const {
    const auto outline = [this](int sector, Vec3 share, Color color) {
        // Each box lasts for one step, so the grid has to be drawn again in every step.
        engine::DebugDraw::Box(GetSectorCenter(sector), share * SectorSize, {}, color, Time::kStep);
    };
    for (int sector = 0; sector < SectorCount(); ++sector) outline(sector, {1, 0, 1}, Color::Green());
    for (const int sector : debugActiveSectors) outline(sector, Vec3::One(), Color::Green().WithAlpha(0.5f));
    for (const int sector : debugDeactiveSectors) outline(sector, Vec3::One(), Color::Red().WithAlpha(0.5f));
    for (const int sector : activeSectors) outline(sector, Vec3{1, 0.05f, 1} * 0.95f, Color::Magenta());
}

}  // namespace game
