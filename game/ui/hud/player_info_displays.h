#pragma once

#include <string>

#include "engine/scene/wire.h"
#include "game/player/stats/player_info_manager.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

/// Shows one of the player's counters, and follows its changes.
class PlayerInfoDisplayBase : public Component {
protected:
    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;

private:
    void OnCreate() override;
    void OnChangeValue(int newValue);
};

/// A counter as a number.
class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    Ref<engine::Label> TextLink;
    std::string m_Prefix;
    engine::WiredEvent<> OnMax;

    static void Describe(Description<PlayerIntInfoDisplay>& type);

private:
    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// The way to the next level, as a text, a bar or both.
class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    Ref<engine::Slider> SliderLink;
    Ref<engine::Label> TextLink;

    static void Describe(Description<PlayerExperienceDisplay>& type);

private:
    void OnStart() override;

    PlayerInfoType GetInfoType() const override { return PlayerInfoType::Experience; }
    void Display() override;
};

/// Follows the VIP level for whoever reads it, and shows nothing itself.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::VipLvL; }
    void Display() override {}
};

/// Shows its object while there are upgrade points to spend.
class LevelUpedButton : public PlayerInfoDisplayBase {
private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::UpgradePoints; }
    void Display() override { Host().SetActive(InfoValue > 0); }
};

}  // namespace game
