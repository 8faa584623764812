// Lists whose entries are pulled out as drag copies, the dress-up item list and the two-level menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUpSystem/ChangeDisplayManager.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "interaction/triggers/TriggerActivation.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/relays/PointerDown.h"
#include "ui/lists/LinkMenuCtrl.h"
#include "ui/lists/SampleScrollViewCreater.h"
#include "ui/lists/ScrollLists.h"
#include "ui/lists/ScrollViewDragItem.h"
#include "ui/lists/ScrollViewWithDragCreateBtn.h"
#include "ui/lists/ScrollViewWithDragCreateBtn2.h"
#include "ui/lists/ScrollViewWithDressUpBtn.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;
using namespace uitest;

namespace {

// Plays pointer input into small UI scenes and checks how lists with draggable entries and a
// two-level menu respond. DressScene lays out camera, list, entries and figure, and lets a test
// add components through a callback while the scene is being built; DressList adds the dress-up
// list, its buttons and a second figure, and records events. Pull leaves the pointer down, so a
// test can look at the state before and after the release. Results are read from component state,
// recorded messages and counts of log lines.
RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// Records the object each message brings.
class Receiver : public Behaviour {
    ENGINE_COMPONENT(Receiver, Behaviour)
public:
    std::vector<std::string> log;
    void Started(GameObject* g) { log.push_back("start " + (g ? g->name : std::string("-"))); }
    void Ended(GameObject* g) { log.push_back("end " + (g ? g->name : std::string("-"))); }
    static void Reflect(TypeBuilder<Receiver>& t) { t.Method("Started", &Receiver::Started).Method("Ended", &Receiver::Ended); }
};

// A 1920 x 1080 screen seen by a camera of size 5.4 (a canvas unit is a pixel and 0.01 world units),
// a vertical 400 x 400 list with a scrollbar at the centre over a taller content holding four 100 x 100
// entries named "hat", "cap", "bow" and "tie", and a figure to the right whose slot holds pieces of
// the same names.
struct DressScene {
    TestEngine t;
    GameObject* canvas = nullptr;
    GameObject* listObj = nullptr;
    ScrollRect* list = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<GameObject*> entries;
    ChangeDisplayManager* figure = nullptr;
    Receiver* receiver = nullptr;

    // configure runs last inside Build, when list, figure and receiver exist but no Step has run.
    // For a derived fixture this is still the base constructor, so the callback must work through
    // the DressScene it is handed.
    explicit DressScene(const std::function<void(DressScene&)>& configure = {}) {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<Camera>()->SetOrthographicSize(5.4f);
            canvas = MakeCanvas();
            canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->GetComponent<Canvas>()->SetWorldCamera(cam->GetComponent<Camera>());
            listObj = MakeImage("List", canvas->transform(), {0, 0}, {400, 400})->gameObject();
            list = listObj->AddComponent<ScrollRect>();
            list->horizontal = false;
            list->inertia = false;
            GameObject* box = GameObject::CreateUI("Content", listObj->transform());
            Rt(box)->SetSizeDelta({400, 1200});
            list->content = Rt(box);
            bar = MakeImage("Bar", listObj->transform(), {190, 0}, {20, 400})->gameObject()->AddComponent<Scrollbar>();
            bar->SetDirection(Scrollbar::Direction::BottomToTop);
            list->SetVerticalScrollbar(bar);
            const char* names[] = {"hat", "cap", "bow", "tie"};
            for (int i = 0; i < 4; ++i) entries.push_back(MakeImage(names[i], box->transform(), {0, 150.0f - 100.0f * static_cast<float>(i)}, {100, 100})->gameObject());
            Image* fig = MakeImage("Figure", canvas->transform(), {600, 0}, {300, 300});
            fig->gameObject()->AddComponent<TriggerActivation>();  // the drop target the copies find
            figure = fig->gameObject()->AddComponent<ChangeDisplayManager>();
            for (const char* n : names) GameObject::CreateUI(n, fig->transform());
            receiver = GameObject::CreateUI("Receiver")->AddComponent<Receiver>();
            if (configure) configure(*this);
        });
        t.Step();
    }
    // Turns an entry's world position into screen pixels: 100 pixels to a world unit, counted from
    // the screen centre at (960, 540). "hat" stands at world y 1.5, which gives 540 + 150 = 690.
    // The position is read at each call, so the result follows the list when it scrolls.
    Vector2 EntryScreen(int i) {
        Vector3 p = entries[static_cast<size_t>(i)]->transform()->position();
        return {960 + p.x * 100, 540 + p.y * 100};
    }
    // Presses the entry and drags it by the given pixels. The pointer is still down on return, and
    // the caller must call PointerUp to let go.
    void Pull(int entry, Vector2 by, int steps = 10) {
        Vector2 from = EntryScreen(entry);
        t.PointerDown(from);
        t.PointerMove({from.x + by.x * 0.1f, from.y});  // judged sideways at once
        // Even steps counted from the press point, not from the nudge before them: for 600 pixels
        // in 30 steps the nudge goes to 60, then the moves go to 20, 40 and on up to 600.
        for (int i = 1; i <= steps; ++i) t.PointerMove({from.x + by.x * i / steps, from.y + by.y * i / steps});
    }
};

}  // namespace

