/*
 * Turns the quest tree laid out as scene objects into plain quest and task data and serializes it
 * to JSON. QwestMaker::Rebuild drives it: it prepares ids and teleport targets, converts each
 * active quest node with ToPo and descends into its child quests. Within a quest, each task node
 * makes its own task first, and a second pass resolves the links between them. The lists of nodes
 * and tasks run in parallel, and link lookup depends on that.
 */
#include "game/quests/authoring/quest_nodes.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/core/profile/zarvo_serializier.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/tasks/beating_waves_task.h"
#include "game/quests/tasks/kill_tasks.h"
#include "game/quests/tasks/other_tasks.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tasks/spying_task.h"
#include "game/quests/tasks/tutorial_tasks.h"
#include "game/quests/tasks/vehicle_tasks.h"

namespace game {

ENGINE_TYPE(TaskNode);
ENGINE_TYPE(QwestNode);
ENGINE_TYPE(QwestMaker);
ENGINE_TYPE(ReachPointTaskNode);
ENGINE_TYPE(ReachPointTaskNodeBuyItem);
ENGINE_TYPE(FinishDrivingAndBuyingQuestNode);
ENGINE_TYPE(QuestNodeBuyItem);
ENGINE_TYPE(DriveToPointTaskNode);
ENGINE_TYPE(DriveToPointTaskNodeBuyItem);
ENGINE_TYPE(LeaveACarAtPointTaskNode);
ENGINE_TYPE(StealAVehicleTaskNode);
ENGINE_TYPE(UseAVehicleTaskNode);
ENGINE_TYPE(CollectItemTaskNode);
ENGINE_TYPE(MassacreTaskNode);
ENGINE_TYPE(MassacareBuyItemNode);
ENGINE_TYPE(ComboTaskNode);
ENGINE_TYPE(CounterTaskNode);
ENGINE_TYPE(BuyGameItemTaskNode);
ENGINE_TYPE(TeleportPlayerToPositionTaskNode);
ENGINE_TYPE(SpyingTaskNode);
ENGINE_TYPE(BeatingWavesTaskNode);
ENGINE_TYPE(ClickItem_TaskNote);
ENGINE_TYPE(Moving_TutorialTaskNode);
ENGINE_TYPE(DrivingCarTaskNode);
ENGINE_TYPE(OpenCarTaskNode);
ENGINE_TYPE(Shooting_TutorialTaskNode);

namespace {

using Tasks = std::vector<std::shared_ptr<BaseTask>>;
using Nodes = std::vector<Ref<TaskNode>>;

}  // namespace

void TaskNode::Describe(Description<TaskNode>& type) {
    type.Field("TaskText", &TaskNode::TaskText)
        .Field("PrevTask", &TaskNode::PrevTask)
        .Field("NextTask", &TaskNode::NextTask)
        .Field("AdditionalTimer", &TaskNode::AdditionalTimer)
        .Field("DialogData", &TaskNode::DialogData)
        .Field("EndDialogData", &TaskNode::EndDialogData)
        .Field("IsDebug", &TaskNode::IsDebug);
}

// Copies the settings that tasks of all kinds share. PrevTask and NextTask are left out because
// the tasks they lead to may not exist yet; ProceedTaskLinks sets them later.
void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

// Lets a point be left unset, in which case the node's own place in the scene serves as the point.
Vec3 TaskNode::PositionOf(const Ref<Object>& point) const {
    return point ? point->Position() : Host().Position();
}

// A bare TaskNode gives a plain BaseTask. Node kinds with data of their own build their specific
// task type instead.
std::shared_ptr<BaseTask> TaskNode::ToPo() const {
    auto task = std::make_shared<BaseTask>();
    ToPoBase(*task);
    return task;
}

// Translates a link between nodes into a link between tasks by position: if the node stands at
// index 2 of nodes, the result is tasks[2]. An unset link gives null. A link to a node outside
// this quest's list throws, which stops the whole rebuild.
std::shared_ptr<BaseTask> TaskNode::GetBaseTask(const Ref<TaskNode>& node, const Tasks& tasks,
                                                const Nodes& nodes) const {
    if (!node) return nullptr;
    const auto found = std::ranges::find(nodes, node);
    if (found == nodes.end()) {
        // The message names the parent, this node and the node it links to, so that the broken
        // link can be found in the scene. A node without a parent gets an empty name there.
        const Ref<Object> parent = Host().Parent();
        throw engine::Error("TaskNode-Task corresponding failed {}->{}({})-{}({}) ", parent ? parent->Name() : "",
                            Host().Name(), Host().FileId(), node->Host().Name(), node->Host().FileId());
    }
    return tasks[found - nodes.begin()];
}

// Must run after all tasks of the quest have been made, so that a link can lead forward as well as
// back. An unset link on the node sets the task's link to null.
void TaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const {
    task.NextTask = GetBaseTask(NextTask, tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask, tasks, nodes);
}

void QwestNode::Describe(Description<QwestNode>& type) {
    type.Field("typeQwest", &QwestNode::typeQwest)
        .Field("indexQwest", &QwestNode::indexQwest)
        .Field("QwestTitle", &QwestNode::QwestTitle)
        .Field("Rewards", &QwestNode::Rewards)
        .Field("ShowQwestCompletePanel", &QwestNode::ShowQwestCompletePanel)
        .Field("TimerValue", &QwestNode::TimerValue)
        .Field("RepeatableQuest", &QwestNode::RepeatableQuest)
        .Field("MMMark", &QwestNode::MMMark)
        .Field("StartDialog", &QwestNode::StartDialog)
        .Field("EndDialog", &QwestNode::EndDialog)
        .Field("StartPosition", &QwestNode::StartPosition)
        .Field("RespawnPosition", &QwestNode::RespawnPosition)
        .Field("AdditionalPointRadius", &QwestNode::AdditionalPointRadius)
        .Field("AnaltyicsIdentificator", &QwestNode::AnaltyicsIdentificator)
        .Field("IsDebug", &QwestNode::IsDebug)
        .Field("color", &QwestNode::color);
}

// Builds the quest from the task nodes among its direct children, in sibling order. The first loop
// makes the tasks, the second resolves their links. Child quests are not handled here but by
// QwestNodeBypass.
std::shared_ptr<Qwest> QwestNode::ToPo() const {
    Tasks tasks;
    Nodes nodes;
    for (int i = 0; i < Host().ChildCount(); ++i) {
        const Ref<TaskNode> node = Host().Child(i).Find<TaskNode>();
        // Children without a task node, such as nested quests or marker objects, are passed over
        // and take no index in either list.
        if (!node) continue;
        auto task = node->ToPo();
        if (!tasks.empty()) {
            tasks.back()->NextTask = task;
            task->PrevTask = tasks.back();
        }
        // Both lists grow together, so that tasks[i] is the task made from nodes[i]. GetBaseTask
        // and the loop below rely on this.
        tasks.push_back(std::move(task));
        nodes.push_back(node);
    }
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);
    // The mark is kept as its place among its siblings, with -1 for no mark. Reordering the marks
    // therefore calls for a new Rebuild.
    const int markid = MMMark ? MMMark->Host().SiblingIndex() : -1;
    return GetTask(std::move(tasks), markid);
}

