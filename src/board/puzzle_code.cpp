/*
 * Packs a puzzle's fields into a 40-bit number, scrambles it, appends a checksum and writes the 60
 * bits as twelve base-32 characters. Decoding takes the same steps backwards and refuses at the
 * first one that fails. Both directions share the field table, the alphabet and the order of the
 * coded counts, so changing one of these changes what existing codes mean. The checksum covers the
 * unscrambled data, so the decoder must unscramble before it can compare.
 */
#include "board/puzzle_code.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int letters = 12;
constexpr int version = 1;
// The 60 bits of a code: 40 of data, scrambled so that neighbouring puzzles get unlike codes,
// then a 20-bit checksum of the data, so a mistyped or made-up code is refused (all but one in
// a million).
constexpr int dataBits = 40, checkBits = 20;
constexpr uint64_t dataMask = (uint64_t{1} << dataBits) - 1;
constexpr uint64_t checkMask = (uint64_t{1} << checkBits) - 1;
// An odd multiplier and its inverse modulo 2^40.
constexpr uint64_t scrambleFactor = 0x9E3779B97Full & dataMask;

constexpr uint64_t inverseOf(uint64_t a) {
    // Newton's iteration for the inverse of an odd number modulo a power of two.
    uint64_t x = a;
    // An odd number is its own inverse modulo 8, so x starts right in 3 bits and each round
    // doubles them: 6, 12, 24, 48. The fourth round already covers the 40 bits needed.
    for (int i = 0; i < 6; ++i)
        x *= 2 - a * x;
    return x & dataMask;
}
constexpr uint64_t unscrambleFactor = inverseOf(scrambleFactor);
static_assert(((scrambleFactor * unscrambleFactor) & dataMask) == 1);

constexpr int shift = 17;

uint64_t scramble(uint64_t x) {
    // Overflow past 64 bits does no harm, since only the low 40 bits of the product are kept.
    x = (x * scrambleFactor) & dataMask;
    return x ^ (x >> shift);
}

uint64_t unscramble(uint64_t x) {
    // Undoes the xor-shift: the first step leaves x ^ (x >> 34), and the second cancels that, as a
    // shift by 68 clears a 40-bit number. A smaller shift would need more steps.
    x ^= x >> shift;
    x ^= x >> (2 * shift);
    return (x * unscrambleFactor) & dataMask;
}

uint64_t checksum(uint64_t data) {
    // FNV-1a over the data's five bytes, folded to the check's bits.
    uint64_t h = 0xcbf29ce484222325ull;
    // Bytes are taken from the lowest up by shifting, so the result does not depend on the
    // machine's byte order.
    for (int i = 0; i < dataBits / 8; ++i) {
        h ^= (data >> (8 * i)) & 0xff;
        h *= 0x100000001b3ull;
    }
    return (h ^ (h >> checkBits) ^ (h >> (2 * checkBits))) & checkMask;
}

// Field widths and places in the data, from the low bits up.
struct Field {
    int at, bits;
};
// The fields fill bits 0 to 39 without gap or overlap; picture 3, for example, is stored as 3 <<
// 32.
constexpr Field seedField{0, 25}, reservedField{25, 1}, rotateField{26, 1}, styleField{27, 1},
    countField{28, 4}, pictureField{32, 6}, versionField{38, 2};

uint64_t put(uint64_t value, Field f) {
    // A value too wide for its field loses its high bits silently, so the encoder checks ranges
    // first.
    return (value & ((uint64_t{1} << f.bits) - 1)) << f.at;
}
uint64_t get(uint64_t data, Field f) {
    return (data >> f.at) & ((uint64_t{1} << f.bits) - 1);
}

int indexOfCount(int pieces) {
    // The position is what a code stores (49 gives 3), so a new count belongs at the table's end;
    // four bits leave room for 16.
    const auto* at = std::find(std::begin(codedPieceCounts), std::end(codedPieceCounts), pieces);
    return at == std::end(codedPieceCounts) ? -1 : int(at - std::begin(codedPieceCounts));
}

// The value of a code character, or -1.
int valueOf(char c) {
    // Capitals come first so that the swaps below catch small letters too: 'l' becomes 'L', then
    // '1', with value 1. 'U' is not in the alphabet and gives -1.
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const size_t at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

} // namespace

// Compares the lengths only, not the values.
static_assert(std::size(offeredPieceCounts) ==
              sliderPieceCounts.size() + bigBoardPieceCounts.size());

bool isOfferedCount(int pieces) {
    return std::find(std::begin(offeredPieceCounts), std::end(offeredPieceCounts), pieces) !=
           std::end(offeredPieceCounts);
}

std::string CodeRefusal::text() const {
    switch (reason) {
    case Reason::Length:
        return "a code has " + std::to_string(letters) + " letters and digits";
    case Reason::Character:
        return "a code has only letters and digits (not \"" + character + "\")";
    case Reason::Checksum:
        return "the code is mistyped (its check does not add up)";
    case Reason::Version:
        return "the code is from another version of the game";
    case Reason::Picture:
        return "the code names no picture of the game";
    case Reason::Count:
        return "the code names a piece count the game does not offer";
    }
    return "not a code";
}

