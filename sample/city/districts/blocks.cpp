/*
 * Fills ordinary city blocks with houses, offices, a skyscraper, warehouses or a park. The
 * builders model one side or corner and repeat it by turning the site about its centre with At,
 * whose nested calls move the origin for whatever is added inside them. Sizes are derived from
 * kLotHalf where things must meet the pavement's inner edge. Variety comes from the site's random
 * stream, so an extra draw changes what the later ones give.
 */
#include "sample/city/districts/blocks.h"

#include "sample/city/parts/buildings.h"
#include "sample/city/parts/fixtures.h"
#include "sample/city/parts/greenery.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kQuarterTurns[] = {0, 90, 180, 270};

void AddBandstand(Site& site) {
    constexpr int kPosts = 6;
    site.Shell.Paint(kCream).Disc({0, 0.04f, 0}, 4.2f, kPosts);
    // The profile lists radius and height: a flat underside at 3.6, the eaves at radius 4.6, then
    // the slope up to the tip. The posts are 3.6 high to meet that underside.
    site.Shell.Paint(kTeal).Lathe({}, {{0, 3.6f}, {4.6f, 3.6f}, {1.2f, 5}, {0, 6.4f}}, kPosts);
    for (int post = 0; post < kPosts; ++post) {
        site.Block(kWhite, Quat::Euler(0, 360 * (post + 0.5f) / kPosts, 0) * Vec3{0, 0, 3.7f}, {0.25f, 3.6f, 0.25f},
                   layers::kComplexStatic);
    }
}

void AddPond(Site& site) {
    // The stretch along x applies to both discs and ends with the Pop on the next statement. The
    // water lies 0.03 above the sand so that it covers the middle.
    site.Shell.Push({}, {}, {1.3f, 1, 1}).Paint(kSand).Disc({0, 0.04f, 0}, 4.6f, 9);
    site.Shell.Paint(Lerp(kWater, kCyan, 0.3f)).Disc({0, 0.07f, 0}, 3.9f, 9).Pop();
    for (int rock = 0; rock < 7; ++rock) {
        // Puts the rocks on the sandy rim. Along z the water ends at 3.9 and the sand at 4.6, with
        // the rocks at 4.2; along x, after the stretch, these are 5.07, 5.98 and 5.5.
        const Vec3 at = Scale(Quat::Euler(0, rock * 47.0f, 0) * Vec3::Forward(), {5.5f, 0, 4.2f});
        site.Detail.Paint(kConcrete).Lump(at, Vec3{0.6f, 0.35f, 0.5f} * site.Random.Range(0.6f, 1.3f), rock);
    }
}

}  // namespace

void BuildTerraces(Site& site) {
    // Each side's row takes the corner at its left end, and leaves the other to the next row.
    constexpr int kBaysPerSide = 18, kDepthInBays = 4;
    // Each choice adds up to 14 bays. With the 4 bays that the next row's depth takes at the
    // corner, that fills the side's 18.
    constexpr std::array<int, 3> kRows[] = {{4, 4, 6}, {6, 4, 4}, {4, 6, 4}};
    constexpr float kBay = 2 * kLotHalf / kBaysPerSide, kDepth = kDepthInBays * kBay;
    for (const float heading : kQuarterTurns) {
        site.At({}, heading, [&] {
            float left = -kLotHalf;
            int storeys = site.Random.Range(0, 4);
            for (const int bays : site.Random.Pick(kRows)) {
                const float width = bays * kBay;
                // Steps on from the neighbour's value and wraps to 0 to 3, so houses have 3 to 6
                // storeys. A step of 1 to 3 always gives a different height from the house before.
                storeys = (storeys + site.Random.Range(1, 4)) % 4;
                site.At({left + width / 2, 0, kDepth / 2 - kLotHalf}, 0, [&] {
                    AddTownhouse(site, {width, kDepth}, 3 + storeys);
                });
                left += width;
            }
        });
    }
    AddLawn(site, {}, Vec2::One() * 2 * (kLotHalf - kDepth));
    AddTree(site, {-5, 0, 4}, 1.5f);
    AddTree(site, {6, 0, -5}, 1.3f);
}

