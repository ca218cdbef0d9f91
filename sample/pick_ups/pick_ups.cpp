/*
 * Makes the pick-up templates and puts them into the world in two ways: as a list that the
 * PickUpManager holds, and as prefabs of respawn points. PickUpTemplate builds the part that they
 * all share, and a `dress` callback adds what sets each kind apart. Templates and meshes are
 * looked up by name, so the manager's list and the respawn points can ask for the same one
 * independently. Two different looks must therefore never share a name.
 */
#include "sample/pick_ups/pick_ups.h"

#include "engine/physics/colliders.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/weapon_items.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/respawn/object_respawner.h"
#include "sample/arsenal/arsenal.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "sample/kit/models.h"
#include "sample/pick_ups/pick_up_models.h"
#include "sample/sounds/sounds.h"

namespace sample {
namespace {

using Collection = CollectionPickUpsManager::CollectionTypes;
using HealthPackType = PickUpManager::HealthPackType;
using Model = void (*)(MeshBuilder&);

// The trigger's centre and the spinning model share this height. With a reach of 0.9 as well, the
// sphere spans from the ground to 1.8 m.
constexpr float kHoverHeight = 0.9f;
constexpr float kReach = 0.9f;
constexpr float kViewDistance = 90;
constexpr float kWeaponScale = 1.6f;
/// The one gun that lies about the city, a climber's find: the others come from the shop, quests and the tutorial.
constexpr Arm kRoofGun = Arm::Rifle;
constexpr float kRespawnSeconds = 60;

/// The template "PickUps/<name>". `dress(Kind&)` sets it up and gives its spinning part a model.
template <class Kind, class Dress>
Object& PickUpTemplate(const std::string& name, Color beaconColor, Dress dress) {
    // "Money" becomes "PickUps/MoneyPickUp". Since the name is the key, whatever varies inside
    // `dress` has to show in it, as the size does in the health packs' names.
    return SharedTemplate("PickUps/" + name + "PickUp", [&](Object& root) {
        root.SetLayer(layers::kIgnoreRays);
        auto& trigger = root.Add<SphereCollider>();
        trigger.SetCenter(Vec3::Up() * kHoverHeight);
        trigger.SetRadius(kReach);
        trigger.SetTrigger(true);

        // The beacon hangs on the root and not on the spinner, so it stays flat on the ground
        // while the model turns. One white mesh serves all kinds, because the colour is an
        // override on this renderer alone.
        MeshRenderer& beacon = AddModel(root, SharedMesh("PickUps/Beacon", pick_up_models::Beacon), materials::Veil());
        beacon.Overrides.SetColor(kMainColor, beaconColor);
        beacon.Shadow = ShadowCasting::None;

        Kind& pickUp = root.Add<Kind>();
        // Has to be set before `dress` runs, since Show and the weapon template both dereference
        // it.
        pickUp.RotateCenter = root.CreateChild("Spinner", Vec3::Up() * kHoverHeight);
        dress(pickUp);
        // Comes after `dress`, so that the limit reaches the model's renderers as well as the
        // beacon's, inactive ones included.
        for (const auto& renderer : root.FindAllInChildren<Renderer>(Search::IncludeInactive))
            renderer->FarthestView = kViewDistance;
    });
}

// The scale goes on the spinner and not into the mesh, which lets several templates of different
// sizes share one mesh name.
void Show(PickUp& pickUp, const std::string& meshName, Model model, float scale = 1) {
    AddModel(*pickUp.RotateCenter, SharedMesh("PickUps/" + meshName, model));
    pickUp.RotateCenter->SetLocalScale(Vec3::One() * scale);
}

// For kinds that need no settings of their own. The one name serves as key for both the template
// and its mesh.
template <class Kind>
Object& PlainTemplate(const std::string& name, Color beaconColor, Model model) {
    return PickUpTemplate<Kind>(name, beaconColor, [&](Kind& pickUp) { Show(pickUp, name, model); });
}

Object& MoneyTemplate() {
    return PlainTemplate<MoneyPickup>("Money", palette::kGreen, pick_up_models::Banknotes);
}

Object& EnergyTemplate() {
    return PlainTemplate<EnergyPickup>("Energy", palette::kYellow, pick_up_models::Bolt);
}

Object& ArmorTemplate() {
    return PlainTemplate<BodyArmorPickUp>("BodyArmor", palette::kBlue, pick_up_models::Vest);
}

Object& CaseTemplate() {
    return PickUpTemplate<QuestPickUp>("Case", palette::kWhite, [](QuestPickUp& pickUp) {
        pickUp.type = QwestPickupType::Case;
        Show(pickUp, "Briefcase", pick_up_models::Briefcase);
    });
}

Object& HealthTemplate(HealthPackType size) {
    return PickUpTemplate<HealthPickup>(EnumName(size) + "Health", palette::kRed, [&](HealthPickup& pickUp) {
        pickUp.HealthPackType = size;
        // Each step in the enum's value adds 0.2: a size with value 1 is drawn at 0.9. All sizes
        // use the one "FirstAidCase" mesh.
        Show(pickUp, "FirstAidCase", pick_up_models::FirstAidCase, 0.7f + 0.2f * static_cast<float>(size));
    });
}

Object& AmmoTemplate(AmmoTypes type) {
    // The suffix keeps these keys apart from other kinds: `mm9` gives "mm9Ammo".
    return PickUpTemplate<BulletsPickup>(EnumName(type) + "Ammo", palette::kOrange, [&](BulletsPickup& pickUp) {
        pickUp.BulletType = type;
        Show(pickUp, "AmmoBox", pick_up_models::AmmoBox);
    });
}

Object& WeaponPickUpTemplate(Arm arm) {
    return PickUpTemplate<WeaponPickup>(EnumName(arm), palette::kOrange, [&](WeaponPickup& pickUp) {
        pickUp.GameItemWeaponId = WeaponItem(arm).ID;
        // The gun gets a child of its own under the spinner, so that it can be scaled and shifted
        // without moving the axis it turns about.
        Object& model = pickUp.RotateCenter->CreateChild("Model");
        AddWeaponModel(model, arm);
        model.SetLocalScale(Vec3::One() * kWeaponScale);
        // Measured only after scaling, because the offset must fit the enlarged gun. Moving the
        // middle of the bounds onto the spinner makes the gun turn in place, not swing round its
        // own origin. The bounds are those of the first renderer found, so the model must have
        // one.
        const Vec3 middle = model.FindInChildren<MeshRenderer>(Search::IncludeInactive)->WorldBounds().Center;
        model.Move(pickUp.RotateCenter->Position() - middle);
    });
}

// The point holds the template and not a pick-up, and takes its name from it with "Point" added.
// The position is relative to the parent.
void AddRespawnPoint(Object& parent, Object& pickUp, Vec3 position) {
    auto& point = parent.CreateChild(pickUp.Name() + "Point", position).Add<ObjectRespawner>();
    point.ObjectPrefab = pickUp;
    point.ObjectType = RespawnedObjectType::Pickup;
    point.RespawnTime = kRespawnSeconds;
}

void AddSupplies(Object& root) {
    // The order decides the place: entry i lies at PickUpSpot(i), so money is at spot 0 and
    // ammunition at spot 4. Reordering the list moves things about. Spot 8 is taken by a star,
    // which limits how far the list can grow.
    const Ref<Object> supplies[] = {MoneyTemplate(), HealthTemplate(HealthPackType::Large), ArmorTemplate(),
                                    EnergyTemplate(), AmmoTemplate(AmmoTypes::mm9)};
    for (int i = 0; i < Count(supplies); ++i) AddRespawnPoint(root, *supplies[i], places::PickUpSpot(i).Position);
    AddRespawnPoint(root, WeaponPickUpTemplate(kRoofGun), places::kRoofGun.Position);
}

/// On the pavement at the south-west corner of a block.
constexpr Vec3 Corner(int column, int row) {
    // The offset is added to both x and z of the junction's centre, which puts the point on the
    // pavement of the block to the north-east of that junction, at kerb height.
    return street_plan::JunctionCentre(column, row) +
           Vec3{street_plan::kWalkOffset, street_plan::kKerbHeight, street_plan::kWalkOffset};
}

// Type names the template, while Name is both the text shown to the player and the key of the
// mesh. Places has a fixed size: a shorter list would still compile and leave the remaining
// entries at default positions.
struct CollectionSet {
    Collection Type;
    const char* Name;
    Model Shape;
    std::array<Vec3, 5> Places;
};

constexpr CollectionSet kCollections[] = {
    {Collection::Vorn,
     "Stars",
     pick_up_models::Star,
     {places::PickUpSpot(8).Position, places::kPark.Position + Vec3{8, 0, -8}, Corner(2, 2), Corner(5, 4),
      Corner(1, 6)}},
    {Collection::Swavix,
     "Gems",
     pick_up_models::Gem,
     {Corner(6, 1), Corner(0, 3), Corner(3, 5), Corner(7, 6), Corner(4, 7)}},
    {Collection::Ormolux,
     "Trophies",
     pick_up_models::Trophy,
     {places::kTowerRoof.Position + Vec3{6, 0, 6}, places::kDrop.Position + Vec3{1.8f, 0, 1.8f},
      places::kGangCorner.Position + Vec3{4, 0, 4}, places::kHelipad.Position + Vec3{-7, 0, 7},
      places::kRunway.Position + Vec3{-9, 0, 3}}},
};

void AddCollections(Object& managers, Object& root) {
    // The manager is given this container, so it must hold collection points and nothing else;
    // supplies go directly under the root.
    Object& container = root.CreateChild("Collections");
    for (const CollectionSet& set : kCollections) {
        // The key comes from the enum, for example "PickUps/VornPickUp", while the mesh goes by
        // the shown name, "PickUps/Stars".
        Object& item =
            PickUpTemplate<CollectionPickup>(EnumName(set.Type), palette::kPurple, [&](CollectionPickup& pickUp) {
                pickUp.CollectionType = set.Type;
                pickUp.m_ShowedName = set.Name;
                pickUp.collectionPickupSound = ClipOf(Sound::Collect);
                Show(pickUp, set.Name, set.Shape, 1.2f);
            });
        for (const Vec3 place : set.Places) AddRespawnPoint(container, item, place);
    }
    managers.CreateChild("CollectionPickUpsManager").Add<CollectionPickUpsManager>().collectionsContainer = container;
}

}  // namespace

void AddPickUps(Object& managers) {
    AddPickUpManager(managers);
    Object& root = Object::Create("PickUps");
    AddSupplies(root);
    AddCollections(managers, root);
}

// Fills the list with one template per plain kind, per health size and per ammunition type. The
// case is listed here although no respawn point uses it.
void AddPickUpManager(Object& managers) {
    auto& manager = managers.CreateChild("PickUpManager").Add<PickUpManager>();
    manager.Pickups = {MoneyTemplate(), EnergyTemplate(), ArmorTemplate(), CaseTemplate()};
    for (const HealthPackType size : {HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large}) {
        manager.Pickups.push_back(HealthTemplate(size));
    }
    // Walks the whole enum, so a new ammunition type gets a template without a change here. None
    // is left out, as it stands for no ammunition.
    for (const AmmoTypes type : EnumValues<AmmoTypes>()) {
        if (type != AmmoTypes::None) manager.Pickups.push_back(AmmoTemplate(type));
    }

    manager.MoneyPickupSound = ClipOf(Sound::Coins);
    manager.HealthPackPickupSound = ClipOf(Sound::Heal);
    manager.BulletsPickupSound = manager.WeaponItemPickupSound = ClipOf(Sound::PickUp);
    manager.QuestItemPickupSound = ClipOf(Sound::Notice);
    manager.CollectionItemPickupSound = ClipOf(Sound::Coins);
    manager.HealthKitGameItem = HealthKitItem();
    manager.BodyArmorGameItem = BodyArmorItem();
}

}  // namespace sample
