/*
 * Turns the street plan into the visible ground of the city and the solid ground under its
 * streets. BuildStreets lays one paving mesh and one asphalt mesh, then a set of markings at each
 * junction, and ends with a ground slab edged by four kerbs. Meshes and materials are fetched by
 * name, so whatever changes a model's shape has to be part of its name. AddKerb is also open to
 * other builders and works in whatever frame the site has at the time.
 */
#include "sample/city/districts/streets.h"

#include "engine/render/texture.h"
#include "sample/city/parts/canvas.h"
#include "sample/city/street_plan.h"

namespace sample {
namespace {

using namespace street_plan;

constexpr float kCitySide = kBlocksPerSide * kBlockPitch;
// Holds the paint 12 mm above the asphalt; in the same plane the two would flicker.
constexpr float kPaintLift = 0.012f;
constexpr float kPavingRepeat = 10;  ///< metres covered by the picture of the slabs
constexpr float kMarkingsRange = 260;
constexpr Color kRoadPaint = palette::kWhite.Shaded(0.93f);

Material& PavingMaterial() {
    const auto paint = [](Texture& texture) {
        constexpr int kSide = 512;
        // Eight slabs to a side, so with a repeat of 10 m a slab measures 1.25 m.
        constexpr float kSlab = 64;
        texture.Resize(kSide, kSide);
        Canvas canvas(texture.Picture(), {0, 0, kSide, kSide});
        // This darker ground stays visible as the joints once the slabs are painted over it.
        // Shades of white leave the colour to the mesh's paint.
        canvas.Fill(Color::White().Shaded(0.84f));
        RandomStream random;
        for (float y = 0; y < kSide; y += kSlab) {
            for (float x = 0; x < kSide; x += kSlab) {
                // One pixel is left free on all four sides, so neighbours share a joint of two
                // pixels, about 4 cm. The same holds across the picture's edge, which hides the
                // repeat.
                canvas.Fill({x + 1, y + 1, kSlab - 2, kSlab - 2}, Color::White().Shaded(random.Range(0.93f, 1.0f)));
            }
        }
    };
    return SharedAsset<Material>("Materials/Paving", [&](Material& material) {
        material.Values.Slot().Texture = SharedAsset<Texture>("Textures/Paving", paint);
    });
}

// Picture coordinates come from the position itself, so x = 25 reads the picture at 2.5. Areas
// that touch therefore continue one pattern of slabs without a seam.
void Pave(MeshBuilder& mesh, Rect area) {
    const auto corner = [](float x, float z) { return Vec3{x, kKerbHeight, z}; };
    mesh.Picture(corner(area.x, area.y), corner(area.x, area.Top()), corner(area.Right(), area.Top()),
                 corner(area.Right(), area.y),
                 Rect::FromMinMax(area.Min() / kPavingRepeat, area.Max() / kPavingRepeat));
}

void ModelPaving(MeshBuilder& mesh) {
    mesh.Paint(palette::kPavement);
    // Half a block's paving: half the pitch less the kerb's distance from the street's middle.
    // What remains between two blocks is the street, two kerb offsets wide.
    const Vec2 half = Vec2::One() * (kBlockPitch / 2 - kKerbOffset);
    for (int row = 0; row < kBlocksPerSide; ++row) {
        for (int column = 0; column < kBlocksPerSide; ++column) {
            const Vec2 centre = BlockCentre(column, row).XZ();
            Pave(mesh, Rect::FromMinMax(centre - half, centre + half));
        }
    }
    const Rect ring = OuterKerbs();
    // The side strips run one pavement width past the ring's top and fill the corners, so the top
    // strip needs no more than the ring's own width.
    Pave(mesh, {ring.x - kPavementWidth, ring.y, kPavementWidth, ring.height + kPavementWidth});
    Pave(mesh, {ring.Right(), ring.y, kPavementWidth, ring.height + kPavementWidth});
    Pave(mesh, {ring.x, ring.Top(), ring.width, kPavementWidth});
    Pave(mesh.Paint(Lerp(palette::kPavement, palette::kSand, 0.6f)),
         Rect::FromMinMax({-kWorldHalfSize, kQuayZ}, {kWorldHalfSize, ring.y}));
}

/// From a junction's centre along +z: the crossing, and the line at which arriving traffic stops.
void PaintApproach(MeshBuilder& mesh) {
    mesh.Paint(kRoadPaint);
    // Ten bars from -5.4 to 5.4. The bound of 5.5 leaves room for rounding in the repeated sum,
    // which could otherwise drop the last bar.
    for (float x = -5.4f; x < 5.5f; x += 1.2f) mesh.Tile({x, kPaintLift, kWalkOffset}, {0.6f, kCrossingWidth});
    // Covers the -x half alone, where traffic comes towards the junction, and stops 0.4 m short of
    // the kerb and of the middle.
    mesh.Tile({-kKerbOffset / 2, kPaintLift, kStopLineOffset}, {kKerbOffset - 0.8f, 0.4f});
}

/// From one junction's centre along +z to the next.
void PaintStreet(MeshBuilder& mesh) {
    // Lines end 1 m short of the stop line's centre at both junctions.
    constexpr float kMiddle = kBlockPitch / 2, kMarked = kBlockPitch - 2 * kStopLineOffset - 2;
    constexpr int kDashes = 9;
    mesh.Paint(kRoadPaint).BothSides([&] { mesh.Tile({kLaneWidth + 0.15f, kPaintLift, kMiddle}, {0.16f, kMarked}); });
    mesh.Paint(palette::kYellow);
    for (int dash = 0; dash < kDashes; ++dash) {
        // The integer division gives 4, so the nine dashes run from -4 to 4 steps and sit evenly
        // about the middle. An even count would shift them to one side.
        mesh.Tile({0, kPaintLift, kMiddle + (dash - kDashes / 2) * kMarked / kDashes}, {0.2f, 3.2f});
    }
    mesh.Paint(palette::kAsphalt.Shaded(0.72f)).Disc({1.9f, kPaintLift, 27}, 0.45f, 8);
    mesh.Paint(palette::kAsphalt.Shaded(0.93f)).Tile({-2, kPaintLift, 52}, {1.8f, 4.5f});
}

void ModelAsphalt(MeshBuilder& mesh) {
    const Rect ring = OuterKerbs();
    mesh.Paint(palette::kAsphalt);
    // There is one street more than there are blocks. A junction on the diagonal supplies both the
    // z of a street along x and the x of a street along z.
    for (int street = 0; street <= kBlocksPerSide; ++street) {
        const Vec3 junction = JunctionCentre(street, street);
        mesh.Tile(junction.WithX(ring.Center().x), {ring.width, 2 * kKerbOffset});
        mesh.Tile(junction.WithZ(ring.Center().y), {2 * kKerbOffset, ring.height});
    }
}

/// Junctions of one shape share a mesh, which includes the streets that leave them northwards and eastwards.
void AddMarkings(Object& parent, const Junction& junction) {
    std::string shape;
    // The name records the arms in their listed order, so the same arms in another order would
    // make a second mesh.
    for (const Vec3 arm : junction.Arms) shape += arm.x != 0 ? (arm.x > 0 ? 'E' : 'W') : (arm.z > 0 ? 'N' : 'S');
    Mesh& markings = SharedMesh("City/Markings" + shape, [&](MeshBuilder& mesh) {
        for (const Vec3 arm : junction.Arms) {
            // Turns the arm's direction onto +z, the direction in which both painters draw.
            mesh.Push({}, Quat::LookRotation(arm));
            // A corner with two arms gets no crossings or stop lines.
            if (junction.Arms.size() > 2) PaintApproach(mesh);
            // True for arms to the east and north. The junction at the far end sees the same
            // street as west or south, so it is painted once.
            if (arm.x + arm.z > 0) PaintStreet(mesh);
            mesh.Pop();
        }
    });
    MeshRenderer& renderer = AddModel(parent.CreateChild("Markings", junction.Centre), markings);
    renderer.Shadow = ShadowCasting::None;
    renderer.FarthestView = kMarkingsRange;
}

void AddFlatModel(Object& parent, const std::string& name, const std::function<void(MeshBuilder&)>& model,
                  Material& material) {
    // The name serves both the child object and the shared mesh, so two different models must not
    // share one.
    AddModel(parent.CreateChild(name), SharedMesh("City/" + name, model), material).Shadow = ShadowCasting::None;
}

}  // namespace

void BuildStreets(Object& city) {
    Object& streets = city.CreateChild("Streets");
    AddFlatModel(streets, "Paving", ModelPaving, PavingMaterial());
    AddFlatModel(streets, "Asphalt", ModelAsphalt, materials::Painted());
    for (const Junction& junction : Junctions()) AddMarkings(streets, junction);

    constexpr float kDepth = 10, kReach = kCitySide / 2 + kKerbOffset;
    Site site(streets, "Ground", Vec3::FromXZ(OuterKerbs().Center()));
    // The top lies at street level, and the slab reaches 1 m beyond the outer kerbs on all sides.
    site.Solid({0, -kDepth / 2, 0}, {2 * kReach + 2, kDepth, 2 * kReach + 2}, layers::kTerrain);
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // At the far end of each heading -z points back to the city's centre, which is the side
        // AddKerb takes for the street.
        site.At({}, heading, [&] { site.At({0, kKerbHeight, kReach}, 0, [&] { AddKerb(site, 2 * kReach); }); });
    }
    site.Finish();
}

void AddKerb(Site& site, float length) {
    constexpr float kStoneWidth = 0.3f, kLift = 0.01f, kRampLength = 0.45f;
    const float half = length / 2;
    // The foot of the face stands 6 cm out towards the street and 6 cm past both ends, so kerbs
    // that meet at a block's corner join there without a gap.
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
