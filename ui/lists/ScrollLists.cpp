/*
 * Turns pages, fills and sizes list cells and runs timed scrolls for the list widgets. In the
 * paged table currentIndex is the state the rest follows: a button or a swipe changes it, MoveTo
 * slides the content and sets the dots, then ChangeIndex tells the listeners and fades the
 * buttons. A page's own pull travels from onValueChanged through SaveValue and DragCheck to its
 * table. The sample lists store a start time when a timed scroll is asked for, and their Update
 * derives the scrollbar value from it through the shared TimedValue. In a vertical list, value 0
 * is the bottom and 1 the top.
 */
#include "ui/lists/ScrollLists.h"

#include <algorithm>

#include "DressUpSystem/DressUpDataItem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// Pages are placed in canvas units, so the scaler's reference width is preferred; the screen's
// pixel width serves only when no scaler is found above the component.
float ReferenceWidth(const engine::Component* c) {
    if (auto* scaler = c->gameObject()->GetComponentInParent<engine::CanvasScaler>(true))
        return scaler->referenceResolution().x;
    return static_cast<float>(engine::Screen::width());
}

// The timed scroll's value at `now`: linear from `from` to `to`, clamped; a duration of 0 is at its end.
float TimedValue(float from, float to, float start, float duration, float now) {
    // Keeps the division below from dividing by zero.
    if (duration <= 0) return to;
    // Example: from 0.2 to 1 over 0.5 s, 0.25 s after the start the share is 0.5 and the value
    // 0.6.
    return from + (to - from) * std::clamp((now - start) / duration, 0.0f, 1.0f);
}
}  // namespace

// ---- ScrollRectTable ----

void ScrollRectTable::Reflect(engine::TypeBuilder<ScrollRectTable>& t) {
    t.Method("Init", &ScrollRectTable::Init)
        .Method("MoveLeft", &ScrollRectTable::MoveLeft)
        .Method("MoveRight", &ScrollRectTable::MoveRight)
        .Method("MoveTo", &ScrollRectTable::MoveTo)
        .Method("ChangeIndex", &ScrollRectTable::ChangeIndex)
        .Method("IndexUpdate", &ScrollRectTable::IndexUpdate)
        .Method("ShowAllItem", &ScrollRectTable::ShowAllItem)
        .Method("ShowAllItemStandBy", &ScrollRectTable::ShowAllItemStandBy)
        .Method("EditorInit", &ScrollRectTable::EditorInit);
}

// Guard for the methods that need pages: on false the caller returns at once, and `what` names the
// skipped action in the log.
bool ScrollRectTable::HasPages(const char* what) {
    if (!items.empty() && content.Get()) return true;
    engine::Log::Warning(std::string("ScrollRectTable: no pages or content, ") + what + " skipped (" + gameObject()->name + ")");
    return false;
}

// Null for an index out of range, a page that no longer exists or one without a RectTransform, so
// callers test the result instead of the index.
engine::RectTransform* ScrollRectTable::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    ScrollRectTableItem* page = items[static_cast<size_t>(index)].Get();
    return page ? dynamic_cast<engine::RectTransform*>(page->transform()) : nullptr;
}

// A negative itemWidth, the default, means one reference width per page; zero and above are taken
// as the pitch itself.
float ScrollRectTable::PagePitch() const {
    return itemWidth < 0 ? ReferenceWidth(this) : static_cast<float>(itemWidth);
}

// Uses `items` as they stand and does not call Init, so the pages must have been gathered before.
// Without pages the buttons get no listeners either.
void ScrollRectTable::Start() {
    currentIndex = 0;
    if (!HasPages("start")) return;
    MoveTo();
    // The click handlers hold a Ref and test it when they run, because the table may be gone by
    // then.
    engine::Ref<ScrollRectTable> self(this);
    // The left button leads to the previous page, which is MoveRight here: the names give the
    // direction the content slides, not the direction of the index.
    if (engine::Button* b = leftBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [self] {
            if (ScrollRectTable* s = self.Get()) s->MoveRight();
        }));
    if (engine::Button* b = rightBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [self] {
            if (ScrollRectTable* s = self.Get()) s->MoveLeft();
        }));
    ChangeIndex();
}

