/*
 * Hands the player's object to the shared target decision each time the component is enabled; the
 * decision keeps the first it receives.
 */
#include "game/bosses/ai/player_transform_tracker.h"

#include "engine/reflect/description.h"
#include "game/bosses/ai/decisions.h"

namespace game {

ENGINE_TYPE(PlayerTransformTracker);

void PlayerTransformTracker::Describe(Description<PlayerTransformTracker>& type) {
    type.Field("m_Decision", &PlayerTransformTracker::m_Decision);
}

void PlayerTransformTracker::OnEnable() {
    if (m_Decision) m_Decision->SetPlayerTransform(Host());
}

}  // namespace game
