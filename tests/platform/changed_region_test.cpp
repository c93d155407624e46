/*
 * Checks changedRegion, which compares the item lists of two frames and returns the rectangles
 * that have to be drawn again. An item is a fingerprint with its bounds, and the list runs from
 * back to front. The tests compare exact rectangles for small cases, and otherwise use
 * expectCovers, which works out for each pixel whether the frames differ there. That check allows
 * a region larger than needed but never one that misses a pixel.
 */
#include "platform/frame/changed_region.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Small enough for expectCovers to visit each pixel, even in hundreds of random frames.
constexpr int width = 64, height = 48;

using Items = std::vector<DrawnItem>;
using Rects = std::vector<PixelRect>;

// The right and bottom edges are exclusive: a rectangle at x 4 with width 8 holds the pixels 4 to
// 11.
bool inside(const Rects& rects, int x, int y) {
    for (const PixelRect& r : rects)
        if (x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax()) return true;
    return false;
}

// The fingerprints of the items over a pixel, back to front: what it comes out as.
std::vector<uint64_t> stack(const Items& items, int x, int y) {
    std::vector<uint64_t> prints;
    // The order of the list is kept, so two overlapping items that swap places give a different
    // stack although their fingerprints are the same.
    for (const DrawnItem& d : items)
        if (x >= d.bounds.x && x < d.bounds.xMax() && y >= d.bounds.y && y < d.bounds.yMax())
            prints.push_back(d.print);
    return prints;
}

// Every pixel the two frames draw differently lies in the region, and the rectangles keep
// apart from each other and inside the screen.
void expectCovers(const Items& before, const Items& after, const Rects& rects) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (stack(before, x, y) != stack(after, x, y)) {
                ASSERT_TRUE(inside(rects, x, y)) << "pixel " << x << "," << y;
            }
        }
    for (size_t i = 0; i < rects.size(); ++i) {
        // Cutting a rectangle to the screen leaves it unchanged only if it lay inside already.
        EXPECT_EQ(intersect(rects[i], {0, 0, width, height}), rects[i]);
        for (size_t k = i + 1; k < rects.size(); ++k)
            EXPECT_FALSE(rects[i].overlaps(rects[k]));
    }
}

const PixelRect screen{0, 0, width, height};
const DrawnItem backdrop{1, screen};

TEST(ChangedRegion, IsTheOldAndNewPlaceOfWhatChangedAndNothingElse) {
    const DrawnItem a{2, {4, 4, 8, 8}}, b{3, {30, 20, 6, 6}}, bMoved{4, {32, 22, 6, 6}};
    const DrawnItem c{5, {50, 2, 4, 4}};
    struct Case {
        const char* what;
        Items before, after;
        Rects expected;
    };
    // In "a piece moved a little" the old place spans 30 to 36 across and 20 to 26 down, the new
    // one 32 to 38 and 22 to 28. Joined they give {30, 20, 8, 8}.
    const Case cases[] = {
        {"the same frame", {backdrop, a, b}, {backdrop, a, b}, {}},
        {"a piece moved a little", {backdrop, a, b}, {backdrop, a, bMoved}, {{30, 20, 8, 8}}},
        {"one removed", {backdrop, a, b}, {backdrop, b}, {{4, 4, 8, 8}}},
        {"one added", {backdrop, a}, {backdrop, a, c}, {{50, 2, 4, 4}}},
        {"two apart changed", {backdrop, a, b}, {backdrop, b, c}, {{50, 2, 4, 4}, {4, 4, 8, 8}}},
        {"a change off the screen", {backdrop, a}, {backdrop, a, {6, {100, 100, 5, 5}}}, {}},
        {"the clear colour changed", {backdrop, a}, {{9, screen}, a}, {screen}},
    };
    for (const Case& c : cases) {
        const Rects got = changedRegion(c.before, c.after, width, height);
        // The order of the rectangles counts as well: in "two apart changed" the one at y 2 comes
        // before the one at y 4.
        EXPECT_EQ(got, c.expected) << c.what;
        expectCovers(c.before, c.after, got);
    }
}

