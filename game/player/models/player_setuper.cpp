/*
 * Points the camera and the hero map at a player model, passes the HUD's widgets from the default
 * model to it, and replaces one model by a clone of another. It keeps no state of its own: each
 * call works through the components that a PlayerSetuperHelper refers to. SetUpUI first copies
 * widget references between two models and then shows or hides those widgets by the model's
 * abilities. SwitchModel builds on SwitchTransformationModel, adding what only a character with
 * hands and its own animator needs.
 */
#include "game/player/models/player_setuper.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/reflect/enum.h"
#include "engine/render/jointed_renderer.h"
#include "engine/ui/widget_search.h"
#include "game/actors/body/bone_names.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/controls/control_names.h"
#include "game/camera_input/controls/controls_panel_manager.h"
#include "game/events/game_screen.h"
#include "game/events/hero_map.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_setuper_helper.h"
#include "game/player/superpowers/super_kick.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {
namespace {

constexpr ControlsType kVehiclePanels[] = {ControlsType::Moto, ControlsType::Car, ControlsType::Copter,
                                           ControlsType::Mech, ControlsType::Tank};

enum class Hand { Left, Right };

// Each name is searched for at any depth in the old model, and what is found goes to the paired
// hand of the new one. Names that the old model lacks are skipped.
constexpr std::pair<std::string_view, Hand> kHeldInHand[] = {
    {"WeaponsPlaceholder", Hand::Right},
    {"LeftWeaponsPlaceholder", Hand::Left},
    {"HookPlaceholder", Hand::Right},  // the rope is thrown from the right hand, where every model holds its hook
};

// The path runs from the model's root down to the hand, so a model given to SwitchModel must have
// this exact chain of bones.
std::string HandPath(Hand hand) {
    namespace bones = bone_names;
    return hand == Hand::Left ? bones::PathFromModel({bones::kHips, bones::kSpine, bones::kChest, bones::kShoulderL,
                                                      bones::kUpperArmL, bones::kForearmL, bones::kHandL})
                              : bones::PathFromModel({bones::kHips, bones::kSpine, bones::kChest, bones::kShoulderR,
                                                      bones::kUpperArmR, bones::kForearmR, bones::kHandR});
}

void Show(const std::vector<Ref<Object>>& buttons, bool shown) {
    for (const Ref<Object>& button : buttons) button->SetActive(shown);
}

/// A HUD may lack any panel, and a panel any button: one without models that turn into vehicles has no transformation
/// buttons, and may keep the doors' buttons apart from the panels.
void ShowButton(Ref<Object> panel, std::string_view name, bool shown) {
    if (const Ref<Object> button = panel ? panel->TryFindChild(name) : nullptr) button->SetActive(shown);
}

// Afterwards both models refer to the same widgets, as only the references are copied. Both
// helpers must have their weapon controller, player and animation controller set.
void HandOverWidgets(const PlayerSetuperHelper& to, const PlayerSetuperHelper& from) {
    to.WeaponController->AmmoText = from.WeaponController->AmmoText;
    to.WeaponController->WeaponImage = from.WeaponController->WeaponImage;
    to.PlayerScript->Health.StatDisplay = from.PlayerScript->Health.StatDisplay;
    to.PlayerScript->stats.stamina.StatDisplay = from.PlayerScript->stats.stamina.StatDisplay;
    to.AnimationController->SprintButton = from.AnimationController->SprintButton;
    to.AnimationController->ShootRopeButtons = from.AnimationController->ShootRopeButtons;
    to.AnimationController->FlyInputs = from.AnimationController->FlyInputs;

    // Inactive objects are searched too, so a kick that is switched off at this moment still gets
    // its button. A model without a kick is left as it is.
    const auto toKick = to.Host().FindInChildren<SuperKick>(engine::Search::IncludeInactive);
    const auto fromKick = from.Host().FindInChildren<SuperKick>(engine::Search::IncludeInactive);
    if (toKick && fromKick) toKick->SuperKickButton = fromKick->SuperKickButton;
}

/// A model that turns into vehicles has transformation buttons in place of those that get in and out.
void ShowVehicleButtons(const std::vector<ControlsType>& transformsInto, const Object& hud) {
    const bool transforms = !transformsInto.empty();
    namespace names = control_names;
    const std::string onFootPath = fmt::format("{}/{}/{}/{}/{}", names::kCanvas, names::kHud, names::kPanels,
                                               engine::EnumName(ControlsType::Character), names::kOnGroundControls);
    // The on-foot buttons are reached by path under the given HUD, while the vehicle panels below
    // come from the ControlsPanelManager.
    const Ref<engine::Widget> onFootPanel = engine::FindWidget(hud, onFootPath);
    const Ref<Object> onFoot = onFootPanel ? Ref(onFootPanel->Host()) : nullptr;
    ShowButton(onFoot, names::kTransformationButton, transforms);
    ShowButton(onFoot, names::kGetInButton, !transforms);
    // With transformsInto holding only Car, the car panel shows its transformation button, the
    // other four hide theirs, and all five hide the button for getting out. With an empty list it
    // is the reverse: no transformation buttons, and every panel lets the player out.
    for (const ControlsType type : kVehiclePanels) {
        const Ref<Object> panel = ControlsPanelManager::Instance()->GetControlPanel(type);
        ShowButton(panel, names::kTransformationButton, engine::Contains(transformsInto, type));
        ShowButton(panel, names::kGetOutButton, !transforms);
    }
}

}  // namespace

