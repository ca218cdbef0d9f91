/*
 * Records reach the analytics service here through reflection: Tracker finds the live
 * TrackerController, which walks the record's described fields and builds an event from their
 * texts. Registration at creation sets the user id, and start reads the service's availability,
 * both put off until consent is given. The availability flag then gates LogEvent and
 * SetUserProperties, while LogEventML asks for consent itself and so needs no instance.
 */
#include "game/services/analytics/tracker_controller.h"

#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "game/core/shell/consent.h"

namespace game {
namespace {

using engine::Analytics;

/// Every field of an analytics record is an enum or a text.
std::string TextOf(const engine::FieldInfo& field, const void* record) {
    // The cast holds only because a field that is not an enum is a std::string; a field of another
    // type would be read as the wrong object.
    const void* value = field.In(record);
    const auto* choice = field.Shape().As<engine::EnumShape>();
    return choice ? choice->Info().NameOf(choice->Number.Get(value)) : *static_cast<const std::string*>(value);
}

}  // namespace

ENGINE_TYPE(TrackerController);

void TrackerController::OnCreate() {
    if (RegisterForWholeRun()) Consent::WhenGiven({this, [] { Analytics::SetUserId(engine::Device::Id()); }});
}

void TrackerController::OnStart() {
    Consent::WhenGiven({this, [this] { analyticsIsReady = Analytics::IsAvailable(); }});
}

void TrackerController::LogEvent(const engine::TypeInfo& type, const void* record) const {
    if (!analyticsIsReady) return;
    // The first field's text becomes the event's name, so a record needs at least one field, and
    // their order matters. The others become parameters under their own field names, except those
    // whose text equals kNotSent.
    engine::AnalyticsEvent event{TextOf(type.Fields().front(), record)};
    for (const engine::FieldInfo& field : type.Fields().subspan(1)) {
        std::string text = TextOf(field, record);
        if (text != kNotSent) event.Parameters.emplace_back(field.Name, std::move(text));
    }
    Analytics::Send(std::move(event));
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& property) const {
    if (analyticsIsReady) Analytics::SetUserProperty(engine::EnumName(property.user_properties), property.value);
}

void TrackerController::LogEventML(std::string eventName) {
    if (Consent::IsGiven()) Analytics::Send({std::move(eventName)});
}

void Tracker::SetUserProperties(const USER_PROPERTIES& property) {
    if (const auto tracker = TrackerController::Instance()) tracker->SetUserProperties(property);
}

void Tracker::LogEventML(ML_EVENT_TYPE eventName) {
    TrackerController::LogEventML(engine::EnumName(eventName));
}

}  // namespace game
