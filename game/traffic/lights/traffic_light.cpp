/*
 * Runs a light's signals back and forth along their list on the game clock. Enabling works out
 * from the time alone which signal is lit and how long it has left. After that, each step checks
 * whether that time is up, and then moves one place along the list or turns round at its end. Both
 * ways rely on the cycle time summed at creation, and on the signals standing in colour order,
 * since a colour doubles as an index.
 */
#include "game/traffic/lights/traffic_light.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(TrafficLight);

void TrafficLight::LightObjects::Describe(Description<LightObjects>& type) {
    type.Field("TrafficLight", &LightObjects::TrafficLight)
        .Field("ActiveTime", &LightObjects::ActiveTime)
        .Field("Objects", &LightObjects::Objects);
}

void TrafficLight::Describe(Description<TrafficLight>& type) {
    type.Field("RedFirst", &TrafficLight::RedFirst)
        .Field("LightAndObjects", &TrafficLight::LightAndObjects)
        .Check(&TrafficLight::CheckSignals);
}

void TrafficLight::CheckSignals() const {
    if (std::ranges::none_of(LightAndObjects, [](const LightObjects& signal) { return signal.ActiveTime > 0; })) {
        throw engine::Error("a traffic light needs a signal that lasts some time");
    }
    for (int index = 0; index < engine::Count(LightAndObjects); ++index) {
        if (LightAndObjects[index].TrafficLight != static_cast<TrafficLightColor>(index)) {
            throw engine::Error("a traffic light's signals stand in the order red, yellow, green");
        }
    }
}

void TrafficLight::OnCreate() {
    for (int index = 0; index < engine::Count(LightAndObjects); ++index) {
        // End signals add half their time: with red 10, yellow 2 and green 10 seconds, one walk is
        // 5 + 2 + 5 = 12 seconds, and red to red takes 24.
        cycleTime += LengthOf(index);
        for (const Ref<Object>& object : LightAndObjects[index].Objects) object->SetActive(false);
    }
}

void TrafficLight::OnEnable() {
    // Without signals the sum stays 0, and a remainder by 0 is not a number.
    if (cycleTime <= 0) return;
    const bool evenCycle = std::fmod(Time::Now(), 2 * cycleTime) < cycleTime;
    const float phaseTime = std::fmod(Time::Now(), cycleTime);
    // Even walks go from red to green if RedFirst is set, and from green to red if not; odd walks
    // go the other way.
    redPhase = evenCycle == RedFirst;

    float end = 0;
    for (int walked = 0, count = engine::Count(LightAndObjects); walked < count; ++walked) {
        const int index = redPhase ? walked : count - 1 - walked;
        end += LengthOf(index);
        // With lengths 5, 2 and 5 and a phaseTime of 6, red ends at 5 and is passed, and yellow
        // ends at 7 and is lit for 1 more second. The last signal is taken whatever its end, so
        // that rounding cannot leave the walk without one.
        if (end <= phaseTime && walked < count - 1) continue;
        ActivateLight(static_cast<TrafficLightColor>(index));
        lastSignalChangeTime = Time::Now();
        currentSignalLength = end - phaseTime;
        return;
    }
}

void TrafficLight::OnStep() {
    if (cycleTime > 0 && Time::Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

void TrafficLight::NextSignal() {
    const int next = static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
    if (engine::IsValidIndex(LightAndObjects, next)) {
        ActivateLight(static_cast<TrafficLightColor>(next));
    } else {
        // The end signal stays lit for its second half, and only the direction changes.
        redPhase = !redPhase;
    }
    // Counting from when the change was due, and not from this step, keeps crossing lights from drifting apart.
    lastSignalChangeTime += currentSignalLength;
    currentSignalLength = LengthOf(static_cast<int>(currentTrafficLight));
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    // Switching off comes first, so that an object listed under both signals ends up active.
    SetLightObjectsStatus(currentTrafficLight, false);
    SetLightObjectsStatus(color, true);
    currentTrafficLight = color;
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool activate) const {
    const LightObjects* signal = SignalOf(color);
    if (!signal) return;
    for (const Ref<Object>& object : signal->Objects) object->SetActive(activate);
}

const TrafficLight::LightObjects* TrafficLight::SignalOf(TrafficLightColor color) const {
    const int index = static_cast<int>(color);
    return engine::IsValidIndex(LightAndObjects, index) ? &LightAndObjects[index] : nullptr;
}

float TrafficLight::LengthOf(int index) const {
    // The signals at the ends are lit twice in a row, once on the way there and once on the way back.
    const bool isEnd = index == 0 || index == engine::Count(LightAndObjects) - 1;
    return engine::At(LightAndObjects, index).ActiveTime / (isEnd ? 2 : 1);
}

}  // namespace game
