// Entries of scroll lists that serve two gestures: the direction judge, the drag copies and their
// registry, the transparent proxy over a real drag item and the step switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "interaction/drag/DragItem.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "interaction/scrolldrag/DragBtnSwitch.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "interaction/scrolldrag/DragItemWithScrollRect.h"
#include "interaction/scrolldrag/DragItemWithScrollRectCreater.h"
#include "interaction/triggers/TriggerActivation.h"
#include "tests/interaction/DragFixture.h"
#include "ui/lists/ScrollLists.h"
#include "ui/steps/UIInteractiveItem.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

// A 400 x 400 list at the screen centre over a 400 x 1200 content (a vertical list; `vertical` false
// turns it into a horizontal one over 1200 x 400), with entries of 100 x 100 at canvas y 100, 0, -100.
struct ListScene : DragScene {
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<GameObject*> entries;

    // `entry` runs for each entry while the tree is being built, when the list and its content are
    // already its parents, so it can reach the list from the entry. `before` runs ahead of the
    // build and suits things that must exist when the components start, such as registered
    // resources.
    explicit ListScene(const std::function<void(GameObject* entry)>& entry = {}, bool vertical = true,
                       const std::function<void()>& before = {}) {
        DragBtn::ActiveDragBtns.clear();  // the registry outlives the engines of earlier tests
        if (before) before();
        t.Build([&] {
            GameObject* view = Node("List", {0, 0});
            Rect(view->transform())->SetSizeDelta({400, 400});
            view->AddComponent<Image>();
            list = view->AddComponent<ScrollRect>();
            list->vertical = vertical;
            list->horizontal = !vertical;
            // Without inertia the content stops with the pointer, so its position can be compared
            // exactly after a drag.
            list->inertia = false;
            GameObject* box = Node("Content", {0, 0}, view->transform());
            content = Rect(box->transform());
            content->SetSizeDelta(vertical ? Vector2{400, 1200} : Vector2{1200, 400});
            list->content = content;
            for (int i = 0; i < 3; ++i) {
                GameObject* e = Node("Entry" + std::to_string(i), {0, 100.0f - 100.0f * static_cast<float>(i)}, box->transform());
                Rect(e->transform())->SetSizeDelta({100, 100});
                e->AddComponent<Image>();
                entries.push_back(e);
                if (entry) entry(e);
            }
        });
        t.Step();
    }
    Vector2 EntryScreen(int i) { return ScreenOf(entries[static_cast<size_t>(i)]->transform()); }
    // Moves the held pointer by `by` screen pixels from where it is, in `steps` frames.
    void MoveBy(Vector2 by, int steps = 1) {
        // The start is read once and each move is computed from it, so the last step lands exactly
        // on from + by with no summed rounding. A `by` of zero keeps the pointer in place and just
        // lets a frame pass.
        const Vector3 from = Input::mousePosition();
        for (int i = 1; i <= steps; ++i)
            Move({from.x + by.x * static_cast<float>(i) / steps, from.y + by.y * static_cast<float>(i) / steps});
    }
    // Inactive objects are not found, so a hidden template that carries a DragBtn itself is not
    // counted among the copies.
    std::vector<DragBtn*> Copies() { return FindObjectsOfType<DragBtn>(); }
};

// An entry template: a "prefab" child with an image, which a creator takes as its template.
void WithTemplate(GameObject* entry) {
    // The creator looks for a child of this name and hides it, so the child is made before the
    // creator is added.
    GameObject* tpl = GameObject::CreateUI("prefab", entry->transform());
    static_cast<RectTransform*>(tpl->transform())->SetSizeDelta({100, 100});
    tpl->AddComponent<Image>();
    entry->AddComponent<DragBtnCreater>();
}

}  // namespace

