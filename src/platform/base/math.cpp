/*
 * Builds and applies affine matrices, and steps values toward a target. Angles pass through
 * normalizeAngle() and then sinCosDegrees(), so rotationEuler() and trs() get exact zeros and ones
 * at quarter turns. In a matrix product the right-hand factor acts first. Points, vectors and the
 * inverse take the bottom row to be 0, 0, 0, 1 and never read it.
 */
#include "platform/base/math.h"

namespace eng {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

void sinCosDegrees(float degrees, float& s, float& c) {
    // Folding the angle first lets 450 or -270 hit the exact case for 90.
    float a = normalizeAngle(degrees);
    // Quarter turns are exact, so a piece turned four times lands where it started.
    if (a == 0.f) {
        s = 0;
        c = 1;
        return;
    }
    if (a == 90.f) {
        s = 1;
        c = 0;
        return;
    }
    if (a == 180.f) {
        s = 0;
        c = -1;
        return;
    }
    if (a == 270.f) {
        s = -1;
        c = 0;
        return;
    }
    double r = double(a) * 3.14159265358979323846 / 180.0;
    s = float(std::sin(r));
    c = float(std::cos(r));
}

float normalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    // fmod keeps the sign of its input, so -90 becomes 270 here.
    if (a < 0) a += 360.f;
    // A tiny negative such as -1e-9 rounds to exactly 360 when 360 is added, which would break the
    // upper bound; this brings it to 0.
    if (a >= 360.f) a -= 360.f;
    return a;
}

Mat4 Mat4::rotationEuler(Vec3 d) {
    float sx, cx, sy, cy, sz, cz;
    sinCosDegrees(d.x, sx, cx);
    sinCosDegrees(d.y, sy, cy);
    sinCosDegrees(d.z, sz, cz);
    Mat4 rz, rx, ry;
    rz.at(0, 0) = cz;
    rz.at(0, 1) = -sz;
    rz.at(1, 0) = sz;
    rz.at(1, 1) = cz;
    rx.at(1, 1) = cx;
    rx.at(1, 2) = -sx;
    rx.at(2, 1) = sx;
    rx.at(2, 2) = cx;
    ry.at(0, 0) = cy;
    ry.at(0, 2) = sy;
    ry.at(2, 0) = -sy;
    ry.at(2, 2) = cy;
    return ry * rx * rz;
}

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
    Mat4 r = (e.x == 0 && e.y == 0 && e.z == 0) ? Mat4{} : rotationEuler(e);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
    // rotation, along the object's own axes.
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.at(row, k) * b.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vec3 Mat4::multiplyPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::multiplyVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    // Cofactors of the first row; they give the determinant and, transposed, the first column of
    // the inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // A matrix that flattens space, such as one with a zero scale, has no inverse; the caller gets
    // the identity.
    if (det == 0) return r;
    const float inv = 1.f / det;
    r.at(0, 0) = A * inv;
    r.at(0, 1) = -(b * i - c * h) * inv;
    r.at(0, 2) = (b * f - c * e) * inv;
    r.at(1, 0) = B * inv;
    r.at(1, 1) = (a * i - c * g) * inv;
    r.at(1, 2) = -(a * f - c * d) * inv;
    r.at(2, 0) = C * inv;
    r.at(2, 1) = -(a * h - b * g) * inv;
    r.at(2, 2) = (a * e - b * d) * inv;
    Vec3 t{at(0, 3), at(1, 3), at(2, 3)};
    // From p' = L * p + t follows p = inv(L) * p' - inv(L) * t, hence the negated result below.
    Vec3 it = r.multiplyVector(t);
    r.at(0, 3) = -it.x;
    r.at(1, 3) = -it.y;
    r.at(2, 3) = -it.z;
    return r;
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot and rounding: from 8 toward 10 by 3 gives 10,
    // from 0 gives 3.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDistance) {
    Vec2 d = target - current;
    float len = d.magnitude();
    // The zero test guards the division below when maxDistance is negative. From (0, 0) toward (3,
    // 4) by 1, the length is 5 and the step (0.6, 0.8).
    if (len <= maxDistance || len == 0) return target;
    return current + d / len * maxDistance;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float len = d.magnitude();
    if (len <= maxDistance || len == 0) return target;
    return current + d / len * maxDistance;
}

} // namespace eng
