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
}

void TrafficLight::OnCreate() {
    if (LightAndObjects.empty()) return;
    // The signals at the ends are lit twice in a row, once on the way there and once on the way back.
    LightAndObjects.front().ActiveTime /= 2;
    LightAndObjects.back().ActiveTime /= 2;
    for (const LightObjects& signal : LightAndObjects) {
        cycleTime += signal.ActiveTime;
        for (const Ref<Object>& object : signal.Objects) object->SetActive(false);
    }
}

void TrafficLight::OnEnable() {
    if (cycleTime <= 0) return;
    const bool evenCycle = std::fmod(Time::Now(), 2 * cycleTime) < cycleTime;
    const float phaseTime = std::fmod(Time::Now(), cycleTime);
    redPhase = evenCycle == RedFirst;

    float end = 0;
    for (int walked = 0, count = engine::Count(LightAndObjects); walked < count; ++walked) {
        const LightObjects& signal = LightAndObjects[redPhase ? walked : count - 1 - walked];
        end += signal.ActiveTime;
        if (end <= phaseTime && walked < count - 1) continue;
        ActivateLight(signal.TrafficLight);
        lastSignalChangeTime = Time::Now();
        currentSignalLength = end - phaseTime;
        return;
    }
}

void TrafficLight::OnStep() {
    if (Time::Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

void TrafficLight::NextSignal() {
    const int next = static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
    if (engine::IsValidIndex(LightAndObjects, next)) {
        ActivateLight(static_cast<TrafficLightColor>(next));
    } else {
        redPhase = !redPhase;
    }
    // Counting from when the change was due, and not from this step, keeps crossing lights from drifting apart.
    lastSignalChangeTime += currentSignalLength;
    currentSignalLength = LengthOf(currentTrafficLight);
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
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
    const auto found = std::ranges::find(LightAndObjects, color, &LightObjects::TrafficLight);
    return found == LightAndObjects.end() ? nullptr : &*found;
}

float TrafficLight::LengthOf(TrafficLightColor color) const {
    const LightObjects* signal = SignalOf(color);
    return signal ? signal->ActiveTime : 0;
}

}  // namespace game