// A press is judged once, when the pointer is far enough from where it went down but not beyond
// 100 px. With firstHorizontal a sideways pull must be nearly straight: (30, -2) passes and (30,
// -10) does not, and that refusal uses up the judgement, so the later move to (30, 50) raises
// nothing. Without the flag (30, -10) counts as horizontal. In the last row 150 px is left open
// and the way back to 60 px decides.
TEST(DragDirectionCheckBtn, JudgesEachPressOnceAndTheReleaseRestoresTheList) {
    struct Row {
        const char* what;
        Vector2 first, second;  // pointer moves from the press, one frame each
        bool firstHorizontal;
        int horizontal, vertical;
    };
    const Row rows[] = {
        {"30 sideways, 2 down: horizontal", {30, -2}, {10, 60}, true, 1, 0},
        {"30 sideways, 10 down: nothing, never again", {30, -10}, {0, 60}, true, 0, 0},
        {"30 sideways, 10 down without firstHorizontal", {30, -10}, {0, 60}, false, 1, 0},
        {"mostly down: vertical", {2, -30}, {60, 0}, true, 0, 1},
        {"20 px: no decision", {20, 0}, {0, 0}, true, 0, 0},
        {"past 100 px waits, judged once back within", {150, 0}, {-90, 0}, true, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ListScene s([](GameObject* e) { e->AddComponent<DragDirectionCheckBtn>(); });
        auto* check = s.entries[1]->GetComponent<DragDirectionCheckBtn>();
        check->firstHorizontal = r.firstHorizontal;
        // The checked axes are taken from the list around the entry, here a vertical one. They say
        // which axis of the list is switched off and restored, not which directions can be
        // reported.
        EXPECT_TRUE(check->checkVertical);
        EXPECT_FALSE(check->checkHorizontal);
        int horizontal = 0, vertical = 0;
        check->AddHorizontalListener([&] { ++horizontal; });
        check->AddVerticalListener([&] { ++vertical; });
        s.Press(s.EntryScreen(1));
        s.MoveBy(r.first);
        s.MoveBy(r.second);
        // One more frame without movement, so that a late or repeated decision would show up in
        // the counts.
        s.MoveBy({0, 0});
        EXPECT_EQ(horizontal, r.horizontal);
        EXPECT_EQ(vertical, r.vertical);
        EXPECT_EQ(s.list->vertical, r.horizontal == 0);  // a horizontal press stops the vertical list
        s.list->horizontal = false;
        s.Release();
        EXPECT_TRUE(s.list->vertical);
        EXPECT_FALSE(s.list->horizontal);  // not a checked axis: left alone
    }
}

// The copy passes through four stages: made at the pointer, held, gliding home for 0.5 s, then
// fading out until it is destroyed. It stays in ActiveDragBtns through all of them and leaves when
// it is gone.
TEST(DragBtnCreater, ASidewaysPullInAVerticalListMakesOneCopyThatGlidesHomeAndGoes) {
    ListScene s(WithTemplate);
    EXPECT_FALSE(s.entries[1]->transform()->Find("prefab")->gameObject()->activeSelf());
    const float contentY = s.content->position().y;
    s.Press(s.EntryScreen(1));
    // 100 px are one world unit and the entry's centre is at the origin, so the copy appears at x
    // = 0.3. That point, not the entry's centre, is the home it glides back to.
    s.MoveBy({30, 0});
    ASSERT_EQ(s.Copies().size(), 1u);
    DragBtn* copy = s.Copies()[0];
    const Vector3 made = copy->transform()->position();
    EXPECT_NEAR(made.x, 0.3f, 1e-3);  // at the pointer
    EXPECT_NEAR(made.y, 0, 1e-3);
    s.MoveBy({200, -150}, 10);  // the copy follows; the list does not scroll
    EXPECT_EQ(s.Copies().size(), 1u);
    EXPECT_NEAR(copy->transform()->position().x, 2.3f, 1e-3);
    EXPECT_NEAR(copy->transform()->position().y, -1.5f, 1e-3);
    // The pull included 1.5 units along the list. The content stayed put because the sideways
    // judgement had switched the list's vertical axis off for the rest of the press.
    EXPECT_NEAR(s.content->position().y, contentY, 1e-3);
    EXPECT_EQ(DragBtn::ActiveDragBtns.size(), 1u);

    s.Release();
    EXPECT_TRUE(s.list->vertical);
    // A Ref turns empty when its object is destroyed, so it can be asked later whether the copy
    // still exists; the raw pointer would be left dangling.
    Ref<DragBtn> held(copy);
    s.t.Advance(0.25f);
    s.Press(DragScene::ScreenOf(copy->transform()));  // no pick-up while it glides
    s.MoveBy({0, 50}, 3);
    s.Release();  // 0.33 s after the first release
    // This lands about 0.53 s after the first release: the glide is over and the fade has just
    // begun, hence an alpha strictly between 0 and 1. Another 0.2 s is past the end of the fade.
    s.t.Advance(0.2f);
    ASSERT_TRUE(held.Get());
    EXPECT_NEAR(copy->transform()->position().x, made.x, 1e-3);  // home after 0.5 s, now fading
    EXPECT_NEAR(copy->transform()->position().y, made.y, 1e-3);
    EXPECT_LT(copy->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_GT(copy->GetComponent<CanvasGroup>()->alpha(), 0);
    EXPECT_EQ(DragBtn::ActiveDragBtns.size(), 1u);
    s.t.Advance(0.2f);
    EXPECT_FALSE(held.Get());
    EXPECT_TRUE(s.Copies().empty());
    EXPECT_TRUE(DragBtn::ActiveDragBtns.empty());

    // A vertical pull only scrolls: no copy.
    s.Press(s.EntryScreen(1));
    s.MoveBy({0, 60}, 3);
    s.Release();
    EXPECT_TRUE(s.Copies().empty());
}

// A copy is made by a pull across a list that scrolls in one direction. A list that scrolls both
// ways still gives one on a sideways pull, and in the list that scrolls neither way a pull up
// gives none.
TEST(DragBtnCreater, ListenersFollowTheListsAxes) {
    struct Row {
        const char* what;
        bool vertical, horizontal;
        Vector2 pull;
        bool copies;
    };
    for (Row r : {Row{"vertical list, sideways", true, false, {40, 0}, true}, Row{"vertical list, along", true, false, {0, 40}, false},
                  Row{"horizontal list, along", false, true, {40, 0}, false}, Row{"horizontal list, across", false, true, {0, 40}, true},
                  Row{"two-way list, sideways", true, true, {40, 0}, true}, Row{"fixed list, across", false, false, {0, 40}, false}}) {
        SCOPED_TRACE(r.what);
        ListScene s([&](GameObject* e) {
            WithTemplate(e);
            auto* list = e->GetComponentInParent<ScrollRect>(true);
            // The axes are set while the scene is built, before the frame in which the components
            // start, because the creator picks its listeners from them at that point.
            list->vertical = r.vertical;
            list->horizontal = r.horizontal;
        });
        s.Press(s.EntryScreen(1));
        s.MoveBy(r.pull);
        EXPECT_EQ(s.Copies().size(), r.copies ? 1u : 0u);
        s.Release();
    }
}

// The template carries the DragBtn with its targets, so a copy starts out with the same target
// list. On reaching the target while still held, the copy is passed to the target's OnTrigger,
// then destroyed and taken out of the registry without waiting for the release.
TEST(DragBtn, AHeldCopyHandsItselfToTheFirstTargetItReaches) {
    GameObject* target = nullptr;
    ListScene s([&](GameObject* e) {
        WithTemplate(e);
        // The callback runs for all three entries, but they share one target. It is placed three
        // levels up, beside the list, so it neither scrolls nor belongs to the content.
        if (!target) {
            target = GameObject::CreateUI("Target", e->transform()->parent()->parent()->parent());
            static_cast<RectTransform*>(target->transform())->SetAnchoredPosition({600, 0});
            static_cast<RectTransform*>(target->transform())->SetSizeDelta({200, 200});
            target->AddComponent<Image>();
            target->AddComponent<TriggerActivation>();
        }
        e->transform()->Find("prefab")->gameObject()->AddComponent<DragBtn>()->myTriggerCheck.targetTriggers = {target};
    });
    std::vector<GameObject*> received;
    s.Press(s.EntryScreen(1));
    s.MoveBy({30, 0});
    ASSERT_EQ(s.Copies().size(), 1u);
    GameObject* copy = s.Copies()[0]->gameObject();  // compared by address only: the copy is gone once handed over
    target->GetComponent<TriggerActivation>()->OnTrigger.AddListener([&](Vector3, GameObject* g) { received.push_back(g); });
    // The target covers canvas x 500 to 700. Moves of 26.5 px from x = 30 bring the pointer to
    // 480.5 after 17 and to 507 after 18, so the drag goes on for two more moves after the target
    // is entered, and those must not hand anything over again.
    s.MoveBy({530, 0}, 20);  // into the target while held
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], copy);
    EXPECT_TRUE(s.t.LogContains("todo: changeItem"));
    EXPECT_TRUE(s.Copies().empty());
    EXPECT_TRUE(DragBtn::ActiveDragBtns.empty());
    s.Release();
}

