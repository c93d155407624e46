/*
 * Writes and reads the text record of a saved puzzle, one entry for each piece with its name,
 * position and rotation. Reading goes from readClassicRecord through a cheap count, then
 * readPieceList, then classicBoardProblem. A single damaged entry only marks its piece as
 * unreadable, but a record whose count or piece codes fit no board is moved to another key by
 * setAside. Because of that, even the question hasContinuableRecord can change the store.
 */
#include "progress/saved_record.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The record's separators, kept here only: between entries, between an entry's fields, and
// between a position's coordinates.
constexpr char puzzleDataSplit = '/';
constexpr char pieceDataSplit = '*';
constexpr char posDataSplit = ',';
// A piece comes back within a ten-thousandth of a unit of where it lay (well under a pixel), and
// its depth keeps the stacking: presses set depths a thousandth apart.
constexpr int positionDecimals = 4;
constexpr std::size_t codeLength = 4;
// Log lines quote at most this much of a damaged entry.
constexpr std::size_t quotedLength = 60;

// Calls `part` with each non-empty part of `text` between separators.
template <class Part> void forEachPart(std::string_view text, char separator, Part&& part) {
    // For "a//b/" the calls are a and b. A last part with no separator after it is passed on too,
    // since find then returns npos and substr takes the rest.
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        if (at != 0) part(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
}

// The non-empty parts of `text`, when there are exactly N of them.
template <std::size_t N>
bool splitExactly(std::string_view text, char separator, std::array<std::string_view, N>& parts) {
    // Parts beyond N are counted but not stored, so a text with too many fails like one with too
    // few. The contents of `parts` mean something only when the answer is true.
    std::size_t count = 0;
    forEachPart(text, separator, [&](std::string_view part) {
        if (count < N) parts[count] = part;
        ++count;
    });
    return count == N;
}

// Infinity and NaN are refused even if they parse, so they cannot become a piece's position or
// rotation.
bool readNumber(std::string_view text, float& out) {
    return eng::parseFloat(text, out) && std::isfinite(out);
}

// Expects the brackets to be gone already. `piece` is filled only after every field has been read,
// so a failure leaves it untouched.
bool readEntry(std::string_view entry, SavedPiece& piece) {
    std::array<std::string_view, 3> fields;
    std::array<std::string_view, 3> coordinates;
    if (!splitExactly(entry, pieceDataSplit, fields) ||
        !splitExactly(fields[1], posDataSplit, coordinates))
        return false;
    eng::Vec3 position;
    float rotation = 0;
    if (!readNumber(coordinates[0], position.x) || !readNumber(coordinates[1], position.y) ||
        !readNumber(coordinates[2], position.z) || !readNumber(fields[2], rotation))
        return false;
    piece.name = fields[0];
    piece.position = position;
    piece.rotation = rotation;
    return true;
}

// The entries readPieceList would find, without reading them.
std::size_t countEntries(std::string_view record) {
    std::size_t count = 0;
    forEachPart(record, puzzleDataSplit, [&](std::string_view entry) {
        // An entry made of brackets alone becomes empty once readPieceList strips them and is
        // skipped there, so it must not count here either.
        count += entry.find_first_not_of("()") != std::string_view::npos;
    });
    return count;
}

std::string tooMany(std::size_t entries) {
    return std::to_string(entries) + " pieces is more than the largest board of " +
           std::to_string(maxRecordPieces);
}

std::string inQuotes(std::string_view text) {
    if (text.size() <= quotedLength) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, quotedLength)) + "...\"";
}

// Copies the record to its other key before erasing it, with one flush asked for after all three
// changes. With the original gone, the next read finds no record and does not warn again. A later
// record set aside for the same picture replaces this copy.
void setAside(int picture, const std::string& record, const std::string& problem) {
    const StoredValue aside(keys::unreadableRecord, picture);
    aside.setString(record);
    StoredValue(keys::lastDificult, picture).erase();
    StoredValue(keys::savedData, picture).erase();
    flushSettings();
    eng::logWarning("Saved puzzle of picture " + std::to_string(picture) +
                    " cannot be continued (" + problem + "); it is kept under " + aside.name() +
                    " and a new game is offered");
}

} // namespace

