/*
 * Builds each pick-up's look by appending shapes to the MeshBuilder it is handed. Paint sets the
 * colour and finish of the shapes that follow it, so a chain of calls reads as one painted part
 * after another. Details such as bands, crosses and clasps are boxes a little deeper than the body
 * they sit on, which makes them show on front and back without sharing a face with it. No state is
 * kept between calls.
 */
#include "sample/pick_ups/pick_up_models.h"

#include "sample/kit/palette.h"

namespace sample::pick_up_models {

using namespace engine;
using namespace palette;

namespace {

/// Pick-ups shine a little, so that they stand out in the shade too.
constexpr MeshBuilder::Finish kShining{.Gloss = 0.3f, .Glow = 0.45f};

// Turns the +Z axis about Y, so index 0 lies straight along +Z and index 3 of 10 lies at 108
// degrees. The float literal comes first to keep the division from being done in integers. An
// index equal to count lands on index 0 again, which Beacon uses to close its wall; count must not
// be zero.
Vec3 OnCircle(int index, int count, float radius) {
    return Quat::Euler(0, 360.0f * index / count, 0) * Vec3{0, 0, radius};
}

}  // namespace

void Banknotes(MeshBuilder& mesh) {
    for (const int bundle : {-1, 0, 1}) {
        // Each bundle is 0.06 thick and they are set 0.07 apart, which leaves a thin gap, and they
        // fan out at -14, 0 and 14 degrees. The Pop at the end of the band undoes this Push;
        // without it the tilts would add up.
        mesh.Push({0, 0, 0.07f * bundle}, Quat::Euler(0, 0, 14.0f * bundle));
        mesh.Paint(kGreen.Shaded(1 + 0.12f * bundle), kShining).Box({}, {0.52f, 0.26f, 0.06f});
        mesh.Paint(kCream, kShining).Box({}, {0.12f, 0.27f, 0.07f}).Pop();
    }
}

void AmmoBox(MeshBuilder& mesh) {
    // Centred at -0.12 and 0.24 high, the box has its top at y = 0, which is where the cartridges
    // start.
    mesh.Paint(kLeaves.Shaded(0.7f), kShining).BevelledBox({0, -0.12f, 0}, {0.46f, 0.24f, 0.24f}, 0.02f);
    mesh.Paint(kYellow, kShining).Box({0, -0.12f, 0}, {0.3f, 0.07f, 0.25f});
    for (const float x : {-0.14f, 0.0f, 0.14f}) {
        mesh.Paint(kGold, kShining).Cylinder({x, 0, 0}, {x, 0.17f, 0}, 0.045f);
        mesh.Paint(kBrick, kShining).Cone({x, 0.17f, 0}, {x, 0.29f, 0}, 0.045f, 0.008f);
    }
}

void FirstAidCase(MeshBuilder& mesh) {
    mesh.Paint(kRed, kShining).BevelledBox({}, {0.52f, 0.38f, 0.18f}, 0.04f);
    mesh.Paint(kWhite, kShining).Box({}, {0.26f, 0.08f, 0.19f}).Box({}, {0.08f, 0.26f, 0.19f});
    mesh.Paint(kDarkGrey).Box({0, 0.22f, 0}, {0.2f, 0.05f, 0.05f});
}

void Vest(MeshBuilder& mesh) {
    // The outline covers only the half with x from 0 up, and BothSides supplies the other. Its
    // first and last points lie on x = 0, where the halves meet; the last one, lower than the
    // shoulders, makes the neck.
    mesh.BothSides([&] {
        mesh.Paint(kBlue, kShining)
            .ExtrudeZ({{0, -0.28f},
                       {0.23f, -0.28f},
                       {0.25f, 0.04f},
                       {0.17f, 0.12f},
                       {0.18f, 0.3f},
                       {0.09f, 0.3f},
                       {0, 0.15f}},
                      -0.08f, 0.08f);
        mesh.Paint(kNavy, kShining).Box({0.11f, -0.14f, 0}, {0.15f, 0.14f, 0.2f});
    });
}

void Bolt(MeshBuilder& mesh) {
    mesh.Paint(kYellow, {.Glow = 0.7f})
        .ExtrudeZ({{0.12f, 0.36f}, {-0.2f, -0.05f}, {-0.02f, -0.05f}, {-0.12f, -0.36f}, {0.2f, 0.07f}, {0.02f, 0.07f}},
                  -0.05f, 0.05f);
}

void Briefcase(MeshBuilder& mesh) {
    mesh.Paint(kBrown, kShining).BevelledBox({}, {0.56f, 0.38f, 0.14f}, 0.03f).Box({0, 0.22f, 0}, {0.2f, 0.05f, 0.04f});
    // The gold is set once outside the lambda and holds for both clasps.
    mesh.Paint(kGold, kShining).BothSides([&] { mesh.Box({0.16f, 0.12f, 0}, {0.06f, 0.08f, 0.16f}); });
}

void Star(MeshBuilder& mesh) {
    // Five long points and five short ones in turn. The number must stay even, or the first and
    // last corners would both be long ones side by side.
    constexpr int kCorners = 10;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < kCorners; ++corner)
        outline.push_back(OnCircle(corner, kCorners, corner % 2 == 0 ? 0.42f : 0.19f).XZ());
    mesh.Paint(kPink, kShining).ExtrudeZ(outline, -0.06f, 0.06f);
}

