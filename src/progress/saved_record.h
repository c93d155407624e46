#pragma once
// The saved record of a puzzle in progress: one text per picture that lists
// every piece of the board, in the board's order, as
//   name*(x, y, z)*rotation/
// with the position to four decimals and the rotation in general form. Records of earlier
// games wrote the position to one decimal; the reader takes any number of decimals, so both
// read alike (and a reader of one decimal reads these).
//
// Damaged records (a missing field, a number that does not read, a count that
// is not a square board, a code that is not four letters) are handled so that
// the game never crashes and nothing readable is lost:
// - An entry that does not read keeps its place in the order (the pieces keep
//   their cells) with `readable` false; it keeps only its name, the text before
//   its first '*'. The board lays such a piece out loose and unrotated at a
//   scatter position, like a piece of a new board.
// - A record that cannot be laid out as a classic board (more entries than the
//   largest board the game makes among the reasons) is moved aside under
//   "unreadableRecord" + picture, the record and its progress text are removed
//   so that the picture offers a new game, and the store is flushed.
// Both cases are logged.
#include "platform/base/math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SavedPiece {
    std::string name;
    eng::Vec3 position;
    float rotation = 0;
    bool readable = true;
};

// One entry with its trailing "/".
std::string pieceEntry(std::string_view name, eng::Vec3 position, float rotation);

// Brackets removed, split at "/", "*" and "," dropping empty parts, numbers
// with "." as the decimal point. Unreadable entries are marked, not dropped.
std::vector<SavedPiece> readPieceList(std::string_view record);

// The side of a square board of `entries` pieces: the nearest integer to the
// square root.
int boardSide(std::size_t entries);

// The largest board the game makes has this many pieces (32 x 32); a record
// with more cannot come from this game.
inline constexpr std::size_t maxRecordPieces = 1024;

// Why `entries` cannot be laid out as a classic board, or nothing when they can:
// the count must be n x n with 1 <= n x n <= maxRecordPieces, and every name a
// code of four letters.
std::optional<std::string> classicBoardProblem(const std::vector<SavedPiece>& entries);

// The record of `picture` as the classic board rebuilds it. A missing record
// reads as an empty list. A record of too many entries is set aside before its
// entries are read, so its cost stays that of a counting pass. A record that cannot be laid out is
// moved aside (see above) and nothing is returned: the caller starts a new game instead.
std::optional<std::vector<SavedPiece>> readClassicRecord(int picture);

// Whether `picture` has a record that the classic board can continue; a record
// that cannot be laid out is moved aside here, so the offer to continue is
// made only for a board that can be rebuilt.
bool hasContinuableRecord(int picture);
