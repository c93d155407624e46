// A calm loop of pad chords, a soft arpeggio and a bass, in C major at 60 beats a minute:
// eight bars of four seconds. Every note is written into a circular buffer, so the tails of
// the last bar ring on into the first and the loop has no seam.
#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {

namespace {

struct Chord {
    int root;
    std::array<int, 4> pad;
    std::array<int, 5> arpeggio;
};

constexpr Chord progression[8] = {
    {36, {52, 55, 59, 64}, {60, 64, 67, 71, 72}}, // Cmaj7
    {45, {52, 55, 60, 64}, {57, 60, 64, 67, 69}}, // Am7
    {41, {53, 57, 60, 64}, {57, 60, 64, 65, 69}}, // Fmaj7
    {43, {50, 55, 59, 64}, {55, 59, 62, 64, 67}}, // G6
    {40, {52, 55, 59, 62}, {55, 59, 62, 64, 67}}, // Em7
    {45, {52, 55, 60, 64}, {57, 60, 64, 67, 72}}, // Am7
    {38, {53, 57, 60, 62}, {57, 60, 62, 65, 69}}, // Dm7
    {43, {50, 55, 60, 62}, {55, 60, 62, 67, 65}}, // Gsus4
};

constexpr float barSeconds = 4.0f;

float hz(int midi) {
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

class Loop {
  public:
    explicit Loop(int frames) : left(std::size_t(frames)), right(std::size_t(frames)) {}
    // Adds a voice starting at `start` seconds; voice(t) gives its sample t seconds in.
    template <class Voice> void add(float start, float length, float pan, Voice&& voice) {
        int first = samplesFor(start), count = samplesFor(length);
        int n = int(left.size());
        float gl = std::sqrt(0.5f * (1 - pan)), gr = std::sqrt(0.5f * (1 + pan));
        for (int i = 0; i < count; ++i) {
            float v = voice(float(i) / float(sampleRate));
            std::size_t at = std::size_t(((first + i) % n + n) % n);
            left[at] += v * gl;
            right[at] += v * gr;
        }
    }
    Samples left, right;
};

// A small room: parallel damped combs and two all-passes per side. Run over the loop three
// times with its state carried on, so the tail of the end lands in the start.
Samples reverb(const Samples& dry, int spread) {
    const int combDelays[4] = {1116, 1188, 1277, 1356};
    const int allDelays[2] = {556, 441};
    std::array<Samples, 4> combs;
    std::array<std::size_t, 4> combAt{};
    std::array<float, 4> damp{};
    std::array<Samples, 2> alls;
    std::array<std::size_t, 2> allAt{};
    for (int k = 0; k < 4; ++k)
        combs[k].assign(std::size_t(combDelays[k] + spread), 0.0f);
    for (int k = 0; k < 2; ++k)
        alls[k].assign(std::size_t(allDelays[k] + spread), 0.0f);
    Samples wet(dry.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float in = dry[i] * 0.25f, out = 0;
            for (int k = 0; k < 4; ++k) {
                float y = combs[k][combAt[k]];
                damp[k] = y * 0.7f + damp[k] * 0.3f;
                combs[k][combAt[k]] = in + damp[k] * 0.8f;
                combAt[k] = (combAt[k] + 1) % combs[k].size();
                out += y;
            }
            for (int k = 0; k < 2; ++k) {
                float b = alls[k][allAt[k]];
                alls[k][allAt[k]] = out + b * 0.5f;
                allAt[k] = (allAt[k] + 1) % alls[k].size();
                out = b - out;
            }
            wet[i] = out;
        }
    }
    return wet;
}

} // namespace

Samples musicLoop() {
    const int frames = musicSeconds * sampleRate;
    Loop dry(frames);
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = progression[bar];
        float start = float(bar) * barSeconds;
        // Pad: three slightly detuned voices per chord tone, swelling in and out across the bar.
        for (int note : chord.pad) {
            for (int v = -1; v <= 1; ++v) {
                float f = hz(note) * (1.0f + 0.0018f * float(v));
                float phase = float(note * 7 + v * 3) * 0.37f;
                dry.add(start - 0.6f, barSeconds + 2.6f, 0.5f * float(v), [=](float t) {
                    float attack = std::min(t / 1.6f, 1.0f);
                    float release = std::clamp((barSeconds + 2.6f - t) / 2.2f, 0.0f, 1.0f);
                    float env = std::sin(attack * 1.5708f) * std::sin(release * 1.5708f);
                    float w = twoPi * f * t + phase;
                    return 0.035f * env *
                           (std::sin(w) + 0.22f * std::sin(2 * w) + 0.06f * std::sin(3 * w));
                });
            }
        }
        // Bass: one long, round note per bar.
        float fb = hz(chord.root);
        dry.add(start, barSeconds + 1.5f, 0.0f, [=](float t) {
            float env = std::min(t / 0.08f, 1.0f) * std::exp(-t / 2.2f) *
                        std::clamp((barSeconds + 1.5f - t) / 0.8f, 0.0f, 1.0f);
            float w = twoPi * fb * t;
            return 0.16f * env * (std::sin(w) + 0.3f * std::sin(2 * w));
        });
        // Arpeggio: eighth notes going up and down the chord, plucked and soft.
        const int order[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int step = 0; step < 8; ++step) {
            float fa =
                hz(chord.arpeggio[std::size_t(order[step])] + (step == 4 && bar % 2 ? 12 : 0));
            float gain = (step == 0 ? 0.085f : 0.06f);
            dry.add(start + float(step) * 0.5f, 3.0f, step % 2 ? 0.35f : -0.35f, [=](float t) {
                float env = std::min(t / 0.006f, 1.0f) * std::exp(-t / 0.45f) *
                            std::clamp((3.0f - t) / 0.5f, 0.0f, 1.0f);
                float w = twoPi * fa * t;
                return gain * env *
                       (std::sin(w) + 0.25f * std::sin(2 * w) * std::exp(-t / 0.15f) +
                        0.08f * std::sin(3 * w));
            });
        }
    }
    Samples wetL = reverb(dry.left, 0), wetR = reverb(dry.right, 23);
    Samples out(std::size_t(frames) * 2);
    float peak = 0;
    for (std::size_t i = 0; i < std::size_t(frames); ++i) {
        out[i * 2] = dry.left[i] + 0.6f * wetL[i];
        out[i * 2 + 1] = dry.right[i] + 0.6f * wetR[i];
        peak = std::max({peak, std::fabs(out[i * 2]), std::fabs(out[i * 2 + 1])});
    }
    for (float& v : out)
        v *= 0.7f / peak;
    return out;
}

} // namespace sound