// Fills in the quest's own settings around the finished tasks. QuestNodeBuyItem::GetTask builds on
// this, so a setting common to both kinds of quest belongs here.
std::shared_ptr<Qwest> QwestNode::GetTask(Tasks tasks, int markid) const {
    auto quest = std::make_shared<Qwest>(std::move(tasks));
    quest->QwestTitle = QwestTitle;
    quest->Rewards = Rewards;
    quest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest->TimerValue = TimerValue;
    quest->RepeatableQuest = RepeatableQuest;
    quest->AnaltyicsIdentificator = AnaltyicsIdentificator;
    quest->MMMarkId = markid;
    quest->StartDialog = StartDialog;
    quest->EndDialog = EndDialog;
    // Scene objects are reduced to coordinates, so moving the start object later has no effect on
    // quest data already built.
    quest->StartPosition = StartPosition ? StartPosition->Position() : Host().Position();
    // One object supplies both the position and the rotation of the respawn, so without a
    // RespawnPosition both come from the quest node.
    const Object& respawn = RespawnPosition ? *RespawnPosition : Host();
    quest->RespawnPosition = respawn.Position();
    quest->RespawnQuaternion = respawn.Rotation();
    quest->AdditionalStartPointRadius = AdditionalPointRadius;
    return quest;
}