// Each prepared entry holds an inactive child named "prefab". The pull brings out one copy, which
// sends dragStartMsg and, after the release, dragEndMsg; the logged names must equal the copy's
// own.
TEST(ScrollViewDragItem, APulledCopyReportsItsStartAndItsEndOnceAndCarriesItself) {
    ScrollViewWithDragCreateBtn2* prep = nullptr;
    DressScene s([&](DressScene& d) {
        prep = d.listObj->AddComponent<ScrollViewWithDragCreateBtn2>();
        prep->dragStartMsg = MyMessage(d.receiver->gameObject(), "Started", "", nullptr);
        prep->dragEndMsg = MyMessage(d.receiver->gameObject(), "Ended", "", nullptr);
        for (GameObject* e : d.entries) prep->InitItem(e);
    });
    EXPECT_FALSE(s.entries[1]->transform()->Find("prefab")->gameObject()->activeSelf());
    s.Pull(1, {300, 0});
    std::vector<ScrollViewDragItem*> copies;
    for (ScrollViewDragItem* c : FindObjectsOfType<ScrollViewDragItem>()) copies.push_back(c);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetComponent<GameObjectInfo>()->valueName, "cap");
    // cap starts at x 0 and the pointer has gone 300 pixels, so the copy stands at 300 / 100 = 3
    // world units.
    EXPECT_NEAR(copies[0]->transform()->position().x, 3, 1e-3);  // follows the pointer
    s.t.PointerUp();
    s.t.StepFrames(3);
    const std::string name = copies[0]->gameObject()->name;
    EXPECT_EQ(s.receiver->log, (std::vector<std::string>{"start " + name, "end " + name}));
    EXPECT_NEAR(copies[0]->transform()->position().x, 3, 1e-3);  // stays where it was let go
}

// Destroying c leaves three live copies. Clearing z matches none of them; clearing a removes two
// and leaves b, which is copies[1]. Nothing here adds the copies to ActiveScrollViewDragItems, so
// the counts also depend on the items entering themselves.
TEST(ScrollViewDragItem, ClearGroupDestroysOneGroupAndForgetsCopiesThatAreGone) {
    TestEngine t;
    // The list is static and outlives the engine of a test, so entries left by an earlier test in
    // the same process would spoil the counts.
    ScrollViewDragItem::ActiveScrollViewDragItems.clear();
    std::vector<ScrollViewDragItem*> copies;
    t.Build([&] {
        for (const char* group : {"a", "b", "a", "c"}) {
            auto* c = GameObject::CreateUI(std::string("Copy ") + group)->AddComponent<ScrollViewDragItem>();
            c->groupId = group;
            copies.push_back(c);
        }
    });
    t.Step();
    Destroy(copies[3]->gameObject());
    t.Step();
    ScrollViewDragItem::ClearGroup("z");
    EXPECT_EQ(ScrollViewDragItem::ActiveScrollViewDragItems.size(), 3u);
    ScrollViewDragItem::ClearGroup("a");
    t.Step();
    ASSERT_EQ(ScrollViewDragItem::ActiveScrollViewDragItems.size(), 1u);
    EXPECT_EQ(ScrollViewDragItem::ActiveScrollViewDragItems[0].Get(), copies[1]);
}

