#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/draw_list.h"
#include "platform/log.h"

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

// Code points of UTF-8 text; a broken sequence reads as U+FFFD.
template <class F> void forEachCodePoint(const std::string& s, F&& visit) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= s.size();
        if (extra < 0 || truncated) {
            visit(0xFFFDu);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        visit(ok ? cp : 0xFFFDu);
        i += ok ? extra + 1 : 1;
    }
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
        log("No font found (install fonts-dejavu-core); texts will not be drawn");
        return;
    }
    if (TTF_Init() != 0) {
        log(std::string("SDL_ttf cannot start: ") + TTF_GetError());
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
    if (!f) log("Cannot open font " + file.string() + ": " + TTF_GetError());
    fonts[key] = f;
    return f;
}

TextRenderer::Face TextRenderer::faceFor(const std::string& text, bool bold, int pixels) {
    Face plain = bold ? Face::Bold : Face::Regular;
    if (cjkFile.empty() || regularFile == cjkFile) return plain;
    TTF_Font* f = font(plain, pixels);
    if (!f) return plain;
    bool missing = false;
    forEachCodePoint(text, [&](uint32_t cp) {
        if (!missing && cp > 0x7F && !TTF_GlyphIsProvided32(f, cp)) missing = true;
    });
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
    Face face = faceFor(item.text, item.bold, pixels);
    TTF_Font* f = font(face, pixels);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                            : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(f, item.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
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
