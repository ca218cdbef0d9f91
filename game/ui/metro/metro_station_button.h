#pragma once

#include <memory>

#include "game/world/metro/metro_interfaces.h"

namespace engine {
class Image;
}

namespace game {

class MarkContainer;

/// A station's mark on the metro panel, which the rider taps to choose the station and again to go there. It also
/// marks the station on the HUD.
class MetroStationButton : public Component, public IMetroMark {
public:
    static constexpr char kMarkType[] = "Metro";

    Ref<Metro> Station;
    Ref<engine::Image> drawedIcon;

    Ref<Metro> MainMetro() const override { return Station; }
    float IconScale() const override;
    void SetIconScale(float scale) override;
    Color IconColor() const override;
    void SetIconColor(Color color) override;
    void SetCurrent() override;
    void Select() override;
    void DisableSelected() override;
    /// The tap: while a ride waits, the chosen station is gone to, and another is chosen.
    void MarckOnClick();

    static void Describe(Description<MetroStationButton>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<MarkContainer> hudMark_;
};

}  // namespace game
