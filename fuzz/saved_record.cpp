// Any text as a saved puzzle record: reading never crashes, and what it keeps
// obeys the record's rules.
#include "progress/saved_record.h"
#include "platform/log.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool holdsSeparator(std::string_view name) {
    return name.find_first_of("/*()") != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    eng::LogCapture quiet;
    const auto pieces = readPieceList(record);

    size_t slashes = 0;
    for (char c : record)
        slashes += c == '/';
    check(pieces.size() <= slashes + 1);
    for (const SavedPiece& piece : pieces) {
        check(!holdsSeparator(piece.name));
        if (!piece.readable) continue;
        check(!piece.name.empty());
        check(std::isfinite(piece.position.x) && std::isfinite(piece.position.y) &&
              std::isfinite(piece.position.z) && std::isfinite(piece.rotation));
    }

    // The side is the nearest root of the count.
    const auto side = static_cast<long long>(boardSide(pieces.size()));
    const auto count = static_cast<long long>(pieces.size());
    check(side >= 0 &&
          std::llabs(side * side - count) <= std::llabs((side + 1) * (side + 1) - count));
    check(side == 0 ||
          std::llabs(side * side - count) <= std::llabs((side - 1) * (side - 1) - count));
    if (!classicBoardProblem(pieces)) check(side * side == count && side > 0);

    // Written again, every entry keeps its place and its name.
    std::string rewritten;
    for (const SavedPiece& piece : pieces)
        rewritten += pieceEntry(piece.name, piece.position, piece.rotation);
    const auto again = readPieceList(rewritten);
    check(again.size() == pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        check(again[i].name == pieces[i].name);
    return 0;
}
