/*
 * Checks textures, the PNG and JPEG codec, loading from files and addresses, and resizing. Input
 * pictures are mostly built in memory with stb, libjpeg and zlib, so the decoder is tried on bytes
 * its own encoder did not make. Those writers take the top row first while a texture keeps the
 * bottom row first, so expected values are looked up with y turned over: the top row of a 4-row
 * picture is at y = 3. PNG results are compared exactly, colours out of a JPEG with a tolerance.
 * Tests that need real files use the ImageFiles fixture.
 */
#include "platform/render/texture.h"

#include "platform/base/log.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>
#include <zlib.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fs = std::filesystem;
using eng::Color;
using eng::Texture;

namespace {

// Reference files come from other writers, which store the top row first.
std::vector<uint8_t> topDownRgb(int w, int h, auto colourAt) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // `colourAt` has to return something that unpacks into three uint8_t, such as a tuple;
            // wider numbers would not compile in the braces below.
            auto [r, g, b] = colourAt(x, y);
            rgb.insert(rgb.end(), {r, g, b});
        }
    return rgb;
}

// The stb writers hand over a file in pieces, so each call has to append. `context` is the vector
// passed to the writer beside this function.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> jpegOf(int w, int h, auto colourAt) {
    auto rgb = topDownRgb(w, h, colourAt);
    std::vector<uint8_t> out;
    // At quality 95 stb keeps the colours at full resolution, so flat areas stay close to what was
    // asked for.
    stbi_write_jpg_to_func(appendBytes, &out, w, h, 3, rgb.data(), 95);
    return out;
}

// Top half red, bottom half blue.
std::vector<uint8_t> redOverBlueJpeg(int w, int h) {
    return jpegOf(w, h, [h](int, int y) {
        // For h = 16, rows 0 to 7 are red and 8 to 15 blue: the edge falls between two of JPEG's 8
        // x 8 blocks and the colours do not run together.
        return y < h / 2 ? std::tuple<uint8_t, uint8_t, uint8_t>{255, 0, 0}
                         : std::tuple<uint8_t, uint8_t, uint8_t>{0, 0, 255};
    });
}

// A JPEG as a camera writes it: an EXIF block with its orientation right after the start,
// in either byte order.
std::vector<uint8_t> withOrientation(std::vector<uint8_t> jpeg, int orientation, bool bigEndian) {
    // The mark that names the segment. Offsets inside the block count from the byte after these
    // six.
    std::vector<uint8_t> exif = {'E', 'x', 'i', 'f', 0, 0};
    // Appends the low `bytes` bytes of `v` in the chosen order: 0x0112 in two bytes becomes 12 01
    // in little-endian and 01 12 in big-endian.
    auto number = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            exif.push_back(uint8_t(v >> (8 * (bigEndian ? bytes - 1 - i : i))));
    };
    // The byte-order mark; every number after it has to follow it.
    exif.insert(exif.end(), bigEndian ? std::initializer_list<uint8_t>{'M', 'M'}
                                      : std::initializer_list<uint8_t>{'I', 'I'});
    number(42, 2);
    // 8 is the size of what comes before the folder: the mark 2, the 42 another 2, this offset 4.
    number(8, 4); // the first folder of tags, 8 bytes in, holds one tag:
    number(1, 2);
    number(0x0112, 2); // Orientation
    number(3, 2);      // SHORT
    number(1, 4);      // one of them
    // A tag's value field is four bytes wide. A SHORT fills the first two in either byte order,
    // and the next line pads the rest.
    number(uint32_t(orientation), 2);
    number(0, 2);
    number(0, 4); // no further folder
    // The length counts its own two bytes but not the marker, and is big-endian whatever the order
    // inside: 32 bytes of EXIF give 34, stored as 00 22.
    std::vector<uint8_t> segment = {0xff, 0xe1, uint8_t((exif.size() + 2) >> 8),
                                    uint8_t((exif.size() + 2) & 0xff)};
    segment.insert(segment.end(), exif.begin(), exif.end());
    // Goes in behind the two bytes that start every JPEG.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

std::vector<uint8_t> pngOf(int w, int h, auto colourAt) {
    auto rgb = topDownRgb(w, h, colourAt);
    std::vector<uint8_t> out;
    // The last argument is the distance between rows in bytes, three to a pixel with no padding.
    stbi_write_png_to_func(appendBytes, &out, w, h, 3, rgb.data(), w * 3);
    return out;
}

// Writes the highest byte first, as PNG wants its numbers: 20000 is 0x4E20 and becomes 00 00 4E
// 20.
void putBigEndian(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(v >> (24 - 8 * i));
}

