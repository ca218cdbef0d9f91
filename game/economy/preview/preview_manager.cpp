/*
 * Runs the preview room on the shop's opening and closing events and on requests to show an item.
 * A request places the dummy and the camera by lookup tables, destroys the last model and resets
 * the preview loadout to the player's outfit. ShowItem may then change that loadout or clone a
 * model, and the dummy is redrawn from the loadout, which therefore has to be complete by then.
 * Requests mostly just set the camera's target; the frame step eases the camera there and fades
 * the background.
 */
#include "game/economy/preview/preview_manager.h"

#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/preview/prevew_animation_controller.h"
#include "game/economy/preview/preview_hand_target.h"
#include "game/economy/preview/preview_rotator.h"
#include "game/economy/preview/preview_stuff_helper.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/body/hand_ik.h"
#include "game/player/player_manager.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

/// The mounts whose place on the body the dummy takes over from the player's model.
constexpr SkinSlot kSharedMounts[] = {SkinSlot::Hat,          SkinSlot::Glass,         SkinSlot::Mask,
                                      SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                      SkinSlot::RightHuckle};

/// The preview loadout's weapon slots, which stay empty: the dummy shows a weapon in its hand instead.
constexpr std::string_view kPreviewWeaponKeys[] = {"MeleeWeaponID", "AdditionalWeaponID", "MainWeaponID",
                                                   "HeavyWeaponID", "UniversalWeaponID",  "SpecialWeaponID"};

// Logged both for a position that has no table entry and for an entry whose transform is empty, as
// Lookup returns an empty reference for either.
constexpr std::string_view kNoTransform = "Для выбранной позиции не задан соответствующий трансформ!";

// The first entry with the position wins, so a duplicate further down has no effect. The member
// pointers name the key and the value, which lets one search serve the camera, dummy and item
// tables.
template <class Entry, class Position, class Field>
Ref<Object> Lookup(const std::vector<Entry>& table, Position position, Position Entry::*key, Field Entry::*value) {
    for (const Entry& entry : table) {
        if (entry.*key == position) return entry.*value;
    }
    return {};
}

// The values are relative to the parent, so a mount sits on the dummy's body as it does on the
// player's, wherever the two stand.
void CopyLocalPose(const Object& from, Object& to) {
    to.SetLocalPose(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

}  // namespace

ENGINE_TYPE(PreviewManager);
ENGINE_TYPE(CamPositionToTransform);
ENGINE_TYPE(DummyPositionToTransform);
ENGINE_TYPE(ItemPositionToTransform);

void CamPositionToTransform::Describe(Description<CamPositionToTransform>& type) {
    type.Field("CamPosition", &CamPositionToTransform::CamPosition)
        .Field("CamTransform", &CamPositionToTransform::CamTransform);
}

void DummyPositionToTransform::Describe(Description<DummyPositionToTransform>& type) {
    type.Field("DummyPosition", &DummyPositionToTransform::DummyPosition)
        .Field("DummyTransform", &DummyPositionToTransform::DummyTransform);
}

void ItemPositionToTransform::Describe(Description<ItemPositionToTransform>& type) {
    type.Field("ItemPosition", &ItemPositionToTransform::ItemPosition)
        .Field("ItemTransform", &ItemPositionToTransform::ItemTransform);
}

void PreviewManager::Describe(Description<PreviewManager>& type) {
    type.Named("Game.Shop.PreviewManager")
        .Field("ShopObject", &PreviewManager::ShopObject)
        .Field("PreviewDummy", &PreviewManager::PreviewDummy)
        .Field("PreviewCamera", &PreviewManager::PreviewCamera)
        .Field("PreviewCamera_Skill", &PreviewManager::PreviewCamera_Skill)
        .Field("CameraLerpMult", &PreviewManager::CameraLerpMult)
        .Field("FadeOutSpeedMultipler", &PreviewManager::FadeOutSpeedMultipler)
        .Field("UseFadeOut", &PreviewManager::UseFadeOut)
        .Field("BackgroundMainPanel", &PreviewManager::BackgroundMainPanel)
        .Field("rotatePlayer", &PreviewManager::rotatePlayer)
        .Field("CamPositionsToTransforms", &PreviewManager::CamPositionsToTransforms)
        .Field("DummyPositionsToTransforms", &PreviewManager::DummyPositionsToTransforms)
        .Field("ItemPositionsToTransforms", &PreviewManager::ItemPositionsToTransforms)
        .Method("OnShopClosed", &PreviewManager::OnShopClosed)
        .Method("ResetPreviewLoadout", &PreviewManager::ResetPreviewLoadout)
        .Method("ResetRotators", &PreviewManager::ResetRotators);
}

// PreviewDummy and ShopObject must be assigned. Without a player manager or its stuff helper the
// dummy keeps its own mounts and default clothes. Without a shop no events are heard, and the
// background stays empty, which turns Fade into a no-op.
void PreviewManager::OnCreate() {
    Register();
    animationController = PreviewDummy->FindInChildren<PrevewAnimationController>();
    rotator = PreviewDummy->FindInChildren<PreviewRotator>();
    stuffHelper = PreviewDummy->FindInChildren<PreviewStuffHelper>();

    const Ref<PlayerManager> players = PlayerManager::instance;
    if (const Ref<StuffHelper> player = players ? players->DefaultStuffHelper : nullptr; player && stuffHelper) {
        for (const SkinSlot slot : kSharedMounts) {
            const Ref<Object> from = player->GetPlaceholder(slot);
            const Ref<Object> to = stuffHelper->GetPlaceholder(slot);
            if (from && to) CopyLocalPose(*from, *to);
        }
        stuffHelper->DefaultClotheses = player->DefaultClotheses;
    }
    ResetPreviewLoadout();

    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Add(this, &PreviewManager::OnShopOpening);
        shop->ShopCloseningEvent.Add(this, &PreviewManager::OnShopClosed);
        background = shop->Links.Background;
    }
    ShopObject->SetActive(false);
}

