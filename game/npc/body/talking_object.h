#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class BaseNPC;

/// An NPC's voice.
class TalkingObject : public Component {
public:
    enum class PhraseType { Greeting, Alarm, RunOut, Attack };

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<Ref<engine::SoundClip>> Clips;
        float ChanceToProc = 0;  ///< 0..1

        static void Describe(Description<Phrase>& type);
    };

    std::vector<Phrase> Phrases;

    /// May say one of the type's clips. Whether it does or not, the voice then rests for a while.
    void TalkPhraseOfType(PhraseType type);
    /// Only somebody who is standing about greets.
    bool IsGreetingAvaible();

    static void Describe(Description<TalkingObject>& type);

private:
    void OnCreate() override;

    Ref<engine::SoundSource> audioSource;
    Ref<BaseNPC> parentNPC;
    float nextAvaibleTalkTime = 0;  ///< game seconds
};

}  // namespace game
