/*
 * Exercises a list that its visitors may extend, shrink or clear while it is being visited, also
 * from a pass nested in another. IsDead reads the flag on Item, and the list uses it to skip dead
 * items and drop them later. Setting the flag tells the list nothing by itself, so the tests
 * follow it with NoteRemoved or MarkStale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/PassList.h"

using namespace engine;

namespace {

struct Item {
    int id;
    bool dead = false;
};
struct IsDead {
    bool operator()(const Item& i) const { return i.dead; }
};
using List = PassList<Item, IsDead>;

std::vector<int> Ids(const List& l) {
    std::vector<int> out;
    for (const Item& i : l) out.push_back(i.id);
    return out;
}

TEST(PassList, AddedDuringAPassRunsFromTheNextPassAndInInnerPassesBegunAfter) {
    List l;
    l.Add({1});
    l.Add({2});
    std::vector<int> outer, inner;
    l.Pass([&](Item& i) {
        const int id = i.id;  // the reference may not outlive the addition below
        outer.push_back(id);
        if (id == 1) {
            l.Add({3});
            // Item 3 was added before this pass began, so the inner pass reaches it, while the
            // outer pass keeps to the two items it started with.
            l.Pass([&](Item& j) { inner.push_back(j.id); });
        }
    });
    EXPECT_EQ(outer, (std::vector<int>{1, 2}));
    EXPECT_EQ(inner, (std::vector<int>{1, 2, 3}));
    outer.clear();
    l.Pass([&](Item& i) { outer.push_back(i.id); });
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 3}));
}

TEST(PassList, RemovedDuringAPassIsSkippedAndDroppedOnlyAfterTheOutermostPass) {
    List l;
    for (int id = 1; id <= 4; ++id) l.Add({id});
    std::vector<int> seen;
    std::vector<size_t> sizesInside;
    l.Pass([&](Item& i, size_t index) {
        seen.push_back(i.id);
        if (i.id == 1) {
            // Index 2 is the item with id 3.
            l[2].dead = true;  // later in this pass: skipped
            l.NoteRemoved();
            l.Pass([&](Item& j) {  // an inner pass ends and must not move the outer pass's items
                if (j.id == 2) j.dead = true;
            });
            // Two items are dead by now, yet the size is still 4 because the outer pass goes on by
            // index. They leave when it ends, together with item 4.
            sizesInside.push_back(l.size());
        }
        if (i.id == 4) {
            EXPECT_EQ(index, 3u);
            i.dead = true;  // ends itself
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 4}));
    EXPECT_EQ(sizesInside, (std::vector<size_t>{4}));
    EXPECT_EQ(Ids(l), (std::vector<int>{1}));
}

TEST(PassList, RemovalOutsideAPassDropsAtOnceOrAfterTheNextPass) {
    List l;
    for (int id = 1; id <= 3; ++id) l.Add({id});
    l[0].dead = true;
    l.NoteRemoved();
    EXPECT_EQ(Ids(l), (std::vector<int>{2, 3}));
    // The list is {2, 3} after the first removal, so index 0 is now id 2. It counts toward size()
    // but not LiveCount() until the next pass, even an empty one, drops it.
    l[0].dead = true;
    l.MarkStale();  // many removals between passes cost one compaction
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(l.LiveCount(), 1u);
    l.Pass([](Item&) {});
    EXPECT_EQ(Ids(l), (std::vector<int>{3}));
}

TEST(PassList, AVisitorCanStopThePassOrClearTheList) {
    List l;
    for (int id = 1; id <= 3; ++id) l.Add({id});
    std::vector<int> seen;
    l.Pass([&](Item& i) {
        seen.push_back(i.id);
        // Returning false ends the pass: id 1 gives true, id 2 gives false, and id 3 is not
        // visited.
        return i.id < 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    seen.clear();
    l.Pass([&](Item& i) {
        seen.push_back(i.id);
        // The id is read first, since the reference must not be used after the list is cleared.
        l.Clear();
    });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(l.empty());
}

}  // namespace
