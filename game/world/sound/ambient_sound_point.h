#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "game/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// A zone whose looping sounds fade in as the player comes near, and out as they leave or enter a zone nested in it.
class AmbientSoundPoint : public Component {
public:
    enum class ZoneType { Sphere, Box };

    /// One of the zone's sounds.
    struct AmbientPoint {
        std::string Name;
        Ref<engine::SoundClip> AmbientSound;
        float MaxVolume = 1;
        float MinVolume = 0;
        Ref<engine::SoundSource> AudioSource;
        float CurrentVolume = 0;

        static void Describe(Description<AmbientPoint>& type);
    };

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;    ///< metres: a sphere's radius, and how far the sounds carry
    Vec3 BoxRect;                    ///< a box's size
    Ref<Object> AmbiantPointPrefab;  ///< the template of a looping source
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;

    static void Describe(Description<AmbientSoundPoint>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider&) override;
    void OnTriggerExit(engine::Collider&) override;

    void Init();
    void AddSource(AmbientPoint& point, int index);
    void OnVolumeChanged(float value);

    Routine Detect();
    void SwitchByDistance(float distance);
    /// Whether the zone should fade: the player is at its rim, or a nested zone plays.
    bool CheckChildsPoints() const;

    void PlayStopSounds(bool play);
    /// Fades every sound by one frame's worth, and tells whether one has yet to arrive.
    bool Mute(bool mute);
    Routine SoftStop();

    Ref<engine::BoxCollider> BoxTrigger;
    Ref<Object> player;
    std::vector<Ref<AmbientSoundPoint>> ambientSoundPoints;  ///< this zone and those below it
    bool muting = false;
    float currentVolume = 1;
    engine::RoutineHandle softStop_;
};

}  // namespace game
