#pragma once

#include <string_view>

#include "game/core/bases/scene_instance.h"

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

/// The HUD's message feed, as play below the interface tells it of pick-ups, the radio, quests and rewards. The HUD's
/// log fills it.
class MessageFeed : public SceneInstance<MessageFeed> {
public:
    /// A line in the feed of the running scene, which shows nothing in a scene without one.
    static void Tell(MessageType messageType, std::string_view specificString) {
        if (instance) instance->RegisterNewMessage(messageType, specificString);
    }

    virtual void RegisterNewMessage(MessageType messageType, std::string_view specificString) = 0;

protected:
    ~MessageFeed() = default;
};

}  // namespace game
