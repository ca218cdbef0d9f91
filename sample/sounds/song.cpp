/*
 * Renders a Band playing a Song into one Signal. Recording mixes harmony, tune and drums onto a
 * shared track, with ForEachNote() reading the patterns and AddNote() turning scale steps into
 * notes. Perform() and PerformLoop() choose the bars that each part covers and then finish the
 * track. Recording holds references to the Band and the Song, so both must outlive it.
 */
#include "sample/sounds/song.h"

#include <map>
#include <string>
#include <tuple>

namespace sample {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kVerseBars = 4;
constexpr int kTuneBars = 8;
constexpr std::array kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array kMinorScale{0, 2, 3, 5, 7, 8, 10};

/// Lays a band's parts down on one track, bar by bar.
class Recording {
public:
    Recording(const Band& band, const Song& song) : band_(band), song_(song) {}

    float BarSeconds() const { return 4 * 60 / band_.Tempo; }
    Signal& Track() { return track_; }

    void AddHarmony(int firstBar, int bars) {
        for (const Musician& musician : {band_.Bass, band_.Chords}) {
            ForEachNote(musician.Pattern, firstBar, bars, [&](char symbol, int step, int length) {
                // One chord lasts a bar, and the four repeat from the start of the track. Four
                // bars of introduction therefore bring the tune in on the first chord.
                const int root = song_.ChordRoots[step / kStepsPerBar % song_.ChordRoots.size()] - 1;
                // Digits climb from the root without folding. An 'x' on root 2 in major with key
                // 60 gives degrees 1, 3, 5 and 0, which are notes 62, 65, 69 and 60.
                if (symbol != 'x') return AddNote(musician, root + symbol - '1', step, length);
                // Folding the chord into one octave keeps the voices close from chord to chord.
                for (const int interval : {0, 2, 4, 6}) AddNote(musician, (root + interval) % 7, step, length);
            });
        }
    }

    void AddTune(int firstBar) {
        ForEachNote(song_.Tune, firstBar, kTuneBars,
                    [&](char symbol, int step, int length) { AddNote(band_.Lead, symbol - '1', step, length); });
    }

    void AddDrums(int firstBar, int bars) {
        AddDrum(KickDrum().Gain(0.55f), band_.Kick, firstBar, bars);
        AddDrum(SnareDrum().Gain(0.3f), band_.Snare, firstBar, bars);
        AddDrum(HiHat().Gain(0.13f), band_.Hat, firstBar, bars);
    }

private:
    template <class Action>
    static void ForEachNote(std::string_view written, int firstBar, int bars, Action action) {
        std::string pattern(written);
        std::erase(pattern, '|');
        const auto at = [&](int step) { return pattern[step % pattern.size()]; };
        for (int step = 0; step < bars * kStepsPerBar && !pattern.empty(); ++step) {
            // Holds are skipped here because the note before them has counted them in its length.
            // That count always ends, since the note's own symbol comes round again.
            if (at(step) == '.' || at(step) == '-') continue;
            int length = 1;
            while (at(step + length) == '-') ++length;
            action(at(step), firstBar * kStepsPerBar + step, length);
        }
    }

    float StartOf(int step) const { return (step + step % 2 * band_.Swing) * BarSeconds() / kStepsPerBar; }

    void AddNote(const Musician& musician, int degree, int step, int length) {
        const auto& scale = song_.Scale == Mode::Major ? kMajorScale : kMinorScale;
        // Degrees past 6 move up an octave: a 9 in the tune is degree 8, so with key 57, minor and
        // octave 1 it is 57 + 2 + 12 * (1 + 1) = 83. A degree must not be negative.
        const int note = song_.Key + scale[degree % 7] + 12 * (degree / 7 + musician.Octave);
        const auto [found, isNew] = notes_.try_emplace({musician.Plays, note, length});
        // The level is not part of the key but applied in the mix, so parts on the same instrument
        // can share a note.
        if (isNew) found->second = musician.Plays(note, length * BarSeconds() / kStepsPerBar);
        track_.Add(found->second, musician.Level, StartOf(step));
    }

    void AddDrum(const Signal& drum, std::string_view pattern, int firstBar, int bars) {
        ForEachNote(pattern, firstBar, bars,
                    [&](char symbol, int step, int) { track_.Add(drum, symbol == 'x' ? 1 : 0.5f, StartOf(step)); });
    }

    const Band& band_;
    const Song& song_;
    Signal track_;
    std::map<std::tuple<Instrument, int, int>, Signal> notes_;  ///< each is synthesised once
};

}  // namespace

Signal Perform(const Band& band, const Song& song) {
    Recording recording(band, song);
    recording.AddHarmony(0, 2 * kVerseBars + kTuneBars);
    recording.AddTune(kVerseBars);
    // Counting bars from 0, the drums play 2 to 13 around the tune's 4 to 11.
    recording.AddDrums(kVerseBars / 2, kVerseBars + kTuneBars);
    return recording.Track().Reverb(0.9f, 0.22f).FadeOut(recording.BarSeconds());
}

Signal PerformLoop(const Band& band, const Song& song) {
    Recording recording(band, song);
    // One bar more than the loop, to fade into its first.
    recording.AddHarmony(0, kTuneBars + 1);
    recording.AddTune(0);
    recording.AddDrums(0, kTuneBars + 1);
    // The ninth bar falls on the first chord again, so the fade blends matching harmony.
    return recording.Track().Loop(kTuneBars * recording.BarSeconds());
}

}  // namespace sample
