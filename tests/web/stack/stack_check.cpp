// The browser build's libraries at work in one page: text in four scripts drawn by SDL_ttf
// (shaped by harfbuzz) on SDL's WebGL renderer, a paragraph broken into lines by ICU, Arabic
// laid out by ICU as the game does it, a picture through libpng and one through libjpeg, a
// value kept by SQLite in WAL mode, and a sound opened by SDL_mixer. Each check prints
// "stack: ok NAME" or "stack: FAILED NAME (why)", then "stack: done, N failed".
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <jpeglib.h>
#include <png.h>
#include <sqlite3.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int width = 540;
constexpr int height = 720;
// The closing line is printed on the frame where the counter reaches this number, so the page has
// been drawn five times by then.
constexpr int framesBeforeDone = 5;

int failures = 0;

// The reason is used only on failure, so callers can pass the library's current error text without
// testing the outcome first.
void report(const char* name, bool ok, const std::string& why = {}) {
    if (ok) {
        std::printf("stack: ok %s\n", name);
    } else {
        ++failures;
        std::printf("stack: FAILED %s (%s)\n", name, why.c_str());
    }
}

// Text and pictures both end up here: the texture and where it goes in window pixels, drawn in the
// order added. The textures must stay alive while drawFrame runs, since it copies them again on
// each frame.
struct Line {
    SDL_Texture* texture;
    SDL_Rect place;
};

struct Page {
    SDL_Renderer* renderer = nullptr;
    std::vector<Line> lines;
    int frames = 0;
};

// Kept outside main because the browser calls drawFrame without arguments, and goes on doing so
// after main has returned.
Page page;

// A gradient whose corners are pure colours, so a round trip that loses them shows.
std::vector<uint8_t> testPicture(int w, int h) {
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // Dividing by w - 1 makes the last column reach full red: with w = 96, x = 0 gives 0,
            // x = 47 gives 126 and x = 95 gives 255. Both sides must be at least 2, or this
            // divides by zero.
            p[0] = uint8_t(255 * x / (w - 1));
            p[1] = uint8_t(255 * y / (h - 1));
            p[2] = 128;
        }
    return rgb;
}

// Returns an empty vector when a libpng step fails. That never equals a real picture, so the
// caller's comparison reports it as a failed round trip.
std::vector<uint8_t> pngRoundTrip(const std::vector<uint8_t>& rgb, int w, int h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer this call only measures: it puts the number of bytes needed into size, and
    // the second call writes them. The row stride of 0 means rows packed without padding.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, rgb.data(), 0, nullptr))
        return {};

    png_image back{};
    back.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&back, file.data(), size)) return {};
    // Reading the header sets the format to that of the file. Asking for RGB has to come after
    // that and before PNG_IMAGE_SIZE, which works out the buffer from the format.
    back.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> decoded(PNG_IMAGE_SIZE(back));
    if (!png_image_finish_read(&back, nullptr, decoded.data(), 0, nullptr)) return {};
    return decoded;
}

std::vector<uint8_t> jpegRoundTrip(const std::vector<uint8_t>& rgb, int w, int h) {
    // Shared by the compressor and the decompressor, so it must outlive both. The standard handler
    // ends the program on a fatal error, which is why the calls below have no result to test.
    jpeg_error_mgr errors;
    jpeg_compress_struct out{};
    out.err = jpeg_std_error(&errors);
    jpeg_create_compress(&out);
    // Starting from null and 0 makes jpeg_mem_dest allocate the buffer and enlarge it as needed.
    // The final address and size arrive here when compression finishes, and the buffer is then
    // ours to free.
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&out, &file, &size);
    out.image_width = JDIMENSION(w);
    out.image_height = JDIMENSION(h);
    out.input_components = 3;
    out.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. The quality comes
    // after, because the defaults would overwrite it.
    jpeg_set_defaults(&out);
    jpeg_set_quality(&out, 95, TRUE);
    jpeg_start_compress(&out, TRUE);
    // jpeg_write_scanlines moves next_scanline on, which is what ends the loop. Row 1 of a picture
    // 96 wide starts at byte 1 * 96 * 3 = 288.
    while (out.next_scanline < out.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(&rgb[size_t(out.next_scanline) * size_t(w) * 3]);
        jpeg_write_scanlines(&out, &row, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_destroy_compress(&out);

    jpeg_decompress_struct in{};
    in.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, file, size);
    jpeg_read_header(&in, TRUE);
    jpeg_start_decompress(&in);
    // The output size is settled by jpeg_start_decompress, so the buffer can't be sized earlier.
    std::vector<uint8_t> decoded(size_t(in.output_width) * in.output_height * 3);
    while (in.output_scanline < in.output_height) {
        JSAMPROW row = &decoded[size_t(in.output_scanline) * in.output_width * 3];
        jpeg_read_scanlines(&in, &row, 1);
    }
    jpeg_finish_decompress(&in);
    jpeg_destroy_decompress(&in);
    // The decompressor reads straight from this buffer, so it can be freed only once decoding is
    // over.
    free(file);
    return decoded;
}

