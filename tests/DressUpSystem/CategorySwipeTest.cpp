// Selecting a category from a list: a swipe across the list on a category button (a scroll along it
// does not), and a tool dragged out of its list.
#include <gtest/gtest.h>

#include "DressUpSystem/DressUpBtnClick.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "interaction/drag/DragItem.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "interaction/scrolldrag/DragItemWithScrollRectCreater.h"
#include "tests/interaction/DragFixture.h"

using namespace engine;

namespace {

// Four rows cross both list directions with both swipe directions. Each row builds its own scene,
// so no selection or scroll position carries over from the row before.
TEST(DressUpClass1BtnClick, ASwipeAcrossItsListSelectsTheCategory) {
    struct Row {
        bool verticalList;
        Vector2 swipe;
        bool selects;
    };
    for (Row r : {Row{true, {40, 0}, true}, Row{true, {0, -40}, false}, Row{false, {0, -40}, true},
                  Row{false, {40, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << r.verticalList << " " << r.swipe.x << "," << r.swipe.y);
        DragScene s;
        DressUpSystemCreate3* screen = nullptr;
        GameObject* button = nullptr;
        s.t.Build([&] {
            screen = s.Node("Screen", {600, 0})->AddComponent<DressUpSystemCreate3>();
            GameObject* view = s.Node("List", {0, 0});
            DragScene::Rect(view->transform())->SetSizeDelta({400, 400});
            view->AddComponent<Image>();
            auto* list = view->AddComponent<ScrollRect>();
            list->vertical = r.verticalList;
            // Just one axis scrolls, and that decides what counts as across: in a vertical list
            // (40, 0) is across and (0, -40) is along, and in a horizontal one it is the other way
            // round.
            list->horizontal = !r.verticalList;
            GameObject* box = s.Node("Content", {0, 0}, view->transform());
            // At 1200 in a 400 view the content has 800 units to scroll on either axis, so the
            // rows that select nothing still have a list that can move.
            DragScene::Rect(box->transform())->SetSizeDelta({1200, 1200});
            list->content = DragScene::Rect(box->transform());
            button = s.Node("Hat", {0, 0}, box->transform());
            DragScene::Rect(button->transform())->SetSizeDelta({100, 100});
            button->AddComponent<Image>();
            button->AddComponent<DressUpDataItem>()->typeName = "Hat";
            button->AddComponent<DragDirectionCheckBtn>();
            button->AddComponent<DressUpClass1BtnClick>()->modelManager = screen->gameObject();
        });
        s.t.Advance(0.2f);  // the swipe listener is wired 0.1 s after the start
        s.t.PointerDown({960, 540});
        EXPECT_EQ(screen->currentTypeName, "Hat");  // the press selects it anyway
        // Clearing the name separates the two ways of selecting. Without it the "Hat" left by the
        // press would pass the rows that expect a selection, even if the swipe did nothing.
        screen->currentTypeName = "";
        s.t.PointerMove({960 + r.swipe.x, 540 + r.swipe.y});
        s.t.PointerMove({960 + r.swipe.x, 540 + r.swipe.y});
        s.t.PointerUp();
        EXPECT_EQ(screen->currentTypeName, r.selects ? "Hat" : "");
    }
}

TEST(DressUpSystemCreate3, PlayBindsEachToolSoThatDraggingItOutSelectsItsCategory) {
    DragScene s;
    DressUpSystemCreate3* screen = nullptr;
    DragItemWithScrollRectCreater* creater = nullptr;
    s.t.Build([&] {
        screen = s.Node("Screen", {0, 0})->AddComponent<DressUpSystemCreate3>();
        GameObject* tool = s.Node("Tool_Blush", {0, 0});
        tool->AddComponent<Image>();
        tool->AddComponent<DressUpDataItem>()->typeName = "Blush";
        // The list holds the DragItem, while the category name and the creater sit beside it on
        // the same object.
        screen->dragItemList.emplace_back(tool->AddComponent<DragItem>());
        creater = tool->AddComponent<DragItemWithScrollRectCreater>();
        GameObject* bare = s.Node("Tool_Plain", {0, 0});  // no creater: logged and left unbound
        screen->dragItemList.emplace_back(bare->AddComponent<DragItem>());
    });
    s.t.Step();
    screen->Play();
    EXPECT_TRUE(s.t.LogContains("Tool_Plain has no DragItemWithScrollRectCreater"));
    // Emptied after Play, so a name found below can come from the drag event alone and not from
    // the binding itself.
    screen->currentTypeName = "";
    // Raising the event directly leaves out pointer input and list scrolling, so this checks the
    // binding made by Play and nothing else.
    creater->dragStartEvent.Invoke();  // the tool's proxy is picked up
    EXPECT_EQ(screen->currentTypeName, "Blush");
}

}  // namespace
