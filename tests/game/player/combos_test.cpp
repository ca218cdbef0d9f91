/*
 * Feeds kills to the combo manager and checks the two multipliers it keeps, one over all kills and
 * one for the current weapon, along with the effects that a weapon's controller starts from them.
 * Time is simulated, and the fixture fixes the pause allowed between kills at 3 seconds. A
 * finisher blocks its controller for the length of its effect.
 */
#include "game/core/pools/pool_manager.h"
#include "game/player/combos/combo_effects.h"
#include "game/player/combos/combo_manager.h"
#include "game/player/combos/special_weapon_combo_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/weapon.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

struct CountingEffect : BaseComboEffect {
    int Starts = 0;
    int LastMultiplier = 0;

    void StartEffect(const ComboManager::ComboInfo& info) override {
        ++Starts;
        LastMultiplier = info.ComboMultiplier;
        // Passes the call on to the base after counting, so the effect still behaves as a normal
        // one.
        BaseComboEffect::StartEffect(info);
    }
};

struct Fists : Weapon {
    void Attack(HitEntity&) override {}
    void Attack(HitEntity&, Vec3) override {}
    void Attack(HitEntity&, Ref<HitEntity>) override {}
};

class CombosTest : public test::EngineTest {
protected:
    CombosTest() {
        Make<PoolManager>();
        // With the automatic calculation off, the limit stays at 3 seconds whatever the number of
        // pedestrians.
        manager_.AutoCalculateMaxTime = false;
        manager_.MaxTimeBetweenKills = 3;
        RunFrames();
    }

    /// A victim that the player killed with that ability.
    void KillWith(WeaponNameList ability) {
        auto& victim = Make<HitEntity>();
        victim.KilledByAbillity = ability;
        manager_.ComboCount(victim);
    }

    ComboManager& manager_ = Make<ComboManager>();
};

// The limit runs from the last kill, not the first: the fourth kill comes 6.5 seconds after the
// first and still counts. Changing the ability restarts only the weapon's combo, hence 3 and 1 at
// the third kill. The last pause of 4 seconds exceeds the limit and restarts both.
TEST_F(CombosTest, KillsInQuickSuccessionRaiseTheCombosUntilThePauseRunsOut) {
    const struct {
        float After;  ///< seconds since the last kill
        WeaponNameList By;
        int Overall, Weapon;
    } kills[] = {
        {0, WeaponNameList::Ability, 1, 1},   {2, WeaponNameList::Ability, 2, 2},
        {2, WeaponNameList::SuperKick, 3, 1}, {2.5f, WeaponNameList::SuperKick, 4, 2},
        {4, WeaponNameList::SuperKick, 1, 1},
    };
    for (const auto& [after, by, overall, weapon] : kills) {
        RunSeconds(after);
        KillWith(by);
        EXPECT_EQ(manager_.OverallComboInfo().ComboMultiplier, overall) << after;
        EXPECT_EQ(manager_.WeaponComboInfo().ComboMultiplier, weapon) << after;
        EXPECT_EQ(manager_.WeaponComboInfo().WeaponNameInList, by);
    }

    manager_.ComboCount(Make<VehicleStatus>());
    EXPECT_EQ(manager_.OverallComboInfo().ComboMultiplier, 1) << "a wreck is no kill";
}

TEST_F(CombosTest, TheAllowedTimeFollowsThePedestrians) {
    // The results fit 90 / pedestrians * the second argument: 90 / 35 = 2.571, 90 / 20 = 4.5, and
    // 90 / 1 * 2 = 180 when there are none.
    EXPECT_NEAR(ComboManager::AllowedTimeFor(35, 1), 2.571f, 1e-3f);
    EXPECT_FLOAT_EQ(ComboManager::AllowedTimeFor(20, 1), 4.5f);
    EXPECT_FLOAT_EQ(ComboManager::AllowedTimeFor(0, 2), 180) << "no pedestrians count as one";
}

TEST_F(CombosTest, ExtraExperienceGrowsWithTheMultiplierUpToItsCap) {
    // A multiplier of 10 gives 0.05 * 10 * 100 = 50. At 30 the product would be 150, which the cap
    // holds to 100.
    EXPECT_EQ(ExperienceBurstCombo::Bonus(0.05f, 1, 10, 100), 50);
    EXPECT_EQ(ExperienceBurstCombo::Bonus(0.05f, 1, 30, 100), 100);
}

TEST_F(CombosTest, ATriggerFiresAtEachKillFromItsThresholdAndAFinisherPausesTheController) {
    Object& weapon = Object::Create();
    weapon.SetActive(false);
    Weapon& fists = weapon.Add<Fists>();
    fists.WeaponNameInList = WeaponNameList::Ability;
    auto& controller = Make<SpecialWeaponComboController>();
    controller.LinkedWeapon = fists;
    auto& effect = controller.Host().Add<CountingEffect>();
    auto& finisher = controller.Host().Add<CountingEffect>();
    finisher.IsFinisher = true;
    finisher.EffectDuration = 4;
    // Each number is the weapon multiplier from which its effects start. The lower trigger keeps
    // firing above 3, also on the kill that sets off the finisher.
    controller.comboEffectTriggers = {{3, {effect}}, {5, {finisher}}};
    RunFrames();

    // Kills three and four reach the threshold, so the effect starts twice, the last time with
    // multiplier 4.
    for (int kill = 1; kill <= 4; ++kill) KillWith(WeaponNameList::Ability);
    EXPECT_EQ(effect.Starts, 2);
    EXPECT_EQ(effect.LastMultiplier, 4);
    // Besides not counting for this controller, the foreign kill breaks the weapon's combo, so the
    // next five kills count from 1 again.
    KillWith(WeaponNameList::SuperKick);
    EXPECT_EQ(effect.Starts, 2) << "another weapon's kill";

    for (int kill = 1; kill <= 5; ++kill) KillWith(WeaponNameList::Ability);
    EXPECT_EQ(finisher.Starts, 1);
    EXPECT_FALSE(controller.ComboAllowed());
    KillWith(WeaponNameList::Ability);
    // Two starts from the first series and three from kills three to five of the second make 5;
    // the sixth kill adds none.
    EXPECT_EQ(effect.Starts, 5) << "refused during the pause";
    // Just past the finisher's 4 seconds, and also past the 3 seconds allowed between kills, so
    // the weapon's multiplier has dropped to 0.
    RunSeconds(4.1f);
    EXPECT_TRUE(controller.ComboAllowed());
    EXPECT_EQ(manager_.WeaponComboInfo().ComboMultiplier, 0);
}

}  // namespace
}  // namespace game
