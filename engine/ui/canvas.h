#pragma once

#include <vector>

#include "engine/scene/live_list.h"
#include "engine/ui/widget.h"

namespace engine {

class Graphic;
class Overlay;

/// The root of a tree of widgets, drawn over the scene. It covers the screen and scales so that at least
/// 1920 x 1080 units fit; below it, a world position is screen pixels.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    /// Higher ones are drawn later and hit first.
    int Order = 0;

    /// Screen pixels to one unit.
    static float ScaleFactor();

    /// Its graphics that stop a pointer at that screen point, topmost first.
    std::vector<Ref<Graphic>> HitsAt(Vec2 point) const;
    /// The topmost of them on any canvas.
    static Ref<Graphic> TopHit(Vec2 point);

    /// Fits it to the screen and places every widget below it, inactive ones too.
    void LayOut();

    /// What the engine does in each frame.
    static void LayOutAll();
    static void DrawAll(Overlay& overlay);

    static void Describe(Description<Canvas>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void FitScreen();

    Vec2 screenSize_;
    LiveList<Canvas>::Entry entry_;
};

}  // namespace engine
