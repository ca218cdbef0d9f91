/*
 * Writes item templates into the content folder, restarts, and loads them to see which pairs of
 * class and item type are accepted. The check belongs to loading, so saving a mismatched pair goes
 * through.
 */
#include "engine/content/resources.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/outfit/skin_items.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class ItemContent : public test::EngineTest {
protected:
    /// Writes a template of one item into the content folder.
    template <class T>
    void Save(const std::string& path, ItemsTypes type, bool header = false) {
        Object& object = Object::Create(path);
        auto& item = object.Add<T>();
        item.Type = type;
        // Marks the item as a shop heading. That is why the plain GameItem "Vehicles" loads with
        // the type Vehicle, while the plain "Kit" is refused for HealthKit.
        item.ShopVariables.isDivision = header;
        engine::Resources::Publish(path, object);
        engine::Resources::Save(path, content_.Path());
    }
};

TEST_F(ItemContent, AnItemWhoseClassDoesNotCarryOutItsTypeIsRefusedAtLoad) {
    Save<GameItemWeapon>("Taxi", ItemsTypes::Vehicle);
    Save<GameItem>("Kit", ItemsTypes::HealthKit);
    Save<GameItemHealth>("Slam", ItemsTypes::Skill);
    Save<GameItem>("Vehicles", ItemsTypes::Vehicle, true);
    Save<GameItemAccessory>("Jacket", ItemsTypes::Clothes);
    Save<GameItemProperty>("Loft", ItemsTypes::Property);
    // Comes between saving and loading, so that the templates are read back from the written
    // content.
    Restart();

    for (const char* path : {"Vehicles", "Jacket", "Loft"}) {
        EXPECT_NO_THROW(engine::Resources::Load<Object>(path)) << path;
    }
    const std::pair<const char*, const char*> refused[] = {
        {"Taxi", "Vehicle"}, {"Kit", "HealthKit"}, {"Slam", "Skill"}};
    for (const auto& [path, type] : refused) {
        // The message has to name the refused type, so that a faulty template can be put right.
        EXPECT_THAT([&] { engine::Resources::Load<Object>(path); },
                    testing::ThrowsMessage<engine::InputError>(
                        testing::HasSubstr(fmt::format("its Type is {}, which its class does not carry out", type))))
            << path;
    }
}

}  // namespace
}  // namespace game