void BuildOffices(Site& site) {
    // With this offset the outer walls lie on the lot's edge, as kOffset + kSide / 2 = kLotHalf.
    // The space left over forms a cross between the four blocks.
    constexpr float kSide = 8 * kBayWidth, kOffset = kLotHalf - kSide / 2;
    for (const float heading : kQuarterTurns) {
        site.At({}, heading, [&] {
            site.At({-kOffset, 0, -kOffset}, 0, [&] {
                AddOfficeBlock(site, {kSide, kSide}, site.Random.Range(6, 16));
            });
        });
    }
}

void BuildSkyscraper(Site& site) {
    AddSkyscraper(site, Vec2::One() * 15 * kBayWidth, site.Random.Range(22, 42));
    for (const float heading : kQuarterTurns) {
        site.At({}, heading, [&] {
            for (const float x : {-14.0f, 14.0f}) {
                site.At({x, 0, kLotHalf - 2.5f}, 0, [&] { AddBench(site); });
                for (const float side : {-2.5f, 2.5f}) AddBush(site, {x + side, 0, kLotHalf - 3}, 0.9f);
            }
        });
    }
}

void BuildWarehouses(Site& site) {
    site.Shell.Paint(kConcrete).Tile({0, 0.015f, 0}, Vec2::One() * 2 * kLotHalf);
    for (const float heading : {0.0f, 180.0f}) {
        site.At({}, heading, [&] {
            // The building is 19.2 deep and centred 10 m inside the lot, so its outer wall stands
            // 0.4 m from the edge.
            site.At({-5, 0, 10 - kLotHalf}, 0, [&] { AddWarehouse(site, {44.8f, 19.2f}); });
            site.At({23, 0, -18}, 90, [&] { AddContainer(site, site.Random.Chance(0.5f) ? kOrange : kBlue); });
        });
    }
}

void BuildPark(Site& site) {
    constexpr float kGreenRadius = 13, kPathWidth = 3;
    AddLawn(site, {}, Vec2::One() * 2 * kLotHalf);
    site.Shell.Paint(kSand).Disc({0, 0.04f, 0}, kGreenRadius + kPathWidth, 24, kGreenRadius);
    for (const float heading : kQuarterTurns) {
        site.At({}, heading, [&] {
            // The path starts at 14, inside the ring that spans 13 to 16. The overlap leaves no
            // gap at the ring's straight facets, and height and colour match.
            const float start = kGreenRadius + 1;
            site.Shell.Paint(kSand).Tile({0, 0.04f, (start + kLotHalf) / 2}, {kPathWidth, kLotHalf - start});
            for (const float side : {-1.0f, 1.0f}) {
                site.At({side * 5.5f, 0, 16}, 180, [&] { AddBench(site); });
                AddFlowers(site, {side * 3.6f, 0, 25.5f}, 1.5f);
                AddTree(site, {side * 7, 0, 21.5f}, 1.35f);
                for (const float x : {10.0f, 12.5f}) AddBush(site, {side * x, 0, 26.5f}, site.Random.Range(0.8f, 1.3f));
            }
        });
    }
    site.At({-20, 0, 20}, 0, [&] { AddBandstand(site); });
    site.At({20, 0, -20}, 0, [&] { AddPond(site); });
    // The sign moves the trees to opposite corners, (17, 17) and (-17, -17), which keeps them away
    // from the bandstand and the pond in the other two.
    for (const float side : {-1.0f, 1.0f}) {
        AddTree(site, Vec3{17, 0, 17} * side, 1.8f);
        AddPine(site, Vec3{24, 0, 20} * side, 1.2f);
        AddPine(site, Vec3{19, 0, 25} * side);
    }
}

}  // namespace sample
