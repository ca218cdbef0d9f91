#pragma once

#include <vector>

#include "game/services/quality/performance_test.h"

namespace game {

/// Scores how well the device copes with creating objects: it places copies of templates at points, a steady number
/// each physics step, and keeps only the newest ones.
class InstantiateTest : public PerformanceTest {
public:
    std::vector<Ref<Object>> InstantiateObjects;  ///< templates
    std::vector<Ref<Object>> InstantiatePoints;
    float MaxObjectOnScene = 20;
    float InstantiateObjectsCount = 50;  ///< made over the test's time

    void Init() override;
    void EndTesting() override;

    static void Describe(Description<InstantiateTest>& type);

private:
    void OnStep() override;
    void OnDestroy() override;

    void CreateOne();

    float timer = 0;
    std::vector<Ref<Object>> ObjectsInScene;
    float Counter = 1;  ///< made in each step
    int count = 0;
    float designerResult_ = 0;
    bool running_ = false;
};

}  // namespace game
