#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/content/resources.h"
#include "engine/ui/label.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/economy/shop/ui_weapon_helper.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/tutorial/tutorial_highlight.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/tutorial_names.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "sample/city/places.h"
#include "tests/support/playthrough.h"

namespace test {

/// A playthrough of the sample city, with the looks and moves that many of its tests share.
class CityPlay : public Playthrough {
protected:
    /// The hero in play, whichever model that is.
    static game::Player& Hero() { return *game::PlayerManager::Instance()->Player; }

    static float PoliceRelation() {
        return game::FactionsManager::Instance()->GetPlayerRelationsValue(game::Faction::Police);
    }

    /// Whether some label that is shown has that text in it.
    static bool AnyLabelSays(std::string_view text) {
        return AnyLabel([&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }

    /// Whether a label's text ends so, as a line of the feed ends with what it tells.
    static bool AnyLabelEndsWith(std::string_view text) {
        return AnyLabel([&](const std::string& shown) { return shown.ends_with(text); });
    }

    template <class Test>
    static bool AnyLabel(Test test) {
        return std::ranges::any_of(engine::FindAllInScenes<engine::Label>(),
                                   [&](const engine::Ref<engine::Label>& label) { return test(label->Text); });
    }

    /// Takes a person of that kind, such as "People/StudentNpc", from its pool, facing south towards a hero at
    /// the start.
    static game::HumanoidStatusNPC& Spawn(std::string_view person, engine::Vec3 position) {
        engine::Object& npc = game::PoolManager::Instance()->GetFromPool(
            engine::Resources::Load<engine::Object>(person), position, engine::Quat::Euler(0, 180, 0));
        return npc.Get<game::HumanoidStatusNPC>();
    }

    static game::TutorialManager& Tutorial() { return *game::TutorialManager::instance; }

    /// The text of the tutorial quest's current task, or nothing while it is not under way.
    static std::string Step() {
        const auto& events = game::GameEventManager::instance;
        if (!events) return {};
        const engine::Ref<game::Qwest> quest = events->currentQwest;
        if (!quest || quest->Name != game::tutorial_names::kQuest || !events->IsActive(*quest)) return {};
        const engine::Ref<game::BaseTask> task = quest->GetCurrentTask();
        return task ? task->TaskText : std::string();
    }

    /// The path of the control that the tutorial lights, or nothing.
    static std::string LitControl() {
        for (const auto& highlight : game::UIHighlightsManager::instance->tutorialHighlights) {
            if (highlight && highlight->IsEnabled()) return highlight->Host().Path();
        }
        return {};
    }

    /// Drags a finger across the free right half of the screen, which turns the camera.
    void Swipe(engine::Vec2 pixels) {
        constexpr engine::Vec2 kOnLookPad{560, 330};
        Touch(1, kOnLookPad);
        Wait(0.05f);
        Touch(1, kOnLookPad + pixels);
        Wait(0.05f);
        Lift(1);
        Wait(0.05f);
    }

    /// Slides an aircraft's throttle with a finger from its middle to its end: full throttle.
    void SlideTheThrottleOpen() {
        const engine::Vec2 throttle = CentreOf("AircraftThrottle");
        Touch(0, throttle);
        Wait(0.1f);
        for (const float x : {40.0f, 80.0f, 120.0f, 160.0f}) {
            Touch(0, throttle + engine::Vec2{x, 0});
            Wait(0.05f);
        }
        Lift(0);
    }

    /// Whether some source is playing a take of the sound of that name, such as "Grunt".
    static bool Sounding(std::string_view sound) {
        return std::ranges::any_of(engine::FindAllInScenes<engine::SoundSource>(), [&](const auto& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name().starts_with(sound);
        });
    }

    /// Of the active components of that type, the one nearest to the place.
    template <class T>
    static engine::Ref<T> Nearest(engine::Vec3 place) {
        return std::ranges::min(engine::FindAllInScenes<T>(), {},
                                [&](const engine::Ref<T>& each) { return Distance(each->Host().Position(), place); });
    }

    /// Puts the hero on the pavement beside the first car parked at the kerb, and gets in with E.
    void GetIntoTheParkedCar() {
        Hero().Host().SetPosition(sample::places::KerbsideParking(0).Position +
                                  engine::Vec3{2.2f, sample::places::kPavement, -1});
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 2));
        Press(engine::Key::E);
        ASSERT_TRUE(WaitUntil([] { return IsShown("Car/Throttle") && IsShown("GetOutButton"); }, 12));
    }

    /// The hero's weapon slot for the weapon of that name, or -1.
    static int SlotOf(std::string_view weapon) {
        const auto& slots = Hero().WeaponController()->WeaponSet.Slots;
        const auto slot = std::ranges::find_if(slots, [&](const game::WeaponSlot& each) {
            return each.WeaponPrefab && each.WeaponPrefab->Name == weapon;
        });
        return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
    }

    /// Opens the weapon page with Q and taps the slot there.
    void ChooseOnTheWeaponPage(int slot) {
        Press(engine::Key::Q);
        Wait(0.4f);
        Screenshot("weapon_page");
        Tap(game::UIWeaponHelper::ButtonName(slot));
        Wait(0.3f);
    }
};

}  // namespace test
