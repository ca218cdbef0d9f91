/*
 * Draws a mark as flat sprites above the map and moves its icon along with the object each frame.
 * Init finds the map and derives the height and range that the other methods use; in a scene
 * without a map nothing is drawn. For marks with an arrow image, a routine chooses at the end of
 * each frame between the icon and an arrow at the small map's rim. Hiding a mark only makes its
 * sprites transparent, so showing it again needs no new ones.
 */
#include "game/marks/map/mark_for_mini_map.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "game/marks/map/mark_button.h"
#include "game/marks/map/mini_map.h"

namespace game {
namespace {

/// Icons are made this high and then lowered to their own height, so that they never flash at the map's middle.
constexpr float kFirstIconHeight = 300;
constexpr float kFlatAngle = 90;  ///< degrees of pitch that lay a sprite flat, facing up
/// Of the sprite's size, so that a finger finds a small icon.
constexpr float kColliderScaleRate = 2;
constexpr float kColliderDepth = 0.01f;

engine::SpriteRenderer& AddSprite(Object& parent, std::string name, Vec3 position, Vec3 angles, float scale,
                                  Ref<engine::Sprite> sprite, Color color) {
    Object& object = parent.CreateChild(std::move(name));
    object.SetPose(position, Quat::Euler(angles));
    object.SetLocalScale(Vec3::One() * scale);
    object.SetLayer(MarkForMiniMap::MMLayer);
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.Sprite = sprite;
    renderer.Color = color;
    renderer.Shadow = engine::ShadowCasting::None;
    return renderer;
}

}  // namespace

ENGINE_TYPE(MarkForMiniMap);

void MarkForMiniMap::Describe(Description<MarkForMiniMap>& type) {
    type.Field("IconImage", &MarkForMiniMap::IconImage)
        .Field("ArrowImage", &MarkForMiniMap::ArrowImage)
        .Field("RotateArrow", &MarkForMiniMap::RotateArrow)
        .Field("FullMapArrow", &MarkForMiniMap::FullMapArrow)
        .Field("NotFullMapVisibleRange", &MarkForMiniMap::NotFullMapVisibleRange)
        .Field("Color", &MarkForMiniMap::Color)
        .Field("IconScale", &MarkForMiniMap::IconScale)
        .Field("ArrowScale", &MarkForMiniMap::ArrowScale)
        .Field("SortLayer", &MarkForMiniMap::SortLayer);
}

void MarkForMiniMap::Init() {
    miniMap = MiniMap::Instance();
    // Leaves the parent empty, which DrawIcon and DrawArrow take as the sign to do nothing.
    if (!miniMap || !miniMap->WorldSpace) return;
    parent = miniMap->WorldSpace->Host();
    // The arrow takes over a little before the edge: a map size of 100 gives a range of 87.
    visibleRange = MiniMap::MiniMapOrthographicSize - MarkVisibleOffset;
    // A higher SortLayer lies nearer to the camera that looks down: with the parent at height 0, a
    // SortLayer of 2 gives 3.
    iconY = SortLayer + parent->Position().y + 1;
    DrawIcon();
}

void MarkForMiniMap::DrawIcon() {
    // Init can run more than once, and a second icon would leave the first one on the map with
    // nobody holding it.
    if (drawedIcon || !parent) return;
    const Vec3 position = Host().Position();
    drawedIcon = AddSprite(*parent, "MapIcon", {position.x, kFirstIconHeight, position.z}, {kFlatAngle, 0, 0},
                           IconScale, IconImage, Color);
    drawing = true;
}

void MarkForMiniMap::MakeTappable() {
    // Needs a drawn icon. One that already carries a button is left as it is, so repeated calls
    // add no second collider.
    if (!drawedIcon || drawedIcon->Host().Find<MarkButton>()) return;
    Object& icon = drawedIcon->Host();
    const Vec2 size = drawedIcon->Size() * kColliderScaleRate;
    icon.Add<engine::BoxCollider>().SetSize({size.x, size.y, kColliderDepth});
    icon.Add<MarkButton>().Init(*this);
}

Ref<Object> MarkForMiniMap::DrawnIcon() const {
    return drawedIcon ? drawedIcon->Host() : Ref<Object>();
}

Ref<Object> MarkForMiniMap::DrawnArrow() const {
    return drawedArrow ? drawedArrow->Host() : Ref<Object>();
}

void MarkForMiniMap::OnEnable() {
    if (ArrowImage) StartRoutine(ShowArrowWhenFar());
    ShowIcon();
}

void MarkForMiniMap::OnDisable() {
    HideIcon();
    StopRoutines();
}

// The sprites are children of the map and not of this object, so they would outlive it.
void MarkForMiniMap::OnDestroy() {
    if (drawedIcon) drawedIcon->Host().Destroy();
    if (drawedArrow) drawedArrow->Host().Destroy();
}

void MarkForMiniMap::ShowIcon() {
    drawing = true;
    SetAlpha(1);
}

void MarkForMiniMap::HideIcon() {
    drawing = false;
    SetAlpha(0);
}

// Changes the alpha and not the active state, which DrawArrow uses to choose between icon and
// arrow.
void MarkForMiniMap::SetAlpha(float alpha) {
    for (const Ref<engine::SpriteRenderer>& sprite : {drawedIcon, drawedArrow}) {
        if (sprite) sprite->Color = sprite->Color.WithAlpha(alpha);
    }
}

void MarkForMiniMap::OnFrame() {
    if (!drawing || !drawedIcon) return;
    const Vec3 position = Host().Position();
    Object& icon = drawedIcon->Host();
    icon.SetPosition({position.x, iconY, position.z});
    // Set anew each frame, so a change of IconScale shows at once.
    icon.SetLocalScale(Vec3::One() * IconScale);
}

void MarkForMiniMap::RotateIcon(Vec3 eulerRotation) {
    // MiniMap turns the player's mark before it activates it, so the icon may not have been drawn
    // yet.
    if (!drawedIcon) Init();
    // The heading about the vertical becomes a turn within the sprite's own plane: a heading of 90
    // gives the angles 0, 180, 90.
    if (drawedIcon) drawedIcon->Host().SetLocalRotation(Quat::Euler(0, 180, eulerRotation.y));
}

Routine MarkForMiniMap::ShowArrowWhenFar() {
    // Has no end of its own: OnDisable stops it and OnEnable starts it anew.
    while (true) {
        co_await engine::FrameEnd();
        const std::optional<Vec3> arrow = ArrowPosition();
        // Without a position the zero is used at most to create the arrow, which the same call
        // then switches off.
        DrawArrow(arrow.value_or(Vec3::Zero()), arrow.has_value());
    }
}

std::optional<Vec3> MarkForMiniMap::ArrowPosition() const {
    if (!miniMap || !miniMap->Target || miniMap->IsFullScreen) return std::nullopt;
    const Vec3 target = miniMap->Target->Position();
    // Both points are put at the icons' height, so that the distance is measured along the ground
    // alone.
    const Vec3 player{target.x, iconY, target.z};
    const Vec3 mark{Host().Position().x, iconY, Host().Position().z};
    const float distance = Distance(mark, player);
    // With a range of 87, a mark at 87 still shows its icon and one at 100 gets an arrow. If
    // FullMapArrow is off and NotFullMapVisibleRange is 95, the mark at 100 gets none.
    if (distance <= visibleRange || !(FullMapArrow || distance < NotFullMapVisibleRange)) return std::nullopt;
    // Lies on the line to the mark, at the rim: for a player at x 0 and a mark at x 200, a range
    // of 87 puts the arrow at x 87.
    return player + (mark - player).Normalized() * visibleRange;
}

void MarkForMiniMap::DrawArrow(Vec3 position, bool draw) {
    if (!drawing || !parent) return;
    if (!drawedArrow) {
        drawedArrow = AddSprite(*parent, "ArrowIcon", position, {-kFlatAngle, 0, 0}, ArrowScale, ArrowImage, Color);
    }
    Object& arrow = drawedArrow->Host();
    if (draw) {
        arrow.SetPosition({position.x, iconY, position.z});
        if (RotateArrow) {
            arrow.LookAt(Host().Position());
            Vec3 angles = arrow.Rotation().EulerAngles();
            // LookAt also tilts the arrow towards the mark's height. Replacing the pitch keeps the
            // heading and lays the sprite flat.
            angles.x = kFlatAngle;
            arrow.SetRotation(Quat::Euler(angles));
        }
    }
    arrow.SetActive(draw);
    // The icon gives way while the arrow shows and returns when it goes, so the two are not seen
    // together.
    if (drawedIcon) drawedIcon->Host().SetActive(!draw);
}

}  // namespace game
