#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "flow/main_menu_control.h"
#include "progress/flush_together.h"
#include "progress/progress_entries.h"
#include "progress/stored_keys.h"

// The autosave after every snap. The piece list and its two companions go to
// the disk in one commit (the snap code's own flush then finds nothing left).
void MainMenuControl::SaveProgres() {
    FlushTogether together;
    PieceGenerator::SavePicess();
    StoredValue(keys::savedData, selectedImage)
        .setString(savedDataText(PeiceScript::piecesInPlace, PeiceScript::totalPieces));
    StoredValue(keys::savedTime, selectedImage).setInt(savedTimeSeconds(timer));
}
