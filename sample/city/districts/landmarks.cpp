/*
 * Builds the blocks that exist once in the city: the harbour square, the tower, the car park and
 * the container yard. Whatever other code must find again, such as walls, the drop, parking bays
 * and supplies, takes its position or size from places.h and is brought into the block's space
 * with ToLocal, so the model follows a change there. The remaining decoration uses fixed
 * coordinates around the block's centre. Thin layers of ground are stacked a few centimetres
 * apart, and the higher one shows.
 */
#include "sample/city/districts/landmarks.h"

#include "game/ui/effects/particle_effects.h"
#include "sample/city/districts/blocks.h"
#include "sample/city/parts/buildings.h"
#include "sample/city/parts/fixtures.h"
#include "sample/city/parts/greenery.h"
#include "sample/city/places.h"
#include "sample/kit/effects.h"

namespace sample {
namespace {

using namespace palette;

constexpr Color kTerracotta = Color::Hex(0xD39A78);

void AddVaultWall(Site& site, const places::VaultWall& wall, Color color) {
    constexpr float kLength = 5.5f, kThickness = places::kVaultWallThickness;
    // Half the thickness is added because the spot is the wall's middle. Its near face is then
    // exactly kVaultRunUp from the start of the approach.
    site.At(site.ToLocal(wall.Approach.Ahead(places::kVaultRunUp + kThickness / 2)), 0, [&] {
        site.Block(color, {}, {kLength, wall.Height, kThickness});
        // The coping is 0.12 high around Height - 0.05, so it rises just 0.01 above the wall's
        // solid block.
        site.Shell.Paint(kWhite).Box({0, wall.Height - 0.05f, 0}, {kLength + 0.08f, 0.12f, kThickness + 0.08f});
        site.Shell.Paint(Lerp(color, kWhite, 0.45f)).Tile({0, 0.02f, 0}, {kLength + 1, 7});
    });
}

void AddClockTower(Site& site) {
    constexpr float kSide = 6, kHeight = places::kDropHeight, kClockHeight = 12.4f;
    constexpr Color kBrickwork = Color::Hex(0xC66B50);
    AddStoreys(site, {.Size = {kSide, kSide}, .Height = 3.8f, .Style = Facade::Doors, .Paint = kCream});
    AddStoreys(site, {.Size = {kSide, kSide}, .Base = 3.8f, .Count = 2, .Style = Facade::Brick, .Paint = kBrickwork});
    // The brick storeys are taken to end at 10.2, two of 3.2 m above the 3.8 m ground floor. This
    // box fills the rest up to kHeight, so the three numbers have to change together.
    site.Shell.Paint(kCream).Box({0, (10.2f + kHeight) / 2, 0}, {kSide, kHeight - 10.2f, kSide});
    site.Shell.Paint(kWhite);
    for (const float y : {3.8f, 10.2f, kHeight - 0.2f}) site.Shell.Box({0, y, 0}, {kSide + 0.4f, 0.36f, kSide + 0.4f});
    // One box serves as the collider for the whole tower. Its top is at kDropHeight, level with
    // the drop.
    site.Solid({0, kHeight / 2, 0}, {kSide, kHeight, kSide});

    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Moves the origin to the middle of one wall, with -z pointing out of it. The two Push
        // calls are undone by the two Pop calls at the end of the hands.
        MeshBuilder& face = site.Shell.Push({}, Quat::Euler(0, heading, 0)).Push({0, kClockHeight, -kSide / 2});
        // The layers stand out further in turn, 0.08, 0.12 and 0.14, so the dial covers the middle
        // of the navy disc and the hands lie over the dial.
        face.Paint(kNavy).Cylinder({}, {0, 0, -0.08f}, 1.75f, 16);
        face.Paint(kWhite, {.Glow = 0.6f}).Cylinder({}, {0, 0, -0.12f}, 1.52f, 16).Paint(kNavy);
        // The long hand points about 21 degrees left of the top and the short one 118 degrees
        // right of it, which reads as roughly four minutes to four.
        face.Beam({0, 0, -0.14f}, {-0.45f, 1.2f, -0.14f}, 0.12f)
            .Beam({0, 0, -0.14f}, {0.75f, -0.4f, -0.14f}, 0.16f)
            .Pop()
            .Pop();
    }
}

void AddFountainCourt(Site& site) {
    // The last number of Disc is the inner radius. The colours meet at 8.2 and 6 without
    // overlapping, which matters because all three pieces lie at the same height.
    site.Shell.Paint(kTerracotta).Disc({0, 0.015f, 0}, 9, 24, 8.2f).Disc({0, 0.015f, 0}, 6, 24);
    site.Shell.Paint(kCream).Disc({0, 0.015f, 0}, 8.2f, 24, 6);
    AddFountain(site);
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        site.At({}, heading, [&] { site.At({0, 0, -7.2f}, 0, [&] { AddBench(site); }); });
    }

