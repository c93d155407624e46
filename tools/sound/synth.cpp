/*
 * Filters a signal one sample at a time and gives a clip its final level and ending. The band-pass
 * and low-pass setups pass through set, which divides by a0 so that process needs no division.
 * They leave the past inputs and outputs alone, so the cut-off can move mid-signal.
 */
#include "sound/synth.h"

#include <algorithm>

namespace sound {

void Biquad::set(float nb0, float nb1, float nb2, float a0, float na1, float na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

void Biquad::bandPass(float hz, float q) {
    float w = twoPi * hz / float(sampleRate);
    float alpha = std::sin(w) / (2 * q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void Biquad::lowPass(float hz, float q) {
    float w = twoPi * hz / float(sampleRate);
    float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void finish(Samples& s, float peak, float fadeOutSeconds) {
    float top = 0;
    for (float v : s)
        top = std::max(top, std::fabs(v));
    if (top > 0)
        for (float& v : s)
            v *= peak / top;
    // The default 0.01 s is 441 samples. Gain is counted back from 0 at the last sample, and a
    // shorter clip fades over its whole length.
    int fade = std::min(int(s.size()), samplesFor(fadeOutSeconds));
    for (int i = 0; i < fade; ++i) {
        float g = float(i) / float(fade);
        s[s.size() - 1 - std::size_t(i)] *= g * g;
    }
    if (!s.empty()) {
        s.front() = 0;
        s.back() = 0;
    }
}

} // namespace sound
