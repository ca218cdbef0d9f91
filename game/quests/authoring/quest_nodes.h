#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/actors/combat/weapon_types.h"
#include "game/core/globals/faction.h"
#include "game/core/globals/vehicle_type.h"
#include "game/marks/screen/mark_lists.h"
#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/object_hight_light_type.h"

namespace game {

class MarkForMiniMap;

/// A task as the designer lays it out: a child of its quest's node, linked by hand to the tasks around it.
class TaskNode : public Component {
public:
    std::string TaskText;
    Ref<TaskNode> PrevTask;
    Ref<TaskNode> NextTask;  ///< empty ends the quest
    float AdditionalTimer = 0;
    std::string DialogData;
    std::string EndDialogData;
    bool IsDebug = false;

    /// The run-time record of the task.
    virtual std::shared_ptr<BaseTask> ToPo() const;
    /// Points the record's links at the records of the linked nodes.
    virtual void ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                  const std::vector<Ref<TaskNode>>& nodes) const;

    /// The record made from `node`; none for none. Throws when `node` is not one of this quest's tasks.
    std::shared_ptr<BaseTask> GetBaseTask(const Ref<TaskNode>& node,
                                          const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                          const std::vector<Ref<TaskNode>>& nodes) const;

    static void Describe(Description<TaskNode>& type);

protected:
    /// Copies what every kind shares into the record.
    void ToPoBase(BaseTask& task) const;
    /// A record of that kind with the shared part copied, which `fill` completes.
    template <class Task>
    std::shared_ptr<Task> Made(auto&& fill) const {
        auto task = std::make_shared<Task>();
        ToPoBase(*task);
        fill(*task);
        return task;
    }
    /// The world position of the point, or of the node itself when there is none.
    Vec3 PositionOf(const Ref<Object>& point) const;
};

/// A quest as the designer lays it out: its tasks are its task-node children, and its quest-node children the quests
/// that it unlocks.
class QwestNode : public Component {
public:
    enum class TypeQwest { _mainQuest, _sideQuest };

    TypeQwest typeQwest = TypeQwest::_mainQuest;
    int indexQwest = 0;
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    Ref<game::MarkForMiniMap> MMMark;
    std::string StartDialog;
    std::string EndDialog;
    Ref<Object> StartPosition;    ///< the node itself when empty
    Ref<Object> RespawnPosition;  ///< the node itself when empty
    float AdditionalPointRadius = 0;
    int AnaltyicsIdentificator = -1;  ///< not yet numbered
    bool IsDebug = false;
    Color color = Color::White();

    /// The run-time record of the quest, with its tasks.
    std::shared_ptr<Qwest> ToPo() const;
    virtual std::shared_ptr<Qwest> GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int markid) const;

    static void Describe(Description<QwestNode>& type);
};

/// A quest that ends by offering one of the items that the spontaneous quests drew.
class QuestNodeBuyItem : public QwestNode {
public:
    game::BuyItemReward BuyItemReward;

    std::shared_ptr<Qwest> GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int markid) const override;

    static void Describe(Description<QuestNodeBuyItem>& type);
};

/// Turns the tree of quest nodes below it into the quest list.
class QwestMaker : public Component {
public:
    /// The quest list as text; empty, with the error logged, when the tree is not whole.
    std::string Rebuild();
    /// Numbers the quests that have no number yet, after the highest that is taken.
    static void SetupQuestIDs(Object& questNodesContainer);
    static void QwestNodeBypass(std::vector<std::shared_ptr<Qwest>>& qwests, const QwestNode& qwestNode,
                                const std::shared_ptr<Qwest>& qwest);
};

class ReachPointTaskNode : public TaskNode {
public:
    Ref<Object> PointPosition;
    float AdditionalPointRadius = 0;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<ReachPointTaskNode>& type);

protected:
    /// A point task of that kind, at this node's point.
    template <class Task>
    std::shared_ptr<Task> MadePoint() const {
        return Made<Task>([&](Task& task) {
            task.PointPosition = PositionOf(PointPosition);
            task.AdditionalPointRadius = AdditionalPointRadius;
        });
    }
};

/// The point on foot that ends a buy-item quest with its offer.
class ReachPointTaskNodeBuyItem : public ReachPointTaskNode {
public:
    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<ReachPointTaskNodeBuyItem>& type);
};

/// The last stop of a drive that ends a buy-item quest with its offer.
class FinishDrivingAndBuyingQuestNode : public TaskNode {
public:
    Ref<Object> PointPosition;
    float AdditionalPointRadius = 0;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<FinishDrivingAndBuyingQuestNode>& type);
};

class DriveToPointTaskNode : public TaskNode {
public:
    Ref<Object> PointPosition;
    VehicleList VehicleName = VehicleList::None;
    float PointRadius = 2;
    game::VehicleType VehicleType = game::VehicleType::Any;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<DriveToPointTaskNode>& type);

