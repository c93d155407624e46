/*
 * Lays texts out and draws them from cached textures. Both draw and placement go through place,
 * where render picks a layout and then reuses a texture or composes one from runs, each run being
 * letters of one font face. Layouts of fitted texts are cached too, since fitting shapes a text
 * several times over. beginFrame has to see the list before its layouts are asked for, so that a
 * fit group shrinks by one share, and endFrame advances the frame count by which both caches age.
 */
#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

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
// A text fits its box with this much to spare at most (rounding of the box to pixels).
constexpr float fitSlack = 0.5f;

// The anchors form a 3 by 3 grid stored row by row: value 5 is right (5 % 3 = 2) and middle (5 / 3
// = 1).
int horizontal(TextAnchor a) {
    return static_cast<int>(a) % 3;
} // 0 left, 1 centre, 2 right
int vertical(TextAnchor a) {
    return static_cast<int>(a) / 3;
} // 0 upper, 1 middle, 2 lower

// Joiners, marks and spaces stay with the letters around them, so a run
// changes font only where a letter needs another one.
bool followsNeighbours(char32_t cp) {
    // U+200C and U+200D are the joiners, U+FE00 to U+FE0F the variation selectors; the ranges
    // between are combining, Arabic and Devanagari marks.
    return cp == U' ' || cp == 0x200C || cp == 0x200D || (cp >= 0x0300 && cp <= 0x036F) ||
           (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 || (cp >= 0x0900 && cp <= 0x0903) ||
           (cp >= 0x093A && cp <= 0x094F) || (cp >= 0xFE00 && cp <= 0xFE0F);
}

// A size of zero or less comes out as 4, so the fonts are asked for a usable size whatever the
// item says.
int pixelsOf(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), minPixels, maxPixels);
}

int wrapOf(const DrawItem& item) {
    // 0 stands for no wrapping, so a positive width below half a pixel is raised to 1 instead of
    // rounding to 0 and switching wrapping off.
    return item.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(item.wrapWidth))) : 0;
}

} // namespace

bool TextRenderer::Layout::fits(const Rect& box) const {
    // A box 99.6 wide takes a text of 100, as 99.6 + 0.5 is 100.1; a box 99.4 wide does not.
    return static_cast<float>(width) <= box.width + fitSlack &&
           (lines <= 1 || static_cast<float>(height) <= box.height + fitSlack);
}

TextRenderer::TextRenderer(SDL_Renderer* r, FontChain* shared) : renderer(r), fonts(shared) {
    // ownFonts stays null when a chain is passed in, so a shared chain is not freed here.
    if (!fonts) {
        ownFonts = std::make_unique<FontChain>();
        fonts = ownFonts.get();
    }
}

TextRenderer::~TextRenderer() {
    // SDL_DestroyRenderer frees the renderer's textures as well, so this object has to be
    // destroyed before the renderer.
    for (auto& [key, r] : cache)
        SDL_DestroyTexture(r.texture);
}

bool TextRenderer::available() {
    return !fonts->empty();
}

std::vector<TextRenderer::Run> TextRenderer::runs(const std::u32string& line, const DrawItem& item,
                                                  int pixels) {
    std::vector<Run> out;
    for (char32_t cp : line) {
        // A mark or space at the start of a line has no run to join, so it falls through and picks
        // a face as a letter does.
        if (!out.empty() && followsNeighbours(cp)) {
            out.back().text.push_back(cp);
            continue;
        }
        const int face = fonts->faceFor(cp, item.bold, pixels, item.language);
        if (out.empty() || out.back().face != face) out.push_back({face, {}});
        out.back().text.push_back(cp);
    }
    // Runs are measured whole, once their text is complete, so kerning between their letters
    // counts. A run whose font is missing or cannot be measured keeps width 0.
    for (Run& run : out) {
        int w = 0, h = 0;
        TTF_Font* f = fonts->font(run.face, item.bold, pixels);
        if (f && TTF_SizeUTF8(f, toUtf8(run.text).c_str(), &w, &h) == 0) run.width = w;
    }
    return out;
}

int TextRenderer::lineWidth(const std::u32string& line, const DrawItem& item, int pixels) {
    int total = 0;
    for (const Run& run : runs(line, item, pixels))
        total += run.width;
    return total;
}