    Object& jet = site.AddSectorObject("Fountain", {0, 3.3f, 0});
    // Starts from the splash effect and overrides what makes it a lasting jet: it loops, and has
    // its own rate, spread, speed and lifetime.
    ParticleEmitter& spray = effects::AddSplash(jet, 0.7f);
    spray.Loops = true;
    spray.Rate = 110;
    spray.SizeOverLife = Curve::Linear(0, 1, 1, 0.6f);
    spray.Spread = 26;
    spray.Speed = {4.4f, 5.2f};
    spray.Lifetime = {1.25f, 1.45f};
    // The water still plays behind the pause menu.
    jet.Add<UnscaledTimeParticle>();
}

/// Bands and discs of coloured paving, on one row of which the supplies lie.
void AddInlays(Site& site) {
    constexpr int kSpotsPerRow = 12;
    for (const float x : {-3.5f, 3.5f}) {
        // Clearing z centres the strip on the block, so it runs the lot's full length, 3.5 m to
        // either side of the starting point.
        site.Shell.Paint(kTerracotta)
            .Tile(site.ToLocal(places::kStart.Position).WithZ(0) + Vec3{x, 0.015f, 0}, {0.6f, 2 * kLotHalf});
    }
    for (int i = 0; i < kSpotsPerRow; ++i) {
        for (const Spot& spot : {places::WeaponSpot(i), places::PickUpSpot(i)}) {
            site.Shell.Paint(kCream).Disc(site.ToLocal(spot.Position) + Vec3{0, 0.015f, 0}, 0.9f, 12);
        }
    }
}

void AddBarrelFire(Site& site, Vec3 foot) {
    site.Detail.Paint(kBrick.Shaded(0.7f)).Cylinder(foot, foot + Vec3{0, 0.95f, 0}, 0.36f);
    // The collider is a box 0.65 wide, slightly narrower than the round barrel's 0.72, and is
    // placed by its middle, about half the height up.
    site.Solid(foot + Vec3{0, 0.47f, 0}, {0.65f, 0.95f, 0.65f}, layers::kComplexStatic);
    effects::AddFire(site.AddSectorObject("Brazier", foot + Vec3{0, 0.95f, 0}), 0.55f);
}

/// Lane markings, oil stains and crates.
void AddYardClutter(Site& site) {
    RandomStream& random = site.Random;
    site.Near.Paint(kYellow.Shaded(0.85f));
    // Runs from -25 to 23, which makes 13 dashes of 2.4 m with gaps of 1.6 m.
    for (float x = -25; x < 26; x += 4)
        site.Near.Tile({x, 0.04f, 12}, {2.4f, 0.2f}).Tile({x, 0.04f, -10.5f}, {2.4f, 0.2f});
    site.Near.Paint(kConcrete.Shaded(0.74f));
    for (int stain = 0; stain < 14; ++stain) {
        // Drawn in turn, as the order of a call's arguments is the compiler's to choose.
        const float radius = random.Range(0.5f, 1.7f);
        // At 0.028 the stains lie above the yard's concrete at 0.015 but below the lane markings
        // at 0.04.
        site.Near.Disc(Vec3::FromXZ(random.InCircle() * 24, 0.028f), radius, 7);
    }
    // The third crate has its foot at 1.2, the height of a crate, so it rests across the first
    // two. Moving either of those can leave it without support.
    for (const Vec3 foot :
         {Vec3{20, 0, 12}, {21.5f, 0, 11.6f}, {20.6f, 1.2f, 11.9f}, {-16, 0, 13}, {10.5f, 0, -14}, {-8, 0, -15}}) {
        site.Block(kWood.Shaded(random.Range(0.9f, 1.15f)), foot, Vec3::One() * 1.2f, layers::kComplexStatic);
        for (const float y : {0.15f, 1.05f}) site.Detail.Paint(kBrown).Box(foot + Vec3{0, y, 0}, {1.26f, 0.14f, 1.26f});
    }
}

}  // namespace

void BuildHarbourSquare(Site& site) {
    AddInlays(site);
    AddVaultWall(site, places::kLowWall, kGreen);
    AddVaultWall(site, places::kMediumWall, kYellow);
    AddVaultWall(site, places::kHighWall, kRed);
    // The drop is a point high above the ground, so its height is cleared to find where the
    // tower's foot goes.
    site.At(site.ToLocal(places::kDrop.Position).WithY(0), 0, [&] { AddClockTower(site); });
    site.At({6, 0, -1}, 0, [&] { AddFountainCourt(site); });

    site.At({9, 0, 24}, 180, [&] { AddKiosk(site, 11); });
    site.At({5.5f, 0, 16.5f}, 0, [&] { AddCafeTable(site, kRed); });
    site.At({10.5f, 0, 15}, 90, [&] { AddCafeTable(site, kTeal); });
    site.At({14.5f, 0, 19}, 0, [&] { AddCafeTable(site, kYellow); });
    for (const Vec3 foot : {Vec3{-6, 0, -25}, Vec3{-6, 0, -11}, Vec3{-6, 0, 11}, Vec3{-6, 0, 25}, Vec3{26.5f, 0, -9},
                            Vec3{26.5f, 0, 1}}) {
        site.At(foot, 0, [&] { AddPlanter(site); });
    }
}

