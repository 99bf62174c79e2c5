/*
 * Builds, combines and inverts affine transforms and maps rectangles through them.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace eng {

AffineTransform AffineTransform::rotation(float radians) {
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// A turned rectangle may no longer be axis-aligned, so the result is the box around its four
// mapped corners: 2 by 1 at the origin, after a quarter turn, spans about x -1 to 0 and y 0 to 2.
Rect AffineTransform::apply(const Rect& r) const {
    const Point corners[4] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                              apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Order matters: translation(5, 0).then(scaling(2, 2)) gives tx = 10, the reverse gives 5.
AffineTransform AffineTransform::then(const AffineTransform& o) const {
    return {o.a * a + o.c * b,       o.b * a + o.d * b,       o.a * c + o.c * d,
            o.b * c + o.d * d,       o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as scaling(0, 1), has no inverse; identity avoids
    // dividing by zero.
    if (det == 0) return identity();
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace eng