std::vector<std::u32string> TextRenderer::lines(const DrawItem& item, int pixels, int wrapWidth) {
    // Candidate lines are measured with the faces that would draw them, so the breaks depend on
    // the size. A text as written goes in display order, where displayLines ignores the wrap
    // width.
    return displayLines(item.text, item.asWritten ? TextOrder::Display : TextOrder::Reading,
                        wrapWidth,
                        [&](const std::u32string& l) { return lineWidth(l, item, pixels); });
}

TextRenderer::Shaped TextRenderer::shape(const DrawItem& item, int pixels, int wrapWidth) {
    Shaped out;
    int mainAscent = 0, mainDescent = 0;
    if (TTF_Font* main = fonts->font(FontChain::primary, item.bold, pixels)) {
        mainAscent = TTF_FontAscent(main);
        mainDescent = TTF_FontHeight(main) - mainAscent;
        out.gap = std::max(0, TTF_FontLineSkip(main) - TTF_FontHeight(main));
    } else {
        // Without the primary font the result has no lines and no size, which renderText turns
        // into nothing drawn.
        return out;
    }
    for (const std::u32string& text : lines(item, pixels, wrapWidth)) {
        Line line;
        // The primary font sets the least height of a line, so lines do not close up when another
        // face with smaller metrics draws them; a taller face only makes its own line grow.
        line.ascent = mainAscent;
        line.descent = mainDescent;
        line.runs = runs(text, item, pixels);
        for (const Run& run : line.runs) {
            line.width += run.width;
            if (TTF_Font* f = fonts->font(run.face, item.bold, pixels)) {
                line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                line.descent = std::max(line.descent, TTF_FontHeight(f) - TTF_FontAscent(f));
            }
        }
        out.width = std::max(out.width, line.width);
        // The gap comes between lines only: two lines of ascent 15 and descent 5 with a gap of 3
        // are 20 + 3 + 20 = 43 high.
        out.height += (out.lines.empty() ? 0 : out.gap) + line.ascent + line.descent;
        out.lines.push_back(std::move(line));
    }
    return out;
}

// A text that wraps (a paragraph) breaks at its box's width, at the largest size down to the
// smallest the item allows whose lines fit the box. One that does not (a label) shrinks, down to
// that size, to stay on its lines, and breaks at its box's width only when it fits at no size.
TextRenderer::Layout TextRenderer::fit(const DrawItem& item) {
    const int full = pixelsOf(item.fontPixels), wrap = wrapOf(item);
    // A minimum above the asked size is cut down to it, so the range searched is never upside
    // down.
    const int smallest = std::min(full, pixelsOf(item.minFontPixels));
    auto laidOut = [&](int pixels, int wrapWidth) {
        const Shaped shaped = shape(item, pixels, wrapWidth);
        return Layout{pixels, wrapWidth, static_cast<int>(shaped.lines.size()), shaped.width,
                      shaped.height};
    };
    // The largest size from `smallest` to `full` whose layout fits, if any.
    auto largest = [&](int wrapWidth) -> std::optional<Layout> {
        // The full size comes first, so a text that fits without shrinking is shaped once.
        if (const Layout at = laidOut(full, wrapWidth); at.fits(item.box)) return at;
        std::optional<Layout> best;
        // Binary search over whole sizes, taking it that sizes below a fitting one fit too. From
        // 20 to 40 with 30 the largest that fits: 40 fails, 29 fits, 34 and 31 fail, 30 fits and
        // is returned.
        for (int low = smallest, high = full - 1; low <= high;) {
            const int middle = (low + high) / 2;
            if (const Layout at = laidOut(middle, wrapWidth); at.fits(item.box)) {
                best = at;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return best;
    };
    if (wrap > 0) {
        if (auto broken = largest(wrap)) return *broken;
        // Nothing fits, so the caller gets a layout larger than the box; Layout::fits tells the
        // two cases apart.
        return laidOut(smallest, wrap);
    }
    if (auto whole = largest(0)) return *whole;
    return laidOut(smallest, std::max(1, static_cast<int>(std::lround(item.box.width))));
}

TextRenderer::Layout TextRenderer::layout(const DrawItem& item) {
    const Layout own = ownLayout(item);
    if (item.fitGroup.empty()) return own;
    const auto group = groupShares.find(item.fitGroup);
    if (group == groupShares.end()) return own;
    const int full = pixelsOf(item.fontPixels);
    // The group's share applies to each item's own size but never goes below its minimum: a share
    // of 0.75 takes 30 to floor(22.5) = 22, or to 24 if that is the item's smallest.
    const int shared = std::max(std::min(full, pixelsOf(item.minFontPixels)),
                                static_cast<int>(std::floor(group->second * float(full))));
    if (shared >= own.pixels) return own;
    // The wrap width found for the item alone is kept, so joining a group does not turn a label
    // into a wrapped text.
    return layoutAt(item, shared, own.wrapWidth);
}

void TextRenderer::beginFrame(const DrawList& list) {
    groupShares.clear();
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawKind::Text || item.fitGroup.empty() || item.text.empty()) continue;
        // Shares come from ownLayout, not layout, which reads the very map being filled and would
        // make the result depend on the order of the items. An item that is not fitted counts as
        // 1.
        const float share = static_cast<float>(ownLayout(item).pixels) /
                            static_cast<float>(pixelsOf(item.fontPixels));
        const auto [at, added] = groupShares.emplace(item.fitGroup, share);
        // The smallest share wins: 30 of 40 (0.75) and 18 of 20 (0.9) leave the group at 0.75.
        if (!added) at->second = std::min(at->second, share);
    }
}

