#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws an unlit ribbon along the way that its object has lately come. Disabling it clears it.
class TrailRenderer : public Renderer {
public:
    float Lifetime = 0.5f;    ///< seconds
    float MinSpacing = 0.2f;  ///< metres between remembered points
    float StartWidth = 0.2f;  ///< at the object
    float EndWidth = 0;
    Color StartColor;
    Color EndColor = Color::White().WithAlpha(0);

    void Clear() { marks_.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<TrailRenderer>& type);

private:
    struct Mark {
        Vec3 Position;
        double Time = 0;
    };

    void OnDisable() override;
    void OnLateFrame() override;
    float Age(const Mark& mark) const;

    std::vector<Mark> marks_;  ///< oldest first
};

}  // namespace engine
