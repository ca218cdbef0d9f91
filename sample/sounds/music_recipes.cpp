/*
 * Writes the music down as data: a Band gives the tempo, instruments and one-bar patterns, a Song
 * gives the key, chords and tune, and a recipe pairs the two. Perform() renders a pair as a piece
 * with a beginning and an end, PerformLoop() as one that repeats. Patterns are read one character
 * per sixteenth with '|' skipped, so a bar that is not sixteen characters long shifts everything
 * after it.
 */
#include <array>

#include "sample/sounds/recipes.h"
#include "sample/sounds/song.h"

namespace sample {
namespace {

// A bar lasts 240 / 92, about 2.6 seconds. The bass sits two octaves below the key, so over the
// first chord of kMenuSong its digit 1 is note 57 - 24 = 33.
constexpr Band kMenuBand{.Tempo = 92,
                         .Bass = {RoundBass, 0.4f, -2, "1-----1-5---1---"},
                         .Chords = {Strings, 0.11f, 0, "x---------------"},
                         .Lead = {ElectricPiano, 0.36f, 1},
                         .Kick = "x.....o...x.....",
                         .Snare = "....o.......o...",
                         .Hat = "..o...o...o...o."};
// The two literals join into one tune of 128 steps, which fills its eight bars exactly. The four
// chords change once a bar and so pass twice beneath it.
constexpr Song kMenuSong{57,
                         Mode::Minor,
                         {1, 6, 3, 7},
                         "5---3-5-8-----7-|6---5-3-1-------|3---5-7-5---3---|4-----2-4-------|"
                         "5---3-5-8-----9-|8---6-5-3-------|5---7-5-3---2-3-|2-------1-------"};

constexpr Band kChaseBand{.Tempo = 140,
                          .Bass = {SynthBass, 0.45f, -1, "1-111-1-1-118-1-"},
                          .Chords = {Strings, 0.1f, 0, "x---------------"},
                          .Lead = {Pluck, 0.35f, 1},
                          .Kick = "x...x...x...x...",
                          .Snare = "....x.......x..o",
                          .Hat = "o.xoo.xoo.xoo.xo"};
// This tune has only 64 steps, so it is heard twice in the eight bars.
constexpr Song kChaseSong{
    50, Mode::Minor, {1, 1, 6, 5}, "........5--5--4-|5--3--1-........|........6--6--5-|7--5--2-........"};

constexpr Band kLoungeBand{.Tempo = 86,
                           .Swing = 0.25f,
                           .Bass = {RoundBass, 0.45f, -2, "1-----5-1--.3-5-"},
                           .Chords = {ElectricPiano, 0.14f, 0, "x-----x-----...."},
                           .Lead = {Flute, 0.22f, 1},
                           .Kick = "x......o..x.....",
                           .Snare = "....o.......o...",
                           .Hat = "x.o.x.oox.o.x.oo"};
// The position in the array is the take number. The recipe below reads its count from size(), so a
// song added here becomes a further take by itself.
constexpr std::array kLoungeSongs{Song{60,
                                       Mode::Major,
                                       {2, 5, 1, 6},
                                       "..4-6-8-6-----..|7-5-..2-4-----..|3-------..3-5-6-|5-3-1-------....|"
                                       "..4-6-8-9---8-6-|7-----5-..4-2---|3-5-7---5-------|6-----------...."},
                                  Song{58,
                                       Mode::Major,
                                       {4, 3, 2, 1},
                                       "8-----6-..5-6---|7-----5-3-----..|6-----4-..3-4-6-|5-----------....|"
                                       "8-----6-..8-9-8-|7---5---3---5---|4---6---2---3-2-|1-----------...."}};

// The chord pattern uses digits instead of 'x', so the notes come one at a time and climb past the
// octave. Over the second chord of the first song, 1358 gives notes 65, 69, 72 and 77.
constexpr Band kNightDriveBand{.Tempo = 112,
                               .Bass = {SynthBass, 0.4f, -2, "1-1-8-1-1-1-8-1-"},
                               .Chords = {Pluck, 0.17f, 0, "1358135813581353"},
                               .Lead = {Flute, 0.24f, 1},
                               .Kick = "x...x...x...x...",
                               .Snare = "....x.......x...",
                               .Hat = "..x...x...x...xo"};
// A tune may go past 8, which is the key's octave: in the second song 9 is degree 8, and the lead
// plays it as 55 + 2 + 24 = 81.
constexpr std::array kNightDriveSongs{Song{57,
                                           Mode::Minor,
                                           {1, 6, 4, 5},
                                           "1-----3-----5---|6-------5---3---|4-----6-----8---|7-------5-------|"
                                           "8-----7-----5---|6-----8-----6---|4-----3-----4---|5---------------"},
                                      Song{55,
                                           Mode::Minor,
                                           {1, 3, 7, 4},
                                           "5--5--3-5---8---|7--5--3-------..|4--4--2-4---7---|6-------4-----..|"
                                           "5--5--3-5---8---|7--8--7-5-----..|9---7---4---2---|1-------------.."}};

// The chords fall on steps 2, 6, 10, 14 and 15 counted from 0. Only the last of these is odd, so
// it is the only one that the swing delays.
constexpr Band kIslandBand{.Tempo = 104,
                           .Swing = 0.12f,
                           .Bass = {RoundBass, 0.45f, -2, "1--1--5-1--3--5-"},
                           .Chords = {Pluck, 0.1f, 0, "..x...x...x...xx"},
                           .Lead = {Marimba, 0.42f, 1},
                           .Kick = "x.......x.......",
                           .Snare = "...o..o....o..o.",
                           .Hat = "xoooxoooxoooxooo"};
// The tunes have no '-', so each note is asked to last one sixteenth, about 0.144 seconds.
// Marimba() adds 0.25 seconds, which lets the notes ring over the rests.
constexpr std::array kIslandSongs{Song{62,
                                       Mode::Major,
                                       {1, 4, 5, 4},
                                       "5..5..3.5.8.....|6..6..4.6.8.....|7..7..5.2.5.7.9.|8..6..4.........|"
                                       "3.5.8..8..5.3...|4.6.8..8..6.4...|5.7.9..7..5.2.3.|4..3..1........."},
                                  Song{60,
                                       Mode::Major,
                                       {1, 6, 2, 5},
                                       "1.3.5..3..5.8...|6..3..1.3.......|2.4.6..4..6.9...|7..5..2.5.......|"
                                       "8.8.5..8..5.3...|6.6.3..6..8.6...|4..6..4.2..4..2.|5..7..5........."}};

// Shared by all the tracks, so a change here moves the music as a whole against the other sounds.
constexpr float kMusicPeak = 0.4f;

// The recipes with several songs use take as an index without checking it, so Takes has to equal
// the size of the same array that the lambda reads.
constexpr auto kRecipes = std::to_array<Recipe>({
    {Sound::MenuMusic, kMusicPeak, [](int) { return Perform(kMenuBand, kMenuSong); }},
    {Sound::ChaseMusicLoop, kMusicPeak, [](int) { return PerformLoop(kChaseBand, kChaseSong); }},
    {Sound::LoungeMusic, kMusicPeak, [](int take) { return Perform(kLoungeBand, kLoungeSongs[take]); },
     kLoungeSongs.size()},
    {Sound::NightDriveMusic, kMusicPeak, [](int take) { return Perform(kNightDriveBand, kNightDriveSongs[take]); },
     kNightDriveSongs.size()},
    {Sound::IslandMusic, kMusicPeak, [](int take) { return Perform(kIslandBand, kIslandSongs[take]); },
     kIslandSongs.size()},
});

}  // namespace

std::span<const Recipe> MusicRecipes() {
    return kRecipes;
}

}  // namespace sample
