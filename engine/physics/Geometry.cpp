#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Below this length a vector has no usable direction.
constexpr float kTiny = 1e-7f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Component access without the bounds assertion of Vector3::operator[] (hot loops).
float Get(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void Set(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

Vector3 Direction(const Vector3& v, const Vector3& fallback) {
    float m = v.Magnitude();
    return m > kTiny ? v / m : fallback;
}

// A direction across v (any one, but always the same for the same v); up for a zero v.
Vector3 Across(const Vector3& v) {
    if (v.SqrMagnitude() < kTiny * kTiny) return Vector3::Up();
    Vector3 c = Vector3::Cross(v, Vector3::Right());
    if (c.SqrMagnitude() < 1e-6f * v.SqrMagnitude()) c = Vector3::Cross(v, Vector3::Forward());
    return c.Normalized();
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 < kTiny * kTiny) return a;
    return a + ab * Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// The nearest points of two segments (Ericson, Real-Time Collision Detection, 5.1.9).
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                           Vector3& c1, Vector3& c2) {
    constexpr float kEps = 1e-12f;
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEps && e <= kEps) {
        // Both are points.
    } else if (a <= kEps) {
        t = Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kEps) {
            s = Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > kEps ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

Vector3 ToLocal(const Shape& box, const Vector3& p) {
    Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}
Vector3 ToLocalDir(const Shape& box, const Vector3& d) {
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}
Vector3 ToWorldDir(const Shape& box, const Vector3& l) {
    return box.axis[0] * l.x + box.axis[1] * l.y + box.axis[2] * l.z;
}
Vector3 ToWorld(const Shape& box, const Vector3& l) { return box.center + ToWorldDir(box, l); }

Vector3 ClampToBox(const Vector3& l, const Vector3& h) {
    return {std::clamp(l.x, -h.x, h.x), std::clamp(l.y, -h.y, h.y), std::clamp(l.z, -h.z, h.z)};
}

float SqrDistanceToBox(const Vector3& l, const Vector3& h) { return (l - ClampToBox(l, h)).SqrMagnitude(); }

// The face of the box nearest to a local point inside it: axis and side.
int NearestFace(const Vector3& l, const Vector3& h, float& sign, float& gap) {
    int best = 0;
    gap = kInf;
    for (int i = 0; i < 3; ++i) {
        float g = Get(h, i) - std::fabs(Get(l, i));
        if (g < gap) {
            gap = g;
            best = i;
        }
    }
    sign = Get(l, best) >= 0.0f ? 1.0f : -1.0f;
    return best;
}

// The segment point nearest to the box and the box point nearest to it. The distance along the segment
// is convex, so a golden-section search finds its minimum.
void ClosestSegmentBox(const Shape& box, const Vector3& a, const Vector3& b, Vector3& onSegment,
                       Vector3& onBox) {
    Vector3 la = ToLocal(box, a), lb = ToLocal(box, b), ld = lb - la;
    float t = 0.0f;
    if (ld.SqrMagnitude() > kTiny * kTiny) {
        auto f = [&](float x) { return SqrDistanceToBox(la + ld * x, box.half); };
        constexpr float kG = 0.6180339887f;
        float lo = 0.0f, hi = 1.0f;
        float x1 = hi - kG * (hi - lo), x2 = lo + kG * (hi - lo);
        float f1 = f(x1), f2 = f(x2);
        for (int i = 0; i < 40; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kG * (hi - lo);
                f1 = f(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kG * (hi - lo);
                f2 = f(x2);
            }
        }
        t = 0.5f * (lo + hi);
        // The ends are candidates too: the search converges inside the interval.
        float ft = f(t), f0 = f(0.0f), f1end = f(1.0f);
        if (f0 <= ft && f0 <= f1end) {
            t = 0.0f;
        } else if (f1end < ft) {
            t = 1.0f;
        }
    }
    Vector3 l = la + ld * t;
    onSegment = ToWorld(box, l);
    onBox = ToWorld(box, ClampToBox(l, box.half));
}

// A ray that starts inside the sphere does not hit it; one that starts on its surface heading in hits at 0.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = m.SqrMagnitude() - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float& t) {
    Vector3 ab = b - a;
    float ab2 = ab.SqrMagnitude();
    if (ab2 < kTiny * kTiny) return RaySphere(o, d, a, r, t);
    if ((o - ClosestOnSegment(a, b, o)).SqrMagnitude() < r * r) return false;
    float best = kInf;
    // The side: the infinite cylinder, kept where the hit lies between the ends.
    Vector3 ao = o - a;
    Vector3 dp = d - ab * (Vector3::Dot(d, ab) / ab2);
    Vector3 op = ao - ab * (Vector3::Dot(ao, ab) / ab2);
    float qa = dp.SqrMagnitude(), qb = Vector3::Dot(op, dp), qc = op.SqrMagnitude() - r * r;
    if (qa > 1e-12f) {
        float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
            float tc = (-qb - std::sqrt(disc)) / qa;
            float s = Vector3::Dot(ao + d * tc, ab) / ab2;
            if (tc >= 0.0f && s >= 0.0f && s <= 1.0f) best = tc;
        }
    }
    // The caps: a ray entering through an end enters its sphere.
    float tcap;
    if (RaySphere(o, d, a, r, tcap)) best = std::min(best, tcap);
    if (RaySphere(o, d, b, r, tcap)) best = std::min(best, tcap);
    if (best == kInf) return false;
    t = best;
    return true;
}