// Name ABCD at 1.5, -2, 0.001 gives "ABCD*(1.5000, -2.0000, 0.0010)*", then the rotation and a
// closing "/". Entries can therefore be joined without adding anything between them.
std::string pieceEntry(std::string_view name, eng::Vec3 position, float rotation) {
    std::string entry(name);
    entry += pieceDataSplit;
    entry += '(';
    entry += eng::formatFixed(position.x, positionDecimals);
    entry += ", ";
    entry += eng::formatFixed(position.y, positionDecimals);
    entry += ", ";
    entry += eng::formatFixed(position.z, positionDecimals);
    entry += ')';
    entry += pieceDataSplit;
    entry += eng::formatGeneral(rotation);
    entry += puzzleDataSplit;
    return entry;
}

std::vector<SavedPiece> readPieceList(std::string_view record) {
    std::string text(record);
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });

    std::vector<SavedPiece> pieces;
    // One more than the separators, for a last entry that does not end in one.
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), puzzleDataSplit)) +
                   1);
    std::size_t unreadable = 0;
    std::string firstUnreadable;
    forEachPart(text, puzzleDataSplit, [&](std::string_view entry) {
        SavedPiece piece;
        if (!readEntry(entry, piece)) {
            // The name is whatever stands before the first "*", or the whole entry without one.
            // The piece stays in the list, so the board's size and the order of entries survive
            // the damage.
            piece.name = entry.substr(0, entry.find(pieceDataSplit));
            piece.readable = false;
            if (unreadable++ == 0)
                firstUnreadable =
                    "entry " + std::to_string(pieces.size() + 1) + " " + inQuotes(entry);
        }
        pieces.push_back(std::move(piece));
    });
    if (unreadable > 0)
        eng::logWarning(
            "Saved record: " + std::to_string(unreadable) + " of " + std::to_string(pieces.size()) +
            " entries cannot be read (first: " + firstUnreadable + "); those pieces start loose");
    return pieces;
}

// Finds the side of the square nearest to the count. 50 lies 1 above 49 and 14 below 64, giving 7;
// 60 lies 11 above 49 and 4 below 64, giving 8.
int boardSide(std::size_t entries) {
    auto side = static_cast<std::size_t>(std::sqrt(static_cast<double>(entries)));
    // Correct the double's rounding, then pick the nearer of side and side + 1
    // (a count never lies exactly half way between two squares).
    while (side > 0 && side * side > entries)
        --side;
    while ((side + 1) * (side + 1) <= entries)
        ++side;
    // Neither unsigned difference can wrap, because the loops leave side squared at or below the
    // count and the next square above it.
    if (entries - side * side > (side + 1) * (side + 1) - entries) ++side;
    return static_cast<int>(side);
}

// Returns the first problem found, or nothing for a playable board. Unreadable entries are not a
// problem in themselves, but their names must still have the length of a piece code.
std::optional<std::string> classicBoardProblem(const std::vector<SavedPiece>& entries) {
    if (entries.empty()) return "no pieces";
    if (entries.size() > maxRecordPieces) return tooMany(entries.size());
    const auto side = static_cast<std::size_t>(boardSide(entries.size()));
    if (side * side != entries.size())
        return std::to_string(entries.size()) + " pieces is not a square board";
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name.size() != codeLength)
            return "entry " + std::to_string(i + 1) + " has the piece code " +
                   inQuotes(entries[i].name) + ", not four letters";
    return std::nullopt;
}

// There are three outcomes: an empty list when nothing is stored, no value when the record was set
// aside, and otherwise a full square board. A record stored as empty text counts as damaged, not
// as absent.
std::optional<std::vector<SavedPiece>> readClassicRecord(int picture) {
    const StoredValue stored(keys::lastDificult, picture);
    if (!stored.exists()) return std::vector<SavedPiece>{};
    const std::string record = stored.getString();
    // Checked on the raw text first, so an oversized record is refused before a list of its pieces
    // is built.
    if (const std::size_t entries = countEntries(record); entries > maxRecordPieces) {
        setAside(picture, record, tooMany(entries));
        return std::nullopt;
    }
    auto pieces = readPieceList(record);
    if (const auto problem = classicBoardProblem(pieces)) {
        setAside(picture, record, *problem);
        return std::nullopt;
    }
    return pieces;
}

bool hasContinuableRecord(int picture) {
    // Needed because readClassicRecord answers a missing record with an empty list, which
    // has_value would report as continuable.
    if (!StoredValue(keys::lastDificult, picture).exists()) return false;
    return readClassicRecord(picture).has_value();
}
