#pragma once

#include <vector>

#include "engine/animation/detail/machine_plan.h"
#include "engine/scene/component.h"

namespace engine {

/// Blends clips layer by layer, and writes the result to the objects that they key.
class PoseMixer {
public:
    /// Finds each channel's target below `origin`. What a target holds when first found is its rest value, which
    /// shows wherever no playing clip keys it.
    void Bind(const std::vector<MachinePlan::Channel>& channels, Object& origin);

    void BeginPose();
    /// Adds a clip, at a fraction of its length, to the layer being mixed.
    void Add(const MachinePlan::Motion& motion, float fraction, float weight);
    void EndLayer();
    /// May run the hooks of objects that it switches on and off.
    void Write();

private:
    struct Slot {
        TrackKind Kind = TrackKind::Rotation;
        Ref<Object> Target;
        Ref<Component> FieldOwner;
        float* Field = nullptr;
        Vec4 Rest;
        Vec4 Value;
        Vec4 LayerSum;
        float LayerWeight = 0;

        Vec4 Read() const;
        void Write() const;
        void FindField(std::string_view path);
    };

    std::vector<Slot> slots_;
    bool layerIsEmpty_ = true;
};

}  // namespace engine
