/*
 * Sets up point sounds, ambience and sources that are heard from their place. A table ties kinds
 * of point sound to a sound and to how far it carries, and AddPointSounds spreads it into one
 * manager entry for each take. Ambience is made of zones: AddZone makes one from a centre and a
 * radius, AddAmbientBox turns it into a box, and a zone created under another is nested in it.
 * Speakers are templates shared by name, so a change to one reaches the sounds that use it.
 */
#include "sample/sounds/world_sounds.h"

#include "engine/reflect/enum.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/globals/sound_controllers.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/world/sound/ambient_sound_point.h"
#include "sample/city/places.h"

namespace sample {
namespace {

/// How far a sound carries.
enum class Reach { Near, Far, Everywhere };

struct PointSound {
    TypeOfSound Kind;
    Sound Clip;
    Reach Carries = Reach::Near;
};

// One sound may serve several kinds: Crash stands for both CarHit and CarHitCar, and its takes are
// then listed under each of the two.
constexpr PointSound kPointSounds[] = {
    {TypeOfSound::Explosion, Sound::Explosion, Reach::Far},
    {TypeOfSound::hit, Sound::Punch},
    {TypeOfSound::CarHit, Sound::Crash},
    {TypeOfSound::CarHitHuman, Sound::Kick},
    {TypeOfSound::CarHitCar, Sound::Crash},
    {TypeOfSound::Klaxon, Sound::Horn},
    {TypeOfSound::StrongCarHit, Sound::HeavyCrash, Reach::Far},
    {TypeOfSound::KickHumen, Sound::Kick},
    {TypeOfSound::KickCar, Sound::MetalHit},
    {TypeOfSound::KickObj, Sound::WoodHit},
    {TypeOfSound::NormalLanding, Sound::Landing},
    {TypeOfSound::HardLanding, Sound::HardLanding},
    {TypeOfSound::RopeShoot, Sound::RopeShot},
    {TypeOfSound::Mech, Sound::MechStep},
    {TypeOfSound::TransformationMain, Sound::Transformation},
    {TypeOfSound::GetAchievment, Sound::Achievement, Reach::Everywhere},
    {TypeOfSound::GetCollectionItem, Sound::Collect, Reach::Everywhere},
    {TypeOfSound::Fail, Sound::Fail, Reach::Everywhere},
};

Object& Speaker(Reach reach) {
    // The reach is part of the name, which gives separate templates such as Sounds/FarSpeaker.
    // Everywhere gets the near distances of 8 and 90 as well, but its source is not spatial.
    return SharedTemplate("Sounds/" + EnumName(reach) + "Speaker", [&](Object& root) {
        auto& source = root.Add<SoundSource>();
        source.Spatial = reach != Reach::Everywhere;
        source.NearDistance = reach == Reach::Far ? 25 : 8;
        source.FarDistance = reach == Reach::Far ? 300 : 90;
    });
}

Object& AddZone(Object& parent, Sound sound, Vec3 centre, float radius, float loudness) {
    Object& object = parent.CreateChild(EnumName(sound));
    // The centre is a place in the world and not an offset from the parent: AddAmbientBox passes
    // the parent's own position here.
    object.SetPosition(centre);
    auto& zone = object.Add<AmbientSoundPoint>();
    zone.SwitchingDistance = radius;
    zone.AmbiantPointPrefab =
        SharedTemplate("Sounds/AmbientSpeaker", [](Object& root) { root.Add<SoundSource>().Loop = true; });
    zone.AmbientPoints = {{.Name = object.Name(), .AmbientSound = ClipOf(sound), .MaxVolume = loudness}};
    return object;
}

}  // namespace

Object& AddAmbientBox(Object& parent, Sound sound, Vec3 size, float reach, float loudness) {
    Object& object = AddZone(parent, sound, parent.Position(), reach, loudness);
    object.SetRotation(parent.Rotation());
    auto& zone = object.Get<AmbientSoundPoint>();
    zone.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    zone.BoxRect = size;
    return object;
}

SoundSource& AddWorldSource(Object& object, float loudness) {
    auto& source = object.Add<SoundSource>();
    source.Spatial = true;
    auto& controller = object.Add<BaseDinamicSoundController>();
    controller.VolumeEffect = loudness;
    controller.IsInGameSound = true;
    controller.sources = {source};
    return source;
}

void AddPointSounds(Object& parent) {
    auto& manager = parent.CreateChild("PointSoundManager").Add<PointSoundManager>();
    manager.pointSound = manager.SamplePointSound3D = Speaker(Reach::Near);
    for (const auto& [kind, sound, reach] : kPointSounds) {
        // A sound with several takes gives its kind as many entries, alike in kind and speaker.
        // The three horns make three entries for Klaxon.
        for (const Ref<SoundClip>& clip : TakesOf(sound)) {
            manager.AudioClips.push_back(
                {.name = clip->Name(), .specificPointSound = Speaker(reach), .clip = clip, .type = kind});
        }
    }
    // Asked for by its name alone, so that it takes no part in the draw of any kind of sound.
    manager.AudioClips.push_back({.name = std::string(CarController::HitSoundName),
                                  .specificPointSound = Speaker(Reach::Near),
                                  .clip = ClipOf(Sound::MetalHit)});
}

// The park and the sea are nested in the city, whose hum fades while one of them plays.
void AddAmbience(Object& parent) {
    Object& city = AddZone(parent, Sound::CityAmbience, {}, 2 * street_plan::kWorldHalfSize, 0.4f);
    AddZone(city, Sound::ParkAmbience, places::kPark.Position, 38, 0.7f);
    // Neighbouring zones are 160 metres apart with a radius of 110, so they overlap by 60 metres
    // and leave no gap on the line of their centres, from x = -410 to 450. A wider step needs a
    // larger radius.
    for (const float x : {-300.0f, -140.0f, 20.0f, 180.0f, 340.0f}) {
        AddZone(city, Sound::SeaAmbience, {x, 0, street_plan::kQuayZ - 70}, 110, 0.5f);
    }
}

}  // namespace sample
