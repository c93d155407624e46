/*
 * Orders a copy, so the caller's list stays as it was, then pairs pieces with slots from the front
 * until either runs out.
 */
#include "board/spread.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

void spreadOnTable(const std::vector<DraggablePiece*>& loose, const TablePlan& plan, float depth) {
    std::vector<DraggablePiece*> order = loose;
    std::stable_partition(order.begin(), order.end(), [](const DraggablePiece* piece) {
        return piece->gameObject().tag == edgePieceTag;
    });
    // Ten pieces on eight slots move eight.
    const std::size_t placed = std::min(order.size(), plan.slots.size());
    for (std::size_t i = 0; i < placed; ++i)
        order[i]->transform().setPosition({plan.slots[i], depth});
}
