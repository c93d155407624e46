// PNG through libpng (its simplified interface for reading), JPEG through libjpeg-turbo, turned
// upright by its EXIF orientation.
// Both report the picture's size from its header first, so an oversized
// picture is refused before any pixel memory is taken.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "platform/render/exif_orientation.h"
#include "platform/render/texture.h"

namespace eng {

namespace {

ImageResult failure(std::string error) {
    return {nullptr, std::move(error)};
}

std::string checkSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1) return "the picture has no pixels";
    if (width * height > maxImagePixels)
        return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, over the limit of " + std::to_string(maxImagePixels / (1024 * 1024)) +
               " megapixels";
    return {};
}

bool isPng(std::span<const uint8_t> bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool isJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// Where a decoder writes a picture of a size it has just read: the part of it wanted and the
// memory for that part (region.width x region.height x 4 bytes), or no memory to refuse the size.
struct PixelTarget {
    ImageRegion region;
    uint8_t* pixels = nullptr;
};
using TargetFor = std::function<PixelTarget(int width, int height)>;

bool isWhole(const ImageRegion& region, int width, int height) {
    return region == ImageRegion{0, 0, width, height};
}

// Rows of `from` (a picture `width` pixels wide, bottom row first) into `to`, cut to `region`.
void copyRegion(const uint8_t* from, int width, const ImageRegion& region, uint8_t* to) {
    const std::size_t stride = std::size_t(region.width) * 4;
    for (int row = 0; row < region.height; ++row)
        std::memcpy(
            to + std::size_t(row) * stride,
            from + (std::size_t(region.y + row) * std::size_t(width) + std::size_t(region.x)) * 4,
            stride);
}

// An error text, empty once the picture is in the target.
std::string decodePng(std::span<const uint8_t> bytes, const TargetFor& targetFor) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::string("damaged PNG: ") + image.message;
    if (std::string tooBig = checkSize(image.width, image.height); !tooBig.empty()) {
        png_image_free(&image);
        return tooBig;
    }
    image.format = PNG_FORMAT_RGBA;
    const PixelTarget target = targetFor(int(image.width), int(image.height));
    if (!target.pixels) {
        png_image_free(&image);
        return "its size changed";
    }
    // libpng's simple reader gives whole pictures only: a part is cut from a whole one.
    const bool whole = isWhole(target.region, int(image.width), int(image.height));
    std::vector<uint8_t> full;
    if (!whole) full.resize(PNG_IMAGE_SIZE(image));
    const auto stride = png_int_32(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride asks for the bottom row first, as textures keep them.
    if (!png_image_finish_read(&image, nullptr, whole ? target.pixels : full.data(), -stride,
                               nullptr))
        return std::string("damaged or truncated PNG: ") + image.message;
    if (!whole) copyRegion(full.data(), int(image.width), target.region, target.pixels);
    return {};
}

// libjpeg reports fatal errors through a callback that must not return; it
// jumps back into the step that called the library. The steps keep only
// trivial locals, so the jump skips no destructor.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

void jpegFatal(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Corrupt-data warnings are kept quiet; running out of data is remembered,
// because the library would fill the missing rows with grey and succeed.
void jpegWarning(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (level < 0) {
        errors->manager.num_warnings++;
        if (errors->manager.msg_code == JWRN_JPEG_EOF) errors->truncated = true;
    }
}

struct JpegDecoder {
    jpeg_decompress_struct info{};
    JpegErrors errors{};

    JpegDecoder() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jpegFatal;
        errors.manager.emit_message = jpegWarning;
    }
    // Safe on a half-created decoder: it frees only what was allocated.
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
};

bool readJpegHeader(JpegDecoder& d, std::span<const uint8_t> bytes) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // The EXIF block, which says which way up the picture is.
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&d.info, TRUE);
    return true;
}

int orientationOf(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            if (const int o = exifOrientation({m->data, m->data_length}); o != 1) return o;
    return 1;
}

// The size of the picture shown upright.
void uprightSize(const jpeg_decompress_struct& info, int& width, int& height) {
    const bool turned = turnsAQuarter(orientationOf(info));
    width = int(turned ? info.image_height : info.image_width);
    height = int(turned ? info.image_width : info.image_height);
}

