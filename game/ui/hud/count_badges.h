#pragma once

#include <string>

#include "engine/math/curve.h"
#include "game/player/stats/player_info_manager.h"

namespace engine {
class FadeGroup;
class Label;
class Widget;
}  // namespace engine

namespace game {

class GameEventManager;

/// A count that a badge polls: what to show, and whether to show it.
class CountScriptable : public Asset {
public:
    float updateDelay = 1;  ///< seconds of real time between polls

    virtual std::string GetValue() = 0;
    virtual bool NeedShow() = 0;

    static void Describe(Description<CountScriptable>& type);
};

/// A whole number, shown while it is above nought.
class NumberCount : public CountScriptable {
public:
    std::string GetValue() override { return std::to_string(Count()); }
    bool NeedShow() override { return Count() > 0; }

protected:
    virtual int Count() = 0;
};

/// The number of quests under way.
class QuestCount : public NumberCount {
public:
    int GetCount();

    static void Describe(Description<QuestCount>& type);

private:
    int Count() override { return GetCount(); }

    Ref<GameEventManager> manager;
};

/// One of the player's counters, the upgrade points unless told otherwise.
class UpgradeCount : public NumberCount {
public:
    PlayerInfoType InfoType = PlayerInfoType::UpgradePoints;

    static void Describe(Description<UpgradeCount>& type);

private:
    int Count() override;

    Ref<PlayerInfoManager> manager;
};

/// A badge that slides in beside a button while its count is worth showing, and slides out when it is not.
class SimpleCountView : public Component {
public:
    static constexpr float kSlide = 50;  ///< units to the right where the badge starts

    Ref<CountScriptable> m_Counter;
    Ref<engine::Label> m_CountLabel;
    Ref<engine::FadeGroup> m_CanvasGroup;
    /// Slides; it rests at no offset from its anchors.
    Ref<engine::Widget> m_ViewHolder;
    /// The badge's opacity over its way in, from 0 to 1.
    engine::Curve m_AlphaCurve;
    float m_AnimationSpeed = 1;  ///< of the way in, a second

    static void Describe(Description<SimpleCountView>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    void Poll();
    void Place();

    float m_AnimaitonProgress = 0;
    float lastUpdate = 0;  ///< real seconds of the next poll
    bool visible = false;
};

}  // namespace game