// The first call builds the loadout with its zero weapon entries, and std::exchange raises the
// flag in the same step. Later calls replace only the skin table, which drops whatever the last
// preview put on.
void PreviewManager::ResetPreviewLoadout() {
    if (!std::exchange(previewLoadoutMade, true)) {
        PreviewLoadout = Loadout();
        for (const std::string_view key : kPreviewWeaponKeys) PreviewLoadout.Weapons[std::string(key)] = 0;
    }
    PreviewLoadout.Skin = PlayerStoreProfile::CurrentLoadout().Skin;
}

void PreviewManager::ResetRotators() {
    if (rotator) rotator->ResetRotators();
}

// The steps before the test of the value are common to all openings. A value of 0 leaves the
// dummy, the camera's target and the shown model as they are, until an item is selected.
void PreviewManager::OnShopOpening(int value) {
    ShopObject->SetActive(true);
    PreviewCamera->Order = ShownDepth;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->SetCameraStatus(false);
    ResetRotators();
    if (BackgroundMainPanel) BackgroundMainPanel->SetActive(true);
    if (value == 1) {
        MoveCameraTo(PreviewCameraPositions::MainPanel, 0, false);
        MoveDummyTo(PreviewDummyPositions::MainPanel, {});
        ClearPreviewObject();
    } else if (value == 2) {
        ClearPreviewObject();
        MoveCameraTo(PreviewCameraPositions::MainPanel, 0, false);
        MoveDummyTo(PreviewDummyPositions::UpgradesPanel, {});
    }
}

// The model and the preview outfit are kept; the next request to show an item, or an opening with
// 1 or 2, clears the model.
void PreviewManager::OnShopClosed() {
    if (BackgroundMainPanel) BackgroundMainPanel->SetActive(false);
    ShopObject->SetActive(false);
    PreviewCamera->Order = HiddenDepth;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->SetCameraStatus(true);
}

// First undoes the camera switch of ShowPreviewSkill. The reset before SetNewItem keeps previews
// from piling up: after a hat and then a mask, the dummy wears the mask over the player's own
// outfit, without the hat.
void PreviewManager::ShowItem(GameItem& item, bool showOrigin) {
    if (PreviewCamera_Skill) PreviewCamera_Skill->Host().SetActive(false);
    PreviewCamera->SetEnabled(true);
    const game::PreviewVariables& preview = item.PreviewVariables;
    MoveDummyTo(preview.DummyPosition, preview.PositionOffset);
    MoveCameraTo(preview.CameraPosition, preview.AdditionalCameraDistance, false);
    ClearPreviewObject();
    ResetPreviewLoadout();
    // With the player's own outfit no model is cloned either, so hand and stand stay empty.
    if (!showOrigin) SetNewItem(item);
    RedrawDummy();
    // A pose already held is not asked for again, because the controller would restart a skill's
    // pose.
    if (animationController && animationController->CurrentAnimType() != preview.PreviewAnimation)
        animationController->SetPreviewAnimation(preview.PreviewAnimation);
}

