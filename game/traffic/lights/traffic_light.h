#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/world/sectors/switched_with_sector.h"

namespace game {

/// Switches the lamps and stop zones of one installation. It walks its signals forth and back on the game clock, so
/// it shows what it would had it run since time 0.
class TrafficLight : public Component, public ISwitchedWithSector {
public:
    enum class TrafficLightColor { None = -1, Red, Yellow, Green };

    /// One signal, and what is active while it is lit.
    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;  ///< seconds
        std::vector<Ref<Object>> Objects;

        static void Describe(Description<LightObjects>& type);
    };

    /// Whether time 0 is the middle of red, or of green.
    bool RedFirst = false;
    /// In the order of the colours, which content is checked for.
    std::vector<LightObjects> LightAndObjects;

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    Object& SwitchedObject() override { return Host(); }

    static void Describe(Description<TrafficLight>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void CheckSignals() const;
    void NextSignal();
    void ActivateLight(TrafficLightColor color);
    void SetLightObjectsStatus(TrafficLightColor color, bool activate) const;
    const LightObjects* SignalOf(TrafficLightColor color) const;
    /// Seconds that one showing of the signal lasts.
    float LengthOf(int index) const;

    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float lastSignalChangeTime = 0;  ///< game seconds
    float currentSignalLength = 0;   ///< seconds
    bool redPhase = false;           ///< it is walking from red towards green
    float cycleTime = 0;             ///< seconds for one such walk
};

}  // namespace game