void BuildTower(Site& site) {
    constexpr Vec2 kSize = Vec2::One() * places::kTowerWidth;
    constexpr float kLobbyHeight = 5;
    // The storeys above the lobby share the remaining height equally, so the facade ends at
    // kTowerHeight for any count, and the roof and landing pad fit on it.
    constexpr int kStoreys = 13;
    AddStoreys(site, {.Size = kSize, .Height = kLobbyHeight, .Style = Facade::Lobby, .Paint = kWhite});
    AddStoreys(site, {.Size = kSize,
                      .Base = kLobbyHeight,
                      .Count = kStoreys,
                      .Height = (places::kTowerHeight - kLobbyHeight) / kStoreys,
                      .Style = Facade::Glass,
                      .Paint = Color::Hex(0x8AD0F0)});
    AddFlatRoof(site, kSize, 0, places::kTowerHeight, kWhite);
    site.At({0, places::kTowerHeight, 0}, 0, [&] { AddLandingPad(site, 9); });

    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        site.At({}, heading, [&] {
            // The pillar's centre is 0.55 inside the corner and its half width is 0.65, so it
            // stands 0.1 proud of both facades. Its top ends 0.2 below the roof.
            const float corner = places::kTowerWidth / 2 - 0.55f;
            site.Shell.Paint(kWhite).Box({corner, places::kTowerHeight / 2 - 0.2f, corner},
                                         {1.3f, places::kTowerHeight, 1.3f});
            AddLawn(site, {21.5f, 0, 21.5f}, {11, 11});
            AddTree(site, {23, 0, 23}, 1.3f);
            AddFlowers(site, {18.5f, 0, 19}, 1.6f);
            site.At({10, 0, 24}, 0, [&] { AddBench(site); });
        });
    }
}

void BuildCarPark(Site& site) {
    constexpr int kBays = 28;
    constexpr float kHalfDepth = 10.5f;
    site.Shell.Paint(kAsphalt.Shaded(1.1f)).Tile({0, 0.015f, 0}, {2 * kLotHalf, 2 * kHalfDepth}).Paint(kWhite);
    for (int bay = 0; bay < kBays + 2; ++bay) {
        site.Shell.Tile(site.ToLocal(places::ParkingBay(bay).Position) + Vec3{-1.6f, 0.035f, 0}, {0.14f, 5.4f});
    }
    AddLawn(site, {0, 0, -20}, {2 * kLotHalf, 15});
    // There is no palm at 11 because the billboard stands there.
    for (const float x : {-22.0f, -11.0f, 0.0f, 22.0f}) AddPalm(site, {x, 0, -18});
    for (float x = -26; x < 27; x += 4) AddBush(site, {x, 0, -13.6f}, 0.8f);
    site.At({11, 0, -22}, 180, [&] { AddBillboard(site, 0, 3); });
    for (const int house : {-1, 0, 1}) {
        // Adding 3 keeps the remainder from going negative for house -1. The houses at -1, 0 and 1
        // get 5, 3 and 4 storeys.
        site.At({19.0f * house, 0, kLotHalf - 6.4f}, 0, [&] { AddTownhouse(site, {19, 12.8f}, 3 + (house + 3) % 3); });
    }
}

void BuildContainerYard(Site& site) {
    struct Stack {
        Vec2 Place;
        float Heading;
        int Height;
    };
    // Place holds x and z on the ground, and Height counts containers, not metres.
    constexpr Stack kStacks[] = {{{-12, 0}, 90, 1},  {{12, 3}, 90, 2},   {{15, 3}, 90, 1},   {{-2, -14}, 0, 2},
                                 {{5, -14}, 0, 1},   {{-20, -20}, 0, 3}, {{-20, -23}, 0, 2}, {{20, -20}, 90, 3},
                                 {{23, -20}, 90, 2}, {{-22, 10}, 0, 1}};
    constexpr Color kPaints[] = {kRed, kBlue, kOrange, kTeal, kYellow, kGreen};
    constexpr float kContainerHeight = 2.6f;

    site.Shell.Paint(kConcrete.Shaded(0.85f)).Tile({0, 0.015f, 0}, Vec2::One() * 2 * kLotHalf);
    site.At({0, 0, 21}, 0, [&] { AddWarehouse(site, {51.2f, 12.8f}); });
    for (const auto& [place, heading, height] : kStacks) {
        for (int level = 0; level < height; ++level) {
            // A level adds one container's height, so the third in a stack stands at 2 * 2.6 = 5.2
            // m. The colour is drawn per container, so a stack can be mixed.
            site.At(Vec3::FromXZ(place, level * kContainerHeight), heading,
                    [&] { AddContainer(site, site.Random.Pick(kPaints).Shaded(0.9f)); });
        }
    }
    // Draws from the same random stream as the containers, so adding or removing a container also
    // changes the stains and the shades of the crates.
    AddYardClutter(site);
    AddBarrelFire(site, {6, 0, 8});
    AddBarrelFire(site, {-7, 0, -8});
}

}  // namespace sample
