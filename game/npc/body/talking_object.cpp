/*
 * Picks a random clip of the wanted phrase type, rolls the phrase's chance to play it, and then
 * keeps the voice quiet for a time that depends on the clip's length. That rest is shared by all
 * phrase types, so a greeting can hold back an alarm.
 */
#include "game/npc/body/talking_object.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/npc/body/base_npc.h"

namespace game {
namespace {

/// The voice rests for this many clip lengths after speaking, and for one after keeping quiet.
constexpr float kSuccessfulPhraseCooldownCounter = 2;

}  // namespace

ENGINE_TYPE(TalkingObject);

void TalkingObject::Phrase::Describe(Description<Phrase>& type) {
    type.Field("Type", &Phrase::Type).Field("Clips", &Phrase::Clips).Field("ChanceToProc", &Phrase::ChanceToProc);
}

void TalkingObject::Describe(Description<TalkingObject>& type) {
    type.Field("Phrases", &TalkingObject::Phrases);
}

void TalkingObject::OnCreate() {
    audioSource = Host().Find<engine::SoundSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    // A type without a usable clip leaves the rest time untouched, so another type may still speak
    // at once.
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const Ref<engine::SoundClip> clip = Random().Pick(phrase->Clips);
    if (!clip) return;

    const bool speaks = Random().Chance(phrase->ChanceToProc);
    if (speaks) audioSource->PlayOnce(clip);
    // Counted from the start of the clip: 3 seconds long, it blocks the voice for 6 seconds when
    // played and for 3 when the roll fails.
    nextAvaibleTalkTime = Time::Now() + clip->Length() * (speaks ? kSuccessfulPhraseCooldownCounter : 1);
}

bool TalkingObject::IsGreetingAvaible() {
    if (!parentNPC) parentNPC = Host().FindInParents<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

}  // namespace game