void QuestNodeBuyItem::Describe(Description<QuestNodeBuyItem>& type) {
    type.Extends<QwestNode>().Field("BuyItemReward", &QuestNodeBuyItem::BuyItemReward);
}

std::shared_ptr<Qwest> QuestNodeBuyItem::GetTask(Tasks tasks, int markid) const {
    // The plain quest made by the base serves as the source for the larger type, which keeps the
    // common settings in one place. It is dropped once the new quest has been built from it.
    auto quest = std::make_shared<QuestForBuyItem>(*QwestNode::GetTask(std::move(tasks), markid));
    quest->buyItemReward = BuyItemReward;
    return quest;
}

// Runs from the QwestMaker's place in the scene: a GameEventManager must be among its parents and
// the quest container must be its first child. If either is missing, it logs an error and returns
// an empty string. The steps that change nodes come before the conversion, since the conversion
// copies what it finds in them.
std::string QwestMaker::Rebuild() {
    if (!Host().FindInParents<GameEventManager>(engine::Search::IncludeInactive)) {
        Log::Error("GameEventManager not found");
        return {};
    }
    if (Host().ChildCount() == 0) {
        Log::Error("QwestContainer not found");
        return {};
    }
    // Further children of the maker are ignored; quests have to stand below the first one.
    Object& container = Host().Child(0);
    // GetTask copies AnaltyicsIdentificator into the quest, so ids given after the conversion
    // would not reach the data.
    SetupQuestIDs(container);
    for (const auto& teleport : container.FindAllInChildren<TeleportPlayerToPositionTaskNode>()) {
        // Nodes without the flag keep the position and rotation entered by hand.
        if (teleport->m_LoadPositionFromTargetTransform) teleport->UpdatePostions();
    }
    std::vector<std::shared_ptr<Qwest>> qwests;
    for (int i = 0; i < container.ChildCount(); ++i) {
        Object& child = container.Child(i);
        const Ref<QwestNode> node = child.Find<QwestNode>();
        // An inactive quest is left out together with the quests below it, because the descent
        // starts from its node.
        if (!node || !child.IsActive()) continue;
        auto quest = node->ToPo();
        quest->Name = child.Name();
        // The flat list holds a parent before its descendants. If A has the child quests B and C,
        // and B has the child D, the order is A, B, D, C.
        qwests.push_back(quest);
        QwestNodeBypass(qwests, *node, quest);
    }
    return ZarvoSerializier::JSONSerialize(qwests);
}

// Gives an id to each quest that has a negative one and leaves the others unchanged. The ids are
// written to the nodes themselves, so a later rebuild finds them already set.
void QwestMaker::SetupQuestIDs(Object& questNodesContainer) {
    const auto nodes = questNodesContainer.FindAllInChildren<QwestNode>();
    int next = 0;
    // New numbers start above the highest one in use, or at 0 if there is none. With the ids 4,
    // -1, 2 and -1, next becomes 5 and the two unnumbered quests get 5 and 6.
    for (const Ref<QwestNode>& node : nodes) next = std::max(next, node->AnaltyicsIdentificator + 1);
    for (const Ref<QwestNode>& node : nodes) {
        if (node->AnaltyicsIdentificator < 0) node->AnaltyicsIdentificator = next++;
    }
}

