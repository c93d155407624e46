/*
 * Paints the menu sprites from distance formulas, one pixel at a time. A painter works out how far
 * a pixel's centre lies from an outline or a stroke, and clamp01 turns that into coverage across
 * about one pixel, which smooths the edge. Apart from roundedPanel, which fills its texture itself
 * to save work, the painters hand a colour function to paint. These functions run later, when the
 * texture is first drawn, so they capture their values by copy.
 */
#include "scenes/kit/menu_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Alpha is blended like the other channels. The value of t is not clamped here, so callers must
// pass 0 to 1.
eng::Color mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Calls `colourAt` with each pixel's centre (x right, y up, in pixels), the
// first time the picture is drawn: art of screens never shown is never painted.
template <class ColourAt>
std::shared_ptr<eng::Sprite> paint(int width, int height, ColourAt colourAt) {
    // Checked at the call and not in the painter, so a bad size fails where the sprite is asked
    // for and not at the first draw.
    if (width < 1 || height < 1) throw std::invalid_argument("menu art: a size below 1");
    return eng::Sprite::whole(eng::Texture::painted(width, height, [=](uint8_t* out) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const eng::Color c = colourAt(float(x) + 0.5f, float(y) + 0.5f);
                *out++ = eng::toByte(c.r);
                *out++ = eng::toByte(c.g);
                *out++ = eng::toByte(c.b);
                *out++ = eng::toByte(c.a);
            }
    }));
}

// Projects the point on the line and holds t within the segment, which gives strokes round ends.
// From (0, 0) to (10, 0), the point (13, 4) has t = 1 and distance 5. The two ends must differ,
// because the squared length is the divisor.
float distanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

} // namespace

std::shared_ptr<eng::Sprite> roundedPanel(int width, int height, int radius, eng::Color fill,
                                          int border, eng::Color borderColour) {
    const float halfW = float(width) / 2, halfH = float(height) / 2;
    // A radius beyond half the shorter side is cut to that half: 100 x 40 with radius 44 gets 20,
    // a pill.
    const float r = std::min({float(radius), halfW, halfH});
    // Signed distance to the outline: negative inside.
    auto distance = [=](float x, float y) {
        // Taking the absolute value folds the four corners into one. Both values are measured from
        // the centre of the corner's arc, so they are positive together only in the corner square.
        const float qx = std::abs(x - halfW) - (halfW - r);
        const float qy = std::abs(y - halfH) - (halfH - r);
        // Only a corner is a true distance; along the sides it is one axis.
        const float outside = qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max({qx, qy, 0.f});
        // For 100 x 40 with radius 10, the centre has qx = -40 and qy = -10, which gives -20; the
        // middle of the right edge has qx = 10, which gives 0.
        return outside + std::min(std::max(qx, qy), 0.f) - r;
    };
    auto colourAt = [=](float d) {
        eng::Color c =
            border > 0 ? mix(fill, borderColour, clamp01(d + float(border) + 0.5f)) : fill;
        // Coverage is full at d = -0.5, half on the outline and nothing at 0.5.
        c.a *= clamp01(0.5f - d);
        return c;
    };
    // Panels are painted when first drawn, some nearly as big as the screen.
    // A row is the same from both ends, and its middle, far from the
    // outline, is plain fill: only the ends are worked out, then copied.
    if (width < 1 || height < 1) throw std::invalid_argument("menu art: a size below 1");
    // At this depth the border's share has reached 0 and coverage 1, so the colour is exactly the
    // fill. A border of 3 gives -3.5. It must stay in step with the ramps in colourAt, or a
    // visible step appears where the copied fill begins.
    const float plainBelow = -0.5f - float(std::max(border, 0));
    const std::array<uint8_t, 4> plain{eng::toByte(fill.r), eng::toByte(fill.g),
                                       eng::toByte(fill.b), eng::toByte(fill.a)};
    auto texture = eng::Texture::painted(width, height, [=](uint8_t* pixels) {
        const std::size_t stride = std::size_t(width) * 4;
        for (int y = 0; y < height; ++y) {
            uint8_t* row = pixels + std::size_t(y) * stride;
            int x = 0;
            // Rounding up takes in the middle column of an odd width. If the loop runs to its end,
            // the fill below has nothing to do: for width 5, x ends at 3 and the fill would stop
            // before 2.
            for (; x < (width + 1) / 2; ++x) {
                const float d = distance(float(x) + 0.5f, float(y) + 0.5f);
                if (d <= plainBelow) break; // and so is everything nearer the middle
                const eng::Color c = colourAt(d);
                const uint8_t px[4] = {eng::toByte(c.r), eng::toByte(c.g), eng::toByte(c.b),
                                       eng::toByte(c.a)};
                std::memcpy(row + std::size_t(x) * 4, px, 4);
                std::memcpy(row + std::size_t(width - 1 - x) * 4, px, 4);
            }
            // Starts at the column where the loop stopped and ends at its mirror image: for width
            // 5 and a stop at x = 1, it fills columns 1 to 3.
            for (int m = x; m < width - x; ++m)
                std::memcpy(row + std::size_t(m) * 4, plain.data(), 4);
        }
    });
    return eng::Sprite::whole(std::move(texture));
}