// Brings the view, the content and the dots in line with currentIndex. It does not notify anyone;
// callers that changed the index follow it with ChangeIndex.
void ScrollRectTable::MoveTo() {
    if (!HasPages("MoveTo")) return;
    // An empty showZhuoZiIndexs leaves the view alone. Otherwise it is shown on the listed pages
    // and hidden on the others, and the isShowing tests keep Show and Hide from being repeated.
    if (ViewItemDisplay* view = zhuoZiView.Get(); view && !showZhuoZiIndexs.empty()) {
        const bool wanted = std::find(showZhuoZiIndexs.begin(), showZhuoZiIndexs.end(), currentIndex) != showZhuoZiIndexs.end();
        if (wanted && !view->isShowing()) view->Show();
        if (!wanted && view->isShowing()) view->Hide();
    }
    // The content moves opposite to the page: a page at local x 2160 is reached with the content
    // at -2160. The running tween is killed first, or two tweens would pull the same x to
    // different targets during quick page turns.
    if (engine::RectTransform* page = Page(currentIndex)) {
        move_.Kill();
        move_ = engine::Tweens::LocalMoveX(content.Get(), -page->localPosition().x, kMoveTime);
    }
    IndexUpdate();
}

void ScrollRectTable::MoveRight() {
    // With lockFirstPage the step back stops at index 1, so page 0 cannot be reached again from
    // page 1; otherwise it stops at 0.
    if (currentIndex <= (lockFirstPage ? 1 : 0)) return;
    --currentIndex;
    MoveTo();
    ChangeIndex();
}

void ScrollRectTable::MoveLeft() {
    // The last page is the end; there is no wrap to the first. With 4 pages, index 3 stays where
    // it is.
    if (currentIndex >= PageCount() - 1) return;
    ++currentIndex;
    MoveTo();
    ChangeIndex();
}

// Listeners are told before the buttons are looked at, so a table without buttons still reports
// its page. The fades need both buttons; with just one assigned, neither is touched.
void ScrollRectTable::ChangeIndex() {
    changeIndexMsg.SendMessage();
    changeIndexEvent.Invoke(currentIndex);
    engine::Button* left = leftBtn.Get();
    engine::Button* right = rightBtn.Get();
    if (!left || !right) return;
    MyUGUI::Fade(left->transform(), currentIndex <= 0 ? 0.0f : 1.0f, 0);
    MyUGUI::Fade(right->transform(), currentIndex < PageCount() - 1 ? 1.0f : 0.0f, 0);
}

// Dot i stands for page i, so the order of indexImgs must match that of the pages. Empty entries
// are skipped but still count as a position.
void ScrollRectTable::IndexUpdate() {
    for (size_t i = 0; i < indexImgs.size(); ++i)
        if (engine::Image* dot = indexImgs[i].Get()) dot->SetSprite(static_cast<int>(i) == currentIndex ? lightImg : darkImg);
}

// Rebuilds `items` from the content, lays the pages out in a row and rebuilds the dots if needed.
// currentIndex is kept and the content is not moved.
void ScrollRectTable::Init() {
    items.clear();
    if (engine::RectTransform* box = content.Get())
        for (ScrollRectTableItem* page : box->gameObject()->GetComponentsInChildren<ScrollRectTableItem>()) items.emplace_back(page);
    // With a pitch of 1080 the pages land at x 0, 1080 and 2160, in the order in which they were
    // found.
    const float pitch = PagePitch();
    for (int i = 0; i < PageCount(); ++i)
        if (engine::RectTransform* page = Page(i)) page->SetAnchoredPosition({pitch * static_cast<float>(i), 0});
    // Dots are rebuilt only when their number differs from the page count, so a matching set
    // placed by hand survives a repeated Init.
    if (!items.empty() && static_cast<int>(indexImgs.size()) != PageCount()) {
        engine::RectTransform* holder = indexMarkParent.Get();
        engine::GameObject* dot = indexPrefab.Get();
        if (!holder || !dot) {
            engine::Log::Warning("ScrollRectTable: no dot holder or dot template, dots not built (" + gameObject()->name + ")");
        } else {
            // Runs from the last child down, so the indices still to be visited stay valid if a
            // child leaves the holder at once.
            for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
            indexImgs.clear();
            const engine::Rect area = holder->rect();
            // The dots share the holder's width evenly: 200 units and 4 pages give 50 each, at the
            // holder's full height.
            for (int i = 0; i < PageCount(); ++i) {
                engine::GameObject* copy = GameObjectTools::CreateEntity(dot, holder);
                if (!copy) continue;
                if (auto* rt = dynamic_cast<engine::RectTransform*>(copy->transform()))
                    rt->SetSizeDelta({area.width / static_cast<float>(PageCount()), area.height});
                indexImgs.emplace_back(copy->GetComponentInChildren<engine::Image>(true));
            }
        }
    }
    IndexUpdate();
    ChangeIndex();
}

