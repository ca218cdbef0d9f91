/*
 * Checks that each concrete game type the engine describes is either used by the game or listed
 * with a reason why not. The set of placed names grows in steps: names in content files,
 * components alive in the Menu and Game scenes, records held in the fields of those types, and
 * finally their base types. The test then compares that set with the three tables in both
 * directions, so an unused type without an entry fails, and so does an entry whose type has come
 * into use. The steps share one set and build on each other, so their order matters.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/base/files.h"
#include "engine/reflect/shape.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/scene.h"
#include "tests/support/playthrough.h"

namespace test {
namespace {

using engine::TypeInfo;

/// Types of the game that no content places, each with the reason it need not be. An abstract type needs no entry: it
/// is placed through the types derived from it, which are checked themselves.
const std::map<std::string, std::string, std::less<>> kExceptions = {
    {"game.AddLOD", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.ChangeLOD", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.ColliderValueGizmo", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.CopyPositionObject", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.CopyUI", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.CreativeTree", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.DeleteObject", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.DrawAllBoxColliders", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.GameData", "the counters that the save keeps, never content"},
    {"game.GetReference", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.Job", "a row of the jobs' table, read from its text"},
    {"game.JobManager.JobArray", "the jobs' table, read from its text"},
    {"game.MissionContainer", "made at run time by the mission manager, one for each start point"},
    {"game.PrefabsSetuper", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.Quarry", "a fixture of the search playthrough, not a type of the game"},
    {"game.Remove", "an authoring tool that uptown-tool gives an object for its run"},
    {"game.RequestPrototype", "the time service's reply, read from its text"},
    {"game.TransformTweaker", "an authoring tool that uptown-tool gives an object for its run"},
};

/// Types that game code makes in play, later than this test looks; each with what makes it. Their own playthroughs
/// show them.
const std::map<std::string, std::string, std::less<>> kMadeInPlay = {
    {"game.PreviewHandTarget", "put by the preview room on the left-hand grip of a two-handed gun that the shop shows"},
    {"game.RagdollDamageReciever", "put on a falling body's bones as it falls, taken off as it gets up"},
    {"game.RagdollDrowning", "put on a fallen body's hips when it lies in deep water"},
    {"game.RagdollMark", "put on a fallen body's hips, gone with the body"},
    {"game.SearchProcessing", "made by the massacre and collecting tasks as they start"},
};

/// Types that are built but that nothing in the game calls for, so that no content places them; each with why. An entry
/// that content comes to place fails as stale.
const std::map<std::string, std::string, std::less<>> kUncalledFor = {
    {"game.ActivableImageCustomizer",
     "nothing asks a customizer for its key or sets one up, and its set-up does nothing"},
    {"game.AircraftGunController", "nothing attaches it to a plane, and whether planes get a gun is left open"},
    {"game.BlackWhiteAmimation",
     "nothing in play calls it to fade into greys, and no control of ours has a grey state"},
    {"game.BloodSFX", "nothing in the game calls for its splashes"},
    {"game.BonusInfoPanelManager", "nothing opens it, and its one step only clears its rows"},
    {"game.CharacterFlyControlPanel",
     "flight is a sub-panel of the character's panel, and nothing opens a flying panel"},
    {"game.CharacterSensorLight", "a sensor that answers nothing, and no body of the game is said to carry one"},
    {"game.ClickableReverse", "no overlay needs it: ours let pointers through, and the tutorial's mask must stop them"},
    {"game.CollectionAchievement", "an achievement kind that nothing advances, unlike the collectible sets' kinds"},
    {"game.ColorsPack", "nothing in play applies a colour pack; it is the colorizer's data"},
    {"game.DebugDraw", "nothing draws its spheres; the follow camera only switches it on"},
    {"game.DrivingCarTaskNode",
     "the tutorial's last drive is a drive-to-point step whose arrival ends it; no other drive is the tutorial's"},
    {"game.EnergyAmmoContainer", "the energy gun counts its shots in the hero's stamina, with no stock to keep"},
    {"game.ExtendedExchangeController", "nothing sets the amount that its one addition, the extra button, is for"},
    {"game.FadeOutParticles", "nothing reads the fade that it counts down"},
    {"game.GraphicsColorizer", "nothing in play applies a colour pack to it, so it would never colour anything"},
    {"game.IOSControl", "nothing calls its ShowMessage: the game's messages go to the device's own toast"},
    {"game.InfoTutorialPanel", "nothing in the game opens a pop-up of tutorial pictures"},
    {"game.Kamejoko", "a thrown energy ball that no skill, weapon or character throws"},
    {"game.LocalizedFont",
     "nothing gives it the translation service or calls it, so a label that carries it keeps its font"},
    {"game.MainThreadExecuter", "nothing queues work on it, so in play it would run nothing"},
    {"game.Moving_TutorialTaskNode",
     "the tutorial's walk is the lit stick's step, and no quest walks the player to a point without a word"},
    {"game.OfflineAdsBanner", "nothing turns it with the screen, and the window is always landscape"},
    {"game.OpenCarTaskNode",
     "the tutorial's car waits on the deck for its steal step; nothing brings it beside the player"},
    {"game.PlayerVipLevelDisplay", "a display of the VIP level that shows nothing"},
    {"game.ReelRotation", "the slot machine of ours is the on-screen one, whose stop button only works with its reels"},
    {"game.RessurectAds", "its help gives nothing: the death sequence brings the player back itself"},
    {"game.RigidBodySlowDown",
     "keeps a loose part near its prop, and no prop of ours has a part with a body of its own"},
    {"game.SimpleUnit", "a unit of the frame dispatch, which nothing in the game registers"},
    {"game.SkillStatus", "hides the skill buttons while enabled, but nothing names the object that carries it"},
    {"game.SparksSFX", "nothing in the game calls on it to spark"},
    {"game.TurnOffIn10sec", "switches its object off after a while, but nothing names the object that carries it"},
    {"game.Tutorial", "the pages of the pop-up of tutorial pictures, which nothing opens"},
    {"game.TutorialShopPanel", "showing the shop's tutorial pages does nothing, and nothing else opens them"},
    {"game.UIColorBlackWhite", "greys a graphic only as its fader asks, and nothing asks that fader"},
    {"game.UIHiderComponent", "nothing in play calls its switch, and every HUD group shows and hides in its own way"},
    {"game.UpdateContainer", "the frame dispatch's list, which nothing in the game fills"},
    {"game.UpdateManager", "the frame dispatch, which moves units that nothing in the game registers"},
    {"game.WaterSpraySFX", "nothing in the game calls on it to spray"},
};

// The dot is part of the prefix, so a longer first word such as "gamepad." does not match.
constexpr std::string_view kGamePrefix = "game.";
/// Long enough for the managers to have built what they make at run time.
constexpr float kPlaySeconds = 3;

bool IsGameType(const TypeInfo& type) {
    return type.Name().starts_with(kGamePrefix);
}

/// An analytics event is made by the code that logs it, and described only as it is first logged: whether it is in
/// the list of types depends on what ran before in the same program.
bool IsAnalyticsEvent(const TypeInfo& type) {
    // The first test covers a family of names by prefix, the second a single name that must match
    // in full.
    return type.Name().starts_with("game.Feature_") || type.Name() == "game.USER_PROPERTIES";
}

// Judged by what can be made: a type with neither a tracked nor a record creator cannot be
// instantiated, so no content could place it. Having either one makes it subject to the check.
bool IsAbstract(const TypeInfo& type) {
    return !type.CreateTracked() && !type.CreateRecord();
}

/// Every type that a content file names.
void AddNamedInContent(std::set<std::string, std::less<>>& placed) {
    // Built once, on the first call. It allows spaces around the colon and captures what stands
    // between the quotes: "$type" : "game.HealthBar" adds game.HealthBar.
    static const std::regex kMark(R"re("\$type"\s*:\s*"([^"]+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildFolder() + "/content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string bytes = engine::ReadFile(entry.path().string()).value();
        // The match iterators point into bytes, so the string has to stay alive and unchanged
        // until the loop ends. Names are added whether or not they belong to the game; the test
        // filters them later.
        for (std::sregex_iterator at(bytes.begin(), bytes.end(), kMark), end; at != end; ++at) placed.insert((*at)[1]);
    }
}

/// The type of every component in the loaded scenes, switched off or not, so that those that game code adds count.
void AddLive(std::set<std::string, std::less<>>& placed) {
    for (const auto& object : engine::AllObjects(engine::Search::IncludeInactive)) {
        for (const auto& component : object->OwnedComponents()) {
            // Typeid of the dereferenced component gives its actual class, not the base through
            // which it is held. A class that the engine has no description of yields null and is
            // skipped.
            if (const TypeInfo* type = TypeInfo::Find(typeid(*component))) placed.insert(type->Name());
        }
    }
}

/// The records that a field holds, through lists, maps and optionals.
void AddHeldBy(const engine::Shape& shape, std::vector<const TypeInfo*>& held) {
    // Each kind of shape offers its own accessors, so the branches must be if constexpr: an
    // ordinary if would have to compile form.Element() for a record too. Containers recurse, so a
    // map from a string to a list of records reaches the record through the map's value and then
    // the list's element. A form that matches no branch adds nothing.
    std::visit(
        [&](const auto& form) {
            using Form = std::decay_t<decltype(form)>;
            if constexpr (std::is_same_v<Form, engine::RecordShape>) held.push_back(&form.Type());
            // The declared type counts, since a shape describes the field and not its present
            // value. What the pointer holds in a running scene plays no part here.
            if constexpr (std::is_same_v<Form, engine::PointerShape>) held.push_back(&form.Declared());
            if constexpr (std::is_same_v<Form, engine::ListShape>) AddHeldBy(form.Element(), held);
            if constexpr (std::is_same_v<Form, engine::OptionalShape>) AddHeldBy(form.Value(), held);
            if constexpr (std::is_same_v<Form, engine::MapShape>) {
                AddHeldBy(form.Key(), held);
                AddHeldBy(form.Value(), held);
            }
        },
        shape.Form);
}

/// A record lives in the fields of whatever holds it, so it is placed with its holder.
void AddHeld(std::set<std::string, std::less<>>& placed) {
    // A work list that starts with the placed types that have a description. Names without one
    // stay in the set but lead no further.
    std::vector<const TypeInfo*> pending;
    for (const std::string& name : placed) {
        if (const TypeInfo* type = TypeInfo::Find(name)) pending.push_back(type);
    }
    while (!pending.empty()) {
        const TypeInfo* type = pending.back();
        pending.pop_back();
        std::vector<const TypeInfo*> held;
        for (const engine::FieldInfo& field : type->Fields()) AddHeldBy(field.Shape(), held);
        for (const TypeInfo* record : held) {
            // Insert reports whether the name is new, and only a new one is queued. That keeps
            // types which hold each other, or themselves, from looping for ever, while a record
            // inside a record is still followed to any depth.
            if (placed.insert(record->Name()).second) pending.push_back(record);
        }
    }
}

/// A described base runs as part of every type derived from it.
void AddBases(std::set<std::string, std::less<>>& placed) {
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!placed.contains(type->Name())) continue;
        // Walks the whole chain, so placing a type also places its grandparents. A base added here
        // may be visited later by the outer loop, which then just inserts names that are already
        // there.
        for (const TypeInfo* base = type->Base(); base; base = base->Base()) placed.insert(base->Name());
    }
}

class Reachability : public Playthrough {};

TEST_F(Reachability, EveryGameTypeIsPlacedOrExcused) {
    // The types that content can name.
    const std::vector<const TypeInfo*> described = TypeInfo::All();
    // The list of types above is taken before any scene starts, so a type that is first described
    // during play is not judged by the loop over it.
    std::set<std::string, std::less<>> placed;
    AddNamedInContent(placed);
    // Live components have to be collected before the next Start replaces the scene, so AddLive
    // runs inside the loop. The set carries over, and a type found in either scene counts.
    for (const char* scene : {"Menu", "Game"}) {
        Start({.Scene = scene});
        Wait(kPlaySeconds);
        AddLive(placed);
    }
    // Held records come first so that AddBases also covers the bases of those records. The other
    // way round, a base reached only through a held record would be reported as unplaced.
    AddHeld(placed);
    AddBases(placed);

    std::vector<std::string> unplaced;
    for (const TypeInfo* type : described) {
        const std::string& name = type->Name();
        if (!IsGameType(*type) || IsAbstract(*type) || IsAnalyticsEvent(*type)) continue;
        const bool excused = kExceptions.contains(name) || kMadeInPlay.contains(name) || kUncalledFor.contains(name);
        // Both directions are tested. A type such as game.Tutorial passes while it is unplaced and
        // listed, fails as stale once content names it, and would be reported as unplaced if its
        // entry were removed.
        if (placed.contains(name)) {
            EXPECT_FALSE(excused) << name << " is placed, so its entry is stale";
        } else if (!excused) {
            // Collected and not failed on the spot, so that one run reports the full list of types
            // in need of content or an entry.
            unplaced.push_back(name);
        }
    }
    // The loop above goes through described types, so it would never notice an entry whose type
    // was renamed or deleted. This pass starts from the tables and catches those.
    for (const auto* table : {&kExceptions, &kMadeInPlay, &kUncalledFor}) {
        for (const auto& [name, reason] : *table) {
            EXPECT_TRUE(TypeInfo::Find(name)) << name << " is listed but not described";
        }
    }
    EXPECT_THAT(unplaced, testing::IsEmpty()) << "no content places these, and no game code makes them";
}

}  // namespace
}  // namespace test
