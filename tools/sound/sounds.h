#pragma once
// The game's sound effects and music, synthesised from code at 44.1 kHz.
#include <filesystem>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;

// Samples in -1..1; a clip starts and ends at silence.
using Samples = std::vector<float>;

Samples click();        // a soft wooden tick for buttons
Samples pieceTurn();    // a gentle whoosh when a piece turns
Samples pieceInPlace(); // a satisfying "tock" when a piece snaps home
Samples puzzleDone();   // a little chime arpeggio
Samples timerTick();    // a very quiet tick, heard once a second
Samples wheelSnap();    // a light snap of a wheel or slider

// The background music: interleaved stereo, musicSeconds long, that loops sample-exactly
// (the last sample leads smoothly into the first).
constexpr int musicSeconds = 32;
Samples musicLoop();

// Throw std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& file, const Samples& mono);
void writeOgg(const std::filesystem::path& file, const Samples& interleavedStereo, float quality);

} // namespace sound
