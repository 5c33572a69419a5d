/*
 * Mixes oscillators and filtered noise into one mono buffer of doubles and converts it to 16-bit
 * samples. Tone and Noise shape each sample with EnvelopeAt and hand it to Add, which sums it into
 * the buffer, so layers may overlap freely. Level belongs after the last layer and before Pcm16,
 * which clamps whatever exceeds full scale. The noise state carries over between calls, so
 * reordering Noise calls changes the exact samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            // Rises from -1 at 0 to 1 at 0.5 and falls back, crossing zero at 0.25 and 0.75.
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::SoftSquare:
            // A few odd harmonics only: the body of a square without its buzz.
            return (std::sin(kTwoPi * p) + std::sin(3 * kTwoPi * p) / 3.0 +
                    std::sin(5 * kTwoPi * p) / 5.0) *
                   0.8;
    }
    return 0.0;
}
}  // namespace

double Midi(int note) {
    // Note 69 is 440 Hz and twelve notes double the frequency, so 81 gives 880.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Synth::Synth(int sampleRate, double seconds)
    : rate_(sampleRate), samples_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0) {}

double Synth::EnvelopeAt(const Envelope& env, double t, double length) const {
    double level = 1.0;
    if (t < env.attack) {
        level = t / env.attack;
    } else if (env.decay > 0.0) {
        // With no decay the level stays at 1 after the attack. The release below multiplies
        // whatever level is left, reaching zero at `length`.
        level = std::exp(-(t - env.attack) / env.decay);
    }
    const double untilEnd = length - t;
    if (untilEnd < env.release) level *= std::max(0.0, untilEnd / env.release);
    return level;
}

void Synth::Add(long index, double value, bool wrap) {
    const long n = static_cast<long>(samples_.size());
    // The remainder of a negative number is negative in C++, hence the second step: with n = 100,
    // -3 becomes 97 and 105 becomes 5.
    if (wrap) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) samples_[static_cast<size_t>(index)] += value;
}

void Synth::Tone(double start, double length, Wave wave, double f0, double f1, double amp,
                 Envelope env, double vibrato, bool wrap) {
    if (!wrap) length = std::min(length, seconds() - start);  // fade out at the clip's end
    const long first = std::lround(start * rate_);
    const long count = std::lround(length * rate_);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The glide is even in pitch, not in hertz: from 400 to 1600 it passes 800 halfway. Both
        // ends must be above zero.
        double f = f0 * std::pow(f1 / f0, t / length);
        if (vibrato > 0.0) f *= std::pow(2.0, vibrato * std::sin(kTwoPi * 5.5 * t) / 12.0);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += f / rate_;
        Add(first + i, amp * EnvelopeAt(env, t, length) * Oscillator(wave, phase), wrap);
    }
}

void Synth::Noise(double start, double length, double cornerFrom, double cornerTo, double amp,
                  Envelope env, double highpass, bool wrap) {
    if (!wrap) length = std::min(length, seconds() - start);
    const long first = std::lround(start * rate_);
    const long count = std::lround(length * rate_);
    double low = 0.0, rumble = 0.0;
    const double hpAlpha = highpass > 0.0 ? 1.0 - std::exp(-kTwoPi * highpass / rate_) : 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Xorshift generator: a state of zero would stay zero, so it must start from something
        // else.
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        const double white = static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
        const double corner = cornerFrom * std::pow(cornerTo / cornerFrom, t / length);
        // One-pole low-pass whose step depends on the corner: 2000 Hz at a rate of 22050 moves
        // about 0.43 of the way to the new value.
        low += (1.0 - std::exp(-kTwoPi * corner / rate_)) * (white - low);
        double out = low;
        if (highpass > 0.0) {
            // A second, slower low-pass follows the deep part, and subtracting it leaves what lies
            // above the high-pass corner.
            rumble += hpAlpha * (low - rumble);
            out = low - rumble;
        }
        Add(first + i, amp * EnvelopeAt(env, t, length) * out, wrap);
    }
}

void Synth::Level(double peak) {
    double max = 0.0;
    for (double s : samples_) max = std::max(max, std::abs(s));
    // A silent clip has no peak to scale from, and dividing by it would fill the buffer with
    // invalid values.
    if (max <= 0.0) return;
    const double gain = peak / max;
    for (double& s : samples_) s *= gain;
}

std::vector<int16_t> Synth::Pcm16() const {
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](double s) {
        // Clamping comes before the cast because a value beyond the 16-bit range would not survive
        // it.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    });
    return pcm;
}

}  // namespace soundgen