// Slab test in the box's frame. insideHits: an origin inside answers 0 (else no hit).
bool RayBoxLocal(const Vector3& o, const Vector3& d, const Vector3& h, bool insideHits, float& t, int& axis) {
    float tmin = -kInf, tmax = kInf;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        float oi = Get(o, i), di = Get(d, i), hi = Get(h, i);
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return false;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0.0f) return false;
    if (tmin < 0.0f || axis < 0) {
        if (!insideHits) return false;
        t = 0.0f;
        return true;
    }
    t = tmin;
    return true;
}

// A sphere swept against a box is a ray against the box grown by the radius: three slabs, each grown
// along one axis, and twelve capsules along the edges (their ends are the rounded corners).
bool RayRoundedBoxLocal(const Vector3& o, const Vector3& d, const Vector3& h, float r, float& t) {
    float best = kInf;
    for (int i = 0; i < 3; ++i) {
        Vector3 grown = h;
        Set(grown, i, Get(h, i) + r);
        float ti;
        int axis;
        if (RayBoxLocal(o, d, grown, true, ti, axis)) best = std::min(best, ti);
    }
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2)
            for (int sk = -1; sk <= 1; sk += 2) {
                Vector3 p, q;
                Set(p, i, -Get(h, i));
                Set(q, i, Get(h, i));
                Set(p, j, sj * Get(h, j));
                Set(q, j, sj * Get(h, j));
                Set(p, k, sk * Get(h, k));
                Set(q, k, sk * Get(h, k));
                float ti;
                if (RayCapsule(o, d, p, q, r, ti)) best = std::min(best, ti);
            }
    }
    if (best == kInf) return false;
    t = best;
    return true;
}

Contact CapsuleCapsule(const Shape& a, const Shape& b) {
    Vector3 ca, cb;
    ClosestSegmentSegment(a.a, a.b, b.a, b.b, ca, cb);
    Vector3 v = ca - cb;
    float d = v.Magnitude();
    Contact c;
    c.normal = d > kTiny ? v / d : Across(a.b - a.a);
    c.depth = a.radius + b.radius - d;
    return c;
}

Contact CapsuleBox(const Shape& cap, const Shape& box) {
    Vector3 onSegment, onBox;
    ClosestSegmentBox(box, cap.a, cap.b, onSegment, onBox);
    Vector3 v = onSegment - onBox;
    float d = v.Magnitude();
    Contact c;
    if (d > 1e-6f) {
        c.normal = v / d;
        c.depth = cap.radius - d;
        return c;
    }
    // The segment reaches into the box: out along the box axis that frees the whole capsule soonest. The
    // face nearest to one point of the segment would send a capsule pushed deep into a wall out through
    // its floor.
    const Vector3 la = ToLocal(box, cap.a), lb = ToLocal(box, cap.b);
    c.depth = kInf;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(Get(la, i), Get(lb, i)) - cap.radius;
        const float hi = std::max(Get(la, i), Get(lb, i)) + cap.radius;
        const float up = Get(box.half, i) - lo, down = hi + Get(box.half, i);
        if (up < c.depth) {
            c.depth = up;
            c.normal = box.axis[i];
        }
        if (down < c.depth) {
            c.depth = down;
            c.normal = box.axis[i] * -1.0f;
        }
    }
    return c;
}

// Separating axes of two oriented boxes; the least overlap gives the push.
Contact BoxBox(const Shape& a, const Shape& b) {
    Vector3 d = b.center - a.center;
    Contact best;
    best.depth = kInf;
    auto test = [&](const Vector3& l) {
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Get(a.half, i) * std::fabs(Vector3::Dot(a.axis[i], l));
            rb += Get(b.half, i) * std::fabs(Vector3::Dot(b.axis[i], l));
        }
        float dist = Vector3::Dot(d, l);
        float overlap = ra + rb - std::fabs(dist);
        if (overlap < best.depth) {
            best.depth = overlap;
            best.normal = dist > 0.0f ? -l : l;
        }
    };
    for (int i = 0; i < 3; ++i) test(a.axis[i]);
    for (int i = 0; i < 3; ++i) test(b.axis[i]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Parallel edges give no axis of their own; the face axes cover them.
            Vector3 l = Vector3::Cross(a.axis[i], b.axis[j]);
            float len2 = l.SqrMagnitude();
            if (len2 > 1e-10f) test(l / std::sqrt(len2));
        }
    return best;
}

}  // namespace

