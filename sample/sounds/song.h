#pragma once

#include <array>
#include <string_view>

#include "sample/sounds/instruments.h"

namespace sample {

/// One musician of a band. A pattern has a character for each sixteenth note, and repeats to fill the song:
/// '.' rests, '-' holds the note before, and '|' between bars is only for the eye.
struct Musician {
    Instrument Plays = nullptr;
    float Level = 0;
    int Octave = 0;  ///< from the song's key
    std::string_view Pattern;
};

/// How a band plays any song. In the bass and chord patterns a digit is a step of the scale counted from the
/// chord's root (1, 3, 5, 8), and 'x' is the whole chord. In the drum patterns 'x' is a beat and 'o' a soft one.
struct Band {
    float Tempo = 100;  ///< beats a minute
    float Swing = 0;    ///< how late every second sixteenth comes, as a fraction of one
    Musician Bass;
    Musician Chords;
    Musician Lead;  ///< its pattern is the song's tune
    std::string_view Kick, Snare, Hat;
};

enum class Mode { Major, Minor };

/// Four bars of chords and eight of tune, in which a digit is a step of the key's scale.
struct Song {
    int Key = 60;  ///< the note that the scale starts on
    Mode Scale = Mode::Major;
    std::array<int, 4> ChordRoots{};  ///< steps of the scale, from 1
    std::string_view Tune;
};

/// Four bars of introduction, the tune, and four bars that fade out.
Signal Perform(const Band& band, const Song& song);
/// The eight bars of the tune as a loop.
Signal PerformLoop(const Band& band, const Song& song);

}  // namespace sample
