#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/reflect/json_writer.h"
#include "engine/scene/component.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/pools/use_state.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/power_ups/game_item_power_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/base_controller_npc.h"
#include "game/player/player.h"
#include "game/services/quality/quality_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

/// Each use of the pools that play left untouched may make new ones; after this many rounds none is new.
constexpr int kRoundsOfUntouchedPools = 3;

/// A described field that one use of an instance may leave for the next, and why that is meant.
struct KeptAcrossUses {
    std::string_view Field;   ///< "Type.Field", by the type that declares it
    std::string_view Holder;  ///< when not empty, only on an object that holds a component of this type
    std::string_view Why;
    bool HolderAbove = false;  ///< the holder may be any object above, up to the instance's root
};

constexpr std::string_view kWrittenAtEachLaunch = "each launch gives its round its figures, or keeps those it has";
constexpr std::string_view kSetByEachSound = "whoever plays a sound gives it its clip and figures first";
constexpr std::string_view kGivenByEachBody = "each body that takes it gives it its own";
constexpr std::string_view kGivenAtFirstStart = "a robot's car takes the robot's figures as it first starts";
constexpr std::string_view kRoomForTheCar =
    "a robot measures the room that its car takes, then empties it until it turns";
constexpr std::string_view kPlacedByTheStrip = "the power-ups' strip lays out each row that it holds";
constexpr std::string_view kBlastFigures = "a blast's figures stay with the instance for a later blast that gives none";

constexpr KeptAcrossUses kKeptAcrossUses[] = {
    {"Object.Position", "", "the pool places an instance as it is taken, and animation moves its parts"},
    {"Object.Rotation", "", "the pool turns an instance as it is taken, and animation turns its parts"},
    {"Object.Name", "SoundSource", "an ambient speaker is named after the sound that it is taken for"},
    {"Object.Active", "MeleeDamageTrigger", "a melee weapon switches its strikes on as it is taken up"},
    {"Explosion.MaxDamage", "", kBlastFigures},
    {"Explosion.ExplosionRange", "", kBlastFigures},
    {"Explosion.MaxForce", "", kBlastFigures},
    {"Projectile.ExplosionDamage", "", kWrittenAtEachLaunch},
    {"Projectile.ProjectileDamage", "", kWrittenAtEachLaunch},
    {"Projectile.HitDamageType", "", kWrittenAtEachLaunch},
    {"Projectile.DefenceIgnorance", "", kWrittenAtEachLaunch},
    {"HitEntity.Health", "CarTransformer", kGivenAtFirstStart, true},
    {"HitEntity.Defence", "CarTransformer", kGivenAtFirstStart, true},
    {"HitEntity.ExperienceForAKill", "CarTransformer", kGivenAtFirstStart, true},
    {"Object.Scale", "ParticleEmitter", "an area scales its flames to its trigger at each step"},
    {"BoxCollider.Size", "Transformer", kRoomForTheCar, true},
    {"Object.Active", "Transformer", kRoomForTheCar, true},
    {"Weapon.WeaponObjects", "", "a weapon lists itself at its first start, which a new one has not had"},
    {"Renderer.Overrides", "", "a car is painted anew each time it is taken"},
    {"SoundSource.Clip", "", kSetByEachSound},
    {"SoundSource.Loop", "", kSetByEachSound},
    {"SoundSource.Pitch", "", kSetByEachSound},
    {"SoundSource.Volume", "", kSetByEachSound},
    {"SoundSource.FarDistance", "", kSetByEachSound},
    {"Label.Text", "", "the feed writes each line that it takes"},
    {"Graphic.Color", "", "the feed colours each line that it takes"},
    {"Label.Font", "", "a label without a font is given the default one when it is first drawn"},
    {"Widget.Pivot", "Label", "the feed places each line that it shows"},
    {"Widget.AnchorMin", "PowerUpTimeStatusItem", kPlacedByTheStrip},
    {"Widget.AnchorMax", "PowerUpTimeStatusItem", kPlacedByTheStrip},
    {"Image.Sprite", "PowerUpTimeStatusItem", "a row shows the icon of each power-up that it is given", true},
    {"Image.Fill", "PowerUpTimeStatusItem", "a row fills its bar from its power-up's time at each frame", true},
    {"Graphic.Fade", "Animator", "the feed's clip fades each line in from nothing as it shows it"},
    {"Collider.Center", "TrafficDriver", "a driver holds its trigger out ahead as far as its speed takes it"},
    {"BoxCollider.Size", "TrafficDriver", "a driver holds its trigger out ahead as far as its speed takes it"},
    {"SimpleHumanoidController.MovePoint", "", kGivenByEachBody},
    {"HitEntity.Faction", "RagdollStatus", kGivenByEachBody},
    {"HitEntity.Health", "RagdollStatus", kGivenByEachBody},
    {"HitEntity.Defence", "RagdollStatus", kGivenByEachBody},
    {"HitEntity.Faction", "DriverStatus", kGivenByEachBody},
    {"HitEntity.Health", "DriverStatus", kGivenByEachBody},
    {"HitEntity.Defence", "DriverStatus", kGivenByEachBody},
};

