#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// A stress test: makes many copies of a template and switches a hundred of them on or off at random every frame.
class Spawner : public Component {
public:
    int count = 10'000;
    Ref<Object> m_Prefab;
    std::vector<Ref<Object>> m_Objects;

    static void Describe(Description<Spawner>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