// Jumps to the last page without a tween, as the starting point for ShowAllItem. Neither the dots
// nor the listeners are updated here.
void ScrollRectTable::ShowAllItemStandBy() {
    if (!HasPages("ShowAllItemStandBy")) return;
    currentIndex = PageCount() - 1;
    if (engine::RectTransform* page = Page(currentIndex)) {
        // A tween still running would drag the content away from the position set below.
        move_.Kill();
        engine::Vector3 p = content.Get()->localPosition();
        content.Get()->SetLocalPosition({-page->localPosition().x, p.y, p.z});
    }
}

// Blocks or restores pointer input for the whole table through a CanvasGroup, added if absent, and
// hides the buttons along with it.
void ScrollRectTable::SetInput(bool on) {
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(on);
    if (engine::Button* b = leftBtn.Get()) b->gameObject()->SetActive(on);
    if (engine::Button* b = rightBtn.Get()) b->gameObject()->SetActive(on);
}

// Plays all pages from the last back to the first by queuing one MoveRight per kMoveTime, with
// input off until the run is over.
void ScrollRectTable::ShowAllItem() {
    if (!HasPages("ShowAllItem")) return;
    SetInput(false);
    ShowAllItemStandBy();
    IndexUpdate();
    engine::Ref<ScrollRectTable> self(this);
    // With 4 pages the steps come at 0, 0.25, 0.5 and 0.75 s. Three of them lead from index 3 to
    // 0, the fourth is stopped by the limit in MoveRight, and input returns at 1 s.
    for (int i = 0; i < PageCount(); ++i)
        MySuperInvoke::Run(kMoveTime * static_cast<float>(i), engine::Action<>::Owned(this, [self] {
            if (ScrollRectTable* s = self.Get()) s->MoveRight();
        }));
    MySuperInvoke::Run(kMoveTime * static_cast<float>(PageCount()), engine::Action<>::Owned(this, [self] {
        if (ScrollRectTable* s = self.Get()) s->SetInput(true);
    }));
}

// ---- ScrollRectTableItem ----

void ScrollRectTableItem::Reflect(engine::TypeBuilder<ScrollRectTableItem>& t) {
    t.Method("DragCheck", &ScrollRectTableItem::DragCheck)
        .Method("MoveRight", &ScrollRectTableItem::MoveRight)
        .Method("MoveLeft", &ScrollRectTableItem::MoveLeft)
        .Method("MoveStart", &ScrollRectTableItem::MoveStart)
        .Method("MoveEnd", &ScrollRectTableItem::MoveEnd);
}

// A table assigned beforehand is kept; otherwise the nearest one above the page is taken. Without
// a table DragCheck does nothing.
void ScrollRectTableItem::Start() {
    if (!scrollRectTable.Get())
        if (engine::Transform* up = transform()->parent())
            scrollRectTable = up->gameObject()->GetComponentInParent<ScrollRectTable>(true);
    onValueChanged.AddListener(engine::Action<engine::Vector2>::Method(this, &ScrollRectTableItem::SaveValue));
}

// Runs on every scroll change of the page, so DragCheck sees a pull while it is still going on.
void ScrollRectTableItem::SaveValue(engine::Vector2 value) {
    value_ = value;
    DragCheck();
}

void ScrollRectTableItem::DragCheck() {
    ScrollRectTable* table = scrollRectTable.Get();
    engine::RectTransform* box = content.Get();
    if (!table || !table->canDragMove || !box) return;
    // The division is between integers: a width of 1084 gives 135, not 135.5. An offset must
    // exceed the limit, so exactly 135 does not turn the page.
    const float t = static_cast<float>(engine::Screen::width() / 8);
    const engine::Vector2 offset = box->offsetMin();
    // Vertical pulls are only logged; turning depends on x alone.
    if (offset.y > t) engine::Log::Info("Up");
    else if (offset.y < -t) engine::Log::Info("Down");
    // Content pulled to the right asks for the previous page, pulled to the left for the next one.
    if (offset.x > t)
        MoveRight();
    else if (offset.x < -t)
        MoveLeft();
}

