/*
 * Checks a store that keeps pictures by path within a byte budget. Taking a picture removes it and
 * its bytes, a full budget pushes out the earliest stored, and an oversized picture is refused.
 */
#include <gtest/gtest.h>

#include "engine/assets/SpareImages.h"

namespace {

using engine::Image;
using engine::SpareImages;

// 1 × rows pictures: four bytes a row.
Image Rows(int rows) {
    return Image::Blank(1, rows);
}

TEST(SpareImagesTest, TakeHandsThePicturesBackOnce) {
    SpareImages spare(64);
    spare.Put("a", Rows(2));
    ASSERT_EQ(spare.bytes(), 8u);
    const auto taken = spare.Take("a");
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, Rows(2));
    EXPECT_FALSE(spare.Take("a").has_value());
    EXPECT_EQ(spare.bytes(), 0u);
}

TEST(SpareImagesTest, TheOldestGoWhenTheBudgetIsFull) {
    SpareImages spare(16);
    spare.Put("old", Rows(2));
    spare.Put("middle", Rows(1));
    spare.Put("middle", Rows(1));  // the same path again is one picture
    spare.Put("new", Rows(2));     // 20 bytes: "old" goes
    EXPECT_EQ(spare.size(), 2);
    // The sum 8 + 4 + 8 is 20, over 16, and losing the first 8 leaves 12.
    EXPECT_EQ(spare.bytes(), 12u);
    EXPECT_FALSE(spare.Take("old").has_value());
    EXPECT_TRUE(spare.Take("middle").has_value());
    EXPECT_TRUE(spare.Take("new").has_value());
}

TEST(SpareImagesTest, APictureLargerThanTheBudgetIsNotKept) {
    SpareImages spare(16);
    spare.Put("small", Rows(1));
    // Five rows are 20 bytes, more than the whole budget, and the attempt must not push out
    // "small".
    spare.Put("huge", Rows(5));
    EXPECT_FALSE(spare.Take("huge").has_value());
    EXPECT_TRUE(spare.Take("small").has_value());
}

}  // namespace
