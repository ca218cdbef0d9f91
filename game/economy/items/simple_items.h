// The kinds of item that are little more than their data.
#pragma once

#include <vector>

#include "game/economy/items/game_item.h"
#include "game/player/skills/skill_type.h"

namespace game {

/// Several items given together.
class GameItemPack : public GameItem {
public:
    std::vector<Ref<GameItem>> PackedItems;

    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, &PackedItems); }

    static void Describe(Description<GameItemPack>& type);
};

/// Money, experience, a VIP level or a weapon slot.
class GameItemBonus : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    bool CanBeBought() const override;
    bool SameParametrWithOther(Parameters parametrs) const override;

    static void Describe(Description<GameItemBonus>& type);
};

/// A vehicle for the garage.
class GameItemVehicle : public GameItem {
public:
    Ref<Object> VehiclePrefab;

    bool SameParametrWithOther(Parameters parametrs) const override { return StartsWith(parametrs, VehiclePrefab); }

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
};

/// A refill of the body armour, kept in stock.
class GameItemBodyArmor : public GameItem {
public:
    bool SameParametrWithOther(Parameters) const override { return true; }
};

/// One of the player's skills.
class GameItemSkill : public GameItem {
public:
    SkillType typeSkill = SkillType::Slam;

    bool SameParametrWithOther(Parameters) const override { return true; }

    static void Describe(Description<GameItemSkill>& type);
};

}  // namespace game
