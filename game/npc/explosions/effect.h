#pragma once

#include "game/core/pools/initable.h"
#include "game/prelude.h"

namespace game {

/// The base of pooled one-shot effects.
class Effect : public Component, public IInitable {
public:
    void Init() override {}
    void DeInit() override {}
};

}  // namespace game
