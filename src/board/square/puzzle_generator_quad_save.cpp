// The square board's savers: its record and its clock go under keys of its own, so a square
// puzzle never writes over, or removes, the classic board's save of the same picture.
#include "board/board_host.h"
#include "board/square/puzzle_generator_quad.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// "16*(-3.8, 2.6, 99.0)*270/"
constexpr std::size_t typicalEntryLength = 26;

void writeRecord() {
    std::string record;
    record.reserve(PuzzleGeneratorQuad::pieces.size() * typicalEntryLength);
    for (const auto& piece : PuzzleGeneratorQuad::pieces) {
        if (!piece) continue; // already destroyed: nothing left to restore
        const eng::Transform& t = piece->transform();
        record += pieceEntry(piece->gameObject().name, t.position(), t.eulerAngles().z);
    }
    const int picture = BoardHost::selectedImage;
    FlushTogether together;
    StoredValue(keys::lastDificultQuad, picture).setString(std::move(record));
    if (const BoardHost* host = BoardHost::current())
        StoredValue(keys::savedTimeQuad, picture).setInt(host->clockSeconds());
    flushSettings();
}

} // namespace

void PuzzleGeneratorQuad::SavePicess() {
    writeRecord();
}

void PuzzleGeneratorQuad::SavePices() {
    writeRecord();
    DestroyAllPiecesStatic();
}

bool PuzzleGeneratorQuad::HasSavedBoard(int picture) {
    return !StoredValue(keys::lastDificultQuad, picture).getString().empty();
}

void PuzzleGeneratorQuad::DeleteSavedBoard(int picture) {
    FlushTogether together;
    StoredValue(keys::lastDificultQuad, picture).erase();
    StoredValue(keys::savedTimeQuad, picture).erase();
    flushSettings();
}