namespace {

// The dress-up list over the scene's entries, prepared as DragBtn sources aimed at the figure.
struct DressList : DressScene {
    ScrollViewWithDressUpBtn* dress = nullptr;
    Button *left = nullptr, *right = nullptr;
    GameObject* finish = nullptr;
    GameObject* mirror = nullptr;
    int finishes = 0;
    std::vector<std::string> changes;

    // withFinish = false leaves the list without a finish button and finish null; twoTriggers
    // makes the mirror a second target after the figure.
    explicit DressList(bool withFinish = true, bool twoTriggers = false)
        : DressScene([withFinish](DressScene& d) {
              d.listObj->AddComponent<SampleScrollView2>();
              auto* list = d.listObj->AddComponent<ScrollViewWithDressUpBtn>();
              auto* prep = d.listObj->AddComponent<ScrollViewWithDragCreateBtn>();
              // The target is left null here, yet a test below finds each entry's click message
              // aimed at the list object, so the preparation has to fill it in.
              prep->clickMsg = MyMessage(nullptr, "ChangeDisplay", "", nullptr);
              for (GameObject* e : d.entries) prep->InitItem(e);
              list->leftBtn = MakeImage("Left", d.canvas->transform(), {-300, 0}, {50, 50})->gameObject()->AddComponent<Button>();
              list->rightBtn = MakeImage("Right", d.canvas->transform(), {-300, -100}, {50, 50})->gameObject()->AddComponent<Button>();
              if (withFinish) {
                  GameObject* finish = MakeImage("Finish", d.canvas->transform(), {-600, 300}, {100, 100})->gameObject();
                  finish->AddComponent<ViewItemDisplay>();
                  list->finishBtn = finish->transform();
              }
              GameObject* mirror = GameObject::CreateUI("Mirror", d.canvas->transform());
              mirror->AddComponent<ChangeDisplayManager>();
              for (GameObject* e : d.entries) GameObject::CreateUI(e->name, mirror->transform());
          }) {
        // Read back from the component instead of being set in the lambda above: these members get
        // their default values after the base constructor has finished, which would overwrite
        // pointers stored earlier.
        dress = listObj->GetComponent<ScrollViewWithDressUpBtn>();
        left = dress->leftBtn.Get();
        right = dress->rightBtn.Get();
        finish = dress->finishBtn.Get() ? dress->finishBtn.Get()->gameObject() : nullptr;
        mirror = canvas->transform()->Find("Mirror")->gameObject();
        // The order matters: clicks are dealt out in it, so the figure takes the first click and
        // the mirror, if present, the second.
        std::vector<GameObject*> triggers{figure->gameObject()};
        if (twoTriggers) triggers.push_back(mirror);
        dress->ChangeTriggerGameObject(triggers);
        dress->finEvent.AddListener([this] { ++finishes; });
        dress->valueChangeEvent.AddListener([this](GameObject* g) { changes.push_back(g ? g->name : "-"); });
        t.Step();
    }
};

}  // namespace

