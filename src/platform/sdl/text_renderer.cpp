#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/frame/draw_list.h"
#include "platform/sdl/font_chain.h"
#include "platform/sdl/text_shaping.h"

namespace eng::sdl {

namespace {

constexpr int minPixels = 4;
constexpr int maxPixels = 400;
// Strings not drawn for this many frames give their texture back.
constexpr long long keepFrames = 120;

int horizontal(TextAnchor a) {
    return static_cast<int>(a) % 3;
} // 0 left, 1 centre, 2 right
int vertical(TextAnchor a) {
    return static_cast<int>(a) / 3;
} // 0 upper, 1 middle, 2 lower

// Joiners, marks and spaces stay with the letters around them, so a run
// changes font only where a letter needs another one.
bool followsNeighbours(char32_t cp) {
    return cp == U' ' || cp == 0x200C || cp == 0x200D || (cp >= 0x0300 && cp <= 0x036F) ||
           (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 || (cp >= 0x0900 && cp <= 0x0903) ||
           (cp >= 0x093A && cp <= 0x094F) || (cp >= 0xFE00 && cp <= 0xFE0F);
}

int pixelsOf(const DrawItem& item) {
    return std::clamp(static_cast<int>(std::lround(item.fontPixels)), minPixels, maxPixels);
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* r) : renderer(r) {
    if (TTF_Init() != 0) {
        logWarning(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    ttfStarted = true;
    fonts = std::make_unique<FontChain>();
}

TextRenderer::~TextRenderer() {
    for (auto& [key, r] : cache)
        SDL_DestroyTexture(r.texture);
    fonts.reset();
    if (ttfStarted) TTF_Quit();
}

bool TextRenderer::available() const {
    return fonts && !fonts->empty();
}

std::vector<TextRenderer::Run> TextRenderer::runs(const std::u32string& line, bool bold,
                                                  int pixels) {
    std::vector<Run> out;
    for (char32_t cp : line) {
        if (!out.empty() && followsNeighbours(cp)) {
            out.back().text.push_back(cp);
            continue;
        }
        const int face = fonts->faceFor(cp, bold, pixels);
        if (out.empty() || out.back().face != face) out.push_back({face, {}});
        out.back().text.push_back(cp);
    }
    return out;
}

int TextRenderer::lineWidth(const std::u32string& line, bool bold, int pixels) {
    int total = 0;
    for (const Run& run : runs(line, bold, pixels)) {
        int w = 0, h = 0;
        TTF_Font* f = fonts->font(run.face, bold, pixels);
        if (f && TTF_SizeUTF8(f, toUtf8(run.text).c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

std::vector<std::u32string> TextRenderer::lines(const DrawItem& item, int pixels, bool bold) {
    const int wrap =
        item.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(item.wrapWidth))) : 0;
    return displayLines(item.text, item.asWritten ? TextOrder::Display : TextOrder::Reading, wrap,
                        [&](const std::u32string& l) { return lineWidth(l, bold, pixels); });
}

// Each line's runs side by side on one baseline, the lines aligned as the item asks.
SDL_Surface* TextRenderer::renderText(const DrawItem& item, int pixels) {
    TTF_Font* main = fonts->font(FontChain::primary, item.bold, pixels);
    if (!main) return nullptr;
    struct Piece {
        SDL_Surface* surface;
        int x, ascent;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0, ascent = 0, descent = 0;
    };
    std::vector<Line> laidOut;
    int width = 0, height = 0;
    const int gap = std::max(0, TTF_FontLineSkip(main) - TTF_FontHeight(main));
    for (const std::u32string& text : lines(item, pixels, item.bold)) {
        Line line;
        line.ascent = TTF_FontAscent(main);
        line.descent = -TTF_FontDescent(main);
        for (const Run& run : runs(text, item.bold, pixels)) {
            TTF_Font* f = fonts->font(run.face, item.bold, pixels);
            if (!f) continue;
            SDL_Surface* s =
                TTF_RenderUTF8_Blended(f, toUtf8(run.text).c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue; // nothing to show, e.g. only spaces
            line.pieces.push_back({s, line.width, TTF_FontAscent(f)});
            line.width += s->w;
            line.ascent = std::max(line.ascent, TTF_FontAscent(f));
            line.descent = std::max(line.descent, s->h - TTF_FontAscent(f));
        }
        width = std::max(width, line.width);
        height += (laidOut.empty() ? 0 : gap) + line.ascent + line.descent;
        laidOut.push_back(std::move(line));
    }
    SDL_Surface* out = nullptr;
    if (width > 0 && height > 0)
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const int align = horizontal(item.alignment);
    int top = 0;
    for (Line& line : laidOut) {
        const int left = align == 0   ? 0
                         : align == 1 ? (width - line.width) / 2
                                      : width - line.width;
        for (Piece& piece : line.pieces) {
            if (out) {
                SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
                SDL_Rect to{left + piece.x, top + line.ascent - piece.ascent, piece.surface->w,
                            piece.surface->h};
                SDL_BlitSurface(piece.surface, nullptr, out, &to);
            }
            SDL_FreeSurface(piece.surface);
        }
        top += line.ascent + line.descent + gap;
    }
    return out;
}

const TextRenderer::Rendered* TextRenderer::render(const DrawItem& item, int pixels) {
    int wrap = item.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(item.wrapWidth))) : 0;
    std::string key = std::to_string(pixels) + '|' + std::to_string(wrap) + '|' +
                      std::to_string(horizontal(item.alignment)) + '|' + (item.bold ? 'b' : 'r') +
                      (item.asWritten ? 'w' : 'r') + '|' + item.text;
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    SDL_Surface* surface = renderText(item, pixels);
    if (!surface) return nullptr;
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer, surface);
    r.width = surface->w;
    r.height = surface->h;
    r.lastUsed = frame;
    SDL_FreeSurface(surface);
    if (!r.texture) return nullptr;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    return &cache.emplace(std::move(key), r).first->second;
}

std::optional<TextRenderer::Placed> TextRenderer::place(const DrawItem& item, int screenHeight) {
    if (!available() || item.text.empty()) return std::nullopt;
    const Rendered* r = render(item, pixelsOf(item));
    if (!r) return std::nullopt;
    const Rect& box = item.box;
    float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
    int hAlign = horizontal(item.alignment), vAlign = vertical(item.alignment);
    float left = hAlign == 0 ? box.x : hAlign == 1 ? box.x + (box.width - w) / 2 : box.xMax() - w;
    float top = vAlign == 0 ? box.yMax() : vAlign == 1 ? box.y + (box.height + h) / 2 : box.y + h;
    return Placed{r, {std::round(left), std::round(static_cast<float>(screenHeight) - top), w, h}};
}

std::optional<SDL_FRect> TextRenderer::placement(const DrawItem& item, int screenHeight) {
    const std::optional<Placed> placed = place(item, screenHeight);
    if (!placed) return std::nullopt;
    return placed->to;
}

void TextRenderer::draw(const DrawItem& item, int screenHeight, bool upsideDown) {
    const std::optional<Placed> placed = place(item, screenHeight);
    if (!placed) return;
    SDL_FRect to = placed->to;
    SDL_Texture* texture = placed->rendered->texture;
    SDL_SetTextureColorMod(texture, toByte(item.color.r), toByte(item.color.g),
                           toByte(item.color.b));
    SDL_SetTextureAlphaMod(texture, toByte(item.color.a));
    if (upsideDown) to.y = static_cast<float>(screenHeight) - to.y - to.h;
    SDL_RenderCopyExF(renderer, texture, nullptr, &to, 0, nullptr,
                      upsideDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

std::vector<char32_t> TextRenderer::missingGlyphs(const DrawItem& item) {
    std::vector<char32_t> missing;
    if (!available()) return missing;
    const int pixels = pixelsOf(item);
    for (const std::u32string& line : lines(item, pixels, item.bold))
        for (char32_t cp : line)
            if (cp >= 0x20 && !fonts->provides(cp, pixels) &&
                std::find(missing.begin(), missing.end(), cp) == missing.end())
                missing.push_back(cp);
    return missing;
}

void TextRenderer::endFrame() {
    ++frame;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng::sdl