TEST(DragBtn, ClearGroupDestroysOneGroupAndForgetsCopiesThatAreGone) {
    DragScene s;
    // This scene is not a ListScene, whose constructor empties the registry, so copies left from
    // earlier engines are dropped here before the counts are taken.
    DragBtn::ActiveDragBtns.clear();
    std::vector<DragBtn*> copies;
    s.t.Build([&] {
        for (const char* group : {"a", "b", "a", "c"}) {
            auto* b = s.Node(std::string("Copy ") + group, {0, 0})->AddComponent<DragBtn>();
            b->groupId = group;
            copies.push_back(b);
        }
    });
    s.t.Step();
    ASSERT_EQ(DragBtn::ActiveDragBtns.size(), 4u);
    Destroy(copies[3]->gameObject());
    // Destruction takes effect at the end of the frame. The step makes the fourth copy really
    // gone, while its entry stays in the registry until the next ClearGroup sweeps it out,
    // whatever group that call names.
    s.t.Step();
    DragBtn::ClearGroup("z");  // no copy of that group: only the gone one is forgotten
    EXPECT_EQ(DragBtn::ActiveDragBtns.size(), 3u);
    DragBtn::ClearGroup("a");
    s.t.Step();
    ASSERT_EQ(DragBtn::ActiveDragBtns.size(), 1u);
    // Of a, b, a, c the c was swept out and both a copies were destroyed, so the one left must be
    // b.
    EXPECT_EQ(DragBtn::ActiveDragBtns[0].Get(), copies[1]);
    EXPECT_EQ(FindObjectsOfType<DragBtn>().size(), 1u);
}

