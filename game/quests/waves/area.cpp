/*
 * Tracks whether the player has left a trigger and reports each crossing through the event sink.
 * While the player is outside during a fight, every frame also measures the distance to the
 * trigger's bounds against the current wave's limit.
 */
#include "game/quests/waves/area.h"

#include "engine/math/geometry.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/globals/tags.h"
#include "game/events/event_sink.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/quests/waves/wave_manager.h"

namespace game {

ENGINE_TYPE(Area);

void Area::Describe(Description<Area>& type) {
    type.Field("coll", &Area::coll).Field("playerTransform", &Area::playerTransform);
}

void Area::OnStart() {
    // The host's own collider replaces whatever was set in the field.
    coll = Host().Find<engine::Collider>();
    if (const Ref<PlayerManager> players = PlayerManager::Instance(); players && players->Player) {
        playerTransform = players->Player->Host();
    }
}

void Area::OnTriggerEnter(engine::Collider& other) {
    if (other.Host().Tag() != tags::kPlayer) return;
    beyond = false;
    if (const Ref<EventSink> sink = EventSink::instance) sink->Event.QuestAreaPlayerPresenceEvent(true);
}

void Area::OnTriggerExit(engine::Collider& other) {
    if (other.Host().Tag() != tags::kPlayer) return;
    // The flag starts false and is set only here, so a player who has never been inside is not
    // measured.
    beyond = true;
    if (const Ref<EventSink> sink = EventSink::instance) sink->Event.QuestAreaPlayerPresenceEvent(false);
}

void Area::OnFrame() {
    // Only a wave under way can be lost by straying: before its first tide and after its end the area is only a place.
    const Ref<WaveManager> waves = WaveManager::instance;
    if (!beyond || !playerTransform || !coll || !waves || !waves->Fighting() || !waves->GetCurrentWave()) return;
    const Vec3 player = playerTransform->Position();
    // The distance runs to the nearest point of the box, not its centre. With a limit of 30, a
    // player 30 metres off is still allowed, and one at 31 raises the event on each frame spent
    // out there.
    if (Distance(player, coll->WorldBounds().ClosestPoint(player)) >
        static_cast<float>(waves->GetCurrentWave()->MaxDistance())) {
        if (const Ref<EventSink> sink = EventSink::instance) sink->Event.ToFarFromQuestTargetEvent();
    }
}

}  // namespace game