// Lays a chunk out as length, type, data and checksum. `type` must have at least four characters.
void appendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk(4);
    // The length covers the data alone, not the type or the checksum.
    putBigEndian(chunk.data(), uint32_t(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The checksum covers type and data, hence the 4 bytes of length skipped. A wrong one could
    // get the chunk refused before its content was looked at.
    const auto crc = uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4)));
    chunk.resize(chunk.size() + 4);
    // data() is asked for again because the resize may have moved the buffer.
    putBigEndian(chunk.data() + chunk.size() - 4, crc);
    png.insert(png.end(), chunk.begin(), chunk.end());
}

// Well-formed chunks claiming the given size around a few bytes of pixel data.
std::vector<uint8_t> pngClaiming(uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Starts as zeros, which leaves the last three fields, compression, filter and interlacing, at
    // their standard value 0.
    std::vector<uint8_t> header(13);
    putBigEndian(&header[0], w);
    putBigEndian(&header[4], h);
    header[8] = 8; // bits a channel
    header[9] = 6; // RGBA
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", {0x78, 0x9c, 0x03, 0x00});
    appendChunk(png, "IEND", {});
    return png;
}

// Rewrites the frame size in a JPEG's start-of-frame segment.
std::vector<uint8_t> withJpegSize(std::vector<uint8_t> jpeg, uint16_t w, uint16_t h) {
    // Starts behind the start marker and stops while all the bytes written below are still inside
    // the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xff && (jpeg[i + 1] == 0xc0 || jpeg[i + 1] == 0xc2)) {
            // After the marker come two bytes of length and one of sample precision, so the height
            // is at offset 5 and the width at 7, high byte first.
            jpeg[i + 5] = uint8_t(h >> 8);
            jpeg[i + 6] = uint8_t(h);
            jpeg[i + 7] = uint8_t(w >> 8);
            jpeg[i + 8] = uint8_t(w);
            return jpeg;
        }
    // ASSERT_ macros cannot be used in a function that returns a value; this marks the test as
    // failed and lets it go on with the unchanged bytes.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// Inks stored inverted, as Adobe's programs write them.
std::vector<uint8_t> invertedCmykJpeg(int w, int h, std::array<uint8_t, 4> ink) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, as creating it can
    // already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output itself and stores its address and length in these two
    // variables, which must outlive the compression.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so that is set first; the quality comes after
    // them, or they would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    // The picture has one flat colour, so a single row serves for every line.
    for (int x = 0; x < w; ++x)
        row.insert(row.end(), ink.begin(), ink.end());
    // jpeg_write_scanlines moves next_scanline on; the loop needs no counter of its own.
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    // Copied only after the finish, which writes out the last bytes and settles `size`.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release this buffer; it came from malloc and belongs to
    // the caller.
    std::free(buffer);
    return out;
}

// Channels run from 0 to 1, so a tolerance of 0.1 allows about 25 steps of 255. All four are
// checked even when one fails.
void expectNear(Color actual, Color expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Gives each test an empty folder of its own making and takes it away afterwards.
class ImageFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("jigsaw-texture-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left when it ended before
        // TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // `relative` may name subfolders, which are made on the way. Returns the full path.
    fs::path write(const fs::path& relative, const std::vector<uint8_t>& bytes) {
        fs::path file = dir / relative;
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete when its
        // path is returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file;
    }

    fs::path dir;
};

} // namespace

TEST(Texture, PixelsStartAtTheBottomLeftAndEveryChangeMovesTheRevision) {
    Texture t(3, 2, Color::white());
    EXPECT_EQ(t.pixels().size(), 3u * 2 * 4);
    EXPECT_EQ(t.pixel(2, 1), Color::white());

    uint64_t before = t.revision();
    t.setPixel(1, 0, {1, 0, 0, 1});
    EXPECT_GT(t.revision(), before);
    // Row 0 is the bottom row and comes first.
    EXPECT_EQ(t.pixels()[4], 255);
    // Pixel (1, 0) begins at byte 4, four bytes to a pixel. Green went from the white fill's 255
    // to 0.
    EXPECT_EQ(t.pixels()[5], 0);

    before = t.revision();
    // The texture cannot see a write through this pointer, so touch() has to follow it for the
    // change to be noticed.
    t.data()[0] = 7;
    t.touch();
    EXPECT_GT(t.revision(), before);

    before = t.revision();
    t.setPixels(std::vector<uint8_t>(3 * 2 * 4, 9));
    EXPECT_GT(t.revision(), before);
    EXPECT_EQ(t.pixels()[0], 9);

    // A new texture never repeats a revision an older one had.
    Texture other(1, 1);
    // Needs revisions drawn from one count shared by all textures, so that whoever remembers a
    // revision cannot take a new texture for an old one.
    EXPECT_GT(other.revision(), t.revision());
}