TextRenderer::Layout TextRenderer::layoutAt(const DrawItem& item, int pixels, int wrapWidth) {
    // The '@' after the first number keeps these keys apart from those of ownLayout, which share
    // the map and have '|' there. The text goes last because it may contain the separators itself.
    const std::string key = std::to_string(pixels) + '@' + std::to_string(wrapWidth) + '|' +
                            (item.bold ? 'b' : 'r') + '|' + item.language + '|' + item.text;
    if (auto it = layouts.find(key); it != layouts.end()) {
        it->second.lastUsed = frame;
        return it->second.layout;
    }
    const Shaped shaped = shape(item, pixels, wrapWidth);
    const Layout at{pixels, wrapWidth, static_cast<int>(shaped.lines.size()), shaped.width,
                    shaped.height};
    layouts[key] = {at, frame};
    return at;
}

TextRenderer::Layout TextRenderer::ownLayout(const DrawItem& item) {
    const bool fits =
        item.minFontPixels > 0 && !item.asWritten && item.box.width > 0 && item.box.height > 0;
    // Items with no minimum size or no real box, and those drawn as written, keep their asked
    // size; they are shaped on each call and not cached.
    if (!fits) {
        const int pixels = pixelsOf(item.fontPixels), wrap = wrapOf(item);
        const Shaped shaped = shape(item, pixels, wrap);
        return {pixels, wrap, static_cast<int>(shaped.lines.size()), shaped.width, shaped.height};
    }
    // The key carries what fit reads, so a new input to fit must be added here too. Box sides are
    // rounded: widths of 99.6 and 100.2 share an entry.
    const std::string key = std::to_string(pixelsOf(item.fontPixels)) + '|' +
                            std::to_string(pixelsOf(item.minFontPixels)) + '|' +
                            std::to_string(wrapOf(item)) + '|' +
                            std::to_string(std::lround(item.box.width)) + 'x' +
                            std::to_string(std::lround(item.box.height)) + '|' +
                            (item.bold ? 'b' : 'r') + '|' + item.language + '|' + item.text;
    if (auto it = layouts.find(key); it != layouts.end()) {
        it->second.lastUsed = frame;
        return it->second.layout;
    }
    const Layout fitted = fit(item);
    layouts[key] = {fitted, frame};
    return fitted;
}

// Each line's runs side by side on one baseline, the lines aligned as the item asks.
SDL_Surface* TextRenderer::renderText(const DrawItem& item, const Layout& layout) {
    // Shaped again because a Layout keeps only the sizes, not the runs.
    const Shaped shaped = shape(item, layout.pixels, layout.wrapWidth);
    if (shaped.width <= 0 || shaped.height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, shaped.width, shaped.height, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Everything is white, so draw can tint one texture to any colour and the colour stays out of
    // the cache key.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const int align = horizontal(item.alignment);
    int top = 0;
    for (const Line& line : shaped.lines) {
        // Lines are aligned within the widest one, not within the box: at a width of 200, a line
        // of 120 starts at 40 when centred and at 80 on the right.
        int x = align == 0   ? 0
                : align == 1 ? (shaped.width - line.width) / 2
                             : shaped.width - line.width;
        for (const Run& run : line.runs) {
            // Asked for again just before it draws: a font is kept open while it is in use.
            TTF_Font* f = fonts->font(run.face, item.bold, layout.pixels);
            SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, toUtf8(run.text).c_str(),
                                                        SDL_Color{255, 255, 255, 255})
                               : nullptr;
            if (s) { // nothing to show, e.g. only spaces, gives none
                // Copies the letters' alpha as it is instead of blending it with the surface.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                // Lowers a run by the difference in ascent so baselines meet: in a line of ascent
                // 20, a face of ascent 14 starts 6 pixels down.
                SDL_Rect to{x, top + line.ascent - TTF_FontAscent(f), s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &to);
                SDL_FreeSurface(s);
            }
            // Advances by the measured width even when nothing was drawn, so a run of spaces keeps
            // its room.
            x += run.width;
        }
        top += line.ascent + line.descent + shaped.gap;
    }
    return out;
}

