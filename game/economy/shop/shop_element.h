#pragma once

#include "game/prelude.h"

namespace game {

class ActivableImageComponent;
class GameItem;

/// An element of the shop's screen that stands for an item: a category's header or an entry of its list.
class ShopElement : public Component {
public:
    /// The tab that analytics report it under.
    enum class TypeWeaponChecking {
        MeleeWeapon,
        Pistols,
        Rifles,
        Shotguns,
        HeavyWeapon,
        Head,
        Body,
        Legs,
        Health,
        BodyArmor,
        vehiclesCar,
        VehiclesMoto,
        VehiclesArmy,
        Patrons,
        Skill,
    };

    TypeWeaponChecking typeWeaponChecking = TypeWeaponChecking::MeleeWeapon;
    Ref<game::GameItem> GameItem;
    Ref<ActivableImageComponent> back;
    Ref<ActivableImageComponent> icon;

    /// Shows the item, unselected.
    virtual void Setup(game::GameItem& item);
    /// The selected look, or the normal one.
    void SetActivate(bool value) const;

    static void Describe(Description<ShopElement>& type);
};

}  // namespace game