bool isCmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Inks to RGB, for `count` pixels. Adobe's files store the inks inverted.
void cmykToRgba(const uint8_t* ink, std::size_t count, bool inverted, uint8_t* rgba) {
    for (std::size_t x = 0; x < count; ++x, ink += 4, rgba += 4) {
        const unsigned k = inverted ? ink[3] : 255u - ink[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned v = inverted ? ink[c] : 255u - ink[c];
            rgba[c] = uint8_t((v * k + 127) / 255);
        }
        rgba[3] = 255;
    }
}

// Writes the rows of `region` bottom-up into `pixels`, region.width * region.height * 4 bytes.
// The rows above the region are skipped, the columns beside it are cut off as each row is read
// and the decoding stops below it, so no more than a row of the rest is ever held.
bool readJpegPixels(JpegDecoder& d, const ImageRegion& region, uint8_t* pixels) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_decompress_struct& info = d.info;
    info.out_color_space = isCmyk(info) ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const JDIMENSION width = info.output_width, height = info.output_height;
    const auto regionX = JDIMENSION(region.x), regionWidth = JDIMENSION(region.width);
    JDIMENSION left = 0, span = width;
    if (regionWidth < width) {
        // A block column more on each side where there is one: the library starts and ends at
        // block edges, and the colour next to an edge it cut at may be smoothed differently.
        const auto block = JDIMENSION(info.max_h_samp_factor * DCTSIZE);
        left = regionX > block ? regionX - block : 0;
        span = std::min(width, regionX + regionWidth + block) - left;
        jpeg_crop_scanline(&info, &left, &span);
    }
    const std::size_t shift = std::size_t(regionX - left) * 4,
                      stride = std::size_t(regionWidth) * 4;
    const bool direct = info.out_color_space == JCS_EXT_RGBA && span == regionWidth;
    // Freed with the decoder, so a jump out of the loop leaks nothing.
    JSAMPARRAY scratch =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, span * 4, 1);
    const auto top = height - JDIMENSION(region.y + region.height);
    if (top > 0) jpeg_skip_scanlines(&info, top);
    for (int k = region.height - 1; k >= 0; --k) {
        uint8_t* row = pixels + std::size_t(k) * stride;
        if (direct) {
            JSAMPROW target = row;
            jpeg_read_scanlines(&info, &target, 1);
            continue;
        }
        jpeg_read_scanlines(&info, scratch, 1);
        if (info.out_color_space == JCS_EXT_RGBA)
            std::memcpy(row, scratch[0] + shift, stride);
        else
            cmykToRgba(scratch[0] + shift, std::size_t(regionWidth), info.saw_Adobe_marker, row);
    }
    // The rows below the region are never decoded.
    if (info.output_scanline < height)
        jpeg_abort_decompress(&info);
    else
        jpeg_finish_decompress(&info);
    return true;
}

std::string decodeJpeg(std::span<const uint8_t> bytes, const TargetFor& targetFor) {
    JpegDecoder decoder;
    if (!readJpegHeader(decoder, bytes))
        return std::string("damaged JPEG: ") + decoder.errors.message;
    if (std::string tooBig = checkSize(decoder.info.image_width, decoder.info.image_height);
        !tooBig.empty())
        return tooBig;
    int width = 0, height = 0;
    uprightSize(decoder.info, width, height);
    const PixelTarget target = targetFor(width, height);
    if (!target.pixels) return "its size changed";
    if (const int orientation = orientationOf(decoder.info); orientation != 1) {
        // Turned or mirrored: the whole stored picture first, then the region of it upright.
        const int storedWidth = int(decoder.info.image_width),
                  storedHeight = int(decoder.info.image_height);
        std::vector<uint8_t> stored;
        try {
            stored.resize(std::size_t(storedWidth) * std::size_t(storedHeight) * 4);
        } catch (const std::bad_alloc&) {
            return "not enough memory for the picture";
        }
        if (!readJpegPixels(decoder, {0, 0, storedWidth, storedHeight}, stored.data()))
            return std::string("damaged JPEG: ") + decoder.errors.message;
        orientInto(stored.data(), storedWidth, storedHeight, orientation, target.region,
                   target.pixels);
    } else if (!readJpegPixels(decoder, target.region, target.pixels)) {
        return std::string("damaged JPEG: ") + decoder.errors.message;
    }
    if (decoder.errors.truncated) return "truncated JPEG: the picture's data ends early";
    return {};
}