// Adds the quests below qwestNode, depth first. Each one goes into the flat list and is also tied
// to its parent in both directions, through QwestTree and ParentQwest.
void QwestMaker::QwestNodeBypass(std::vector<std::shared_ptr<Qwest>>& qwests, const QwestNode& qwestNode,
                                 const std::shared_ptr<Qwest>& qwest) {
    for (int i = 0; i < qwestNode.Host().ChildCount(); ++i) {
        Object& child = qwestNode.Host().Child(i);
        const Ref<QwestNode> node = child.Find<QwestNode>();
        // Task nodes are children of the quest too, but carry no QwestNode and are skipped. An
        // inactive child quest cuts off its whole branch.
        if (!node || !child.IsActive()) continue;
        auto next = node->ToPo();
        qwests.push_back(next);
        next->Name = child.Name();
        qwest->QwestTree.push_back(next);
        next->ParentQwest = qwest;
        // The child becomes the parent for the next level, and the recursion ends at a quest
        // without active child quests.
        QwestNodeBypass(qwests, *node, next);
    }
}

void ReachPointTaskNode::Describe(Description<ReachPointTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("PointPosition", &ReachPointTaskNode::PointPosition)
        .Field("AdditionalPointRadius", &ReachPointTaskNode::AdditionalPointRadius);
}

// Shares MadePoint with the other nodes derived from ReachPointTaskNode; the task type passed to
// it is what sets them apart.
std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() const {
    return MadePoint<ReachPointTask>();
}

void ReachPointTaskNodeBuyItem::Describe(Description<ReachPointTaskNodeBuyItem>& type) {
    type.Extends<ReachPointTaskNode>();
}

// Has the same settings as ReachPointTaskNode and differs in the type of task it makes.
std::shared_ptr<BaseTask> ReachPointTaskNodeBuyItem::ToPo() const {
    return MadePoint<ReachPointTaskBuyTask>();
}

void FinishDrivingAndBuyingQuestNode::Describe(Description<FinishDrivingAndBuyingQuestNode>& type) {
    type.Extends<TaskNode>()
        .Field("PointPosition", &FinishDrivingAndBuyingQuestNode::PointPosition)
        .Field("AdditionalPointRadius", &FinishDrivingAndBuyingQuestNode::AdditionalPointRadius);
}

// This node extends TaskNode and not ReachPointTaskNode, so it copies its point and radius itself.
// A change to how reach-point nodes are converted does not carry over to it.
std::shared_ptr<BaseTask> FinishDrivingAndBuyingQuestNode::ToPo() const {
    return Made<FinishDrivingBuyTask>([&](FinishDrivingBuyTask& task) {
        task.PointPosition = PositionOf(PointPosition);
        task.AdditionalPointRadius = AdditionalPointRadius;
    });
}

void DriveToPointTaskNode::Describe(Description<DriveToPointTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("PointPosition", &DriveToPointTaskNode::PointPosition)
        .Field("VehicleName", &DriveToPointTaskNode::VehicleName)
        .Field("PointRadius", &DriveToPointTaskNode::PointRadius)
        .Field("VehicleType", &DriveToPointTaskNode::VehicleType);
}

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() const {
    return MadeDrive<DriveToPointTask>();
}

void DriveToPointTaskNodeBuyItem::Describe(Description<DriveToPointTaskNodeBuyItem>& type) {
    type.Extends<DriveToPointTaskNode>();
}

// Adds no settings to DriveToPointTaskNode; the task type alone makes the difference.
std::shared_ptr<BaseTask> DriveToPointTaskNodeBuyItem::ToPo() const {
    return MadeDrive<DriveToPointBuyCarTask>();
}

void LeaveACarAtPointTaskNode::Describe(Description<LeaveACarAtPointTaskNode>& type) {
    type.Extends<DriveToPointTaskNode>()
        .Field("LeaveRange", &LeaveACarAtPointTaskNode::LeaveRange)
        .Field("AtPointDialog", &LeaveACarAtPointTaskNode::AtPointDialog);
}