namespace {

// The transparent proxy template, as the game registers it.
GameObject* BuildProxy() {
    GameObject* g = GameObject::CreateUI(DragItemWithScrollRectCreater::kProxyTemplate);
    // The clear colour leaves the image invisible, but as a graphic it can still be hit by the
    // pointer, which is how the proxy receives presses meant for the item beneath it.
    g->AddComponent<Image>()->SetColor(Color::clear());
    auto* item = g->AddComponent<DragItem>();
    item->AutoPlay = true;
    item->playForever = true;
    g->AddComponent<DragItemWithScrollRect>();
    return g;
}

// A vertical list whose middle entry holds a real drag item (at the entry's centre) with a proxy.
struct ProxyScene : ListScene {
    DragItem* real = nullptr;
    DragItemWithScrollRect* proxy = nullptr;
    int clicks = 0;
    int dragStarts = 0;

    // The base constructor builds the scene and steps it before this class's members are
    // initialised. The callback given to it therefore captures nothing and stores nothing in them;
    // the objects are looked up in the body afterwards. The proxy template goes in through
    // `before`, since the creator needs it as soon as it starts.
    ProxyScene()
        : ListScene([](GameObject* e) {
              if (e->name != "Entry1") return;
              GameObject* g = GameObject::CreateUI("Real", e->transform());
              static_cast<RectTransform*>(g->transform())->SetSizeDelta({100, 100});
              g->AddComponent<Image>();
              g->AddComponent<DragItem>();
              g->AddComponent<DragItemWithScrollRectCreater>()->isAutoInit = true;
          },
                    true, [] { Engine::Get().RegisterResource(DragItemWithScrollRectCreater::kProxyTemplate, BuildProxy); }) {
        real = entries[1]->GetComponentInChildren<DragItem>();
        t.Step();
        proxy = FindObjectOfType<DragItemWithScrollRect>();
        real->clickEvent.AddListener([this] { ++clicks; });
        real->GetComponent<DragItemWithScrollRectCreater>()->dragStartEvent.AddListener([this] { ++dragStarts; });
        t.Step();
    }
};

}  // namespace

