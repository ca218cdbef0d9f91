#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/surface.h"
#include "game/core/globals/layer_names.h"
#include "game/events/hero_map.h"
#include "game/world/metro/metro_interfaces.h"

namespace engine {
class Animator;
class Camera;
class Image;
class Label;
class Material;
class Texture;
class Widget;
}  // namespace engine

namespace game {

class MarkForMiniMap;

/// The one map camera over a picture of the city: a small map on the HUD that follows the player, and a full-screen
/// map that scrolls, zooms, takes a GPS point and opens the marks tapped on it.
class MiniMap : public Component, public FoundInstance<MiniMap, HeroMap>, public IMetroMap {
public:
    static constexpr float MiniMapOrthographicSize = 120;
    static constexpr float FullMapOrthographicSize = 550;
    /// The set-point buttons' captions.
    static constexpr std::string_view kSetAPoint = "SET A POINT";
    static constexpr std::string_view kRemoveCurrentPoint = "REMOVE CURRENT POINT";
    static constexpr float ScrollSpeed = 2;
    static constexpr float ZoomSpeed = 10;
    static constexpr float MinOrthographicSize = 250;
    static constexpr float AdditionalBorderSize = 1000;
    static constexpr std::string_view MiniMapLayerName = layer_names::kMiniMap;
    static constexpr std::string_view ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr std::string_view ShaderEmissionPropertyName = "_Emission";
    static constexpr std::string_view HorizontalScrollAxis = "Horizontal_Map";
    static constexpr std::string_view VerticalScrollAxis = "Vertical_Map";
    static constexpr std::string_view ZoomAxis = "MapZoom";
    static constexpr Color tintColor{1, 1, 1, 0.9f};
    static constexpr Color specularColor{1, 1, 1, 0.9f};
    static constexpr Color emessiveColor{0, 0, 0, 0.9f};
    /// Where each kind of shop's destinations begin in `destinationOnMap`.
    static constexpr std::array<int, 3> indexShopPosition{0, 4, 8};

    /// The plane that shows the city, as `CreateMapPlane` lays it: a picture for it must cover this square.
    static constexpr Vec3 kMapPlanePosition{82.5f, -229.9992f, 451};
    static constexpr float kMapPlaneScale = 362;
    static constexpr float kMapPlaneYaw = 180;  ///< degrees about the vertical
    static constexpr float kMapPlaneSide = 10;  ///< metres before scaling
    /// The offset from the middle of the full map to the point under its aim mark.
    static constexpr Vec3 kAimMarkOffset{0, 0, 21.37f};

    /// The layer named "MiniMap", looked up once a run; -1 when there is none.
    static int miniMapLayerNumber();

    Ref<engine::Camera> MiniMapCamera;
    /// The world area that the map covers; its middle and width bound scrolling.
    Ref<engine::Widget> WorldSpace;
    Ref<Object> Target;
    Ref<Object> GameCamera;
    Ref<engine::Image> PlayerIcon;
    Ref<engine::Image> VisibleAreaImage;
    Ref<Object> UserMark;
    Ref<MarkForMiniMap> PlayerMark;
    Ref<Object> TargetPoint;
    Ref<engine::Label> currentStateCheckingMapTxt;
    Ref<engine::Animator> TargetAnimation;
    Ref<engine::Material> minimapMat;
    /// How `CreateMaterial` paints the plane.
    engine::SurfaceSwitches MapPlaneShader{.Lit = false, .Fogged = false};
    Ref<engine::Texture> MapTexture;
    /// The shops' points, by kind from the offsets of `indexShopPosition`.
    std::vector<Ref<Object>> destinationOnMap;
    int speedMiniMap = 20;  ///< metres a frame on the way to a shop

    bool IsFullScreen = false;
    /// Whether a GPS point of the player's own is set.
    bool isCheckingMap = false;
    /// Whether the full map is on its way to a shop.
    bool isMoving = false;
    Vec3 targetDestination;
    int currentTypeShop = -1;
    int currentIndex = 0;

    void Init();
    void CreateMapPlane();
    Ref<engine::Material> CreateMaterial() const;

    /// The player's object.
    Ref<Object> firstTarget() const;
    /// The map follows this, such as the vehicle being driven.
    void SetTarget(Ref<Object> newTarget) override { Target = newTarget; }
    void ResetTarget() override { Target = firstTarget(); }

    void ChangeMapSize(bool fullScreen) override;
    /// Puts the user mark on the ground under the map camera's position plus the offset, and routes the GPS to it.
    void LocateUserMark(Vec3 pointerOffset);
    /// Opens the mark whose icon lies under the map camera's position plus the offset.
    void MarkOnClick(Vec3 pointerOffset);
    /// The set-point button: sets a point under the aim mark, or removes the one set.
    void OnClickSetAPoint();
    /// A shop button of the full map: the next of the four shops of that kind. The map travels there, and scrolls and
    /// zooms again once it has arrived or has left full screen.
    void ChooseShopOnClick(int shop);

    static void Describe(Description<MiniMap>& type);

private:
    static constexpr int kShopsPerType = 4;
    static constexpr float kShopReached = 10;  ///< metres

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// The point button's caption, for the current state in the current language.
    void ShowPointCaption();
    /// The GPS dropped the point: it was reached, or removed.
    void OnUserMarkDeleted();

    static inline engine::RunState<std::optional<int>> layerNumber_;

    void ScrollAndZoom();
    void MoveToShop();
    void FollowTarget();
    Vec3 RigPosition() const;
    void MoveRig(Vec2 centre);
};

}  // namespace game