// Uses only the item's preview settings: nothing is put on or cloned, and the dummy wears the
// player's outfit. The pose is requested unconditionally, so selecting the same skill again
// replays it.
void PreviewManager::ShowPreviewSkill(GameItem& item) {
    ShopObject->SetActive(true);
    // Only the camera component is disabled. Its object still follows the move requested below, so
    // it is already on its way when ShowItem enables it again.
    PreviewCamera->SetEnabled(false);
    if (PreviewCamera_Skill) PreviewCamera_Skill->Host().SetActive(true);
    const game::PreviewVariables& preview = item.PreviewVariables;
    MoveDummyTo(preview.DummyPosition, preview.PositionOffset);
    MoveCameraTo(preview.CameraPosition, preview.AdditionalCameraDistance, false);
    ClearPreviewObject();
    ResetPreviewLoadout();
    RedrawDummy();
    ResetRotators();
    if (animationController) animationController->SetPreviewAnimation(preview.PreviewAnimation);
}

// The type picks the branch, and each specific branch then checks the class by a cast. On a
// mismatch it logs a warning and changes nothing, which leaves the dummy in the player's outfit.
void PreviewManager::SetNewItem(GameItem& item) {
    switch (item.Type) {
        case ItemsTypes::Weapon: return PutOnWeapon(item);
        case ItemsTypes::Clothes: return PutOnSkin(item, "skin");
        case ItemsTypes::Accessory: return PutOnSkin(item, "accessory");
        case ItemsTypes::Ability: return PutOnAbility(item);
        case ItemsTypes::Skill:
            if (!dynamic_cast<const GameItemSkill*>(&item))
                return Log::Warning("Trying to preview unknown item as skill.");
            return ShowDefaultPreview(item);
        default: return ShowDefaultPreview(item);
    }
}

void PreviewManager::PutOnWeapon(GameItem& item) {
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
    if (!weapon || !weapon->Weapon) return Log::Warning("Trying to preview unknown item as weapon.");
    const Ref<Object> hand = stuffHelper ? stuffHelper->PreviewWeaponPlaceholder : nullptr;
    if (!hand) return Log::Error("The preview dummy has no place for a weapon");

    Object& copy = weapon->Weapon->Host().Clone(hand);
    // Drops the pose the clone brought along, so that the placeholder alone decides where the
    // weapon sits. Its scale is left as it is.
    copy.SetLocalPose({}, {});
    // Only a model in the dummy's hand: nothing of it may shoot, nor take hold of the player's hand.
    for (const Ref<game::Weapon>& part : copy.FindAllInChildren<game::Weapon>()) part->SetEnabled(false);
    for (const Ref<IKPointOnGun>& grip : copy.FindAllInChildren<IKPointOnGun>()) {
        grip->SetEnabled(false);
        // The hint is assigned after the component has been added, which is early enough, as
        // PreviewHandTarget reads it only in its frame step.
        grip->Host().Add<PreviewHandTarget>().LeftHandHintOnWeapon = grip->LeftHandHintOnWeapon;
    }
    // Kept so that ClearPreviewObject can destroy the clone before the next item.
    currentPreviewObject = copy;
}

// Changes the loadout only; RedrawDummy makes it visible. Say item 7 fills slots A and B, and the
// new item 9 takes only A: both 7s become 0, then A becomes 9, and B is left bare. The kind serves
// only the warning's text.
void PreviewManager::PutOnSkin(GameItem& item, const char* kind) {
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) return Log::Warning("Trying to preview unknown item as {}.", kind);
    for (const SkinSlot slot : skin->OccupiedSlots) {
        // What is worn there now comes off whole, also from the slots that the new item leaves free.
        const int worn = PreviewLoadout.IDInSkinSlot(slot);
        // 0 marks an empty slot, so there is nothing to take off.
        if (worn == 0) continue;
        for (auto& [key, id] : PreviewLoadout.Skin) {
            if (id == worn) id = 0;
        }
    }
    // Written only after all the clearing, so that no clearing can wipe an ID just put in.
    for (const SkinSlot slot : skin->OccupiedSlots) PreviewLoadout.Skin[Loadout::KeyFromSkinSlot(slot)] = skin->ID;
}

void PreviewManager::PutOnAbility(GameItem& item) {
    const auto* ability = dynamic_cast<const GameItemAbility*>(&item);
    if (!ability) return Log::Warning("Trying to preview unknown item as ability.");
    if (ability->RelatedSkins.empty()) return ShowDefaultPreview(item);
    // The skins go on in list order, so a later one that needs an occupied slot takes the earlier
    // one off whole. The references in the list must not be empty.
    for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) PutOnSkin(*skin, "skin");
}

