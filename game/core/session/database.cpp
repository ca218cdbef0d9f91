/*
 * Loads the game record on creation, or saves a default one when none can be read, and then works
 * out the days since the first start. Play time is added up at each pause. The whole record is
 * written on pause, on quit and when a skin is unlocked, while a change of diamonds waits for one
 * of these.
 */
#include "game/core/session/database.h"

#include "game/core/session/flat_record.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Preferences;

constexpr std::string_view kRecordKey = "DATABASE";
constexpr std::string_view kStartDateKey = "DATE_INITIALIZED";
constexpr int kSkinCount = 27;
constexpr double kLevelsPerLoop = 380;

}  // namespace

ENGINE_TYPE(Database);

void GameData::Describe(Description<GameData>& type) {
    type.Field("level", &GameData::level)
        .Field("diamond", &GameData::diamond)
        .Field("curHop", &GameData::curHop)
        .Field("sound", &GameData::sound)
        .Field("haptic", &GameData::haptic)
        .Field("hopSkins", &GameData::hopSkins)
        .Field("timePlay", &GameData::timePlay)
        .Field("loopLevel", &GameData::loopLevel)
        .Field("countFullAds", &GameData::countFullAds)
        .Field("countRewardAds", &GameData::countRewardAds);
}

int GameData::GetLevelShow() const {
    // The number shown runs on across loops and starts at 1: loop 2 with level 4 gives 2 * 380 + 4
    // + 1 = 765.
    return engine::ToInt(loopLevel * kLevelsPerLoop + level + 1);
}

std::vector<bool> GameData::FirstSkinOnly() {
    std::vector<bool> skins(kSkinCount);
    // A new record has curHop 0, so the skin it selects must be unlocked from the start.
    skins.front() = true;
    return skins;
}

void Database::Describe(Description<Database>& type) {
    type.Method("SetDiamond", &Database::SetDiamond).Method("UnlockSkinHop", &Database::UnlockSkinHop);
}

void Database::OnCreate() {
    RegisterIfFirst();
    ReadData();
    SetStartDate();
}

void Database::OnAppPause(bool paused) {
    if (!paused) return;
    // Adds only the time since the mark, which then moves up: pauses at 60 and 100 seconds add 60
    // and 40.
    database.timePlay = engine::ToInt(database.timePlay + static_cast<double>(Time::Now() - lastTimePlay));
    lastTimePlay = Time::Now();
    SaveData();
}

void Database::ReadData() {
    const auto stored = ReadFlatRecord<GameData>(kRecordKey);
    database = stored.value_or(GameData{});
    isFirstSession = !stored;
    if (isFirstSession) SaveData();
}

void Database::SaveData() {
    WriteFlatRecord(kRecordKey, database);
}

void Database::SetStartDate() {
    const DateTime now = engine::Calendar::LocalNow();
    if (const auto start = DateTime::Parse(Preferences::GetString(kStartDateKey))) {
        // The division drops the part of a day, so 47 hours after the first start still give 1.
        dayActive = static_cast<int>((now.Ticks - start->Ticks) / DateTime::kTicksPerDay);
    } else {
        Preferences::SetString(kStartDateKey, now.ToText());
    }
}

void Database::SetDiamond(int amount) {
    database.diamond = engine::ToInt(database.diamond + static_cast<double>(amount));
}

void Database::UnlockSkinHop(int skin) {
    engine::At(database.hopSkins, skin) = true;
    database.curHop = skin;
    SaveData();
}

}  // namespace game