TEST(Texture, APaintedPictureIsPaintedWhenWantedAndAgainAfterARelease) {
    int paintings = 0;
    auto t = Texture::painted(2, 1, [&](uint8_t* rgba) {
        ++paintings;
        // 2 x 1 pixels of 4 bytes: the painter fills the whole buffer.
        for (int i = 0; i < 8; ++i)
            rgba[i] = 255;
    });
    // Taken before the first painting, to show later that painting does not count as a change.
    const uint64_t revision = t->revision();
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(paintings, 0) << "nothing painted before it is wanted";
    EXPECT_TRUE(t->drawOnly());
    EXPECT_EQ(t->pixel(1, 0), Color::white());
    // Served from the pixels the read above had painted, so the count stays at 1.
    EXPECT_EQ(t->pixels().size(), 8u);
    EXPECT_EQ(paintings, 1);

    t->releasePixels();
    EXPECT_FALSE(t->pixelsReleased()) << "it can be painted again";
    EXPECT_EQ(t->pixels().size(), 8u);
    EXPECT_EQ(paintings, 2);
    EXPECT_EQ(t->revision(), revision) << "the same picture each time";

    t->releasePaintedPixels();
    EXPECT_EQ(t->pixel(0, 0), Color::white());
    EXPECT_EQ(paintings, 3);

    // Given pixels of its own, it is a plain draw-only texture.
    t->setPixels(std::vector<uint8_t>(8, 0));
    // setPixels has cut the tie to the painter: this call now leaves the pixels alone, while
    // releasePixels drops them for good and the next read throws.
    t->releasePaintedPixels();
    EXPECT_EQ(t->pixels().size(), 8u) << "only pixels that can be painted again go";
    t->releasePixels();
    EXPECT_TRUE(t->pixelsReleased());
    EXPECT_THROW(t->pixel(0, 0), std::logic_error);
    EXPECT_EQ(paintings, 3);
}

TEST(Texture, ARepaintablePictureStartsWithItsPixels) {
    int paintings = 0;
    // The painter has to produce the same bytes as the ones handed over, since they stand in for
    // its first painting.
    auto t = Texture::repaintable(1, 1, {10, 20, 30, 255}, [&](uint8_t* rgba) {
        ++paintings;
        rgba[0] = 10, rgba[1] = 20, rgba[2] = 30, rgba[3] = 255;
    });
    EXPECT_EQ(t->pixels()[1], 20);
    EXPECT_EQ(paintings, 0);
    t->releasePaintedPixels();
    EXPECT_EQ(t->pixels()[2], 30);
    EXPECT_EQ(paintings, 1);
    // 2 x 2 pixels need 16 bytes and only 4 are given.
    EXPECT_THROW(Texture::repaintable(2, 2, {1, 2, 3, 4}, [](uint8_t*) {}), std::invalid_argument);
}

// Patches are written into pixels still held, kept for a renderer from the revision it holds,
// and dropped by a whole change or once they would outweigh the picture.
TEST(Texture, PatchesAreWrittenIntoHeldPixelsAndKeptUntilTakenOrOutgrown) {
    Texture t(4, 4);
    const uint64_t held = t.revision();
    // A patch is x, y, width, height and its bytes: this one covers (1, 2) and (2, 2), 8 bytes in
    // all.
    t.patch({1, 2, 2, 1, std::vector<uint8_t>(8, 200)});
    t.patch({0, 0, 1, 1, {1, 2, 3, 4}});
    // The revision from before the first patch: whoever holds that state needs just these two
    // patches to catch up.
    EXPECT_EQ(t.patchBase(), held);
    EXPECT_EQ(t.patches().size(), 2u);
    EXPECT_NE(t.revision(), held);
    EXPECT_EQ(t.pixel(2, 2).r, 200 / 255.f);
    // The pixel just right of the patch is still clear.
    EXPECT_EQ(t.pixel(3, 2).a, 0.f);
    EXPECT_EQ(t.pixel(0, 0).b, 3 / 255.f);

    t.touch();
    EXPECT_TRUE(t.patches().empty());
    // Four rows of 16 bytes make 64, exactly the 4 x 4 x 4 bytes of the picture, which is still
    // allowed.
    for (int k = 0; k < 4; ++k)
        t.patch({0, k, 4, 1, std::vector<uint8_t>(16, uint8_t(k))});
    EXPECT_EQ(t.patches().size(), 4u) << "as heavy as the picture";
    // 4 bytes more make 68 against 64, so the list is given up, while the pixel itself is still
    // written.
    t.patch({0, 0, 1, 1, {9, 9, 9, 9}});
    EXPECT_TRUE(t.patches().empty()) << "heavier: taken whole";
    EXPECT_EQ(t.pixel(0, 0).r, 9 / 255.f);
}
TEST(Texture, ColoursAreRoundedAndClampedToBytes) {
    Texture t(1, 1);
    t.setPixel(0, 0, {0.5f, -1.f, 2.f, 0.2f});
    // 0.5 * 255 = 127.5 is rounded up to 128, and 0.2 * 255 gives 51 below; -1 and 2 are cut to 0
    // and 255.
    EXPECT_EQ(t.pixels()[0], 128);
    EXPECT_EQ(t.pixels()[1], 0);
    EXPECT_EQ(t.pixels()[2], 255);
    EXPECT_EQ(t.pixels()[3], 51);
}

