// The typed dress menus on their recycling grids and the screen flow: the category grid's start and
// presentation, the item grid per category with its selection, cell sizes, taps, the background and
// the flow's timing against the player's own choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUpSystem/menus/BasicGridAdapter.h"
#include "DressUpSystem/menus/Class1Btn.h"
#include "DressUpSystem/menus/Class2Btn.h"
#include "DressUpSystem/menus/Class1GridAdapterItem.h"
#include "DressUpSystem/menus/Class2GridAdapterItem.h"
#include "DressUpSystem/menus/DressClass1Manager.h"
#include "DressUpSystem/menus/DressClass2Manager.h"
#include "DressUpSystem/menus/DressUpGameController.h"
#include "DressUpSystem/menus/List1GridAdapter.h"
#include "engine/core/EventBus.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// The cast is unchecked, so pass only objects made with CreateUI, whose transform is a
// RectTransform.
RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

GameObject* Icon(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* g = GameObject::CreateUI(name, parent);
    Rt(g)->SetSizeDelta(size);
    return g;
}

// A scroll view with its content under `parent`.
ScrollRect* View(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* v = GameObject::CreateUI(name, parent);
    Rt(v)->SetSizeDelta(size);
    auto* s = v->AddComponent<ScrollRect>();
    s->horizontal = false;
    // Clamped keeps the content inside its bounds, so the tests can compare scroll positions with
    // exact end values such as 0 and 100.
    s->movementType = ScrollRect::MovementType::Clamped;
    s->content = Rt(GameObject::CreateUI("Content", v->transform()));
    return s;
}

// A cell template with a child "views", a button and the cell component; class 1 cells call
// BtnClick through the button as scene data would.
template <class Item>
GameObject* Cell(const std::string& name, Transform* parent, float height) {
    GameObject* c = Icon(name, parent, {100, height});
    GameObject::CreateUI("views", c->transform());
    auto* item = c->AddComponent<Item>();
    auto* b = c->AddComponent<Button>();
    // Only class 1 cells are wired here. Class 2 cells react to the same onClick in the tests
    // without this call, so they attach their own handler; a persistent call for them as well
    // would handle one tap twice.
    if constexpr (std::is_same_v<Item, Class1GridAdapterItem>) b->onClick.AddPersistentCall(item, "BtnClick");
    return c;
}

// Categories Hair, Coat, Shoe, Pants, Earring (5, 4 columns in a 100-high view: two rows, scrolls);
// items: Hair 0..5 (icons 80 x 40) with a second Hair entry, Coat 0..1, an id 9 without a record.
struct Screen {
    // The pointers below refer to objects living in this engine, so they are valid only as long as
    // the Screen is.
    TestEngine t;
    DressUpGameController* flow = nullptr;
    DressClass1Manager* class1 = nullptr;
    DressClass2Manager* class2 = nullptr;
    List1GridAdapter* grid1 = nullptr;
    BasicGridAdapter* grid2 = nullptr;
    Button* bg = nullptr;
    ViewItemDisplay* next = nullptr;
    std::vector<DressUpEvent> events;