// The proxy first scrolls the list for every pull. Once the pull across the list is large enough
// and outweighs the part along it, the real item is picked up in its place.
TEST(DragItemWithScrollRect, ScrollsAlongTheListAndHandsOverAcrossIt) {
    struct Row {
        const char* what;
        Vector2 pull;  // world units
        bool handsOver;
    };
    for (Row r : {Row{"1.5 across, 0.5 along: hands over", {1.5f, -0.5f}, true}, Row{"0.5 across, 1.5 along: scrolls", {0.5f, -1.5f}, false}}) {
        SCOPED_TRACE(r.what);
        ProxyScene s;
        ASSERT_NE(s.proxy, nullptr);
        EXPECT_EQ(s.proxy->activationDragItem.Get(), s.real);
        EXPECT_FLOAT_EQ(s.proxy->GetComponent<CanvasGroup>()->alpha(), 0);
        const float contentY = s.content->position().y;
        s.Press(s.EntryScreen(1));
        // dragStartEvent belongs to the press, before any direction is known, so it is also raised
        // for a pull that ends up scrolling.
        EXPECT_EQ(s.dragStarts, 1);
        // Ten moves turn the pull of 1.5 by -0.5 into 0.15 across and 0.05 along per frame. The
        // hand-over comes at the seventh, 1.05 and 0.35, and the tolerance of 0.06 below allows
        // for one move more or less.
        s.MoveBy({r.pull.x * 100, r.pull.y * 100}, 10);
        s.t.Step();
        EXPECT_EQ(s.real->isPickUp(), r.handsOver);
        if (r.handsOver) {
            // The list followed only until the hand-over, at 1.05 across and 0.35 along.
            EXPECT_NEAR(s.content->position().y - contentY, -0.35f, 0.06f);
            // The item does not trail by the distance covered before the hand-over; it sits under
            // the pointer at the full 1.5.
            EXPECT_NEAR(s.real->transform()->position().x, r.pull.x, 1e-3);
        } else {
            EXPECT_NEAR(s.content->position().y - contentY, r.pull.y, 1e-3);  // the proxy's rule alone
        }
        s.Release();
    }
}

TEST(DragItemWithScrollRect, AShortTapClicksTheRealItem) {
    struct Row {
        float held;
        int clicks;
    };
    for (Row r : {Row{0.2f, 1}, Row{0.3f, 0}}) {
        SCOPED_TRACE(r.held);
        ProxyScene s;
        s.proxy->isCanClick = true;
        s.Press(s.EntryScreen(1));
        s.MoveBy({10, 0});
        // The two frames taken off are those spent by the pointer calls around this wait, so the
        // whole hold comes to r.held.
        s.t.Advance(r.held - 2 * TestEngine::kFrame);
        s.Release();
        EXPECT_EQ(s.clicks, r.clicks);
        EXPECT_FALSE(s.real->isPickUp());
        // After the release the proxy is the last sibling again. Later siblings are drawn on top
        // and hit first, so the next press reaches the proxy rather than the item below.
        EXPECT_EQ(s.proxy->transform()->GetSiblingIndex(), s.proxy->transform()->parent()->childCount() - 1);
    }
}

// In a vertical list the switch waits for a horizontal pull, leaving vertical ones to scrolling.
// The pull marks it as clicked and starts the sequence, and the release clears the click.
TEST(DragBtnSwitch, APullOutOfTheListStartsItsSequenceAndTheReleaseEndsTheClick) {
    ListScene s([](GameObject* e) {
        if (e->name != "Entry1") return;
        auto* sw = e->AddComponent<DragBtnSwitch>();
        sw->InteractiveItem = e;
    });
    auto* sw = s.entries[1]->GetComponent<DragBtnSwitch>();
    UIInteractiveManager* seq = nullptr;
    s.t.Build([&] {
        GameObject* g = GameObject::CreateUI("Sequence");
        seq = g->AddComponent<UIInteractiveManager>();
        GameObject* step = GameObject::CreateUI("Step", g->transform());
        step->AddComponent<UIInteractiveItem>();
    });
    s.t.Step();
    sw->manager = seq;
    sw->Init();
    EXPECT_TRUE(sw->isHorizontalCheck);
    // SetEnable attaches the listener that Init has chosen; until then a pull does not reach the
    // switch.
    sw->SetEnable(true);
    s.Press(s.EntryScreen(1));
    s.MoveBy({40, 0});
    EXPECT_TRUE(sw->isClicked());
    EXPECT_TRUE(seq->isPlaying());
    s.t.Step();
    EXPECT_FLOAT_EQ(s.entries[1]->GetComponent<CanvasGroup>()->alpha(), 0);  // hidden while its sequence plays
    s.Release();
    EXPECT_FALSE(sw->isClicked());
}

