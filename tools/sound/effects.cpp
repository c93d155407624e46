// The six short effects. Every one starts from silence with a short attack and fades out to
// silence, so nothing clicks however they overlap.
#include "sound/synth.h"

#include <cmath>

namespace sound {

namespace {

// The sine is zero at t = 0, so a tone begins without a jump.
float tone(float t, float hz) {
    return std::sin(twoPi * hz * t);
}

} // namespace

Samples click() {
    Samples s(std::size_t(samplesFor(0.08f)));
    Noise noise(11);
    Biquad body;
    body.bandPass(1800, 2.5f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // The higher partial is quieter and dies sooner, 0.008 against 0.018, so the click starts
        // bright and ends duller.
        float wood = 0.7f * tone(t, 1250) * pluck(t, 0.0015f, 0.018f) +
                     0.35f * tone(t, 2630) * pluck(t, 0.001f, 0.008f);
        // The filter carries its state from sample to sample, so it is declared outside the loop
        // and must be fed once per sample, in order.
        float knock = body.process(noise.next()) * pluck(t, 0.0008f, 0.004f);
        s[i] = wood + 0.8f * knock;
    }
    finish(s, 0.5f);
    return s;
}

Samples pieceTurn() {
    const float length = 0.26f;
    Samples s(std::size_t(samplesFor(length)));
    Noise noise(23);
    Biquad air, soft;
    soft.lowPass(4000, 0.7f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // Position in the sound from 0 to 1. It drives both the filter's centre, which goes from
        // 500 Hz up to 2000 Hz halfway and back, and the loudness.
        float x = t / length;
        // The pitch of the air rises and falls like something swept past the ear.
        air.bandPass(500.0f + 1500.0f * std::sin(x * 3.14159f), 1.4f);
        float env = std::sin(x * 3.14159f);
        // The squared sine is 0 at the ends, 0.5 at a quarter and 1 in the middle, giving a
        // gentler start and end than the sine alone.
        s[i] = soft.process(air.process(noise.next())) * env * env;
    }
    finish(s, 0.35f);
    return s;
}

Samples pieceInPlace() {
    Samples s(std::size_t(samplesFor(0.22f)));
    Noise noise(37);
    Biquad tap;
    tap.bandPass(2500, 1.5f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // A hollow wooden "tock": a falling fundamental, a fifth above it and a soft thump.
        float phase = twoPi * (420.0f * t + 80.0f * 0.02f * (1 - std::exp(-t / 0.02f)));
        // The phase is the integral of a pitch of 420 + 80 * exp(-t / 0.02) Hz, which falls from
        // 500 towards 420. Multiplying the changing pitch by t directly would bend it wrongly.
        float body = std::sin(phase) * pluck(t, 0.002f, 0.055f);
        // Scaling the shared phase keeps the fifth in step with the falling fundamental, from 750
        // towards 630 Hz.
        float fifth = 0.3f * std::sin(phase * 1.5f) * pluck(t, 0.002f, 0.03f);
        float thump = 0.5f * tone(t, 160) * pluck(t, 0.003f, 0.035f);
        float tick = 0.35f * tap.process(noise.next()) * pluck(t, 0.0005f, 0.003f);
        s[i] = body + fifth + thump + tick;
    }
    finish(s, 0.6f, 0.02f);
    return s;
}

Samples puzzleDone() {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
    const float gap = 0.11f;
    Samples s(std::size_t(samplesFor(2.4f)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(sampleRate);
        float v = 0;
        for (int n = 0; n < 5; ++n) {
            // Time since this note began. Notes start 0.11 s apart, the last at 0.44 s, and ring
            // on over each other; before its start a note adds nothing.
            float tn = t - float(n) * gap;
            if (tn < 0) continue;
            float hz = notes[n];
            float tau = n == 4 ? 0.9f : 0.6f;
            // Bell partials, slightly out of tune with each other, each dying faster.
            v += 0.6f * tone(tn, hz) * pluck(tn, 0.003f, tau);
            // The decay shrinks with each partial: for a tau of 0.6 they get 0.6, 0.3, 0.18 and
            // 0.12, so a note begins bright and ends nearly pure.
            v += 0.25f * tone(tn, hz * 2.01f) * pluck(tn, 0.002f, tau * 0.5f);
            v += 0.12f * tone(tn, hz * 3.02f) * pluck(tn, 0.002f, tau * 0.3f);
            v += 0.05f * tone(tn, hz * 4.17f) * pluck(tn, 0.001f, tau * 0.2f);
        }
        s[i] = v;
    }
    finish(s, 0.55f, 0.2f);
    return s;
}

Samples timerTick() {
    Samples s(std::size_t(samplesFor(0.05f)));
    Noise noise(53);
    Biquad soft;
    soft.bandPass(3000, 2.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // The noise fades faster than the tone, 0.002 against 0.007, so it colours only the onset.
        s[i] = tone(t, 1900) * pluck(t, 0.001f, 0.007f) +
               0.4f * soft.process(noise.next()) * pluck(t, 0.0005f, 0.002f);
    }
    finish(s, 0.16f);
    return s;
}

Samples wheelSnap() {
    Samples s(std::size_t(samplesFor(0.07f)));
    Noise noise(71);
    Biquad snap;
    snap.bandPass(3500, 3.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // The second tone is exactly an octave above the first and fades in half the time.
        float v = 0.5f * tone(t, 1650) * pluck(t, 0.001f, 0.01f) +
                  0.25f * tone(t, 3300) * pluck(t, 0.001f, 0.005f);
        // This low tone has the longest decay of the mix, so it is what remains at the end.
        v += 0.4f * tone(t, 300) * pluck(t, 0.002f, 0.018f);
        v += 0.5f * snap.process(noise.next()) * pluck(t, 0.0005f, 0.0025f);
        s[i] = v;
    }
    finish(s, 0.4f);
    return s;
}

} // namespace sound
