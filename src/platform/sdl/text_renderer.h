#pragma once
// Texts drawn with SDL_ttf through a FontChain, so every letter comes from a
// font that has it, in the glyph forms of the text's language. Interface texts
// are laid out in reading order (broken into lines, right-to-left runs turned
// round) and, where they may, fitted to their box: paragraphs broken into
// lines at the largest size that fits, labels shrunk to stay on their lines;
// 3D text labels are drawn left to right as they stand. Rendered
// strings are kept as textures while they keep being drawn, and how a text
// fits its box while it keeps being asked for.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

#include "platform/base/geometry.h"

namespace eng {
struct DrawItem;
struct DrawList;
} // namespace eng

namespace eng::sdl {

class FontChain;

class TextRenderer {
  public:
    // With fonts of its own, or with `fonts`, which must outlive it.
    explicit TextRenderer(SDL_Renderer* renderer, FontChain* fonts = nullptr);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font could be found; texts are then not drawn.
    bool available();
    // Draws a DrawKind::Text item on a screen `screenHeight` pixels high;
    // `upsideDown` draws it turned over top to bottom, screen and all.
    void draw(const DrawItem& item, int screenHeight, bool upsideDown = false);
    // Where draw puts the item on a screen `screenHeight` pixels high, in SDL's pixels (origin
    // top-left); nothing when it draws nothing. The string is rendered and kept, as by draw.
    std::optional<SDL_FRect> placement(const DrawItem& item, int screenHeight);
    // Drops the strings not drawn for a while.
    void endFrame();
    size_t cachedStrings() const { return cache.size(); }
    // The code points of the item's text, as it would be drawn, that no font has.
    std::vector<char32_t> missingGlyphs(const DrawItem& item);

    // How a text item is drawn: the size of its letters (smaller than asked when it shrank to
    // fit its box), the width its lines break at (0: only at its line breaks), how many lines it
    // takes and their size together, all in pixels. It fits its box when it is no wider, and,
    // on more than one line, no higher: a box holds a line of its type, whatever room the
    // script's font keeps above and below its letters.
    struct Layout {
        int pixels = 0;
        int wrapWidth = 0;
        int lines = 0;
        int width = 0, height = 0;
        bool fits(const Rect& box) const;
    };
    Layout layout(const DrawItem& item);
    // The shares the fit groups of the list's texts shrink by (DrawItem::fitGroup), for the
    // layouts asked for until the next list.
    void beginFrame(const DrawList& list);

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    struct KeptLayout {
        Layout layout;
        long long lastUsed = 0;
    };
    struct Run {
        int face;
        std::u32string text;
        int width = 0;
    };
    struct Placed {
        const Rendered* rendered;
        SDL_FRect to;
    };
    std::optional<Placed> place(const DrawItem& item, int screenHeight);
    struct Line {
        std::vector<Run> runs;
        int width = 0, ascent = 0, descent = 0;
    };
    struct Shaped {
        std::vector<Line> lines;
        int width = 0, height = 0, gap = 0;
    };
    // The item's text at that size, broken at that width, as lines of runs with their sizes.
    Shaped shape(const DrawItem& item, int pixels, int wrapWidth);
    Layout fit(const DrawItem& item);
    // The item fitted by itself, and laid out at a size it shrinks to with its group.
    Layout ownLayout(const DrawItem& item);
    Layout layoutAt(const DrawItem& item, int pixels, int wrapWidth);
    std::vector<std::u32string> lines(const DrawItem& item, int pixels, int wrapWidth);
    std::vector<Run> runs(const std::u32string& line, const DrawItem& item, int pixels);
    int lineWidth(const std::u32string& line, const DrawItem& item, int pixels);
    const Rendered* render(const DrawItem& item);
    SDL_Surface* renderText(const DrawItem& item, const Layout& layout);

    SDL_Renderer* renderer;
    std::unique_ptr<FontChain> ownFonts;
    FontChain* fonts;
    std::unordered_map<std::string, Rendered> cache;
    std::unordered_map<std::string, KeptLayout> layouts;
    std::unordered_map<std::string, float> groupShares;
    long long frame = 0;
};

} // namespace eng::sdl
