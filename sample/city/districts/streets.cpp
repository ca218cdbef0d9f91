#include "sample/city/districts/streets.h"

#include "engine/render/texture.h"
#include "sample/city/parts/canvas.h"
#include "sample/city/street_plan.h"

namespace sample {
namespace {

using namespace street_plan;

constexpr float kCitySide = kBlocksPerSide * kBlockPitch;
constexpr float kPaintLift = 0.012f;
constexpr float kPavingRepeat = 10;  ///< metres covered by the picture of the slabs
constexpr Color kRoadPaint = palette::kWhite.Shaded(0.93f);

Material& PavingMaterial() {
    const auto paint = [](Texture& texture) {
        constexpr int kSide = 512;
        constexpr float kSlab = 64;
        texture.Resize(kSide, kSide);
        Canvas canvas(texture.Picture(), {0, 0, kSide, kSide});
        canvas.Fill(Color::White().Shaded(0.84f));
        RandomStream random;
        for (float y = 0; y < kSide; y += kSlab) {
            for (float x = 0; x < kSide; x += kSlab) {
                canvas.Fill({x + 1, y + 1, kSlab - 2, kSlab - 2}, Color::White().Shaded(random.Range(0.93f, 1.0f)));
            }
        }
    };
    return SharedAsset<Material>("Materials/Paving", [&](Material& material) {
        material.Values.Slot().Texture = SharedAsset<Texture>("Textures/Paving", paint);
    });
}

void Pave(MeshBuilder& mesh, Rect area) {
    const auto corner = [](float x, float z) { return Vec3{x, kKerbHeight, z}; };
    mesh.Picture(corner(area.x, area.y), corner(area.x, area.Top()), corner(area.Right(), area.Top()),
                 corner(area.Right(), area.y),
                 Rect::FromMinMax(area.Min() / kPavingRepeat, area.Max() / kPavingRepeat));
}

void ModelPaving(MeshBuilder& mesh) {
    mesh.Paint(palette::kPavement);
    const Vec2 half = Vec2::One() * (kBlockPitch / 2 - kKerbOffset);
    for (int row = 0; row < kBlocksPerSide; ++row) {
        for (int column = 0; column < kBlocksPerSide; ++column) {
            const Vec2 centre = BlockCentre(column, row).XZ();
            Pave(mesh, Rect::FromMinMax(centre - half, centre + half));
        }
    }
    const Rect ring = OuterKerbs();
    Pave(mesh, {ring.x - kPavementWidth, ring.y, kPavementWidth, ring.height + kPavementWidth});
    Pave(mesh, {ring.Right(), ring.y, kPavementWidth, ring.height + kPavementWidth});
    Pave(mesh, {ring.x, ring.Top(), ring.width, kPavementWidth});
    Pave(mesh.Paint(Lerp(palette::kPavement, palette::kSand, 0.6f)),
         Rect::FromMinMax({-kWorldHalfSize, kQuayZ}, {kWorldHalfSize, ring.y}));
}

/// From a junction's centre along +z: the crossing, and the line at which arriving traffic stops.
void PaintApproach(MeshBuilder& mesh) {
    mesh.Paint(kRoadPaint);
    for (float x = -5.4f; x < 5.5f; x += 1.2f) mesh.Tile({x, kPaintLift, kWalkOffset}, {0.6f, kCrossingWidth});
    mesh.Tile({-kKerbOffset / 2, kPaintLift, kStopLineOffset}, {kKerbOffset - 0.8f, 0.4f});
}

/// From one junction's centre along +z to the next.
void ModelStreet(MeshBuilder& mesh, RandomStream& random) {
    constexpr float kMiddle = kBlockPitch / 2, kMarked = kBlockPitch - 2 * kStopLineOffset - 2;
    constexpr float kLength = kBlockPitch - 2 * kKerbOffset, kParkingWidth = kKerbOffset - kLaneWidth;
    constexpr int kDashes = 9;
    mesh.Paint(palette::kAsphalt).Tile({0, 0, kMiddle}, {2 * kLaneWidth, kLength});
    mesh.BothSides([&] {
        mesh.Paint(palette::kAsphalt.Shaded(1.07f))
            .Tile({kLaneWidth + kParkingWidth / 2, 0, kMiddle}, {kParkingWidth, kLength});
        mesh.Paint(kRoadPaint).Tile({kLaneWidth + 0.15f, kPaintLift, kMiddle}, {0.13f, kMarked});
    });
    mesh.Paint(palette::kYellow);
    for (int dash = 0; dash < kDashes; ++dash) {
        mesh.Tile({0, kPaintLift, kMiddle + (dash - kDashes / 2) * kMarked / kDashes}, {0.18f, 3.2f});
    }
    mesh.Paint(palette::kAsphalt.Shaded(0.72f))
        .Disc({random.Chance(0.5f) ? -1.9f : 1.9f, kPaintLift, random.Range(16.0f, 36.0f)}, 0.45f, 8);
    mesh.Paint(palette::kAsphalt.Shaded(0.92f))
        .Tile({random.Chance(0.5f) ? -2.0f : 2.0f, kPaintLift, random.Range(44.0f, 62.0f)},
              {random.Range(1.2f, 2.4f), random.Range(2.0f, 6.0f)});
}

/// One row of junctions, with the streets that leave them northwards and eastwards.
void ModelRow(MeshBuilder& mesh, std::span<const Junction> junctions) {
    RandomStream random(static_cast<uint64_t>(RoundToInt(junctions.front().Centre.z)));
    for (const auto& [centre, arms] : junctions) {
        mesh.Paint(palette::kAsphalt).Tile(centre, Vec2::One() * 2 * kKerbOffset);
        for (const Vec3 arm : arms) {
            mesh.Push(centre, Quat::LookRotation(arm));
            if (arms.size() > 2) PaintApproach(mesh);
            if (arm.x + arm.z > 0) ModelStreet(mesh, random);
            mesh.Pop();
        }
    }
}

void AddFlatModel(Object& parent, const std::string& name, const std::function<void(MeshBuilder&)>& model,
                  Material& material) {
    AddModel(parent.CreateChild(name), SharedMesh("City/" + name, model), material).Shadow = ShadowCasting::None;
}

}  // namespace

void BuildStreets(Object& city) {
    Object& streets = city.CreateChild("Streets");
    AddFlatModel(streets, "Paving", ModelPaving, PavingMaterial());
    const std::vector<Junction> junctions = Junctions();
    for (int row = 0; row <= kBlocksPerSide; ++row) {
        const auto inRow = std::span(junctions).subspan(row * (kBlocksPerSide + 1), kBlocksPerSide + 1);
        AddFlatModel(
            streets, fmt::format("Street{}", row), [&](MeshBuilder& mesh) { ModelRow(mesh, inRow); },
            materials::Painted());
    }

    constexpr float kDepth = 10, kReach = kCitySide / 2 + kKerbOffset;
    Site site(streets, "Ground", Vec3::FromXZ(OuterKerbs().Center()));
    site.Solid({0, -kDepth / 2, 0}, {2 * kReach + 2, kDepth, 2 * kReach + 2}, layers::kTerrain);
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        site.At({}, heading, [&] { site.At({0, kKerbHeight, kReach}, 0, [&] { AddKerb(site, 2 * kReach); }); });
    }
    site.Finish();
}

void AddKerb(Site& site, float length) {
    constexpr float kStoneWidth = 0.3f, kLift = 0.01f, kRampLength = 0.45f;
    const float half = length / 2;
    site.Shell.Paint(palette::kWhite.Shaded(0.88f))
        .Tile({0, kLift, kStoneWidth / 2}, {length, kStoneWidth})
        .Face({{-half - 0.06f, -kKerbHeight, -0.06f},
               {-half, kLift, 0},
               {half, kLift, 0},
               {half + 0.06f, -kKerbHeight, -0.06f}});
    // People and wheels meet a short ramp where the eye sees a step.
    site.Slope({0, -kKerbHeight, -kRampLength}, {}, length, kKerbHeight * 2);
}

}  // namespace sample