    explicit Screen(bool withData = true) {
        t.Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* screen = GameObject::CreateUI("Screen", canvas->transform());
            GameObject* templates = GameObject::CreateUI("Templates", canvas->transform());
            // Everything under this node is inactive in the hierarchy, so the templates and icons
            // are not drawn and do not turn up as extra live cells.
            templates->SetActive(false);
            flow = screen->AddComponent<DressUpGameController>();

            ScrollRect* v1 = View("Class1List", screen->transform(), {400, 100});
            class1 = v1->gameObject()->AddComponent<DressClass1Manager>();
            grid1 = v1->gameObject()->AddComponent<List1GridAdapter>();
            // Five categories in 4 columns take 2 rows of 100, which is 200 of content in a
            // 100-high view. That leaves a scroll range of 100, the end position the first test
            // expects.
            grid1->columns = 4;
            grid1->cellPrefab = Cell<Class1GridAdapterItem>("Cell1", templates->transform(), 100);
            class1->gridAdapter = grid1;

            ScrollRect* v2 = View("Class2List", screen->transform(), {300, 300});
            class2 = v2->gameObject()->AddComponent<DressClass2Manager>();
            v2->gameObject()->AddComponent<ViewItemDisplay>();
            grid2 = v2->gameObject()->AddComponent<BasicGridAdapter>();
            grid2->columns = 3;
            GameObject* cell2 = Cell<Class2GridAdapterItem>("Cell2", templates->transform(), 100);
            auto* item2 = cell2->GetComponent<Class2GridAdapterItem>();
            item2->marginX = 10;
            // The light is a child of the template, so each copied cell brings its own and the
            // highlight can be switched cell by cell.
            item2->selectedLightGO = GameObject::CreateUI("light", cell2->transform());
            grid2->cellPrefab = cell2;
            class2->gridAdapter = grid2;

            if (withData) {
                auto c1 = DataAsset::Create<DressClass1Data>();
                for (DressType ty : {DressType::Hair, DressType::Coat, DressType::Shoe, DressType::Pants, DressType::Earring})
                    c1->AddItem({ty, Icon("c1icon", templates->transform(), {60, 60})});
                class1->dressClass1Data = c1;
                auto data = DataAsset::Create<DressData>();
                DressDataList hair{DressType::Hair, {}};
                for (int i = 0; i < 6; ++i) hair.dressItems.push_back({i, Icon("hair" + std::to_string(i), templates->transform(), {80, 40}), {}, {}, {}});
                data->AddItem(hair);
                // The second Coat item has a record but no icon. It must still be listed, and the
                // cell height comes from the first item's 90-high icon.
                data->AddItem({DressType::Coat, {{0, Icon("coat0", templates->transform(), {70, 90}), {}, {}, {}}, {1, {}, {}, {}, {}}}});
                class2->dressData = data;
                auto c2 = DataAsset::Create<DressClass2Data>();
                // The ids run backwards so that list order can be told from id order, and the
                // unknown 9 sits in the middle so that skipping it must not cut off the ids after
                // it.
                c2->AddItem({DressType::Hair, {5, 4, 9, 3, 2, 1, 0}});
                // A second entry for the same category: had it been used instead of the first, the
                // grid would hold 1 item, and had it been added, 7 instead of 6.
                c2->AddItem({DressType::Hair, {0}});
                c2->AddItem({DressType::Coat, {0, 1}});
                class2->dressClass2Data = c2;
            }
            bg = GameObject::CreateUI("BG", screen->transform())->AddComponent<Button>();
            flow->BGSpaceBtn = bg;
            next = GameObject::CreateUI("Next", screen->transform())->AddComponent<ViewItemDisplay>();
            flow->nextStepBtn = next;
        });
        // The listener captures `this`, so a Screen has to stay where it was constructed and must
        // not be copied or moved.
        EventBus::AddListener<DressUpEvent>([this](const DressUpEvent& e) { events.push_back(e); });
        // The event object is static and outlives a Screen. Resetting it keeps a category chosen
        // in an earlier test or case from looking like a choice already made in this one.
        DressUpEvent::e = DressUpEvent();
        t.Step();
    }
    // `n` is the place among the cells laid out, not an item id. The result is null when there is
    // no such cell, so callers stay below VisibleCellCount or wait until the layout has run.
    Class2GridAdapterItem* Item2(int n) {
        auto* h = static_cast<Class2GridViewsHolder*>(grid2->GetCellViewsHolder(n));
        return h ? h->gridAdapterItem.Get() : nullptr;
    }
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        for (int n = 0; n < grid2->VisibleCellCount(); ++n) ids.push_back(Item2(n)->itemId);
        return ids;
    }
    int Changes(const std::string& name) const {
        // The comparison adds 1 or 0 for each recorded event, so the result is the number of
        // broadcasts with that name since the Screen was built.
        int n = 0;
        for (const DressUpEvent& e : events) n += e.EventName == name;
        return n;
    }
};

}  // namespace

TEST(DressClass1ManagerTest, FillsItsGridAtTheLastCellThenPresentsAllDownToTheFirst) {
    Screen s;
    EXPECT_EQ(s.grid1->GetItemsCount(), 0);
    // The grid is not filled in its first frame: the count is 0 after the constructor's single
    // step and 5 only once this time has passed.
    s.t.Advance(0.1f);
    ASSERT_EQ(s.grid1->GetItemsCount(), 5);
    EXPECT_EQ(s.grid1->ScrollPosition(), 100);  // the last row in view
    s.class1->ShowAllItem();
    // Short enough to catch the scroll still moving; the full second after it lets the scroll come
    // to rest before the position is read.
    s.t.Advance(0.12f);
    EXPECT_TRUE(s.grid1->IsSmoothScrolling());
    s.t.Advance(1.0f);
    EXPECT_EQ(s.grid1->ScrollPosition(), 0);

    // With the scroll back at 0 the first laid-out cell is category 0, so the tap broadcasts Hair.
    // The recorded event also shows that the cell's button call arrives.
    s.class1->SelectDefaultType();  // taps the first laid-out cell
    ASSERT_EQ(s.Changes("ChangeType"), 1);
    EXPECT_EQ(s.events.back().dressType, DressType::Hair);
}

