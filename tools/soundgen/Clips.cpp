/*
 * Builds the game's sounds from tones and filtered noise. A builder makes a Synth of fixed length,
 * mixes its layers in at given start times, and returns it through Finish, which scales the
 * loudest sample to a set peak; the amplitudes inside a builder therefore matter only relative to
 * each other. Times are in seconds and pitches in hertz, with Midi converting note numbers. The
 * table at the end pairs names with builders, and nothing is synthesized until a caller runs
 * `build`.
 */
#include "Clips.h"

#include <array>

namespace soundgen {

namespace {

// Full scale is 1.0, where Pcm16 starts to clip, so peaks passed to Finish should stay below that.
constexpr double kEffectPeak = 0.7;

// A struck, quickly fading note: the building block of chimes and plucks.
Envelope Pluck(double decay) {
    // The 4 ms attack and 20 ms release avoid clicks at the ends. `decay` is a time constant: that
    // long after the attack the level is down to about 37%.
    return Envelope{0.004, decay, 0.02};
}

Synth Finish(Synth s, double peak = kEffectPeak) {
    // Levelling has to follow the last layer, since anything mixed in later could push the clip
    // past its peak.
    s.Level(peak);
    return s;
}

// Bell-like note: a fundamental and two soft partials.
void Chime(Synth& s, double at, double f, double amp, double decay) {
    // All three partials last five of their own time constants, by which point they have faded to
    // under 1%. Higher partials die sooner, and 3.01 instead of 3 puts the top one slightly out of
    // tune, as in a real bell.
    s.Tone(at, decay * 5, Wave::Sine, f, f, amp, Pluck(decay));
    s.Tone(at, decay * 3, Wave::Sine, f * 2.0, f * 2.0, amp * 0.3, Pluck(decay * 0.6));
    s.Tone(at, decay * 2, Wave::Sine, f * 3.01, f * 3.01, amp * 0.12, Pluck(decay * 0.4));
}

Synth ButtonClick() {
    Synth s(kSampleRate, 0.09);
    s.Tone(0, 0.08, Wave::Sine, 1300, 700, 1.0, Pluck(0.018));
    s.Tone(0, 0.03, Wave::Triangle, 2600, 2000, 0.15, Pluck(0.006));
    return Finish(s, 0.55);
}

Synth FrozenBroken() {
    Synth s(kSampleRate, 0.6);
    // The noise is low-passed at a corner gliding from 4500 to 2000 Hz, and the final argument
    // takes out what lies below 1200 Hz.
    s.Noise(0, 0.35, 4500, 2000, 0.45, Pluck(0.06), 1200);
    const double pings[] = {2637, 3136, 2794, 3520, 2349};
    // The pitches jump up and down and start 45 ms apart, so they scatter like shards instead of
    // forming a scale.
    for (int i = 0; i < 5; ++i) Chime(s, 0.015 + i * 0.045, pings[i], 0.35, 0.05);
    return Finish(s);
}

Synth FrozenTimer() {
    Synth s(kSampleRate, 1.0);
    const int notes[] = {96, 91, 88, 84, 79};  // a falling C major shimmer
    // The last note starts at 0.36 and would ring for 0.7 seconds, past the one-second clip; Tone
    // shortens it and fades it out at the end.
    for (int i = 0; i < 5; ++i) Chime(s, i * 0.09, Midi(notes[i]), 0.4, 0.14);
    s.Noise(0, 0.9, 5000, 1500, 0.12, Envelope{0.2, 0.3, 0.2}, 2000);
    return Finish(s);
}

Synth Scissors() {
    Synth s(kSampleRate, 0.3);
    // Two snips 130 ms apart, each a burst of noise with a short metallic ring 5 ms behind it.
    for (double at : {0.0, 0.13}) {
        s.Noise(at, 0.05, 4500, 3000, 0.6, Pluck(0.012), 1800);
        s.Tone(at + 0.005, 0.08, Wave::Sine, 3400, 3000, 0.25, Pluck(0.02));
    }
    return Finish(s, 0.6);
}

Synth Vacuum() {
    Synth s(kSampleRate, 1.0);
    // A decay of 0 holds the level steady between attack and release: the noise swells for 0.25
    // seconds, holds, and fades over the last 0.25.
    s.Noise(0, 1.0, 300, 3500, 0.9, Envelope{0.25, 0.0, 0.25}, 150);
    s.Tone(0, 1.0, Wave::Triangle, 160, 520, 0.25, Envelope{0.2, 0.0, 0.3});
    return Finish(s, 0.6);
}

Synth Explosion(double length, double body) {
    Synth s(kSampleRate, length);
    s.Tone(0, length, Wave::Sine, 110, 38, 1.0, Envelope{0.003, body, 0.1});
    // The noise fades at 0.6 of the tone's time constant, so the low thump outlasts the blast:
    // 0.132 against 0.22 seconds for Boom.
    s.Noise(0, length, 1800, 200, 0.9, Envelope{0.002, body * 0.6, 0.1});
    s.Noise(0, 0.08, 4000, 2000, 0.25, Pluck(0.02), 800);
    return Finish(s, 0.75);
}

Synth Boom() {
    return Explosion(0.8, 0.22);
}
Synth MissileBoom() {
    return Explosion(0.55, 0.13);
}

Synth BoxUp() {
    Synth s(kSampleRate, 0.12);
    // The pitch rises here and falls in BoxDown, which makes the two a matching pair. The triangle
    // layer is the same glide an octave higher.
    s.Tone(0, 0.11, Wave::Sine, 480, 820, 1.0, Envelope{0.004, 0.045, 0.02});
    s.Tone(0, 0.08, Wave::Triangle, 960, 1640, 0.12, Pluck(0.02));
    return Finish(s, 0.5);
}

Synth BoxDown() {
    Synth s(kSampleRate, 0.12);
    s.Tone(0, 0.11, Wave::Sine, 760, 420, 1.0, Envelope{0.004, 0.045, 0.02});
    return Finish(s, 0.5);
}

Synth BoxBroken() {
    Synth s(kSampleRate, 0.35);
    s.Tone(0, 0.2, Wave::Sine, 700, 1500, 1.0, Pluck(0.06));
    s.Tone(0.03, 0.25, Wave::Triangle, 1400, 2200, 0.25, Pluck(0.05));
    s.Noise(0, 0.04, 6000, 3000, 0.3, Pluck(0.01), 1500);
    Chime(s, 0.06, Midi(88), 0.25, 0.05);
    return Finish(s, 0.6);
}

Synth LinkBroken() {
    Synth s(kSampleRate, 0.45);
    s.Noise(0, 0.03, 5000, 3500, 0.5, Pluck(0.008), 2000);
    // The two rings are not in a whole-number ratio, which gives the metallic colour. A third,
    // lower one follows at 0.09 seconds.
    s.Tone(0.005, 0.4, Wave::Sine, 1870, 1850, 0.5, Pluck(0.07));
    s.Tone(0.005, 0.3, Wave::Sine, 2790, 2770, 0.35, Pluck(0.05));
    s.Tone(0.09, 0.3, Wave::Sine, 1560, 1540, 0.3, Pluck(0.06));
    return Finish(s, 0.6);
}

Synth DoorMove() {
    Synth s(kSampleRate, 0.5);
    s.Noise(0, 0.4, 500, 900, 0.8, Envelope{0.08, 0.0, 0.12}, 120);
    // The thud starts at 0.36, while the sliding noise is still in its release, so no gap opens
    // between movement and stop.
    s.Tone(0.36, 0.12, Wave::Sine, 160, 90, 0.7, Pluck(0.04));
    return Finish(s, 0.55);
}

Synth BuySuccess() {
    Synth s(kSampleRate, 1.2);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        s.Tone(i * 0.09, 0.5, Wave::Triangle, Midi(notes[i]), Midi(notes[i]), 0.5, Pluck(0.14));
    }
    // The run's notes start every 0.09 seconds, so 0.36 is the next step, where the held chord and
    // these sparkles enter together. The notes go 96, 99, 102 and then repeat.
    for (int i = 0; i < 6; ++i) Chime(s, 0.36 + i * 0.06, Midi(96 + (i % 3) * 3), 0.12, 0.08);
    for (int n : {72, 76, 79}) s.Tone(0.36, 0.8, Wave::Sine, Midi(n), Midi(n), 0.2, Pluck(0.3));
    return Finish(s);
}

Synth Key() {
    Synth s(kSampleRate, 0.6);
    for (double at : {0.0, 0.08}) {
        s.Noise(at, 0.03, 4500, 3000, 0.35, Pluck(0.008), 1800);
        s.Tone(at, 0.06, Wave::Sine, 2400, 2200, 0.3, Pluck(0.012));
    }
    // The chime follows the two clicks, starting one more 0.08 second step after the second.
    Chime(s, 0.16, Midi(91), 0.45, 0.1);
    return Finish(s, 0.6);
}

Synth Hammer() {
    Synth s(kSampleRate, 0.4);
    s.Tone(0, 0.35, Wave::Sine, 190, 60, 1.0, Envelope{0.002, 0.07, 0.05});
    s.Noise(0, 0.06, 2500, 800, 0.5, Pluck(0.015));
    s.Tone(0, 0.1, Wave::Triangle, 900, 500, 0.2, Pluck(0.02));
    return Finish(s, 0.7);
}

Synth MissileFly() {
    Synth s(kSampleRate, 0.6);
    s.Tone(0, 0.6, Wave::Sine, 700, 1600, 0.45, Envelope{0.05, 0.0, 0.12});
    s.Noise(0, 0.6, 1500, 4500, 0.5, Envelope{0.08, 0.0, 0.15}, 900);
    return Finish(s, 0.5);
}

Synth Win() {
    Synth s(kSampleRate, 2.0);
    const int run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        s.Tone(i * 0.11, 0.4, Wave::SoftSquare, Midi(run[i]), Midi(run[i]), 0.3, Pluck(0.12));
    }
    // The chord comes just after the five-note run, whose last note starts at 0.44. Lasting 1.35
    // seconds, it ends at 1.95, inside the two-second clip.
    const double chord = 0.6;
    for (int n : {72, 76, 79, 84}) {
        s.Tone(chord, 1.35, Wave::Triangle, Midi(n), Midi(n), 0.3, Envelope{0.01, 0.5, 0.2}, 0.08);
    }
    s.Tone(chord, 1.35, Wave::Sine, Midi(48), Midi(48), 0.45, Envelope{0.01, 0.6, 0.2});
    // Eight sparkles climb 96, 98, 100, 102 twice over the held chord.
    for (int i = 0; i < 8; ++i) Chime(s, chord + i * 0.07, Midi(96 + (i % 4) * 2), 0.1, 0.08);
    return Finish(s);
}

