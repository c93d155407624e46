#pragma once
// What a board is cut from: its size, its piece style, whether its pieces start turned, the
// picture it shows, and the seed of its cut and scatter.
#include <array>
#include <cstdint>
#include <optional>

// The two families of tab shapes. A board's pieces are named by their side letters, and each
// family has letters of its own: a flat side, a tab, and the blank a tab fits into.
enum class PieceStyle {
    // I/R/U: dovetail tabs (the style `puzzleQuad` false names).
    Dovetail,
    // A/B/C: round knobs (the style `puzzleQuad` true names).
    Round,
};

struct BoardSetup {
    // Pieces a side: the board has side x side pieces.
    int side = 3;
    PieceStyle style = PieceStyle::Dovetail;
    // Pieces start at a random quarter turn, and a tap turns them.
    bool rotate = false;
    // The picture's index in the played set; also the suffix of its stored keys.
    int picture = 0;
    // The cut and the scatter draw from a stream of this seed; without one they draw from the
    // game's shared stream (which `--seed` seeds).
    std::optional<uint64_t> seed;

    int pieceCount() const { return side * side; }
};

// The counts the slider chooses among, and the big boards offered beside it; every board the game
// offers is square.
inline constexpr std::array sliderPieceCounts{9, 16, 25, 49, 81, 121, 144, 196, 256};
inline constexpr std::array bigBoardPieceCounts{324, 400, 576, 784, 1024};
