/*
 * Builds the city's edge to the sea: the water, the quay with its large structures, and one
 * stretch of promenade per column of blocks. BuildWaterfront runs these in turn, and the Add
 * functions draw into whatever frame the caller has set on the Site. In quay frames y = 0 is the
 * pavement, z = 0 the quay's edge and -z the open sea, so things in the water are placed by
 * kWaterline and kSeaBed. Drawn water and sea bed reach much farther than the solid parts, which
 * end about the world's walls.
 */
#include "sample/city/districts/waterfront.h"

#include "engine/navigation/nav_area_mark.h"
#include "engine/physics/colliders.h"
#include "engine/render/texture.h"
#include "game/world/water/underwater_effect.h"
#include "sample/city/parts/canvas.h"
#include "sample/city/parts/fixtures.h"
#include "sample/city/parts/greenery.h"
#include "sample/city/places.h"

namespace sample {
namespace {

using namespace palette;
using namespace street_plan;

// Sites along the quay have their origin on its edge, at pavement height.
constexpr float kWaterline = kWaterLevel - kKerbHeight;
// Below zero, since it is measured from the pavement. AddSea works in the parent's frame and takes
// the unshifted levels instead.
constexpr float kSeaBed = kSeaBedLevel - kKerbHeight;
constexpr float kSeaReach = 1200;  ///< metres of water that are drawn

Material& SeaMaterial() {
    const auto paint = [](Texture& texture) {
        constexpr int kSide = 512, kRipples = 150;
        texture.Resize(kSide, kSide);
        Canvas canvas(texture.Picture(), {0, 0, kSide, kSide});
        canvas.Fill(kWater);
        RandomStream random;
        for (int ripple = 0; ripple < kRipples; ++ripple) {
            // The last 37 of the 150 ripples are crests, so they are painted over the broader,
            // darker ones.
            const bool isCrest = ripple > kRipples * 3 / 4;
            const Color color =
                isCrest ? Lerp(kWater, kWhite, 0.4f) : Lerp(kWater, kTeal, 0.2f).Shaded(random.Range(0.92f, 1.12f));
            const float radius = isCrest ? 1.6f : random.Range(4.0f, 9.0f), length = random.Range(14.0f, 60.0f);
            // Both ends keep 10 pixels from the border and no radius exceeds 9, so no ripple is
            // cut off and the picture repeats without a visible seam.
            const Vec2 start{random.Range(10.0f, kSide - length - 10), random.Range(10.0f, kSide - 10.0f)};
            // A bar with a disc at both ends makes a rounded stroke.
            canvas.Fill({start.x, start.y - radius, length, 2 * radius}, color);
            canvas.Disc(start, radius, color).Disc(start + Vec2{length, 0}, radius, color);
        }
    };
    return SharedAsset<Material>("Materials/Sea", [&](Material& material) {
        // The surface must also show from below, to someone under water.
        material.TwoSided = true;
        material.SetMainColor(Color::White().WithAlpha(0.86f));
        material.Values.Slot() = {.Texture = SharedAsset<Texture>("Textures/Sea", paint), .Drift = {0.006f, 0.012f}};
    });
}

/// Finer near the quay, where the sheen changes fastest.
void ModelSea(MeshBuilder& mesh) {
    constexpr float kRepeat = 24, kStep = 40;
    mesh.Paint(Color::White(), {.Gloss = 0.55f});
    // Strips run from the quay outwards, each ending 1.6 times as far out as the one before: 10,
    // 16, 25.6 m and so on. The last starts at about 1100 m and ends near 1759 m, so the sea
    // overshoots kSeaReach.
    for (float near = 0, far = 10; near < kSeaReach; near = far, far *= 1.6f) {
        for (float x = -kSeaReach; x < kSeaReach; x += kStep) {
            // Picture coordinates follow the position, so the pattern runs on unbroken between
            // strips of different depth.
            mesh.Picture({x, 0, -far}, {x, 0, -near}, {x + kStep, 0, -near}, {x + kStep, 0, -far},
                         Rect::FromMinMax(Vec2{x, -far} / kRepeat, Vec2{x + kStep, -near} / kRepeat));
        }
    }
}

void AddSea(Object& parent) {
    Object& sea = parent.CreateChild("Sea", {0, kWaterLevel, kQuayZ});
    sea.SetLayer(layers::kWater);
    AddModel(sea, SharedMesh("City/Sea", ModelSea), SeaMaterial()).Shadow = ShadowCasting::None;

    // Reaches from the quay out to the world's wall, and 1 m below the sea bed so that no gap is
    // left above the ground.
    const Vec3 size{2 * kWorldHalfSize, kWaterLevel - kSeaBedLevel + 1, kWorldHalfSize + kQuayZ};
    auto& water = sea.Add<BoxCollider>();
    // As a trigger the volume reports what enters it without holding it up.
    water.SetTrigger(true);
    water.SetSize(size);
    // Shifts the box by half its height and half its length, so its top face lies on the water's
    // surface and its near face on the quay line.
    water.SetCenter(size.WithX(0) / -2);
    sea.Add<NavAreaMark>().Area = NavArea::Water;
    parent.CreateChild("Underwater").Add<UnderwaterEffect>().FogColor = kWater.Shaded(0.7f);
}

void AddSlipway(Site& site) {
    // A fall of 5.1 m over 30 m is a slope of 17 percent.
    constexpr float kWidth = 10, kLength = 30, kFall = 5.1f;
    // Profile points are z, then y. The outline goes down to the sea bed, so the slipway is a full
    // body and shows no hollow underside.
    site.Shell.Paint(kConcrete).ExtrudeX({{0, 0}, {-kLength, -kFall}, {-kLength, kSeaBed}, {0, kSeaBed}}, -kWidth / 2,
                                         kWidth / 2);
    site.Shell.Paint(kYellow).BothSides([&] {
        site.Shell.Beam({4.7f, -0.1f, 0}, {4.7f, -kFall - 0.1f, -kLength}, 0.25f);
    });
    // What bodies touch is this slope, laid along the same line as the drawn top.
    site.Slope({0, -kFall, -kLength}, {}, kWidth, 4);
}

void AddBoat(Site& site, Color paint) {
    // A cross-section of the hull at z: the rim is 0.9 m above the origin, and the bottom has 60
    // percent of the rim's width. The origin belongs on the waterline, with the bow towards +z.
    const auto section = [](float z, float half, float keel) {
        return std::vector<Vec3>{{-half, 0.9f, z}, {half, 0.9f, z}, {half * 0.6f, keel, z}, {-half * 0.6f, keel, z}};
    };
    MeshBuilder& mesh = site.Shell;
    mesh.Paint(paint).Loft({section(-4, 1.2f, -0.3f), section(1, 1.5f, -0.5f), section(4.8f, 0.05f, 0.5f)});
    // The deck lies 2 cm above the rim so that it does not coincide with the hull's top.
    mesh.Paint(kWood).Face(
        {{-1, 0.92f, -3.8f}, {-1.3f, 0.92f, 1}, {0, 0.92f, 4.3f}, {1.3f, 0.92f, 1}, {1, 0.92f, -3.8f}});
    mesh.Paint(kWhite)
        .TaperedBox({0, 1.25f, -0.6f}, {1.7f, 0.7f, 2.8f}, {0.85f, 0.75f})
        .Beam({0, 1, 1}, {0, 10, 1}, 0.12f);
    // Sails are plates 6 cm thick, one behind the mast at z = 1 and one ahead of it in the hull's
    // colour.
    mesh.Paint(kWhite, {.Glow = 0.35f}).ExtrudeX({{0.85f, 2.1f}, {0.85f, 9.7f}, {-3.4f, 2.1f}}, -0.03f, 0.03f);
    mesh.Paint(paint, {.Glow = 0.35f}).ExtrudeX({{1.2f, 1.6f}, {1.2f, 8.6f}, {4.4f, 1.3f}}, -0.03f, 0.03f);
    // One box from the keel to the rim stands in for the hull. It ends at z = 3.4, so the tip of
    // the bow, the mast and the sails take no part in collisions.
    site.Solid({0, 0.2f, -0.3f}, {2.6f, 1.4f, 7.4f}, layers::kComplexStatic);
}

void AddPier(Site& site) {
    constexpr float kLength = 36, kWidth = 4, kPlank = 1.5f;
    constexpr Color kHulls[] = {kRed, kNavy, kYellow, kTeal};
    for (float z = 0; z < kLength; z += kPlank) {
        // Planks are 4 cm shorter than their spacing, which shows as gaps between them.
        site.Shell.Paint(kWood.Shaded(site.Random.Range(0.92f, 1.1f)))
            .Box({0, -0.15f, -z - kPlank / 2}, {kWidth, 0.3f, kPlank - 0.04f});
    }
    // A single slab carries the walkers, so the gaps between planks cannot catch feet or wheels.
    site.Solid({0, -0.15f, -kLength / 2}, {kWidth, 0.3f, kLength}, layers::kTerrain);
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = 5; z < kLength; z += 10)
            site.Shell.Paint(kBrown).Cylinder({side * 2.1f, kSeaBed, -z}, {side * 2.1f, 0.7f, -z}, 0.22f, 6);
        for (const float z : {-12.0f, -27.0f}) {
            // The shift by side staggers the berths: boats lie at -14 and -29 on one side, at -10
            // and -25 on the other. The half turn points their bows out to sea.
            site.At({side * 5, kWaterline, z + side * 2}, 180, [&] { AddBoat(site, site.Random.Pick(kHulls)); });
        }
    }
}