Synth Fail() {
    Synth s(kSampleRate, 1.6);
    const int fall[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double len = i == 3 ? 0.8 : 0.3;
        // The fourth note is the long one: it sags by 3%, about half a semitone, and wavers by a
        // quarter of a semitone. The bass below enters with it at 3 * 0.26 = 0.78.
        s.Tone(i * 0.26, len, Wave::Triangle, Midi(fall[i]), Midi(fall[i]) * (i == 3 ? 0.97 : 1),
               0.5, Envelope{0.01, i == 3 ? 0.4 : 0.2, 0.1}, i == 3 ? 0.25 : 0.0);
    }
    s.Tone(0.78, 0.8, Wave::Sine, Midi(40), Midi(40), 0.35, Envelope{0.02, 0.4, 0.2});
    return Finish(s, 0.6);
}

Synth GetCoin() {
    Synth s(kSampleRate, 0.45);
    s.Tone(0, 0.08, Wave::SoftSquare, Midi(83), Midi(83), 0.35, Envelope{0.002, 0.0, 0.01});
    // The second note starts 10 ms before the first ends, exactly over its release, so the two
    // cross without a gap.
    s.Tone(0.07, 0.38, Wave::SoftSquare, Midi(88), Midi(88), 0.35, Pluck(0.12));
    Chime(s, 0.07, Midi(100), 0.08, 0.05);
    return Finish(s, 0.55);
}

