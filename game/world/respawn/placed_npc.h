#pragma once

namespace game {

/// What the world asks of an NPC that it places: a respawn point brings one back as a guard or as a passer-by, and the
/// club stands its visitors up dry. The NPCs' bodies fill it.
class IPlacedNpc {
public:
    /// A guard fights whoever comes near; a maniac attacks unprovoked, as a guard also does.
    virtual void ComeBack(bool asGuard, bool asManiac) = 0;
    /// Forgets any water that it was in before it was placed.
    virtual void StandDry() = 0;

protected:
    ~IPlacedNpc() = default;
};

}  // namespace game
