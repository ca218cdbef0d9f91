#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game::Ulq {

class TutorialHole;

/// The tutorial's darkening of the whole screen, with clear holes over what the player is to use. Pointers fall
/// through the holes and are stopped everywhere else.
class TutorialFadeImage : public engine::Image {
public:
    static constexpr int HolesSize = 5;

    /// Ignored when it is cut already.
    void AddHole(std::shared_ptr<TutorialHole> hole);
    void RemoveHole(const std::shared_ptr<TutorialHole>& hole);
    int HoleCount() const { return static_cast<int>(Holes.size()); }

    float Smoothness() const { return smoothness; }
    void SetSmoothness(float value);

    /// The holes that are cut, as fractions of the image's rectangle: left, bottom, right and top.
    const std::array<engine::Vec4, HolesSize>& HolesBuffer() const { return holesBuffer; }
    /// How many of them are in use; never more than HolesSize.
    int HolesLength() const { return holesLength_; }
    float Aspect() const { return aspect_; }
    /// How many times the holes were measured into the buffer.
    int Rebuilds() const { return rebuilds_; }

    void Draw(const engine::Brush& brush, engine::Rect area, engine::Color tint) const override;
    bool IsHitAt(Vec2 screenPoint) const override;

    static void Describe(Description<TutorialFadeImage>& type);

private:
    void OnLateFrame() override;

    void SetDirty() { isDirty = true; }
    void RebuildHoles();

    std::vector<std::shared_ptr<TutorialHole>> Holes;
    std::array<engine::Vec4, HolesSize> holesBuffer{};
    float smoothness = 0.01f;  ///< the softened edge, as a share of the screen
    bool isDirty = true;
    int holesLength_ = 0;
    float aspect_ = 1;
    int rebuilds_ = 0;
};

}  // namespace game::Ulq
