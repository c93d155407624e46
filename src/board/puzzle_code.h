#pragma once
// A short code that names a puzzle exactly, to play the very same cut as a friend: the picture
// (one of the played set's, by index), the piece count, the piece style, whether pieces start
// turned, and the seed of the cut and the scatter. Twelve letters and digits of Crockford's base 32
// (no I, L, O or U, so nothing reads as another), written in three groups of four
// ("7KQ2-MXR4-D9B0").
// Reading accepts lower case, leaves out dashes and spaces, and takes O for 0 and I or L for 1.
//
// A code carries its own version and a checksum; the same code names the same puzzle in every
// build of the same version. A change to the cut or the scatter changes the board a code names,
// so it comes with a new version of the code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/board_setup.h"

struct PuzzleCode {
    // A picture of the played set, 0 to 39 (an own photo has no code).
    int picture = 0;
    int pieces = 9;
    PieceStyle style = PieceStyle::Dovetail;
    bool rotate = false;
    // The seed of the cut and the scatter; 25 bits.
    uint32_t seed = 0;

    static constexpr int pictures = 40;
    static constexpr uint32_t seedLimit = uint32_t{1} << 25;

    // The board setup the code names.
    BoardSetup setup() const;
    friend bool operator==(const PuzzleCode&, const PuzzleCode&) = default;
};

// The piece counts a code can name, in the order the code numbers them.
inline constexpr int codedPieceCounts[] = {9,   16,  25,  49,  81,  121, 144,
                                           196, 256, 324, 400, 576, 784, 1024};
// The piece counts the game offers (the slider's and the big boards', board_setup.h); a code of
// another count is refused.
inline constexpr int offeredPieceCounts[] = {9,   16,  25,  49,  81,  121, 144,
                                             196, 256, 324, 400, 576, 784, 1024};
bool isOfferedCount(int pieces);

// Why a text is not a code.
struct CodeRefusal {
    enum class Reason {
        // Not twelve letters and digits.
        Length,
        // A character that is no letter of a code; `character` holds it.
        Character,
        // The check does not add up: a letter mistyped, or made up.
        Checksum,
        // Written by another version of the game.
        Version,
        // Names no picture of the game.
        Picture,
        // Names a piece count the game does not offer.
        Count,
    };
    Reason reason = Reason::Length;
    std::string character;

    // In English, for the command line and the log.
    std::string text() const;
    // The key of its text in the language catalogues.
    const char* textKey() const;
};

// The code of a puzzle; throws std::invalid_argument for one no code can name (a picture, count
// or seed out of range).
std::string encodePuzzleCode(const PuzzleCode& code);
// The code of a board setup, or nothing when no code names it (an own photo, a count no code
// numbers, a board cut without a seed of its own).
std::optional<std::string> codeOfSpec(const BoardSetup& setup);

// The puzzle a code names, or nothing, with `why` (when given) saying what is wrong with it.
std::optional<PuzzleCode> decodePuzzleCode(std::string_view text, CodeRefusal* why = nullptr);
