#include "sample/camera/camera_spots.h"

#include "engine/physics/colliders.h"
#include "game/camera_input/collision/collision_markers.h"
#include "game/camera_input/events/camera_event.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

constexpr Vec3 kBoardCentre{0, 1.9f, 0};
constexpr Vec3 kBoardSize{3.2f, 2.8f, 0.16f};

/// A plan of the blocks above a strip of sea, with a red dot on the square.
void ModelCityMap(MeshBuilder& mesh) {
    constexpr float kPitch = 0.27f;
    constexpr float kBlock = 0.21f;
    const auto spotOf = [](int column, int row) { return Vec3{(3.5f - column) * kPitch, (row - 3) * kPitch, 0}; };

    mesh.Paint(palette::kCream).Box({}, {2.9f, 2.5f, 0.02f});
    mesh.Paint(palette::kWater).Box({0, -1.12f, 0}, {2.9f, 0.26f, 0.03f});
    for (int row = 0; row < street_plan::kBlocksPerSide; ++row) {
        for (int column = 0; column < street_plan::kBlocksPerSide; ++column) {
            const bool isPark = column == 3 && row == 0;
            mesh.Paint(isPark ? palette::kGrass : palette::kSteel).Box(spotOf(column, row), {kBlock, kBlock, 0.03f});
        }
    }
    mesh.Paint(palette::kRed).Ellipsoid(spotOf(4, 0), {0.08f, 0.08f, 0.03f});
}

void ModelMapBoard(MeshBuilder& mesh) {
    mesh.Paint(palette::kNavy).BevelledBox(kBoardCentre, kBoardSize, 0.04f);
    mesh.BothSides([&] { mesh.Box({1.3f, 0.25f, 0}, {0.14f, 0.5f, 0.14f}); });
    for (const float turn : {0.0f, 180.0f}) {
        const Quat side = Quat::Euler(0, turn, 0);
        ModelCityMap(mesh.Push(kBoardCentre + side * Vec3{0, 0, kBoardSize.z / 2}, side));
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
    AddModel(board, SharedMesh("MapBoard", ModelMapBoard), SharedAsset<Material>("Materials/MapBoard", [](Material&) {}));
}

void AddLookout(Object& root) {
    constexpr float kHeight = 12;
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
