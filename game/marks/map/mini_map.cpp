/*
 * Runs the small map that follows the target and the full map that the player scrolls, with one
 * camera above a textured plane. ChangeMapSize switches between the two, and OnLateFrame then
 * follows the target, travels to a chosen shop, or scrolls and zooms. Taps become rays cast
 * straight down, which find the icon that was hit or the place for the user's mark. The flag
 * isCheckingMap says whether a point is set; the button's action and its caption both go by it.
 */
#include "game/marks/map/mini_map.h"

#include "engine/animation/animator.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mark_button.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/traffic/gps/gps_manager.h"

namespace game {
namespace {

void ShowCaption(const Ref<engine::Label>& caption, std::string_view key) {
    if (caption) LocalizationManager::ShowTranslated(*caption, key);
}
constexpr std::string_view kTargetState = "Target";
/// The plane is this thin to rays, so that a tap on the map always meets it.
constexpr float kPlaneThickness = 0.01f;

/// A square of kMapPlaneSide lying flat and facing up, its picture's bottom left at its own low x and z.
engine::Mesh& MapPlaneMesh() {
    constexpr float kHalf = MiniMap::kMapPlaneSide / 2;
    const auto corner = [](float x, float z) {
        // Shifts positions around the middle to the picture's range of 0 to 1: the corner at minus
        // half a side gets 0, the one at plus half gets 1.
        return engine::Vertex{.Position = {x, 0, z},
                              .Uv = {x / MiniMap::kMapPlaneSide + 0.5f, z / MiniMap::kMapPlaneSide + 0.5f}};
    };
    engine::Mesh& mesh = Asset::Create<engine::Mesh>();
    // The corners run clockwise as seen from above, and so do both triangles; the reverse order
    // would turn the plane's face down.
    mesh.SetData({{corner(-kHalf, kHalf), corner(kHalf, kHalf), corner(kHalf, -kHalf), corner(-kHalf, -kHalf)},
                  {0, 1, 2, 0, 2, 3}});
    return mesh;
}

float HeadingOf(const Object& object) {
    return object.Rotation().EulerAngles().y;
}

// The ray starts beside the camera by the offset and runs straight down, as suits a camera without
// perspective. It reaches no further than the camera sees and meets only the layers that it draws.
std::optional<engine::RayHit> CastDown(const engine::Camera& camera, Vec3 pointerOffset) {
    return engine::Physics::CastRay(camera.Host().Position() + pointerOffset, Vec3::Down(), camera.FarClip,
                                    camera.Layers);
}

}  // namespace

ENGINE_TYPE(MiniMap);

void MiniMap::Describe(Description<MiniMap>& type) {
    type.Field("MiniMapCamera", &MiniMap::MiniMapCamera)
        .Field("WorldSpace", &MiniMap::WorldSpace)
        .Field("Target", &MiniMap::Target)
        .Field("GameCamera", &MiniMap::GameCamera)
        .Field("PlayerIcon", &MiniMap::PlayerIcon)
        .Field("VisibleAreaImage", &MiniMap::VisibleAreaImage)
        .Field("UserMark", &MiniMap::UserMark)
        .Field("PlayerMark", &MiniMap::PlayerMark)
        .Field("TargetPoint", &MiniMap::TargetPoint)
        .Field("currentStateCheckingMapTxt", &MiniMap::currentStateCheckingMapTxt)
        .Field("TargetAnimation", &MiniMap::TargetAnimation)
        .Field("minimapMat", &MiniMap::minimapMat)
        .Field("MapPlaneShader", &MiniMap::MapPlaneShader)
        .Field("MapTexture", &MiniMap::MapTexture)
        .Field("destinationOnMap", &MiniMap::destinationOnMap)
        .Field("speedMiniMap", &MiniMap::speedMiniMap)
        .Method("ChangeMapSize", &MiniMap::ChangeMapSize)
        .Method("OnClickSetAPoint", &MiniMap::OnClickSetAPoint)
        .Method("ChooseShopOnClick", &MiniMap::ChooseShopOnClick);
}

int MiniMap::miniMapLayerNumber() {
    std::optional<int>& number = *layerNumber_;
    // Looked up by name on first use and kept for later calls.
    if (!number) number = engine::Layers::Index(MiniMapLayerName);
    return *number;
}

void MiniMap::OnCreate() {
    miniMapLayerNumber();
    Init();
}

// A scene without a GPS still has a map, which then only shows where the point is.
void MiniMap::OnStart() {
    ShowPointCaption();
    // The caption depends on whether a point is set as well as on the language, so it is chosen
    // anew each time a language is applied.
    LocalizationManager::OnLocalizationIsReady().Add(this, &MiniMap::ShowPointCaption);
    if (const Ref<GPSManager> gps = GPSManager::instance) gps->UserMarkDeleted.Add(this, &MiniMap::OnUserMarkDeleted);
}

void MiniMap::ShowPointCaption() {
    ShowCaption(currentStateCheckingMapTxt, isCheckingMap ? kRemoveCurrentPoint : kSetAPoint);
}

// Brings the map into line when the GPS has dropped the mark, and does not call the GPS back,
// since the event comes from there.
void MiniMap::OnUserMarkDeleted() {
    isCheckingMap = false;
    if (UserMark) UserMark->SetActive(false);
    ShowCaption(currentStateCheckingMapTxt, kSetAPoint);
}

void MiniMap::Init() {
    RegisterIfFirst();
    isCheckingMap = false;
    MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
    // The player's mark belongs to the full map, and ChangeMapSize activates it there.
    if (PlayerMark) PlayerMark->Host().SetActive(false);
    if (TargetAnimation) TargetAnimation->SetEnabled(false);
    CreateMapPlane();
}

void MiniMap::CreateMapPlane() {
    // The camera draws this layer alone, so the plane must be on it. CastDown uses the same mask,
    // which keeps the scene's other colliders out of the way of taps.
    MiniMapCamera->Layers = LayerMask::Of({miniMapLayerNumber()});
    Object& plane = Object::Create("MapPlane");
    plane.SetLocalPose(kMapPlanePosition, Quat::Euler(0, kMapPlaneYaw, 0));
    plane.SetLocalScale({kMapPlaneScale, 0.1f, kMapPlaneScale});
    plane.SetLayer(miniMapLayerNumber());
    auto& renderer = plane.Add<engine::MeshRenderer>();
    renderer.Mesh = MapPlaneMesh();
    renderer.Material = minimapMat;
    renderer.Shadow = engine::ShadowCasting::None;
    // Takes the side of the unscaled mesh, as the scale is set on the object that both share.
    plane.Add<engine::BoxCollider>().SetSize({kMapPlaneSide, kPlaneThickness, kMapPlaneSide});
}

Ref<engine::Material> MiniMap::CreateMaterial() const {
    auto& material = Asset::Create<engine::Material>();
    // The cast limits the assignment to the surface switches; the texture and the colours are set
    // one by one below.
    static_cast<engine::SurfaceSwitches&>(material) = MapPlaneShader;
    material.Values.Slot().Texture = MapTexture;
    material.SetMainColor(tintColor);
    material.Values.SetColor(ShaderSpecularColorPropertyName, specularColor);
    material.Values.SetColor(ShaderEmissionPropertyName, emessiveColor);
    return material;
}

Ref<Object> MiniMap::firstTarget() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Empty as long as there is no player manager or it has no player.
    return players && players->Player ? players->Player->Host() : Ref<Object>();
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    // Closing the full map ends a journey to a shop, so that the next opening does not resume it.
    if (!fullScreen) isMoving = false;
    if (!PlayerMark) return;
    if (fullScreen && Target) {
        // Placed and turned before it is activated below, so that it does not appear at its former
        // place.
        PlayerMark->Host().SetPosition(Target->Position());
        PlayerMark->RotateIcon(Target->Rotation().EulerAngles());
    }
    PlayerMark->Host().SetActive(fullScreen);
}

