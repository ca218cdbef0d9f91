/*
 * Builds the smaller things that stand in streets, on squares and on roofs, each at the origin of
 * the current frame. Shapes go to the site's mesh builders, and colliders are added separately as
 * simple boxes, so a change of shape needs its box changed too. The vent, mast, landing pad and
 * awning add none. Containers borrow their walls from AddStoreys, and the kiosk borrows a shop's
 * picture and colour from the facades.
 */
#include "sample/city/parts/fixtures.h"

#include "sample/city/parts/buildings.h"
#include "sample/city/parts/greenery.h"

namespace sample {

using namespace palette;

void AddBench(Site& site) {
    MeshBuilder& mesh = site.Detail;
    mesh.Paint(kWood);
    for (const float z : {-0.14f, 0.12f}) mesh.Box({0, 0.45f, z}, {1.9f, 0.05f, 0.22f});
    for (const float y : {0.66f, 0.86f}) mesh.Box({0, y, -0.28f}, {1.9f, 0.15f, 0.05f});
    // One end is described, at x = 0.8, and BothSides supplies the other.
    mesh.Paint(kGunmetal).BothSides([&] {
        mesh.Box({0.8f, 0.21f, 0}, {0.07f, 0.42f, 0.48f}).Box({0.8f, 0.47f, -0.33f}, {0.07f, 0.94f, 0.06f});
    });
    site.Solid({0, 0.25f, 0}, {1.9f, 0.5f, 0.6f}, layers::kComplexStatic);
}

void AddPlanter(Site& site) {
    site.Block(kCream.Shaded(0.92f), {}, {2.6f, 0.5f, 2.6f}, layers::kComplexStatic);
    // Lies 1 cm above the block's top, so the two surfaces do not flicker.
    site.Shell.Paint(kGrass).Tile({0, 0.51f, 0}, {2.2f, 2.2f});
    AddFlowers(site, {0, 0.5f, 0}, 1.05f);
    AddTree(site, {0, 0.5f, 0});
}

void AddCafeTable(Site& site, Color parasol) {
    constexpr int kPanels = 8;
    MeshBuilder& mesh = site.Detail;
    mesh.Paint(kWhite).Cylinder({0, 0.72f, 0}, {0, 0.77f, 0}, 0.55f).Beam({}, {0, 2.7f, 0}, 0.05f);
    mesh.Paint(kWood).BothSides([&] { mesh.Cone({0.95f, 0, 0}, {0.95f, 0.45f, 0}, 0.14f, 0.22f, 6); });
    for (int panel = 0; panel < kPanels; ++panel) {
        // Each panel spans 45 degrees. At 1.5 m out its half width must be 1.5 × tan 22.5°, about
        // 0.62, for neighbours to meet, so a change of kPanels needs new corners.
        const Vec3 peak{0, 2.8f, 0}, left{-0.62f, 2.25f, 1.5f}, right{0.62f, 2.25f, 1.5f};
        mesh.Push({}, Quat::Euler(0, 360.0f * panel / kPanels, 0)).Paint(panel % 2 ? kWhite : parasol, {.Glow = 0.2f});
        // The second face lies 15 cm lower with its corners in reverse order, so the parasol can
        // also be seen from below.
        mesh.Face({peak, left, right}).Face({peak - Vec3{0, 0.15f, 0}, right, left}).Pop();
    }
    site.Solid({0, 0.39f, 0}, {0.9f, 0.78f, 0.9f}, layers::kComplexStatic);
}

void AddKiosk(Site& site, int shop) {
    // Built with its front towards -z like a building, then turned to face +z.
    site.At({}, 180, [&] {
        site.Block(kCream, {}, {5.4f, 3.5f, 3.6f});
        site.Shell.Picture({-2.7f, 0, -1.82f}, {-2.7f, 3.5f, -1.82f}, {2.7f, 3.5f, -1.82f}, {2.7f, 0, -1.82f},
                           ShopArea(shop));
        site.Shell.Paint(ShopColor(shop)).TaperedBox({0, 3.95f, 0}, {6.2f, 0.9f, 4.4f}, {0.55f, 0.2f});
        AddAwning(site.Detail, {0, 2.62f, -1.8f}, 5, ShopColor(shop));
    });
}

void AddFountain(Site& site) {
    constexpr int kSides = 12;
    constexpr MeshBuilder::Finish kWet{.Gloss = 1, .Glow = 0.3f};
    site.Shell.Paint(kCream)
        .Lathe({}, {{4.4f, 0}, {4.3f, 0.6f}, {3.8f, 0.6f}, {3.8f, 0.3f}}, kSides)
        .Lathe({}, {{1, 0.3f}, {0.45f, 1.2f}, {0.5f, 1.5f}, {2, 1.95f}, {2, 2.1f}, {1.8f, 2.1f}, {1.8f, 2}}, kSides)
        .Lathe({}, {{0.4f, 2}, {0.22f, 2.9f}, {0.9f, 3.2f}, {0.9f, 3.3f}, {0, 3.3f}}, kSides);
    // The discs are 5 cm wider than the openings they fill, which hides their edges inside the
    // stone.
    site.Shell.Paint(Lerp(kWater, kCyan, 0.5f), kWet)
        .Disc({0, 0.45f, 0}, 3.85f, kSides)
        .Disc({0, 2.05f, 0}, 1.85f, kSides);
    // Three crossed boxes stand in for the round basin, with corners 4.3 to 4.45 m out against its
    // radius of 4.4. The fourth is the column. They fill the basin up to its rim, so nothing sinks
    // into the water.
    for (const Vec3 size : {Vec3{8.3f, 0.6f, 3.2f}, Vec3{3.2f, 0.6f, 8.3f}, Vec3{6.1f, 0.6f, 6.1f}, Vec3{1, 3.3f, 1}}) {
        site.Solid({0, size.y / 2, 0}, size, layers::kComplexStatic);
    }
}

void AddBillboard(Site& site, int poster, float legs) {
    constexpr float kHalf = 6, kHeight = 6;
    MeshBuilder& mesh = site.Shell;
    mesh.Paint(kGunmetal).BothSides([&] { mesh.Box({4, legs / 2, -0.2f}, {0.3f, legs, 0.3f}); });
    site.Block(kGunmetal, {0, legs - 0.2f, -0.2f}, {2 * kHalf + 0.4f, kHeight + 0.4f, 0.3f}, layers::kComplexStatic);
    for (const float heading : {0.0f, 180.0f}) {
        // The first Push turns about the board's middle and the second moves out along the turned
        // axis, so both pictures sit 5 cm clear of the board. Each Push needs its Pop.
        mesh.Push({0, legs, -0.2f}, Quat::Euler(0, heading, 0)).Push({0, 0, -0.2f}).Paint(kWhite, {.Glow = 0.6f});
        mesh.Picture({-kHalf, 0, 0}, {-kHalf, kHeight, 0}, {kHalf, kHeight, 0}, {kHalf, 0, 0}, PosterArea(poster));
        mesh.Pop().Pop();
    }
}

void AddWaterTank(Site& site) {
    site.Near.Paint(kGunmetal).Lathe({}, {{1.3f, 0}, {1, 1.2f}}, 4);
    site.Near.Paint(kWood).Lathe({}, {{0, 1.2f}, {1.4f, 1.2f}, {1.4f, 3.6f}}, 7);
    site.Near.Paint(kBrown).Lathe({}, {{0, 3.6f}, {1.6f, 3.6f}, {0, 4.5f}}, 7);
    site.Solid({0, 2, 0}, {2.3f, 4, 2.3f}, layers::kComplexStatic);
}

void AddAirVent(Site& site) {
    site.Detail.Paint(kLightGrey).Box({0, 0.45f, 0}, {2, 0.9f, 1.2f}).Paint(kDarkGrey);
    site.Detail.BothSides([&] { site.Detail.Disc({0.48f, 0.92f, 0}, 0.4f, 8); });
}

void AddMast(Site& site, float height) {
    // Both parts share the ring at 0.6 of the height, so white meets red without a step: at 12 m
    // on a mast of 20 m.
    site.Shell.Paint(kWhite).Lathe({}, {{0.7f, 0}, {0.3f, height * 0.6f}}, 4);
    site.Shell.Paint(kRed).Lathe({}, {{0.3f, height * 0.6f}, {0.08f, height}, {0, height}}, 4);
}

void AddLandingPad(Site& site, float radius) {
    MeshBuilder& mesh = site.Shell;
    mesh.Paint(kAsphalt)
        .Disc({0, 0.03f, 0}, radius, 20)
        .Paint(kYellow)
        .Disc({0, 0.06f, 0}, radius * 0.85f, 20, radius * 0.77f);
    // For a radius of 10 the bar ends at x = 2, where the uprights begin. They touch without
    // overlapping, which matters as they lie at one height.
    mesh.Paint(kWhite).Tile({0, 0.06f, 0}, Vec2{0.4f, 0.12f} * radius);
    mesh.BothSides([&] { mesh.Tile({0.26f * radius, 0.06f, 0}, Vec2{0.12f, 0.8f} * radius); });
}

void AddContainer(Site& site, Color color) {
    constexpr Vec3 kSize{6.4f, 2.6f, 2.6f};
    AddStoreys(site, {.Size = kSize.XZ(), .Count = 1, .Height = kSize.y, .Style = Facade::Ribs, .Paint = color});
    // Takes the paint AddStoreys left on the Shell, so it has to follow that call.
    site.Shell.Tile({0, kSize.y, 0}, kSize.XZ());
    site.Solid({0, kSize.y / 2, 0}, kSize);
}

void AddAwning(MeshBuilder& mesh, Vec3 top, float width, Color color) {
    // An odd number, so both outer stripes have the awning's own colour.
    constexpr int kStripes = 7;
    constexpr Vec3 kReach{0, -0.45f, -1.15f}, kValance{0, -0.18f, 0};
    const Vec3 step{width / kStripes, 0, 0};
    const Vec3 start = top - Vec3{width / 2, 0, 0}, end = top + Vec3{width / 2, 0, 0};
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const Vec3 left = start + step * stripe, right = left + step;
        mesh.Paint(stripe % 2 ? kWhite : color)
            .Face({left + kReach, left, right, right + kReach})
            .Face({left + kReach + kValance, left + kReach, right + kReach, right + kReach + kValance});
    }
    // Closes the awning from below, level with the valance's lower edge. The two faces after it
    // shut the ends, with corners in opposite order because they look opposite ways.
    mesh.Paint(color).Face({start + kValance, start + kReach + kValance, end + kReach + kValance, end + kValance});
    mesh.Face({start, start + kReach, start + kReach + kValance, start + kValance});
    mesh.Face({end, end + kValance, end + kReach + kValance, end + kReach});
}

}  // namespace sample
