#include "game/actors/body/ragdoll_rig.h"

#include "engine/physics/body.h"

namespace game::RagdollRig {
namespace {

constexpr std::string_view kHipsPath = "metarig/hips";

}  // namespace

Object& Hips(const Object& ragdoll) {
    const Ref<Object> hips = ragdoll.TryFindChild(kHipsPath);  // the error below says more
    if (!hips) throw engine::Error("The ragdoll {} has no \"{}\"", ragdoll.Label(), kHipsPath);
    return *hips;
}

void CopyTransformRecurse(const Object& model, Object& ragdoll, int layer, Vec3 velocity) {
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(layer);
    if (const auto body = ragdoll.Find<engine::Body>()) body->SetVelocity(velocity);

    // A ragdoll may have parts that the model has not, which then keep their own pose (a limp cape).
    for (const Ref<Object>& bone : ragdoll.Children()) {
        if (const Ref<Object> original = model.TryFindChild(bone->Name())) {
            CopyTransformRecurse(*original, *bone, layer, velocity);
        }
    }
}

}  // namespace game::RagdollRig
