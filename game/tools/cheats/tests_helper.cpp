/*
 * Runs damage and ragdoll trials on one character through two methods bound by name. OnCreate
 * falls back to the player when no character is set, and both methods check again when called,
 * because the field can still be empty.
 */
#include "game/tools/cheats/tests_helper.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/actors/body/human.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {

ENGINE_TYPE(TestsHelper);

void TestsHelper::Describe(Description<TestsHelper>& type) {
    type.Field("CurrentHitEntity", &TestsHelper::CurrentHitEntity)
        .Field("dmg", &TestsHelper::dmg)
        .Field("CanWakeUp", &TestsHelper::CanWakeUp)
        .Method("SetDamage", &TestsHelper::SetDamage)
        .Method("ChangeOnRagdoll", &TestsHelper::ChangeOnRagdoll);
}

void TestsHelper::OnCreate() {
    if (CurrentHitEntity) return;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        CurrentHitEntity = interactions->Player();
    }
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw engine::Error("Don't have hit entity for set damage");
    // The hit has no owner, position or direction, and its defence reduction is 0; only the type
    // and amount matter here.
    CurrentHitEntity->OnHit(DamageType::Instant, {}, dmg, {}, {}, 0);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw engine::Error("Don't have hit entity for change on ragdoll");
    // The field accepts any HitEntity but only a Human has the ragdoll call used here, so the cast
    // yields null for other kinds.
    auto* human = dynamic_cast<Human*>(CurrentHitEntity.Get());
    if (!human) throw engine::Error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

}  // namespace game
