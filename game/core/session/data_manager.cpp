/*
 * Loads the user record on creation, writes it on pause and quit, and counts sessions. The
 * counting routine runs at the start and again on each return from a pause: it first judges how
 * long the user was away, then waits before it raises the count and tells the listeners.
 */
#include "game/core/session/data_manager.h"

#include "game/core/session/flat_record.h"

namespace game {
namespace {

constexpr std::string_view kRecordKey = "Data_User";

}  // namespace

ENGINE_TYPE(Data_Manager);

void Data_User::Describe(Description<Data_User>& type) {
    type.Field("session", &Data_User::session)
        .Field("lastActiveTime", &Data_User::lastActiveTime)
        .Field("count_freecash", &Data_User::count_freecash);
}

void Data_Manager::Describe(Description<Data_Manager>& type) {
    type.Field("data", &Data_Manager::data)
        .Field("minEngageDuration", &Data_Manager::minEngageDuration)
        .Field("duration", &Data_Manager::duration);
}

void Data_Manager::OnCreate() {
    Host().KeepAcrossScenes();
    Register();
    if (const auto stored = ReadFlatRecord<Data_User>(kRecordKey)) {
        data = *stored;
        WriteFlatRecord(kRecordKey, data);
    }
}

void Data_Manager::OnAppPause(bool paused) {
    if (paused) {
        SaveData();
    } else {
        StartRoutine(RecordSession());
    }
}

void Data_Manager::SaveData() {
    WriteFlatRecord(kRecordKey, data);
    data.lastActiveTime = engine::Calendar::UtcNow().ToText();
}

Routine Data_Manager::RecordSession() {
    isSessionRecorded = false;
    const auto lastActive = engine::DateTime::Parse(data.lastActiveTime);
    // Judged before the wait, so that the seconds spent waiting don't add to the absence. At the
    // default of 1800, exactly 1800 seconds away count and 1799 don't; a time that cannot be
    // parsed counts as a long absence.
    const bool timedOut = !lastActive || engine::Calendar::UtcNow().SecondsSince(*lastActive) >= duration;

    co_await engine::RealSeconds(static_cast<float>(minEngageDuration));
    if (!timedOut) co_return;

    isSessionRecorded = true;
    // Adding in double keeps the sum itself from overflowing an int.
    data.session = engine::ToInt(data.session + 1.0);
    OnSessionRecorded.Raise(data.session);
}

}  // namespace game
