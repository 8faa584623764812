// The recycling grid: only the cells in view plus a row exist, rebound by item index as the content
// scrolls; jumps, smooth scrolls, count changes through the list holder; LayoutElement sizes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// Names each bound cell after its record and counts the binds.
class NamingGrid : public GridAdapter {
    ENGINE_COMPONENT(NamingGrid, GridAdapter)
public:
    int binds = 0;
    SimpleListHolder<int>* data = nullptr;

protected:
    void UpdateCellViewsHolder(CellViewsHolder& h) override {
        ++binds;
        h.root->gameObject()->name = "Item" + std::to_string(h.ItemIndex);
    }
};

// A 400 x 300 view; cells 100 high (the template's layout element), 4 columns.
struct GridScene {
    NamingGrid* grid = nullptr;
    GameObject* prefab = nullptr;
    RectTransform* content = nullptr;
    explicit GridScene(TestEngine& t, int count) {
        t.Build([&] {
            GameObject* canvas = uitest::MakeCanvas();
            GameObject* view = GameObject::CreateUI("View", canvas->transform());
            Rt(view)->SetSizeDelta({400, 300});
            auto* scroll = view->AddComponent<ScrollRect>();
            scroll->horizontal = false;
            scroll->movementType = ScrollRect::MovementType::Clamped;
            GameObject* c = GameObject::CreateUI("Content", view->transform());
            content = Rt(c);
            scroll->content = content;
            prefab = GameObject::CreateUI("Cell", canvas->transform());
            Rt(prefab)->SetSizeDelta({50, 40});
            prefab->AddComponent<LayoutElement>()->preferredHeight = 100;
            GameObject::CreateUI("Views", prefab->transform());
            prefab->SetActive(false);
            grid = view->AddComponent<NamingGrid>();
            grid->cellPrefab = prefab;
            grid->columns = 4;
        });
        t.Step();
        grid->ResetItems(count);
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int n = 0; n < grid->VisibleCellCount(); ++n) out.push_back(grid->GetCellViewsHolder(n)->ItemIndex);
        return out;
    }
};

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(GridAdapterTest, KeepsTheCellsInViewPlusARowAndRebindsThemByIndex) {
    TestEngine t;
    GridScene s(t, 1000);
    EXPECT_EQ(s.grid->PoolSize(), 16);  // 3 rows in view + 1, 4 columns
    EXPECT_EQ(s.grid->cellSize(), (Vector2{100, 100}));
    EXPECT_EQ(s.content->sizeDelta().y, 25000);
    EXPECT_EQ(s.Shown(), Range(0, 16));
    CellViewsHolder* h5 = s.grid->GetCellViewsHolderIfVisible(5);
    ASSERT_TRUE(h5);
    EXPECT_EQ(h5->root->gameObject()->name, "Item5");
    EXPECT_EQ(h5->views->gameObject()->name, "Views");
    EXPECT_EQ(h5->root->anchoredPosition(), (Vector2{150, -150}));  // column 1, row 1, centre pivot

    // A scroll of one row and a half rebinds only the row that entered.
    int before = s.grid->binds;
    s.content->SetAnchoredPosition({0, 150});
    t.Step();
    EXPECT_EQ(s.Shown(), Range(4, 20));
    EXPECT_EQ(s.grid->binds - before, 4);
    t.Step();
    EXPECT_EQ(s.grid->binds - before, 4);  // idle frames bind nothing

    struct Jump {
        int index;
        float offset, pivot, y;
    };
    for (const Jump& j : {Jump{10, 0, 0, 200}, Jump{999, 0, 0, 24700}, Jump{40, 0.5f, 0.5f, 900},
                          Jump{0, 0.5f, 0, 0}, Jump{5000, 0, 0, 24700}}) {
        s.grid->ScrollTo(j.index, j.offset, j.pivot);
        EXPECT_FLOAT_EQ(s.grid->ScrollPosition(), j.y) << j.index;
    }
    EXPECT_EQ(s.Shown(), Range(988, 1000));  // the last three rows fill the view
}

