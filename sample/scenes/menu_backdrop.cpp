/*
 * Models and lights the scenery behind the menus, and stands a hero in it that the player can
 * turn. The sky, skyline and roof are meshes built in code, each by a function that is handed to
 * SharedMesh. Both public functions use kHeroPosition: the camera swings about that point and the
 * hero stands on it, yet the scenery also works without the hero.
 */
#include "sample/scenes/menu_backdrop.h"

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "game/ui/effects/rotate_3d.h"
#include "sample/characters/clips/ground_clips.h"
#include "sample/characters/humanoid.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/models.h"
#include "sample/ui/pages.h"

namespace sample {
namespace {

// Colours both the fog and the sky up to the horizon, so that distant towers fade into the sky
// without a visible edge.
constexpr Color kHaze = Color::Hex(0xF2977A);
constexpr Color kWindowLight = Color::Hex(0xFFDC8A);
constexpr Color kWalls[] = {Color::Hex(0x3B3566), Color::Hex(0x4A3C72), Color::Hex(0x2F3560), Color::Hex(0x5A4274)};

/// The roof is at height 0.
constexpr float kStreetLevel = -70;
constexpr float kStorey = 3.6f;
constexpr Vec3 kHeroPosition{1.55f, 0, 0};
// What a press must land on to spin the hero round, metres.
constexpr float kHeroRadius = 0.4f;
constexpr float kHeroHeight = 1.9f;

struct SkyBand {
    float elevation;  ///< degrees
    Color color;
};

// Each neighbouring pair forms one ring of the sky, so elevations must ascend. The ends stop a
// degree short of the poles, where the points of a ring would coincide.
constexpr SkyBand kSkyBands[] = {
    {-89, kHaze},
    {0, kHaze},
    {4, Color::Hex(0xFFB57E)},
    {10, Color::Hex(0xEE7F80)},
    {18, Color::Hex(0x9A5A9E)},
    {30, Color::Hex(0x3F3A80)},
    {89, Color::Hex(0x1B2050)},
};

// Gives a direction of length 1, so the sky is a dome of radius 1. The elevation is negated
// because a positive pitch tilts downwards.
Vec3 SkyPoint(float azimuth, float elevation) {
    return Quat::Euler(-elevation, azimuth, 0) * Vec3::Forward();
}

void ModelSky(MeshBuilder& sky) {
    // Must divide 360 evenly for the ring to close without overlap. With 15 there are 24 slices.
    constexpr int kSlice = 15;
    for (std::size_t band = 1; band < std::size(kSkyBands); ++band) {
        const auto [low, lowColor] = kSkyBands[band - 1];
        const auto [high, highColor] = kSkyBands[band];
        for (float left = 0; left < 360; left += kSlice) {
            const float right = left + kSlice;
            // The two triangles share the diagonal from low left to high right, and corners take
            // their colour from their elevation alone, so no seam shows between slices.
            sky.Blend({SkyPoint(left, low), SkyPoint(left, high), SkyPoint(right, high)},
                      {lowColor, highColor, highColor});
            sky.Blend({SkyPoint(left, low), SkyPoint(right, high), SkyPoint(right, low)},
                      {lowColor, highColor, lowColor});
        }
    }
    // The sun stands at azimuth 13 and elevation 7. ModelSkyline leaves its gap at x / z = 0.23,
    // the tangent of 13 degrees, so both must move together. The pitch of -97 is a right angle
    // plus the same 7 degrees.
    sky.Paint(Color::Hex(0xFFEDB8)).Push(SkyPoint(13, 7), Quat::Euler(-97, 13, 0)).Disc({}, 0.115f, 40).Pop();
}

void ModelWindows(MeshBuilder& city, Vec3 base, Vec3 size, RandomStream& random) {
    constexpr float kPitch = 3, kLitShare = 0.3f;
    // Windows go only on the side towards the camera, 0.2 in front of the wall so that the two
    // surfaces do not flicker.
    const float front = base.z - size.z / 2 - 0.2f;
    city.Paint(kWindowLight, {.Glow = 1});
    for (float y = base.y + size.y - 1.5f * kStorey; y > kStreetLevel / 2; y -= kStorey) {
        for (float x = base.x - size.x / 2 + 1.4f; x < base.x + size.x / 2 - 2; x += kPitch) {
            // Every window draws from the stream shared with the towers, so a change to the window
            // grid also alters the towers that follow.
            if (!random.Chance(kLitShare)) continue;
            city.Face({{x, y, front}, {x, y + 1.9f, front}, {x + 1.5f, y + 1.9f, front}, {x + 1.5f, y, front}});
        }
    }
}

void ModelTower(MeshBuilder& city, Vec3 base, Vec3 size, RandomStream& random) {
    const Vec3 top = base + Vec3::Up() * size.y;
    city.Paint(random.Pick(kWalls)).Box((base + top) / 2, size);
    city.Box(top + Vec3::Up() * 1.5f, {size.x * 0.55f, 3, size.z * 0.55f});
    if (random.Chance(0.3f)) city.Cone(top, top + Vec3::Up() * 17, 0.9f, 0.1f, 4);
    ModelWindows(city, base, size, random);
}

void ModelSkyline(MeshBuilder& city) {
    constexpr float kLot = 27;
    // A fixed seed gives the same skyline each time it is built.
    RandomStream random(11);
    for (float z = 95; z < 420; z += 55) {
        for (float x = -z * 1.1f; x < z * 1.1f; x += kLot) {
            // The towers part round the sun, so that the hero stands against it.
            const float openness = InverseLerp(0.3f, 0.08f, std::abs(x / z - 0.23f));
            // Drawn in turn, as the order of a call's arguments is the compiler's to choose.
            const float nearSun = random.Range(-0.1f, 0.03f);
            const float away = random.Range(-0.1f, 0.2f);
            // The drawn values are slopes, and multiplying by z keeps a tower's apparent height
            // alike at any distance: 0.2 is 19 metres above the roof at z = 95 and 30 at z = 150.
            // Openness is 1 at 0.08 from the sun's direction, 0.5 at 0.19 and 0 at 0.3, so towers
            // near the sun stay low.
            const float above = Lerp(away, nearSun, openness) * z;
            const Vec3 size{random.Range(15.f, 23.f), above - kStreetLevel, 20};
            ModelTower(city, {x, kStreetLevel, z + random.Range(-14.f, 14.f)}, size, random);
        }
    }
    city.Paint(kWalls[2]).Tile({0, kStreetLevel, 400}, {1600, 900});
}

void ModelRoof(MeshBuilder& roof) {
    // The top of this box is at height 0, where the hero's feet are.
    roof.Paint(Color::Hex(0x4B4668)).Box({0, -1, -3}, {30, 2, 9});
    roof.Paint(Color::Hex(0x675D84)).Box({0, 0.1f, 1.5f}, {30, 0.2f, 0.4f});
    roof.Paint(Color::Hex(0x77709A))
        .BevelledBox({4.3f, 0.45f, 0.4f}, {1.3f, 0.9f, 1}, 0.06f)
        .Cylinder({4.3f, 0.9f, 0.4f}, {4.3f, 1, 0.4f}, 0.4f, 10);
    roof.Paint(palette::kGunmetal).Beam({3.3f, 0, 1.1f}, {3.3f, 2.6f, 1.1f}, 0.04f);
    for (const float height : {2.1f, 2.35f}) roof.Beam({3.05f, height, 1.1f}, {3.55f, height, 1.1f}, 0.025f);
    roof.Paint(palette::kRed, {.Glow = 1}).Sphere({3.3f, 2.63f, 1.1f}, 0.05f);
}

void AddLighting(Object& backdrop) {
    Environment& environment = backdrop.Add<Environment>();
    environment.Sky = SharedMesh("Menu/Sky", ModelSky);
    environment.Ambient = {Color::Hex(0x9C92C4), Color::Hex(0x6E5C84)};
    environment.Fog = {true, kHaze, 40, 520};

    Light& sun = backdrop.CreateChild("Sun", {}, Quat::Euler(24, -62, 0)).Add<Light>();
    sun.Kind = LightKind::Sun;
    sun.Color = Color::Hex(0xFFC08F);
    sun.Intensity = 0.75f;
}

void AddSwayingCamera(Object& backdrop) {
    // The boom pivots at the hero, so turning it carries the camera along an arc while the hero
    // keeps its place in the picture. The first and last keys are equal, which lets the sway loop
    // without a jump.
    Object& boom = backdrop.CreateChild("Boom", kHeroPosition);
    ui::Animate(boom, SharedAsset<AnimationClip>("UI/Animation/Sway", [](AnimationClip& clip) {
                    ClipBuilder(clip, 24).Looping().Rotation("", {{0, {0, -2, 0}}, {12, {0, 3, 0}}, {24, {0, -2, 0}}});
                }));
    Object& eye = boom.CreateChild("Camera", {-1.3f, 1.05f, -4.6f}, Quat::Euler(-4, 0, 0));
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>().FieldOfView = 42;
}

}  // namespace

void AddMenuBackdrop() {
    Object& backdrop = Object::Create("Backdrop");
    AddLighting(backdrop);
    AddSwayingCamera(backdrop);
    AddModel(backdrop.CreateChild("Skyline"), SharedMesh("Menu/Skyline", ModelSkyline)).Shadow = ShadowCasting::None;
    AddModel(backdrop.CreateChild("Roof"), SharedMesh("Menu/Roof", ModelRoof));
}

void AddPosingHero() {
    Object& hero = Object::Create("Hero");
    // Half a turn would face straight back along z; the further 25 degrees turn the hero to the
    // side on which the camera stands.
    hero.SetPose(kHeroPosition, Quat::Euler(0, 205, 0));
    AddHumanoid(hero, HeroLook());
    ui::Animate(hero, clips::Idle());

    // The player turns the hero to see it from every side by pressing on it and dragging.
    auto& body = hero.Add<CapsuleCollider>();
    body.SetRadius(kHeroRadius);
    body.SetHeight(kHeroHeight);
    body.SetCenter(Vec3::Up() * (kHeroHeight / 2));
    hero.Add<Rotate3D>();
}

}  // namespace sample