/// The described class that brought the field in: fields are listed again by every class derived from it.
const TypeInfo& DeclarerOf(const TypeInfo& type, std::string_view field) {
    const TypeInfo* declarer = &type;
    while (declarer->Base() && declarer->Base()->FindField(field)) declarer = declarer->Base();
    return *declarer;
}

bool Holds(const Object& object, std::string_view type) {
    return std::ranges::any_of(object.OwnedComponents(),
                               [&](const auto& part) { return part->Type().ShortName() == type; });
}

bool IsKeptAcrossUses(std::string_view field, const Object& holder) {
    return std::ranges::any_of(kKeptAcrossUses, [&](const KeptAcrossUses& kept) {
        if (kept.Field != field) return false;
        if (kept.Holder.empty() || Holds(holder, kept.Holder)) return true;
        for (Ref<Object> above = holder.Parent(); kept.HolderAbove && above; above = above->Parent()) {
            if (Holds(*above, kept.Holder)) return true;
        }
        return false;
    });
}

/// Where a part lies in an instance, by the child indices from its root.
std::string PlaceIn(const Object& root, const Object& part) {
    if (&part == &root) return "";
    return fmt::format("{}/{}.{}", PlaceIn(root, *part.Parent()), part.SiblingIndex(), part.Name());
}

/// Every described field of an instance and of each of its parts, as text, by "place:Type.Field". A reference into
/// the instance reads as the place it points to, so that two instances compare; one out of it as what it points to.
class FieldsOf {
public:
    explicit FieldsOf(Object& root) : root_(root) { Visit(root); }

    const std::map<std::string, std::string>& Fields() const { return fields_; }

private:
    void Visit(Object& object) {
        Read(object, PlaceIn(root_, object));
        int index = 0;
        for (const auto& component : object.OwnedComponents()) {
            // One destroyed just now is still listed until the frame is over.
            if (component->Identity().IsAlive())
                Read(*component, fmt::format("{}#{}", PlaceIn(root_, object), index++));
        }
        for (const auto& child : object.OwnedChildren()) Visit(*child);
    }

    void Read(const Entity& entity, const std::string& place) {
        const TypeInfo& type = entity.Type();
        const void* record = dynamic_cast<const void*>(&entity);
        const auto* component = dynamic_cast<const Component*>(&entity);
        const Object& holder = component ? component->Host() : dynamic_cast<const Object&>(entity);
        for (const FieldInfo& field : type.Fields()) {
            const std::string name = fmt::format("{}.{}", DeclarerOf(type, field.Name).ShortName(), field.Name);
            if (IsKeptAcrossUses(name, holder)) continue;
            const auto write = [&](JsonWriter& json) { json.Write(field.Shape(), field.In(record)); };
            fields_[fmt::format("{}:{}", place, name)] = JsonWriter::Document(
                {.WriteReference = [this](JsonWriter& json, Tracked& target) { Name(json, target); }}, write);
        }
    }