void AddLighthouse(Site& site) {
    constexpr int kBands = 5, kSides = 10;
    constexpr float kBandHeight = 4, kTop = kBands * kBandHeight;
    MeshBuilder& mesh = site.Shell;
    // Eight lumps, 45 degrees apart on a circle of 7 m, hide the foot of the concrete base.
    for (int rock = 0; rock < 8; ++rock) {
        mesh.Paint(kGrey.Shaded(site.Random.Range(0.9f, 1.2f)))
            .Lump(Quat::Euler(0, rock * 45.0f, 0) * Vec3{0, -3.5f, 7}, {4.5f, 4, 4.5f}, rock);
    }
    // The block starts on the sea bed, and its height is chosen to end 0.5 m above pavement level.
    site.Block(kConcrete, {0, kSeaBed, 0}, {11, 0.5f - kSeaBed, 11});
    for (int band = 0; band < kBands; ++band) {
        // A band ends at the radius where the next begins, 2.95 m after the first, so the tower
        // tapers smoothly from 3.2 to 1.95 m.
        mesh.Paint(band % 2 ? kRed : kWhite)
            .Lathe({}, {{3.2f - 0.25f * band, band * kBandHeight}, {2.95f - 0.25f * band, (band + 1) * kBandHeight}},
                   kSides);
    }
    mesh.Paint(kGunmetal).Cylinder({0, kTop, 0}, {0, kTop + 0.5f, 0}, 2.8f, kSides);
    mesh.Paint(kLamplight, {.Glow = 1}).Cylinder({0, kTop, 0}, {0, kTop + 2.6f, 0}, 1.4f, kSides);
    mesh.Paint(kRed).Cone({0, kTop + 2.6f, 0}, {0, kTop + 4.4f, 0}, 2, 0, kSides);
    // One upright box approximates the taper: wider than the tower's top, narrower than its foot.
    site.Solid({0, kTop / 2, 0}, {4.4f, kTop + 1, 4.4f});
}