int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Two bytes differ by at most 255, so 256 marks pictures of different sizes and fails whatever
    // limit the caller sets.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

SDL_Texture* pictureTexture(const std::vector<uint8_t>& rgb, int w, int h) {
    // The surface borrows the pixels instead of copying them, with rows of w * 3 bytes. Creating
    // the texture copies them, so rgb need only last until this function returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), w,
                                                              h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(page.renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

void addPicture(const char* name, const std::vector<uint8_t>& rgb, int w, int h, int x, int y) {
    SDL_Texture* texture = pictureTexture(rgb, w, h);
    report(name, texture != nullptr, SDL_GetError());
    if (texture) page.lines.push_back({texture, {x, y, w, h}});
}

// Returns the y for the next line, so calls can be chained. If the text can't be rendered, y comes
// back unchanged and no gap is left.
int addText(TTF_Font* font, const std::string& text, int y, bool rightToLeft = false) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{20, 20, 40, 255});
    if (!surface) {
        report("text", false, TTF_GetError());
        return y;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(page.renderer, surface);
    // Right-to-left text is set against the right margin: a surface 200 wide starts at 540 - 20 -
    // 200 = 320 and ends at 520.
    const int x = rightToLeft ? width - 20 - surface->w : 20;
    page.lines.push_back({texture, {x, y, surface->w, surface->h}});
    SDL_FreeSurface(surface);
    return y + TTF_FontLineSkip(font);
}

// The paragraph's lines as ICU's root line breaker ends them within the width.
std::vector<std::string> breakLines(TTF_Font* font, const std::string& paragraph, int room) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        report("line breaking", false, u_errorName(status));
        return {paragraph};
    }
    // The break positions count UTF-16 units, so the lines are cut from this string and not from
    // the UTF-8 paragraph.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(paragraph);
    breaks->setText(text);
    std::vector<std::string> lines;
    int32_t lineStart = 0, lastFit = 0;
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next()) {
        std::string candidate;
        text.tempSubStringBetween(lineStart, end).toUTF8String(candidate);
        int w = 0;
        TTF_SizeUTF8(font, candidate.c_str(), &w, nullptr);
        // The line is closed at the last break that fitted. With breaks at 5, 11 and 18 and only
        // 0..11 fitting, reaching 18 emits 0..11 and starts the next line at 11. A single piece
        // wider than the room has no earlier break to fall back on, so it stays whole.
        if (w > room && lastFit > lineStart) {
            std::string line;
            text.tempSubStringBetween(lineStart, lastFit).toUTF8String(line);
            lines.push_back(line);
            lineStart = lastFit;
        }
        lastFit = end;
    }
    // The loop emits a line only when a later piece overflows it, so the last line is still
    // waiting here.
    std::string rest;
    text.tempSubStringBetween(lineStart).toUTF8String(rest);
    lines.push_back(rest);
    report("line breaking", lines.size() > 1, "one line");
    return lines;
}