// Fills in the drive settings by hand next to its own two, so a new setting on
// DriveToPointTaskNode has to be added here as well. VehicleName and LeaveRange go by other names
// on the task: SpecificVehicleName and Range.
std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() const {
    return Made<LeaveACarAtPointTask>([&](LeaveACarAtPointTask& task) {
        task.PointPosition = PositionOf(PointPosition);
        task.SpecificVehicleName = VehicleName;
        task.VehicleType = VehicleType;
        task.PointRadius = PointRadius;
        task.Range = LeaveRange;
        task.AtPointDialog = AtPointDialog;
    });
}

void StealAVehicleTaskNode::Describe(Description<StealAVehicleTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("VehicleName", &StealAVehicleTaskNode::VehicleName)
        .Field("VehicleType", &StealAVehicleTaskNode::VehicleType)
        .Field("MarksCount", &StealAVehicleTaskNode::MarksCount)
        .Field("MarksType", &StealAVehicleTaskNode::MarksType);
}

std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() const {
    return Made<StealAVehicleTask>([&](StealAVehicleTask& task) {
        // The node's VehicleName becomes SpecificVehicleName on the task, while VehicleType keeps
        // its name.
        task.SpecificVehicleName = VehicleName;
        task.VehicleType = VehicleType;
        task.countVisualMarks = MarksCount;
        task.markVisualType = MarksType;
    });
}

void UseAVehicleTaskNode::Describe(Description<UseAVehicleTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("VehicleName", &UseAVehicleTaskNode::VehicleName)
        .Field("VehicleType", &UseAVehicleTaskNode::VehicleType)
        .Field("MarksCount", &UseAVehicleTaskNode::MarksCount)
        .Field("MarksType", &UseAVehicleTaskNode::MarksType)
        .Field("carSpawnPointPosition", &UseAVehicleTaskNode::carSpawnPointPosition);
}

std::shared_ptr<BaseTask> UseAVehicleTaskNode::ToPo() const {
    return Made<CheckAVehicleTast>([&](CheckAVehicleTast& task) {
        task.countVisualMarks = MarksCount;
        task.markVisualType = MarksType;
        // Without a spawn point object the car's spawn point is the place of the node, so the
        // node's position in the scene matters here.
        task.carSpawnPoint = PositionOf(carSpawnPointPosition);
    });
}

void CollectItemTaskNode::Describe(Description<CollectItemTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("ItemCount", &CollectItemTaskNode::ItemCount)
        .Field("QwestPickupType", &CollectItemTaskNode::QwestPickupType)
        .Field("TagetFaction", &CollectItemTaskNode::TagetFaction)
        .Field("MarksTypeNPC", &CollectItemTaskNode::MarksTypeNPC)
        .Field("MarksTypePickUp", &CollectItemTaskNode::MarksTypePickUp)
        .Field("MarksCount", &CollectItemTaskNode::MarksCount);
}

std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() const {
    return Made<CollectItemsTask>([&](CollectItemsTask& task) {
        // The node's ItemCount is the starting count of the task.
        task.InitialCountToCollect = ItemCount;
        task.PickupType = QwestPickupType;
        task.TargetFaction = TagetFaction;
        task.MarksTypeNPC = MarksTypeNPC;
        task.MarksTypePickUp = MarksTypePickUp;
        task.MarksCount = MarksCount;
    });
}

void MassacreTaskNode::Describe(Description<MassacreTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("RequiredVictimsCount", &MassacreTaskNode::RequiredVictimsCount)
        .Field("WeaponItemID", &MassacreTaskNode::WeaponItemID)
        .Field("OfferWeapon", &MassacreTaskNode::OfferWeapon)
        .Field("MarksTypeNPC", &MassacreTaskNode::MarksTypeNPC)
        .Field("MarksCount", &MassacreTaskNode::MarksCount);
}

