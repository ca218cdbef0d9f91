/*
 * Launches a pooled ball with one impulse and damages each Entity whose collider it enters.
 */
#include "game/player/skills/kamejoko.h"

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/player/skills/entity.h"
#include "game/player/skills/vorn_pool_manager.h"

namespace game {

ENGINE_TYPE(Kamejoko);

void Kamejoko::Describe(Description<Kamejoko>& type) {
    type.Field("m_Rigidbody", &Kamejoko::m_Rigidbody)
        .Field("forceAdd", &Kamejoko::forceAdd)
        .Field("timeDisable", &Kamejoko::timeDisable)
        .Method("OnStart", &Kamejoko::OnStart);
}

void Kamejoko::OnStart() {
    Host().SetActive(true);
    // A hide still pending from the previous throw would otherwise put the reused ball away too
    // early.
    hiding.Stop();
    // The routine is started on the pool, not on the ball that it puts away.
    if (const auto pool = vornPoolManager::Instance())
        hiding = pool->StartRoutine(pool->DestroyObj(Host(), timeDisable));
    // An impulse adds to the present velocity, so what is left of the last flight is cleared
    // first.
    m_Rigidbody->SetVelocity({});
    m_Rigidbody->AddForce(Host().Forward() * forceAdd, engine::Push::Impulse);
}

void Kamejoko::OnTriggerEnter(engine::Collider& other) {
    if (const auto target = other.Host().Find<game::Entity>()) target->Damaged(kDamage, TypeDamaged::Kamejoko, false);
}

}  // namespace game
