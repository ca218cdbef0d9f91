/*
 * Builds sound effects from sine tones, noise and filters, and lists them in a table. Thud, Burst
 * and Clang are the basic strokes; the functions after them mix these at given gains and delays
 * into whole effects. The take number shifts pitches and picks noise seeds, so that repeats of one
 * sound differ. ActionRecipes hands out the table, whose rows hold functions, so no sound is made
 * until a row's function is called.
 */
#include <array>

#include "sample/sounds/recipes.h"

namespace sample {

// The pitch falls to 45% of its start, 120 to 54 hertz for a footstep, and the decay scales with
// the length.
Signal Thud(float hertz, float seconds) {
    return Signal::Tone(Shape::Sine, seconds, {hertz, hertz * 0.45f}).Decay(seconds / 4);
}

// Filtering takes away much of the noise's level, so the peak is set last to make the gains used
// in mixes comparable.
Signal Burst(float hertz, float seconds, int seed) {
    return Signal::Noise(seconds, seed).BandPass(hertz, 0.9f).Decay(seconds / 4).Peak(1);
}

Signal Clang(float hertz, float seconds) {
    Signal sound;
    // The ratios are not whole numbers, which makes the tone ring like metal. Higher partials are
    // quieter and die sooner: at 2.14 the gain is about 0.47. Together the gains exceed 1, hence
    // the final Peak.
    for (const float ratio : {1.0f, 1.59f, 2.14f, 2.92f, 4.06f}) {
        sound.Add(Signal::Tone(Shape::Sine, seconds, hertz * ratio).Decay(seconds / (3 * ratio)), 1 / ratio);
    }
    return sound.Peak(1);
}

namespace {

/// Makes each take a little higher than the one before.
float Vary(float hertz, int take) {
    // Take 0 keeps the pitch; take 2 turns 120 into 141.6.
    return hertz * (1 + 0.09f * take);
}

// Swells instead of decaying, so it has no sharp attack.
Signal Whoosh(float seconds, Glide centre, int seed) {
    return Signal::Noise(seconds, seed).BandPass(centre, 1.6f).Swell().Peak(1);
}

// The filter closes to a tenth of its start, 6000 to 600 hertz for the pistol. Reverb follows
// Saturate so that the tail itself is not distorted.
Signal Shot(float crack, float boom, float seconds) {
    return Signal::Noise(seconds, 3)
        .LowPass({crack, crack / 10})
        .Decay(seconds / 6)
        .Peak(1)
        .Add(Thud(boom, seconds * 0.6f), 0.9f)
        .Saturate(2)
        .Reverb(0.5f, 0.25f);
}

/// A sung vowel: a buzz shaped by the two resonances of a mouth.
Signal Vowel(float seconds, Glide pitch, float low, float high) {
    const Signal buzz = Signal::Warble(Shape::Saw, seconds, pitch, 0.02f, 7);
    // Each filter gets its own copy of the buzz, so the second resonance is not cut from the
    // first.
    return Signal(buzz).BandPass(low, 5).Add(Signal(buzz).BandPass(high, 7), 0.5f).FadeIn(0.02f).FadeOut(seconds / 2);
}

Signal Footstep(int take) {
    // The last burst comes 35 milliseconds later; its seed is moved by 4 so that takes 0 to 3 do
    // not reuse a seed.
    return Thud(Vary(120, take), 0.07f)
        .Add(Burst(Vary(700, take), 0.06f, take), 0.5f)
        .Add(Burst(1900, 0.05f, take + 4), 0.15f, 0.035f);
}

Signal Splash(int take) {
    Signal sound = Signal::Noise(0.7f, take).BandPass({900, 2800}, 0.7f).FadeIn(0.03f).Decay(0.16f).Peak(1);
    for (int bubble = 0; bubble < 5; ++bubble) {
        // The product modulo 5 gives 0, 3, 1, 4, 2, so the bubbles jump in pitch instead of
        // climbing.
        const float hertz = Vary(380 + 130 * (bubble * 3 % 5), take);
        sound.Add(Signal::Tone(Shape::Sine, 0.06f, {hertz, hertz * 1.7f}).Decay(0.02f), 0.3f, 0.08f + 0.07f * bubble);
    }
    return sound;
}

Signal Chatter(int take) {
    constexpr std::array<std::array<float, 2>, 4> kVowels{{{700, 1200}, {400, 2000}, {480, 850}, {560, 1750}}};
    Signal sound;
    for (int syllable = 0; syllable < 3 + take % 2; ++syllable) {
        // Steps through the vowels differently by take: take 0 uses 0, 1, 2 and take 2 uses 2, 1,
        // 0.
        const auto [low, high] = kVowels[(syllable * (take + 1) + take) % kVowels.size()];
        const float pitch = Vary(140, take * 2) * (1.1f - 0.07f * syllable);
        // Syllables last 0.13 seconds and start 0.14 apart, so they do not overlap.
        sound.Add(Vowel(0.13f, {pitch * 1.06f, pitch}, low, high), 1, 0.14f * syllable);
    }
    return sound;
}

// The burst keeps its 0.07 seconds whatever the blow's length.
Signal Blow(float hertz, float seconds, int take) {
    return Thud(Vary(hertz, take), seconds).Add(Burst(Vary(1100, take), 0.07f, take), 0.6f).Saturate(1.8f);
}

// Two clicks with a slide between them, then a metallic ring, over half a second.
Signal Reload(int) {
    return Burst(2400, 0.04f, 1)
        .Add(Whoosh(0.14f, {1200, 2200}, 2), 0.25f, 0.1f)
        .Add(Burst(1500, 0.05f, 3), 1, 0.32f)
        .Add(Clang(1250, 0.08f), 0.5f, 0.42f);
}

Signal Explosion(int take) {
    return Signal::Noise(1.8f, take)
        .LowPass({Vary(1900, take), 70})
        .Decay(0.45f)
        .Peak(1)
        .Add(Thud(Vary(75, take), 0.9f), 0.9f)
        .Saturate(2.2f)
        .Reverb(0.8f, 0.3f);
}

Signal Fire(int) {
    // The noise is longer than the loop, 2.3 seconds against 2, as in the other loops here; keep
    // such a margin when changing either.
    Signal sound = Signal::Noise(2.3f, 5).LowPass(420).Pulse(0.3f, 3).Peak(1);
    for (int spark = 0; spark < 17; ++spark) {
        // Squares modulo 101 scatter the sparks: the first four start at 0, 0.133, 0.532 and 1.197
        // seconds. None starts after 1.9, so all end within the loop.
        sound.Add(Burst(1800 + 230 * (spark % 7), 0.015f, spark), 0.45f, 0.019f * (spark * spark * 7 % 101));
    }
    return sound.Loop(2);
}

Signal Transformation(int) {
    // The peak of 0.7 leaves room for the clangs; the closing thud runs past the sweep, to 1.25
    // seconds.
    Signal sound = Signal::Tone(Shape::Saw, 1, {90, 420}).BandPass({400, 1600}, 2).Pulse(0.8f, 17).Swell().Peak(0.7f);
    for (int joint = 0; joint < 5; ++joint) sound.Add(Clang(Vary(330, joint * 2), 0.15f), 0.5f, 0.17f * joint);
    return sound.Add(Thud(95, 0.35f), 1, 0.9f);
}

// A row's last number is its count of takes; rows without one use Recipe's default. Lambdas here
// must capture nothing.
constexpr auto kRecipes = std::to_array<Recipe>({
    {Sound::Footstep, 0.22f, Footstep, 4},
    {Sound::Splash, 0.4f, Splash, 2},
    {Sound::Swim, 0.2f,
     [](int take) {
         return Whoosh(0.6f, {500, 1500}, take).Pulse(0.4f, 13);
     },
     2},
    {Sound::Landing, 0.35f, [](int) { return Thud(115, 0.14f).Add(Burst(600, 0.1f, 1), 0.5f); }},
    {Sound::HardLanding, 0.65f, [](int) { return Thud(90, 0.4f).Add(Burst(420, 0.35f, 2), 0.7f).Saturate(1.6f); }},
    {Sound::Grunt, 0.35f,
     [](int take) {
         return Vowel(0.2f, {Vary(150, take), 95}, 560, 1050);
     },
     3},
    {Sound::Scream, 0.3f,
     [](int take) {
         return Vowel(0.55f, {Vary(400, take * 2), 270}, 820, 1250);
     },
     2},
    {Sound::Chatter, 0.25f, Chatter, 4},
    {Sound::WindLoop, 0.35f, [](int) { return Signal::Noise(3.4f, 7).BandPass(480, 1).Pulse(0.3f, 1).Loop(3); }},

    {Sound::Swing, 0.25f,
     [](int take) {
         return Whoosh(0.2f, {Vary(450, take), 1700}, take);
     },
     2},
    {Sound::Punch, 0.55f, [](int take) { return Blow(170, 0.14f, take); }, 3},
    {Sound::Kick, 0.65f, [](int take) { return Blow(125, 0.22f, take); }, 2},
    {Sound::BladeHit, 0.45f, [](int) { return Blow(200, 0.1f, 0).Add(Clang(1500, 0.25f), 0.4f); }},
    {Sound::MetalHit, 0.5f, [](int take) { return Clang(Vary(290, take), 0.4f).Add(Blow(140, 0.12f, take), 0.8f); }, 2},
    {Sound::WoodHit, 0.5f, [](int take) { return Clang(Vary(230, take), 0.11f).Add(Burst(800, 0.08f, take), 0.6f); },
     2},
    {Sound::BulletHit, 0.3f, [](int take) { return Burst(Vary(1500, take), 0.06f, take).Add(Thud(230, 0.06f)); }, 2},
    {Sound::Ricochet, 0.2f,
     [](int) {
         return Signal::Tone(Shape::Sine, 0.25f, {2700, 1100}).Decay(0.07f).Add(Burst(2500, 0.03f, 1));
     }},

    {Sound::PistolShot, 0.55f, [](int) { return Shot(6000, 210, 0.22f); }},
    {Sound::RifleShot, 0.5f, [](int) { return Shot(5000, 165, 0.17f); }},
    {Sound::ShotgunShot, 0.7f, [](int) { return Shot(3800, 120, 0.45f); }},
    {Sound::SniperShot, 0.7f, [](int) { return Shot(7500, 140, 0.6f); }},
    {Sound::CannonShot, 0.8f, [](int) { return Shot(2200, 75, 1); }},
    {Sound::RocketLaunch, 0.6f,
     [](int) {
         return Shot(1800, 110, 0.3f).Add(Whoosh(0.8f, {500, 2000}, 4), 0.7f);
     }},
    {Sound::LaserShot, 0.35f,
     [](int) {
         return Signal::Tone(Shape::Triangle, 0.22f, {1700, 260}).Decay(0.08f).Reverb(0.3f, 0.3f);
     }},
    {Sound::Reload, 0.3f, Reload},
    {Sound::EmptyClick, 0.22f, [](int) { return Burst(2200, 0.025f, 1).Add(Clang(1400, 0.04f), 0.4f); }},

    {Sound::Explosion, 0.85f, Explosion, 3},
    {Sound::FireLoop, 0.35f, Fire},
    {Sound::BeamLoop, 0.3f,
     [](int) { return Signal::Warble(Shape::Saw, 1.2f, 220, 0.03f, 12).BandPass(900, 1.5f).Loop(1); }},
    {Sound::RopeShot, 0.35f,
     [](int) {
         return Whoosh(0.28f, {3200, 800}, 6).Add(Thud(320, 0.06f), 0.7f);
     }},
    {Sound::Charge, 0.35f,
     [](int) {
         return Signal::Warble(Shape::Triangle, 1.1f, {140, 760}, 0.05f, 15).FadeIn(0.7f).FadeOut(0.12f);
     }},
    {Sound::Slam, 0.85f, [](int) { return Shot(900, 65, 1.1f); }},
    {Sound::Transformation, 0.55f, Transformation},
    {Sound::MechStep, 0.55f, [](int) { return Thud(80, 0.35f).Add(Clang(170, 0.3f), 0.4f); }},
});

}  // namespace

// The span points into a static table, so it stays valid and copies nothing.
std::span<const Recipe> ActionRecipes() {
    return kRecipes;
}

}  // namespace sample
