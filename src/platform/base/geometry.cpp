/*
 * Boxes a transformed box, starting from a corner because a default Bounds would also take in the
 * origin.
 */
#include "platform/base/geometry.h"

namespace eng {

Bounds transformed(const Bounds& local, const Mat4& m) {
    Vec3 lo = local.min(), hi = local.max();
    Bounds out{m.multiplyPoint(lo), {}};
    for (int i = 0; i < 8; ++i)
        out.encapsulate(
            m.multiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

} // namespace eng
