/*
 * Models the traffic signals and sets them out at the junctions. One shared template, posed for
 * the south arm, holds a post with dark lamps, a lit lamp for each colour and a stop zone, and its
 * TrafficLight gets a timed entry per colour that lists the objects belonging to it.
 * AddTrafficLights places the template once per arm, turns it to that arm and chooses whether it
 * starts on red.
 */
#include "sample/traffic/signals.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/enum.h"
#include "game/traffic/lights/traffic_light.h"
#include "game/traffic/lights/traffic_lights_generator.h"
#include "sample/city/street_plan.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

using namespace street_plan;
using SignalColor = TrafficLight::TrafficLightColor;

constexpr float kPostHeight = 5.6f;
constexpr float kPostRadius = 0.09f;
constexpr float kLampSpacing = 0.36f;
constexpr float kFarthestView = 160;

// A signal is modelled at the junction's centre, for traffic that comes from the south.
constexpr Vec3 kPostFoot{kFurnitureOffset, kKerbHeight, -kStopLineOffset};
// Hangs over the middle of the lane at 5.6 - 0.2 = 5.4 metres, the height at which the post's beam
// leaves it.
constexpr Vec3 kHighHead{kLaneWidth / 2, kPostHeight - 0.2f, -kStopLineOffset};
constexpr Vec3 kLowHead{kFurnitureOffset, 2.7f, -kStopLineOffset - 0.2f};

struct Signal {
    SignalColor Color;
    engine::Color Lamp;
    // For red this is 6.5 + 2 * 1.5 = 9.5 for the other street, plus 1 second to clear; change one
    // time and red has to follow.
    float Seconds;
    bool Stops;
};

/// Red outlasts the other street's green and both its yellows, which leaves a moment for the junction to clear.
constexpr Signal kSignals[] = {
    {SignalColor::Red, Color::Hex(0xFF3B30), 10.5f, true},
    {SignalColor::Yellow, Color::Hex(0xFFC21A), 1.5f, true},
    {SignalColor::Green, Color::Hex(0x35F07A), 6.5f, false},
};

// Adds one colour's lamp to both heads. The enum's number sets the height: 0 sits 0.36 metres
// above the head's middle, 1 on it and 2 as far below, so renumbering the colours would move the
// lamps.
void ModelLamps(MeshBuilder& mesh, SignalColor color, float depth) {
    for (const Vec3 head : {kHighHead, kLowHead}) {
        const Vec3 centre = head + Vec3::Up() * (kLampSpacing * static_cast<float>(1 - static_cast<int>(color)));
        mesh.Cylinder(centre, centre + Vec3::Back() * depth, 0.14f);
    }
}

Mesh& PostMesh() {
    return SharedMesh("SignalPost", [](MeshBuilder& mesh) {
        const Vec3 top = kPostFoot.WithY(kPostHeight);
        mesh.Paint(palette::kGunmetal)
            .Cylinder(kPostFoot, top, kPostRadius, 6)
            .Cone(kPostFoot, kPostFoot + Vec3::Up() * 0.6f, 0.2f, kPostRadius, 6)
            .Beam(top - Vec3::Up() * 0.2f, kHighHead, 0.1f);
        for (const Vec3 head : {kHighHead, kLowHead}) mesh.Paint(palette::kYellow).Box(head, {0.44f, 1.2f, 0.3f});
        mesh.Paint(palette::kBlack);
        // The housing's front is 0.15 metres from its middle, so dark lamps of 0.17 just show, and
        // the lit ones of 0.22 cover them without flicker.
        for (const Signal& signal : kSignals) ModelLamps(mesh, signal.Color, 0.17f);
    });
}

Mesh& LitLampMesh(const Signal& signal) {
    return SharedMesh("Signal" + EnumName(signal.Color), [&](MeshBuilder& mesh) {
        ModelLamps(mesh.Paint(signal.Lamp, {.Glow = 1}), signal.Color, 0.22f);
    });
}

void AddPost(Object& root) {
    root.SetLayer(layers::kComplexStatic);
    AddModel(root, PostMesh()).FarthestView = kFarthestView;
    auto& post = root.Add<BoxCollider>();
    // Only the pole is solid, 0.18 metres square; the beam and the head over the lane get no
    // collider.
    post.SetSize({2 * kPostRadius, kPostHeight, 2 * kPostRadius});
    post.SetCenter(kPostFoot.WithY(kPostHeight / 2));
}

/// A curtain across the lane, which a driver's trigger runs into.
Object& AddStopZone(Object& root) {
    // At the lane's middle and 0.6 metres past the stop line, towards the junction; being 2 high
    // and centred at 1, it reaches down to 0.
    Object& zone = root.CreateChild("StopZone", {kLaneWidth / 2, 1, 0.6f - kStopLineOffset});
    zone.SetLayer(layers::kTrafficStop);
    auto& box = zone.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({1.2f, 2, 0.4f});
    return zone;
}

Object& SignalTemplate() {
    return SharedTemplate("Traffic/Signal", BuildSignal);
}

}  // namespace

void BuildSignal(Object& root) {
    AddPost(root);
    Object& stopZone = AddStopZone(root);
    auto& light = root.Add<TrafficLight>();
    for (const Signal& signal : kSignals) {
        Object& lamp = root.CreateChild(EnumName(signal.Color));
        AddModel(lamp, LitLampMesh(signal)).FarthestView = kFarthestView;
        light.LightAndObjects.push_back({signal.Color, signal.Seconds, {lamp}});
        // Red and yellow list the same zone, so it belongs to both stopping phases, while green
        // lists its lamp alone.
        if (signal.Stops) light.LightAndObjects.back().Objects.push_back(stopZone);
    }
}

void AddTrafficLights() {
    Object& lights = Object::Create(TrafficLightsGenerator::ContainerName);
    for (const Junction& junction : Junctions()) {
        if (junction.Arms.size() < 3) continue;
        // Neighbours are half a period apart, which is about how long a car takes from one to the next.
        const Vec3 cell = (junction.Centre - kSouthWest) / kBlockPitch;
        // Cells are whole numbers but for float error, hence the rounding. Cell (2, 3) sums to 5
        // and is odd, and each of its direct neighbours is even.
        const bool isOdd = RoundToInt(cell.x + cell.z) % 2 == 1;
        for (const Vec3 arm : junction.Arms) {
            Object& signal = Place(SignalTemplate(), lights, junction.Centre);
            // Traffic on an arm drives against the arm's direction. The south arm (0, 0, -1) gives
            // a forward of (0, 0, 1), the pose the signal was modelled in.
            signal.SetForward(-arm);
            // At an even junction the east and west arms start on red, at an odd one the north and
            // south arms. Opposite arms always agree.
            signal.Get<TrafficLight>().RedFirst = (std::abs(arm.x) > std::abs(arm.z)) != isOdd;
        }
    }
}

}  // namespace sample
