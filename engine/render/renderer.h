#pragma once

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

class DrawList;

/// Whether a mesh throws a shadow. Those of scenery are drawn once and kept, and reach much farther; out there
/// they fall even where the mesh is not shown, so a coarse level of detail can cast for a fine one.
enum class ShadowCasting { None, Moving, Scenery };

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    /// Shared with whoever else uses it. Without one a mesh shows its lit vertex colours.
    Ref<engine::Material> Material;
    /// Values that replace the material's for this renderer alone. Colours do not break up a batch.
    MaterialValues Overrides;
    ShadowCasting Shadow = ShadowCasting::Moving;
    /// Levels of detail: it is drawn while the camera is between these distances from its centre. 0 is no limit.
    float NearestView = 0;
    float FarthestView = 0;

    virtual Bounds WorldBounds() const = 0;
    /// Adds what it shows to the list, changing nothing.
    virtual void Submit(DrawList& list) const = 0;

    static void Describe(Description<Renderer>& type);

protected:
    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

    /// The material with the overrides on top.
    Surface CurrentSurface() const;

private:
    LiveList<Renderer>::Entry entry_;
};

}  // namespace engine
