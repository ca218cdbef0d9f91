/*
 * Registers the rig type and describes its two fields, so reflection can find them by name.
 */
#include "engine/animation/humanoid_rig.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(HumanoidRig);

void HumanoidRig::Describe(Description<HumanoidRig>& type) {
    type.Field("RootBone", &HumanoidRig::RootBone).Field("Paths", &HumanoidRig::Paths);
}

}  // namespace engine
