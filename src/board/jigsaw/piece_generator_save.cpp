#include "board/board_host.h"
#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// "RRUA*(-10.5, -12.5, -1.0)*270/"
constexpr std::size_t typicalEntryLength = 32;

// Without a controller the picked picture's record counts as the classic board's,
// as a new controller starts out.
bool puzzleOpt() {
    const BoardHost* host = BoardHost::current();
    return host ? host->puzzleOpt() : true;
}

// The piece list of the live board under "lastDificult" + picture, and the
// "player" mark when `markPlayer`; then the flush.
void writeRecord(bool markPlayer) {
    BoardHost::save = true;
    std::string record;
    record.reserve(PieceGenerator::pieces.size() * typicalEntryLength);
    for (const auto& piece : PieceGenerator::pieces) {
        if (!piece) continue; // already destroyed: nothing left to restore
        const eng::Transform& t = piece->gameObject().transform();
        record += pieceEntry(piece->gameObject().name, t.position(), t.eulerAngles().z);
    }
    const int picture = BoardHost::selectedImage;
    StoredValue(keys::lastDificult, picture).setString(std::move(record));
    if (markPlayer) StoredValue(keys::player, picture).setInt(1);
    flushSettings();
}

} // namespace

void PieceGenerator::SavePicess() {
    writeRecord(!(!puzzleOpt() && puzzleQuad));
}

void PieceGenerator::SavePices() {
    writeRecord(!(puzzleOpt() && puzzleQuad));
    DestroyAllPiecesStatic();
}