    void Name(JsonWriter& json, Tracked& target) const {
        const auto* component = dynamic_cast<const Component*>(&target);
        const auto* object = component ? &component->Host() : dynamic_cast<const Object*>(&target);
        if (object && object->IsUnder(root_)) {
            return json.Text(fmt::format("{} {}", PlaceIn(root_, *object), component ? component->Type().Name() : ""));
        }
        const auto* entity = dynamic_cast<const Entity*>(&target);
        json.Text(fmt::format("{} at {}", entity ? entity->Label() : "?", static_cast<const void*>(&target)));
    }

    Object& root_;
    std::map<std::string, std::string> fields_;
};

/// Each part of an instance that tells of its use, by where it lies and its type.
void AddUseStates(const Object& root, const Object& object, std::map<std::string, const IUseState*>& states) {
    int index = 0;
    for (const auto& component : object.OwnedComponents()) {
        if (!component->Identity().IsAlive()) continue;
        const std::string place = fmt::format("{}#{}", PlaceIn(root, object), index++);
        if (const auto* state = dynamic_cast<const IUseState*>(component.get())) {
            states.emplace(fmt::format("{} {}", place, component->Type().ShortName()), state);
        }
    }
    for (const auto& child : object.OwnedChildren()) AddUseStates(root, *child, states);
}

std::map<std::string, const IUseState*> UseStatesOf(const Object& root) {
    std::map<std::string, const IUseState*> states;
    AddUseStates(root, root, states);
    return states;
}

void AddHierarchy(Object& object, std::vector<Ref<Object>>& objects) {
    objects.emplace_back(object);
    for (const auto& child : object.OwnedChildren()) AddHierarchy(*child, objects);
}

/// Every template that a described field refers to, from the objects of the scenes and in turn from those templates.
std::vector<Ref<Object>> ReferredTemplates() {
    std::vector<Ref<Object>> found;
    std::vector<Ref<Object>> toRead = AllObjects(Search::IncludeInactive);
    const auto note = [&](JsonWriter& json, Tracked& target) {
        json.Text("");
        const auto* component = dynamic_cast<Component*>(&target);
        Object* object = component ? &component->Host() : dynamic_cast<Object*>(&target);
        if (!object || !object->IsTemplate()) return;
        while (object->Parent()) object = object->Parent().Get();
        if (engine::Contains(found, *object)) return;
        found.emplace_back(*object);
        AddHierarchy(*object, toRead);
    };
    while (!toRead.empty()) {
        const Ref<Object> object = toRead.back();
        toRead.pop_back();
        if (!object) continue;
        for (const auto& part : object->OwnedComponents()) {
            if (!part->Identity().IsAlive()) continue;
            const void* record = dynamic_cast<const void*>(part.get());
            for (const FieldInfo& field : part->Type().Fields()) {
                static_cast<void>(JsonWriter::Document(
                    {.WriteReference = note}, [&](JsonWriter& json) { json.Write(field.Shape(), field.In(record)); }));
            }
        }
    }
    return found;
}

/// What each part of a new instance that tells of its use held, by where it lies and its type.
using UseNotes = std::map<std::string, IUseState::Note>;

class Pools : public CityPlay {
protected:
    static PoolManager& Manager() { return *PoolManager::Instance(); }

    /// Runs frames, noting each instance that is taken meanwhile.
    void Play(float seconds) {
        static_cast<void>(WaitUntil(
            [&] {
                NoteTaken();
                return false;
            },
            seconds));
    }

    void NoteTaken() {
        for (const Ref<Object>& instance : Manager().ItemsInUse()) {
            if (const Ref<Object> prefab = Manager().PrefabOf(instance)) taken_.emplace(instance, prefab->Name());
        }
    }

    /// The pools go by their templates' names, and each keeps its vacant instances under a wrapper of its own.
    static std::vector<std::string> PoolNames() {
        std::vector<std::string> names;
        for (const Ref<Object>& wrapper : Manager().Host().Children()) {
            const std::string& name = wrapper->Name();
            if (name.ends_with("_Pool"))
                names.push_back(name.substr(0, name.size() - std::string_view("_Pool").size()));
        }
        return names;
    }

