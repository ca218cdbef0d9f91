#include "game/actors/body/ragdoll_rig.h"

#include "engine/physics/body.h"
#include "game/actors/body/bone_names.h"

namespace game::RagdollRig {
namespace {}  // namespace

Object& Hips(const Object& ragdoll) {
    const std::string hipsPath = bone_names::PathFromModel({bone_names::kHips});
    const Ref<Object> hips = ragdoll.TryFindChild(hipsPath);  // the error below says more
    if (!hips) throw engine::Error("The ragdoll {} has no \"{}\"", ragdoll.Label(), hipsPath);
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
