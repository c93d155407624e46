// Pictures on disk: reading them by path or by address, and saving PNGs.
#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/base/log.h"
#include "platform/files/file_read.h"
#include "platform/files/file_uri.h"
#include "platform/files/file_write.h"
#include "platform/render/texture.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

ImageResult failure(std::string error) {
    return {nullptr, std::move(error)};
}

} // namespace

// Decodes at once, so damaged pixel data is reported to the caller here and not at the first
// drawing.
ImageResult loadImageFile(const fs::path& file) {
    const std::string where = "cannot load picture \"" + file.string() + "\": ";
    FileBytes read = readRegularFile(file, maxImageFileBytes);
    if (!read) return failure(where + read.error);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(read.bytes.data()),
                                         read.bytes.size());

    ImageResult result = decodeImage(bytes);
    if (!result) return failure(where + result.error);
    result.texture->name = file.stem().string();
    return result;
}

// Keeps the file's compressed bytes in memory, so a repaint decodes them again without going back
// to the disk. The reshape runs on each decode, so it has to give the same size every time.
ImageResult loadImageFileKept(const fs::path& file, Reshape reshape) {
    const std::string where = "cannot load picture \"" + file.string() + "\": ";
    FileBytes read = readRegularFile(file, maxImageFileBytes);
    if (!read) return failure(where + read.error);
    // Shared, because the decode closure is copied into the texture's painter: the copies point at
    // one buffer instead of duplicating the file.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(read.bytes.begin(), read.bytes.end());
    auto decode = [bytes, reshape]() -> ImageResult {
        ImageResult image = decodeImage(*bytes);
        if (image && reshape) image.texture = reshape(*image.texture);
        return image;
    };
    ImageResult image = decode();
    if (!image) return failure(where + image.error);
    const int width = image.texture->width(), height = image.texture->height();
    // The size and pixels are taken out before the reset lets go of the decoded texture, so this
    // function does not hold it while the new one is built.
    std::vector<uint8_t> pixels = image.texture->pixels();
    image.texture.reset();
    auto texture = Texture::repaintable(
        width, height, std::move(pixels), [decode, where, width, height](uint8_t* out) {
            ImageResult again = decode();
            // The size test protects the copy below, which writes as many bytes as were decoded: a
            // larger picture would run past the end of out.
            if (!again || again.texture->width() != width || again.texture->height() != height) {
                logWarning(where + (again ? "its size changed" : again.error));
                return; // left clear
            }
            const auto& decoded = again.texture->pixels();
            std::copy(decoded.begin(), decoded.end(), out);
        });
    texture->name = file.stem().string();
    return {texture, {}};
}

// Reads only the header for now: a bad size or region fails here, while damage further into the
// picture shows up at drawing time, as a logged warning and a clear texture.
ImageResult loadImageFileWhenDrawn(const fs::path& file, std::optional<ImageRegion> region) {
    const std::string where = "cannot load picture \"" + file.string() + "\": ";
    FileBytes read = readRegularFile(file, maxImageFileBytes);
    if (!read) return failure(where + read.error);
    int width = 0, height = 0;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(read.bytes.data()),
                                         read.bytes.size());
    if (std::string error = readImageSize(bytes, width, height); !error.empty())
        return failure(where + error);
    // Without a region the whole picture is used. A region must lie fully inside: in a picture 100
    // wide, one at x = 60 with width 50 is refused, since 60 > 100 - 50.
    const ImageRegion part = region.value_or(ImageRegion{0, 0, width, height});
    if (std::string error = checkRegion(part, width, height); !error.empty())
        return failure(where + error);
    // Only the path waits for the first drawing: forty gallery icons would keep 2 MB of files.
    auto texture =
        Texture::painted(part.width, part.height, [file, where, width, height, part](uint8_t* out) {
            // The file may have changed or gone since the header was read. The old width and
            // height are passed along so that a picture of another size is refused before its
            // pixels are written, as the region was checked against the old size.
            FileBytes again = readRegularFile(file, maxImageFileBytes);
            std::string error = again.error;
            if (again)
                error = decodeImageInto(
                    {reinterpret_cast<const uint8_t*>(again.bytes.data()), again.bytes.size()},
                    width, height, part, out);
            if (!error.empty()) logWarning(where + error); // left clear
        });
    texture->name = file.stem().string();
    return {texture, {}};
}

ImageResult loadImageAddress(std::string_view address) {
    if (isFileUri(address)) {
        std::string error;
        std::optional<fs::path> path = fileUriPath(address, error);
        if (!path) return failure("cannot load picture \"" + std::string(address) + "\": " + error);
        return loadImageFile(*path);
    }
    // Any other scheme ("content://", "http://") is something we cannot open.
    std::size_t separator = address.find("://");
    if (separator != std::string_view::npos && separator > 0 &&
        address.substr(0, separator).find('/') == std::string_view::npos)
        return failure("cannot load picture \"" + std::string(address) +
                       "\": only file addresses and paths are supported");
    return loadImageFile(fs::path(address));
}

// The PNG is built in memory first, so a texture that cannot be encoded leaves a file already at
// that path untouched. The reason for a failure goes to the log; the caller gets only false.
bool savePng(const Texture& texture, const fs::path& file) {
    const std::vector<uint8_t> png = encodePng(texture);
    if (png.empty()) {
        logWarning("cannot save picture \"" + file.string() + "\": the texture has no pixels");
        return false;
    }
    const std::string error = writeRegularFile(
        file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!error.empty()) {
        logWarning("cannot save picture \"" + file.string() + "\": " + error);
        return false;
    }
    return true;
}

} // namespace eng