    /// Takes that vacant instance, as the next take would, and reads it. A controller is read once more after the NPC
    /// has set it up, as each NPC that takes one does.
    ///
    /// The state that each part keeps for its use, described or not, is noted in `notes` for a new instance, and for a
    /// used one compared with what a new one noted.
    static std::map<std::string, std::string> TakeAndRead(PoolManager::PoolConfig& pool, Object& instance, BaseNPC* npc,
                                                          UseNotes& notes, bool isNew) {
        std::erase(pool.VacantObjects, instance);
        pool.VacantObjects.emplace_back(instance);
        Object& taken = Manager().GetFromPoolNotInitable(pool.Prefab->Name(), places::kStart.Ahead(40), {});
        EXPECT_EQ(&taken, &instance);
        auto fields = FieldsOf(taken).Fields();
        for (const auto& [part, state] : UseStatesOf(taken)) {
            if (isNew) notes.emplace(part, state->NoteUse());
            const auto note = notes.find(part);
            const bool asNew = note != notes.end() && note->second(*state);
            fields.emplace("use of " + part, asNew ? "as new" : "not as new");
        }
        if (const Ref<BaseControllerNPC> controller = taken.Find<BaseControllerNPC>(); controller && npc) {
            controller->Init(*npc);
            const FieldsOf setUp(taken);
            for (const auto& [field, value] : setUp.Fields()) fields.emplace("set up, " + field, value);
            controller->DeInit();
        }
        Manager().ReturnToPool(taken);
        return fields;
    }

    /// An NPC for each pool of controllers, taken from the first pool of NPCs whose template uses that controller.
    static std::map<std::string, Ref<BaseNPC>> TakeNpcsForControllers() {
        std::map<std::string, Ref<BaseNPC>> npcs;
        for (const std::string& name : PoolNames()) {
            const Ref<BaseNPC> design = Manager().GetConfig(name)->Prefab->Find<BaseNPC>();
            if (!design) continue;
            for (const BaseNPC::NPCControllerLink& link : design->Controllers) {
                const std::string& controller = link.Controller->Host().Name();
                if (npcs.contains(controller)) continue;
                npcs.emplace(controller,
                             Manager().GetFromPoolNotInitable(name, places::kStart.Ahead(60), {}).Find<BaseNPC>());
            }
        }
        return npcs;
    }

    /// Made as the pool makes its instances.
    static Object& FreshInstance(PoolManager::PoolConfig& pool) {
        Object& fresh = pool.Prefab->Clone(pool.Wrapper);
        fresh.SetActive(false);
        return fresh;
    }

    void GiveEveryWeapon() {
        // The locked slots are bought first, so that every weapon has one.
        for (const WeaponSlot& slot : The<Player>().WeaponController()->WeaponSet.Slots) {
            if (slot.BuyToUnlock) ShopManager::Instance()->Give(*slot.BuyToUnlock, false);
        }
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item->Type == ItemsTypes::Weapon) ShopManager::Instance()->Give(*item, false);
        }
        Play(0.5f);
    }

    /// Runs a power-up until the HUD shows it in a row of its own, and then ends it, which gives the row back.
    void RunAPowerUp() {
        GameItemPowerUp* powerUp = nullptr;
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (const Ref<GameItemPowerUp> found = item.As<GameItemPowerUp>(); found && !powerUp) powerUp = found.Get();
        }
        ASSERT_TRUE(powerUp) << "the shop sells no power-up";
        ShopManager::Instance()->Give(*powerUp, false);
        powerUp->Activate();
        Play(3);
        powerUp->Deactivate();
        Play(3);
    }

    std::map<Ref<Object>, std::string> taken_;  ///< each instance taken so far, with its pool
};

