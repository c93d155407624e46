#pragma once
// UTF-8 as every part of the game reads it. A broken sequence (a stray continuation byte, an
// overlong form, a surrogate, a value beyond U+10FFFF, a sequence cut short) reads as one
// U+FFFD for each of its maximal ill-formed parts, the replacement Unicode recommends, so the
// characters around a bad byte are never lost and every reader agrees on what a text holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

// One code point of a text: where it starts, how many bytes it takes, and whether those bytes
// were a well-formed sequence (`code` is `replacement` when not).
struct CodePoint {
    char32_t code;
    size_t at;
    size_t length;
    bool valid;
};

// The code point starting at byte `at`, which must be inside `text`.
CodePoint decode(std::string_view text, size_t at);

// Appends the UTF-8 form of `code`; a surrogate or a value beyond U+10FFFF appends U+FFFD.
void append(std::string& out, char32_t code);
std::string encode(char32_t code);

bool isValid(std::string_view text);
// `text` with every broken sequence replaced by U+FFFD; valid text comes back unchanged.
std::string repaired(std::string_view text);

// The code points of a text in order: for (utf8::CodePoint c : utf8::CodePoints(text)).
class CodePoints {
  public:
    class iterator {
      public:
        iterator(std::string_view text, size_t at) : text(text), current(read(text, at)) {}
        const CodePoint& operator*() const { return current; }
        const CodePoint* operator->() const { return &current; }
        iterator& operator++() {
            current = read(text, current.at + current.length);
            return *this;
        }
        bool operator==(const iterator& other) const { return current.at == other.current.at; }

      private:
        static CodePoint read(std::string_view text, size_t at) {
            return at < text.size() ? decode(text, at) : CodePoint{0, text.size(), 0, true};
        }
        std::string_view text;
        CodePoint current;
    };

    explicit CodePoints(std::string_view text) : text(text) {}
    iterator begin() const { return {text, 0}; }
    iterator end() const { return {text, text.size()}; }

  private:
    std::string_view text;
};

} // namespace eng::utf8
