#include "board/table_layout.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// The table grows by this factor until the slots hold every piece; a table this many steps out
// (some hundred thousand pieces) is as far as it goes.
constexpr float growStep = 1.03f;
constexpr int maxGrowSteps = 400;
// Slots keep this share of a slot clear of the screen's sides, the bars and the picture.
constexpr float marginShare = 0.1f;
// A scattered piece lies at most this share of its slot's spare room off the slot's centre.
constexpr float jitterShare = 0.8f;

// As many slots as fit across `halfWidth` either side of the middle, centred on it.
void addRow(std::vector<eng::Vec2>& slots, float y, float halfWidth, float slot) {
    const int count = int(std::floor(2 * halfWidth / slot));
    for (int k = 0; k < count; ++k)
        slots.push_back({(float(k) - float(count - 1) / 2) * slot, y});
}

// The slots of a view `halfHeight` high: rows above and below the picture across the view's
// width, and columns beside the picture between them.
std::vector<eng::Vec2> slotsOf(const TableShape& s, float halfHeight) {
    const float p = s.slotSize, margin = marginShare * p;
    const float halfWidth = halfHeight * s.aspect - margin;
    const float top = halfHeight * (1 - 2 * s.topBar) - margin;
    const float bottom = -halfHeight * (1 - 2 * s.bottomBar) + margin;
    const float clearX = s.boardHalf.x + margin, clearY = s.boardHalf.y + margin;
    std::vector<eng::Vec2> slots;
    for (float y = clearY + p / 2; y + p / 2 <= top; y += p)
        addRow(slots, y, halfWidth, p);
    for (float y = -clearY - p / 2; y - p / 2 >= bottom; y -= p)
        addRow(slots, y, halfWidth, p);
    const int rowsBeside = int(std::floor(2 * clearY / p));
    for (float x = clearX + p / 2; x + p / 2 <= halfWidth; x += p)
        for (int j = 0; j < rowsBeside; ++j) {
            const float y = (float(j) - float(rowsBeside - 1) / 2) * p;
            if (y + p / 2 > top || y - p / 2 < bottom) continue;
            slots.push_back({x, y});
            slots.push_back({-x, y});
        }
    return slots;
}

} // namespace

TablePlan planTable(const TableShape& shape, int pieces) {
    TablePlan plan;
    plan.halfHeight = shape.viewHalfHeight;
    plan.slots = slotsOf(shape, plan.halfHeight);
    for (int step = 0; step < maxGrowSteps && int(plan.slots.size()) < pieces; ++step) {
        plan.halfHeight *= growStep;
        plan.slots = slotsOf(shape, plan.halfHeight);
    }
    // Nearest the strips first, then nearest the middle; the rest only breaks ties the same way
    // every time.
    auto wanted = [&shape](eng::Vec2 p) {
        return std::make_tuple(std::fabs(std::fabs(p.y) - shape.stripHeight), std::fabs(p.x), -p.y,
                               p.x);
    };
    std::sort(plan.slots.begin(), plan.slots.end(),
              [&](eng::Vec2 a, eng::Vec2 b) { return wanted(a) < wanted(b); });
    return plan;
}

std::vector<eng::Vec2> scatterOnTable(const TableShape& shape, const TablePlan& plan, int count,
                                      eng::RandomSource& random) {
    std::vector<eng::Vec2> starts(plan.slots.begin(),
                                  plan.slots.begin() +
                                      std::min<std::ptrdiff_t>(count, std::ssize(plan.slots)));
    for (std::size_t i = starts.size(); i > 1; --i)
        std::swap(starts[i - 1], starts[std::size_t(random.range(0, int(i)))]);
    const float spare = std::max(0.f, shape.slotSize - shape.pieceSize) / 2 * jitterShare;
    for (eng::Vec2& at : starts)
        at = at + eng::Vec2{random.range(-spare, spare), random.range(-spare, spare)};
    return starts;
}
