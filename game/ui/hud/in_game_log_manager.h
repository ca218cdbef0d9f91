#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "game/core/bases/scene_instance.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// What a line of the feed tells of. It decides the wording and the colour.
enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,
    BodyArmor,
};

/// The HUD's message feed: queues short lines, shows them one after another, and removes each after a while.
class InGameLogManager : public Component, public SceneInstance<InGameLogManager> {
public:
    Ref<engine::Label> TextSample;  ///< the pooled template of a line
    Ref<Object> InGameLogPanel;
    /// Where a line appears. While it is hidden the queue is held.
    Ref<engine::Widget> StartTextPosition;
    int MaxMessageCount = 4;    ///< the line that makes this many pushes the oldest out
    float StartedShowTime = 0;  ///< seconds between two lines
    float MessageLifeTime = 0;  ///< seconds

    void RegisterNewMessage(MessageType messageType, std::string_view specificString);
    /// A line in the feed of the running scene, which shows nothing in a scene without one.
    static void Tell(MessageType messageType, std::string_view specificString) {
        if (instance) instance->RegisterNewMessage(messageType, specificString);
    }
    bool LogFree() const { return Time::Now() > lastMessageShowedTime + StartedShowTime; }
    void RemoveMessageImmediate(Ref<Object> line);

    static void Describe(Description<InGameLogManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void ShowNext();
    Routine RemoveLater(Ref<Object> line);

    float lastMessageShowedTime = 0;
    std::deque<Ref<Object>> messageStack;
    std::deque<Ref<Object>> showedMessage;
    std::map<Ref<Object>, engine::RoutineHandle> removals_;
};

}  // namespace game
