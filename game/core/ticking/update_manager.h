// A central per-frame dispatch: one manager moves all the units that have registered in its container.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class SimpleUnit;

/// The units that an UpdateManager moves.
class UpdateContainer : public Asset {
public:
    std::vector<Ref<SimpleUnit>> m_Details;

    void Add(SimpleUnit& unit);
    void Remove(SimpleUnit& unit);

private:
    void OnEnable() override { m_Details.clear(); }
    void OnDisable() override;
};

/// Drifts at a random velocity while it is enabled.
class SimpleUnit : public Component {
public:
    Ref<UpdateContainer> m_Container;
    Vec3 velocity;
    bool UpdateMe = true;

    void DoUpdate(float deltaTime, float scale) { Host().Move(velocity * scale * deltaTime); }

    static void Describe(Description<SimpleUnit>& type);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateMe = true; }
    void OnDisable() override { UpdateMe = false; }
    void OnDestroy() override;
};

/// Moves its container's units each frame.
class UpdateManager : public Component {
public:
    Ref<UpdateContainer> m_container;

    static void Describe(Description<UpdateManager>& type);

private:
    void OnFrame() override;
};

}  // namespace game
