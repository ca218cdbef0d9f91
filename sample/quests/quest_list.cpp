// The sample's quests, laid out as quest and task nodes the way a designer would, with every link set by hand.

#include "sample/quests/quest_list.h"

#include "engine/reflect/json.h"
#include "game/economy/items/weapon_items.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/screen/mark_lists.h"
#include "game/quests/authoring/quest_nodes.h"
#include "game/quests/dialogs/dialog.h"
#include "game/quests/tutorial/tutorial_names.h"
#include "sample/arsenal/arsenal.h"
#include "sample/bosses/waves.h"
#include "sample/quests/quest_tree.h"
#include "sample/tutorial/tutorial_places.h"
#include "sample/ui/map_marks.h"

namespace sample {
namespace {

using namespace quests;

/// Metres from the car park's centre within which a car counts as brought there; its bays are wider than a point.
constexpr float kCarParkReach = 6;

/// Builds one quest's nodes: each task follows the one before, and falls back to the one given.
class QuestBuilder {
public:
    template <class Node = QwestNode>
    QuestBuilder(Object& parent, const char* name, std::string title, Vec3 start, Object& marks,
                 std::type_identity<Node> /*kind*/ = {})
        : node_(parent.CreateChild(name).Add<Node>()) {
        node_.Host().SetPosition(start);
        node_.QwestTitle = std::move(title);
        node_.Rewards = {.ExperienceReward = kQuestExperience, .MoneyReward = kQuestMoney};
        node_.ShowQwestCompletePanel = true;
        auto& mark = marks.CreateChild(name).Add<MarkForMiniMap>();
        mark.Host().SetPosition(start);
        StyleQuestMark(mark);
        node_.MMMark = mark;
    }

    QwestNode& Node() { return node_; }
    /// Shows its start on the map as a place of that kind, rather than as a plain quest.
    void MarkAs(ui::MapPlace kind) { ui::StyleMark(*node_.MMMark, kind); }

    template <class Task>
    Task& Add(std::string text, TaskNode* fallBack = nullptr) {
        auto& task = node_.Host().CreateChild(text).Add<Task>();
        task.TaskText = std::move(text);
        if (last_) last_->NextTask = task;
        if (fallBack) task.PrevTask = *fallBack;
        last_ = &task;
        return task;
    }