// The figure is centred at x 600 and 300 wide, so it begins at 450. Moving 20 pixels a step, the
// pointer passes that edge on step 23, at 460. The piece changes and the DragBtn disappears while
// the pointer is still down.
TEST(ScrollViewWithDressUpBtn, ADroppedCopyDressesTheFigureWithItsPiece) {
    DressList s;
    EXPECT_EQ(s.figure->GetActiveName(), "hat");
    s.Pull(2, {600, 0}, 30);  // "bow" carried onto the figure while held
    EXPECT_EQ(s.figure->GetActiveName(), "bow");
    EXPECT_EQ(s.dress->GetActiveName(), "bow");
    EXPECT_TRUE(FindObjectsOfType<DragBtn>().empty());  // handed over and gone
    s.t.PointerUp();
    EXPECT_EQ(s.t.LogCount("play sound:换装小件"), 1u);
    s.Pull(3, {600, 0}, 10);
    s.t.PointerUp();
    EXPECT_EQ(s.figure->GetActiveName(), "tie");
    EXPECT_EQ(s.t.LogCount("play sound:换装小件"), 2u);
}

// With two targets the clicks go figure, mirror, figure. The figure's cap is therefore replaced by
// tie, while the mirror keeps bow. The finish button, hidden at the start, is showing by the end.
TEST(ScrollViewWithDressUpBtn, ClicksTakeTheTriggersInTurnAndShowTheFinishButton) {
    DressList s(true, true);
    auto* mirror = s.mirror->GetComponent<ChangeDisplayManager>();
    EXPECT_FALSE(s.finish->GetComponent<ViewItemDisplay>()->isShowing());
    for (GameObject* e : s.entries) EXPECT_EQ(e->GetComponent<ButtonWithEvent>()->clickMsg.TargetGO.Get(), s.listObj);
    s.t.Click(s.EntryScreen(1));  // cap: the figure
    s.t.Step();
    s.t.Click(s.EntryScreen(2));  // bow: the mirror
    s.t.Step();
    s.t.Click(s.EntryScreen(3));  // tie: the figure again
    s.t.Step();
    EXPECT_EQ(s.changes, (std::vector<std::string>{"cap", "bow", "tie"}));
    EXPECT_EQ(s.figure->GetActiveName(), "tie");
    EXPECT_EQ(mirror->GetActiveName(), "bow");
    EXPECT_TRUE(s.finish->GetComponent<ViewItemDisplay>()->isShowing());
}

// A Play allows one finish: the first finishBtnClick raises finEvent and sends finMsg, the second
// does nothing, and another Play allows one more. The total goes to 1, then to 2.
TEST(ScrollViewWithDressUpBtn, TheFinishPressCountsOncePerPlay) {
    {
        DressList s;
        s.dress->finMsg = MyMessage(s.receiver->gameObject(), "Ended", "", nullptr);
        s.dress->Play();
        s.dress->finishBtnClick();
        s.dress->finishBtnClick();
        EXPECT_EQ(s.finishes, 1);
        EXPECT_EQ(s.receiver->log.size(), 1u);  // one finMsg
        s.dress->Play();
        s.dress->Play();  // the press listener is wired once
        // Goes through the pointer component instead of calling finishBtnClick. The fixture puts
        // no PointerDown on the button, so the list has to have added it by now.
        s.finish->GetComponent<PointerDown>()->trigger.Invoke();
        EXPECT_EQ(s.finishes, 2);
    }

    DressList bare(false);
    bare.dress->Play();
    bare.t.Click(bare.EntryScreen(0));
    bare.t.Step();
    EXPECT_EQ(bare.changes.size(), 1u);
    EXPECT_EQ(bare.t.LogCount("no finishBtn"), 1u);
}

