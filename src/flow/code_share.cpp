/*
 * Keeps one puzzle code on show in two places at once and copies it to the clipboard on request.
 * An empty string stands for no code: it hides both rows and turns copying off. The notice is
 * taken down by a delayed call that the owner finds by operation name, so that name must match the
 * one in operations(). savedPuzzleCode stands apart and reads a code back from the store.
 */
#include "flow/code_share.h"

#include "board/puzzle_code.h"
#include "flow/scene_wiring.h"
#include "platform/base/log.h"
#include "platform/system/clipboard.h"
#include "progress/stored_keys.h"

namespace {

// The notice stays this long.
constexpr double copiedNoticeSeconds = 1.5;

} // namespace

void CodeShare::showCode(const std::optional<std::string>& shown) {
    code = shown.value_or("");
    for (Place* place : {&playOptions, &puzzleDone}) {
        if (place->code) place->code->text = code;
        show(place->row, !code.empty());
        show(place->copiedNotice, false);
    }
    // The notice is already down here, so a hide still waiting from the last copy would only cut
    // short the next one.
    owner.cancelInvoke("HideCopiedNotice");
}

void CodeShare::CopyPuzzleCode() {
    if (code.empty()) return;
    if (!eng::clipboard().setText(code)) return;
    eng::log("Copied the puzzle code " + code);
    for (Place* place : {&playOptions, &puzzleDone})
        show(place->copiedNotice, true);
    // A second press restarts the wait: copied at 0 and again at 1 second, the notice goes at 2.5
    // seconds, not at 1.5.
    owner.cancelInvoke("HideCopiedNotice");
    owner.invoke("HideCopiedNotice", copiedNoticeSeconds);
}

void CodeShare::HideCopiedNotice() {
    for (Place* place : {&playOptions, &puzzleDone})
        show(place->copiedNotice, false);
}

const PartOperations<CodeShare>& CodeShare::operations() {
    static const PartOperations<CodeShare> ops{
        partOp("CopyPuzzleCode", &CodeShare::CopyPuzzleCode),
        partOp("HideCopiedNotice", &CodeShare::HideCopiedNotice),
    };
    return ops;
}

std::optional<std::string> savedPuzzleCode(const BoardSetup& setup) {
    const StoredValue stored(keys::puzzleCode, setup.picture);
    if (!stored.exists()) return std::nullopt;
    const std::optional<PuzzleCode> code = decodePuzzleCode(stored.getString());
    // A stored code may be left from another puzzle of this picture, so one that differs in any of
    // the three is not shown.
    if (!code || code->picture != setup.picture || code->pieces != setup.pieceCount() ||
        code->style != setup.style) {
        eng::logWarning("The saved puzzle of picture " + std::to_string(setup.picture) +
                        " does not match its stored code; it shows none");
        return std::nullopt;
    }
    return encodePuzzleCode(*code);
}