void ScrollRectTableItem::MoveRight() {
    // DragCheck fires repeatedly during one pull; without this test a single swipe would run
    // through several pages.
    if (isMoving) return;
    engine::Log::Info("Right");
    if (ScrollRectTable* table = scrollRectTable.Get()) table->MoveRight();
    // The block starts even if the table was already at its end and did not turn.
    MoveStart();
}

void ScrollRectTableItem::MoveLeft() {
    if (isMoving) return;
    engine::Log::Info("Left");
    if (ScrollRectTable* table = scrollRectTable.Get()) table->MoveLeft();
    MoveStart();
}

void ScrollRectTableItem::MoveStart() {
    isMoving = true;
    // MoveEnd is called by its name as text, so renaming the method means changing this string and
    // the one in Reflect.
    Invoke("MoveEnd", kMoveBlockTime);
    // Sent after isMoving is set, so a listener that asks this page for another turn is refused.
    moveStartEvent.Invoke();
}

// ---- SampleScrollView ----

void SampleScrollView::Reflect(engine::TypeBuilder<SampleScrollView>& t) {
    t.Method("Init", &SampleScrollView::Init).Method("ToBottom", &SampleScrollView::ToBottom).Method("ToTop", &SampleScrollView::ToTop);
}

// The content is the first child of the scroll rectangle's viewport. It is looked up once and
// again only if the stored reference has become empty.
engine::Transform* SampleScrollView::content() {
    if (!content_.Get())
        if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>())
            if (engine::RectTransform* view = scroll->viewport.Get(); view && view->childCount() > 0) content_ = view->GetChild(0);
    return content_.Get();
}

engine::Scrollbar* SampleScrollView::Bar() {
    auto* scroll = gameObject()->GetComponent<engine::ScrollRect>();
    engine::Scrollbar* bar = scroll ? scroll->verticalScrollbar() : nullptr;
    if (!bar) engine::Log::Warning("SampleScrollView: no vertical scrollbar (" + gameObject()->name + ")");
    return bar;
}

// The list starts invisible and is faded in by ToBottom, which Init schedules and InitWithData
// calls, so the cells are not seen while being built.
void SampleScrollView::Awake() {
    startTime = engine::Mathf::MinValue;
    MyUGUI::FadeImmediate(transform(), 0);
}

// Makes just the empty cell under the content, sized btnWidth by btnHeight; the caller puts the
// item or its copy inside. Null when there is no content.
engine::Transform* SampleScrollView::Wrap(engine::Transform* item) {
    engine::Transform* box = content();
    if (!box) return nullptr;
    engine::GameObject* pack = engine::GameObject::CreateUI("ButtonPack", box);
    pack->transform()->SetLocalScale({1, 1, 1});
    pack->transform()->SetLocalPosition({0, 0, 0});
    static_cast<engine::RectTransform*>(pack->transform())->SetSizeDelta({btnWidth, btnHeight});
    return pack->transform();
}

// Fills the list with copies of dataParent's children and leaves the originals in place. Without
// dataParent the present cells stay and only the delayed ToBottom is set up.
void SampleScrollView::Init() {
    engine::Transform* box = content();
    if (engine::Transform* data = dataParent.Get(); data && box) {
        // DestroyImmediate shortens the child list during the loop, so it must run backwards.
        // Everything under the content goes, including cells made by InitWithData.
        for (int i = box->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(box->GetChild(i)->gameObject());
        for (int i = 0; i < data->childCount(); ++i) {
            engine::Transform* pack = Wrap(data->GetChild(i));
            if (!pack) continue;
            if (engine::GameObject* copy = GameObjectTools::CreateEntity(data->GetChild(i)->gameObject(), pack))
                copy->transform()->SetLocalPosition({0, 0, 0});
        }
    }
    Invoke("ToBottom", 0.01f);
}

// Moves the given items themselves into cells, unlike Init, which copies.
void SampleScrollView::InitWithData(const std::vector<engine::Transform*>& items) {
    for (engine::Transform* item : items) {
        // An item already inside a "ButtonPack" is passed over, so handing in the same items again
        // does not nest cells.
        if (!item || (item->parent() && item->parent()->gameObject()->name == "ButtonPack")) continue;
        engine::Transform* pack = Wrap(item);
        if (!pack) continue;
        item->SetParent(pack, false);
        item->SetLocalPosition({0, 0, 0});
    }
    ToBottom();
}

// The fade-in does not depend on the scrollbar: a list without one still becomes visible.
void SampleScrollView::ToBottom() {
    if (engine::Scrollbar* bar = Bar()) bar->SetValue(0);
    MyUGUI::FadeImmediate(transform(), 1);
}

// Starts at the bottom and lets Update carry the bar to 1 within `duration`.
void SampleScrollView::ToTop() {
    if (engine::Scrollbar* bar = Bar()) bar->SetValue(0);
    startTime = engine::Time::time();
    timedRunning_ = true;
}

void SampleScrollView::Update() {
    const float now = engine::Time::time();
    // The value is set before the end test, so the frame that passes the end still writes 1. The
    // bar is read directly instead of through Bar(), which would log on every frame without one.
    if (timedRunning_) {
        if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>())
            if (engine::Scrollbar* bar = scroll->verticalScrollbar()) bar->SetValue(TimedValue(0, 1, startTime, duration, now));
        if (now > startTime + duration) timedRunning_ = false;
    }
    if (engine::Input::GetMouseButtonUp(0))
        if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) scroll->SetEnabled(true);
}

