/*
 * Pins the numeric rules of the math types: how close two vectors must be to count as equal, which
 * interpolation clamps, which way angles are signed, which edges belong to a rectangle, and how
 * colours become bytes.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

using namespace engine;

namespace {

TEST(VectorTest, EqualityIsSquaredDistanceBelowTenToMinusTen) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    // 0.000009 squared is 8.1e-11, just under the 1e-10 limit, while 0.00002 squared is 4e-10 and
    // over it.
    EXPECT_EQ(Vector2(0, 0), Vector2(0.000009f, 0));
    EXPECT_NE(Vector2(0, 0), Vector2(0.00002f, 0));
}

TEST(VectorTest, LerpClampsAndUnclampedDoesNot) {
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 0.5f), Vector2(5, 10));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 2.0f), Vector2(10, 20));
    EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {10, 20}, 2.0f), Vector2(20, 40));
    EXPECT_FLOAT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
}

TEST(VectorTest, SignedAngleAndDeltaAngle) {
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
    // The short way round crosses 360: from 350 to 10 is +20, not -340.
    EXPECT_NEAR(DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(DeltaAngle(10.0f, 350.0f), -20.0f, 1e-4f);
}

TEST(RectTest, ContainsAndIntersects) {
    const Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({0, 0}));
    // The right edge is outside, so x runs from 0 up to but not including 10.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_EQ(r.Intersection({5, 2, 10, 10}), (Rect{5, 2, 5, 3}));
    EXPECT_TRUE(r.Intersection({20, 20, 1, 1}).Empty());
}

TEST(ColorTest, BytesRoundTrip) {
    const Color32 c{12, 200, 255, 0};
    EXPECT_EQ(Color32::From(c.ToColor()), c);
    // Out-of-range channels are clamped, and 0.5 × 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32::From({2.0f, -1.0f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
}

}  // namespace