std::shared_ptr<eng::Sprite> roundedFrame(int width, int height, int radius, int border,
                                          eng::Color borderColour, eng::Color outside) {
    const float halfW = float(width) / 2, halfH = float(height) / 2;
    const float r = std::min({float(radius), halfW, halfH});
    return paint(width, height, [=](float x, float y) {
        const float qx = std::abs(x - halfW) - (halfW - r);
        const float qy = std::abs(y - halfH) - (halfH - r);
        const float d =
            std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
        eng::Color line = borderColour;
        // Fades the line out towards the inside first; the next step then blends to the outer
        // colour across the edge. With a border of 4 the picture is clear up to d = -4.5, full
        // line from -3.5 to -0.5, and all outer colour from 0.5.
        line.a *= clamp01(d + float(border) + 0.5f);
        return mix(line, outside, clamp01(d + 0.5f));
    });
}

std::shared_ptr<eng::Sprite> switchSprite(int width, int height, bool on, eng::Color track,
                                          eng::Color offTrack, eng::Color knob) {
    const float h = float(height), r = h / 2;
    const float inset = 0.12f * h;
    const float knobX = on ? float(width) - r : r;
    const eng::Color trackColour = on ? track : offTrack;
    // Width must be at least height, because std::clamp below needs its lower bound r to be no
    // greater than width - r.
    return paint(width, height, [=](float x, float y) {
        // The track: a pill; the knob: a circle inside its end.
        const float ax = std::clamp(x, r, float(width) - r);
        const float dTrack = std::hypot(x - ax, y - r) - r;
        const float dKnob = std::hypot(x - knobX, y - r) - (r - inset);
        // The knob is blended over the track before the pill's coverage is applied, so the pill's
        // edge cuts both. At height 50 the knob's radius is 25 - 6 = 19.
        eng::Color c = mix(trackColour, knob, clamp01(0.5f - dKnob));
        c.a *= clamp01(0.5f - dTrack);
        return c;
    });
}