TEST(DressClass1ManagerTest, WithoutDataTheGridStaysEmpty) {
    Screen empty(false);
    empty.t.Advance(0.15f);
    EXPECT_TRUE(empty.t.LogContains("data is null!", LogLevel::Error));
    EXPECT_EQ(empty.grid1->GetItemsCount(), 0);
    // With no cell laid out there is nothing to tap, so the call must return without a broadcast
    // and without failing.
    empty.class1->SelectDefaultType();
    EXPECT_EQ(empty.Changes("ChangeType"), 0);
}

TEST(DressClass2ManagerTest, ACategoryListsItsFirstEntrysItemsAndKeepsTheSelectionUntilANewCategory) {
    Screen s;
    s.t.Advance(0.2f);
    // The choice goes out on the event bus, where the item list picks it up; the test never calls
    // the list directly.
    DressUpEvent::ChangeType(DressType::Hair);
    EXPECT_TRUE(s.class2->isShow);
    EXPECT_EQ(s.grid2->GetItemsCount(), 6);  // 9 has no record; the second Hair entry is not used
    EXPECT_TRUE(s.t.LogContains("dressItem is not exist"));
    // The item count is right at once, but the cells are read only after time for the layout to
    // run.
    s.t.Advance(1.0f);
    EXPECT_EQ(s.ShownIds(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(s.grid2->cellSize().y, 40);  // the first icon's height

    // A cell 80 x 40 icon with marginX 10: 60 high, 80 wide.
    Class2GridAdapterItem* cell = s.Item2(1);
    auto* le = cell->GetComponent<LayoutElement>();
    ASSERT_TRUE(le);
    EXPECT_EQ(le->preferredHeight, 60);
    EXPECT_EQ(le->preferredWidth, 80);

    // A tap selects the cell, broadcasts its item and moves the highlight.
    cell->GetComponent<Button>()->onClick.Invoke();
    // The index counts places in the list, not ids: place 1 of 5, 4, 3, 2, 1, 0 holds id 4, and
    // the broadcast carries the id.
    EXPECT_EQ(s.grid2->selectedIndex, 1);
    ASSERT_EQ(s.Changes("ChangeItem"), 1);
    EXPECT_EQ(s.events.back().itemId, 4);
    EXPECT_TRUE(s.t.LogContains("play sound:click_btn"));
    // Reads the lights afresh on each call, one flag per visible cell, so the same lambda serves
    // before and after a tap and for another category.
    auto lit = [&] {
        std::vector<bool> v;
        for (int n = 0; n < s.grid2->VisibleCellCount(); ++n) v.push_back(s.Item2(n)->selectedLightGO->activeSelf());
        return v;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false, false, false, false}));
    s.Item2(4)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false, true, false}));

    // Choosing the same category again must keep the player's selection; a rebuild would set the
    // index back to -1, as the change to Coat does next.
    DressUpEvent::ChangeType(DressType::Hair);  // the category shown: not rebuilt
    EXPECT_EQ(s.grid2->selectedIndex, 4);
    DressUpEvent::ChangeType(DressType::Coat);
    EXPECT_EQ(s.grid2->selectedIndex, -1);
    s.t.Advance(1.0f);
    EXPECT_EQ(s.ShownIds(), (std::vector<int>{0, 1}));
    // Cells are recycled between categories, so a light left on from Hair would show up here on a
    // Coat item nobody picked.
    EXPECT_EQ(lit(), (std::vector<bool>{false, false}));
    EXPECT_EQ(s.grid2->cellSize().y, 90);
    DressUpEvent::ChangeType(DressType::Shoe);  // no entry: an empty grid
    EXPECT_EQ(s.grid2->GetItemsCount(), 0);

    // The background hides the item grid; hidden, it does nothing.
    s.bg->onClick.Invoke();
    EXPECT_FALSE(s.class2->isShow);
    // The second click tells hiding from toggling: a toggle would bring the grid back here.
    s.bg->onClick.Invoke();
    EXPECT_FALSE(s.class2->isShow);
}