    /// A point of its own under the quest, at that place in the world.
    Object& Point(const std::string& name, Vec3 position) {
        Object& point = node_.Host().CreateChild(name);
        point.SetPosition(position);
        return point;
    }

private:
    QwestNode& node_;
    TaskNode* last_ = nullptr;
};

ReachPointTaskNode& GoTo(QuestBuilder& quest, std::string text, Vec3 where) {
    auto& task = quest.Add<ReachPointTaskNode>(text);
    task.PointPosition = quest.Point(text + " point", where);
    return task;
}

/// A dialog as the quest list carries it. Speakers' names are said as they are, in every language.
std::string DialogText(const char* name, std::vector<DialogReplica> lines) {
    return ToJson(Dialog{.DialogName = name, .Replics = std::move(lines)}, JsonForm::Flat);
}

/// The first game, which each step leads on by lighting up a control; the task texts name the steps.
void AddTutorialQuest(Object& quests, Object& marks) {
    namespace names = game::tutorial_names;
    using Control = ObjectHightLight_Type;
    QuestBuilder quest(quests, names::kQuest, "First steps", tutorial::kTutorialPoint.Position, marks);
    quest.Node().Rewards = {};
    quest.Node().ShowQwestCompletePanel = false;  // the hand-over to the city closes it
    const auto click = [&](const char* step, Control control) { quest.Add<ClickItem_TaskNote>(step).type = control; };
    click(names::kClickJoyStick, Control::joystick);
    click(names::kClickSelectTypeAttack, Control::btnSelectTypeAttack);
    click(names::kClickSelectGun, Control::btnSelectGun);
    click(names::kClickAim, Control::btnAim);
    // The practice gangster tells of its own fall, so the fight ends with it and with no other death.
    quest.Add<Shooting_TutorialTaskNode>(names::kAttackGangster);
    auto& car = quest.Add<StealAVehicleTaskNode>(names::kGetACar);
    car.MarksType = kVehicleMarkType;
    click(names::kClickIncreaseSpeed, Control::btnIncreaseSpeed);
    auto& drive = quest.Add<DriveToPointTaskNode>(names::kDriveToFinishedTutorial, &car);
    drive.PointRadius = tutorial::kFinishRadius;
    drive.PointPosition = quest.Point("Finish", tutorial::kFinish);
}

void AddErrands(Object& quests, Object& marks) {
    QuestBuilder errand(quests, kErrand, "An errand", kErrandStart, marks);
    GoTo(errand, "Go to the tower", kErrandGoal).DialogData =
        DialogText(kErrandDialog, {{"Lee", "Take this to the tower, would you?"}, {"Lee", "And don't open it."}});

    QuestBuilder back(errand.Node().Host(), kErrandBack, "The way back", kErrandBackStart, marks);
    GoTo(back, "Go back to the square", kErrandBackGoal);
}

void AddCarJob(Object& quests, Object& marks) {
    QuestBuilder job(quests, kCarJob, "A fast car", kCarJobStart, marks);
    auto& steal = job.Add<StealAVehicleTaskNode>("Steal the orange sports car");
    steal.VehicleName = VehicleList::Arancione;
    steal.MarksType = kVehicleMarkType;
    auto& drive = job.Add<DriveToPointTaskNode>("Drive it to the car park", &steal);
    drive.VehicleName = VehicleList::Arancione;
    drive.PointRadius = kCarParkReach;
    drive.PointPosition = job.Point("Car park", kCarJobGoal);
    auto& leave = job.Add<LeaveACarAtPointTaskNode>("Leave it in the car park", &steal);
    leave.VehicleName = VehicleList::Arancione;
    leave.PointPosition = drive.PointPosition;
}

void AddTimedQuests(Object& quests, Object& marks) {
    QuestBuilder race(quests, kRace, "Against the clock", kRaceStart, marks);
    race.MarkAs(ui::MapPlace::TimedQuest);
    race.Node().TimerValue = kRaceSeconds;
    GoTo(race, "Run to the park", kRaceFirst);
    GoTo(race, "Run to the tower's street", kRaceSecond).AdditionalTimer = kRaceExtraSeconds;

    // Over as soon as it starts: it must leave the clock and the other quests free.
    QuestBuilder shortcut(quests, kShortcut, "A shortcut", kShortcutStart, marks);
    shortcut.MarkAs(ui::MapPlace::TimedQuest);
    shortcut.Node().TimerValue = kRaceSeconds;
    auto& lift = shortcut.Add<TeleportPlayerToPositionTaskNode>("Up on the tower");
    lift.m_LoadPositionFromTargetTransform = true;
    lift.m_TargetPoint = shortcut.Point("Roof", places::kTowerRoof.Position);
}

void AddGangWar(Object& quests, Object& marks) {
    QuestBuilder war(quests, kGangWar, "The container yard", kGangWarStart, marks);
    auto& arrive = GoTo(war, "Go into the yard", places::kGangCorner.Position);
    auto& collect = war.Add<CollectItemTaskNode>("Take the gang's cases", &arrive);
    collect.ItemCount = kGangWarItems;
    collect.QwestPickupType = QwestPickupType::Case;
    collect.TagetFaction = Faction::Gang;
    auto& massacre = war.Add<MassacreTaskNode>("Clear the yard", &collect);
    massacre.RequiredVictimsCount = kGangWarKills;
    massacre.WeaponItemID = WeaponItem(Arm::Shotgun).ID;
    massacre.OfferWeapon = false;
}

void AddTail(Object& quests, Object& marks) {
    QuestBuilder tail(quests, kTail, "The courier", kTailStart, marks);
    auto& wait = GoTo(tail, "Wait by the park's corner", places::kPark.Position + Vec3{0, 0, 12});
    auto& spy = tail.Add<SpyingTaskNode>("Follow the courier", &wait);
    for (const auto& [name, where] : kTailRoute) spy.WayPoints.push_back(tail.Point(name, where));
}

void AddTraining(Object& quests, Object& marks) {
    QuestBuilder training(quests, kTraining, "Training", kTrainingStart, marks);
    training.Node().RepeatableQuest = true;
    auto& first = GoTo(training, "Run to the low wall", places::kLowWall.Approach.Position);
    GoTo(training, "Run to the high wall", places::kHighWall.Approach.Position);
    auto& laps = training.Add<CounterTaskNode>("Another lap");
    laps.Counts = 2;
    laps.ReturnTask = first;
    auto& shop = training.Add<BuyGameItemTaskNode>("Buy a health kit");
    shop.ItemID = HealthKitItem().ID;
    shop.AddMoneyBeforeStartTask = kHealthKitMoney;
    auto& combo = training.Add<ComboTaskNode>("Knock down two in a row");
    combo.WeaponDependent = false;
    combo.RequiredComboCount = 2;
}

/// Two quests that the phone offers, of which the clock at the start picks one.
std::vector<Ref<Object>> AddCalls(Object& quests, Object& marks) {
    // The first in the list is the one that the phone offers first; it ends with an offer of the drawn weapon.
    QuestBuilder drop(quests, kCallDrop, "A parcel for the park", places::kPark.Position, marks,
                      std::type_identity<QuestNodeBuyItem>{});
    auto& offer = static_cast<QuestNodeBuyItem&>(drop.Node());
    offer.BuyItemReward.isBuyRewardActive = true;
    offer.ShowQwestCompletePanel = false;  // the offer takes the panel
    // The parcel holds the weapon on offer, lent for a try on the way.
    drop.Add<MassacareBuyItemNode>("Try out what the parcel holds").RequiredVictimsCount = kCallDropKills;
    auto& leave = drop.Add<ReachPointTaskNodeBuyItem>("Leave the parcel in the park");
    leave.PointPosition = drop.Point("Leave the parcel in the park point", places::kPark.Position);
    // The second lends the drawn car for the drive, and ends with an offer of it.
    QuestBuilder pickUp(quests, kCallPickUp, "A parcel by the quay", places::kQuay.Position, marks,
                        std::type_identity<QuestNodeBuyItem>{});
    auto& carOffer = static_cast<QuestNodeBuyItem&>(pickUp.Node());
    carOffer.BuyItemReward = {.isBuyRewardActive = true, .rewardIsACarNotAWeapon = true};
    carOffer.ShowQwestCompletePanel = false;
    GoTo(pickUp, "Fetch the parcel from the quay", places::kQuay.Position);
    auto& car = pickUp.Add<UseAVehicleTaskNode>("Take the car that waits by the slipway");
    car.carSpawnPointPosition = pickUp.Point("Waiting car", places::kRampTop.Position + Vec3{0, 0.5f, 14});
    auto& drive = pickUp.Add<DriveToPointTaskNodeBuyItem>("Drive the parcel to the car park", &car);
    drive.PointRadius = kCarParkReach;
    drive.PointPosition = pickUp.Point("Car park", kCarJobGoal);
    // The drive ends at the car park, but the parcel is handed over on foot, and only then is the car on offer.
    auto& handOver = pickUp.Add<FinishDrivingAndBuyingQuestNode>("Hand the parcel over at the gate");
    handOver.PointPosition = pickUp.Point("Hand-over", kCallHandOver);
    return {pickUp.Node().Host(), drop.Node().Host()};
}

/// A fight in the arena on the airfield, which pays more the quicker it is won.
void AddArenaFight(Object& quests, Object& marks) {
    QuestBuilder fight(quests, kArenaFight, "The arena", waves::kQuestStart, marks);
    fight.MarkAs(ui::MapPlace::Waves);
    fight.Add<BeatingWavesTaskNode>("Beat the raiders").waveNumber = 0;
}

}  // namespace

std::vector<Ref<Object>> AddQuestTree(Object& container, Object& marks) {
    AddTutorialQuest(container, marks);
    AddErrands(container, marks);
    AddCarJob(container, marks);
    AddTimedQuests(container, marks);
    AddGangWar(container, marks);
    AddTail(container, marks);
    AddTraining(container, marks);
    AddArenaFight(container, marks);
    return AddCalls(container, marks);
}

}  // namespace sample