// Arabic in visual order with its letters joined, by ICU, as the game lays it out.
std::string icuArabic(const std::string& logical) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(logical);
    UErrorCode status = U_ZERO_ERROR;
    // Shaping works on the logical order, where each letter still has its true neighbours, and so
    // comes before the reordering. The buffer has room to spare; shapedLength says how much was
    // used.
    std::vector<UChar> shaped(size_t(text.length()) * 2);
    const int32_t shapedLength =
        u_shapeArabic(text.getBuffer(), text.length(), shaped.data(), int32_t(shaped.size()),
                      U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    UBiDi* bidi = ubidi_open();
    ubidi_setPara(bidi, shaped.data(), shapedLength, UBIDI_DEFAULT_RTL, nullptr, &status);
    std::vector<UChar> visual(size_t(shapedLength) + 1);
    const int32_t visualLength = ubidi_writeReordered(bidi, visual.data(), int32_t(visual.size()),
                                                      UBIDI_DO_MIRRORING, &status);
    ubidi_close(bidi);
    // ICU calls do nothing once the status holds an error, so this one test covers shaping,
    // paragraph and reordering.
    report("ICU Arabic layout", U_SUCCESS(status), u_errorName(status));
    std::string out;
    icu::UnicodeString(visual.data(), visualLength).toUTF8String(out);
    return out;
}

