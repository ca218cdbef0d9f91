#pragma once

namespace engine {
class Body;
struct RayHit;
}  // namespace engine

namespace game {

/// Something that the player's rope can pull.
class IDraggable {
public:
    /// `source` is the body that pulls.
    virtual void Drag(const engine::RayHit& raycastHit, engine::Body& source) = 0;

protected:
    ~IDraggable() = default;
};

}  // namespace game
