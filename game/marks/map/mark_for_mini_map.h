#pragma once

#include <optional>

#include "game/prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MiniMap;

/// Shows its object on the map as an icon, and on the small map as an arrow at the rim while it lies beyond it.
class MarkForMiniMap : public Component {
public:
    static constexpr int MMLayer = 21;  ///< of icons and arrows
    /// Metres inside the small map's edge at which the arrow takes over.
    static constexpr float MarkVisibleOffset = 13;

    Ref<engine::Sprite> IconImage;
    /// Without one the mark has no arrow.
    Ref<engine::Sprite> ArrowImage;
    bool RotateArrow = true;
    /// Whether the arrow shows at any distance; otherwise only within NotFullMapVisibleRange.
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0;  ///< metres
    engine::Color Color = engine::Color::White();
    float IconScale = 10;   ///< metres across
    float ArrowScale = 10;  ///< metres across
    float SortLayer = 0;    ///< metres above the other icons

    void Init();
    virtual void DrawIcon();
    /// What a tap on the icon does.
    virtual void MarckOnClick() {}

    void ShowIcon();
    void HideIcon();
    /// Turns the icon about the vertical to the heading of those angles.
    void RotateIcon(Vec3 eulerRotation);
    void DrawArrow(Vec3 position, bool draw);

    Ref<Object> DrawnIcon() const;
    Ref<Object> DrawnArrow() const;

    static void Describe(Description<MarkForMiniMap>& type);

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    /// Lets a tap on the drawn icon reach MarckOnClick, through a collider twice the sprite's size.
    void MakeTappable();

    Ref<engine::SpriteRenderer> drawedIcon;
    Ref<engine::SpriteRenderer> drawedArrow;
    bool drawing = false;
    float iconY = 0;  ///< the height of icons
    Ref<Object> parent;
    float visibleRange = 0;  ///< metres from the middle of the small map
    Ref<MiniMap> miniMap;

private:
    Routine ShowArrowWhenFar();
    void SetAlpha(float alpha);
    /// Where the arrow goes this frame, if anywhere.
    std::optional<Vec3> ArrowPosition() const;
};

}  // namespace game