// ---- SampleScrollView2 ----

void SampleScrollView2::Reflect(engine::TypeBuilder<SampleScrollView2>& t) {
    t.Method("Show", &SampleScrollView2::Show)
        .Method("Hide", &SampleScrollView2::Hide)
        .Method("ToBottom", &SampleScrollView2::ToBottom)
        .Method("ToTop", &SampleScrollView2::ToTop)
        .Method("MoveToBottom", &SampleScrollView2::MoveToBottom)
        .Method("MoveToTop", &SampleScrollView2::MoveToTop)
        .Method("ToCenter", &SampleScrollView2::ToCenter)
        .Method("AddPadding", &SampleScrollView2::AddPadding);
}

engine::ScrollRect* SampleScrollView2::scrollRect() {
    if (!scrollRect_.Get()) scrollRect_ = gameObject()->GetComponent<engine::ScrollRect>();
    return scrollRect_.Get();
}

engine::Transform* SampleScrollView2::content() {
    if (!content_.Get())
        if (engine::ScrollRect* scroll = scrollRect())
            if (engine::RectTransform* view = scroll->viewport.Get(); view && view->childCount() > 0) content_ = view->GetChild(0);
    return content_.Get();
}

// Picks the horizontal bar if the rectangle scrolls horizontally, else the vertical one.
// warnedNoBar_ limits the warning to one per list, as Update can come here every frame.
engine::Scrollbar* SampleScrollView2::scrollbar() {
    if (!scrollbar_.Get())
        if (engine::ScrollRect* scroll = scrollRect())
            scrollbar_ = scroll->horizontal ? scroll->horizontalScrollbar() : scroll->verticalScrollbar();
    engine::Scrollbar* bar = scrollbar_.Get();
    if (!bar && !warnedNoBar_) {
        warnedNoBar_ = true;
        engine::Log::Warning("SampleScrollView2: no scrollbar, scrolls skipped (" + gameObject()->name + ")");
    }
    return bar;
}

void SampleScrollView2::Start() {
    AddPadding();
    engine::Button* top = moveTopBtn.Get();
    engine::Button* bottom = moveBottomBtn.Get();
    // The buttons work as a pair: with only one assigned, neither gets a listener.
    if (top && bottom) {
        engine::Ref<SampleScrollView2> self(this);
        top->onClick.AddListener(engine::Action<>::Owned(this, [self] {
            if (SampleScrollView2* s = self.Get()) s->MoveToTop();
        }));
        bottom->onClick.AddListener(engine::Action<>::Owned(this, [self] {
            if (SampleScrollView2* s = self.Get()) s->MoveToBottom();
        }));
    }
}

