#pragma once

#include <string>

#include "engine/reflect/description.h"
#include "game/core/bases/found_instance.h"
#include "game/services/analytics/features.h"

namespace game {

/// Turns analytics records into events of the analytics service. Until the service is ready, and the player has
/// consented, they are dropped.
class TrackerController : public Component, public FoundInstance<TrackerController> {
public:
    bool analyticsIsReady = false;

    void LogEvent(const engine::TypeInfo& type, const void* record) const;
    void SetUserProperties(const USER_PROPERTIES& property) const;
    static void LogEventML(std::string eventName);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// The short way to the TrackerController. Without one, nothing is sent.
class Tracker {
public:
    template <class Record>
    static void LogEvent(const Record& record) {
        if (const auto tracker = TrackerController::Instance()) tracker->LogEvent(engine::TypeOf<Record>(), &record);
    }
    static void SetUserProperties(const USER_PROPERTIES& property);
    static void LogEventML(ML_EVENT_TYPE eventName);
};

}  // namespace game