// Carries the weapon settings along with the victim count and the marks; the variant for buying
// below has no weapon settings.
std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() const {
    return Made<MassacreTask>([&](MassacreTask& task) {
        task.RequiredVictimsCount = RequiredVictimsCount;
        task.WeaponItemID = WeaponItemID;
        task.OfferWeapon = OfferWeapon;
        task.MarksTypeNPC = MarksTypeNPC;
        task.MarksCount = MarksCount;
    });
}

void MassacareBuyItemNode::Describe(Description<MassacareBuyItemNode>& type) {
    type.Extends<TaskNode>()
        .Field("RequiredVictimsCount", &MassacareBuyItemNode::RequiredVictimsCount)
        .Field("MarksTypeNPC", &MassacareBuyItemNode::MarksTypeNPC)
        .Field("MarksCount", &MassacareBuyItemNode::MarksCount);
}

std::shared_ptr<BaseTask> MassacareBuyItemNode::ToPo() const {
    return Made<MassacreTaskBuyItem>([&](MassacreTaskBuyItem& task) {
        task.RequiredVictimsCount = RequiredVictimsCount;
        task.MarksTypeNPC = MarksTypeNPC;
        task.MarksCount = MarksCount;
    });
}

void ComboTaskNode::Describe(Description<ComboTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("WeaponDependent", &ComboTaskNode::WeaponDependent)
        .Field("RequiredWeapon", &ComboTaskNode::RequiredWeapon)
        .Field("RequiredComboCount", &ComboTaskNode::RequiredComboCount);
}

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() const {
    return Made<ComboTask>([&](ComboTask& task) {
        task.WeaponDependent = WeaponDependent;
        task.RequiredWeapon = RequiredWeapon;
        task.RequiredComboCount = RequiredComboCount;
    });
}

void CounterTaskNode::Describe(Description<CounterTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("Counts", &CounterTaskNode::Counts)
        .Field("ReturnTask", &CounterTaskNode::ReturnTask);
}

// Sets the number of checks alone. ReturnTask is a link to another node and has to wait for
// ProceedTaskLinks.
std::shared_ptr<BaseTask> CounterTaskNode::ToPo() const {
    return Made<CounterTask>([&](CounterTask& task) { task.TaskChecksCount = Counts; });
}

// Extends the link pass by the third link that a counter has. ReturnTask follows the same rule as
// the other two: unset gives null, and a node outside this quest throws.
void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Tasks& tasks, const Nodes& nodes) const {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The task arrives as a BaseTask, so the cast is needed to reach ReturnTask; a task of another
    // type keeps just the two common links.
    if (auto* counter = dynamic_cast<CounterTask*>(&task)) counter->ReturnTask = GetBaseTask(ReturnTask, tasks, nodes);
}

void BuyGameItemTaskNode::Describe(Description<BuyGameItemTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("ItemID", &BuyGameItemTaskNode::ItemID)
        .Field("AddMoneyBeforeStartTask", &BuyGameItemTaskNode::AddMoneyBeforeStartTask)
        .Field("InGems", &BuyGameItemTaskNode::InGems);
}

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() const {
    return Made<BuyGameItemTask>([&](BuyGameItemTask& task) {
        task.ItemID = ItemID;
        task.AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
        task.InGems = InGems;
    });
}

void ClickItem_TaskNote::Describe(Description<ClickItem_TaskNote>& node) {
    node.Extends<TaskNode>().Field("type", &ClickItem_TaskNote::type);
}

std::shared_ptr<BaseTask> ClickItem_TaskNote::ToPo() const {
    // The node's type field says what to highlight and is called objectHightLightType on the task.
    return Made<ClickItem_Task>([&](ClickItem_Task& task) { task.objectHightLightType = type; });
}

void Moving_TutorialTaskNode::Describe(Description<Moving_TutorialTaskNode>& type) {
    type.Extends<ReachPointTaskNode>().Field("checkingEffect", &Moving_TutorialTaskNode::checkingEffect);
}

