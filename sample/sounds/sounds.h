#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {
class SoundClip;
}

namespace sample {

/// Every sound of the sample. Those named Loop, and the ambiences, repeat without a seam.
enum class Sound {
    // clang-format off
    // People
    Footstep, Splash, Swim, Landing, HardLanding, Grunt, Scream, Chatter, WindLoop,
    // Fighting
    Swing, Punch, Kick, BladeHit, MetalHit, WoodHit, BulletHit, Ricochet,
    PistolShot, RifleShot, ShotgunShot, SniperShot, CannonShot, RocketLaunch, LaserShot, Reload, EmptyClick,
    Explosion, FireLoop, BeamLoop, RopeShot, Charge, Slam, Transformation, MechStep,
    // Vehicles
    EngineLoop, SportsEngineLoop, HeavyEngineLoop, RotorLoop, JetLoop, SkidLoop, SirenLoop,
    GearShift, Door, Horn, Crash, HeavyCrash,
    // Interface
    Click, Back, Notice, Coins, PickUp, Heal, Collect, Achievement, LevelUp, Fail,
    // Ambience
    CityAmbience, ParkAmbience, SeaAmbience,
    // Music
    MenuMusic, ChaseMusicLoop, LoungeMusic, NightDriveMusic, IslandMusic,
    // clang-format on
};

/// The clip of a sound, synthesised when it is first asked for.
engine::Ref<engine::SoundClip> ClipOf(Sound sound);

/// All takes of a sound. Footsteps, blows, voices, horns, crashes and music have several; the rest have one.
std::vector<engine::Ref<engine::SoundClip>> TakesOf(Sound sound);

}  // namespace sample
