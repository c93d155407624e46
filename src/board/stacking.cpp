/*
 * Sorts the loose pieces farthest first and rewrites only their depths, so each keeps its x and y.
 */
#include "board/stacking.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

float restackLoose(std::vector<SavedDepth> loose, float bottom) {
    std::stable_sort(loose.begin(), loose.end(),
                     [](const SavedDepth& a, const SavedDepth& b) { return a.depth > b.depth; });
    float depth = bottom;
    for (std::size_t i = 0; i < loose.size(); ++i) {
        // Multiplied from the index, so rounding does not add up: the third piece lies at bottom
        // minus two steps.
        depth = bottom - DraggablePiece::pressDepthStep * float(i);
        eng::Transform& t = loose[i].piece->transform();
        t.setPosition({t.position().xy(), depth});
    }
    return depth;
}