std::shared_ptr<BaseTask> Moving_TutorialTaskNode::ToPo() const {
    // MadePoint returns the specific task type, so the one extra setting can be added after the
    // point has been filled in.
    auto task = MadePoint<Moving_TutorialTask>();
    task->checkingEffect = checkingEffect;
    return task;
}

void DrivingCarTaskNode::Describe(Description<DrivingCarTaskNode>& type) {
    type.Extends<ReachPointTaskNode>().Field("objectHightLightType", &DrivingCarTaskNode::objectHightLightType);
}

std::shared_ptr<BaseTask> DrivingCarTaskNode::ToPo() const {
    auto task = MadePoint<DrivingCarTask>();
    task->objectHightLightType = objectHightLightType;
    return task;
}

void OpenCarTaskNode::Describe(Description<OpenCarTaskNode>& type) {
    type.Extends<TaskNode>();
}

std::shared_ptr<BaseTask> OpenCarTaskNode::ToPo() const {
    // The node has no settings of its own, so the function that would copy them is empty.
    return Made<OpenCarTask>([](OpenCarTask&) {});
}

void Shooting_TutorialTaskNode::Describe(Description<Shooting_TutorialTaskNode>& type) {
    type.Extends<TaskNode>();
}

std::shared_ptr<BaseTask> Shooting_TutorialTaskNode::ToPo() const {
    return Made<Shooting_TutorialTask>([](Shooting_TutorialTask&) {});
}

void BeatingWavesTaskNode::Describe(Description<BeatingWavesTaskNode>& type) {
    type.Extends<TaskNode>().Field("waveNumber", &BeatingWavesTaskNode::waveNumber);
}

std::shared_ptr<BaseTask> BeatingWavesTaskNode::ToPo() const {
    return Made<BeatingWavesTask>([&](BeatingWavesTask& task) { task.WaveNumber = waveNumber; });
}

void TeleportPlayerToPositionTaskNode::Describe(Description<TeleportPlayerToPositionTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("m_TargetPositon", &TeleportPlayerToPositionTaskNode::m_TargetPositon)
        .Field("m_TargetRotation", &TeleportPlayerToPositionTaskNode::m_TargetRotation)
        .Field("m_LoadPositionFromTargetTransform",
               &TeleportPlayerToPositionTaskNode::m_LoadPositionFromTargetTransform)
        .Field("m_TargetPoint", &TeleportPlayerToPositionTaskNode::m_TargetPoint);
}

// Copies the place of the target object into the stored position and rotation. Without a target
// object the stored values stay as they are. Rebuild calls this before the conversion, for the
// nodes that ask for it.
void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    if (!m_TargetPoint) return;
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

std::shared_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() const {
    return Made<TeleportPlayerToPositionTask>([&](TeleportPlayerToPositionTask& task) {
        // Reads the stored values and not m_TargetPoint, so a target object moved since the last
        // UpdatePostions does not show in the task.
        task.targetPosition = m_TargetPositon;
        task.targetRotarion = m_TargetRotation;
    });
}

void SpyingTaskNode::Describe(Description<SpyingTaskNode>& type) {
    type.Extends<TaskNode>()
        .Field("WayPoints", &SpyingTaskNode::WayPoints)
        .Field("MarksCount", &SpyingTaskNode::MarksCount)
        .Field("MarksType", &SpyingTaskNode::MarksType);
}

// Turns the way point objects into positions, in the order in which they are listed.
std::shared_ptr<BaseTask> SpyingTaskNode::ToPo() const {
    return Made<SpyingTask>([&](SpyingTask& task) {
        for (const Ref<Object>& point : WayPoints) {
            // Empty slots are dropped and the rest close up: four slots with the second one empty
            // give three way points, so an index in the task can differ from the one in the node.
            if (point) task.WayPoints.push_back(point->Position());
        }
        task.countVisualMarks = MarksCount;
        task.markVisualType = MarksType;
    });
}

}  // namespace game
