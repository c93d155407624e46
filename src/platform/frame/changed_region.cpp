#include "platform/frame/changed_region.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

// Past this share of the screen, drawing it all costs about the same as drawing the parts.
constexpr long long wholeScreenShare = 2; // of 3

// Adds `r` to `rects`, joining it with every rectangle it overlaps, so none overlap.
void add(std::vector<PixelRect>& rects, PixelRect r) {
    if (r.empty()) return;
    for (size_t k = 0; k < rects.size();) {
        if (rects[k].overlaps(r)) {
            r = unite(r, rects[k]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k));
            k = 0; // the larger rectangle may now reach one passed before
        } else {
            ++k;
        }
    }
    rects.push_back(r);
}

} // namespace

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
    if (right <= x || top <= y) return {};
    return {x, y, right - x, top - y};
}

std::vector<PixelRect> changedRegion(const std::vector<DrawnItem>& before,
                                     const std::vector<DrawnItem>& after, int width, int height) {
    const PixelRect screen{0, 0, width, height};
    // Items equal at the start and at the end of both lists match at once; only the run
    // between them is searched.
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].print == after[head].print)
        ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail].print == after[after.size() - 1 - tail].print)
        ++tail;
    const size_t beforeEnd = before.size() - tail, afterEnd = after.size() - tail;

    // The run's earlier items by fingerprint, equal fingerprints in their order.
    std::vector<std::pair<uint64_t, size_t>> earlier;
    earlier.reserve(beforeEnd - head);
    for (size_t i = head; i < beforeEnd; ++i)
        earlier.emplace_back(before[i].print, i);
    std::sort(earlier.begin(), earlier.end());
    std::vector<bool> matched(beforeEnd - head, false);

    std::vector<PixelRect> rects;
    // Matched items must keep their order: one that comes before an item matched already has
    // moved past it, and counts as changed.
    size_t nextUnmatched = head; // every earlier item below this is behind the last match
    for (size_t j = head; j < afterEnd; ++j) {
        auto it = std::lower_bound(earlier.begin(), earlier.end(),
                                   std::pair<uint64_t, size_t>{after[j].print, nextUnmatched});
        if (it != earlier.end() && it->first == after[j].print) {
            matched[it->second - head] = true;
            nextUnmatched = it->second + 1;
        } else {
            add(rects, intersect(after[j].bounds, screen));
        }
    }
    for (size_t i = head; i < beforeEnd; ++i)
        if (!matched[i - head]) add(rects, intersect(before[i].bounds, screen));

    while (rects.size() > maxChangedRects) {
        // Join the two whose union grows the least.
        size_t a = 0, b = 1;
        long long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t k = i + 1; k < rects.size(); ++k) {
                const long long growth =
                    unite(rects[i], rects[k]).area() - rects[i].area() - rects[k].area();
                if (best < 0 || growth < best) best = growth, a = i, b = k;
            }
        const PixelRect joined = unite(rects[a], rects[b]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(a));
        add(rects, joined);
    }
    long long area = 0;
    for (const PixelRect& r : rects)
        area += r.area();
    if (area * 3 > screen.area() * wholeScreenShare) return {screen};
    return rects;
}

} // namespace eng
