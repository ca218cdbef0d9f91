#include "sample/places/lobby_light.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "game/npc/explosions/particle_timers.h"
#include "game/player/sensors/player_detector.h"
#include "sample/kit/layers.h"
#include "sample/kit/materials.h"
#include "sample/kit/mesh_builder.h"
#include "sample/kit/models.h"
#include "sample/kit/palette.h"
#include "sample/sounds/world_sounds.h"

namespace sample {
namespace {

/// Metres above the pavement, and out from the door, of the fixture and the bulb under it.
constexpr Vec3 kLampPlace{0, 3.4f, 1.2f};
constexpr Vec3 kPorchSize{6, 2.5f, 4};  ///< of the ground that the lamp watches, in front of the door
constexpr float kLitSeconds = 8;        ///< from the arrival that lit it
constexpr Color kLampColor{1, 0.85f, 0.55f};

}  // namespace

void AddLobbyLight(Object& world) {
    const Vec3 door = places::kLobbyDoor.Position;
    Object& porch = world.CreateChild("LobbyPorch", door + Vec3{0, 0, -0.5f});

    // The fixture stays; what lights up is the bulb below it.
    Object& fixture = porch.CreateChild("Fixture", kLampPlace);
    AddModel(fixture, SharedMesh("Places/LobbyLampFixture", [](MeshBuilder& mesh) {
                 mesh.Paint(palette::kDarkGrey).Box({0, 0.1f, 0}, {0.7f, 0.08f, 0.35f});
             }));
    Object& lamp = porch.CreateChild("Lamp", kLampPlace);
    AddModel(lamp,
             SharedMesh("Places/LobbyLamp",
                        [](MeshBuilder& mesh) {
                            mesh.Paint(kLampColor).Box({}, {0.6f, 0.12f, 0.3f});
                        }),
             materials::Unlit());
    auto& light = lamp.Add<Light>();
    light.Color = kLampColor;
    light.Range = 10;
    SoundSource& chime = AddWorldSource(lamp, 0.5f);
    chime.SetClip(ClipOf(Sound::Notice));
    chime.PlayOnEnable = true;
    lamp.Add<DelayedDisableObject>().Delay = kLitSeconds;
    lamp.SetActive(false);

    Object& watch = porch.CreateChild("Watch");
    watch.SetLayer(layers::kIgnoreRays);
    auto& box = watch.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetCenter({0, kPorchSize.y / 2, 0});
    box.SetSize(kPorchSize);
    watch.Add<PlayerDetector>().onCharacterEnter.Connect(lamp, &Object::SetActive, true);
}

}  // namespace sample
