#pragma once

#include <vector>

#include "game/actors/loadout/loadout.h"
#include "game/core/bases/scene_instance.h"
#include "game/economy/items/preview_variables.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class GameItem;
class PrevewAnimationController;
class PreviewRotator;
class PreviewStuffHelper;

struct CamPositionToTransform {
    PreviewCameraPositions CamPosition = PreviewCameraPositions::Counter;
    Ref<Object> CamTransform;

    static void Describe(Description<CamPositionToTransform>& type);
};

struct DummyPositionToTransform {
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::None;
    Ref<Object> DummyTransform;

    static void Describe(Description<DummyPositionToTransform>& type);
};

struct ItemPositionToTransform {
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Ref<Object> ItemTransform;

    static void Describe(Description<ItemPositionToTransform>& type);
};

/// The shop's preview room: it dresses and arms a dummy with the selected item, or puts the item on a stand, and
/// brings its own camera to the place that suits the item. The room is shown only while the shop is open.
class PreviewManager : public Component, public SceneInstance<PreviewManager> {
public:
    /// How close the camera must come to its target, in metres and degrees, before it stops.
    static constexpr float ArrivalDistance = 0.01f;
    static constexpr float ArrivalAngle = 1;
    /// The background counts as faded in once its alpha has reached this.
    static constexpr float FadedAlpha = 0.95f;
    static constexpr float ShownDepth = 2;
    static constexpr float HiddenDepth = -2;

    Ref<Object> ShopObject;  ///< the room's root
    Ref<Object> PreviewDummy;
    Ref<engine::Camera> PreviewCamera;
    Ref<engine::Camera> PreviewCamera_Skill;
    float CameraLerpMult = 5;  ///< the share of the way the camera goes in a second
    int FadeOutSpeedMultipler = 4;
    bool UseFadeOut = false;
    Ref<Object> BackgroundMainPanel;
    Ref<Object> rotatePlayer;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;

    /// Puts the item on the dummy or on its stand. With `showOrigin` the dummy wears the player's own outfit instead.
    void ShowItem(GameItem& item, bool showOrigin);
    /// Shows the skill's pose with the skill camera.
    void ShowPreviewSkill(GameItem& item);
    /// 0 for the shop itself, 1 for the in-game menu, 2 for the upgrades.
    void OnShopOpening(int value);
    void OnShopClosed();
    /// The preview outfit becomes the player's again.
    void ResetPreviewLoadout();
    void ResetRotators();
    void MoveCameraTo(PreviewCameraPositions position, float addDistance, bool immediatly);
    void MoveDummyTo(PreviewDummyPositions position, Vec3 offset);

    const Loadout& GetPreviewLoadout() const { return PreviewLoadout; }
    Ref<Object> CurrentPreviewObject() const { return currentPreviewObject; }
    bool IsMoving() const { return needToMove; }

    static void Describe(Description<PreviewManager>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetNewItem(GameItem& item);
    void PutOnWeapon(GameItem& item);
    void PutOnSkin(GameItem& item, const char* kind);
    void PutOnAbility(GameItem& item);
    void ShowDefaultPreview(const GameItem& item);
    void ClearPreviewObject();
    void RedrawDummy();
    void PlaceCamera(float lerp);
    void Fade(float change);

    Ref<PrevewAnimationController> animationController;
    Ref<PreviewRotator> rotator;
    Ref<PreviewStuffHelper> stuffHelper;
    Ref<engine::Image> background;

    Loadout PreviewLoadout;
    bool previewLoadoutMade = false;
    Ref<Object> currentPreviewObject;
    Ref<Object> cameraTargetTransform;
    float currentAddCameraDistance = 0;
    PreviewDummyPositions currentPreviewDummyPosition = PreviewDummyPositions::None;
    bool needToMove = false;
    bool faded = false;
};

}  // namespace game
