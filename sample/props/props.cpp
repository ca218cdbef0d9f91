/*
 * Fills the city with street furniture from one table. Each row of kKinds joins a model, a
 * collider size, a configuration and a function that lists the spots. AddStreetProps walks the
 * rows and places a copy of the row's template at each spot. Templates, meshes and configurations
 * are shared by path, so the manager's list and the props refer to the same two configurations.
 */
#include "sample/props/props.h"

#include "engine/physics/colliders.h"
#include "game/world/props/pdo_configuration.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "sample/city/furniture_plan.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"

namespace sample {
namespace {

using namespace palette;

/// Sturdy enough that nobody on foot knocks it over.
PdoConfiguration& Heavy() {
    return SharedAsset<PdoConfiguration>("Props/Heavy", [](PdoConfiguration& config) {
        config.BodyMass = 110;
        config.StayImpulse = 3000;
        config.MaxVelocity = 40;
    });
}

PdoConfiguration& Light() {
    return SharedAsset<PdoConfiguration>("Props/Light", [](PdoConfiguration& config) {
        config.BodyMass = 35;
        config.StayImpulse = 800;
        config.MaxVelocity = 40;
    });
}

// The arm reaches out along +z, so a spot's heading decides to which side the lamp hangs.
void ModelLampPost(MeshBuilder& mesh) {
    mesh.Paint(kGunmetal)
        .Cone({}, {0, 0.9f, 0}, 0.17f, 0.11f, 6)
        .Cone({0, 0.9f, 0}, {0, 5.6f, 0}, 0.085f, 0.06f, 6)
        .Beam({0, 5.55f, 0}, {0, 6.1f, 0.7f}, 0.08f)
        .Beam({0, 6.1f, 0.68f}, {0, 6.15f, 1.3f}, 0.08f)
        .TaperedBox({0, 6.15f, 1.6f}, {0.36f, 0.14f, 0.8f}, {0.6f, 0.8f})
        .Paint(kLamplight, {.Glow = 0.7f})
        .Box({0, 6.06f, 1.62f}, {0.26f, 0.06f, 0.6f});
}

void ModelHydrant(MeshBuilder& mesh) {
    mesh.Paint(kRed)
        .Lathe({},
               {{0.2f, 0}, {0.2f, 0.07f}, {0.13f, 0.07f}, {0.13f, 0.6f}, {0.17f, 0.62f}, {0.11f, 0.76f}, {0, 0.82f}}, 6)
        .Paint(kLightGrey)
        .Cylinder({-0.22f, 0.46f, 0}, {0.22f, 0.46f, 0}, 0.06f, 6);
}

void ModelBin(MeshBuilder& mesh) {
    mesh.Paint(kTeal.Shaded(0.75f))
        .Cone({}, {0, 0.85f, 0}, 0.25f, 0.31f)
        .Paint(kGunmetal)
        .Lathe({0, 0.85f, 0}, {{0.34f, 0}, {0.34f, 0.07f}, {0.12f, 0.17f}, {0, 0.17f}});
}

// The white band is about 0.006 wider than the cone under it, or the two surfaces would coincide:
// at height 0.32 the cone's radius is 0.19 - 0.16 * 0.32 / 0.75 = 0.122, against the band's 0.128.
void ModelCone(MeshBuilder& mesh) {
    mesh.Paint(kOrange)
        .Box({0, 0.025f, 0}, {0.46f, 0.05f, 0.46f})
        .Cone({}, {0, 0.75f, 0}, 0.19f, 0.03f)
        .Paint(kWhite)
        .Cone({0, 0.32f, 0}, {0, 0.48f, 0}, 0.128f, 0.094f);
}

/// A slalom down the runway.
std::vector<Spot> ConeSpots() {
    std::vector<Spot> spots;
    // Gives 40, 60 and so on up to 180, eight cones in all; 200 itself is left out.
    for (float along = 40; along < 200; along += 20)
        spots.push_back({places::kRunway.Ahead(along) + Vec3::Right() * 7});
    return spots;
}

// Configurations and spots are held as functions, so the table can be constexpr and they are made
// only when called.
struct PropKind {
    const char* Name;
    void (*Model)(MeshBuilder&);
    Vec2 Size;  ///< of its collider: width and height
    PdoConfiguration& (*Config)();
    float ViewDistance;
    std::vector<Spot> (*Spots)();
};

constexpr PropKind kKinds[] = {
    {"LampPost", ModelLampPost, {0.24f, 6}, Heavy, 0, furniture_plan::Lamps},
    {"Hydrant", ModelHydrant, {0.34f, 0.8f}, Light, 80, furniture_plan::Hydrants},
    {"Bin", ModelBin, {0.55f, 1}, Light, 90, furniture_plan::Bins},
    {"Cone", ModelCone, {0.36f, 0.75f}, Light, 80, ConeSpots},
};

// The name is the key: two rows with the same name would share the first one's template and mesh.
Object& PropTemplate(const PropKind& kind) {
    return SharedTemplate(std::string("Templates/Props/") + kind.Name, [&](Object& root) {
        root.SetLayer(layers::kSmallDynamic);
        AddModel(root, SharedMesh(std::string("Props/") + kind.Name, kind.Model)).FarthestView = kind.ViewDistance;
        auto& box = root.Add<BoxCollider>();
        box.SetSize({kind.Size.x, kind.Size.y, kind.Size.x});
        // Raised by half its height, so the box stands on the prop's origin: a lamp post's, 6
        // high, is centred at 3.
        box.SetCenter({0, kind.Size.y / 2, 0});
        root.Add<PseudoDynamicObject>().m_Config = kind.Config();
    });
}

}  // namespace

void AddStreetProps(Object& city, Object& managers) {
    managers.CreateChild("PDOManager").Add<PDOManager>().m_PdoConfigs = {Heavy(), Light()};
    Object& group = city.CreateChild("Props");
    for (const PropKind& kind : kKinds) {
        // PropTemplate builds on a kind's first spot and afterwards only looks the template up.
        for (const Spot& spot : kind.Spots()) Place(PropTemplate(kind), group, spot.Position, spot.Heading);
    }
}

}  // namespace sample
