// The kinds of item that are little more than their data.
#pragma once

#include <array>
#include <vector>

#include "game/economy/items/game_item.h"
#include "game/player/skills/skill_item.h"
#include "game/player/skills/skill_type.h"

namespace game {

/// Several items given together.
class GameItemPack : public GameItem {
public:
    std::vector<Ref<GameItem>> PackedItems;

    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, &PackedItems); }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::Pack; }
    /// Gives each packed item, in order.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    static void Describe(Description<GameItemPack>& type);
};

/// Money, experience, a VIP level or a weapon slot.
class GameItemBonus : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    bool CanBeBought() const override;
    bool SameParametrWithOther(Parameters parametrs) const override;
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::Bonus || kind == ItemsTypes::Money; }
    /// Adds the experience or money, or raises the VIP level; a weapon slot opens by being owned.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    static void Describe(Description<GameItemBonus>& type);
};

/// A vehicle for the garage.
class GameItemVehicle : public GameItem {
public:
    Ref<Object> VehiclePrefab;
    float Speed = 0;
    float Accelation = 0;

    /// The best figures among all vehicle items, which fill the shop's bars.
    static float maxSpeed();
    static float maxAcceleration();

    void Init() override;
    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, VehiclePrefab); }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::Vehicle; }
    /// Puts it in the garage.
    void Proceed(StuffManager& stuff, bool equipOnly) override;

    static void Describe(Description<GameItemVehicle>& type);
};

/// A building that pays an income.
class GameItemProperty : public GameItem {
public:
    std::string Period;
    int Income = 0;

    static void Describe(Description<GameItemProperty>& type);
};

/// A health kit, kept in stock.
class GameItemHealth : public GameItem {
public:
    bool SameParametrWithOther(Parameters) const override { return true; }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::HealthKit; }
};

/// A refill of the body armour, kept in stock.
class GameItemBodyArmor : public GameItem {
public:
    bool SameParametrWithOther(Parameters) const override { return true; }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::BodyArmor; }
};

/// One of the player's skills.
class GameItemSkill : public GameItem, public ISkillItem {
public:
    static constexpr std::array DamageInfo{1000, 3000, 5000, 9000, 9999};
    static constexpr std::array AccelerationInfo{30, 100, 200, 900, 1000};

    SkillType typeSkill = SkillType::Slam;

    static constexpr float getMaxDamage() { return 10000; }

    bool SameParametrWithOther(Parameters) const override { return true; }
    bool IsOfKind(ItemsTypes kind) const override { return kind == ItemsTypes::Skill; }

    SkillType Skill() const override { return typeSkill; }
    bool Owned() const override;
    void Grant() override;

    static void Describe(Description<GameItemSkill>& type);
};

}  // namespace game
