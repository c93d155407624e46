#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/draw_list.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace eng::sdl {

namespace {

namespace fs = std::filesystem;

constexpr int minPixels = 4;
constexpr int maxPixels = 400;
// Strings not drawn for this many frames give their texture back.
constexpr long long keepFrames = 120;
// Sizes change with the window; beyond this many open fonts they are reopened as needed.
constexpr size_t maxOpenFonts = 24;

fs::path firstExisting(std::initializer_list<const char*> candidates) {
    std::error_code ec;
    for (const char* c : candidates)
        if (fs::is_regular_file(c, ec)) return c;
    return {};
}

int horizontal(TextAnchor a) {
    return static_cast<int>(a) % 3;
} // 0 left, 1 centre, 2 right
int vertical(TextAnchor a) {
    return static_cast<int>(a) / 3;
} // 0 upper, 1 middle, 2 lower

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* r) : renderer(r) {
    regularFile = firstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    boldFile = firstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    cjkFile = firstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
    cjkBoldFile = firstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"});
    if (boldFile.empty()) boldFile = regularFile;
    if (cjkBoldFile.empty()) cjkBoldFile = cjkFile;
    if (regularFile.empty() && !cjkFile.empty()) {
        regularFile = cjkFile;
        boldFile = cjkBoldFile;
    }
    if (regularFile.empty()) {
        logWarning("No font found (install fonts-dejavu-core); texts will not be drawn");
        return;
    }
    if (TTF_Init() != 0) {
        logWarning(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        regularFile.clear();
        return;
    }
    ttfStarted = true;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, r] : cache)
        SDL_DestroyTexture(r.texture);
    for (auto& [key, f] : fonts)
        TTF_CloseFont(f);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* TextRenderer::font(Face face, int pixels) {
    auto key = std::make_pair(face, pixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (fonts.size() >= maxOpenFonts) {
        for (auto& [k, f] : fonts)
            TTF_CloseFont(f);
        fonts.clear();
    }
    const fs::path& file = face == Face::Regular ? regularFile
                           : face == Face::Bold  ? boldFile
                           : face == Face::Cjk   ? cjkFile
                                                 : cjkBoldFile;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixels);
    if (!f) logWarning("Cannot open font " + file.string() + ": " + TTF_GetError());
    fonts[key] = f;
    return f;
}

TextRenderer::Face TextRenderer::faceFor(const std::string& text, bool bold, int pixels) {
    Face plain = bold ? Face::Bold : Face::Regular;
    if (cjkFile.empty() || regularFile == cjkFile) return plain;
    TTF_Font* f = font(plain, pixels);
    if (!f) return plain;
    bool missing = false;
    for (const utf8::CodePoint& c : utf8::CodePoints(text))
        if (c.code > 0x7F && !TTF_GlyphIsProvided32(f, c.code)) {
            missing = true;
            break;
        }
    return missing ? (bold ? Face::CjkBold : Face::Cjk) : plain;
}

const TextRenderer::Rendered* TextRenderer::render(const DrawItem& item, int pixels) {
    int wrap = item.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(item.wrapWidth))) : 0;
    int align = horizontal(item.alignment);
    std::string key = std::to_string(pixels) + '|' + std::to_string(wrap) + '|' +
                      std::to_string(align) + '|' + (item.bold ? 'b' : 'r') + '|' + item.text;
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    // SDL_ttf reads overlong forms and surrogates as characters: it gets the text as the rest
    // of the game reads it.
    const std::string text = utf8::repaired(item.text);
    Face face = faceFor(text, item.bold, pixels);
    TTF_Font* f = font(face, pixels);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                            : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (!surface) return nullptr; // nothing to show, e.g. only spaces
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

void TextRenderer::draw(const DrawItem& item, int screenHeight) {
    if (!available() || item.text.empty()) return;
    int pixels = std::clamp(static_cast<int>(std::lround(item.fontPixels)), minPixels, maxPixels);
    const Rendered* r = render(item, pixels);
    if (!r) return;
    const Rect& box = item.box;
    float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
    int hAlign = horizontal(item.alignment), vAlign = vertical(item.alignment);
    float left = hAlign == 0 ? box.x : hAlign == 1 ? box.x + (box.width - w) / 2 : box.xMax() - w;
    float top = vAlign == 0 ? box.yMax() : vAlign == 1 ? box.y + (box.height + h) / 2 : box.y + h;
    SDL_FRect to{std::round(left), std::round(static_cast<float>(screenHeight) - top), w, h};
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    SDL_SetTextureColorMod(r->texture, channel(item.color.r), channel(item.color.g),
                           channel(item.color.b));
    SDL_SetTextureAlphaMod(r->texture, channel(item.color.a));
    SDL_RenderCopyF(renderer, r->texture, nullptr, &to);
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