Shape Shape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

Shape Shape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& half) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = half;
    // The box axes: the columns of the rotation matrix.
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    s.axis[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    s.axis[1] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    s.axis[2] = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
    return s;
}

Aabb Shape::Bounds() const {
    if (kind == Kind::Capsule) {
        Vector3 r{radius, radius, radius};
        return {Vector3::Min(a, b) - r, Vector3::Max(a, b) + r};
    }
    Vector3 e;
    for (int j = 0; j < 3; ++j) {
        float v = 0.0f;
        for (int i = 0; i < 3; ++i) v += std::fabs(Get(axis[i], j)) * Get(half, i);
        Set(e, j, v);
    }
    return {center - e, center + e};
}

bool Shape::IsFinite() const {
    // NaN and infinities survive a sum (one too large for a float reads as not finite, too); summed in
    // pairs so that the adds need not wait for each other.
    if (kind == Kind::Capsule) return std::isfinite(((a.x + a.y) + (a.z + b.x)) + ((b.y + b.z) + radius));
    float c = (center.x + center.y) + (center.z + half.x) + (half.y + half.z);
    float r = ((axis[0].x + axis[0].y) + (axis[0].z + axis[1].x)) +
              ((axis[1].y + axis[1].z) + (axis[2].x + axis[2].y));
    return std::isfinite(c + r + axis[2].z);
}

void Shape::Translate(const Vector3& d) {
    a += d;
    b += d;
    center += d;
}

float Shape::Thickness() const {
    if (kind == Kind::Capsule) return 2.0f * radius;
    return 2.0f * std::min({half.x, half.y, half.z});
}

SurfacePoint NearestSurfacePoint(const Shape& s, const Vector3& p) {
    if (s.kind == Shape::Kind::Capsule) {
        Vector3 q = ClosestOnSegment(s.a, s.b, p);
        Vector3 n = Direction(p - q, Across(s.b - s.a));
        return {q + n * s.radius, n};
    }
    Vector3 l = ToLocal(s, p);
    Vector3 q = ClampToBox(l, s.half);
    if ((l - q).SqrMagnitude() > kTiny * kTiny)
        return {ToWorld(s, q), Direction(ToWorldDir(s, l - q), s.axis[1])};
    float sign, gap;
    int face = NearestFace(l, s.half, sign, gap);
    Set(q, face, sign * Get(s.half, face));
    return {ToWorld(s, q), s.axis[face] * sign};
}

Vector3 ClosestPoint(const Shape& s, const Vector3& p) {
    if (s.kind == Shape::Kind::Capsule) {
        Vector3 q = ClosestOnSegment(s.a, s.b, p);
        Vector3 v = p - q;
        float d = v.Magnitude();
        return d <= s.radius ? p : q + v * (s.radius / d);
    }
    return ToWorld(s, ClampToBox(ToLocal(s, p), s.half));
}

float Distance(const Shape& s, const Vector3& p) {
    if (s.kind == Shape::Kind::Capsule)
        return std::max(0.0f, (p - ClosestOnSegment(s.a, s.b, p)).Magnitude() - s.radius);
    return std::sqrt(SqrDistanceToBox(ToLocal(s, p), s.half));
}

bool RayCast(const Shape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
             Vector3& normal) {
    float t;
    if (s.kind == Shape::Kind::Capsule) {
        if (!RayCapsule(origin, dir, s.a, s.b, s.radius, t) || t > maxDistance) return false;
        Vector3 h = origin + dir * t;
        normal = Direction(h - ClosestOnSegment(s.a, s.b, h), -dir);
    } else {
        int axis;
        Vector3 ld = ToLocalDir(s, dir);
        if (!RayBoxLocal(ToLocal(s, origin), ld, s.half, false, t, axis) || t > maxDistance) return false;
        normal = s.axis[axis] * (Get(ld, axis) > 0.0f ? -1.0f : 1.0f);
    }
    distance = t;
    return true;
}

bool SphereCast(const Shape& s, const Vector3& origin, float radius, const Vector3& dir, float maxDistance,
                float& distance) {
    float t;
    bool hit = s.kind == Shape::Kind::Capsule
                   ? RayCapsule(origin, dir, s.a, s.b, s.radius + radius, t)
                   : RayRoundedBoxLocal(ToLocal(s, origin), ToLocalDir(s, dir), s.half, radius, t);
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

Contact Penetration(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Capsule && b.kind == K::Capsule) return CapsuleCapsule(a, b);
    if (a.kind == K::Capsule) return CapsuleBox(a, b);
    if (b.kind == K::Capsule) {
        Contact c = CapsuleBox(b, a);
        c.normal = -c.normal;
        return c;
    }
    return BoxBox(a, b);
}

}  // namespace engine::physics
