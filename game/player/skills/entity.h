#pragma once

#include "game/prelude.h"

namespace game {

enum class EntityState { Alive, Smoke, Die };
enum class TypeDamaged { Laser, Sprint, Kamejoko, Slam, Genki, Tank, Attack, SpiderWeb, Grounded };

/// The plain target that the eye laser, the thrown energy and the sprint shield wear down, beside the HitEntity model.
class Entity : public Component {
public:
    int health = 0;
    int orgHealth = 0;
    EntityState state = EntityState::Alive;
    Vec3 orgPosition;

    /// Nothing happens once it has died.
    virtual void Damaged(int dmg, TypeDamaged type, bool isByTank);
    virtual void Die() { state = EntityState::Die; }
    /// What a kind of target shows for its health; nothing here.
    virtual void UpdateState() {}
    virtual void UpdateStateByTank() {}

    static void Describe(Description<Entity>& type);
};

}  // namespace game