TEST(ChangedRegion, UnchangedItemsThatSwapPlacesCountAsChanged) {
    const DrawnItem a{2, {4, 4, 10, 10}}, b{3, {8, 8, 10, 10}}, far{4, {40, 30, 4, 4}};
    // No fingerprint appears or vanishes here. Only the order changes, and it shows where a and b
    // overlap, from 8 to 14 both ways.
    const Items before{backdrop, a, b, far}, after{backdrop, b, a, far};
    const Rects got = changedRegion(before, after, width, height);
    expectCovers(before, after, got);
    EXPECT_FALSE(inside(got, 41, 31)) << "the item that kept its place is not drawn again";
}

TEST(ChangedRegion, ItemsOfTheSameFingerprintAreMatchedInOrder) {
    // Two equal items (the same picture twice), one of them dropped.
    const DrawnItem twin{7, {10, 10, 4, 4}}, other{8, {30, 30, 4, 4}};
    // Fingerprint 7 is in both frames, so looking it up by value is not enough. At pixel (10, 10)
    // the stack goes from 1, 7, 7 to 1, 7, and that has to count as a change.
    const Items before{backdrop, twin, other, twin}, after{backdrop, twin, other};
    const Rects got = changedRegion(before, after, width, height);
    expectCovers(before, after, got);
}

TEST(ChangedRegion, ManyChangesJoinIntoFewRectanglesAndMostOfTheScreenIsAllOfIt) {
    Items before{backdrop}, after{backdrop};
    // Two rows of ten items, 6 pixels apart, each with a new fingerprint in the same place. No two
    // of them touch, so staying within maxChangedRects takes joining rectangles that lie apart.
    for (int i = 0; i < 20; ++i) {
        before.push_back({uint64_t(100 + i), {(i % 10) * 6, (i / 10) * 20, 2, 2}});
        after.push_back({uint64_t(200 + i), {(i % 10) * 6, (i / 10) * 20, 2, 2}});
    }
    const Rects few = changedRegion(before, after, width, height);
    EXPECT_LE(few.size(), maxChangedRects);
    expectCovers(before, after, few);

    // The new item covers 64 by 36 of 64 by 48 pixels. At three quarters of the screen the answer
    // is the whole screen as one rectangle.
    const Items big{backdrop, {50, {0, 0, width, height * 3 / 4}}};
    EXPECT_EQ(changedRegion({backdrop}, big, width, height), Rects{screen});
}

TEST(ChangedRegion, CoversEveryPixelThatChangedInRandomFrames) {
    // The fixed seed gives the same frames on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    // As in a draw list, an item's fingerprint follows from what it draws where: equal
    // fingerprints are equal items (the same picture twice in one place).
    auto item = [&] {
        // Items may start 10 pixels before the left and top edges or right at the far ones, so
        // some are cut by the screen and some lie outside it.
        std::uniform_int_distribution<int> x(-10, width), y(-10, height), size(1, 30), look(0, 2);
        const PixelRect r{x(random), y(random), size(random), size(random)};
        // Adding 10 lifts the lowest position to 0 before the cast to unsigned. The smallest
        // result is 18, which keeps clear of the backdrop's fingerprint 1.
        const uint64_t print = uint64_t(look(random)) * 1000003 + uint64_t(r.x + 10) * 1009 +
                               uint64_t(r.y + 10) * 31 + uint64_t(r.width) * 7 +
                               uint64_t(r.height) + 10;
        return DrawnItem{print, r};
    };
    for (int round = 0; round < 300; ++round) {
        Items before{backdrop};
        // About one item in four repeats the one before it, which puts equal fingerprints in the
        // list. The first may repeat the backdrop.
        for (int i = 0; i < 12; ++i)
            before.push_back(random() % 4 == 0 ? before.back() : item());
        Items after = before;
        // Picks an index from 1 to the last, so the backdrop at index 0 keeps its place.
        auto any = [&] { return 1 + random() % (after.size() - 1); };
        switch (round % 4) {
        case 0: // moved
            after[any()] = item();
            break;
        case 1: // reordered
            std::swap(after[any()], after[any()]);
            break;
        case 2: // taken away
            after.erase(after.begin() + static_cast<std::ptrdiff_t>(any()));
            break;
        case 3: // put on top
            after.push_back(item());
            break;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectCovers(before, after, changedRegion(before, after, width, height));
    }
}

} // namespace
