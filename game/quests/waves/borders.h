#pragma once

#include "game/prelude.h"

namespace game {

enum class BeatingWaveState : int32_t;

/// The arena's barriers, its children: up only while a wave is being fought.
class Borders : public Component {
public:
    static void Describe(Description<Borders>&) {}

private:
    void OnEnable() override;
    void OnStateChanged(BeatingWaveState state, float time);
    void ShowBarriers(bool shown);
};

}  // namespace game
