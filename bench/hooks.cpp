/*
 * Times 100 frames of an engine scene with 10,000 counting components against 100 rounds of
 * virtual calls on 10,000 plain objects, and returns the ratio as one figure. The scene also holds
 * ten idle or switched-off objects for each busy one, so whatever they cost falls on the engine's
 * side alone.
 */
#include "bench/figures.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace bench {
namespace {

using engine::Object;

constexpr int kBusy = 10'000;
constexpr int kIdlePerBusy = 10;
constexpr int kFrames = 100;

struct Counter : engine::Component {
    int Frames = 0;
    void OnFrame() override { ++Frames; }
};

struct Idler : engine::Component {};

struct Plain {
    virtual ~Plain() = default;
    virtual void Tick() = 0;
};

// Two kinds, so that the compiler cannot guess the callee.
template <int kAmount>
struct PlainCounter : Plain {
    int Frames = 0;
    void Tick() override { Frames += kAmount; }
};

Figures MeasureHooks() {
    const engine::Runtime runtime;
    for (int index = 0; index < kBusy; ++index) Object::Create().Add<Counter>();
    // Each pass adds two objects, one whose component overrides no hook and one that is switched
    // off, so 10,000 * 10 / 2 = 50,000 passes make 100,000 objects.
    for (int index = 0; index < kBusy * kIdlePerBusy / 2; ++index) {
        Object::Create().Add<Idler>();
        Object::Create().Add<Counter>().Host().SetActive(false);
    }

    std::vector<std::unique_ptr<Plain>> plain;
    plain.push_back(std::make_unique<PlainCounter<2>>());
    while (plain.size() < kBusy) plain.push_back(std::make_unique<PlainCounter<1>>());

    const auto frames = [] {
        for (int frame = 0; frame < kFrames; ++frame) engine::Runtime::RunFrame();
    };
    const auto loops = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (const auto& counter : plain) counter->Tick();
        }
    };
    return {{"hooks_vs_plain_calls", TimeRatio(frames, loops, 20)}};
}

const Measurement kHooks({"hooks_vs_plain_calls"}, MeasureHooks);

}  // namespace
}  // namespace bench