Synth WoodBroken() {
    Synth s(kSampleRate, 0.45);
    s.Noise(0, 0.2, 2200, 500, 0.8, Pluck(0.04), 200);
    s.Tone(0, 0.2, Wave::Sine, 420, 380, 0.6, Pluck(0.035));
    s.Tone(0, 0.15, Wave::Sine, 640, 600, 0.4, Pluck(0.025));
    // A second, softer crack 70 ms after the first makes the wood sound as if it splits in two
    // stages.
    s.Noise(0.07, 0.15, 1800, 500, 0.5, Pluck(0.03), 200);
    s.Tone(0.07, 0.15, Wave::Sine, 520, 480, 0.35, Pluck(0.03));
    return Finish(s, 0.65);
}

// Eight bars of a light loop in C major at 112 beats a minute: bass on the beats, soft
// chord pads, a pentatonic tune and brushed off-beats. Tails wrap around the end so the
// loop has no seam.
Synth BgmGame() {
    constexpr double kBeat = 60.0 / 112.0;
    constexpr int kBars = 8;
    // Thirty-two beats at this tempo come to exactly 378000 samples, so the loop length needs no
    // rounding and the beat stays even across the seam.
    Synth s(kSampleRate, kBars * 4 * kBeat);
    const int roots[] = {48, 45, 41, 43, 48, 45, 41, 43};  // C Am F G
    const int chords[][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67},
                             {60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67}};
    // The tune as (beat offset within the bar, note, length in beats); 0 note = rest.
    struct Note {
        double beat;
        int note;
        double len;
    };
    // Rows have five slots; bars with fewer notes are filled up with zero notes, which the loop
    // below skips.
    const std::array<std::array<Note, 5>, kBars> tune = {{
        {{{0, 76, 1}, {1, 79, 1}, {2, 81, 0.5}, {2.5, 79, 0.5}, {3, 76, 1}}},
        {{{0, 74, 1}, {1, 72, 1}, {2, 74, 1}, {3, 76, 1}, {0, 0, 0}}},
        {{{0, 72, 1.5}, {1.5, 74, 0.5}, {2, 76, 1}, {3, 79, 1}, {0, 0, 0}}},
        {{{0, 81, 1}, {1, 79, 1}, {2, 74, 2}, {0, 0, 0}, {0, 0, 0}}},
        {{{0, 76, 1}, {1, 79, 1}, {2, 84, 0.5}, {2.5, 81, 0.5}, {3, 79, 1}}},
        {{{0, 76, 1}, {1, 74, 0.5}, {1.5, 72, 0.5}, {2, 74, 1}, {3, 76, 1}}},
        {{{0, 72, 1}, {1, 76, 1}, {2, 79, 1}, {3, 81, 1}, {0, 0, 0}}},
        {{{0, 79, 1}, {1, 74, 1}, {2, 72, 2}, {0, 0, 0}, {0, 0, 0}}},
    }};
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * 4 * kBeat;
        for (int beat = 0; beat < 4; ++beat) {
            // The third beat plays the fifth above the root, for example 55 over 48, so the bass
            // moves within the bar.
            const int root = roots[bar] + (beat == 2 ? 7 : 0);
            s.Tone(t0 + beat * kBeat, kBeat * 0.95, Wave::Triangle, Midi(root), Midi(root), 0.32,
                   Pluck(0.22), 0.0, true);
            s.Noise(t0 + (beat + 0.5) * kBeat, 0.06, 9000, 6000, 0.05, Pluck(0.015), 5000, true);
        }
        for (int n : chords[bar]) {
            // The pad spans the whole bar, fading in over 0.3 seconds and out over 0.5, which
            // softens the chord changes.
            s.Tone(t0, 4 * kBeat, Wave::Sine, Midi(n), Midi(n), 0.09, Envelope{0.3, 0.0, 0.5}, 0.05,
                   true);
        }
        for (const Note& note : tune[bar]) {
            if (note.note == 0) continue;
            const double at = t0 + note.beat * kBeat;
            // The extra 0.15 seconds lets a note ring into the next. After the last bar this tail
            // runs past the end and, with wrap on, lands at the start of the loop.
            const double len = note.len * kBeat + 0.15;
            s.Tone(at, len, Wave::Triangle, Midi(note.note), Midi(note.note), 0.26, Pluck(0.35),
                   0.06, true);
            // A quiet sine an octave above brightens the tune.
            s.Tone(at, len, Wave::Sine, Midi(note.note + 12), Midi(note.note + 12), 0.05,
                   Pluck(0.2), 0.0, true);
        }
    }
    return Finish(s, 0.5);
}

