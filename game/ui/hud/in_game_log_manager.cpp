/*
 * Turns game events into lines of a feed. RegisterNewMessage takes a label from the pool, fills
 * and colours it, and queues it hidden; OnFrame shows at most one queued line a frame and starts a
 * timer for it. A line goes when its timer ends or when too many are shown, both by way of
 * RemoveMessageImmediate, which returns it to the pool. While shown, a line is in showedMessage,
 * oldest first, and its timer is in removals_.
 */
#include "game/ui/hud/in_game_log_manager.h"

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/pools/pool_manager.h"
#include "game/localization/localization_manager.h"

namespace game {
namespace {

struct MessagePreset {
    std::string_view format;
    Color color;
};

MessagePreset PresetOf(MessageType type) {
    switch (type) {
        case MessageType::Money: return {"{0} money", {0.8f, 1, 0.8f}};
        case MessageType::HealthPack: return {"+{0}", {1, 0.8f, 0.8f}};
        case MessageType::Item: return {"{0}", {0.7f, 0.4f, 0.7f}};
        case MessageType::Bullets: return {"{0} ammo", {0.8f, 0.8f, 0.8f}};
        case MessageType::QuestItem: return {"{0}", {0.8f, 0.8f, 1}};
        case MessageType::QuestStart: return {"'{0}' starting.", {1, 1, 0.8f}};
        case MessageType::QuestFinished: return {"'{0}' complete!", {1, 1, 0.8f}};
        case MessageType::QuestFailed: return {"'{0}' failed!", {1, 0, 0}};
        case MessageType::SitInCar: return {"{0}", {1, 0.8f, 0.1f}};
        case MessageType::AddQuestTime: return {"+{0} seconds", {1, 0.5f, 0.5f}};
        case MessageType::RadioName: return {"{0}", {0, 0.5f, 1}};
        case MessageType::Enegry: return {"+{0} enegry", {1, 0.5f, 1}};
        case MessageType::Experience: return {"+{0} EXP", {0, 0.8f, 0}};
        case MessageType::Gems: return {"+{0} Gems", {1, 1, 1}};
        case MessageType::Collect: return {"+{0}", {1, 1, 1}};
        case MessageType::NegativeMoney: return {"{0} money", {1, 0, 0}};
        case MessageType::BodyArmor: return {"+{0}", {0, 0.5f, 1}};
    }
    // The switch has no default, so a compiler can warn about a type added without a preset. A
    // value that matches no case ends up here.
    throw engine::Error("Unknown message type {}", static_cast<int>(type));
}

}  // namespace

ENGINE_TYPE(InGameLogManager);

void InGameLogManager::Describe(Description<InGameLogManager>& type) {
    type.Field("TextSample", &InGameLogManager::TextSample)
        .Field("InGameLogPanel", &InGameLogManager::InGameLogPanel)
        .Field("StartTextPosition", &InGameLogManager::StartTextPosition)
        .Field("MaxMessageCount", &InGameLogManager::MaxMessageCount)
        .Field("StartedShowTime", &InGameLogManager::StartedShowTime)
        .Field("MessageLifeTime", &InGameLogManager::MessageLifeTime);
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString) {
    const MessagePreset preset = PresetOf(messageType);
    engine::Label& label = *PoolManager::Instance()->GetFromPool(TextSample);
    // The format is chosen at run time, so it has to be marked as such: fmt checks plain format
    // strings while compiling.
    LocalizationManager::Instance()->Show(label, fmt::format(fmt::runtime(preset.format), specificString));
    label.Color = preset.color;

    Object& line = label.Host();
    line.SetParent(InGameLogPanel, engine::Keep::LocalPose);
    line.SetLocalScale(Vec3::One());
    line.SetActive(false);
    messageStack.push_back(line);
}

void InGameLogManager::OnFrame() {
    if (!StartTextPosition->Host().IsActive()) return;
    // A time scale of 0 holds the queue, so no line appears while the game stands still.
    if (!messageStack.empty() && LogFree() && Time::Scale() > 0) ShowNext();
    // With a maximum of 4, the fourth line to appear removes the oldest in the same frame, which
    // leaves three.
    if (!showedMessage.empty() && engine::Count(showedMessage) >= MaxMessageCount) {
        RemoveMessageImmediate(showedMessage.front());
    }
}

void InGameLogManager::ShowNext() {
    const Ref<Object> line = messageStack.front();
    messageStack.pop_front();
    line->Get<engine::Widget>().SetOffset(StartTextPosition->Offset());
    line->SetActive(true);
    showedMessage.push_back(line);

    // The handle is kept so that a line removed early can have its timer stopped; otherwise the
    // old timer would remove the same object after the pool had given it out for another message.
    if (removals_.emplace(line, StartRoutine(RemoveLater(line))).second) {
        lastMessageShowedTime = Time::Now();
    } else {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", line->Get<engine::Label>().Text);
    }
}

// The line is passed by value, so the coroutine holds its own copy over the wait.
Routine InGameLogManager::RemoveLater(Ref<Object> line) {
    co_await engine::Seconds(MessageLifeTime);
    RemoveMessageImmediate(line);
}

// The line is passed by value because OnFrame passes the front of showedMessage, and the erase
// below would leave a reference to that element dangling.
void InGameLogManager::RemoveMessageImmediate(Ref<Object> line) {
    std::erase(showedMessage, line);
    // When the timer made the call, this stops the very routine that is running, which has nothing
    // left to do after it.
    if (const auto removal = removals_.extract(line)) removal.mapped().Stop();
    PoolManager::Instance()->ReturnToPool(line);
}

}  // namespace game