// For this list 0 is the left end and 1 the right. Near an end only the button that leads away
// from it stays visible; in the middle both do.
TEST(ScrollViewWithDressUpBtn, ScrollButtonsShowWhereTheyCanMoveAndScrollsLastTheirTime) {
    DressList s;
    struct Row {
        float value;
        bool left, right;
    };
    for (Row r : {Row{0.96f, true, false}, Row{0.04f, false, true}, Row{0.5f, true, true}}) {
        SCOPED_TRACE(r.value);
        s.dress->ScrollbarValueChange(r.value);
        EXPECT_EQ(s.left->gameObject()->activeSelf(), r.left);
        EXPECT_EQ(s.right->gameObject()->activeSelf(), r.right);
    }
    s.dress->ToLeftImmediate();
    s.t.Advance(0.15f);
    EXPECT_NEAR(s.bar->value(), 0, 1e-3);
    s.dress->ToRight();
    // ToRight must run on the normal 0.5 s even straight after the short scroll. Half of that,
    // 0.25 s, puts the bar near 0.5, and 0.55 s in all is past the end.
    EXPECT_FLOAT_EQ(s.dress->Down2TopDuration, 0.5f);
    s.t.Advance(0.25f);
    EXPECT_NEAR(s.bar->value(), 0.5f, 0.05f);
    s.t.Advance(0.3f);
    EXPECT_NEAR(s.bar->value(), 1, 1e-3);
    EXPECT_FALSE(s.right->gameObject()->activeSelf());
}

// The menu's arrays run in parallel: index i names a button, its selected and unselected marks and
// its panel. Choosing 1 returns index 0 to its unselected look; an index that fits no entry, such
// as 5, leaves everything unselected.
TEST(LinkMenuCtrl, AButtonOpensItsPanelAndAnIndexOutsideHidesThemAll) {
    TestEngine t;
    LinkMenuCtrl* menu = nullptr;
    std::vector<GameObject*> selected, unselected;
    std::vector<ViewItemDisplay*> panels;
    t.Build([&] {
        GameObject* canvas = MakeCanvas();
        GameObject* g = GameObject::CreateUI("Menu", canvas->transform());
        menu = g->AddComponent<LinkMenuCtrl>();
        for (int i = 0; i < 2; ++i) {
            menu->class1Items.emplace_back(MakeImage("Btn", g->transform(), {-200.0f + 400 * i, 400}, {100, 100})->gameObject()->AddComponent<Button>());
            selected.push_back(GameObject::CreateUI("On", g->transform()));
            unselected.push_back(GameObject::CreateUI("Off", g->transform()));
            menu->class1ItemSelecteds.emplace_back(selected.back()->transform());
            menu->class1ItemUnSelecteds.emplace_back(unselected.back()->transform());
            GameObject* panel = GameObject::CreateUI("Panel", g->transform());
            panels.push_back(panel->AddComponent<ViewItemDisplay>());
            menu->class2Items.emplace_back(panels.back());
        }
    });
    t.Step();
    t.Click({960 + 200, 540 + 400});  // the second button
    EXPECT_TRUE(selected[1]->activeSelf());
    EXPECT_FALSE(selected[0]->activeSelf());
    EXPECT_TRUE(unselected[0]->activeSelf());
    EXPECT_FALSE(unselected[1]->activeSelf());
    t.Advance(1);
    EXPECT_TRUE(panels[1]->isShowing());
    EXPECT_FALSE(panels[0]->isShowing());
    menu->BtnClick(5);
    t.Advance(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(selected[static_cast<size_t>(i)]->activeSelf());
        EXPECT_TRUE(unselected[static_cast<size_t>(i)]->activeSelf());
        EXPECT_FALSE(panels[static_cast<size_t>(i)]->isShowing());
    }
    // Unequal arrays: one line, and every read is checked.
    menu->class1ItemSelecteds.pop_back();
    // The lengths are now two buttons, one selected mark, two unselected marks and one panel, so
    // index 1 exists in only half of the arrays.
    menu->class2Items.pop_back();
    menu->BtnClick(1);
    menu->BtnClick(1);
    EXPECT_TRUE(unselected[0]->activeSelf());
    EXPECT_EQ(t.LogCount("LinkMenuCtrl: arrays of unequal length"), 1u);
}

