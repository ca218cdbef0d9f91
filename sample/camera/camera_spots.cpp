/*
 * Builds two spots under one root: a map board that can fade out of the camera's way, and an
 * invisible volume above the tower that makes the camera back off. The board's picture is computed
 * cell by cell from the street plan and set into the frame once for each side. Frame, picture and
 * collider all take their place from the same centre and size, so they stay aligned when either
 * changes.
 */
#include "sample/camera/camera_spots.h"

#include "engine/physics/colliders.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/camera_input/events/camera_event.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

constexpr Vec3 kBoardCentre{0, 2, 0};
constexpr Vec3 kBoardSize{2.6f, 2.8f, 0.12f};

/// Streets have the even numbers and blocks the odd ones; the row below the first street is the sea.
Color MapColor(int column, int row) {
    // The sea is tested first, or the even columns of row -1 would come out as streets.
    if (row < 0) return palette::kWater;
    if (column % 2 == 0 || row % 2 == 0) return palette::kCream;
    if (row == 1 && column == 7) return palette::kGrass;
    return row == 1 && column == 9 ? palette::kRed : palette::kSteel;
}

/// A mosaic without overlaps, since every layer would dim the view once more when the board fades.
void ModelCityMap(MeshBuilder& mesh) {
    constexpr int kCells = 2 * street_plan::kBlocksPerSide + 1;
    constexpr float kStreetShare = 0.25f;
    // Maps a cell to its near edge, counted in blocks: cells 0, 1, 2 and 3 start at 0, 0.25, 1 and
    // 1.25, so a street takes a quarter and a block the rest. The sea's row is one whole unit
    // deep.
    const auto edge = [](int cell) { return cell < 0 ? -1 : cell / 2 + (cell % 2) * kStreetShare; };
    const auto corner = [&](int column, int row) {
        const Vec2 share{InverseLerp(edge(0), edge(kCells), edge(column)),
                         InverseLerp(edge(-1), edge(kCells), edge(row))};
        return Vec3::FromXY(Scale(share - Vec2::One() / 2, kBoardSize.XY()));
    };
    for (int row = -1; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            mesh.Paint(MapColor(column, row));
            mesh.Face(
                {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row)});
        }
    }
}

void ModelMapBoard(MeshBuilder& mesh) {
    const Vec3 top = kBoardCentre + kBoardSize.WithZ(0) / 2;
    const Vec3 bottom = top.WithY(top.y - kBoardSize.y);
    mesh.Paint(palette::kNavy).BothSides([&] {
        mesh.Beam(top.WithY(0), top, kBoardSize.z)
            .Beam(top.WithX(0), top, kBoardSize.z)
            .Beam(bottom.WithX(0), bottom, kBoardSize.z);
    });
    // Turned rather than mirrored, the back shows the same map the right way round.
    for (const float turn : {0.0f, 180.0f}) {
        ModelCityMap(mesh.Push(kBoardCentre, Quat::Euler(0, turn, 0)));
        mesh.Pop();
    }
}

void AddMapBoard(Object& root) {
    Object& board = root.CreateChild("MapBoard", kMapBoard.Position, kMapBoard.Rotation());
    board.SetLayer(layers::kComplexStatic);
    board.Add<TransparentCollision>();
    auto& collider = board.Add<BoxCollider>();
    collider.SetCenter(kBoardCentre);
    collider.SetSize(kBoardSize);
    // Fading changes the material, so the board has one of its own.
    AddModel(board, SharedMesh("MapBoard", ModelMapBoard),
             SharedAsset<Material>("Materials/MapBoard", [](Material&) {}));
}

void AddLookout(Object& root) {
    constexpr float kHeight = 12;
    // Half the height plus 0.5 makes the volume reach from 0.5 to 12.5 above the roof's spot.
    Object& volume = root.CreateChild("TowerLookout", places::kTowerRoof.Position + Vec3::Up() * (kHeight / 2 + 0.5f));
    volume.SetLayer(layers::kIgnoreRays);
    auto& trigger = volume.Add<BoxCollider>();
    trigger.SetSize({places::kTowerWidth - 6, kHeight, places::kTowerWidth - 6});
    trigger.SetTrigger(true);

    auto& event = volume.Add<CameraEvent>();
    event.Type = CameraEvent::EventType::ConfigParam;
    event.StringParam0 = "Distance";
    event.ConfigParamValueType = camera::ConfigValue::Range;
    event.ConfigParamFloat = kLookoutDistance;
    event.SmoothFloatParams = event.RestoreOnExit = true;
    event.SmoothTimeout = 1.5f;
}

}  // namespace

void AddCameraSpots() {
    Object& root = Object::Create("CameraSpots");
    AddMapBoard(root);
    AddLookout(root);
}

}  // namespace sample
