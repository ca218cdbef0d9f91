#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "game/events/message_feed.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// The HUD's message feed: queues short lines, shows them one after another, and removes each after a while.
class InGameLogManager : public Component, public MessageFeed {
public:
    Ref<engine::Label> TextSample;  ///< the pooled template of a line
    Ref<Object> InGameLogPanel;
    /// Where a line appears. While it is hidden the queue is held.
    Ref<engine::Widget> StartTextPosition;
    int MaxMessageCount = 4;    ///< the line that makes this many pushes the oldest out
    float StartedShowTime = 0;  ///< seconds between two lines
    float MessageLifeTime = 0;  ///< seconds

    void RegisterNewMessage(MessageType messageType, std::string_view specificString) override;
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