std::string decodeInto(std::span<const uint8_t> bytes, const TargetFor& targetFor) {
    if (isPng(bytes)) return decodePng(bytes, targetFor);
    if (isJpeg(bytes)) return decodeJpeg(bytes, targetFor);
    if (bytes.empty()) return "the picture is empty";
    return "not a PNG or JPEG picture";
}

void pngFatal(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

void pngAppend(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + size);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void pngFlush(png_structp) {}

// libpng jumps back here when it gives up, as libjpeg does above.
bool writePng(png_structp png, png_infop info, const Texture& texture, std::vector<uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto width = png_uint_32(texture.width()), height = png_uint_32(texture.height());
    out.reserve(std::size_t(width) * height * 2);
    png_set_write_fn(png, &out, pngAppend, pngFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Measured on 1024 x 1024 pictures: the left-neighbour filter with quick
    // compression is several times faster than the defaults and within a
    // fifth of their size, so an export does not hold up a frame for long.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const uint8_t* bottom = texture.pixels().data();
    for (png_uint_32 row = 0; row < height; ++row)
        png_write_row(png, bottom + std::size_t(height - 1 - row) * width * 4);
    png_write_end(png, info);
    return true;
}

} // namespace

std::string readImageSize(std::span<const uint8_t> bytes, int& width, int& height) {
    if (isPng(bytes)) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
            return std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        if (std::string tooBig = checkSize(image.width, image.height); !tooBig.empty())
            return tooBig;
        width = int(image.width);
        height = int(image.height);
        return {};
    }
    if (isJpeg(bytes)) {
        JpegDecoder decoder;
        if (!readJpegHeader(decoder, bytes))
            return std::string("damaged JPEG: ") + decoder.errors.message;
        if (std::string tooBig = checkSize(decoder.info.image_width, decoder.info.image_height);
            !tooBig.empty())
            return tooBig;
        uprightSize(decoder.info, width, height);
        return {};
    }
    return bytes.empty() ? "the picture is empty" : "not a PNG or JPEG picture";
}

std::string checkRegion(ImageRegion region, int width, int height) {
    if (region.width < 1 || region.height < 1) return "the region has no pixels";
    if (region.x < 0 || region.y < 0 || region.x > width - region.width ||
        region.y > height - region.height)
        return "the region " + std::to_string(region.width) + " x " +
               std::to_string(region.height) + " at (" + std::to_string(region.x) + ", " +
               std::to_string(region.y) + ") is not inside the picture of " +
               std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return {};
}

ImageResult decodeImage(std::span<const uint8_t> bytes) {
    std::shared_ptr<Texture> texture;
    std::string error = decodeInto(bytes, [&](int width, int height) {
        texture = std::make_shared<Texture>(width, height);
        return PixelTarget{{0, 0, width, height}, texture->data()};
    });
    if (!error.empty()) return failure(std::move(error));
    texture->touch();
    return {texture, {}};
}

std::string decodeImageInto(std::span<const uint8_t> bytes, int width, int height, uint8_t* out) {
    return decodeImageInto(bytes, width, height, {0, 0, width, height}, out);
}

std::string decodeImageInto(std::span<const uint8_t> bytes, int width, int height,
                            ImageRegion region, uint8_t* out) {
    std::string error = checkRegion(region, width, height);
    if (!error.empty()) return error;
    error = decodeInto(bytes, [&](int w, int h) {
        return PixelTarget{region, w == width && h == height ? out : nullptr};
    });
    if (!error.empty())
        std::fill(out, out + std::size_t(region.width) * std::size_t(region.height) * 4, 0);
    return error;
}

std::vector<uint8_t> encodePng(const Texture& texture) {
    if (texture.width() < 1 || texture.height() < 1) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFatal, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    bool written = info && writePng(png, info, texture, out);
    png_destroy_write_struct(&png, &info);
    if (!written) return {};
    out.shrink_to_fit();
    return out;
}

} // namespace eng
