#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class BaseTask;
class DrivableVehicle;
class GameItem;
class HitEntity;
enum class Faction;

enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// The look of an item that a quest wants collected.
enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper,
};

/// What happens in the game, as far as quests and achievements care. A listener overrides the events it wants.
class IEvent {
public:
    // For quests and achievements
    virtual void PlayerDeadEvent(DethType) {}
    virtual void NpcKilledEvent(Vec3 /*position*/, Faction, Ref<HitEntity> /*victim*/, Ref<HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(Vec3 /*position*/, QwestPickupType, Ref<BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Vec3 /*position*/, Ref<BaseTask>) {}
    virtual void ClickItemEvent() {}
    virtual void AttackTutorialNpcEvent() {}
    virtual void PointReachedByVehicleEvent(Vec3 /*position*/, Ref<BaseTask>, Ref<DrivableVehicle>) {}
    virtual void GetIntoVehicleEvent(Ref<DrivableVehicle>) {}
    virtual void GetOutVehicleEvent(Ref<DrivableVehicle>) {}

    // For achievements only
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}
    /// A vehicle has sunk.
    virtual void VehicleDrawingEvent(Ref<DrivableVehicle>) {}

    // For quests only
    virtual void BuyItemEvent(Ref<GameItem>) {}
    virtual void ToFarFromQuestTargetEvent() {}
    virtual void QuestTimerEvent() {}
    virtual void QuestAreaPlayerPresenceEvent(bool /*isInside*/) {}

protected:
    ~IEvent() = default;
};

}  // namespace game
