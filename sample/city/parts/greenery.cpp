/*
 * Builds plants from simple shapes in the meshes of a Site. Trees, pines, palms and lawns are made
 * twice, in full for Near and coarsely for Far, as one replaces the other with distance; bushes
 * and flower beds go into Detail alone. The three kinds of tree also get a collider for the trunk.
 * Sizes and colours come from the site's one random stream, so an added, dropped or moved draw
 * changes whatever is drawn from it later on that site.
 */
#include "sample/city/parts/greenery.h"

namespace sample {
namespace {

using namespace palette;

constexpr Color kFoliage[] = {kLeaves, Color::Hex(0x6FB04A), Color::Hex(0x4A9150), Color::Hex(0x8CBB48)};
constexpr Color kBlossom[] = {Color::Hex(0xF2A6BC), Color::Hex(0xE9A63C)};
constexpr Color kPetals[] = {kRed, kYellow, kPink, kWhite, kPurple};
constexpr float kBlossomShare = 0.14f;
/// Leaves let light through, so their shaded side is never dark.
constexpr MeshBuilder::Finish kLeafy{.Glow = 0.08f};

// The trunk goes into Near alone, so callers add their own to Far. Its box is 1.6 radii wide,
// between the foot's 2 and the top's 1.2: for a radius of 0.22 that is 0.35 m.
void AddTrunk(Site& site, Vec3 foot, float radius, float height) {
    site.Near.Paint(kBrown).Lathe(foot, {{radius, 0}, {radius * 0.6f, height}}, 5);
    site.Solid(foot + Vec3{0, height / 2, 0}, {radius * 1.6f, height, radius * 1.6f}, layers::kComplexStatic);
}

}  // namespace

void AddTree(Site& site, Vec3 foot, float size) {
    RandomStream& random = site.Random;
    size *= random.Range(0.9f, 1.1f);
    const Color leaves = random.Chance(kBlossomShare) ? random.Pick(kBlossom) : random.Pick(kFoliage);
    AddTrunk(site, foot, 0.22f * size, 3.8f * size);
    // AddTrunk got sizes already scaled; from here on the pushed frame scales, so the numbers are
    // those of a tree of size 1. The cone ends at 4, hidden in a crown that starts at 3.
    site.Far.Push(foot, {}, Vec3::One() * size).Paint(kBrown).Lathe({}, {{0.3f, 0}, {0, 4}}, 3);
    site.Far.Paint(leaves, kLeafy).Lathe({}, {{0, 3}, {2.3f, 3.9f}, {1.6f, 6.1f}, {0, 6.7f}}, 4).Pop();
    site.Near.Push(foot, Quat::Euler(0, random.Range(0.0f, 360.0f), 0), Vec3::One() * size);
    site.Near.Paint(leaves, kLeafy).Lump({0, 5, 0}, {1.8f, 1.7f, 1.8f}, random.Range(0, 99));
    site.Near.Paint(leaves.Shaded(0.9f), kLeafy).Lump({1.1f, 4.1f, 0.3f}, {1.25f, 1.05f, 1.25f}, random.Range(0, 99));
    site.Near.Paint(leaves.Shaded(1.08f), kLeafy).Lump({-1, 4.3f, -0.5f}, {1.2f, 1, 1.2f}, random.Range(0, 99)).Pop();
}

void AddPine(Site& site, Vec3 foot, float size) {
    size *= site.Random.Range(0.8f, 1.25f);
    const Color needles = Color::Hex(0x35794E).Shaded(site.Random.Range(0.85f, 1.2f));
    AddTrunk(site, foot, 0.28f * size, 2.2f * size);
    site.Far.Paint(needles).Lathe(foot, {{2.5f * size, size}, {0, 9 * size}}, 4);
    // The profile turns back from 5 to 4.8, which hangs an upper tier over the lower one. It
    // starts at 2.1, just below the trunk's top at 2.2.
    site.Near.Push(foot, Quat::Euler(0, site.Random.Range(0.0f, 60.0f), 0), Vec3::One() * size)
        .Paint(needles)
        .Lathe({}, {{0, 2.1f}, {2.4f, 2.1f}, {0.9f, 5}, {1.7f, 4.8f}, {0, 9}}, 5)
        .Pop();
}

void AddPalm(Site& site, Vec3 foot) {
    constexpr int kJoints = 4, kFronds = 8;
    const float height = site.Random.Range(6.5f, 8.5f);
    MeshBuilder& mesh = site.Near;
    // The lean grows with the square of the joint: 0.06 m at the first, 0.24 at the second and
    // 0.96 at the top.
    const auto spine = [&](int joint) { return Vec3{0.06f * joint * joint, height * joint / kJoints, 0}; };

    mesh.Push(foot, Quat::Euler(0, site.Random.Range(0.0f, 360.0f), 0));
    for (int joint = 0; joint < kJoints; ++joint) {
        mesh.Paint(kWood.Shaded(joint % 2 ? 0.85f : 1))
            .Cone(spine(joint), spine(joint + 1), 0.26f - 0.03f * joint, 0.24f - 0.03f * joint, 5);
    }
    for (int frond = 0; frond < kFronds; ++frond) {
        const Vec3 left{-0.55f, 0.45f, 1.5f}, right{0.55f, 0.45f, 1.5f}, ridge{0, 0.8f, 1.5f}, tip{0, -0.5f, 3.3f};
        mesh.Push(spine(kJoints), Quat::Euler(frond % 2 ? 14 : -14, 360.0f * frond / kFronds, 0))
            .Paint(kFoliage[frond % 2], kLeafy)
            .Loft({{{}, {}, {}}, {left, ridge, right}, {tip, tip, tip}})
            .Pop();
    }
    mesh.Pop();
    site.Far.Paint(kWood).Lathe(foot, {{0.3f, 0}, {0.1f, height}}, 3);
    site.Far.Paint(kLeaves, kLeafy).Lathe(foot.WithY(foot.y + height), {{0, -0.2f}, {2.4f, -0.2f}, {0, 1}}, 5);
    site.Solid(foot + Vec3{0, 2, 0}, {0.45f, 4, 0.45f}, layers::kComplexStatic);
}

void AddBush(Site& site, Vec3 foot, float radius) {
    site.Detail.Paint(site.Random.Pick(kFoliage).Shaded(0.92f), kLeafy)
        .Lump(foot + Vec3{0, radius / 2, 0}, Vec3{1, 0.8f, 1} * radius, site.Random.Range(0, 99));
}

void AddFlowers(Site& site, Vec3 foot, float radius) {
    const Color petals = site.Random.Pick(kPetals);
    site.Detail.Paint(kLeaves.Shaded(0.8f)).Lathe(foot, {{radius, 0}, {radius * 0.85f, 0.16f}, {0, 0.2f}}, 8);
    // Counts down to 0 inclusive, so a radius of 1 gives 9 + 1 = 10 flowers, and even a tiny bed
    // has one.
    for (int flower = RoundToInt(radius * radius * 9); flower >= 0; --flower) {
        // Drawn in turn, as the order of a call's arguments is the compiler's to choose.
        const float height = site.Random.Range(0.2f, 0.34f);
        const Vec3 at = foot + Vec3::FromXZ(site.Random.InCircle() * radius * 0.8f, height);
        site.Detail.Paint(petals.Shaded(site.Random.Range(0.85f, 1.1f)), kLeafy)
            .Lathe(at, {{0, -0.1f}, {0.13f, 0}, {0, 0.06f}}, 4);
    }
}

void AddLawn(Site& site, Vec3 centre, Vec2 size) {
    constexpr float kStripeWidth = 3, kLift = 0.015f;
    // At least one stripe, or a lawn under 1.5 m would divide by zero below. One of 10 m gets 3
    // stripes of 3.33 m.
    const int stripes = std::max(1, RoundToInt(size.x / kStripeWidth));
    const float width = size.x / stripes;
    site.Far.Paint(kGrass).Tile(centre + Vec3{0, kLift, 0}, size);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        site.Near.Paint(kGrass.Shaded(stripe % 2 ? 0.96f : 1))
            .Tile(centre + Vec3{(stripe + 0.5f) * width - size.x / 2, kLift, 0}, {width, size.y});
    }
}

}  // namespace sample