TEST(Class2GridAdapterItemTest, ATapWithoutFourAncestorsSkipsTheEffect) {
    TestEngine t;
    GameObject* parent = GameObject::CreateUI("P");
    auto* item = GameObject::CreateUI("Cell", parent->transform())->AddComponent<Class2GridAdapterItem>();
    item->effectPrefab = GameObject::CreateUI("Fx");
    item->itemId = 3;
    // Called directly, since this cell has no button. Its only ancestor is "P", so the place the
    // effect needs does not exist.
    item->BtnClick();
    EXPECT_TRUE(t.LogContains("fewer than four ancestors"));
    // The one child is the cell itself, so no copy of the effect was added. The sound check after
    // it shows that the tap was still carried through.
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_TRUE(t.LogContains("play sound:click_btn"));
}

TEST(DressButtonsTest, PlainButtonsBroadcastTheirChoiceAndSizeToTheirIcon) {
    TestEngine t;
    Class1Btn* c1 = nullptr;
    Class2Btn* c2 = nullptr;
    std::vector<DressUpEvent> events;
    t.Build([&] {
        GameObject* b1 = GameObject::CreateUI("Class1Btn");
        b1->AddComponent<Button>();
        c1 = b1->AddComponent<Class1Btn>();
        c1->data.type = DressType::Necklace;
        GameObject* b2 = GameObject::CreateUI("Class2Btn");
        b2->AddComponent<Button>();
        c2 = b2->AddComponent<Class2Btn>();
        // The icon is assigned while building, before SetData runs, because the button takes its
        // size from this image: 80 wide, as the icon is.
        c2->iconImg = Icon("icon", b2->transform(), {80, 40})->AddComponent<Image>();
    });
    EventBus::AddListener<DressUpEvent>([&](const DressUpEvent& e) { events.push_back(e); });
    t.Step();
    c1->GetComponent<Button>()->onClick.Invoke();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventName, "ChangeType");
    EXPECT_EQ(events[0].dressType, DressType::Necklace);
    EXPECT_TRUE(t.LogContains("play sound:click_btn"));
    // Only the id is filled in. The empty icon reference must be accepted, and the 7 must come
    // back in the event sent by the tap.
    c2->SetData({7, {}, {}, {}, {}});
    EXPECT_EQ(Rt(c2->gameObject())->sizeDelta(), (Vector2{80, 50}));  // no margins
    c2->GetComponent<Button>()->onClick.Invoke();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].itemId, 7);
}

TEST(DressUpGameControllerTest, TheFlowYieldsToAChoiceMadeByThePlayer) {
    struct Case {
        float chooseAt;  // < 0: the player chooses nothing
        bool presented;
        bool nextShown;
        DressType shown;
    };
    const Case cases[] = {
        {-1, true, true, DressType::Hair},        // the first category is chosen for the player
        {0.5f, false, false, DressType::Shoe},    // chosen before the presentation: neither
        {2.0f, true, true, DressType::Shoe},      // chosen during it: kept, and the button
    };
    for (const Case& c : cases) {
        // A new Screen for each case restarts the clock and resets the shared event, so the Shoe
        // chosen in one case cannot hold back the flow in the next.
        Screen s;
        s.flow->Play();
        bool presented = false;
        float at = 0;
        while (at < 3.3f) {
            // True in exactly one frame, the one whose span contains `chooseAt`: the sum tested
            // here is the value `at` has in the next pass, so neighbouring frames cannot both
            // match. With -1 it never fires.
            if (c.chooseAt >= 0 && at <= c.chooseAt && at + TestEngine::kFrame > c.chooseAt)
                DressUpEvent::ChangeType(DressType::Shoe);
            s.t.Step();
            at += TestEngine::kFrame;
            // The scroll lasts only part of the run, so it is sampled after every step and
            // remembered; a check after the loop would find it finished.
            presented = presented || s.grid1->IsSmoothScrolling();
            // A sample just before 1 s: in all three cases the next button must still be hidden,
            // so one shown too early fails even if the end state is right.
            if (at > 0.9f && at < 1.0f) {
                EXPECT_FALSE(s.next->isShowing());
            }
        }
        EXPECT_EQ(presented, c.presented) << c.chooseAt;
        EXPECT_EQ(s.next->isShowing(), c.nextShown) << c.chooseAt;
        // Checked at the end of the run, after the flow had its chance to pick Hair: a Shoe chosen
        // at 0.5 s or 2 s must not have been replaced.
        EXPECT_EQ(s.class2->dressType, c.shown) << c.chooseAt;
    }
}
