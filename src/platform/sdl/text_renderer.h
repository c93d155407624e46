#pragma once
// Texts drawn with SDL_ttf: DejaVu Sans, and a CJK font (Noto Sans CJK) for
// strings with glyphs DejaVu lacks, when that font is installed. Rendered
// strings are kept as textures while they keep being drawn.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {
struct DrawItem;
}

namespace eng::sdl {

class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font could be found; texts are then not drawn.
    bool available() const { return !regularFile.empty(); }
    // Draws a DrawKind::Text item on a screen `screenHeight` pixels high.
    void draw(const DrawItem& item, int screenHeight);
    // Drops the strings not drawn for a while.
    void endFrame();
    size_t cachedStrings() const { return cache.size(); }

  private:
    enum class Face { Regular, Bold, Cjk, CjkBold };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    TTF_Font* font(Face face, int pixels);
    Face faceFor(const std::string& text, bool bold, int pixels);
    const Rendered* render(const DrawItem& item, int pixels);

    SDL_Renderer* renderer;
    bool ttfStarted = false;
    std::filesystem::path regularFile, boldFile, cjkFile, cjkBoldFile;
    std::map<std::pair<Face, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, Rendered> cache;
    long long frame = 0;
};

} // namespace eng::sdl
