/*
 * Plays the shop's preview room in a running game and checks what it shows and which camera has
 * the screen. The fixture starts the game, waits for the PreviewManager and keeps hold of the
 * game's own camera, so that tests can see it go off and come back. The tests raise the shop's
 * opening event first and then show items, a skill or a pose on the dummy. Items go through
 * Select, which returns after the preview camera has stopped moving or its wait has run out, so
 * positions and layers are read at rest.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/camera/multi_camera.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/outfit/skin_items.h"
#include "game/economy/preview/prevew_animation_controller.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/preview/preview_names.h"
#include "game/economy/preview/preview_rotator.h"
#include "game/economy/preview/preview_stuff_helper.h"
#include "game/economy/shop/shop_manager.h"
#include "game/weapons/weapon.h"
#include "sample/arsenal/arsenal.h"
#include "sample/shop/outfit_items.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

/// The preview room behind the shop, driven through the calls that the shop's page makes when an entry is selected.
class PreviewRoom : public test::Playthrough {
protected:
    PreviewRoom() {
        Start();
        // Room() dereferences the instance without a check, so the manager must exist before a
        // test body runs. This is an EXPECT because the fatal ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(WaitUntil([] { return PreviewManager::instance.operator bool(); }, 2));
        gameCamera = The<CameraManager>().RigCamera;
    }

    Ref<MultiCamera> gameCamera;

    static PreviewManager& Room() { return *PreviewManager::instance; }
    static PreviewStuffHelper& Dummy() { return *Room().PreviewDummy->FindInChildren<PreviewStuffHelper>(); }
    bool GameCameraOn() const { return gameCamera->Host().IsActive(); }

    void OpenShop() {
        // Raises the shop's event directly instead of tapping through its page. The short wait
        // gives the room time to answer before the caller checks it.
        ShopManager::Instance()->ShopOpeningEvent.Raise(0);
        Wait(0.1f);
    }

    /// Selects the item, and lets the camera settle on it.
    void Select(GameItem& item, bool showOrigin = false) {
        Room().ShowItem(item, showOrigin);
        // A camera still moving after the wait is reported under the item's name, but the test
        // goes on.
        EXPECT_TRUE(WaitUntil([] { return !Room().IsMoving(); }, 5)) << item.ShopVariables.Name;
    }
};

TEST_F(PreviewRoom, OpensWithTheShopAndGivesTheScreenBackWhenItCloses) {
    // Checked before opening, so that the active room below is known to be the work of the event.
    ASSERT_FALSE(Room().ShopObject->IsActive());
    OpenShop();
    EXPECT_TRUE(Room().ShopObject->IsActive());
    EXPECT_FALSE(GameCameraOn());
    EXPECT_EQ(Room().PreviewCamera->Order, PreviewManager::ShownDepth);
    EXPECT_EQ(engine::Camera::Main(), Room().PreviewCamera);

    ShopManager::Instance()->ShopCloseningEvent.Raise();
    Wait(0.1f);
    EXPECT_FALSE(Room().ShopObject->IsActive());
    EXPECT_TRUE(GameCameraOn());
}

TEST_F(PreviewRoom, ShowsAGunInTheDummysHandAndAHatOnItsHead) {
    OpenShop();
    GameItemWeapon& rifle = sample::WeaponItem(sample::Arm::Rifle);
    Select(rifle);
    // Held as a Ref because the test outlives the gun: once the next item replaces it, the Ref
    // must turn false, which is checked below.
    const Ref<Object> gun = Room().CurrentPreviewObject();
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->Parent(), Dummy().PreviewWeaponPlaceholder);
    // A model only: it must not fire, nor count as a weapon of the hero's.
    for (const Ref<Weapon>& part : gun->FindAllInChildren<Weapon>()) EXPECT_FALSE(part->IsEnabled());
    // Select has waited for the camera to stop, so it must now stand within 0.05 of the place set
    // for weapons.
    EXPECT_LT(Distance(Room().PreviewCamera->Host().Position(),
                       Room()
                           .CamPositionsToTransforms[static_cast<int>(PreviewCameraPositions::Weaponry)]
                           .CamTransform->Position()),
              0.05f);
    Screenshot("preview-rifle");

    const GameItemAccessory& hat = sample::TopHatItem();
    Select(sample::TopHatItem());
    EXPECT_FALSE(gun) << "the gun goes when another item is shown";
    const Object& mount = *Dummy().GetPlaceholder(SkinSlot::Hat);
    // Exactly one child: the hat is mounted once and nothing else is left on the mount.
    ASSERT_EQ(mount.Children().size(), 1u);
    // The preview dresses a loadout of its own. The hat's ID stands in that one, while the hero's
    // current loadout keeps 0 in the same slot.
    EXPECT_EQ(Room().GetPreviewLoadout().IDInSkinSlot(SkinSlot::Hat), hat.ID);
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().IDInSkinSlot(SkinSlot::Hat), 0) << "previewing puts nothing on";
    Screenshot("preview-hat");
}

TEST_F(PreviewRoom, ShowsClothesOnTheDummyAndTheHerosOwnOutfitWhenClickedAgain) {
    OpenShop();
    GameItemClothes& jacket = sample::BomberJacketItem();
    Select(jacket);
    // The same renderer is watched through both halves of the test: on and wearing the jacket's
    // first material, then off once the hero's own outfit is back.
    const Ref<engine::Renderer> layer = Dummy().SlotRenderers.GetRenderer(SkinSlot::Body_bomber);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->Host().IsActive());
    EXPECT_EQ(layer->Material, jacket.SkinMaterials.front());
    Screenshot("preview-jacket");

    // The second argument asks for the original outfit, as a repeated click on the entry does.
    Select(jacket, true);
    EXPECT_FALSE(layer->Host().IsActive());
}

TEST_F(PreviewRoom, ADragSpinsTheDummyTheOtherWayAndItEasesBackToItsIdleTurn) {
    OpenShop();
    const auto& rotator = *Room().PreviewDummy->FindInChildren<PreviewRotator>();
    // The finger goes down where the move stick lies during play, so this also shows that the room
    // gets a drag which starts on top of that control.
    const engine::Vec2 stick = CentreOf("OnGroundControls/MoveStick/Base");
    Touch(0, stick);
    Wait(0.1f);
    Touch(0, stick + engine::Vec2{60, 0});
    Wait(0.1f);
    EXPECT_LT(rotator.RotationSpeed(), -PreviewRotator::DragSpeed / 4) << "to the right turns it the other way";
    Lift(0);
    // The ease back takes a hundred frames.
    Wait(2);
    EXPECT_NEAR(rotator.RotationSpeed(), rotator.normalRotationSpeed, 1e-3f);
}

TEST_F(PreviewRoom, ASkillIsShownWithTheSkillCameraAndTheItemCameraComesBackAfterIt) {
    OpenShop();
    GameItem& skill = *ItemsManager::Instance()->FindItem<GameItemSkill>();
    Room().ShowPreviewSkill(skill);
    // Two switches work together here: the skill camera's object is turned on and the item
    // camera's component is turned off. Showing an item has to undo this, or the main camera would
    // stay with the skill.
    EXPECT_TRUE(Room().PreviewCamera_Skill->Host().IsActive());
    EXPECT_FALSE(Room().PreviewCamera->IsEnabled());
    EXPECT_EQ(engine::Camera::Main(), Room().PreviewCamera_Skill);

    Select(sample::TopHatItem());
    EXPECT_FALSE(Room().PreviewCamera_Skill->Host().IsActive());
    EXPECT_EQ(engine::Camera::Main(), Room().PreviewCamera);
}

TEST_F(PreviewRoom, RepeatsOnlyASkillsPose) {
    OpenShop();
    auto& poses = *Room().PreviewDummy->FindInChildren<PrevewAnimationController>();
    auto& animator = poses.Host().Get<engine::Animator>();
    // The same pose is set twice, with the animator's number overwritten by 0 in between. After
    // the second call, 0 means that the repeat was ignored, as for Pistol, and the pose's own
    // number means that it was started again, as for Genki.
    for (const auto& [pose, restarts] : {std::pair{PreviewAnimType::Pistol, false}, {PreviewAnimType::Genki, true}}) {
        poses.SetPreviewAnimation(pose);
        animator.SetInt(preview_names::kAnimationType, 0);
        poses.SetPreviewAnimation(pose);
        EXPECT_EQ(animator.GetInt(preview_names::kAnimationType), restarts ? static_cast<int>(pose) : 0)
            << engine::EnumName(pose);
    }
}

}  // namespace
}  // namespace game
