/*
 * Puts abilities into numbered slots, takes them out again and checks two things each time:
 * whether the ability is switched on, and what the stored loadout holds. The stored array has five
 * places, with an ability's ID at its slot's index and 0 where the slot is empty.
 */
#include "game/actors/loadout/loadout.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/loadout/player_ability_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Remembers the last switch it was given, so a test can see whether the manager turned it on or
// off.
struct SwitchedAbility : GameItemAbility {
    bool On = false;
    void Switch(bool on) override { On = on; }
};

class SuperpowersTest : public test::EngineTest {
protected:
    static SwitchedAbility& MakePower(int id) {
        SwitchedAbility& power = Make<SwitchedAbility>();
        power.ID = id;
        return power;
    }

    // Reads the loadout back from the profile, so a change that was made only in memory would not
    // show.
    static std::array<int, 5> StoredPassives() { return BaseProfile::GetValue<Loadout>("Loadout").PasiveSuperpowers; }
};

TEST_F(SuperpowersTest, ASlotHoldsOnePowerAndEveryChangeIsStored) {
    SwitchedAbility& climb = MakePower(900);
    SwitchedAbility& landing = MakePower(901);
    SwitchedAbility& kick = MakePower(902);

    PlayerAbilityManager::AddAbility(climb, 1);
    PlayerAbilityManager::AddAbility(landing, 4);
    // Slot 4 is already taken by 901. The newcomer replaces it in the stored array, and the old
    // power must be switched off as well.
    PlayerAbilityManager::AddAbility(kick, 4);
    EXPECT_TRUE(climb.On);
    EXPECT_FALSE(landing.On) << "the power it displaced";
    EXPECT_THAT(StoredPassives(), ElementsAre(0, 900, 0, 0, 902));

    // Only slot 1 is emptied. The other power stays at index 4 and does not move up into the gap.
    PlayerAbilityManager::RemoveAbility(climb);
    EXPECT_FALSE(climb.On);
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(kick), 4);
    EXPECT_THAT(StoredPassives(), ElementsAre(0, 0, 0, 0, 902));
}

}  // namespace
}  // namespace game