void MiniMap::LocateUserMark(Vec3 pointerOffset) {
    const auto hit = CastDown(*MiniMapCamera, pointerOffset);
    // A ray that meets nothing leaves the mark and the GPS as they were.
    if (!hit) return;
    UserMark->SetPosition(hit->Point);
    if (const Ref<GPSManager> gps = GPSManager::instance) gps->SetUserMarkPointPosition(hit->Point);
    UserMark->SetActive(true);
}

void MiniMap::MarkOnClick(Vec3 pointerOffset) {
    const auto hit = CastDown(*MiniMapCamera, pointerOffset);
    if (!hit) return;
    // Icons lie above the plane and are met first, if MakeTappable gave them a collider. A tap
    // beside them meets the plane, which has no button, and does nothing.
    if (const Ref<MarkButton> button = hit->Collider->Host().Find<MarkButton>()) button->OnMarkClick();
}

void MiniMap::OnClickSetAPoint() {
    const Ref<GPSManager> gps = GPSManager::instance;
    // The same button sets a point and removes it, so a second press ends here.
    if (isCheckingMap) {
        if (TargetAnimation) TargetAnimation->SetEnabled(false);
        if (gps) gps->RemoveUserMarkChecking();
        isCheckingMap = false;
        ShowCaption(currentStateCheckingMapTxt, kSetAPoint);
        return;
    }
    LocateUserMark(kAimMarkOffset);
    // Comes after LocateUserMark, which has given the GPS the point by then.
    if (gps) gps->EnableGPS(true);
    if (TargetAnimation) {
        TargetAnimation->SetEnabled(true);
        TargetAnimation->Play(kTargetState);
    }
    isCheckingMap = true;
    ShowCaption(currentStateCheckingMapTxt, kRemoveCurrentPoint);
}