protected:
    /// A drive task of that kind, to this node's point in the vehicle that it names.
    template <class Task>
    std::shared_ptr<Task> MadeDrive() const {
        return Made<Task>([&](Task& task) {
            task.PointPosition = PositionOf(PointPosition);
            task.SpecificVehicleName = VehicleName;
            task.PointRadius = PointRadius;
            task.VehicleType = VehicleType;
        });
    }
};

/// A drive that ends a buy-item quest with its offer.
class DriveToPointTaskNodeBuyItem : public DriveToPointTaskNode {
public:
    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<DriveToPointTaskNodeBuyItem>& type);
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    float LeaveRange = 10;
    std::string AtPointDialog;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<LeaveACarAtPointTaskNode>& type);
};

class StealAVehicleTaskNode : public TaskNode {
public:
    VehicleList VehicleName = VehicleList::None;
    game::VehicleType VehicleType = game::VehicleType::Any;
    int MarksCount = 1;
    std::string MarksType;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<StealAVehicleTaskNode>& type);
};

class UseAVehicleTaskNode : public TaskNode {
public:
    VehicleList VehicleName = VehicleList::None;  ///< the car is the spontaneous quest's drawn one; not exported
    game::VehicleType VehicleType = game::VehicleType::Any;  ///< not exported either
    int MarksCount = 1;
    std::string MarksType = kVehicleMarkType;
    Ref<Object> carSpawnPointPosition;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<UseAVehicleTaskNode>& type);
};

class CollectItemTaskNode : public TaskNode {
public:
    int ItemCount = 1;
    game::QwestPickupType QwestPickupType = game::QwestPickupType::Phone;
    Faction TagetFaction = Faction::NoneFaction;
    std::string MarksTypeNPC = kKillMarkType;
    std::string MarksTypePickUp = kPickupMarkType;
    int MarksCount = 2;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<CollectItemTaskNode>& type);
};

class MassacreTaskNode : public TaskNode {
public:
    int RequiredVictimsCount = 50;
    int WeaponItemID = 0;
    bool OfferWeapon = true;
    std::string MarksTypeNPC = kKillMarkType;
    int MarksCount = 5;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<MassacreTaskNode>& type);
};

/// A massacre with the weapon that its quest's offer sells.
class MassacareBuyItemNode : public TaskNode {
public:
    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC = kKillMarkType;
    int MarksCount = 5;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<MassacareBuyItemNode>& type);
};

class ComboTaskNode : public TaskNode {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<ComboTaskNode>& type);
};

class CounterTaskNode : public TaskNode {
public:
    int Counts = 1;
    Ref<TaskNode> ReturnTask;

    std::shared_ptr<BaseTask> ToPo() const override;
    void ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                          const std::vector<Ref<TaskNode>>& nodes) const override;
    static void Describe(Description<CounterTaskNode>& type);
};

class BuyGameItemTaskNode : public TaskNode {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<BuyGameItemTaskNode>& type);
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    Vec3 m_TargetPositon;
    Quat m_TargetRotation;
    bool m_LoadPositionFromTargetTransform = false;
    Ref<Object> m_TargetPoint;

    /// Takes the pose of the target point.
    void UpdatePostions();
    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<TeleportPlayerToPositionTaskNode>& type);
};

class BeatingWavesTaskNode : public TaskNode {
public:
    int waveNumber = 0;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<BeatingWavesTaskNode>& type);
};

/// A tutorial step that lights up one control and waits for the player to use it.
class ClickItem_TaskNote : public TaskNode {
public:
    ObjectHightLight_Type type = ObjectHightLight_Type::joystick;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<ClickItem_TaskNote>& node);
};

/// A quiet walk to a point of the tutorial.
class Moving_TutorialTaskNode : public ReachPointTaskNode {
public:
    bool checkingEffect = false;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<Moving_TutorialTaskNode>& type);
};

/// The tutorial's drive to a point.
class DrivingCarTaskNode : public ReachPointTaskNode {
public:
    ObjectHightLight_Type objectHightLightType = ObjectHightLight_Type::joystick;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<DrivingCarTaskNode>& type);
};

/// The tutorial's step that brings its car and lights the open-car button.
class OpenCarTaskNode : public TaskNode {
public:
    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<OpenCarTaskNode>& type);
};

/// The tutorial's practice fight.
class Shooting_TutorialTaskNode : public TaskNode {
public:
    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<Shooting_TutorialTaskNode>& type);
};

class SpyingTaskNode : public TaskNode {
public:
    std::vector<Ref<Object>> WayPoints;
    int MarksCount = 1;
    std::string MarksType;

    std::shared_ptr<BaseTask> ToPo() const override;
    static void Describe(Description<SpyingTaskNode>& type);
};

}  // namespace game
