#pragma once

#include "engine/math/curve.h"
#include "game/prelude.h"

namespace engine {
class FadeGroup;
class Label;
}  // namespace engine

namespace game {

class GameItem;

/// Tells which VIP level and player level an item still needs, fading and sliding in while it needs any.
class ShopInfoRequirementPanel : public Component {
public:
    Ref<engine::Label> RequirementText;
    Ref<engine::FadeGroup> Fade;
    /// Alpha over real seconds, for showing; hiding plays it backwards.
    engine::Curve AlphaCurve = engine::Curve::Linear(0, 0, 0.25f, 1);
    float SlideDistance = 50;  ///< canvas units that the panel rises while it fades in

    void ShowItemRequirement(const GameItem& item, bool isAvailable);
    /// Open the shop's offers of a VIP level and of a level.
    void JumpToVIP();
    void JumpToExp();

    static void Describe(Description<ShopInfoRequirementPanel>& type);

private:
    void OnCreate() override { restingY = Host().LocalPosition().y; }
    Routine Animate(bool show);

    float restingY = 0;
    bool shown = false;
};

}  // namespace game