TEST(GridAdapterTest, SmoothScrollRunsItsDurationAndIsReplacedOnlyWhenAsked) {
    TestEngine t;
    GridScene s(t, 1000);
    s.grid->ScrollTo(999);
    ASSERT_TRUE(s.grid->SmoothScrollTo(0, 1.0f));
    EXPECT_FALSE(s.grid->SmoothScrollTo(100, 1.0f));  // a scroll runs
    t.Advance(0.5f + 0.004f);
    EXPECT_NEAR(s.grid->ScrollPosition(), 24700 * 0.5f, 24700 * 0.05f);  // eased: half way at half time
    t.Advance(0.5f);
    EXPECT_EQ(s.grid->ScrollPosition(), 0);
    EXPECT_FALSE(s.grid->IsSmoothScrolling());
    EXPECT_EQ(s.Shown(), Range(0, 16));

    ASSERT_TRUE(s.grid->SmoothScrollTo(999, 6.0f));
    t.Advance(0.2f);
    ASSERT_TRUE(s.grid->SmoothScrollTo(8, 0.5f, 0, 0, {}, true));
    t.Advance(0.6f);
    EXPECT_EQ(s.grid->ScrollPosition(), 200);

    // A progress callback that answers false stops the scroll where it is.
    float last = -1;
    ASSERT_TRUE(s.grid->SmoothScrollTo(999, 1.0f, 0, 0, [&](float p) {
        last = p;
        return p < 0.3f;
    }));
    t.Advance(1.2f);
    EXPECT_GE(last, 0.3f);
    EXPECT_LT(last, 0.35f);
    EXPECT_LT(s.grid->ScrollPosition(), 24700 * 0.5f);
}

TEST(GridAdapterTest, ListHolderChangesResetTheCountAndReinitTakesANewCellHeight) {
    TestEngine t;
    GridScene s(t, 0);
    SimpleListHolder<int> data(s.grid);
    data.ResetItems(Range(0, 30));
    EXPECT_EQ(s.grid->GetItemsCount(), 30);
    s.grid->ScrollTo(29);
    EXPECT_EQ(s.grid->ScrollPosition(), 500);  // 8 rows: 800 - 300

    s.grid->ScrollTo(20);  // row 5 at the top: 300 from the end
    data.InsertItems(0, Range(0, 8), true);  // two rows more; the end edge stays
    EXPECT_EQ(s.grid->ScrollPosition(), 700);
    data.RemoveItems(0, 8);
    s.grid->ScrollTo(29);
    data.RemoveItems(2, 100);  // clipped to the list
    EXPECT_EQ(data.List, (std::vector<int>{0, 1}));
    EXPECT_EQ(s.grid->ScrollPosition(), 0);
    EXPECT_EQ(s.Shown(), (std::vector<int>{0, 1}));
    data.InsertItems(1, {7, 8, 9});
    EXPECT_EQ(data.List, (std::vector<int>{0, 7, 8, 9, 1}));
    EXPECT_EQ(s.Shown(), Range(0, 5));
    data.ResetItems({});
    EXPECT_EQ(s.grid->VisibleCellCount(), 0);

    s.prefab->GetComponent<LayoutElement>()->preferredHeight = 50;
    s.grid->Init();
    data.ResetItems(Range(0, 100));
    EXPECT_EQ(s.grid->PoolSize(), 28);  // 6 rows in view + 1
    EXPECT_EQ(s.grid->cellSize().y, 50);
    int binds = s.grid->binds;
    s.grid->Refresh();
    EXPECT_EQ(s.grid->binds - binds, 28);
}

TEST(LayoutElementTest, PreferredSizesReplaceTheRectangleInLayoutGroups) {
    TestEngine t;
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* col = GameObject::CreateUI("Column", canvas->transform());
    Rt(col)->SetSizeDelta({300, 600});
    auto* group = col->AddComponent<VerticalLayoutGroup>();
    GameObject* a = GameObject::CreateUI("A", col->transform());
    Rt(a)->SetSizeDelta({100, 40});
    GameObject* b = GameObject::CreateUI("B", col->transform());
    Rt(b)->SetSizeDelta({100, 40});
    auto* le = b->AddComponent<LayoutElement>();
    le->preferredHeight = 90;  // width unset: the rectangle's
    group->SetLayout();
    EXPECT_EQ(group->preferredHeight(), 130);
    EXPECT_EQ(Rt(b)->sizeDelta(), (Vector2{100, 90}));
    le->SetEnabled(false);
    EXPECT_EQ(LayoutElement::PreferredSize(Rt(b)), (Vector2{100, 90}));  // the rectangle now is 90 high
    le->SetEnabled(true);
    le->preferredWidth = 0;
    EXPECT_EQ(LayoutElement::PreferredSize(Rt(b)), (Vector2{0, 90}));
}