bool sqliteKeepsAValue() {
    const char* file = "/tmp/stack.db";
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file, &db) == SQLITE_OK;
    std::string mode;
    ok = ok && sqlite3_exec(
                   db, "PRAGMA journal_mode=WAL",
                   [](void* into, int, char** values, char**) {
                       *static_cast<std::string*>(into) = values[0] ? values[0] : "";
                       return 0;
                   },
                   &mode, nullptr) == SQLITE_OK;
    ok = ok && mode == "wal";
    // A plain CREATE TABLE fails if the table exists, so the check needs a file that has no
    // settings table yet.
    ok = ok && sqlite3_exec(db,
                            "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT);"
                            "INSERT INTO settings VALUES('bestTime', '83.5')",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    // The value is read back through a second, read-only connection, which shows that it reached
    // storage and not just this connection's cache.
    sqlite3_close(db);
    // If an earlier step failed, the second open is skipped and the later sqlite3_close gets null,
    // which it ignores.
    db = nullptr;

    std::string value;
    ok = ok && sqlite3_open_v2(file, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(
                   db, "SELECT value FROM settings WHERE key = 'bestTime'",
                   [](void* into, int, char** values, char**) {
                       *static_cast<std::string*>(into) = values[0];
                       return 0;
                   },
                   &value, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok && value == "83.5";
}

// A tenth of a second of a 440 Hz tone, as a WAV file in memory.
std::vector<uint8_t> toneWav() {
    constexpr int rate = 22050, samples = rate / 10;
    std::vector<uint8_t> wav;
    // WAV numbers are little-endian, so the low byte goes first: put(22050, 4) writes 0x22, 0x56,
    // 0, 0.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first eight bytes: 36 bytes of remaining headers plus 2205
    // samples of two bytes make 4446.
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    // The format fields in order: PCM, one channel, sample rate, bytes a second, bytes a sample
    // frame, bits a sample. The rate and sample width must agree with the byte counts.
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(uint16_t(int16_t(8000 * std::sin(2 * M_PI * 440 * i / rate))), 2);
    return wav;
}

void mixerOpensASound() {
    // Mix_Init returns a set of flags for the decoders that are ready, so the OGG bit is tested by
    // itself.
    const int formats = Mix_Init(MIX_INIT_OGG);
    report("SDL_mixer OGG decoder", (formats & MIX_INIT_OGG) != 0, Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        report("SDL_mixer opens the sound device", false, Mix_GetError());
        return;
    }
    report("SDL_mixer opens the sound device", true);
    std::vector<uint8_t> wav = toneWav();
    // The device must be open already, because loading converts the samples to its format. The
    // chunk holds its own copy, so wav may go away while the sound plays; the final 1 closes the
    // reader.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    report("SDL_mixer reads a WAV", chunk != nullptr, Mix_GetError());
    if (chunk) report("SDL_mixer plays it", Mix_PlayChannel(-1, chunk, 0) >= 0, Mix_GetError());
}

void drawFrame() {
    SDL_SetRenderDrawColor(page.renderer, 245, 240, 225, 255);
    SDL_RenderClear(page.renderer);
    for (const Line& line : page.lines)
        SDL_RenderCopy(page.renderer, line.texture, nullptr, &line.place);
    SDL_RenderPresent(page.renderer);
    // Testing for equality prints this once although frames go on being drawn. All checks ran
    // before the loop started, so the count is final.
    if (++page.frames == framesBeforeDone) std::printf("stack: done, %d failed\n", failures);
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        report("SDL starts", false, SDL_GetError());
        // The early exits print the closing line too, so a reader of the log that waits for it
        // gets an answer.
        std::printf("stack: done, %d failed\n", failures);
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("stack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_SHOWN);
    page.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (page.renderer) SDL_GetRendererInfo(page.renderer, &info);
    // "opengles2" is SDL's name for the renderer that Emscripten runs on WebGL. The renderer is
    // tested first because without one info.name is null.
    report("renderer on WebGL", page.renderer && std::string(info.name) == "opengles2",
           page.renderer ? info.name : SDL_GetError());

    TTF_Init();
    TTF_Font* latin = TTF_OpenFont("/fonts/DejaVuSans.ttf", 30);
    TTF_Font* small = TTF_OpenFont("/fonts/DejaVuSans.ttf", 22);
    TTF_Font* arabic = TTF_OpenFont("/fonts/NotoSansArabic-Regular.ttf", 34);
    report("fonts open", latin && small && arabic, TTF_GetError());
    if (!latin || !small || !arabic) {
        std::printf("stack: done, %d failed\n", failures);
        return 1;
    }

    int y = 20;
    y = addText(latin, "Latin: Slagalica, čćžšđ", y);
    y = addText(latin, "Кириллица: Пазл готов", y);
    y = addText(latin, "Ελληνικά: Το παζλ", y);
    // The same Arabic twice: shaped by harfbuzz, then laid out by ICU and drawn as it stands.
    const std::string arabicText = "أحجية الصور المقطوعة";
    y = addText(small, "Arabic, harfbuzz:", y + 10);
    TTF_SetFontDirection(arabic, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(arabic, "Arab");
    y = addText(arabic, arabicText, y, true);
    y = addText(small, "Arabic, ICU:", y);
    // ICU's text is already joined and in visual order. Left-to-right with the common script keeps
    // harfbuzz from turning it round again. These settings stay with the font, so they must change
    // before this second drawing.
    TTF_SetFontDirection(arabic, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(arabic, "Zyyy");
    y = addText(arabic, icuArabic(arabicText), y, true);
    y += 10;
    const std::string paragraph =
        "Drag the pieces home: a placed piece is saved at once, and the clock stands still "
        "while the settings are open.";
    for (const std::string& line : breakLines(small, paragraph, width - 40))
        y = addText(small, line, y);

    constexpr int side = 96;
    const std::vector<uint8_t> picture = testPicture(side, side);
    const std::vector<uint8_t> png = pngRoundTrip(picture, side, side);
    // PNG is lossless, so the pixels must match exactly; JPEG is lossy and is allowed a difference
    // of up to 12 in a channel.
    report("libpng round trip", png == picture, "pixels differ");
    const std::vector<uint8_t> jpeg = jpegRoundTrip(picture, side, side);
    const int jpegDifference = largestDifference(jpeg, picture);
    report("libjpeg round trip", jpegDifference <= 12, "off by " + std::to_string(jpegDifference));
    y += 20;
    addPicture("PNG texture", png, side, side, 20, y);
    addPicture("JPEG texture", jpeg, side, side, 40 + side, y);

    report("SQLite keeps a value in WAL mode", sqliteKeepsAValue(), "see above");
    mixerOpensASound();

    // A rate of 0 follows the browser's own animation frames, and false lets this call return at
    // once. drawFrame therefore uses nothing that is local to main.
    emscripten_set_main_loop(drawFrame, 0, false);
    return 0;
}