std::shared_ptr<eng::Sprite> focusRing(int width, int height, int margin, int radius, int gap,
                                       int thickness, eng::Color band, eng::Color glow) {
    // The margin comes off both sides, which leaves the half sizes of the control itself;
    // distances below are measured from its outline, not from the picture's edge.
    const float halfW = float(width) / 2 - float(margin), halfH = float(height) / 2 - float(margin);
    // The inner max keeps the upper bound from going below 0 when the margins take up the whole
    // picture, as std::clamp needs its bounds in order.
    const float r = std::clamp(float(radius), 0.f, std::max(0.f, std::min(halfW, halfH)));
    const float bandFrom = float(gap), bandTo = float(gap + thickness);
    const float glowTo = float(margin);
    const float rim = 0.3f * float(thickness);
    constexpr eng::Color shade{0.02f, 0.03f, 0.07f, 1};
    constexpr float glowAlpha = 0.6f;
    return paint(width, height, [=](float x, float y) {
        // Signed distance to the control's rounded outline: negative inside.
        const float qx = std::abs(x - float(width) / 2) - (halfW - r);
        const float qy = std::abs(y - float(height) / 2) - (halfH - r);
        const float d =
            std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
        // The product of a rising and a falling ramp. With gap 8 and thickness 7 the band runs
        // from d = 8 to 15, each edge softened over one pixel.
        const float inBand = clamp01(d - bandFrom + 0.5f) * clamp01(bandTo - d + 0.5f);
        // Runs from 0 at the band's outer edge to 1 at the margin. The max avoids a division by
        // zero when gap and thickness use up the whole margin.
        const float beyond = clamp01((d - bandTo) / std::max(1.f, glowTo - bandTo));
        eng::Color halo = glow;
        // Squaring makes the glow drop quickly at first and then fade gently. With a margin of 31
        // and the band ending at 15, d = 23 is halfway, so the factor is 0.6 x 0.25 = 0.15.
        halo.a *= d > bandTo ? glowAlpha * (1 - beyond) * (1 - beyond) : 0;
        eng::Color line = mix(shade, band, clamp01((d - bandFrom) / rim));
        // Coverage replaces the alpha here, so any transparency in the band's own colour has no
        // effect.
        line.a = inBand;
        return line.a > 0 ? mix(halo, line, line.a) : halo;
    });
}

std::shared_ptr<eng::Sprite> checkMark(int side, eng::Color colour) {
    const float s = float(side);
    const float halfStroke = 0.07f * s;
    return paint(side, side, [=](float x, float y) {
        // The strokes share the point (0.41, 0.28), so the smaller distance joins them without a
        // seam. As y runs up, that point is the tick's low corner.
        const float d =
            std::min(distanceToSegment(x, y, 0.18f * s, 0.52f * s, 0.41f * s, 0.28f * s),
                     distanceToSegment(x, y, 0.41f * s, 0.28f * s, 0.83f * s, 0.74f * s));
        eng::Color c = colour;
        c.a *= clamp01(halfStroke - d + 0.5f);
        return c;
    });
}

std::shared_ptr<eng::Sprite> padlock(int side, eng::Color colour) {
    const float s = float(side);
    // The body: a rounded box in the lower part; the shackle: a ring's upper half above it.
    const float bodyHalfW = 0.34f * s, bodyHalfH = 0.24f * s, bodyCy = 0.34f * s, r = 0.07f * s;
    const float ringCx = 0.5f * s, ringCy = 0.58f * s, ringR = 0.2f * s, ringHalf = 0.055f * s;
    return paint(side, side, [=](float x, float y) {
        const float qx = std::abs(x - 0.5f * s) - (bodyHalfW - r);
        const float qy = std::abs(y - bodyCy) - (bodyHalfH - r);
        const float body =
            std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
        float ring = std::abs(std::hypot(x - ringCx, y - ringCy) - ringR) - ringHalf;
        if (y < ringCy) {
            // The shackle's legs go straight down into the body.
            const float leg = std::abs(std::abs(x - ringCx) - ringR) - ringHalf;
            // The legs stop at the body's middle, where the body already covers them; the huge
            // distance takes them out of the min below.
            ring = y > bodyCy ? leg : 1e9f;
        }
        // A keyhole in the body.
        const float hole = std::hypot(x - 0.5f * s, y - bodyCy - 0.03f * s) - 0.06f * s;
        // The max with the negated hole carves the keyhole out of the body, and the min then adds
        // the shackle. The hole is cut from the body alone.
        const float d = std::min(std::max(body, -hole), ring);
        eng::Color c = colour;
        c.a *= clamp01(0.5f - d);
        return c;
    });
}

std::shared_ptr<eng::Sprite> tickBadge(int side, eng::Color disc, eng::Color tick) {
    const float s = float(side);
    const float halfStroke = 0.075f * s;
    return paint(side, side, [=](float x, float y) {
        // A radius of 0.47 leaves 3 pixels free on each side of a 100-pixel picture, room for the
        // soft edge.
        const float d = std::hypot(x - 0.5f * s, y - 0.5f * s) - 0.47f * s;
        const float t =
            std::min(distanceToSegment(x, y, 0.27f * s, 0.52f * s, 0.44f * s, 0.34f * s),
                     distanceToSegment(x, y, 0.44f * s, 0.34f * s, 0.75f * s, 0.67f * s));
        // The tick's colour replaces the disc's, alpha included, so a clear tick colour leaves a
        // hole in the disc.
        eng::Color c = mix(disc, tick, clamp01(halfStroke - t + 0.5f));
        c.a *= clamp01(0.5f - d);
        return c;
    });
}

