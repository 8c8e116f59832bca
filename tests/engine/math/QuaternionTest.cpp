/*
 * Checks rotations built from Euler angles in degrees: how they turn vectors, how they convert
 * back to angles, and how they compose, invert and interpolate. Near supplies the tolerance for
 * vectors, while composed quaternions are compared with their own equality.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    if ((a - b).Magnitude() < eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " != " << b;
}

TEST(QuaternionTest, RotatesVectorsAboutEachAxis) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // Positive angles turn x to y, y to z and z to x. The 180 degree case also shows that the
    // component along the axis stays put.
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    {{0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},    {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 180}, {1, 2, 3}, {-1, -2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler;
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripInZeroTo360) {
    // The comparison is on raw numbers, so 0 must come back near 0 and not as 360, although both
    // are the same turn.
    const Vector3 angles[] = {{0, 0, 30}, {0, 0, 270}, {10, 20, 30}, {0, 0, 0}, {350, 5, 181}};
    for (Vector3 a : angles) {
        EXPECT_TRUE(Near(Quaternion::Euler(a).EulerAngles(), a, 1e-2f)) << a;
    }
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, -90).EulerAngles(), {0, 0, 270}, 1e-2f));
}

TEST(QuaternionTest, ComposesAndInverts) {
    const Quaternion a = Quaternion::Euler(0, 0, 30);
    const Quaternion b = Quaternion::Euler(0, 0, 60);
    EXPECT_EQ(a * b, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(a * a.Inverse(), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(a, b), 30.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 0, 45));
}

}  // namespace
