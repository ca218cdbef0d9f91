/*
 * Keeps the look of a map mark as an asset: its sprites, the arrow's behaviour, colour, scales and
 * a highlight. Content fills the public fields through Describe, and the accessors return the same
 * values.
 */
#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A preset of the settings of a map mark.
class MarkMiniMapConfig : public Asset {
public:
    Ref<engine::Sprite> icon;
    Ref<engine::Sprite> arrowIcon;
    bool rotateArrow = true;
    bool fullMapArrow = true;
    // In MarkForMiniMap the range of this name counts only while FullMapArrow is off, so the 0
    // here goes with fullMapArrow being on.
    float notFullMapVisibleRange = 0;  ///< metres
    Color iconColor = Color::White();
    // This and the arrow's 90 differ from MarkForMiniMap, where both scales start at 10.
    float iconScale = 20;   ///< metres across
    float arrowScale = 90;  ///< metres across
    float sortLayer = 0;    ///< metres
    Ref<engine::Sprite> highLight;
    float highLightScale = 1;
    float scaleCounterReduction = 8;

    Ref<engine::Sprite> Icon() const { return icon; }
    Ref<engine::Sprite> ArrowIcon() const { return arrowIcon; }
    bool RotateArrow() const { return rotateArrow; }
    bool FullMapArrow() const { return fullMapArrow; }
    float NotFullMapVisibleRange() const { return notFullMapVisibleRange; }
    Color IconColor() const { return iconColor; }
    float IconScale() const { return iconScale; }
    float ArrowScale() const { return arrowScale; }
    float SortLayer() const { return sortLayer; }
    Ref<engine::Sprite> HighLight() const { return highLight; }
    float HighLightScale() const { return highLightScale; }
    float ScaleCounterReduction() const { return scaleCounterReduction; }

    static void Describe(Description<MarkMiniMapConfig>& type);
};

}  // namespace game