std::shared_ptr<eng::Sprite> plusBadge(int side, eng::Color disc, eng::Color plus) {
    const float s = float(side);
    const float halfStroke = 0.07f * s, arm = 0.24f * s, c = 0.5f * s;
    return paint(side, side, [=](float x, float y) {
        const float d = std::hypot(x - c, y - c) - 0.47f * s;
        // Each bar reaches 0.24 + 0.07 = 0.31 of the side from the centre, well within the disc's
        // 0.47.
        const float p = std::min(distanceToSegment(x, y, c - arm, c, c + arm, c),
                                 distanceToSegment(x, y, c, c - arm, c, c + arm));
        eng::Color colour = mix(disc, plus, clamp01(halfStroke - p + 0.5f));
        colour.a *= clamp01(0.5f - d);
        return colour;
    });
}

// From the arrow's head at the top left a stroke runs right and turns down round a half circle
// to come back along the bottom: the way back. Mirrored, the way forward.
std::shared_ptr<eng::Sprite> turnBackArrow(int side, eng::Color colour, bool mirrored) {
    const float s = float(side);
    const float halfStroke = 0.06f * s, top = 0.66f, bottom = 0.3f, turnX = 0.56f;
    // The radius is half the gap between the two strokes, so the half circle meets both at turnX:
    // 0.48 + 0.18 = 0.66 and 0.48 - 0.18 = 0.3.
    const float turnY = (top + bottom) / 2, radius = (top - bottom) / 2;
    return paint(side, side, [=](float px, float y) {
        // Mirrors the point looked up and not the shape, so one set of coordinates serves both
        // arrows: at side 100, x = 20.5 reads the colour of 79.5.
        const float x = mirrored ? s - px : px;
        const float cx = turnX * s, cy = turnY * s;
        const float turn = x >= cx ? std::abs(std::hypot(x - cx, y - cy) - radius * s)
                                   : std::hypot(x - cx, y - cy);
        // The smallest distance joins the strokes into one shape. Left of the turn the circle is
        // given a huge distance, so only its right half is drawn.
        const float d = std::min(
            {distanceToSegment(x, y, 0.2f * s, top * s, cx, top * s),
             distanceToSegment(x, y, cx, bottom * s, 0.34f * s, bottom * s), x >= cx ? turn : 1e9f,
             // The head: two strokes from its point.
             distanceToSegment(x, y, 0.18f * s, top * s, 0.34f * s, (top + 0.15f) * s),
             distanceToSegment(x, y, 0.18f * s, top * s, 0.34f * s, (top - 0.15f) * s)});
        eng::Color c = colour;
        c.a *= clamp01(halfStroke - d + 0.5f);
        return c;
    });
}

std::shared_ptr<eng::Sprite> magnifier(int side, eng::Color colour) {
    const float s = float(side);
    const float cx = 0.42f * s, cy = 0.58f * s, radius = 0.22f * s;
    const float ringHalf = 0.06f * s, handleHalf = 0.075f * s;
    return paint(side, side, [=](float x, float y) {
        const float ring = std::abs(std::hypot(x - cx, y - cy) - radius) - ringHalf;
        // The handle starts 0.78 of the radius along both axes, about 1.1 radii from the centre.
        // Its round end therefore lies over the ring and stays out of the lens: it comes to about
        // 0.168 of the side, and the ring's inner edge is at 0.16.
        const float handle = distanceToSegment(x, y, cx + 0.78f * radius, cy - 0.78f * radius,
                                               0.82f * s, 0.18f * s) -
                             handleHalf;
        eng::Color c = colour;
        // Both distances already have their half widths taken off, so they can be compared
        // directly and the shapes merge.
        c.a *= clamp01(0.5f - std::min(ring, handle));
        return c;
    });
}
