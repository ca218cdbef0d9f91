#pragma once

#include <string>
#include <vector>

#include "game/actors/body/hero_death.h"
#include "game/actors/damage/damage_type.h"
#include "game/core/bases/found_instance.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

class GameEvent;
class MenuPanelManager;

/// Runs the sequence after the player's death: fades to black, types a message, and brings the player back.
class PlayerDieManager : public Component, public FoundInstance<PlayerDieManager, HeroDeath> {
public:
    struct UILinks {
        Ref<MenuPanelManager> MenuManager;
        Ref<engine::Animator> DeadPanel;
        Ref<engine::Image> BlackScreen;
        Ref<engine::Label> DeadMessageText;

        static void Describe(Description<UILinks>& type);
    };

    /// The ragdoll left by one kind of death.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Ref<Object> ChangedRagdoll;

        static void Describe(Description<RagdolChanger>& type);
    };

    UILinks Links;
    float BlackScreenLevel = 1;    ///< the opacity that the fade reaches
    float FadeSpeed = 0.1f;        ///< opacity for each frame; fading back is twice as fast
    std::string DeadMessage;       ///< a translation key
    float TextTypingDelay = 0.2f;  ///< real seconds for each character; erasing is twice as fast
    float WaitingTime = 1;         ///< real seconds that the whole message stays
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    Ref<Object> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    Ref<Object> PoliceRessurectPoint;
    std::vector<Ref<Object>> Ports;  ///< where the drowned come back
    std::vector<RagdolChanger> RagdolChangers;
    Ref<GameEvent> OnPlayerDieEvent;

    bool dieInCar = false;
    /// These carry the game time.
    engine::Event<float> PlayerDiedEvent;
    engine::Event<float> PlayerResurrectEvent;

    /// Starts the sequence, unless it is running.
    void OnPlayerDie();
    Ref<Object> GetSpecificRagdoll(DamageType lastDamageType) const override;
    engine::Event<float>& DiedEvent() override { return PlayerDiedEvent; }
    /// Brings the player back at once, there and for free.
    void RestartTransformPlayer(Object& targetTransform);

    static void Describe(Description<PlayerDieManager>& type);

private:
    struct RessurectInfo {
        Ref<Object> RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    void OnCreate() override { Register(); }

    void BeginSequence();
    Routine OnPlayerDieCoroutine();
    Routine FadeTo(float opacity, float step);
    Routine TypeAndErase(std::string message);
    void ResetPanel();

    void ChangeRessurectInfo();
    void RessurectPlayer();
    void PlacePlayer();
    void PayRessurectCost();

    bool deadEventTriggered = false;
    RessurectInfo currentRessurectInfo;
    Ref<engine::Animator> panelBefore_;
};

}  // namespace game
