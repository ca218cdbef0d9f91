/*
 * Supplies what all weapons share: usable defaults for unset numbers, the search for the wielder,
 * and sound playback that tolerates missing clips. OnStart repairs the configured values, while
 * Init is repeated for each use and ties the weapon to the entity above it. Subclasses build on
 * both, and their own Init must call this one before reading hero.
 */
#include "game/weapons/weapon.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"
#include "game/actors/body/hero.h"
#include "game/actors/damage/body_part_damage_reciever.h"
#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/profile/base_profile.h"

namespace game {

// Exists for the call in its initialiser, which hands over the clearing function during static
// initialisation. Nothing here reads the result, hence maybe_unused.
[[maybe_unused]] static const bool kProgressKept =
    BaseProfile::KeepsProgress(&BaseProfile::ClearValuesNamedBy<WeaponNameList>);

void Weapon::Describe(Description<Weapon>& type) {
    type.Field("DebugLog", &Weapon::DebugLog)
        .Field("Archetype", &Weapon::Archetype)
        .Field("Type", &Weapon::Type)
        .Field("AmmoType", &Weapon::AmmoType)
        .Field("WeaponNameInList", &Weapon::WeaponNameInList)
        .Field("Name", &Weapon::Name)
        .Field("AttackDistance", &Weapon::AttackDistance)
        .Field("Damage", &Weapon::Damage)
        .Field("WeaponDamageType", &Weapon::WeaponDamageType)
        .Field("DefenceIgnorence", &Weapon::DefenceIgnorence)
        .Field("AttackDelay", &Weapon::AttackDelay)
        .Field("SoundAttack", &Weapon::SoundAttack)
        .Field("SoundHit", &Weapon::SoundHit)
        .Field("image", &Weapon::image)
        .Field("WeaponObjects", &Weapon::WeaponObjects)
        .Field("AimOffset", &Weapon::AimOffset);
}

void Weapon::OnStart() {
    // Negative values count as unset too. The camera is consulted only for a weapon that is not
    // melee, which then needs a CameraManager with a RigCamera.
    if (AttackDistance <= 0) {
        AttackDistance = Archetype == WeaponArchetype::Melee ? 1 : CameraManager::Instance()->RigCamera->FarClipPlane();
    }
    // A weapon therefore cannot be set up to deal zero damage or to have no delay; both become 1.
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    // Inactive parents are searched as well, so the owner is found even while its object is
    // switched off.
    WeaponOwner = WholeOf(Host().FindInParents<HitEntity>(engine::Search::IncludeInactive));
    // Empty for an owner that is not an IHero, which also clears the hero left from an earlier
    // use.
    hero = WeaponOwner.As<IHero>();
}

void Weapon::PlaySound(Ref<engine::SoundSource> audioSource, Ref<engine::SoundClip> audioClip) {
    // Either one may be empty, and the weapon then stays silent, so callers need no checks.
    if (audioSource && audioClip) audioSource->PlayOnce(audioClip);
}

void Weapon::PlayHitSound(Vec3 hitPosition) const {
    // Played at the point of impact, not at the weapon. Without a clip the sound manager is not
    // touched.
    if (SoundHit) PointSoundManager::Instance()->Play3DSoundOnPoint(hitPosition, SoundHit);
}

}  // namespace game
