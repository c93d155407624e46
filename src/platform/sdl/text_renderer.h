#pragma once
// Texts drawn with SDL_ttf through a FontChain, so every letter comes from a
// font that has it. Interface texts are laid out in reading order (broken
// into lines, right-to-left runs turned round); 3D text labels are drawn left
// to right as they stand. Rendered strings are kept as textures while they
// keep being drawn.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {
struct DrawItem;
}

namespace eng::sdl {

class FontChain;

class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font could be found; texts are then not drawn.
    bool available() const;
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

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    struct Run {
        int face;
        std::u32string text;
    };
    struct Placed {
        const Rendered* rendered;
        SDL_FRect to;
    };
    const Rendered* render(const DrawItem& item, int pixels);
    std::optional<Placed> place(const DrawItem& item, int screenHeight);
    std::vector<std::u32string> lines(const DrawItem& item, int pixels, bool bold);
    std::vector<Run> runs(const std::u32string& line, bool bold, int pixels);
    int lineWidth(const std::u32string& line, bool bold, int pixels);
    SDL_Surface* renderText(const DrawItem& item, int pixels);

    SDL_Renderer* renderer;
    bool ttfStarted = false;
    std::unique_ptr<FontChain> fonts;
    std::unordered_map<std::string, Rendered> cache;
    long long frame = 0;
};

} // namespace eng::sdl
