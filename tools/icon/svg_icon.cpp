/*
 * Writes the icon as a single SVG that needs no other file. The picture is painted, packed as a
 * JPEG in memory and embedded as base64 text; the outlines from the layout become paths scaled to
 * the canvas. The picture is defined once and drawn twice, under the tile's clip and again,
 * shifted, under the piece's clip, so the large data is stored only once.
 */
#include "svg_icon.h"

#include "art/painter.h"
#include "icon_layout.h"

#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using eng::Vec2;

namespace icon {

namespace {

// The SVG's own units; the PNGs of the same size match it.
constexpr int canvas = 512;
constexpr int jpegQuality = 92;

// Scales icon units to the canvas and drops needless zeros: 0.07 gives 35.84, 0.5 gives 256.00 and
// then 256. The two decimals guarantee a point, which stops the loop before it can eat the zeros
// of a whole number such as 500.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(v) * canvas);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// The closing Z joins the last point to the first, so the outline need not repeat it.
std::string pathData(const std::vector<Vec2>& points) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i)
        d += (i == 0 ? "M" : " L") + number(points[i].x) + " " + number(points[i].y);
    return d + " Z";
}

// Three bytes become four digits of six bits each. Missing bytes at the end count as zero and
// their digits become '=': the single byte 77 gives TQ==.
std::string base64(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned v = unsigned(bytes[i]) << 16 |
                           (i + 1 < bytes.size() ? unsigned(bytes[i + 1]) << 8 : 0u) |
                           (i + 2 < bytes.size() ? unsigned(bytes[i + 2]) : 0u);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[v >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

std::vector<unsigned char> pictureJpeg(int pixels) {
    const std::vector<uint8_t> rgb = art::paintPicture(art::playedSet, pictureIndex, pixels);
    std::vector<unsigned char> jpeg;
    // The encoder hands over its output in chunks, which are appended in order. The lambda
    // captures nothing, since it must convert to a plain function pointer; the vector travels as
    // the context.
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            const auto* bytes = static_cast<const unsigned char*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &jpeg, pixels, pixels, 3, rgb.data(), jpegQuality);
    return jpeg;
}

} // namespace

bool writeSvg(const std::filesystem::path& file) {
    const std::vector<Vec2> hole = holeOutline();
    const std::vector<Vec2> piece = moved(hole, lift);
    const int picturePixels = int(std::lround(tileSide * canvas));
    const std::string tile = "x=\"" + number(tileInset) + "\" y=\"" + number(tileInset) +
                             "\" width=\"" + number(tileSide) + "\" height=\"" + number(tileSide) +
                             "\" rx=\"" + number(tileCorner) + "\"";
    // The image sits at the origin, so each use places it with its own transform.
    const std::string picture = "<image width=\"" + number(tileSide) + "\" height=\"" +
                                number(tileSide) + "\" xlink:href=\"data:image/jpeg;base64," +
                                base64(pictureJpeg(picturePixels)) + "\"/>";
    auto at = [](Vec2 p) { return "translate(" + number(p.x) + " " + number(p.y) + ")"; };

    std::ofstream out(file, std::ios::binary);
    // Later shapes cover earlier ones, so the order matches the layers of the PNGs. For the piece,
    // the clip is on the group and the shift on the use inside it: the outline stays put while the
    // picture slides by inset plus lift, (0, -10.24). Opacities are plain fractions and must not
    // go through number(), which would multiply them by 512. The filter areas are widened because
    // a blur spreads past its shape and would be cut off.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
        << " width=\"" << canvas << "\" height=\"" << canvas << "\" viewBox=\"0 0 " << canvas << " "
        << canvas << "\">\n"
        << "<defs>\n"
        << "<clipPath id=\"tile\"><rect " << tile << "/></clipPath>\n"
        << "<clipPath id=\"piece\"><path d=\"" << pathData(piece) << "\"/></clipPath>\n"
        << "<filter id=\"pieceShadow\" x=\"-25%\" y=\"-25%\" width=\"150%\" height=\"150%\">"
        << "<feGaussianBlur stdDeviation=\"" << number(shadowSoftness) << "\"/></filter>\n"
        << "<filter id=\"tileShadow\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\">"
        << "<feGaussianBlur stdDeviation=\"" << number(tileShadowSoftness) << "\"/></filter>\n"
        << "<g id=\"picture\">" << picture << "</g>\n"
        << "</defs>\n"
        << "<rect " << tile << " transform=\"" << at(tileShadowOffset)
        << "\" fill=\"#000\" fill-opacity=\"" << tileShadowOpacity
        << "\" filter=\"url(#tileShadow)\"/>\n"
        << "<g clip-path=\"url(#tile)\">\n"
        << "<use xlink:href=\"#picture\" transform=\"" << at({tileInset, tileInset}) << "\"/>\n"
        << "<rect " << tile << " fill=\"#000\" fill-opacity=\"" << pictureDimming << "\"/>\n"
        << "<path d=\"" << pathData(hole) << "\" fill=\"#000\" fill-opacity=\"" << holeDarkening
        << "\"/>\n"
        << "<path d=\"" << pathData(moved(piece, shadowOffset))
        << "\" fill=\"#000\" fill-opacity=\"" << shadowOpacity
        << "\" filter=\"url(#pieceShadow)\"/>\n"
        << "</g>\n"
        << "<g clip-path=\"url(#piece)\">\n"
        << "<use xlink:href=\"#picture\" transform=\"" << at(Vec2{tileInset, tileInset} + lift)
        << "\"/>\n"
        << "</g>\n"
        << "<path d=\"" << pathData(piece) << "\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\""
        << rimOpacity << "\" stroke-width=\"" << number(rimWidth)
        << "\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    // Flushing before the check brings out errors that would otherwise pass unseen when the stream
    // closes; a file that could not be opened also gives false here.
    return bool(out.flush());
}

} // namespace icon
