/*
 * Puts four pooled objects in a line ahead of the hero and runs a search over them. The arrows
 * have to mark the nearest two that the predicate accepts, move on once those go back to the pool,
 * and vanish with the search's object.
 */
#include "engine/content/resources.h"
#include "engine/reflect/description.h"
#include "game/marks/screen/mark_container.h"
#include "game/marks/search/search_process.h"
#include "game/player/player.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

class Quarry : public Component {};
ENGINE_TYPE(Quarry);

using TargetSearch = test::Playthrough;

TEST_F(TargetSearch, MarksTheNearestThatPassTheTestAndCleansUp) {
    Start();
    Object& model = Object::Create("Quarry").Add<Quarry>().Host();
    engine::Resources::Publish("Quarry", model);
    const Vec3 hero = The<Player>().Host().Position();
    std::map<int, Ref<Object>> atDistance;
    for (const int metres : {40, 10, 30, 20}) {
        atDistance[metres] = PoolManager::Instance()->GetFromPool(model, hero + Vec3::Forward() * metres);
    }

    auto process =
        std::make_unique<SearchProcess<Quarry>>([&](Quarry& one) { return &one.Host() != atDistance[10].Get(); });
    process->countMarks = 2;
    auto& search = Object::Create("Search").Add<SearchProcessing>();
    search.process = std::move(process);
    search.Init();

    // The wait gives the search time to refresh before the arrows are read; inactive arrows are
    // skipped, and distances are rounded to whole metres.
    const auto arrowDistances = [&] {
        Wait(0.4f);
        std::vector<int> distances;
        for (const auto& arrow : engine::FindAllInScenes<SearchArrowVehicleBase>()) {
            if (arrow->arrow->IsActive())
                distances.push_back(engine::RoundToInt(Distance(hero, arrow->Host().Position())));
        }
        return distances;
    };
    // Of 10, 20, 30 and 40 the predicate refuses 10, and two marks are allowed, which leaves 20
    // and 30.
    EXPECT_THAT(arrowDistances(), testing::ElementsAre(20, 30));
    Screenshot("marks");

    for (const int metres : {20, 30}) PoolManager::Instance()->ReturnToPool(atDistance[metres]);
    EXPECT_THAT(arrowDistances(), testing::ElementsAre(40));

    search.Host().Destroy();
    Wait(0.1f);
    EXPECT_FALSE(engine::FindInScenes<UIMarkViewBase>());
}

}  // namespace
}  // namespace game