/// A gantry whose boom reaches out over the water.
void AddCrane(Site& site) {
    constexpr float kHeight = 22, kSpan = 5, kBoom = 30;
    MeshBuilder& mesh = site.Shell;
    for (const float x : {-kSpan, kSpan}) {
        for (const float z : {-kSpan, kSpan}) {
            site.Block(kRed, {x, 0, z}, {0.9f, kHeight, 0.9f});
            mesh.Beam({x, kHeight, z}, {0, kHeight + 11, 0}, 0.5f);
        }
        mesh.Beam({x, 9, -kSpan}, {x, 9, kSpan}, 0.7f).Beam({x, 9, -kSpan}, {x, kHeight, kSpan}, 0.5f);
    }
    site.Block(kRed, {0, kHeight - 0.5f, 0}, {2 * kSpan + 1, 1, 2 * kSpan + 1});
    // Centred at -8 with a length of 44, the boom runs from 30 m out over the water to 14 m
    // behind, where the counterweight sits.
    site.Block(kWhite, {0, kHeight + 0.5f, -8}, {2.6f, 1.4f, kBoom + 14});
    // The paint set at the end of this line is for the cables on the next.
    mesh.Box({0, kHeight + 2.5f, 9}, {5, 4, 6}).Paint(kGunmetal);
    mesh.Beam({0, kHeight + 11, 0}, {0, kHeight + 1.8f, 2 - kBoom}, 0.2f).Beam({0, kHeight, -20}, {0, 12, -20}, 0.15f);
    site.At({0, 9.4f, -20}, 0, [&] { AddContainer(site, kBlue); });
}

