/*
 * Plays stations through the source borrowed from BackgroundMusic. Only the tuned station really
 * plays; leaving one stores two times, from which tuning in again works out how far its broadcast
 * would have got. Turning the dial therefore runs DisableStation, moves the index, then runs
 * EnableStation.
 */
#include "game/world/sound/radio_manager.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/camera_input/controls/controls.h"
#include "game/events/message_feed.h"
#include "game/localization/localization_manager.h"
#include "game/world/sound/background_music.h"
#include "game/world/sound/music_list.h"

namespace game {
namespace {

constexpr float kClipOffset = 1.5f;  ///< seconds at the end of a clip that are not worth joining

}  // namespace

ENGINE_TYPE(RadioManager);

void RadioManager::Describe(Description<RadioManager>& type) {
    type.Field("RadioPanel", &RadioManager::RadioPanel)
        .Field("RadioLogoImage", &RadioManager::RadioLogoImage)
        .Field("RadioNameText", &RadioManager::RadioNameText)
        .Field("m_Stations", &RadioManager::m_Stations)
        .Method("NextStation", &RadioManager::NextStation)
        .Method("PrevStation", &RadioManager::PrevStation);
}

// Gives a reference into the list, so what is written through it stays with the station. The list
// must not be empty, which EnableRadio checks before it sets isPlay.
RadioStation& RadioManager::Station() const {
    return (*m_Stations)[currentRadioIndex];
}

void RadioManager::EnableRadio() {
    if (BlockRadio || m_Stations->Count() == 0) return;
    RadioPanel->SetActive(true);
    isPlay = true;
    audioSource = BackgroundMusic::Instance()->GetAudioSource();
    currentRadioIndex = Random().Range(0, m_Stations->Count());
    EnableStation();
}

void RadioManager::DisableRadio() {
    // PlayTimeQuestClip calls this whether or not the radio plays; without the check, a radio
    // already off could overwrite the station's saved place and stop music that is not its own.
    if (!std::exchange(isPlay, false)) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    if (!audioSource) return;
    // Reads the source's position, so it has to run before Stop.
    DisableStation();
    audioSource->Stop();
}

void RadioManager::OnFrame() {
    if (!isPlay) return;
    const float input = Controls::GetAxis("Radio");
    // A turn counts on release: an input of 1, 1, 0 over three frames moves one station.
    if (input == 0 && prevRadioInput > 0) NextStation();
    if (input == 0 && prevRadioInput < 0) PrevStation();
    prevRadioInput = input;
}

void RadioManager::OnStep() {
    if (isPlay && !audioSource->IsPlaying() && !Station().AudioClips.empty()) NextClip();
}

void RadioManager::TurnDial(int by) {
    if (!isPlay) return;
    DisableStation();
    // Adding the count keeps the sum from going negative: with 5 stations, one back from 0 is (0 -
    // 1 + 5) % 5 = 4.
    currentRadioIndex = (currentRadioIndex + by + m_Stations->Count()) % m_Stations->Count();
    EnableStation();
}

void RadioManager::DisableStation() {
    Station().LastTime = Time::Now();
    Station().LastClipTime = audioSource->Position();
}

void RadioManager::EnableStation() {
    AnnounceStation();
    RadioStation& station = Station();
    if (station.AudioClips.empty()) return audioSource->Stop();

    // A station left 40 seconds into a 180-second clip and tuned in 60 seconds later has reached
    // 100 and resumes there. After 150 seconds it would be at 190, past the end, so another clip
    // is joined at a random place.
    const float reached = station.LastClipTime + Time::Now() - station.LastTime;
    const bool onAir = reached + kClipOffset < station.CurrentClip()->Length();
    if (!onAir || !station.StationEnabled) PickOtherClip();
    // A station heard for the first time starts its new clip as far in as its broadcast has gone since the start.
    TurnClipFromPlace(onAir ? std::optional(reached) : std::nullopt);
    station.StationEnabled = true;
}

void RadioManager::AnnounceStation() const {
    if (RadioLogoImage) RadioLogoImage->Sprite = Station().LogoSprite;
    if (RadioNameText) LocalizationManager::Instance()->Show(*RadioNameText, Station().Name);
    MessageFeed::Instance()->RegisterNewMessage(MessageType::RadioName, Station().Name);
}

void RadioManager::PickOtherClip() {
    RadioStation& station = Station();
    station.CurrentClipIndex = GetRandomIndex(0, engine::Count(station.AudioClips), station.CurrentClipIndex);
}

void RadioManager::NextClip() {
    PickOtherClip();
    audioSource->SetClip(Station().CurrentClip());
    audioSource->Play();
}

void RadioManager::TurnClipFromPlace(std::optional<float> timeOffset) {
    // A first-time station's offset was checked against the clip before the new pick, which may be
    // longer: 150 seconds into a 120-second clip becomes 118.5.
    const float latest = std::max(Station().CurrentClip()->Length() - kClipOffset, 0.0f);
    audioSource->SetClip(Station().CurrentClip());
    audioSource->SetPosition(timeOffset ? std::min(*timeOffset, latest) : Random().Range(0.0f, latest));
    audioSource->Play();
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With a single index equal to the exclusion, the loop below would never end.
    if (end - start <= 1) return start;
    int index = exclusion;
    while (index == exclusion) index = Random().Range(start, end);
    return index;
}

}  // namespace game
