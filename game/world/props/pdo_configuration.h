#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class PseudoDynamicObject;

/// What a family of props weighs, what knocks them over, and how fast they may fly.
class PdoConfiguration : public Asset {
public:
    int BodyMass = 190;        ///< kg
    float StayImpulse = 9000;  ///< N·s
    float MaxVelocity = 75;    ///< m/s

    /// Only props that have been knocked over are listed.
    void Add(PseudoDynamicObject& prop);
    void Remove(PseudoDynamicObject& prop);
    void CapSpeeds() const;

    static void Describe(Description<PdoConfiguration>& type);

private:
    std::vector<Ref<PseudoDynamicObject>> m_UpdateList;
};

/// Caps the speed of flying props in each step.
class PDOManager : public Component {
public:
    std::vector<Ref<PdoConfiguration>> m_PdoConfigs;

    static void Describe(Description<PDOManager>& type);

private:
    void OnStep() override;
};

}  // namespace game
