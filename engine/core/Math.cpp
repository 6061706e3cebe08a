/*
 * Builds, multiplies and inverts affine matrices whose columns 0 to 2 hold the transformed axes
 * and whose column 3, m[12] to m[14], holds the translation. In a product the right-hand matrix
 * acts first, so TRS scales, then rotates, then moves. The bottom row is taken to be 0, 0, 0, 1 by
 * the point and vector transforms and by Inverse, which do not read it.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

Mat4 Mat4::Translation(const Vec3& t)
{
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::Scaling(const Vec3& s)
{
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::RotationEuler(const Vec3& degrees)
{
    float cz = std::cos(degrees.z * kDegToRad), sz = std::sin(degrees.z * kDegToRad);
    Mat4 rz;
    rz.At(0, 0) = cz; rz.At(0, 1) = -sz; rz.At(1, 0) = sz; rz.At(1, 1) = cz;
    Mat4 r;
    if (degrees.x == 0 && degrees.y == 0) {
        // A turn in the plane, as most are: the other two rotations are exact identities.
        r = rz;
    } else {
        float cx = std::cos(degrees.x * kDegToRad), sx = std::sin(degrees.x * kDegToRad);
        float cy = std::cos(degrees.y * kDegToRad), sy = std::sin(degrees.y * kDegToRad);
        Mat4 rx, ry;
        rx.At(1, 1) = cx; rx.At(1, 2) = -sx; rx.At(2, 1) = sx; rx.At(2, 2) = cx;
        ry.At(0, 0) = cy; ry.At(0, 2) = sy; ry.At(2, 0) = -sy; ry.At(2, 2) = cy;
        r = ry * rx * rz;
    }
    // Snap the tiny residues of quarter and half turns so mirrored sprites stay exact.
    for (float& v : r.m) {
        if (std::fabs(v) < 1e-6f) v = 0;
    }
    return r;
}

Mat4 Mat4::TRS(const Vec3& t, const Vec3& eulerDegrees, const Vec3& s)
{
    Mat4 r = (eulerDegrees == Vec3{}) ? Mat4{} : RotationEuler(eulerDegrees);
    // Multiplying column k by the kth factor equals rotation * Scaling(s) without a full matrix
    // product.
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= s.x;
        r.At(row, 1) *= s.y;
        r.At(row, 2) *= s.z;
    }
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    // Column by column, four rows at once; each element sums its terms in the same order
    // (from zero, k = 0 to 3) as a row-by-column loop would.
    using Column = float __attribute__((vector_size(16)));
    Column a[4];
    // Copied with memcpy because m is only guaranteed float alignment, less than the vector type
    // needs.
    std::memcpy(a, m, sizeof a);
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        const float* f = o.m + col * 4;
        Column acc = Column{} + a[0] * f[0];
        acc += a[1] * f[1];
        acc += a[2] * f[2];
        acc += a[3] * f[3];
        std::memcpy(r.m + col * 4, &acc, sizeof acc);
    }
    return r;
}

Vec3 Mat4::MultiplyPoint(const Vec3& p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(const Vec3& v) const
{
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
            m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const
{
    // Inverse of the 3x3 part, then of the translation.
    float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    // Cofactors of the first row, used for the determinant and again as the first column of the
    // inverse.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // The limit is absolute: a uniform scale of 0.00005 has determinant 1.25e-13 and yields
    // identity.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Mat4 r;
    r.At(0, 0) = A * inv;
    r.At(1, 0) = B * inv;
    r.At(2, 0) = C * inv;
    r.At(0, 1) = -(b * i - c * h) * inv;
    r.At(1, 1) = (a * i - c * g) * inv;
    r.At(2, 1) = -(a * h - b * g) * inv;
    r.At(0, 2) = (b * f - c * e) * inv;
    r.At(1, 2) = -(a * f - c * d) * inv;
    r.At(2, 2) = (a * e - b * d) * inv;
    // Undoing M * p + t gives M^-1 * p - M^-1 * t, so the new translation is the old one taken
    // through the inverted 3x3 part and negated.
    Vec3 t = r.MultiplyVector(GetTranslation());
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

float WrapAngle(float degrees)
{
    // fmod keeps the sign and leaves a value within (-360, 360), so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

} // namespace engine
