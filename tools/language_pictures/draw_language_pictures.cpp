// Draws the pictures of the picture languages: "1.png" (Arabic, language 15),
// "2.png" (Hindi, language 19), and "empty.png", which every other language
// shows. Usage: language_pictures <folder>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/pages/language_board_layout.h"

namespace {

namespace fs = std::filesystem;
using Slots = std::array<const char*, 12>;

// The label texts of the two languages, in slot order.
constexpr Slots arabic{
    "لا",
    "نعم",
    "خروج... هل أنت متأكد؟",
    "خروج... هل أنت متأكد؟",
    "اللغة: العربية",
    "المستوى : سهل",
    "المستوى : متوسط",
    "المستوى : صعب",
    "الموسيقى : تشغيل",
    "الموسيقى : إيقاف",
    "المستوى : سهل جدا",
    "المستوى : صعب جدا",
};
// An entry's position picks its place on the board, so the order must match the Arabic list and
// language_board::places.
constexpr Slots hindi{
    "नहीं",
    "हाँ",
    "बाहर निकलें... क्या आप निश्चित हैं?",
    "बाहर निकलें... क्या आप निश्चित हैं?",
    "भाषा: हिन्दी",
    "स्तर : आसान",
    "स्तर : मध्यम",
    "स्तर : कठिन",
    "संगीत : चालू",
    "संगीत : बंद",
    "स्तर : बहुत आसान",
    "स्तर : बहुत कठिन",
};

// The labels' colours on the board: headings in the accent colour.
constexpr SDL_Color textColour{242, 245, 255, 255};
constexpr SDL_Color headingColour{250, 158, 56, 255};

// Four bytes a pixel, with no padding between rows. The colours are not multiplied by alpha, which
// is the form PNG stores.
struct Picture {
    int width, height;
    std::vector<uint8_t> rgba; // top row first
};

Picture blank() {
    // Rounded rather than cut off, so a product that falls just short of a whole number in
    // floating point doesn't lose a pixel.
    const int w =
        static_cast<int>(std::lround(language_board::size.x * language_board::picturePixels));
    const int h =
        static_cast<int>(std::lround(language_board::size.y * language_board::picturePixels));
    return {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0)};
}

// Lays `s` over the picture with its centre at (cx, cy), top-left origin.
void over(Picture& p, SDL_Surface* s, int cx, int cy) {
    // Converting gives one known layout, with alpha in the top byte of each 32-bit value, so the
    // shifts below work on any byte order.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    const int left = cx - argb->w / 2, top = cy - argb->h / 2;
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and can be more than four times the width, so the row is found on
        // the byte pointer before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int px = left + x, py = top + y;
            // Parts of a label that reach past the picture's edge are clipped, which also keeps
            // the index below in range.
            if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
            const uint32_t c = row[x];
            const float a = static_cast<float>(c >> 24) / 255.f;
            uint8_t* d = &p.rgba[(static_cast<size_t>(py) * static_cast<size_t>(p.width) +
                                  static_cast<size_t>(px)) *
                                 4];
            const float da = static_cast<float>(d[3]) / 255.f;
            // The new alpha is the label's plus what shows through it. Half-covered text on an
            // empty pixel gives 0.5, and dividing the colour by that restores it in full, so soft
            // edges don't darken. Over an opaque pixel, 200 on 100 at half cover gives 150. Where
            // both are transparent, the colour is set to 0 to avoid dividing by zero.
            const float oa = a + da * (1 - a);
            const uint8_t src[3] = {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                    static_cast<uint8_t>(c)};
            for (int k = 0; k < 3; ++k)
                d[k] =
                    oa > 0
                        ? static_cast<uint8_t>(std::lround((src[k] * a + d[k] * da * (1 - a)) / oa))
                        : 0;
            d[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
    }
    SDL_FreeSurface(argb);
}

// Stops at the first failure and returns false, with the labels drawn so far left in the picture.
bool draw(Picture& p, const Slots& texts, const char* fontFile, const char* script,
          TTF_Direction direction) {
    for (size_t slot = 0; slot < texts.size(); ++slot) {
        const auto& place = language_board::places[slot];
        const float em = place.heading ? language_board::headingType : language_board::type;
        // Opened again for each slot, since headings and plain labels differ in size.
        TTF_Font* font = TTF_OpenFont(
            fontFile, static_cast<int>(std::lround(em * language_board::picturePixels)));
        if (!font) {
            std::fprintf(stderr, "language_pictures: cannot open %s: %s\n", fontFile,
                         TTF_GetError());
            return false;
        }
        // Both calls fail when SDL_ttf is built without harfbuzz. Arabic and Devanagari would then
        // come out with unjoined or misplaced letters, so the run stops instead.
        if (TTF_SetFontScriptName(font, script) != 0 ||
            TTF_SetFontDirection(font, direction) != 0) {
            std::fprintf(stderr, "language_pictures: SDL_ttf cannot shape %s: %s\n", script,
                         TTF_GetError());
            TTF_CloseFont(font);
            return false;
        }
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, texts[slot], place.heading ? headingColour : textColour);
        TTF_CloseFont(font);
        if (!s) return false;
        const int cx = static_cast<int>(
            std::lround((place.at.x + language_board::size.x / 2) * language_board::picturePixels));
        // Board positions are measured from its centre with y upwards, pixels from the top left
        // with y downwards. On a board 3 high at 100 pixels a unit, y = 1 lands at (1.5 - 1) * 100
        // = 50.
        const int cy = static_cast<int>(
            std::lround((language_board::size.y / 2 - place.at.y) * language_board::picturePixels));
        over(p, s, cx, cy);
        SDL_FreeSurface(s);
    }
    return true;
}

bool write(const fs::path& file, const Picture& p) {
    if (stbi_write_png(file.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4)) return true;
    std::fprintf(stderr, "language_pictures: cannot write %s\n", file.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: language_pictures <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Missing parent folders are made too, and a folder that is already there is no error.
    fs::create_directories(folder);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "language_pictures: %s\n", TTF_GetError());
        return 1;
    }
    // The first is never drawn on, so it is written fully transparent.
    Picture empty = blank(), first = blank(), second = blank();
    // Both languages are drawn before any file is written, so a missing font leaves the pictures
    // from an earlier run as they were. A failed write skips the ones after it.
    const bool ok =
        draw(first, arabic, "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "Arab",
             TTF_DIRECTION_RTL) &&
        draw(second, hindi, "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", "Deva",
             TTF_DIRECTION_LTR) &&
        write(folder / "empty.png", empty) && write(folder / "1.png", first) &&
        write(folder / "2.png", second);
    TTF_Quit();
    return ok ? 0 : 1;
}