// A new sound needs its builder and an entry here; callers see only this table.
constexpr std::array kClips = {
    Clip{"fx_BgmGame", BgmGame},
    Clip{"fx_ButtonClick", ButtonClick},
    Clip{"fx_FrozenBroken", FrozenBroken},
    Clip{"fx_FrozenTimer", FrozenTimer},
    Clip{"fx_Scissors", Scissors},
    Clip{"fx_Vacuum", Vacuum},
    Clip{"fx_Boom", Boom},
    Clip{"fx_BoxUp", BoxUp},
    Clip{"fx_BoxDown", BoxDown},
    Clip{"fx_BoxBroken", BoxBroken},
    Clip{"fx_LinkBroken", LinkBroken},
    Clip{"fx_DoorMove", DoorMove},
    Clip{"fx_BuySuccess", BuySuccess},
    Clip{"fx_Key", Key},
    Clip{"fx_Hammer", Hammer},
    Clip{"fx_MissileBoom", MissileBoom},
    Clip{"fx_MissileFly", MissileFly},
    Clip{"fx_Win", Win},
    Clip{"fx_Fail", Fail},
    Clip{"fx_GetCoin", GetCoin},
    Clip{"fx_WoodBroken", WoodBroken},
};

}  // namespace

std::span<const Clip> AllClips() {
    // The span points at static data, so it stays valid for the whole run.
    return kClips;
}

}  // namespace soundgen