/// One block's length of promenade.
void FurnishPromenade(Site& site, int column) {
    // The middle of the block stays free for the pier, kiosk and tables that odd columns get.
    for (const float x : {-32.0f, -16.0f, 16.0f, 32.0f}) {
        site.Shell.Paint(kGrass).Disc({x, 0.015f, 15}, 1.6f, 10).Paint(kWhite).Disc({x, 0.015f, 15}, 1.85f, 10, 1.6f);
        AddPalm(site, {x, 0, 15});
        site.At({x, 0, 4.5f}, 180, [&] { AddBench(site); });
        site.Detail.Paint(kGunmetal).Lathe({x + 4, 0, 0.5f}, {{0.2f, 0}, {0.16f, 0.4f}, {0.27f, 0.5f}, {0, 0.62f}}, 6);
    }
    // Even columns end here, so piers stand at every second block.
    if (column % 2 == 0) return;
    AddPier(site);
    // Columns 1 and 3 pass different values, so neighbouring kiosks are not alike.
    site.At({-8, 0, 13}, 180, [&] { AddKiosk(site, column % 4 == 1 ? 15 : 4); });
    site.At({5, 0, 11}, 0, [&] { AddCafeTable(site, kBlue); });
    site.At({10, 0, 9}, 0, [&] { AddCafeTable(site, kOrange); });
}

void BuildQuay(Object& parent) {
    constexpr float kLength = 2 * kWorldHalfSize;
    // Depth is the land between the quay's edge and the first kerb; open is the water between the
    // edge and the world's wall.
    const float depth = OuterKerbs().y - kQuayZ, open = kWorldHalfSize + kQuayZ;
    Site site(parent, "Quay", {0, kKerbHeight, kQuayZ});
    // Fills the quay from the sea bed up to the pavement, so its front is also the solid quay
    // wall.
    site.Solid({0, kSeaBed / 2, depth / 2}, {kLength, -kSeaBed, depth}, layers::kTerrain);
    // The slab's top is the sea bed. The 2 m of extra length tuck it 1 m under the quay and carry
    // it 1 m past the wall.
    site.Solid({0, kSeaBed - 2, -open / 2}, {kLength, 4, open + 2}, layers::kTerrain);

    // Draws with the paint last set, so the colour has to be chosen before each call. The face is
    // as wide as the drawn sea, far beyond the solid quay.
    const auto wall = [&](float bottom, float top) {
        site.Shell.Face({{-kSeaReach, bottom, 0}, {-kSeaReach, top, 0}, {kSeaReach, top, 0}, {kSeaReach, bottom, 0}});
    };
    site.Shell.Paint(kConcrete);
    wall(kWaterline + 0.35f, 0);
    site.Shell.Paint(Lerp(kDarkGrey, kTeal, 0.3f));
    // The darker, wet part meets the dry concrete 0.35 m above the waterline.
    wall(kSeaBed, kWaterline + 0.35f);
    site.Shell.Paint(kWhite).Box({0, -0.13f, 0.35f}, {kLength, 0.3f, 0.9f});
    site.Shell.Paint(kWhite, {.Glow = 0.4f}).Tile({0, kWaterline + 0.03f, -0.15f}, {kLength, 0.3f});
    site.Shell.Paint(Lerp(kWater, kNavy, 0.35f)).Tile({0, kSeaBed, -kSeaReach / 2}, {2 * kSeaReach, kSeaReach});
    // The ramp's place is given in world terms, so it is converted to the quay's frame first.
    site.At(site.ToLocal(places::kRampTop.Position), 0, [&] { AddSlipway(site); });
    // Set 8 m back, a crane stands wholly on the quay, with legs at z = 3 and 13, while its boom
    // reaches 22 m past the edge.
    for (const float x : {200.0f, 240.0f}) site.At({x, 0, 8}, 0, [&] { AddCrane(site); });
    site.At({-45, 0, -105}, 0, [&] { AddLighthouse(site); });
    for (const Vec3 mooring : {Vec3{95, kWaterline, -90}, Vec3{-150, kWaterline, -120}, Vec3{55, kWaterline, -150}}) {
        site.At(mooring, 90, [&] { AddBoat(site, kOrange); });
    }
    site.Finish();
}

}  // namespace

void BuildWaterfront(Object& city) {
    Object& waterfront = city.CreateChild("Waterfront");
    AddSea(waterfront);
    BuildQuay(waterfront);
    for (int column = 0; column < kBlocksPerSide; ++column) {
        // The first row supplies the column's x, and the quay line replaces its z.
        Site site(waterfront, fmt::format("Promenade{}", column), BlockCentre(column, 0).WithZ(kQuayZ));
        FurnishPromenade(site, column);
        site.Finish();
    }
}

}  // namespace sample