TEST(Texture, BadSizesAndCoordinatesThrow) {
    Texture t(2, 2);
    EXPECT_THROW(t.pixel(2, 0), std::out_of_range);
    EXPECT_THROW(t.setPixel(0, -1, Color::black()), std::out_of_range);
    // One byte short of 2 * 2 * 4 = 16.
    EXPECT_THROW(t.setPixels(std::vector<uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(Texture(-1, 4), std::invalid_argument);
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndItsAlpha) {
    Texture t(3, 2);
    t.setPixel(0, 0, {1, 0, 0, 1});
    t.setPixel(1, 0, {0, 1, 0, 0.5f});
    // Blue with no opacity: the colour has to survive although it cannot be seen, so nothing may
    // be multiplied by alpha on the way.
    t.setPixel(2, 0, {0, 0, 1, 0});
    t.setPixel(0, 1, Color::white());
    t.setPixel(2, 1, {0.2f, 0.4f, 0.6f, 0.8f});

    std::vector<uint8_t> png = eng::encodePng(t);
    ASSERT_FALSE(png.empty());
    eng::ImageResult back = eng::decodeImage(png);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.texture->width(), 3);
    EXPECT_EQ(back.texture->height(), 2);
    EXPECT_EQ(back.texture->pixels(), t.pixels());
}

TEST(ImageCodec, FilesFromOtherWritersComeOutTheRightWayUp) {
    auto png = pngOf(4, 4, [](int, int y) {
        // Only the top row is red, so a picture decoded upside down would be red at y = 0 instead
        // of y = 3.
        return y == 0 ? std::tuple<uint8_t, uint8_t, uint8_t>{255, 0, 0}
                      : std::tuple<uint8_t, uint8_t, uint8_t>{0, 0, 0};
    });
    eng::ImageResult fromPng = eng::decodeImage(png);
    ASSERT_TRUE(fromPng) << fromPng.error;
    EXPECT_EQ(fromPng.texture->pixel(0, 3), (Color{1, 0, 0, 1}));
    EXPECT_EQ(fromPng.texture->pixel(0, 0), Color::black());

    eng::ImageResult fromJpeg = eng::decodeImage(redOverBlueJpeg(32, 32));
    ASSERT_TRUE(fromJpeg) << fromJpeg.error;
    EXPECT_EQ(fromJpeg.texture->width(), 32);
    // Both samples lie well away from the edge between the colours, where JPEG blurs.
    expectNear(fromJpeg.texture->pixel(5, 28), {1, 0, 0, 1}, 0.08f);
    expectNear(fromJpeg.texture->pixel(5, 3), {0, 0, 1, 1}, 0.08f);
}

// A 32 x 16 photo stored red, green over blue, white, shown as its EXIF orientation says.
TEST(ImageCodec, APhotoIsTurnedUprightByItsExifOrientation) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white = Color::white();
    // Each quarter is 16 x 8 pixels, whole JPEG blocks, so its colour stays even right up to the
    // edge.
    const auto stored = jpegOf(32, 16, [](int x, int y) {
        using Rgb = std::tuple<uint8_t, uint8_t, uint8_t>;
        if (y < 8) return x < 16 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
        return x < 16 ? Rgb{0, 0, 255} : Rgb{255, 255, 255};
    });
    // The upright picture's corners: top-left, top-right, bottom-left, bottom-right.
    const struct {
        int orientation;
        Color corners[4];
    } cases[] = {
        {1, {red, green, blue, white}}, {2, {green, red, white, blue}},
        {3, {white, blue, green, red}}, {4, {blue, white, red, green}},
        {5, {red, blue, green, white}}, {6, {blue, red, white, green}},
        {7, {white, green, blue, red}}, {8, {green, white, red, blue}},
    };
    for (const auto& c : cases)
        for (bool bigEndian : {false, true}) {
            SCOPED_TRACE("orientation " + std::to_string(c.orientation) +
                         (bigEndian ? ", big-endian" : ", little-endian"));
            const auto bytes = withOrientation(stored, c.orientation, bigEndian);
            eng::ImageResult image = eng::decodeImage(bytes);
            ASSERT_TRUE(image) << image.error;
            const int w = image.texture->width(), h = image.texture->height();
            // Orientations 5 to 8 swap the axes: 32 x 16 as stored is shown as 16 x 32.
            EXPECT_EQ(w, c.orientation >= 5 ? 16 : 32);
            EXPECT_EQ(h, c.orientation >= 5 ? 32 : 16);
            int readW = 0, readH = 0;
            // The size read from the header has to be the upright one already, because callers
            // hand it to decodeImageInto as below. An empty string means success.
            EXPECT_EQ(eng::readImageSize(bytes, readW, readH), "");
            EXPECT_EQ(std::pair(readW, readH), std::pair(w, h));
            // Rows are kept bottom first.
            expectNear(image.texture->pixel(3, h - 4), c.corners[0], 0.1f);
            expectNear(image.texture->pixel(w - 4, h - 4), c.corners[1], 0.1f);
            expectNear(image.texture->pixel(3, 3), c.corners[2], 0.1f);
            expectNear(image.texture->pixel(w - 4, 3), c.corners[3], 0.1f);
            // A part of it is the same part of the upright picture.
            std::vector<uint8_t> part(4 * 4 * 4);
            // 4 x 4 pixels starting 6 from the right and 1 from the bottom, inside the
            // bottom-right quarter whichever way the picture is turned.
            EXPECT_EQ(eng::decodeImageInto(bytes, w, h, {w - 6, 1, 4, 4}, part.data()), "");
            // Bytes 0 and 2 are red and blue of the part's first pixel.
            EXPECT_NEAR(part[0] / 255.f, c.corners[3].r, 0.1f);
            EXPECT_NEAR(part[2] / 255.f, c.corners[3].b, 0.1f);
        }
}

