#include "sample/city/parts/site.h"

#include "engine/physics/colliders.h"
#include "engine/render/lod_group.h"
#include "game/player/body/dont_go_trow_building.h"
#include "game/world/sectors/stash_manager.h"
#include "sample/city/parts/facades.h"

namespace sample {
namespace {

/// The share of the screen's height below which a site shows its coarse mesh: a block of 50 m does so from about
/// 140 m on, and a tower from farther.
constexpr float kNearScreenHeight = 0.3f;
/// Below this share a site is not drawn at all.
constexpr float kFarScreenHeight = 0.01f;
constexpr float kDetailRange = 130;  ///< metres from the camera to the middle of a site
/// How far inside its walls and roof a building's guard begins, so that brushing past or standing on it is no entry.
constexpr float kGuardInset = 1;

MeshRenderer& Show(Object& object, const std::string& name, const MeshBuilder& model, Material& material) {
    return AddModel(object, SharedMesh("City/" + name, [&](MeshBuilder& mesh) { mesh = model; }), material);
}

}  // namespace

Site::Site(Object& parent, std::string name, Vec3 origin)
    : Random(static_cast<uint64_t>(RoundToInt(origin.x) * 7919 + RoundToInt(origin.z))),
      root_(parent.CreateChild(std::move(name), origin)) {
    for (MeshBuilder* mesh : {&Shell, &Near, &Far}) mesh->Texel(FacadeArea(Facade::Plain, 0, 1).Center());
}

void Site::Enter(Vec3 position, float heading) {
    const Quat rotation = Quat::Euler(0, heading, 0);
    frames_.push_back(frames_.back() * Mat4::Compose(position, rotation));
    for (MeshBuilder* mesh : {&Shell, &Near, &Far, &Detail}) mesh->Push(position, rotation);
}

void Site::Leave() {
    frames_.pop_back();
    for (MeshBuilder* mesh : {&Shell, &Near, &Far, &Detail}) mesh->Pop();
}

void Site::Solid(Vec3 centre, Vec3 size, int layer) {
    const std::string name = Layers::Name(layer);
    Ref<Object> holder = root_.TryFindChild(name);  // made by the first solid of its layer
    if (!holder) {
        holder = root_.CreateChild(name);
        holder->SetLayer(layer);
    }
    const Bounds bounds = Bounds::FromSize(centre, size).Transformed(frames_.back());
    auto& box = holder->Add<BoxCollider>();
    box.SetCenter(bounds.Center);
    box.SetSize(bounds.Size());
}

void Site::GuardedSolid(Vec3 centre, Vec3 size) {
    Solid(centre, size);
    Guard(centre, size);
}

void Site::Guard(Vec3 centre, Vec3 size) {
    const Vec3 inner = size - Vec3::One() * (2 * kGuardInset);
    if (inner.x <= 0 || inner.y <= 0 || inner.z <= 0) return;
    Ref<Object> holder = root_.TryFindChild("BuildingGuard");
    if (!holder) {
        holder = root_.CreateChild("BuildingGuard");
        holder->SetLayer(layers::kIgnoreRays);
        holder->Add<DontGoTrowBuilding>();
    }
    const Bounds bounds = Bounds::FromSize(centre, inner).Transformed(frames_.back());
    auto& box = holder->Add<BoxCollider>();
    box.SetCenter(bounds.Center);
    box.SetSize(bounds.Size());
    box.SetTrigger(true);
}

void Site::Block(Color paint, Vec3 foot, Vec3 size, int layer) {
    const Vec3 centre = foot + Vec3{0, size.y / 2, 0};
    Shell.Paint(paint).Box(centre, size);
    Solid(centre, size, layer);
}

void Site::Slope(Vec3 from, Vec3 to, float width, float thickness) {
    const Mat4& frame = frames_.back();
    Object& slope = root_.CreateChild("Slope", frame.TransformPoint((from + to) / 2),
                                      Quat::LookRotation(frame.TransformVector(to - from)));
    slope.SetLayer(layers::kTerrain);
    auto& box = slope.Add<BoxCollider>();
    box.SetCenter({0, -thickness / 2, 0});
    box.SetSize({width, thickness, Distance(from, to)});
}

Object& Site::AddSectorObject(std::string name, Vec3 position) {
    return root_.CreateChild(std::move(name), frames_.back().TransformPoint(position)).Add<CityObject>().Host();
}

void Site::Finish() {
    if (Near.Data().Indices.empty()) {
        Show(root_, root_.Name(), Shell, FacadeMaterial()).Shadow = ShadowCasting::Scenery;
    } else {
        MeshRenderer& near = Show(root_, root_.Name(), Near.Append(Shell.Data()), FacadeMaterial());
        MeshRenderer& far = Show(root_, root_.Name() + "Far", Far.Append(Shell.Data()), FacadeMaterial());
        far.Shadow = ShadowCasting::Scenery;
        root_.Add<LodGroup>().Levels = {{kNearScreenHeight, {near}}, {kFarScreenHeight, {far}}};
    }
    if (Detail.Data().Indices.empty()) return;
    Show(AddSectorObject("Details", {}), root_.Name() + "Details", Detail, materials::Painted()).FarthestView =
        kDetailRange;
}

}  // namespace sample