// With no list around it the judge has no axis to switch off, so both flags are false, yet it
// still reports directions: 40 px straight up raises the vertical event. The switch has no
// scrolling to keep clear of and falls back to the plain press.
TEST(ScrollDragOutsideAList, TheJudgeStillFiresAndTheSwitchStartsOnAPress) {
    DragScene s;
    GameObject* free = nullptr;
    UIInteractiveManager* seq = nullptr;
    s.t.Build([&] {
        free = s.Node("Free", {0, 0});
        DragScene::Rect(free->transform())->SetSizeDelta({100, 100});
        free->AddComponent<Image>();
        free->AddComponent<DragDirectionCheckBtn>();
        auto* sw = free->AddComponent<DragBtnSwitch>();
        sw->InteractiveItem = free;
        GameObject* g = GameObject::CreateUI("Sequence");
        seq = g->AddComponent<UIInteractiveManager>();
        GameObject::CreateUI("Step", g->transform())->AddComponent<UIInteractiveItem>();
    });
    s.t.Step();
    auto* check = free->GetComponent<DragDirectionCheckBtn>();
    EXPECT_FALSE(check->checkVertical);
    EXPECT_FALSE(check->checkHorizontal);
    int vertical = 0;
    check->AddVerticalListener([&] { ++vertical; });
    auto* sw = free->GetComponent<DragBtnSwitch>();
    sw->manager = seq;
    sw->Init();
    EXPECT_TRUE(sw->isPointCheck);
    sw->SetEnable(true);
    s.Press(DragScene::Screen(0, 0));  // a press is enough outside a list
    EXPECT_TRUE(sw->isClicked());
    EXPECT_TRUE(seq->isPlaying());
    s.Move({960, 540 + 40});
    EXPECT_EQ(vertical, 1);
    s.Release();
    EXPECT_FALSE(sw->isClicked());
    sw->SetEnable(false);  // the listener goes with the step
    // The sequence is ended before the second press, so that a press without effect is due to the
    // removed listener and not to a sequence that is still running.
    seq->Finish();
    s.Press(DragScene::Screen(0, 0));
    EXPECT_FALSE(sw->isClicked());
    s.Release();
}

// A proxy also works inside a ScrollRectTableItem and takes over its content. When the page starts
// its own move, the proxy lets go of its drag and stops playing, so page and proxy do not both
// follow the same finger.
TEST(DragItemWithScrollRect, APageSwipeSendsTheHeldProxyHome) {
    DragScene s;
    Engine::Get().RegisterResource(DragItemWithScrollRectCreater::kProxyTemplate, BuildProxy);
    ScrollRectTableItem* page = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Page", {0, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({600, 400});
        g->AddComponent<Image>();
        page = g->AddComponent<ScrollRectTableItem>();
        GameObject* box = s.Node("PageContent", {0, 0}, g->transform());
        page->content = DragScene::Rect(box->transform());
        GameObject* real = s.Node("Real", {0, 0}, box->transform());
        DragScene::Rect(real->transform())->SetSizeDelta({100, 100});
        real->AddComponent<Image>();
        real->AddComponent<DragItem>();
        real->AddComponent<DragItemWithScrollRectCreater>()->isAutoInit = true;
    });
    s.t.Step();
    // As in ProxyScene, a second frame passes before the proxy is used: the creator makes it when
    // it starts, and the proxy then has its own start to run.
    s.t.Step();
    auto* proxy = FindObjectOfType<DragItemWithScrollRect>();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->content.Get(), page->content.Get());
    s.Press(DragScene::Screen(0, 0));
    s.Move(DragScene::Screen(0.3f, 0.2f));
    ASSERT_TRUE(proxy->GetComponent<DragItem>()->isPickUp());
    // MoveStart is called directly in place of a real swipe. The pointer is still down when the
    // checks run, so the drop can come only from this call and not from a release.
    page->MoveStart();
    EXPECT_FALSE(proxy->GetComponent<DragItem>()->isPickUp());
    EXPECT_FALSE(proxy->isPlaying());
    s.Release();
}