void SampleScrollView2::Update() {
    const float now = engine::Time::time();
    if (timedRunning_) {
        // The frame that passes the end still puts the end value, so a scroll always lands.
        SetValue(TimedValue(startValue, endValue, startTime, Down2TopDuration, now));
        if (now > startTime + Down2TopDuration) timedRunning_ = false;
    }
    if (engine::Input::GetMouseButtonUp(0))
        if (engine::ScrollRect* scroll = scrollRect()) scroll->SetEnabled(true);
    engine::Button* top = moveTopBtn.Get();
    engine::Button* bottom = moveBottomBtn.Get();
    if (top && bottom && scrollbar_.Get()) {
        const float v = scrollbar_.Get()->value();
        // Near an end the button leading there is hidden: at 0.97 the top one, at 0.03 the bottom
        // one, and in between both show. SetActive is called only when the state changes.
        if (top->gameObject()->activeSelf() != (v < kTopButtonLimit)) top->gameObject()->SetActive(v < kTopButtonLimit);
        if (bottom->gameObject()->activeSelf() != (v > kBottomButtonLimit)) bottom->gameObject()->SetActive(v > kBottomButtonLimit);
    }
}

void SampleScrollView2::SetValue(float value) {
    if (engine::Scrollbar* bar = scrollbar()) bar->SetValue(value);
}

// A new call replaces a scroll still under way. Without a scrollbar nothing is started.
void SampleScrollView2::StartScroll(float from, float to) {
    if (!scrollbar()) return;
    startValue = from;
    endValue = to;
    startTime = engine::Time::time();
    timedRunning_ = true;
    if (Down2TopDuration <= 0) {  // a timed scroll of no length is at its end at once
        SetValue(to);
        timedRunning_ = false;
    }
}

void SampleScrollView2::MoveToTop() {
    // Starts from the present value, so the list does not jump. The time is the same for any
    // distance.
    if (engine::Scrollbar* bar = scrollbar()) StartScroll(bar->value(), 1);
}

void SampleScrollView2::MoveToBottom() {
    if (engine::Scrollbar* bar = scrollbar()) StartScroll(bar->value(), 0);
}

// Unlike MoveToTop, this first jumps to 0 and so always runs the full way.
void SampleScrollView2::ToTop() {
    SetValue(0);
    StartScroll(0, 1);
}

void SampleScrollView2::ToBottom() {
    SetValue(0);
    MyUGUI::FadeImmediate(transform(), 1);
}

void SampleScrollView2::ToCenter(float value) { SetValue(value); }

void SampleScrollView2::Show() {
    auto* view = gameObject()->GetOrAddComponent<ViewItemDisplay>();
    if (!view->isShowing()) view->Show();
}

// Hide does not add a ViewItemDisplay as Show does; without one there is nothing to hide.
void SampleScrollView2::Hide() {
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>())
        if (view->isShowing()) view->Hide();
}

// Adds to the present height, so each call makes the cells grow again. With padding 5 and a
// minimum of 70, a height of 60 becomes 70, while 80 becomes 85 and then 90 on a second call.
void SampleScrollView2::AddPadding() {
    engine::Transform* box = content();
    if (!box) return;
    for (int i = 0; i < box->childCount(); ++i) {
        auto* cell = dynamic_cast<engine::RectTransform*>(box->GetChild(i));
        if (!cell) continue;
        const engine::Vector2 size = cell->sizeDelta();
        cell->SetSizeDelta({size.x, std::max(size.y + padding, btnHeightMin)});
    }
}

// Sizes the list's dress-up cells (active objects under the content that carry a DressUpDataItem, in
// hierarchy order) to fill the list when they are fewer than it holds.
bool SampleScrollView2::UpdateItemHeight() {
    engine::Transform* box = content();
    if (!box) return false;
    std::vector<engine::RectTransform*> cells;
    for (DressUpDataItem* item : box->gameObject()->GetComponentsInChildren<DressUpDataItem>())
        if (auto* cell = dynamic_cast<engine::RectTransform*>(item->transform())) cells.push_back(cell);
    // Also keeps the share below from being divided by zero cells.
    if (cells.empty()) return false;
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    if (!own) return false;
    bool stretched = false;
    for (engine::RectTransform* cell : cells) {
        const engine::Vector2 size = cell->sizeDelta();
        float h;
        if (autoHeight) {
            // In this mode each cell takes the list's own height and the result stays false.
            h = own->sizeDelta().y;
        } else {
            h = std::max(size.y, btnHeightMin);
            // A list 600 high with 4 cells gives a share of 150: a cell of 70 is stretched to 150,
            // one of 200 keeps its height. With 10 cells the share is 60, below a minimum of 70,
            // so nothing is stretched.
            const float share = own->rect().height / static_cast<float>(cells.size());
            if (h < share) {
                h = share;
                stretched = true;
            }
        }
        cell->SetSizeDelta({size.x, h});
    }
    return stretched;
}
