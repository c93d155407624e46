// PNG through libpng (its simplified interface for reading), JPEG through libjpeg-turbo.
// Both report the picture's size from its header first, so an oversized
// picture is refused before any pixel memory is taken.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "platform/texture.h"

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

// Where a decoder writes a picture of a size it has just read: nullptr refuses that size.
using PixelTarget = std::function<uint8_t*(int width, int height)>;

// An error text, empty once the picture is in the target.
std::string decodePng(std::span<const uint8_t> bytes, const PixelTarget& target) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::string("damaged PNG: ") + image.message;
    if (std::string tooBig = checkSize(image.width, image.height); !tooBig.empty()) {
        png_image_free(&image);
        return tooBig;
    }
    image.format = PNG_FORMAT_RGBA;
    uint8_t* pixels = target(int(image.width), int(image.height));
    if (!pixels) {
        png_image_free(&image);
        return "its size changed";
    }
    const auto stride = png_int_32(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride asks for the bottom row first, as textures keep them.
    if (!png_image_finish_read(&image, nullptr, pixels, -stride, nullptr))
        return std::string("damaged or truncated PNG: ") + image.message;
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
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool isCmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Writes the rows bottom-up into `pixels`, width * height * 4 bytes.
bool readJpegPixels(JpegDecoder& d, uint8_t* pixels) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_decompress_struct& info = d.info;
    info.out_color_space = isCmyk(info) ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const JDIMENSION width = info.output_width, height = info.output_height;
    const std::size_t stride = std::size_t(width) * 4;
    // Freed with the decoder, so a jump out of the loop leaks nothing.
    JSAMPARRAY scratch = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                   JPOOL_IMAGE, JDIMENSION(stride), 1);
    while (info.output_scanline < height) {
        uint8_t* row = pixels + std::size_t(height - 1 - info.output_scanline) * stride;
        if (info.out_color_space == JCS_EXT_RGBA) {
            JSAMPROW target = row;
            jpeg_read_scanlines(&info, &target, 1);
            continue;
        }
        jpeg_read_scanlines(&info, scratch, 1);
        // Adobe's files store the inks inverted.
        const bool inverted = info.saw_Adobe_marker;
        for (JDIMENSION x = 0; x < width; ++x) {
            const uint8_t* ink = scratch[0] + x * 4;
            unsigned k = inverted ? ink[3] : 255u - ink[3];
            for (int c = 0; c < 3; ++c) {
                unsigned v = inverted ? ink[c] : 255u - ink[c];
                row[x * 4 + c] = uint8_t((v * k + 127) / 255);
            }
            row[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

std::string decodeJpeg(std::span<const uint8_t> bytes, const PixelTarget& target) {
    JpegDecoder decoder;
    if (!readJpegHeader(decoder, bytes))
        return std::string("damaged JPEG: ") + decoder.errors.message;
    if (std::string tooBig = checkSize(decoder.info.image_width, decoder.info.image_height);
        !tooBig.empty())
        return tooBig;
    uint8_t* pixels = target(int(decoder.info.image_width), int(decoder.info.image_height));
    if (!pixels) return "its size changed";
    if (!readJpegPixels(decoder, pixels))
        return std::string("damaged JPEG: ") + decoder.errors.message;
    if (decoder.errors.truncated) return "truncated JPEG: the picture's data ends early";
    return {};
}

std::string decodeInto(std::span<const uint8_t> bytes, const PixelTarget& target) {
    if (isPng(bytes)) return decodePng(bytes, target);
    if (isJpeg(bytes)) return decodeJpeg(bytes, target);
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
        width = int(decoder.info.image_width);
        height = int(decoder.info.image_height);
        return {};
    }
    return bytes.empty() ? "the picture is empty" : "not a PNG or JPEG picture";
}

ImageResult decodeImage(std::span<const uint8_t> bytes) {
    std::shared_ptr<Texture> texture;
    std::string error = decodeInto(bytes, [&](int width, int height) {
        texture = std::make_shared<Texture>(width, height);
        return texture->data();
    });
    if (!error.empty()) return failure(std::move(error));
    texture->touch();
    return {texture, {}};
}

std::string decodeImageInto(std::span<const uint8_t> bytes, int width, int height, uint8_t* out) {
    std::string error =
        decodeInto(bytes, [&](int w, int h) { return w == width && h == height ? out : nullptr; });
    if (!error.empty()) std::fill(out, out + std::size_t(width) * std::size_t(height) * 4, 0);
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
