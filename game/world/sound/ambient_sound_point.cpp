/*
 * Runs a zone of sounds at two rates: a routine decides about twice a second whether the zone
 * should play and whether it should be muted, and the frame step moves the volumes towards that
 * decision. A sphere zone is started and stopped by distance, a box zone by its trigger, which
 * distance merely enables. Playback waits for Init, which makes the sources. Each source's volume
 * is the player's sound setting times the point's own fading volume.
 */
#include "game/world/sound/ambient_sound_point.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/core/globals/layer_names.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/world/movers/activate_on_trigger_stay_hack.h"

namespace game {
namespace {

constexpr std::string_view kAmbiantSoundLayerName = layer_names::kAmbientSound;
constexpr float kInitDelay = 0.5f;            ///< seconds, for the player to be made
constexpr float kDetectTimeOut = 0.5f;        ///< seconds
constexpr float kMuteLerpSpeed = 0.5f;        ///< per second
constexpr float kMuteLerpSensitivity = 0.9f;  ///< the share of the radius at which fading begins
constexpr float kSwithOfset = 20;             ///< metres around a box in which its trigger is on
constexpr float kVolumeTolerance = 0.001f;

}  // namespace

ENGINE_TYPE(AmbientSoundPoint);

void AmbientSoundPoint::AmbientPoint::Describe(Description<AmbientPoint>& type) {
    type.Field("Name", &AmbientPoint::Name)
        .Field("AmbientSound", &AmbientPoint::AmbientSound)
        .Field("MaxVolume", &AmbientPoint::MaxVolume)
        .Field("MinVolume", &AmbientPoint::MinVolume);
}

void AmbientSoundPoint::Describe(Description<AmbientSoundPoint>& type) {
    type.Field("CurrZoneType", &AmbientSoundPoint::CurrZoneType)
        .Field("SwitchingDistance", &AmbientSoundPoint::SwitchingDistance)
        .Field("BoxRect", &AmbientSoundPoint::BoxRect)
        .Field("AmbiantPointPrefab", &AmbientSoundPoint::AmbiantPointPrefab)
        .Field("AmbientPoints", &AmbientSoundPoint::AmbientPoints);
}

void AmbientSoundPoint::OnStart() {
    CallAfter(kInitDelay, &AmbientSoundPoint::Init);
    currentVolume = SoundManager::Instance()->GetSoundValue();
    SoundManager::Instance()->GameSoundChanged.Add(this, &AmbientSoundPoint::OnVolumeChanged);
}

void AmbientSoundPoint::OnVolumeChanged(float value) {
    currentVolume = value;
    for (const AmbientPoint& point : AmbientPoints) {
        // A change can arrive before Init has made the sources; AddSource then picks up the new
        // setting.
        if (point.AudioSource) point.AudioSource->Volume = currentVolume * point.CurrentVolume;
    }
}

void AmbientSoundPoint::Init() {
    // The player is looked up this once; without one, Detect leaves the zone unswitched and
    // CheckChildsPoints answers false.
    if (const Ref<Player> hero = PlayerInteractionsManager::Instance()->Player()) player = hero->Host();
    ambientSoundPoints = Host().FindAllInChildren<AmbientSoundPoint>();
    if (const int layer = engine::Layers::Index(kAmbiantSoundLayerName); layer >= 0) Host().SetLayer(layer);
    for (int index = 0; AmbientPoint & point : AmbientPoints) AddSource(point, index++);

    if (CurrZoneType == ZoneType::Box) {
        BoxTrigger = Host().Add<engine::BoxCollider>();
        BoxTrigger->SetTrigger(true);
        BoxTrigger->SetSize(BoxRect);
        Host().Add<ActivateOnTriggerStayHack>();
        // The mean side serves as the radius: 30 x 10 x 20 gives 20, so the trigger is on within
        // 40 metres. The sources keep the authored distance as FarDistance, since AddSource ran
        // first.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    StartRoutine(Detect());
}

void AmbientSoundPoint::AddSource(AmbientPoint& point, int index) {
    Object& speaker = PoolManager::Instance()->GetFromPool(AmbiantPointPrefab, Host().Position());
    speaker.SetParent(Host());
    speaker.SetName(fmt::format("{}_{}", Host().Name(), index));
    // Starting at MinVolume makes the first play a fade-in.
    point.CurrentVolume = point.MinVolume;
    point.AudioSource = speaker.Get<engine::SoundSource>();
    point.AudioSource->SetClip(point.AmbientSound);
    point.AudioSource->Volume = currentVolume * point.MinVolume;
    point.AudioSource->FarDistance = SwitchingDistance;
}

Routine AmbientSoundPoint::Detect() {
    while (true) {
        if (player) SwitchByDistance(Distance(player->Position(), Host().Position()));
        muting = CheckChildsPoints();
        co_await engine::Seconds(kDetectTimeOut);
    }
}

// A sphere compares against the radius according to its present state, so Play and Stop are not
// repeated on each check; at exactly the radius nothing changes.
void AmbientSoundPoint::SwitchByDistance(float distance) {
    if (CurrZoneType == ZoneType::Box) {
        BoxTrigger->SetEnabled(distance < SwitchingDistance + kSwithOfset);
    } else if (IsPlaing ? distance > SwitchingDistance : distance < SwitchingDistance) {
        IsPlaing = !IsPlaing;
        PlayStopSounds(IsPlaing);
    }
}

bool AmbientSoundPoint::CheckChildsPoints() const {
    if (!player) return false;
    const auto isNestedAndPlaying = [this](Ref<AmbientSoundPoint> zone) {
        // The list includes this zone, which would otherwise mute itself as soon as it played.
        return zone && zone != this && zone->IsPlaing;
    };
    // With a radius of 10 the fade begins beyond 9, before a sphere is cut off beyond 10.
    return Distance(player->Position(), Host().Position()) > kMuteLerpSensitivity * SwitchingDistance ||
           std::ranges::any_of(ambientSoundPoints, isNestedAndPlaying);
}

void AmbientSoundPoint::OnTriggerEnter(engine::Collider&) {
    if (std::exchange(IsPlaing, true)) return;
    // A fade-out from an earlier exit may still be running, and would end by stopping the sources
    // just restarted.
    softStop_.Stop();
    PlayStopSounds(true);
}

void AmbientSoundPoint::OnTriggerExit(engine::Collider&) {
    // IsPlaing goes false first, so OnFrame leaves the volumes alone and SoftStop fades them by
    // itself.
    if (std::exchange(IsPlaing, false)) softStop_ = StartRoutine(SoftStop());
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

void AmbientSoundPoint::PlayStopSounds(bool play) {
    for (const AmbientPoint& point : AmbientPoints) play ? point.AudioSource->Play() : point.AudioSource->Stop();
}

bool AmbientSoundPoint::Mute(bool mute) {
    bool isFading = false;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = mute ? point.MinVolume : point.MaxVolume;
        // Each frame closes a share of the remaining gap, so the change slows near the target and
        // the tolerance decides when it has arrived. From 1 to 0 that takes about 14 seconds.
        point.CurrentVolume = engine::Lerp(point.CurrentVolume, target, Time::Delta() * kMuteLerpSpeed);
        point.AudioSource->Volume = currentVolume * point.CurrentVolume;
        isFading = isFading || std::abs(point.CurrentVolume - target) > kVolumeTolerance;
    }
    return isFading;
}

Routine AmbientSoundPoint::SoftStop() {
    while (Mute(true)) co_await engine::NextFrame();
    PlayStopSounds(false);
}

}  // namespace game
