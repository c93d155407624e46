/*
 * Appends one entry per live piece to a single text; the reserve is an estimate that saves
 * reallocations, so longer entries still fit, and an empty list gives an empty text.
 */
#include "board/piece_list.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "progress/saved_record.h"

std::string recordOf(const std::vector<eng::Handle<DraggablePiece>>& pieces) {
    constexpr std::size_t typicalEntryLength = 40;
    std::string text;
    text.reserve(pieces.size() * typicalEntryLength);
    for (const auto& piece : pieces) {
        if (!piece) continue;
        const eng::Transform& t = piece->transform();
        text += pieceEntry(piece->gameObject().name, t.position(), t.eulerAngles().z);
    }
    return text;
}