void PlayerSetuper::SetUpManagers(const PlayerSetuperHelper& model) {
    CameraManager::Instance()->SetCameraTarget(model.PlayerScript->Host());
    // The map is optional here, but the camera manager must exist.
    if (const auto map = HeroMap::Instance()) map->SetTarget(model.PlayerScript->Host());
}

void PlayerSetuper::SetUpUI(const PlayerSetuperHelper& model, const PlayerSetuperHelper& defaultModel,
                            Ref<Object> hud) {
    // This has to come first: the two Show calls below read the model's own button lists, which
    // are filled here.
    HandOverWidgets(model, defaultModel);
    Show(model.AnimationController->ShootRopeButtons, model.Rope);
    Show(model.AnimationController->FlyInputs, model.SuperFly);
    ShowVehicleButtons(model.TransformationControlsPanels, hud ? *hud : GameScreen::instance->Widgets());
}

Object& PlayerSetuper::SwitchModel(const PlayerSetuperHelper& character, const Object& newModel,
                                   const Object& oldModel) {
    // The clone must exist before the loop, which hangs the held objects on its hands.
    Object& model = SwitchTransformationModel(newModel, oldModel);
    for (const auto& [name, hand] : kHeldInHand) {
        if (const Ref<Object> held = oldModel.TryFindDescendant(name)) {  // a model may hold none of them
            // Keeping the local pose preserves the offset from the hand, so the object follows the
            // new hand wherever that is. It also leaves the old model's hierarchy, and so is not
            // lost if the caller destroys that model.
            held->SetParent(*model.FindChild(HandPath(hand)), engine::Keep::LocalPose);
        }
    }
    // The animator that gets the rig is on the character's object, not on the clone, so it goes on
    // running with the new model's bones.
    character.Host().Get<engine::Animator>().SetRig(model.Get<engine::Animator>().Rig());
    return model;
}

Object& PlayerSetuper::SwitchTransformationModel(const Object& newModel, const Object& oldModel) {
    // The clone shares the old model's parent, so until the caller removes the old one both stand
    // in the same place.
    Object& model = newModel.Clone(oldModel.Position(), oldModel.Rotation(), oldModel.Parent());
    for (const auto& skin : model.FindAllInChildren<engine::JointedRenderer>()) {
        skin->Shadow = engine::ShadowCasting::Moving;
    }
    return model;
}

}  // namespace game