const TextRenderer::Rendered* TextRenderer::render(const DrawItem& item) {
    const Layout shown = layout(item);
    // Horizontal alignment is part of the key because it shifts lines inside the texture; vertical
    // alignment only moves the whole texture and is left to place.
    std::string key = std::to_string(shown.pixels) + '|' + std::to_string(shown.wrapWidth) + '|' +
                      std::to_string(horizontal(item.alignment)) + '|' + (item.bold ? 'b' : 'r') +
                      (item.asWritten ? 'w' : 'r') + '|' + item.language + '|' + item.text;
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    SDL_Surface* surface = renderText(item, shown);
    // A failure is not remembered, so the text is tried again the next time it is asked for.
    if (!surface) return nullptr;
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer, surface);
    r.width = surface->w;
    r.height = surface->h;
    r.lastUsed = frame;
    SDL_FreeSurface(surface);
    if (!r.texture) return nullptr;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    // Pointers to elements of an unordered_map survive later insertions, so this one holds until
    // endFrame drops the entry.
    return &cache.emplace(std::move(key), r).first->second;
}

std::optional<TextRenderer::Placed> TextRenderer::place(const DrawItem& item, int screenHeight) {
    if (!available() || item.text.empty()) return std::nullopt;
    const Rendered* r = render(item);
    if (!r) return std::nullopt;
    const Rect& box = item.box;
    float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
    int hAlign = horizontal(item.alignment), vAlign = vertical(item.alignment);
    float left = hAlign == 0 ? box.x : hAlign == 1 ? box.x + (box.width - w) / 2 : box.xMax() - w;
    // Boxes have y growing upwards, so top is a height above the screen's bottom. A text 20 high
    // in the middle of a box at y 100, 40 high, has its top at 100 + 60 / 2 = 130, which on a
    // screen of 600 is y 470 for SDL. Rounding puts the texture on whole pixels.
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
    // Set at each draw, since items of other colours may share the texture.
    SDL_SetTextureColorMod(texture, toByte(item.color.r), toByte(item.color.g),
                           toByte(item.color.b));
    SDL_SetTextureAlphaMod(texture, toByte(item.color.a));
    // Mirrors the place as well as the picture: y 470 with height 20 on a screen of 600 becomes
    // 110.
    if (upsideDown) to.y = static_cast<float>(screenHeight) - to.y - to.h;
    SDL_RenderCopyExF(renderer, texture, nullptr, &to, 0, nullptr,
                      upsideDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

std::vector<char32_t> TextRenderer::missingGlyphs(const DrawItem& item) {
    std::vector<char32_t> missing;
    if (!available()) return missing;
    const Layout shown = layout(item);
    // Looks at the shaped lines, not the item's raw text, because the joined Arabic forms are what
    // a font must provide. Control characters are passed over, and each missing code point is
    // listed once, in order of appearance.
    for (const std::u32string& line : lines(item, shown.pixels, shown.wrapWidth))
        for (char32_t cp : line)
            if (cp >= 0x20 && !fonts->provides(cp, shown.pixels) &&
                std::find(missing.begin(), missing.end(), cp) == missing.end())
                missing.push_back(cp);
    return missing;
}

void TextRenderer::endFrame() {
    // Counting up first gives a string used in this frame an age of 1. One last used in frame 10
    // goes when the count reaches 131, after 120 frames without use.
    ++frame;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            // Rendered does not free its texture, so this has to come before the entry is erased.
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(layouts,
                  [this](const auto& kept) { return frame - kept.second.lastUsed > keepFrames; });
}

} // namespace eng::sdl
