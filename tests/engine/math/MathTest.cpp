/*
 * Pins down the engine's math types with values worked out by hand: scalar helpers, vectors,
 * rotations, matrices, colors, rectangles, boxes, rays and the conversions to GLM. Many tests are
 * tables of cases walked by one loop, with the case's name or input printed on failure. The Near
 * and NearAngles helpers compare with a tolerance, rotations by the angle between them and Euler
 * angles modulo whole turns. Alongside ordinary values the tables hold the degenerate ones, such
 * as zero vectors, equal ends, NaN and flat scales, whose results are part of the contract callers
 * rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Glm.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

::testing::AssertionResult Near(const Vector3& got, const Vector3& want, float tolerance = 1e-4f) {
    // Success needs the comparison to hold, so a NaN distance, for which every comparison is
    // false, ends up as a failure.
    if (Vector3::Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << want;
}

// Same rotation: the two turn every axis alike.
::testing::AssertionResult Near(const Quaternion& got, const Quaternion& want,
                                float toleranceDegrees = 0.01f) {
    // The angle is the same for q and -q, so a result passes with either sign of its components.
    float angle = Quaternion::Angle(got, want);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is " << angle << " degrees from " << want;
}

// Euler angles that differ by whole turns are the same.
::testing::AssertionResult NearAngles(const Vector3& got, const Vector3& want, float tolerance = 0.01f) {
    // DeltaAngle takes the short way round: 359.995 and 0 are 0.005 apart here, not 359.995.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Math::DeltaAngle(got[i], want[i])) > tolerance)
            return ::testing::AssertionFailure() << got << " is not " << want;
    return ::testing::AssertionSuccess();
}

TEST(Math, ScalarHelpers) {
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // Some worked cases: PingPong(3, 2) has climbed to 2 and come back by 1, giving 1.
    // DeltaAngle(0, 540) drops one turn and stays at +180, not -180. LerpAngle goes from 350 half
    // of the 20 degree difference and gives 360, so its result is not wrapped back to 0. Clamp
    // with min 3 above max 1 gives the min.
    const Case cases[] = {
        {"Clamp above", Math::Clamp(5.0f, 0.0f, 3.0f), 3.0f},
        {"Clamp below", Math::Clamp(-1.0f, 0.0f, 3.0f), 0.0f},
        {"Clamp inverted range gives min", Math::Clamp(2.0f, 3.0f, 1.0f), 3.0f},
        {"Lerp clamps t", Math::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"LerpUnclamped", Math::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp", Math::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f},
        {"InverseLerp of equal ends", Math::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f},
        {"Repeat past the end", Math::Repeat(370.0f, 360.0f), 10.0f},
        {"Repeat below zero", Math::Repeat(-10.0f, 360.0f), 350.0f},
        {"Repeat of zero length", Math::Repeat(5.0f, 0.0f), 0.0f},
        {"PingPong on the way back", Math::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong of zero length", Math::PingPong(3.0f, 0.0f), 0.0f},
        {"DeltaAngle across 0", Math::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Math::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle of whole turns", Math::DeltaAngle(0.0f, 540.0f), 180.0f},
        {"LerpAngle takes the short way", Math::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowards stops at the target", Math::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f},
        {"MoveTowards steps", Math::MoveTowards(1.0f, -9.0f, 3.0f), -2.0f},
        {"MoveTowardsAngle across 0", Math::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"Sign of zero", Math::Sign(0.0f), 1.0f},
        {"Sign of negative", Math::Sign(-0.1f), -1.0f},
        {"Round ties to even down", Math::Round(2.5f), 2.0f},
        {"Round ties to even up", Math::Round(3.5f), 4.0f},
    };
    // Allows a difference of a few units in the last place, so the wanted values may be written as
    // plain decimals.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
}

TEST(Math, WholeNumbersRoundToEvenAndSaturate) {
    struct Case {
        const char* what;
        int got;
        int want;
    };
    // Converting a float outside the range of int is undefined in C++, so the helpers must catch
    // such input before the cast: 1e20 and infinity give the largest int, -1e20 the smallest, and
    // NaN gives 0. Ties go to the even neighbour, so -2.5 becomes -2.
    const Case cases[] = {
        {"RoundToInt 2.5", Math::RoundToInt(2.5f), 2},
        {"RoundToInt 3.5", Math::RoundToInt(3.5f), 4},
        {"RoundToInt -2.5", Math::RoundToInt(-2.5f), -2},
        {"RoundToInt 2.6", Math::RoundToInt(2.6f), 3},
        {"FloorToInt -1.5", Math::FloorToInt(-1.5f), -2},
        {"CeilToInt -1.5", Math::CeilToInt(-1.5f), -1},
        {"FloorToInt far above", Math::FloorToInt(1e20f), kIntMax},
        {"FloorToInt far below", Math::FloorToInt(-1e20f), kIntMin},
        {"RoundToInt infinity", Math::RoundToInt(kInf), kIntMax},
        {"CeilToInt NaN", Math::CeilToInt(kNaN), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // 1.0f + 1e-7f is the next float above 1, so the two arguments really differ.
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.001f));
}

TEST(Vector3, LengthsAndDirections) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
    EXPECT_TRUE(Near(Vector3(3, 4, 0).Normalized(), {0.6f, 0.8f, 0.0f}));
    // Too short to have a direction: zero, never NaN.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());

    // Left-handed with y up.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // Swapping the operands flips the result, so the order of a cross product decides which side a
    // normal points to.
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Up()), Vector3::Left());

    // The vector is 5 long and the limit 2.5, so each component is halved; the next line shows
    // that a shorter vector is not stretched to the limit.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 10.0f), {3, 4, 0}));
    // Projection divides by the squared length of the target, which is 0 here; the result is zero
    // instead of NaN.
    EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::Zero()), Vector3::Zero());
    // The length of the target does not matter: the dot product 10 over the squared length 25 is
    // 0.4, and 0.4 * 5 = 2.
    EXPECT_TRUE(Near(Vector3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Up()), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
}

TEST(Vector3, StepsNeverOvershoot) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
    // With both ends equal the distance is 0, and the step must not divide by it.
    EXPECT_EQ(Vector3::MoveTowards({4, 4, 4}, {4, 4, 4}, 3.0f), Vector3(4, 4, 4));
    // t is clamped to the range 0 to 1, so 2 gives the end and -1 gives the start; LerpUnclamped
    // carries on past the end.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, -1.0f), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9}));
}

TEST(Vector3, Angles) {
    struct Case {
        Vector3 from, to;
        float want;
    };
    // Lengths play no part, as {0, 0, 5} shows, and an angle with a zero vector is defined as 0.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90.0f}, {Vector3::Forward(), Vector3::Back(), 180.0f},
        {Vector3::Forward(), {0, 0, 5}, 0.0f},         {Vector3::Forward(), {1, 0, 1}, 45.0f},
        {Vector3::Zero(), Vector3::Forward(), 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.want, 1e-3f) << c.from << " " << c.to;

    // Parallel vectors whose cosine rounds past 1 still have an angle.
    for (Vector3 v : {Vector3(0.1f, 0.2f, 0.3f), Vector3(1e3f, 3.3f, -7.1f), Vector3(0.7f, 0.7f, 0.7f)}) {
        float angle = Vector3::Angle(v, v * 3.0f);
        EXPECT_FALSE(std::isnan(angle)) << v;
        // The limit is loose because the arc cosine is very steep near 1: a cosine that is low by
        // 6e-8 already reads as about 0.02 degrees.
        EXPECT_LT(angle, 0.1f) << v;
    }

    // The sign follows Cross(from, to) measured along the axis. Forward cross right points up, so
    // the turn is positive about up and negative about down.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f, 1e-3f);
}

TEST(Vector3, EqualityToleratesRounding) {
    // The == of Vector3 has a tolerance, so EXPECT_EQ on vectors in these tests does not demand
    // equal bits.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
}

TEST(Vector2, AnglesAndConversions) {
    // In the plane, counterclockwise is positive: from right to up is +90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 5.0f), Vector2(0, 1));
    // Going from three components to two drops z, and coming back sets it to 0, so a round trip
    // loses the depth.
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(Quaternion, TurnsAxesTheWayTheWorldIsBuilt) {
    struct Case {
        const char* what;
        Quaternion rotation;
        Vector3 in, out;
    };
    // The order cases tell the sequences apart. With Euler(0, 90, 90) the roll lifts right to up
    // and the yaw leaves up alone; yaw first would end at back. With Euler(90, 90, 0) the pitch
    // takes forward down and the yaw leaves it there; yaw first would end at right.
    const Case cases[] = {
        {"yaw turns forward to the right", Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
        {"yaw turns right to the back", Quaternion::Euler(0, 90, 0), Vector3::Right(), Vector3::Back()},
        {"pitch tips forward down", Quaternion::Euler(90, 0, 0), Vector3::Forward(), Vector3::Down()},
        {"roll lifts right up", Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
        {"roll comes before yaw", Quaternion::Euler(0, 90, 90), Vector3::Right(), Vector3::Up()},
        {"pitch comes before yaw", Quaternion::Euler(90, 90, 0), Vector3::Forward(), Vector3::Down()},
        {"angle-axis", Quaternion::AngleAxis(-90, Vector3::Up()), Vector3::Forward(), Vector3::Left()},
        {"angle-axis of a zero axis", Quaternion::AngleAxis(90, Vector3::Zero()), Vector3::Forward(),
         Vector3::Forward()},
        {"identity", Quaternion::Identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(c.rotation * c.in, c.out)) << c.what;

    // In a product the rightmost rotation acts first: roll by 50 about forward, then pitch by 30
    // about right, then yaw by 40 about up.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) *
                          Quaternion::AngleAxis(30, Vector3::Right()) *
                          Quaternion::AngleAxis(50, Vector3::Forward());
    EXPECT_TRUE(Near(Quaternion::Euler(30, 40, 50), composed));
}

TEST(Quaternion, EulerAnglesReadBackInOneTurn) {
    struct Case {
        Vector3 in, want;
    };
    // With the pitch at 90, roll and yaw turn about the same vertical line and only their
    // difference remains: 30 - 20 = 10. At -90 it is their sum, 30 + 20 = 50, and the pitch reads
    // as 270. A pitch of 100 becomes 180 - 100 = 80 with yaw and roll both at 180.
    const Case cases[] = {
        {{30, 40, 50}, {30, 40, 50}},
        {{-30, -40, -50}, {330, 320, 310}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
        // Past straight down, the same orientation reads with a pitch below 90.
        {{100, 0, 0}, {80, 180, 180}},
        // Straight down or up: the roll folds into the yaw.
        {{90, 45, 0}, {90, 45, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const auto& c : cases) {
        Vector3 got = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(NearAngles(got, c.want, 0.05f)) << c.in;
        for (int i = 0; i < 3; ++i) {
            // NearAngles takes 360 for 0, so the range is checked on its own. The upper end
            // matters because a tiny negative angle plus 360 can round to exactly 360 in a float.
            EXPECT_GE(got[i], 0.0f) << c.in;
            EXPECT_LT(got[i], 360.0f) << c.in;
        }
        // The angles may differ from the ones put in, but they must build the same orientation
        // again.
        EXPECT_TRUE(Near(Quaternion::Euler(got), Quaternion::Euler(c.in), 0.05f)) << c.in;
    }
}

TEST(Quaternion, LookAndFromToRotations) {
    Quaternion look = Quaternion::LookRotation(Vector3::Right());
    EXPECT_TRUE(Near(look * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(look * Vector3::Up(), Vector3::Up()));

    // A slanted up is straightened to the nearest direction at right angles to forward.
    Quaternion slanted = Quaternion::LookRotation({0, 0, 2}, {0, 1, 1});
    // Taking the part along forward out of the up vector (0, 1, 1) leaves (0, 1, 0), which is the
    // identity's up. The length 2 of the forward vector has no effect.
    EXPECT_TRUE(Near(slanted, Quaternion::Identity()));

    // Looking down with a horizontal up, as a map camera does.
    Quaternion down = Quaternion::LookRotation(Vector3::Down(), Vector3::Forward());
    EXPECT_TRUE(Near(down * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near(down * Vector3::Up(), Vector3::Forward()));

    // No direction to look along, or an up along it: a usable rotation, never NaN.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up()));

    struct Case {
        Vector3 from, to;
    };
    // For the two opposite pairs the cross product is zero and gives no axis, and any axis at
    // right angles would do. The check therefore asks only where from ends up, not which rotation
    // took it there.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Forward(), {1, 1, 1}},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Up(), Vector3::Down()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from, c.to.Normalized()))
            << c.from << c.to;
    // A zero vector has no direction to turn from, so the result is no turn at all.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity()));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(12, 250, -33);
    Vector3 v{1, -2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * q, Quaternion::Identity()));
    // q and -q are the same rotation.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // A plain arc cosine of the dot product, here -1, would call these two a full turn apart.
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // Four zeros have no length to divide by; normalizing them gives the identity, which can be
    // used as a rotation.
    EXPECT_TRUE(Near(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity()));
}

TEST(Quaternion, InterpolationsTakeTheShorterArc) {
    Quaternion start = Quaternion::Identity();
    Quaternion end = Quaternion::Euler(0, 90, 0);
    // The same rotation as end with every sign turned. Interpolating towards it without flipping
    // it back would go the long way, and the halfway point would be a yaw of -135 instead of 45.
    Quaternion endFlipped{-end.x, -end.y, -end.z, -end.w};
    Quaternion half = Quaternion::Euler(0, 45, 0);

    EXPECT_TRUE(Near(Quaternion::Slerp(start, end, 0.5f), half));
    EXPECT_TRUE(Near(Quaternion::Slerp(start, endFlipped, 0.5f), half));
    // Halfway, Lerp and Slerp agree by symmetry; at other values of t they need not.
    EXPECT_TRUE(Near(Quaternion::Lerp(start, end, 0.5f), half));
    EXPECT_TRUE(Near(Quaternion::Lerp(start, endFlipped, 0.5f), half));
    EXPECT_TRUE(Near(Quaternion::Slerp(start, end, 2.0f), end));
    // Unclamped, t = 2 goes twice the 90 degrees, while Slerp above stops at end.
    EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(start, end, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Between equal ends the arc is 0, and the usual Slerp weights would divide by its sine.
    EXPECT_TRUE(Near(Quaternion::Slerp(half, half, 0.3f), half));

    EXPECT_TRUE(Near(Quaternion::RotateTowards(start, end, 30.0f), Quaternion::Euler(0, 30, 0)));
    // A step of 200 degrees is more than the 90 that are left, so the turn ends exactly at the
    // target.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(start, end, 200.0f), end));
}

TEST(Matrix4x4, TransformsAndInverts) {
    // TRS scales first, then turns, then moves: forward (0, 0, 1) becomes (0, 0, 2), the yaw makes
    // it (2, 0, 0), and the offset gives (3, 2, 3).
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Forward()), {3, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::Forward()), {3, 2, 3}));
    // A vector is scaled and turned but not moved, hence (2, 0, 0) without the offset.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), {2, 0, 0}));
    EXPECT_NEAR(m.Determinant(), 8.0f, 1e-4f);

    Matrix4x4 inverse = m.Inverse();
    EXPECT_TRUE(Near(inverse.MultiplyPoint3x4({3, 2, 3}), Vector3::Forward()));
    Matrix4x4 product = m * inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f) << r << "," << c;

    // Composition applies the right-hand matrix first.
    Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::Identity(), Vector3::One());
    // The child's offset takes zero to (0, 0, 1), and m takes that to (3, 2, 3). In the other
    // order the result would be (1, 2, 4).
    EXPECT_TRUE(Near((m * child).MultiplyPoint3x4(Vector3::Zero()), {3, 2, 3}));

    // A flattened object has no inverse: zeros, not infinities.
    EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1}).Inverse(), Matrix4x4::Zero());
    // No scale is zero here, but their product 1e-60 is below the smallest float, so the
    // determinant comes out as 0 and the matrix counts as flat too.
    EXPECT_EQ(Matrix4x4::TRS({}, Quaternion::Identity(), {1e-20f, 1e-20f, 1e-20f}).Inverse(),
              Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Identity().Transpose(), Matrix4x4::Identity());
}

TEST(Matrix4x4, ProjectionsLookAlongPlusZ) {
    // A field of view of 90 degrees makes the half height equal to the distance, and the aspect of
    // 2 doubles the half width. So (2, 1, 1) lands in the corner (1, 1), and x = -20 at distance
    // 10 on the left edge. Depth runs from -1 at the near plane to 1 at the far one.
    Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    EXPECT_TRUE(Near(perspective.MultiplyPoint({0, 0, 1}), {0, 0, -1}));
    EXPECT_TRUE(Near(perspective.MultiplyPoint({0, 0, 100}), {0, 0, 1}));
    EXPECT_TRUE(Near(perspective.MultiplyPoint({2, 1, 1}), {1, 1, -1}));
    EXPECT_TRUE(
        Near(perspective.MultiplyPoint({-20, 0, 10}), {-1, 0, perspective.MultiplyPoint({0, 0, 10}).z}));
    // The camera's own plane has no projection.
    EXPECT_EQ(perspective.MultiplyPoint({1, 1, 0}), Vector3::Zero());

    Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({2, 1, 10}), {1, 1, 1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, 0}), {0, 0, -1}));
}

TEST(Color, ConvertsBetweenFloatsAndBytes) {
    // Channels are clamped and then rounded: 0.5 * 255 = 127.5 becomes 128, and an alpha of 2
    // becomes 255.
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 2.0f)), Color32(255, 128, 0, 255));
    // NaN becomes 0, since converting it to a whole number directly is undefined in C++.
    EXPECT_EQ(Color32(Color(-1.0f, kNaN, 0.2f, 1.0f)), Color32(0, 0, 51, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -1.0f), Color::Black());
    EXPECT_EQ(Color::White() * Color(1.0f, 0.5f, 0.0f, 0.5f), Color(1.0f, 0.5f, 0.0f, 0.5f));
}

TEST(Rect, EdgesAndOverlaps) {
    const Rect r{0, 0, 10, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The low edges belong to the rectangle and the high ones do not, so rectangles laid side by
    // side share no point.
    const Case cases[] = {
        {{0, 0}, true}, {{9.99f, 4.99f}, true}, {{10, 0}, false}, {{5, 5}, false}, {{-0.01f, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
    // With a negative width no x is both at or above 10 and below 0, so nothing is inside.
    EXPECT_FALSE(Rect(10, 0, -10, 5).Contains(Vector2{5, 1}));
    EXPECT_TRUE(r.Contains(Vector3{1, 1, -50}));

    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_TRUE(r.Overlaps({2, 1, 1, 1}));
    // Sharing only an edge is no overlap.
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));

    // Takes two corners, while the constructor takes a corner and a size: 4 - 1 = 3 and 6 - 2 = 4.
    Rect m = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(m, Rect(1, 2, 3, 4));
    EXPECT_EQ(m.Center(), Vector2(2.5f, 4.0f));
    EXPECT_EQ(m.Max(), Vector2(4, 6));
}

TEST(Bounds, GrowsAndContains) {
    // The second argument is the full size; the extents member holds half of it. A box of size
    // zero still counts as a point, so the origin stays inside as it grows.
    Bounds b{Vector3::Zero(), Vector3::Zero()};
    b.Encapsulate(Vector3{2, 0, 0});
    b.Encapsulate(Vector3{0, -4, 0});
    EXPECT_EQ(b.center, Vector3(1, -2, 0));
    EXPECT_EQ(b.extents, Vector3(1, 2, 0));
    // This box reaches from (-1, -1, 4) to (1, 1, 6), and each side of the result is the outermost
    // of the two boxes.
    b.Encapsulate(Bounds{{0, 0, 5}, {2, 2, 2}});
    EXPECT_EQ(b.Min(), Vector3(-1, -4, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 1, 6));
    // The amount is added to the whole size, half on each side: (3, 5, 6) becomes (5, 7, 8).
    b.Expand(2.0f);
    EXPECT_EQ(b.Size(), Vector3(5, 7, 8));

    const Bounds unit{Vector3::Zero(), {2, 2, 2}};
    // Unlike Rect, a box includes all its faces, and boxes that only touch do intersect.
    EXPECT_TRUE(unit.Contains({1, 1, 1}));
    EXPECT_FALSE(unit.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(unit.Intersects({{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(unit.Intersects({{2.1f, 0, 0}, {2, 2, 2}}));
    EXPECT_EQ(unit.ClosestPoint({5, 0.5f, -7}), Vector3(1, 0.5f, -1));
    // The gaps to the nearest point are 4 in x, 0 in y and 6 in z, and 16 + 36 = 52.
    EXPECT_FLOAT_EQ(unit.SqrDistance({5, 0.5f, -7}), 52.0f);
    EXPECT_FLOAT_EQ(unit.SqrDistance({0.5f, 0.5f, 0.5f}), 0.0f);
}

TEST(Bounds, RayEntry) {
    const Bounds unit{Vector3::Zero(), {2, 2, 2}};
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    };
    // Distances are in world units because Ray normalizes its direction: on the diagonal it
    // crosses 4 in x and 4 in y, which is 4 * sqrt(2). A start inside gives 0. Where a direction
    // component is 0, the start has to lie between the two faces of that axis, and lying on one
    // counts.
    const Case cases[] = {
        {"straight at a face", {{-5, 0, 0}, Vector3::Right()}, true, 4.0f},
        {"from inside", {{0.5f, 0, 0}, Vector3::Left()}, true, 0.0f},
        {"pointing away", {{-5, 0, 0}, Vector3::Left()}, false, 0.0f},
        {"parallel beside the box", {{-5, 2, 0}, Vector3::Right()}, false, 0.0f},
        {"grazing a face", {{-5, 1, 0}, Vector3::Right()}, true, 4.0f},
        {"diagonal to an edge", {{-5, -5, 0}, {1, 1, 0}}, true, 4.0f * std::sqrt(2.0f)},
        {"no direction outside", {{-5, 0, 0}, Vector3::Zero()}, false, 0.0f},
    };
    for (const auto& c : cases) {
        // A value no hit can give: after a miss it must still be -1, so IntersectRay writes the
        // distance only on a hit.
        float distance = -1.0f;
        EXPECT_EQ(unit.IntersectRay(c.ray, distance), c.hit) << c.what;
        EXPECT_NEAR(distance, c.hit ? c.distance : -1.0f, 1e-4f) << c.what;
    }
}

TEST(Ray, DirectionIsUnitOrZero) {
    Ray r{{1, 2, 3}, {0, 0, 5}};
    // GetPoint counts in units of length because of this; with the raw direction (0, 0, 5), three
    // steps would reach z = 18 instead of 6.
    EXPECT_EQ(r.direction, Vector3::Forward());
    EXPECT_EQ(r.GetPoint(3.0f), Vector3(1, 2, 6));
    EXPECT_EQ(Ray({1, 2, 3}, Vector3::Zero()).direction, Vector3::Zero());
}

TEST(Glm, ConversionsKeepTheMeaning) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(FromGlm(ToGlm(q) * ToGlm(v)), q * v));
    EXPECT_EQ(FromGlm(ToGlm(q)), q);

    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {1, 2, 3});
    // The 1 in the last component lets the matrix's offset act on the point; with 0 it would be
    // treated as a direction.
    glm::vec4 p = ToGlm(m) * glm::vec4(v.x, v.y, v.z, 1.0f);
    EXPECT_TRUE(Near({p.x, p.y, p.z}, m.MultiplyPoint3x4(v)));
    EXPECT_EQ(FromGlm(ToGlm(m)), m);
}

}  // namespace
}  // namespace engine
