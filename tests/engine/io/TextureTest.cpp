/*
 * Checks how a picture records which rectangle of it has changed since the last Apply, and the
 * rectangle arithmetic behind that record. Writes widen one bounding rectangle; Apply returns it,
 * remembers it as lastApplied and leaves the record empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/io/Texture.h"

using namespace engine;

namespace {

TEST(TextureChanges, WritesWidenTheRecordAndApplyHandsItOverOnce) {
    Texture2D t(100, 50);
    EXPECT_EQ(t.changedRegion(), (TextureRect{0, 0, 100, 50}));  // never uploaded: all of it
    EXPECT_EQ(t.Apply(), (TextureRect{0, 0, 100, 50}));
    EXPECT_TRUE(t.changedRegion().empty());
    EXPECT_TRUE(t.Apply().empty());  // nothing changed since

    t.SetPixel32(10, 20, {1, 2, 3, 4});
    t.SetPixel32(30, 5, {1, 2, 3, 4});
    // The three writes span x from 10 to 62 and y from 5 to 43, hence a rectangle 52 wide and 38
    // high.
    t.SetPixels32(60, 40, 2, 3, std::vector<Color32>(6));
    EXPECT_EQ(t.changedRegion(), (TextureRect{10, 5, 52, 38}));
    EXPECT_EQ(t.Apply(), (TextureRect{10, 5, 52, 38}));
    EXPECT_EQ(t.lastApplied(), (TextureRect{10, 5, 52, 38}));
    // The Apply that had nothing to hand over counts too.
    EXPECT_EQ(t.applyCount(), 3);

    // A failed write changes nothing, also in the record.
    EXPECT_THROW(t.SetPixel32(100, 0, {}), std::out_of_range);
    EXPECT_TRUE(t.changedRegion().empty());
    t.MarkChanged({-5, 45, 10, 10});  // clipped to the picture
    EXPECT_EQ(t.changedRegion(), (TextureRect{0, 45, 5, 5}));
    t.MutablePixels();
    EXPECT_EQ(t.changedRegion(), t.bounds());
}

TEST(TextureChanges, RowAccessIsCheckedOnceAndMarksItsBlock) {
    Texture2D t(8, 4);
    t.Apply();
    PixelRows<Color32> rows = t.Rows({2, 1, 3, 2});
    EXPECT_EQ(t.changedRegion(), (TextureRect{2, 1, 3, 2}));
    // Row takes the picture's y, but the index inside the row starts at the block's left edge:
    // Row(2)[2] is pixel (4, 2), with red 22.
    for (int y = 1; y < 3; ++y)
        for (int i = 0; i < 3; ++i) rows.Row(y)[i] = {static_cast<uint8_t>(10 * y + i), 0, 0, 255};
    EXPECT_EQ(t.GetPixel32(2, 1).r, 10);
    EXPECT_EQ(t.GetPixel32(4, 2).r, 22);
    EXPECT_EQ(t.GetPixel32(5, 2).a, 0);  // outside the block: untouched

    const Texture2D& read = t;
    EXPECT_EQ(read.Rows({0, 2, 8, 1}).Row(2)[3].r, 21);
    // In turn: past the right edge (7 + 2 > 8), below zero, past the last row (3 + 2 > 4), and a
    // negative width.
    for (TextureRect bad : {TextureRect{7, 0, 2, 1}, TextureRect{0, -1, 1, 1}, TextureRect{0, 3, 1, 2}, TextureRect{0, 0, -1, 1}})
        EXPECT_THROW(t.Rows(bad), std::out_of_range) << bad.x << "," << bad.y;
}

TEST(TextureChanges, RectangleUnionAndIntersection) {
    const TextureRect a{0, 0, 10, 10}, b{5, 8, 10, 10};
    EXPECT_EQ(a.Union(b), (TextureRect{0, 0, 15, 18}));
    EXPECT_EQ(a.Intersect(b), (TextureRect{5, 8, 5, 2}));
    EXPECT_TRUE(a.Intersect({20, 20, 1, 1}).empty());
    EXPECT_EQ(a.Union({}), a);
    // An empty rectangle adds nothing, so its origin (0, 0) does not stretch the union.
    EXPECT_EQ(TextureRect{}.Union(b), b);
}

}  // namespace