TEST(ImageCodec, CmykJpegBecomesRgb) {
    // Stored inverted, 255 means no ink and 0 full ink: full magenta and yellow without cyan or
    // black print as red.
    eng::ImageResult result = eng::decodeImage(invertedCmykJpeg(16, 16, {255, 0, 0, 255}));
    ASSERT_TRUE(result) << result.error;
    expectNear(result.texture->pixel(8, 8), {1, 0, 0, 1}, 0.05f);
}

TEST(ImageCodec, DamagedOrOversizedPicturesAreRefusedWithAReason) {
    std::vector<uint8_t> png = pngOf(64, 64, [](int x, int y) {
        return std::tuple<uint8_t, uint8_t, uint8_t>{uint8_t(x * 4), uint8_t(y * 4), 99};
    });
    // Busy enough that half the file is well into the pixel data.
    std::vector<uint8_t> jpeg = jpegOf(256, 256, [](int x, int y) {
        return std::tuple<uint8_t, uint8_t, uint8_t>{uint8_t(x * y), uint8_t(x ^ y),
                                                     uint8_t(x + y)};
    });
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // 20000 x 20000 is 400 million pixels, 1.6 GB as RGBA, so those two have to be refused on the
    // size in the header. The cut files each end in a different stage: signature, headers or pixel
    // data.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG or JPEG"},
        {"truncated png", {png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)}, "PNG"},
        {"png signature only", {png.begin(), png.begin() + 8}, "PNG"},
        {"huge png", pngClaiming(20000, 20000), "megapixels"},
        {"truncated jpeg",
         {jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2)},
         "truncated JPEG"},
        {"jpeg headers cut", {jpeg.begin(), jpeg.begin() + 100}, "JPEG"},
        {"jpeg markers only", {0xff, 0xd8, 0xff, 0xd9}, "JPEG"},
        {"huge jpeg", withJpegSize(jpeg, 20000, 20000), "megapixels"},
    };
    for (const Case& c : cases) {
        eng::ImageResult result = eng::decodeImage(c.bytes);
        EXPECT_FALSE(result) << c.what;
        // The reason is looked for inside the message, so the rest of the wording may change.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
}