void MiniMap::ChooseShopOnClick(int shop) {
    if (!engine::IsValidIndex(indexShopPosition, shop)) return;
    // Another press on the same type steps to its next shop and wraps round, while a new type
    // starts at its first. With three shops a type, the presses give 0, 1, 2 and 0 again.
    currentIndex = shop == currentTypeShop ? (currentIndex + 1) % kShopsPerType : 0;
    currentTypeShop = shop;
    // The table holds where each type's shops begin in destinationOnMap: a start of 6 and an index
    // of 2 give slot 8.
    const int slot = currentIndex + engine::At(indexShopPosition, shop);
    // An empty slot starts no journey, but the index has moved on, so the next press tries the
    // shop after it.
    if (!engine::IsValidIndex(destinationOnMap, slot) || !engine::At(destinationOnMap, slot)) return;
    targetDestination = engine::At(destinationOnMap, slot)->Position();
    isMoving = true;
}

void MiniMap::OnLateFrame() {
    // Without a target the full map does not scroll either.
    if (!Target) return;
    if (!IsFullScreen) {
        FollowTarget();
    } else if (isMoving) {
        MoveToShop();
    } else {
        ScrollAndZoom();
    }
}

Vec3 MiniMap::RigPosition() const {
    return Host().Position();
}

void MiniMap::MoveRig(Vec2 centre) {
    Host().SetPosition(Vec3::FromXZ(centre));
}

void MiniMap::FollowTarget() {
    MoveRig(Target->Position().XZ());
    // A heading grows clockwise as seen from above, while a turn about z runs anticlockwise on the
    // screen, so a heading of 90 becomes -90.
    if (PlayerIcon) PlayerIcon->Host().SetLocalRotation(Quat::Euler(0, 0, -HeadingOf(*Target)));
    if (VisibleAreaImage && GameCamera) {
        VisibleAreaImage->Host().SetLocalRotation(Quat::Euler(0, 0, -HeadingOf(*GameCamera)));
    }
}

void MiniMap::MoveToShop() {
    // Flattened to the rig's own height, as a difference in height would add to the distance and
    // could keep the shop from ever counting as reached.
    const Vec3 destination = targetDestination.WithY(0);
    if (Distance(RigPosition(), destination) <= kShopReached) {
        isMoving = false;
        return;
    }
    // The speed is the way covered in one frame. MoveTowards stops at the destination, so a long
    // step does not overshoot.
    MoveRig(engine::MoveTowards(RigPosition(), destination, static_cast<float>(speedMiniMap)).XZ());
}

// Both steps apply once a frame, whatever the frame's length, as a drag moves the map by the finger's own way.
void MiniMap::ScrollAndZoom() {
    const float size = MiniMapCamera->OrthographicSize;
    const float horizontal = engine::VirtualInput::Axis(HorizontalScrollAxis);
    const float vertical = engine::VirtualInput::Axis(VerticalScrollAxis);
    const float zoom = ZoomSpeed * engine::VirtualInput::Axis(ZoomAxis);

    const Vec2 rig = RigPosition().XZ();
    // Subtracting makes the map go along with the finger. Multiplying by the size lets a drag
    // cover the same share of the picture at any zoom: at twice the size it moves twice as far.
    const Vec2 candidate{rig.x - horizontal * ScrollSpeed * size, rig.y - vertical * ScrollSpeed * size};
    const float halfWidth = WorldSpace->Size().x / 2;
    const float largest = halfWidth + AdditionalBorderSize;
    // Keeps the zoom between the closest view and half the map's width plus the border.
    const float newSize = std::clamp(size + zoom, MinOrthographicSize, largest);
    const Vec3 centre = WorldSpace->Host().Position().WithY(0);

    // The further out the zoom, the less room there is to scroll. With a largest size of 550, a
    // size of 200 lets the rig stand up to 350 from the map's centre, and a size of 550 only at
    // the centre itself.
    if (Distance(candidate, centre.XZ()) > largest - newSize) {
        // Zooming out at the rim shrinks the permitted distance by the zoom step, so the rig is
        // drawn towards the centre by as much. A mere scroll past the rim is ignored.
        if (zoom > 0 && size < largest) MoveRig(engine::MoveTowards(RigPosition(), centre, zoom).XZ());
    } else {
        MoveRig(candidate);
    }
    MiniMapCamera->OrthographicSize = newSize;
}

}  // namespace game