// The next use of a pooled instance must start as a new one would. Every pool that the game made while it was
// played is checked, so that a template pooled anew is checked too.
TEST_F(Pools, AnInstanceTakenAgainHoldsNothingOfItsLastUse) {
    // A mid device keeps the full traffic, which the lowest level halves; with it every pool is used within the play.
    Start({.Arrange = [] { BaseProfile::StoreValue(QualityManager::MidQualityLevelIndex, "QualityLevel"); }});
    Play(3);
    GetIntoTheParkedCar();
    KeyDown(engine::Key::W);
    Play(2);
    KeyUp(engine::Key::W);
    Press(engine::Key::E);
    Play(2);

    GiveEveryWeapon();
    ChooseOnTheWeaponPage(SlotOf("Missile launcher"));
    KeyDown(engine::Key::Up);
    Play(0.5f);
    KeyUp(engine::Key::Up);
    KeyDown(engine::Key::F);
    Play(3);
    KeyUp(engine::Key::F);
    ChooseOnTheWeaponPage(SlotOf("Rocket launcher"));
    KeyDown(engine::Key::Down);
    Play(1);
    KeyUp(engine::Key::Down);
    KeyDown(engine::Key::F);
    Play(3);
    KeyUp(engine::Key::F);
    // Its grenades leave burning patches on the ground ahead.
    Hero().WeaponController()->ChooseSlot(SlotOf("Fire launcher"));  // beyond the page's first screen
    KeyDown(engine::Key::Up);
    Play(0.5f);
    KeyUp(engine::Key::Up);
    KeyDown(engine::Key::F);
    Play(3);
    KeyUp(engine::Key::F);
    Play(6);
    ASSERT_NO_FATAL_FAILURE(RunAPowerUp());

    // A template of a pooled kind that play never took gets a pool, and every pool that play left untouched a use.
    // A hero is cloned by the player's manager, and never pooled.
    float ahead = 8;
    for (const Ref<Object>& design : ReferredTemplates()) {
        const bool isPooled = (design->Find<IInitable>() || design->Find<IUseState>()) && !design->Find<Player>();
        if (!isPooled || Manager().GetConfig(*design)) continue;
        Manager().GetFromPool(design, places::kStart.Ahead(ahead += 12));
    }
    // A use can make the pool of another template, as a burning car makes its smoke's; those are used in turn.
    for (int round = 0; round < kRoundsOfUntouchedPools; ++round) {
        bool tookAny = false;
        for (const std::string& name : PoolNames()) {
            const bool isTaken = std::ranges::any_of(taken_, [&](const auto& each) { return each.second == name; });
            if (isTaken) continue;
            Manager().GetFromPoolNotInitable(name, places::kStart.Ahead(8), {});
            tookAny = true;
        }
        if (!tookAny) break;
        Play(2);
    }
    for (const auto& [instance, pool] : taken_) {
        if (instance) Manager().ReturnToPool(instance);
    }

    std::set<std::string> covered;
    const std::map<std::string, Ref<BaseNPC>> npcs = TakeNpcsForControllers();
    EXPECT_FALSE(npcs.empty()) << "no controller is read as an NPC sets it up";
    for (const std::string& name : PoolNames()) {
        PoolManager::PoolConfig& pool = *Manager().GetConfig(name);
        BaseNPC* const npc = npcs.contains(name) ? npcs.at(name).Get() : nullptr;
        UseNotes notes;
        const auto fresh = TakeAndRead(pool, FreshInstance(pool), npc, notes, true);
        std::map<std::string, std::string> leaks;  // by field, what a used instance holds and a new one does not
        for (const auto& [instance, poolName] : taken_) {
            if (poolName != name || !instance || !engine::Contains(pool.VacantObjects, instance)) continue;
            covered.insert(name);
            const auto used = TakeAndRead(pool, *instance, npc, notes, false);
            for (const auto& [field, value] : fresh) {
                const auto held = used.find(field);
                if (held == used.end()) {
                    leaks.emplace(field, "is gone");
                } else if (held->second != value) {
                    leaks.emplace(field, fmt::format("{}, where a new one has {}", held->second, value));
                }
            }
            for (const auto& [field, value] : used) {
                if (!fresh.contains(field)) leaks.emplace(field, "is not in a new instance");
            }
        }
        std::string report;
        for (const auto& [field, leak] : leaks) report += fmt::format("\n  {} {}", field, leak);
        EXPECT_TRUE(leaks.empty()) << name << " taken again:" << report;
    }
    std::vector<std::string> missed;
    for (const std::string& name : PoolNames()) {
        if (!covered.contains(name)) missed.push_back(name);
    }
    EXPECT_THAT(missed, testing::IsEmpty()) << "pools with no instance that was used and came back";
}

}  // namespace
}  // namespace test