// A part of a picture is exactly those pixels of the whole decode, whatever the format, the
// chroma sampling (stb subsamples below quality 91) or where the part lies against the blocks.
TEST(ImageCodec, APartDecodedIsThePartOfTheWholePicture) {
    // Neither side is a multiple of 8 or 16, so the blocks at two edges are only partly used.
    constexpr int w = 61, h = 45;
    auto busy = [](int x, int y) {
        return std::tuple<uint8_t, uint8_t, uint8_t>{uint8_t(x * 37 + y * 11), uint8_t(x * y),
                                                     uint8_t((x ^ y) * 9)};
    };
    std::vector<uint8_t> subsampled;
    // Quality 80 stores colour at half resolution, where a pixel's colour also depends on its
    // neighbours, possibly outside the part.
    stbi_write_jpg_to_func(appendBytes, &subsampled, w, h, 3, topDownRgb(w, h, busy).data(), 80);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } pictures[] = {
        {"png", pngOf(w, h, busy)},
        {"jpeg", jpegOf(w, h, busy)},
        {"subsampled jpeg", subsampled},
        {"cmyk jpeg", invertedCmykJpeg(w, h, {40, 200, 90, 30})},
    };
    // The whole picture, a part across block borders, a corner, the opposite corner, a single
    // column and a single row.
    const eng::ImageRegion regions[] = {
        {0, 0, w, h},           {13, 7, 21, 19}, {0, 0, 5, 3},
        {w - 17, h - 9, 17, 9}, {30, 0, 1, h},   {0, 22, w, 1},
    };
    for (const auto& picture : pictures) {
        const eng::ImageResult whole = eng::decodeImage(picture.bytes);
        ASSERT_TRUE(whole) << picture.what << ": " << whole.error;
        for (const eng::ImageRegion& r : regions) {
            SCOPED_TRACE(std::string(picture.what) + " at " + std::to_string(r.x) + ", " +
                         std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
                         std::to_string(r.height));
            // Filled with 7 beforehand, so a pixel the decoder leaves out shows up in the
            // comparison.
            std::vector<uint8_t> part(std::size_t(r.width) * std::size_t(r.height) * 4, 7);
            ASSERT_EQ(eng::decodeImageInto(picture.bytes, w, h, r, part.data()), "");
            std::vector<uint8_t> expected;
            for (int y = r.y; y < r.y + r.height; ++y) {
                // Four bytes a pixel, rows from the bottom: the part at (13, 7) starts at byte (7
                // * 61 + 13) * 4 = 1760.
                const auto row = whole.texture->pixels().begin() +
                                 std::ptrdiff_t((std::size_t(y) * w + std::size_t(r.x)) * 4);
                expected.insert(expected.end(), row, row + std::ptrdiff_t(r.width) * 4);
            }
            // Exact even for JPEG, as both sides come from the same decoder.
            EXPECT_EQ(part, expected);
        }
    }
}

TEST_F(ImageFiles, APartOfAPictureOnlyDrawnIsThatPartAndAPartOutsideItIsRefused) {
    const fs::path jpeg = write("backdrop.jpg", redOverBlueJpeg(32, 16));
    // Rows 8 to 15 counted from the bottom are the upper half of the 16, the red one.
    eng::ImageResult top = eng::loadImageFileWhenDrawn(jpeg, eng::ImageRegion{8, 8, 16, 8});
    ASSERT_TRUE(top) << top.error;
    EXPECT_EQ(top.texture->width(), 16);
    EXPECT_EQ(top.texture->height(), 8);
    EXPECT_TRUE(top.texture->drawOnly());
    EXPECT_GT(top.texture->pixel(0, 0).r, 0.9f) << "only the red top half";
    EXPECT_GT(top.texture->pixel(15, 7).r, 0.9f);

    // Below zero on either axis, past the right edge (25 + 8 = 33), past the top (9 + 8 = 17),
    // wider than the picture, and empty.
    const eng::ImageRegion outside[] = {
        {-1, 0, 8, 8}, {0, -1, 8, 8}, {25, 0, 8, 8}, {0, 9, 8, 8}, {0, 0, 33, 16}, {4, 4, 0, 4},
    };
    for (const eng::ImageRegion& r : outside) {
        eng::ImageResult refused = eng::loadImageFileWhenDrawn(jpeg, r);
        EXPECT_FALSE(refused) << r.x << ", " << r.y;
        EXPECT_NE(refused.error.find("backdrop.jpg"), std::string::npos) << refused.error;
        EXPECT_NE(refused.error.find("region"), std::string::npos) << refused.error;
    }
    // The same check and the same words serve decodeImageInto below.
    const std::string error = eng::checkRegion({25, 0, 8, 8}, 32, 16);
    EXPECT_EQ(error, "the region 8 x 8 at (25, 0) is not inside the picture of 32 x 16 pixels");
    std::vector<uint8_t> out(8 * 8 * 4, 7);
    EXPECT_EQ(eng::decodeImageInto(redOverBlueJpeg(32, 16), 32, 16, {25, 0, 8, 8}, out.data()),
              error);

    // The bottom rows come last in the file: cut short, a part of them is as damaged as the whole.
    std::vector<uint8_t> cut = jpegOf(64, 64, [](int x, int y) {
        return std::tuple<uint8_t, uint8_t, uint8_t>{uint8_t(x * y), uint8_t(x ^ y), 9};
    });
    cut.resize(cut.size() * 2 / 3);
    // The part starts at y = 0, the bottom row, which lay in the third that was cut off.
    EXPECT_NE(eng::decodeImageInto(cut, 64, 64, {4, 0, 8, 8}, out.data()).find("truncated JPEG"),
              std::string::npos);
    // The buffer held 7s before, so the zeros were written by the failed decode and no half
    // picture is left in it.
    EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 0)) << "left clear";
}