// Puts the item's model on a stand. An item without a model is merely noted and leaves the stand
// empty, while a position without a stand is an error.
void PreviewManager::ShowDefaultPreview(const GameItem& item) {
    const game::PreviewVariables& preview = item.PreviewVariables;
    if (!preview.PreviewModel) return Log::Info("Preview Model NULL!");
    const Ref<Object> stand = Lookup(ItemPositionsToTransforms, preview.ItemPosition,
                                     &ItemPositionToTransform::ItemPosition, &ItemPositionToTransform::ItemTransform);
    if (!stand) return Log::Error("Item position null");
    // The clone starts at the stand's pose and becomes its child, so it goes along when the stand
    // turns or is hidden.
    currentPreviewObject = preview.PreviewModel->Clone(stand->Position(), stand->Rotation(), stand);
}

// Emptying the reference allows repeated calls and lets CurrentPreviewObject report that nothing
// is shown.
void PreviewManager::ClearPreviewObject() {
    if (currentPreviewObject) currentPreviewObject->Destroy();
    currentPreviewObject = nullptr;
}

void PreviewManager::RedrawDummy() {
    if (!stuffHelper) return;
    stuffHelper->UpdateAllAccesories(PreviewLoadout);
    stuffHelper->UpdateClothes(PreviewLoadout);
}

// None means that the dummy stays where it is, so it is tested before the lookup and not logged.
// Unlike the camera, the dummy jumps to its place. The offset is added as given, not turned by the
// spot's rotation.
void PreviewManager::MoveDummyTo(PreviewDummyPositions position, Vec3 offset) {
    if (position == PreviewDummyPositions::None) return;
    const Ref<Object> spot = Lookup(DummyPositionsToTransforms, position, &DummyPositionToTransform::DummyPosition,
                                    &DummyPositionToTransform::DummyTransform);
    if (!spot) return Log::Error(kNoTransform);
    PreviewDummy->SetPosition(spot->Position() + offset);
    PreviewDummy->SetRotation(spot->Rotation());
    currentPreviewDummyPosition = position;
}

// A failed lookup keeps the former target, and a move under way goes on towards it. Asking again
// for the same target and distance changes nothing either.
void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float addDistance, bool immediatly) {
    const Ref<Object> target = Lookup(CamPositionsToTransforms, position, &CamPositionToTransform::CamPosition,
                                      &CamPositionToTransform::CamTransform);
    if (!target) return Log::Error(kNoTransform);
    if (target == cameraTargetTransform && addDistance == currentAddCameraDistance) return;
    cameraTargetTransform = target;
    currentAddCameraDistance = addDistance;
    if (immediatly) {
        needToMove = false;
        // A share of 1 covers the whole way in one step.
        PlaceCamera(1);
        if (background) background->Color.a = 0;
    } else {
        needToMove = true;
    }
}

void PreviewManager::OnFrame() {
    const float step = engine::Time::RealDelta();
    if (needToMove) {
        // The share applies to the way that is left, so the camera slows down as it nears. With a
        // multiplier of 5 and a frame of 0.02 s it is 0.1: 90% of the way remains after one frame,
        // 81% after two. The clamp stops a frame longer than 0.2 s from overshooting.
        PlaceCamera(std::clamp(CameraLerpMult * step, 0.f, 1.f));
        if (UseFadeOut) Fade(step);
    } else if (UseFadeOut) {
        Fade(-step);
    }
}

// Needs a target, which MoveCameraTo sets before it starts a move. The goal lies behind the target
// along its view: from (0, 1, 5) facing (0, 0, 1), a distance of 2 gives (0, 1, 3). It is worked
// out anew on each call, so a target that moves is followed until the camera arrives.
void PreviewManager::PlaceCamera(float lerp) {
    Object& camera = PreviewCamera->Host();
    const Vec3 goal = cameraTargetTransform->Position() - cameraTargetTransform->Forward() * currentAddCameraDistance;
    const Quat turn = cameraTargetTransform->Rotation();
    camera.SetPosition(Lerp(camera.Position(), goal, lerp));
    camera.SetRotation(Slerp(camera.Rotation(), turn, lerp));
    // Easing by shares alone would keep creeping closer, so within both tolerances the camera
    // snaps to the goal and the move ends.
    if (Distance(camera.Position(), goal) <= ArrivalDistance && Angle(camera.Rotation(), turn) <= ArrivalAngle) {
        camera.SetPosition(goal);
        camera.SetRotation(turn);
        needToMove = false;
    }
}

// Takes signed seconds: positive while the camera moves, negative once it rests. At a multiplier
// of 4 a full fade lasts 0.25 s, and the clamp keeps alpha between 0 and 1.
void PreviewManager::Fade(float change) {
    if (!background) return;
    float& alpha = background->Color.a;
    alpha = std::clamp(alpha + change * static_cast<float>(FadeOutSpeedMultipler), 0.f, 1.f);
    faded = alpha >= FadedAlpha;
}

}  // namespace game
