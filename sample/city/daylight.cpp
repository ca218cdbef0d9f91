/*
 * Creates the sunlight, ambient light, fog and a sky mesh made of coloured triangles. SkyPoint
 * turns a bearing and an elevation into a point on a sphere, and the dome, the sun and the clouds
 * all use that same convention. The light shines from the bearing and elevation at which the sun
 * is drawn, so shading and picture agree. The clouds come from a fixed seed, which gives the same
 * sky on every run.
 */
#include "sample/city/daylight.h"

#include "engine/math/gradient.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

using namespace palette;

constexpr float kSunElevation = 43;
constexpr float kSunBearing = 218;  ///< south-west, so that the view from the start is lit
constexpr float kSkyRadius = 100;   ///< only directions count

// Bearing 0 looks along z and 90 along x. The elevation is negated because a positive turn about x
// tips z downwards.
Vec3 SkyPoint(float bearing, float elevation) {
    return Quat::Euler(-elevation, bearing, 0) * Vec3{0, 0, kSkyRadius};
}

void ModelDome(MeshBuilder& mesh) {
    constexpr float kStep = 15;
    // The bands are narrow near the horizon, where the gradient changes fastest. Eight bands of
    // 360 / 15 = 24 steps, with two triangles each, make 384 triangles.
    constexpr float kElevations[] = {-90, 0, 2, 6, 12, 20, 32, 50, 90};
    const Gradient colors{
        {{1, kHaze}, {12, Color::Hex(0x9CC8F0)}, {32, Color::Hex(0x62A6E8)}, {90, kSky.Shaded(0.85f)}}};
    for (int band = 1; band < Count(kElevations); ++band) {
        const float low = kElevations[band - 1], high = kElevations[band];
        const Color below = colors.Evaluate(low), above = colors.Evaluate(high);
        for (float left = 0; left < 360; left += kStep) {
            const float right = left + kStep;
            mesh.Blend({SkyPoint(left, low), SkyPoint(left, high), SkyPoint(right, high)}, {below, above, above});
            mesh.Blend({SkyPoint(left, low), SkyPoint(right, high), SkyPoint(right, low)}, {below, above, below});
        }
    }
}

void ModelSun(MeshBuilder& mesh) {
    constexpr int kSides = 20;
    const Vec3 centre{0, 0, kSkyRadius};
    const auto disc = [&](float radius, Color inner, Color outer) {
        const auto rim = [&](int side) {
            return centre + Quat::Euler(0, 0, 360.0f * side / kSides) * Vec3{radius, 0, 0};
        };
        // The last side asks for rim(20), a full turn, which closes the disc.
        for (int side = 0; side < kSides; ++side) mesh.Blend({centre, rim(side), rim(side + 1)}, {inner, outer, outer});
    };
    mesh.Push({}, Quat::Euler(-kSunElevation, kSunBearing, 0));
    // The glow fades to nothing at its rim. It shares a plane with the bright disc, which is added
    // after it.
    disc(28, kLamplight.WithAlpha(0.6f), kLamplight.WithAlpha(0));
    disc(3.5f, Color::White(), kLamplight);
    mesh.Pop();
}

/// A row of faceted domes on a flat base, shaded underneath.
void ModelCloud(MeshBuilder& mesh, RandomStream& random, float bearing, float elevation) {
    constexpr int kFacets = 6;
    const int puffs = random.Range(3, 6);
    const float size = random.Range(1.3f, 2.2f) + elevation / 16;
    // Clouds near the horizon take on more haze: at 7 degrees InverseLerp gives 0.5, and the haze
    // is 0.35.
    const float haze = InverseLerp(14, 0, elevation) * 0.7f;
    const Color top = Lerp(Color::White(), kHaze, haze), base = Lerp(Color::Hex(0xD5E3F5), kHaze, haze);
    mesh.Push({}, Quat::Euler(-elevation, bearing, 0));
    for (int puff = 0; puff < puffs; ++puff) {
        // Centres the row on the cloud's bearing. Four puffs get -1.5, -0.5, 0.5 and 1.5, and the
        // outer ones shrink from a factor of 1.32 to 0.96 before the random part.
        const float along = puff - (puffs - 1) / 2.0f;
        const float radius = size * (1.5f - std::abs(along) * 0.36f) * random.Range(0.8f, 1.15f);
        const Vec3 centre{along * size * 1.35f, 0, kSkyRadius};
        const auto rim = [&](int facet) {
            // The angle runs over half a turn, so both ends lie at y = 0 and give the puff its
            // flat base.
            return centre +
                   Vec3{std::cos(kPi * facet / kFacets) * 1.2f, std::sin(kPi * facet / kFacets) * 0.85f, 0} * radius;
        };
        const auto shade = [&](int facet) { return Lerp(base, top, rim(facet).y / size); };
        for (int facet = 0; facet < kFacets; ++facet) {
            mesh.Blend({centre, rim(facet), rim(facet + 1)}, {base, shade(facet), shade(facet + 1)});
        }
    }
    mesh.Pop();
}

void ModelSky(MeshBuilder& mesh) {
    constexpr int kClouds = 34;
    ModelDome(mesh);
    ModelSun(mesh);
    RandomStream random(3);
    // Multiplying by 7 modulo 11 scatters the heights of neighbours: 0, 7, 3, 10, 6 and so on. The
    // factor runs from 0 to 10.
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        // One draw to a statement: the order in which a call's arguments are worked out is the compiler's to choose.
        const float elevation = 3 + (cloud * 7 % 11) * random.Range(2.2f, 3.2f);
        // The 34 clouds stand about 10.6 degrees apart, so a shift of up to 4 either way never
        // swaps two neighbours.
        const float bearing = 360.0f * cloud / kClouds + random.Range(-4.0f, 4.0f);
        ModelCloud(mesh, random, bearing, elevation);
    }
}

}  // namespace

void AddDaylight(Object& parent) {
    Object& daylight = parent.CreateChild("Daylight", {}, Quat::LookRotation(-SkyPoint(kSunBearing, kSunElevation)));
    auto& sun = daylight.Add<Light>();
    sun.Kind = LightKind::Sun;
    sun.Color = {0.48f, 0.39f, 0.22f};

    auto& environment = daylight.Add<Environment>();
    environment.Sky = SharedMesh("Sky", ModelSky);
    environment.Ambient = {.Above = {0.74f, 0.79f, 0.9f}, .Below = {0.8f, 0.76f, 0.72f}};
    // The fog has the colour the dome shows at the horizon, so distant buildings fade into the
    // sky.
    environment.Fog = {.Enabled = true, .Color = kHaze, .Start = 80, .End = 780};
}

}  // namespace sample
