#pragma once

#include <vector>

#include "game/world/cutscenes/cutscene_manager.h"

namespace engine {
class Body;
}

namespace game {

class IMetroMark;

/// One metro station: walking down its stairs starts a ride, and a ride that ends here comes out of it.
class Metro : public Component {
public:
    /// Metres below the station's origin that the stairs' foot lies.
    static constexpr float MetroHight = -2;

    Ref<Object> EnterPoint;  ///< where a traveller arrives
    Ref<CutsceneManager> MainEnterCutsceneManager;
    Ref<CutsceneManager> MainExitCutsceneManager;
    Ref<IMetroMark> MetroMark;  ///< found among the children when not set
    std::vector<Ref<engine::Body>> m_ObstructiveRigids;

    /// Plays the way in, then the callback; a forced end of it ends the ride.
    void EnterInMetro(CutsceneManager::Callback callback);
    /// Puts the traveller at this station and plays the way out.
    void ExitFromMetro();
    /// The ride is over, whichever way it ended.
    void ExitMetroCallback();

    static void Describe(Description<Metro>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
