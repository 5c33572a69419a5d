#pragma once
// A tiny additive synthesiser: clips are built by mixing enveloped voices into a
// buffer, then levelled to a gentle peak. Everything is deterministic, so a rebuild
// writes the same files.

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, SoftSquare };

// Attack rises linearly; after it the voice decays exponentially with time constant
// `decay` seconds (0 = hold); the last `release` seconds fade to silence so no clip clicks.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.01;
};

class Synth {
  public:
    explicit Synth(int sampleRate, double seconds);

    int sampleRate() const { return rate_; }
    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }

    // A pitched voice gliding exponentially from f0 to f1 Hz; `vibrato` is a depth in
    // semitones at 5.5 Hz. With `wrap` the voice's tail continues at the buffer's start,
    // which keeps a looping clip seamless.
    void Tone(double start, double length, Wave wave, double f0, double f1, double amp,
              Envelope env, double vibrato = 0.0, bool wrap = false);

    // Noise through a one-pole low-pass whose corner moves from lo to hi Hz; `highpass`
    // removes the rumble below a corner (0 = none).
    void Noise(double start, double length, double cornerFrom, double cornerTo, double amp,
               Envelope env, double highpass = 0.0, bool wrap = false);

    // Scales the mix to the given peak (0..1).
    void Level(double peak);

    std::vector<int16_t> Pcm16() const;

  private:
    double EnvelopeAt(const Envelope& env, double t, double length) const;
    void Add(long index, double value, bool wrap);

    int rate_;
    std::vector<double> samples_;
    uint32_t noiseState_ = 0x9e3779b9u;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Midi(int note);

}  // namespace soundgen
