#include "flow/play_session.h"

#include "progress/flush_together.h"
#include "progress/progress_entries.h"

int PlaySession::clockSeconds() const {
    return savedTimeSeconds(clock);
}

int PlaySession::wholeSeconds() const {
    return wholeSecondsOf(clock);
}

// The writer mark says which board wrote the piece list. Its rule is the record's own: an
// autosave marks unless the picture's record was not the jigsaw board's while the round style
// is played, and leaving with saving marks unless it was while the round style is played.
void PlaySession::writeRecord(bool leaving, bool puzzleOpt) const {
    const BoardRecordKeys& keys = playedOn.recordKeys();
    FlushTogether together;
    StoredValue(keys.pieces, cut.picture).setString(playedOn.record());
    const bool round = cut.style == PieceStyle::Round;
    const bool marks = leaving ? !(puzzleOpt && round) : !(!puzzleOpt && round);
    if (keys.writerMark && marks) StoredValue(*keys.writerMark, cut.picture).setInt(1);
    if (keys.progressText)
        StoredValue(*keys.progressText, cut.picture)
            .setString(savedDataText(playedOn.piecesPlaced(), playedOn.pieceCount()));
    StoredValue(keys.clock, cut.picture).setInt(clockSeconds());
    if (code) StoredValue(keys::puzzleCode, cut.picture).setString(*code);
    if (view) StoredValue(keys.view, cut.picture).setString(view->saved());
    flushSettings();
}

bool hasSavedPuzzle(const BoardRecordKeys& keys, int picture) {
    return !StoredValue(keys.pieces, picture).getString().empty();
}

void eraseSavedPuzzle(const BoardRecordKeys& keys, int picture, bool withClock) {
    FlushTogether together;
    StoredValue(keys.pieces, picture).erase();
    if (keys.progressText) StoredValue(*keys.progressText, picture).erase();
    StoredValue(keys.view, picture).erase();
    if (withClock) StoredValue(keys.clock, picture).erase();
    flushSettings();
}