TEST_F(ImageFiles, APictureOnlyDrawnIsDecodedWhenItsPixelsAreWanted) {
    const fs::path jpeg = write("icon.jpg", redOverBlueJpeg(16, 8));
    eng::ImageResult icon = eng::loadImageFileWhenDrawn(jpeg);
    ASSERT_TRUE(icon) << icon.error;
    EXPECT_EQ(icon.texture->width(), 16);
    EXPECT_EQ(icon.texture->height(), 8);
    // The name is the file's name without its extension.
    EXPECT_EQ(icon.texture->name, "icon");
    EXPECT_TRUE(icon.texture->drawOnly());
    EXPECT_GT(icon.texture->pixel(8, 7).r, 0.9f) << "red on top";
    icon.texture->releasePixels();
    EXPECT_GT(icon.texture->pixel(8, 0).b, 0.9f) << "decoded again after a release";

    // A bad header is refused at once; damage past it shows as clear pixels.
    EXPECT_FALSE(eng::loadImageFileWhenDrawn(write("bad.jpg", {0xff, 0xd8, 0xff, 0})));
    std::vector<uint8_t> cut = pngOf(8, 8, [](int x, int) {
        return std::tuple<uint8_t, uint8_t, uint8_t>{uint8_t(x * 30), 0, 0};
    });
    // The last 30 bytes are the closing chunk with 12, the pixel data's checksum with 4, and 14
    // bytes of the data itself.
    cut.resize(cut.size() - 30);
    eng::LogCapture log;
    eng::ImageResult damaged = eng::loadImageFileWhenDrawn(write("cut.png", cut));
    // Loading succeeds because only the header is read at this point; the damage comes to light at
    // the first pixel asked for.
    ASSERT_TRUE(damaged) << damaged.error;
    EXPECT_EQ(damaged.texture->pixel(3, 3).a, 0);
    EXPECT_TRUE(log.contains("cut.png"));
}

TEST_F(ImageFiles, APictureKeptAsItsFileIsDecodedNowAndAgainAfterItsPixelsGoBack) {
    const fs::path jpeg = write("board.jpg", redOverBlueJpeg(16, 8));
    int reshaped = 0;
    // The texture keeps this function and calls it again after a release, so `reshaped`, captured
    // by reference, has to outlive those calls.
    eng::ImageResult picture = eng::loadImageFileKept(jpeg, [&](const Texture& t) {
        ++reshaped;
        return eng::resized(t, 8, 4);
    });
    ASSERT_TRUE(picture) << picture.error;
    EXPECT_EQ(reshaped, 1) << "decoded and reshaped now";
    EXPECT_EQ(picture.texture->width(), 8);
    EXPECT_EQ(picture.texture->name, "board");
    // A copy, since the texture's own pixels are given back below.
    const std::vector<uint8_t> first = picture.texture->pixels();
    EXPECT_EQ(reshaped, 1) << "the first pixels are the ones decoded";

    // With the file gone, a second decode can only come from memory.
    fs::remove(jpeg);
    picture.texture->releasePaintedPixels();
    EXPECT_EQ(picture.texture->pixels(), first) << "decoded again from the bytes it kept";
    EXPECT_EQ(reshaped, 2);

    EXPECT_FALSE(eng::loadImageFileKept(write("bad.jpg", {0xff, 0xd8, 0xff, 0})));
    EXPECT_FALSE(eng::loadImageFileKept(dir / "missing.jpg"));
}

TEST_F(ImageFiles, FileAddressesArePercentDecodedAndPlainPathsWork) {
    auto png = pngOf(2, 2, [](int, int) {
        return std::tuple<uint8_t, uint8_t, uint8_t>{0, 255, 0};
    });
    fs::path file = write("my pictures/a b.png", png);

    std::string encoded = "file://" + (dir / "my%20pictures/a%20b.png").string();
    // The same file three ways: an encoded address, one with a capital scheme and a named local
    // host, and a plain path whose spaces are not encoded.
    for (const std::string& address :
         {encoded, "FILE://localhost" + (dir / "my%20pictures/a%20b.png").string(),
          file.string()}) {
        eng::ImageResult result = eng::loadImageAddress(address);
        ASSERT_TRUE(result) << address << ": " << result.error;
        EXPECT_EQ(result.texture->pixel(1, 1), (Color{0, 1, 0, 1}));
        EXPECT_EQ(result.texture->name, "a b");
    }
}

TEST_F(ImageFiles, AddressesThatCannotBeOpenedGiveAnError) {
    // Exists so that the addresses built on it fail for their form and not for a missing file.
    write("a.png", pngOf(1, 1, [](int, int) { return std::tuple<uint8_t, uint8_t, uint8_t>{}; }));
    const std::string base = dir.string();
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // In "a.png%00.jpg" the escape stands for a null, where a C call would end the name and open
    // a.png, which is there; so the escape itself has to be refused.
    const std::pair<std::string, const char*> cases[] = {
        {"content://media/external/images/1", "only file addresses"},
        {"https://example.org/a.png", "only file addresses"},
        {"file://server" + base + "/a.png", "another computer"},
        {"file://" + base + "/a%2", "%-escape"},
        {"file://" + base + "/a.png%00.jpg", "%-escape"},
        {"file:relative/a.png", "absolute path"},
        {"file://" + base + "/missing.png", "no such file"},
        {base, "not a file"},
        {base + "/pipe", "not a file"}, // would wait for a writer for ever
        {"/dev/zero", "not a file"},    // would fill the memory
    };
    for (const auto& [address, reason] : cases) {
        eng::ImageResult result = eng::loadImageAddress(address);
        EXPECT_FALSE(result) << address;
        EXPECT_NE(result.error.find(reason), std::string::npos) << address << ": " << result.error;
    }
}

