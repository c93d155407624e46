#pragma once
// The fonts texts are drawn with, one per script, chosen letter by letter:
// each code point is drawn by the font meant for its script when that font
// has it, else by the first font of the chain that has it. Latin, Cyrillic,
// Greek and Vietnamese: DejaVu Sans (then Noto Sans); Arabic: Noto Sans
// Arabic; Devanagari: Noto Sans Devanagari; Chinese, Japanese and Korean:
// Noto Sans CJK. Each family's files are found through fontconfig, as the desktop finds them,
// else at the places Debian installs them; fonts found in neither are left out.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontChain {
  public:
    // Needs SDL_ttf started.
    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    bool empty() const { return faces.empty(); }
    // The face that draws `cp`; 0 (the first face) when none has it.
    int faceFor(char32_t cp, bool bold, int pixels);
    // Whether some face has a glyph for `cp`.
    bool provides(char32_t cp, int pixels);
    // Null when the face cannot be opened at that size.
    TTF_Font* font(int face, bool bold, int pixels);
    // The face drawing most texts, whose lines set the line height.
    static constexpr int primary = 0;

    // A face in a font file: a collection (.ttc) holds several.
    struct FontFile {
        std::filesystem::path path;
        int index = 0;
    };
    // The regular face of each font of the chain, in its order.
    std::vector<FontFile> files() const;

  private:
    enum class Script { Other, Arabic, Devanagari, Cjk };
    struct Face {
        Script script;
        FontFile regular, bold;
    };
    static Script scriptOf(char32_t cp);

    std::vector<Face> faces;
    std::map<std::tuple<int, bool, int>, TTF_Font*> open;
};

} // namespace eng::sdl
