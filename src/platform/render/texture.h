#pragma once
// Pictures in memory (RGBA, 8 bits a channel) and their files: PNG and JPEG in,
// PNG out.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace eng {

// Rows are stored bottom row first and pixel (0, 0) is the bottom-left one,
// the same way up as sprite rectangles and texture coordinates.
class Texture {
  public:
    // Throws std::invalid_argument for a negative size.
    Texture(int width, int height, Color fill = Color::clear());

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<uint8_t>& pixels() const;

    // Raw access for bulk writes; call touch() afterwards so renderers notice.
    // Null once the pixels are released.
    uint8_t* data();
    void touch();

    // Both throw std::out_of_range outside the texture.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

    // Throws std::invalid_argument unless it holds exactly width * height * 4 bytes.
    void setPixels(std::vector<uint8_t> bytes);

    // Moves on every change. Values come from one counter shared by all
    // textures, so a renderer's cache never mistakes a new texture for an old one.
    uint64_t revision() const { return rev; }

    // For pictures that are only ever drawn (interface art, gallery icons):
    // once a renderer holds its own copy it calls releasePixels, and the
    // picture on show is not kept twice. pixels() is then empty, the size
    // and revision stay, and reading a pixel throws std::logic_error until
    // setPixels gives it new ones.
    void setDrawOnly() { drawOnlyPixels = true; }
    bool drawOnly() const { return drawOnlyPixels; }
    bool pixelsReleased() const { return rgba.empty() && !painter && w > 0 && h > 0; }
    void releasePixels() const;

    // A draw-only picture painted the first time its pixels are wanted, and
    // again whenever they are wanted after a release: a screen never shown
    // costs neither the painting nor the memory. `paint` fills width x height
    // RGBA pixels, bottom row first, into bytes that start clear.
    using Painter = std::function<void(uint8_t* rgba)>;
    static std::shared_ptr<Texture> painted(int width, int height, Painter paint);
    // The same, holding `pixels` (width x height x 4 bytes) from the start: for a picture
    // that is read before it is drawn, such as a board's picture, which its pieces are cut
    // from. Throws std::invalid_argument for pixels of another size.
    static std::shared_ptr<Texture> repaintable(int width, int height, std::vector<uint8_t> pixels,
                                                Painter paint);
    // Gives back the pixels of a picture painted on demand, once what was wanted of them is
    // made (the pieces cut from it, say): they are painted again when next wanted. Any other
    // texture keeps its pixels.
    void releasePaintedPixels() const;

    // For a picture changed a part at a time (the mesh atlas): each change is written into
    // the pixels, when held, and kept as a patch, so a renderer holding revision patchBase()
    // brings its copy up to date by copying the patches alone, and then takes them
    // (takePatches). Any other renderer takes pixels() whole, which a painted picture paints
    // with the changes in. A whole change (touch) drops the patches; so do patches
    // outgrowing the picture, which a renderer then takes whole. Throws
    // std::invalid_argument for a part outside the texture or bytes of another size than
    // w x h x 4 (rows bottom first).
    struct Patch {
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<uint8_t> rgba;
    };
    void patch(Patch part);
    const std::vector<Patch>& patches() const { return pending; }
    uint64_t patchBase() const { return base; }
    void takePatches() const;

    std::string name;

  private:
    std::size_t offset(int x, int y) const;

    int w, h;
    void paintIfWanted() const;

    // Mutable for releasing and painting on demand, which change nothing that shows.
    mutable std::vector<uint8_t> rgba;
    Painter painter;
    uint64_t rev;
    // Changes since revision `base`, not yet taken by a renderer.
    mutable std::vector<Patch> pending;
    uint64_t base = 0;
    bool drawOnlyPixels = false;
};

struct ImageResult {
    std::shared_ptr<Texture> texture;
    std::string error;
    explicit operator bool() const { return texture != nullptr; }
};

// The limits a picture must keep to: beyond them nothing is allocated.
constexpr int64_t maxImagePixels = 64ll * 1024 * 1024;
constexpr std::uintmax_t maxImageFileBytes = 256ull * 1024 * 1024;

// A part of a picture in pixels, counted from its bottom-left corner as textures count them.
struct ImageRegion {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ImageRegion&) const = default;
};
// Empty when `region` has pixels and lies inside a width x height picture, else the reason.
std::string checkRegion(ImageRegion region, int width, int height);

// PNG or JPEG. Damaged, truncated or oversized pictures give an error text. A JPEG is turned
// upright by its EXIF orientation, here and in every decoder below: sizes and regions are the
// upright picture's.
ImageResult decodeImage(std::span<const uint8_t> bytes);
// The same, straight into `out` (width x height x 4 bytes, bottom row first) for a picture known
// to be that size: an error text otherwise, and `out` left clear.
std::string decodeImageInto(std::span<const uint8_t> bytes, int width, int height, uint8_t* out);
// Only `region` of it, into `out` (region.width x region.height x 4 bytes, bottom row first). A
// JPEG is read row by row and the rest passed over, so no more than a row of it is ever held
// beyond the region; a PNG is decoded whole and cut. Errors as above, and for a region that
// checkRegion refuses (`out` is then not touched).
std::string decodeImageInto(std::span<const uint8_t> bytes, int width, int height,
                            ImageRegion region, uint8_t* out);
// The texture is named after the file's stem.
ImageResult loadImageFile(const std::filesystem::path& file);
// A picture decoded now, whose pixels can be given back (Texture::releasePaintedPixels): the
// file's bytes are kept and decoded again, through `reshape` when one is given, when they are
// next wanted. Errors as loadImageFile; damage found only later shows as clear pixels, with a
// log line.
using Reshape = std::function<std::shared_ptr<Texture>(const Texture&)>;
ImageResult loadImageFileKept(const std::filesystem::path& file, Reshape reshape = {});
// For pictures that are only drawn (gallery icons): the file is read and its
// size taken from its header now, and read again and decoded when a renderer
// wants its pixels (see Texture::painted). A file damaged or gone by then
// shows as clear pixels, with a log line. With a region, the texture is only that part of the
// picture (decoded as decodeImageInto does), and a region outside the picture is an error now.
ImageResult loadImageFileWhenDrawn(const std::filesystem::path& file,
                                   std::optional<ImageRegion> region = std::nullopt);
// Width and height from a PNG or JPEG header, with the same limits as
// decodeImage; an error text otherwise.
std::string readImageSize(std::span<const uint8_t> bytes, int& width, int& height);
// A "file://" address (percent-encoded, as pickers hand them over) or a plain path.
ImageResult loadImageAddress(std::string_view address);

// Empty when the texture has no pixels.
std::vector<uint8_t> encodePng(const Texture& texture);
// Writes beside the target and renames, so a failed save leaves any old file whole.
bool savePng(const Texture& texture, const std::filesystem::path& file);

// Filtered (stb_image_resize), so a picture shrunk a long way keeps no aliasing of its fine
// detail; the same size is a copy. Throws std::invalid_argument for a size below 1 or an empty
// source.
std::shared_ptr<Texture> resized(const Texture& texture, int width, int height);

} // namespace eng
