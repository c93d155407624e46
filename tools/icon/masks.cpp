/*
 * Turns shapes given in icon units into n x n coverage values, and softens such masks for shadows.
 * Filled outlines are cut into sample rows, whose crossings are paired into spans and added up
 * pixel by pixel; rounded squares and rims instead take coverage from the distance between a
 * pixel's centre and the edge or line. Blurring copies a finished mask and averages the copy along
 * rows and columns in turn, so its input stays unchanged.
 */
#include "masks.h"

#include <algorithm>
#include <cmath>

using eng::Vec2;

namespace icon {

namespace {

constexpr int sampleRows = 5;

// Adds the part of each pixel of one row that [x0, x1) covers, in pixels.
void addSpan(float* row, int n, float x0, float x1, float weight) {
    x0 = std::clamp(x0, 0.f, float(n));
    x1 = std::clamp(x1, 0.f, float(n));
    if (x1 <= x0) return;
    const int i0 = int(x0), i1 = int(x1);
    if (i0 == i1) {
        row[i0] += (x1 - x0) * weight;
        return;
    }
    // A span from 2.25 to 4.5 gives 0.75 to pixel 2, 1 to pixel 3 and 0.5 to pixel 4, each times
    // the weight.
    row[i0] += (float(i0 + 1) - x0) * weight;
    for (int i = i0 + 1; i < i1; ++i)
        row[i] += weight;
    // A span reaching the right edge has i1 == n, one past this row.
    if (i1 < n) row[i1] += (x1 - float(i1)) * weight;
}

// One pass of a box blur along rows (step 1) or columns (step n).
void boxPass(std::vector<float>& values, int n, int radius, bool columns) {
    std::vector<float> line(static_cast<size_t>(n)), out(static_cast<size_t>(n));
    const float width = float(2 * radius + 1);
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i)
            line[size_t(i)] = values[columns ? size_t(i) * n + k : size_t(k) * n + i];
        float sum = 0;
        // The first window is centred on value 0 and repeats the edge values beyond the line. Each
        // later window adds the value entering and drops the one leaving.
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, n - 1))];
        for (int i = 0; i < n; ++i) {
            out[size_t(i)] = sum / width;
            sum += line[size_t(std::min(i + radius + 1, n - 1))] -
                   line[size_t(std::max(i - radius, 0))];
        }
        for (int i = 0; i < n; ++i)
            values[columns ? size_t(i) * n + k : size_t(k) * n + i] = out[size_t(i)];
    }
}

} // namespace

Mask polygon(int n, const std::vector<Vec2>& points) {
    Mask mask(n);
    std::vector<float> crossings;
    const float scale = float(n);
    for (int y = 0; y < n; ++y) {
        float* row = &mask.cover[size_t(y) * size_t(n)];
        for (int r = 0; r < sampleRows; ++r) {
            const float sy = (float(y) + (float(r) + 0.5f) / sampleRows) / scale;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Vec2 a = points[i], b = points[(i + 1) % points.size()];
                // Counting an end that lies on the sample row as above it makes a corner the
                // outline passes through count once. It also skips level edges, where b.y - a.y
                // would be a zero divisor.
                if ((a.y <= sy) != (b.y <= sy))
                    crossings.push_back((a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y)) * scale);
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                addSpan(row, n, crossings[i], crossings[i + 1], 1.0f / sampleRows);
        }
    }
    return mask;
}

Mask roundedSquare(int n, float inset, float corner) {
    Mask mask(n);
    const float half = 0.5f - inset - corner;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float px = std::abs((float(x) + 0.5f) / float(n) - 0.5f) - half;
            const float py = std::abs((float(y) + 0.5f) / float(n) - 0.5f) - half;
            const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f));
            // Signed distance to the edge, negative inside. With inset 0.07 and corner 0.12, half
            // is 0.31; a point 0.43 right of the middle has px = 0.12 and d = 0, so it is half
            // covered.
            const float d = outside + std::min(std::max(px, py), 0.f) - corner;
            mask.cover[size_t(y) * size_t(n) + size_t(x)] =
                std::clamp(0.5f - d * float(n), 0.f, 1.f);
        }
    return mask;
}

Mask outline(int n, const std::vector<Vec2>& points, float width) {
    Mask mask(n);
    const float scale = float(n);
    const float half = std::max(width * scale, 1.0f) / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i] * scale, b = points[(i + 1) % points.size()] * scale;
        const float reach = half + 1;
        const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach)));
        const int x1 = std::min(n - 1, int(std::ceil(std::max(a.x, b.x) + reach)));
        const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 = std::min(n - 1, int(std::ceil(std::max(a.y, b.y) + reach)));
        const Vec2 d = b - a;
        // Two equal points in a row would divide by zero; with this floor they draw a dot.
        const float length2 = std::max(d.sqrMagnitude(), 1e-12f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                const float u =
                    std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.f, 1.f);
                const float c = std::clamp(half + 0.5f - (a + d * u - p).magnitude(), 0.f, 1.f);
                float& cell = mask.cover[size_t(y) * size_t(n) + size_t(x)];
                // Neighbouring segments overlap at their shared point; taking the larger value
                // keeps the joint from adding up past 1.
                cell = std::max(cell, c);
            }
    }
    return mask;
}

// The radius becomes whole pixels, at least 1: 0.025 gives 13 at 512, 0.015 gives 1 at 48.
Mask blurred(const Mask& mask, float radius) {
    Mask out = mask;
    // Three passes of a box of radius r spread about as far as a Gaussian of sigma r.
    const int box = std::max(1, int(std::lround(radius * float(mask.n))));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(out.cover, out.n, box, false);
        boxPass(out.cover, out.n, box, true);
    }
    return out;
}

} // namespace icon
