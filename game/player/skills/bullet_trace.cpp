/*
 * Plays one shared particle burst wherever a shot asks for it, placing the emitter's object before
 * the particles start.
 */
#include "game/player/skills/bullet_trace.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"

namespace game {

ENGINE_TYPE(BulletTrace);

void BulletTrace::Describe(Description<BulletTrace>& type) {
    type.Field("bulletTrace", &BulletTrace::bulletTrace);
}

void BulletTrace::BulletTraceFX(Vec3 pos, Vec3 direction) {
    Object& burst = bulletTrace->Host();
    burst.SetPose(pos, Quat::LookRotation(direction));
    bulletTrace->Play();
}

}  // namespace game