const char* CodeRefusal::textKey() const {
    switch (reason) {
    case Reason::Length:
        return "CODE LENGTH";
    case Reason::Character:
        return "CODE CHARACTER";
    case Reason::Checksum:
        return "CODE MISTYPED";
    case Reason::Version:
        return "CODE VERSION";
    case Reason::Picture:
        return "CODE PICTURE";
    case Reason::Count:
        return "CODE COUNT";
    }
    return "CODE MISTYPED";
}

BoardSetup PuzzleCode::setup() const {
    BoardSetup s;
    // The coded counts are all squares, so 576 gives a side of 24.
    s.side = int(std::lround(std::sqrt(double(pieces))));
    s.style = style;
    s.rotate = rotate;
    s.picture = picture;
    s.seed = seed;
    return s;
}

std::string encodePuzzleCode(const PuzzleCode& code) {
    const int count = indexOfCount(code.pieces);
    if (code.picture < 0 || code.picture >= PuzzleCode::pictures)
        throw std::invalid_argument("no code names picture " + std::to_string(code.picture));
    if (count < 0)
        throw std::invalid_argument("no code names " + std::to_string(code.pieces) + " pieces");
    if (code.seed >= PuzzleCode::seedLimit)
        throw std::invalid_argument("a code's seed has 25 bits");
    const uint64_t data = put(version, versionField) | put(uint64_t(code.picture), pictureField) |
                          put(uint64_t(count), countField) |
                          put(code.style == PieceStyle::Round ? 1 : 0, styleField) |
                          put(code.rotate ? 1 : 0, rotateField) | put(code.seed, seedField);
    uint64_t bits = (scramble(data) << checkBits) | checksum(data);
    std::string text(letters, '0');
    // Filled from the end, five bits at a time, so the last group of four holds the checksum and
    // the first eight characters the scrambled data.
    for (int i = letters - 1; i >= 0; --i) {
        text[size_t(i)] = alphabet[bits & 31];
        bits >>= 5;
    }
    return text.substr(0, 4) + "-" + text.substr(4, 4) + "-" + text.substr(8);
}

std::optional<std::string> codeOfSpec(const BoardSetup& setup) {
    // Tests the same limits as the encoder, so that an unfit setup gives nothing instead of an
    // exception.
    if (!setup.seed || *setup.seed >= PuzzleCode::seedLimit || setup.picture < 0 ||
        setup.picture >= PuzzleCode::pictures || indexOfCount(setup.pieceCount()) < 0)
        return std::nullopt;
    return encodePuzzleCode(
        {setup.picture, setup.pieceCount(), setup.style, setup.rotate, uint32_t(*setup.seed)});
}

std::optional<PuzzleCode> decodePuzzleCode(std::string_view text, CodeRefusal* why) {
    auto refuse = [why](CodeRefusal::Reason reason, std::string character = {}) {
        if (why) *why = {reason, std::move(character)};
        return std::nullopt;
    };
    uint64_t bits = 0;
    int read = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '-' || c == ' ') continue;
        const int value = valueOf(c);
        if (value < 0) {
            // The whole character, also when it takes several bytes.
            size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character.
            while (at + length < text.size() && (text[at + length] & 0xC0) == 0x80)
                ++length;
            return refuse(CodeRefusal::Reason::Character, std::string(text.substr(at, length)));
        }
        // A thirteenth valid character leaves the count at 13, so the text is refused for its
        // length.
        if (++read > letters) break;
        bits = (bits << 5) | uint64_t(value);
    }
    if (read != letters) return refuse(CodeRefusal::Reason::Length);
    const uint64_t data = unscramble(bits >> checkBits);
    if ((bits & checkMask) != checksum(data)) return refuse(CodeRefusal::Reason::Checksum);
    // Comes before the other fields, whose meaning depends on the version.
    if (get(data, versionField) != version || get(data, reservedField) != 0)
        return refuse(CodeRefusal::Reason::Version);
    PuzzleCode code;
    code.picture = int(get(data, pictureField));
    const auto count = get(data, countField);
    // Six bits reach 63, so 40 to 63 must be refused here.
    if (code.picture >= PuzzleCode::pictures) return refuse(CodeRefusal::Reason::Picture);
    // The range test must come first, as it guards the table lookup: four bits reach 15, but the
    // last index is 13.
    if (count >= std::size(codedPieceCounts) || !isOfferedCount(codedPieceCounts[count]))
        return refuse(CodeRefusal::Reason::Count);
    code.pieces = codedPieceCounts[count];
    code.style = get(data, styleField) ? PieceStyle::Round : PieceStyle::Dovetail;
    code.rotate = get(data, rotateField) != 0;
    code.seed = uint32_t(get(data, seedField));
    return code;
}
