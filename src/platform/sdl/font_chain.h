#pragma once
// The fonts texts are drawn with, one per script, chosen letter by letter:
// each code point is drawn by the font meant for its script when that font
// has it, else by the first font of the chain that has it. Latin, Cyrillic,
// Greek and Vietnamese: DejaVu Sans (then Noto Sans); Arabic: Noto Sans
// Arabic; Devanagari: Noto Sans Devanagari; Chinese, Japanese and Korean:
// Noto Sans CJK, in the face of the text's language (simplified Chinese for
// "zh", Korean for "ko", else Japanese), as the characters the three share
// take other forms in each. Each family's files are found through fontconfig,
// as the desktop finds them, else at the places Debian installs them; fonts
// found in neither are left out.
//
// Finding and opening the fonts takes a while, so it goes in steps a loading
// screen runs among its own (eng::FontLoader): the first finds every
// family's files, each further one opens a family. Whatever is asked before
// they ran is found and opened when it is asked for.
//
// Fonts are opened once for each face, weight and size; the last
// maxOpenFonts used stay open, so a font handed out stays valid while fewer
// than that many others are asked for.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/ui/font_loader.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontChain : public FontLoader {
  public:
    static constexpr size_t maxOpenFonts = 96;

    // Starts SDL_ttf for as long as the chain lives; finds nothing yet.
    FontChain();
    ~FontChain() override;
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    int loadSteps() const override;
    void runLoadStep(int step) override;

    bool empty();
    // The face that draws `cp` in a text of `language` (a tag such as "zh"); 0 (the first face)
    // when none has it.
    int faceFor(char32_t cp, bool bold, int pixels, std::string_view language = {});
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
    std::vector<FontFile> files();
    // How many fonts are open now.
    size_t openFonts() const { return open.size(); }

  private:
    enum class Script { Other, Arabic, Devanagari, Cjk };
    struct Face {
        Script script;
        std::string family;
        // The language whose glyph forms it draws; empty: any.
        std::string language;
        FontFile regular, bold;
    };
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    static Script scriptOf(char32_t cp);
    void find();
    void closeLeastRecentlyUsed();

    bool ttfStarted = false;
    bool found = false;
    std::vector<Face> faces;
    std::map<std::tuple<int, bool, int>, Open> open;
    uint64_t uses = 0;
};

} // namespace eng::sdl
