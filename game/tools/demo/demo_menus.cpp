/*
 * Switches camera modes and plays camera effects by the names on a menu's buttons. Each name is
 * looked up in a table, and an unknown one throws before anything changes. SetCameraMode then
 * applies the target, the mode, the input preset and the body's controller in turn, and calls
 * OnModeSet last, where a derived menu adds its own step. The menus differ mainly in which names
 * they offer.
 */
#include "game/tools/demo/demo_menus.h"

#include <algorithm>
#include <array>

#include "engine/base/checked.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/effects/fall.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/look_at_camera_mode.h"
#include "game/player/player.h"
#include "game/tools/demo/ai_controller.h"
#include "game/tools/demo/rts_projector.h"

namespace game {
namespace {

// The name is the key, not the mode, so rows may share a mode: RTS and Custom differ only in their
// preset.
struct DemoMode {
    std::string_view Name;
    Modes::Type Mode;
    std::optional<InputPreset> Preset;  ///< empty keeps the one in use
};

constexpr DemoMode kModes[] = {
    {"ThirdPerson", Modes::Type::ThirdPerson, InputPreset::ThirdPerson},
    {"RPG", Modes::Type::RPG, InputPreset::RPG},
    {"RTS", Modes::Type::RTS, InputPreset::RTS},
    {"Orbit", Modes::Type::Orbit, InputPreset::Orbit},
    {"LookAt", Modes::Type::LookAt, InputPreset::ThirdPerson},
    {"FPS", Modes::Type::FPS, InputPreset::FPS},
    {"Dead", Modes::Type::Dead, InputPreset::ThirdPerson},
    {"Debug", Modes::Type::Debug, InputPreset::ThirdPerson},
    {"Empty", Modes::Type::None, InputPreset::ThirdPerson},
    {"Custom", Modes::Type::RTS, InputPreset::Custom},
    {"ThirdPersonBig", Modes::Type::ThirdPersonBig, InputPreset::ThirdPerson},
    {"Shop", Modes::Type::Shop, InputPreset::ThirdPerson},
};

// Each name here must match a row of kModes, or its button would make SetCameraMode throw.
constexpr std::string_view kMainModes[] = {"ThirdPerson", "RPG", "RTS", "Orbit", "LookAt"};
// Leaves out four rows of kModes: Empty, Custom, ThirdPersonBig and Shop.
constexpr std::string_view kAllModes[] = {"ThirdPerson", "RPG", "RTS", "Orbit", "LookAt", "FPS", "Dead", "Debug"};

// Creation goes through a plain function pointer, so the table can be constexpr while rows create
// their effects in different ways.
struct DemoEffect {
    std::string_view Name;
    Ref<CameraEffect> (*Create)(EffectManager&);
};

// The type is a template argument rather than a captured value, so that each instance is a
// function of its own for the table to point to.
template <CameraEffects::Type type>
Ref<CameraEffect> Of(EffectManager& effects) {
    return effects.Create(type);
}

// Fall is created by its class, where the other rows go by an enum value.
Ref<CameraEffect> OfFall(EffectManager& effects) {
    return effects.Create<Fall>();
}

constexpr DemoEffect kEffects[] = {
    {"Earthquake", Of<CameraEffects::Type::Earthquake>},
    {"Yes", Of<CameraEffects::Type::Yes>},
    {"No", Of<CameraEffects::Type::No>},
    {"FireKick", Of<CameraEffects::Type::FireKick>},
    {"Stomp", Of<CameraEffects::Type::Stomp>},
    {"Fall", OfFall},
    {"Explosion", Of<CameraEffects::Type::Explosion>},
    {"Sprint", Of<CameraEffects::Type::SprintShake>},
};

/// The names of a table's rows, in its order, so that a menu's buttons and the table cannot drift apart.
template <const auto& table>
constexpr auto NamesOf() {
    // The length comes from the table, so a row added there reaches the menu without a second
    // edit.
    std::array<std::string_view, std::size(table)> names;
    std::ranges::transform(table, names.begin(), [](const auto& row) { return row.Name; });
    return names;
}

// These arrays live as long as the program, so the spans handed out by ModeNames and EffectNames
// stay valid.
constexpr auto kEveryMode = NamesOf<kModes>();
constexpr auto kEffectNames = NamesOf<kEffects>();

/// The top-down cameras steer the body by picked points, with the ground marker showing where.
bool SteersByPicking(Modes::Type mode) {
    return mode == Modes::Type::RTS || mode == Modes::Type::RPG;
}

/// Where the look-at camera picks its view: a point this far around the target, and one this near it.
constexpr float kLookFromReach = 8;
constexpr float kLookAtReach = 2;
constexpr float kLookSeconds = 2;

/// Puts the camera somewhere above the ground around the target, and turns it toward a point near the target.
void LookSomewhere(LookAtCameraMode& mode, Vec3 target) {
    Vec3 from = Random().OnSphere() * kLookFromReach;
    // Folds the lower half upward and adds a metre: a height of -3 becomes 4, so the camera is
    // never less than one metre above the target.
    from.y = std::abs(from.y) + 1;
    CameraManager::Instance()->RigCamera->Host().SetPosition(target + from);
    mode.LookAt(target + from, target + Random().InSphere() * kLookAtReach, kLookSeconds);
}

}  // namespace

ENGINE_TYPE(DemoMain);
ENGINE_TYPE(DummyDemo);
ENGINE_TYPE(MultiplayerDemo);

void DemoMenu::Describe(Description<DemoMenu>& type) {
    type.Field("Target", &DemoMenu::Target)
        .Method("SetCameraMode", &DemoMenu::SetCameraMode)
        .Method("PlayEffect", &DemoMenu::PlayEffect);
}

std::span<const std::string_view> DemoMenu::EffectNames() {
    return kEffectNames;
}

void DemoMenu::SetCameraMode(const std::string& name) {
    const auto mode = std::ranges::find(kModes, name, &DemoMode::Name);
    if (mode == std::end(kModes)) throw engine::InputError("{}: no camera mode is called \"{}\"", Host().Path(), name);
    const auto manager = CameraManager::Instance();
    // An empty target leaves the camera's current one in place.
    if (Target) manager->SetCameraTarget(Target);
    const Ref<CameraMode> active = manager->SetMode(mode->Mode);
    if (mode->Preset) InputManager::Instance()->SetInputPreset(*mode->Preset);

    // The other cameras leave the body to the player's own controls.
    if (const auto walker = Target ? Target->Find<AIController>() : Ref<AIController>{}) {
        // RTS, RPG and Custom give true here, since Custom uses the RTS mode; every other row
        // hands the body back to Player.
        walker->Activate(SteersByPicking(mode->Mode));
    }
    if (mode->Mode == Modes::Type::Dead) EffectManager::Instance()->StopAll();
    // The cast relies on the manager returning a LookAtCameraMode for this mode. Without a target
    // there is no point to look around, so the step is skipped.
    if (mode->Mode == Modes::Type::LookAt && Target)
        LookSomewhere(static_cast<LookAtCameraMode&>(*active), Target->Position());
    OnModeSet(mode->Mode);
}

void DemoMenu::PlayEffect(const std::string& name) {
    const auto effect = std::ranges::find(kEffects, name, &DemoEffect::Name);
    if (effect == std::end(kEffects))
        throw engine::InputError("{}: no camera effect is called \"{}\"", Host().Path(), name);
    // The effect is created at each call and played at once.
    effect->Create(*EffectManager::Instance())->Play();
}

std::span<const std::string_view> DemoMain::ModeNames() const {
    return kMainModes;
}

// Only this menu touches the marker; the others inherit the empty hook and leave it as it was. A
// scene without a marker is accepted.
void DemoMain::OnModeSet(Modes::Type mode) {
    const auto marker = RTSProjector::instance;
    if (!marker) return;
    if (SteersByPicking(mode)) {
        marker->Enable();
    } else {
        marker->Disable();
    }
}

std::span<const std::string_view> DummyDemo::ModeNames() const {
    return kEveryMode;
}

void MultiplayerDemo::Describe(Description<MultiplayerDemo>& type) {
    type.Extends<DemoMenu>()
        .Field("Players", &MultiplayerDemo::Players)
        .Method("SelectPlayer", &MultiplayerDemo::SelectPlayer);
}

std::span<const std::string_view> MultiplayerDemo::ModeNames() const {
    return kAllModes;
}

std::string MultiplayerDemo::SelectLabel(int index) {
    // Players are numbered from 1 on their buttons.
    return index < 0 ? std::string("Select None") : "Select Player " + std::to_string(index + 1);
}

void MultiplayerDemo::SelectPlayer(int index) {
    // Any negative index selects nobody, not just -1.
    Target = index < 0 ? Ref<Object>{} : Ref<Object>(engine::At(Players, index)->Host());
    // The empty target is passed on here, unlike in SetCameraMode, because selecting nobody has to
    // release the camera.
    CameraManager::Instance()->SetCameraTarget(Target);
}

}  // namespace game