TEST_F(ImageFiles, FilesOverTheSizeLimitAreRefusedUnread) {
    // The header asks for a mere 16 x 16, so the length of the file is the only thing over a
    // limit.
    fs::path big = write("big.png", pngClaiming(16, 16));
    fs::resize_file(big, eng::maxImageFileBytes + 1); // sparse: costs no disk
    eng::ImageResult result = eng::loadImageFile(big);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("over the limit of 256 MiB"), std::string::npos) << result.error;
}

TEST_F(ImageFiles, SavePngWritesALoadablePictureAndFailsCleanly) {
    // These colours are whole bytes, 51, 102 and 153, so nothing is rounded.
    Texture t(5, 4, {0.2f, 0.4f, 0.6f, 1});
    fs::path file = dir / "out.png";
    ASSERT_TRUE(eng::savePng(t, file));
    eng::ImageResult back = eng::loadImageFile(file);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.texture->pixels(), t.pixels());

    // Saving over it into a folder that does not exist changes nothing.
    EXPECT_FALSE(eng::savePng(t, dir / "no such folder" / "out.png"));
    // A picture without pixels is refused as well; the next line shows that neither failure harmed
    // the file saved first.
    EXPECT_FALSE(eng::savePng(Texture(0, 0), file));
    EXPECT_TRUE(eng::loadImageFile(file));
    // No half-written file may stay behind beside the real one.
    EXPECT_FALSE(fs::exists(dir / "out.png.part"));
}

TEST(Resize, FlatColourStaysFlatAtAnySize) {
    const Color colour{0.8f, 0.3f, 0.1f, 1};
    Texture flat(64, 48, colour);
    // Shrinking, growing one side while shrinking the other, a single pixel, and growing both.
    for (auto [w, h] : {std::pair{16, 12}, {100, 7}, {1, 1}, {200, 300}}) {
        auto out = eng::resized(flat, w, h);
        ASSERT_EQ(out->width(), w);
        ASSERT_EQ(out->height(), h);
        // Steps through the red bytes, 0.8 * 255 = 204. ASSERT stops at the first wrong one
        // instead of reporting thousands.
        for (std::size_t i = 0; i < out->pixels().size(); i += 4)
            ASSERT_EQ(out->pixels()[i], 204) << w << " x " << h;
        EXPECT_EQ(out->pixel(w - 1, h - 1), flat.pixel(0, 0));
    }
}

// A photo shrunk to the game's 1024 pixels: the finest detail there is blends to its mean
// grey instead of aliasing into stripes.
TEST(Resize, AOnePixelCheckerboardShrinksToAnEvenGrey) {
    // 2748 to 1024 is a factor of about 2.68, not a whole number, so each output pixel lies
    // differently over the pattern.
    Texture checker(2048 + 700, 2048 + 700);
    uint8_t* p = checker.data();
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x, p += 4) {
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    const auto small = eng::resized(checker, 1024, 1024);
    // Doubles, because the squares of a million bytes can add up to some 68 billion.
    double sum = 0, squares = 0;
    const auto& px = small->pixels();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        sum += px[i];
        squares += double(px[i]) * px[i];
    }
    const double n = double(px.size() / 4), mean = sum / n;
    EXPECT_NEAR(mean, 127.5, 1);
    // The standard deviation, from the mean of the squares less the square of the mean. Picking
    // single pixels instead of blending would leave it near 127, even with the right mean.
    EXPECT_LT(std::sqrt(squares / n - mean * mean), 1.0);
}

TEST(Resize, SameSizeIsACopyAndHalvingBlendsNeighbours) {
    Texture checker(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? Color::white() : Color::black());
    // The same size has to return the very bytes: a filter run over them would soften the pattern.
    EXPECT_EQ(eng::resized(checker, 4, 4)->pixels(), checker.pixels());

    // The filter reaches past the picture's edges, which it repeats: near, not exactly, the mean.
    auto half = eng::resized(checker, 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            expectNear(half->pixel(x, y), {0.5f, 0.5f, 0.5f, 1}, 0.05f);

    // Neither an empty target nor an empty source has a meaningful result, so both throw.
    EXPECT_THROW(eng::resized(checker, 0, 5), std::invalid_argument);
    EXPECT_THROW(eng::resized(Texture(0, 0), 5, 5), std::invalid_argument);
}