namespace {
// The list template the builder copies: a vertical scroll view whose viewport's first child is the
// content, with a vertical scrollbar and a SampleScrollView on its root.
GameObject* BuildEmptyList() {
    GameObject* root = GameObject::CreateUI("SampleScrollViewEmpty");
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* viewport = GameObject::CreateUI("Viewport", root->transform());
    scroll->viewport = Rt(viewport);
    scroll->content = Rt(GameObject::CreateUI("Content", viewport->transform()));
    scroll->SetVerticalScrollbar(GameObject::CreateUI("Bar", root->transform())->AddComponent<Scrollbar>());
    root->AddComponent<SampleScrollView>();
    return root;
}
}  // namespace

// Three loose 80 x 60 images and a 300 x 600 background go in. Out comes a list whose content
// holds one ButtonPack per image, each with the item and, inside the item, a template named
// Prefab.
TEST(SampleScrollViewCreater, WrapsLooseItemsIntoAListOfDragSources) {
    TestEngine t;
    Engine::Get().RegisterResource(SampleScrollViewCreater::kListTemplate, BuildEmptyList);
    SampleScrollViewCreater* builder = nullptr;
    t.Build([&] {
        GameObject* canvas = MakeCanvas();
        GameObject* g = GameObject::CreateUI("Builder", canvas->transform());
        for (const char* n : {"a", "b", "c"}) MakeImage(n, g->transform(), {0, 0}, {80, 60});
        builder = g->AddComponent<SampleScrollViewCreater>();
        builder->BG = Rt(MakeImage("BG", canvas->transform(), {0, 0}, {300, 600})->gameObject());
        builder->castLayerMask.value = 8;
        builder->itemComponentNames = {"SampleScrollViewButton", ""};
        builder->prefabComponentNames = {"GameObjectInfo"};
    });
    builder->EditorInit();
    EXPECT_EQ(builder->transform()->Find("ItemsParent"), nullptr);
    EXPECT_EQ(builder->BG.Get()->parent(), builder->transform());  // a copy of the background, first child
    EXPECT_EQ(builder->BG.Get()->GetSiblingIndex(), 0);
    SampleScrollView* list = builder->sampleScrollView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gameObject()->name, "SampleScrollView");
    // The list takes the background's full width of 300 but 510 of its 600 in height; three items
    // then share 510 / 3 = 170 each.
    EXPECT_EQ(Rt(list->gameObject())->sizeDelta(), (Vector2{300, 510}));
    EXPECT_FLOAT_EQ(list->btnWidth, 300);
    EXPECT_FLOAT_EQ(list->btnHeight, 170);  // the list's height shared by three items beats 60
    EXPECT_EQ(list->dataParent.Get(), nullptr);
    Transform* box = list->content();
    ASSERT_EQ(box->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Transform* pack = box->GetChild(i);
        EXPECT_EQ(pack->gameObject()->name, "ButtonPack");
        GameObject* item = pack->GetChild(0)->gameObject();
        EXPECT_NE(item->GetComponent<DragBtnCreater>(), nullptr);
        EXPECT_NE(item->GetComponent<DragDirectionCheckBtn>(), nullptr);
        EXPECT_NE(item->GetComponent<SampleScrollViewButton>(), nullptr);
        GameObject* copy = item->transform()->Find("Prefab")->gameObject();
        EXPECT_EQ(copy->GetComponent<DragBtn>()->myTriggerCheck.castLayerMask.value, 8);
        // The template sits inside the item but must lack the item's own source and button
        // components; otherwise a pulled copy would act as another list entry.
        EXPECT_EQ(copy->GetComponent<DragBtnCreater>(), nullptr);
        EXPECT_EQ(copy->GetComponent<DragDirectionCheckBtn>(), nullptr);
        EXPECT_EQ(copy->GetComponent<SampleScrollViewButton>(), nullptr);
        EXPECT_NE(copy->GetComponent<GameObjectInfo>(), nullptr);
    }
    builder->EditorInit();  // again: each item keeps one template
    // Prefab is the item's only child, so a count of 2 would mean that the second run added
    // another template. box was fetched before that run, so the list itself must also have been
    // kept.
    EXPECT_EQ(box->GetChild(0)->GetChild(0)->childCount(), 1);
}
