#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "tests/support/engine_test.h"

namespace test {

/// An animator on an object with the children "Arm" and "Leg", and a machine of one layer to fill in.
class AnimationFixture : public EngineTest {
protected:
    AnimationFixture() {
        machine_.Layers.push_back({"Base"});
        animator_.SetMachine(machine_);
    }

    /// A clip that moves "Arm" and "Leg" along x.
    static engine::AnimationClip& Slide(float from, float to, float seconds = 1, bool loops = false) {
        auto& clip = engine::Asset::Create<engine::AnimationClip>();
        clip.Length = seconds;
        clip.Loops = loops;
        for (const char* path : {"Arm", "Leg"}) {
            clip.Tracks.push_back(
                {.Path = path, .Kind = engine::TrackKind::Position, .Values = {from, 0, 0, to, 0, 0}});
        }
        return clip;
    }

    engine::AnimationState& AddState(std::string name, engine::Ref<engine::AnimationClip> clip = {}) {
        engine::AnimationState& state = machine_.Layers.back().States.emplace_back();
        state.Name = std::move(name);
        if (clip) state.Clips = {{clip}};
        return state;
    }

    engine::StateMachine& machine_ = engine::Asset::Create<engine::StateMachine>();
    engine::Animator& animator_ = Make<engine::Animator>();
    engine::Object& host_ = animator_.Host();
    engine::Object& arm_ = host_.CreateChild("Arm");
    engine::Object& leg_ = host_.CreateChild("Leg");
};

}  // namespace test
