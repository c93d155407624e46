#pragma once
// Small building blocks of the synthesiser.
#include "sound/sounds.h"

#include <cmath>
#include <cstdint>

namespace sound {

constexpr float twoPi = 6.28318530718f;

inline int samplesFor(float seconds) {
    return int(seconds * float(sampleRate) + 0.5f);
}

// Exponential decay with time constant tau after a short linear attack.
inline float pluck(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// White noise from a fixed seed, so every build makes the same clips.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state;
};

// Second-order filter (band-pass or low-pass) whose cut-off may change per sample.
class Biquad {
  public:
    void bandPass(float hz, float q);
    void lowPass(float hz, float q);
    float process(float x);

  private:
    void set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Scales a clip to a peak level and fades its last milliseconds to exact silence.
void finish(Samples& s, float peak, float fadeOutSeconds = 0.01f);

} // namespace sound
