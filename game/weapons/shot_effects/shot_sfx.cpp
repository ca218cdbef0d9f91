#include "game/weapons/shot_effects/shot_sfx.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"

namespace game {

ENGINE_TYPE(GunSFX);
ENGINE_TYPE(TraceSFX);

// The bursts leave at once, because the next pellet or gun may move the effect on within the frame.
void ShotSFX::Emit(Vec3 pos, Vec3 direction) const {
    Host().SetPose(pos, Quat::LookRotation(direction));
    for (const Ref<engine::ParticleEmitter>& emitter : Host().FindAllInChildren<engine::ParticleEmitter>()) {
        emitter->Emit(emitter->Burst);
    }
}

}  // namespace game