void Gem(MeshBuilder& mesh) {
    // The profile gives pairs of radius and height. It starts and ends at radius 0, which closes
    // the gem at both ends, and the 6 keeps it to six flat sides.
    mesh.Paint(kCyan, {.Gloss = 0.8f, .Glow = 0.3f})
        .Lathe({}, {{0, -0.34f}, {0.34f, 0.08f}, {0.2f, 0.26f}, {0, 0.26f}}, 6);
}

void Trophy(MeshBuilder& mesh) {
    mesh.Paint(kBlack).Box({0, -0.32f, 0}, {0.3f, 0.1f, 0.3f});
    // The profile starts at -0.27, exactly the top of the black foot. It ends at the axis a little
    // below the rim, so the top looks hollow.
    mesh.Paint(kGold, {.Gloss = 0.8f, .Glow = 0.3f})
        .Lathe({}, {{0.12f, -0.27f}, {0.04f, -0.2f}, {0.04f, -0.06f}, {0.19f, 0.08f}, {0.22f, 0.34f}, {0, 0.3f}});
    mesh.BothSides([&] {
        mesh.Beam({0.2f, 0.28f, 0}, {0.34f, 0.24f, 0}, 0.04f).Beam({0.34f, 0.24f, 0}, {0.17f, 0.05f, 0}, 0.04f);
    });
}

void Beacon(MeshBuilder& mesh) {
    constexpr int kSides = 20;
    constexpr float kRadius = 0.55f;
    constexpr Vec3 kLift{0, 0.03f, 0};
    constexpr Vec3 kRise{0, 0.7f, 0};
    constexpr Color kFoot = Color::White().WithAlpha(0.4f);
    constexpr Color kTip = Color::White().WithAlpha(0);

    // The ring takes the same number of sides as the wall of light, so the wall rises from the
    // ring's corners. The small lift keeps it from lying in the same plane as the ground.
    mesh.Paint(Color::White().WithAlpha(0.85f)).Disc(kLift, kRadius, kSides, kRadius - 0.08f);
    for (int side = 0; side < kSides; ++side) {
        const Vec3 from = kLift + OnCircle(side, kSides, kRadius);
        const Vec3 to = kLift + OnCircle(side + 1, kSides, kRadius);
        // Two triangles make one upright panel, opaque at the foot and fading to nothing 0.7
        // higher. For the last side, `to` has index 20, a full turn, so it meets the first panel.
        mesh.Blend({from, to, to + kRise}, {kFoot, kFoot, kTip})
            .Blend({from, to + kRise, from + kRise}, {kFoot, kTip, kTip});
    }
}

}  // namespace sample::pick_up_models
