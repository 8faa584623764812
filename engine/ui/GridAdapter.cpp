/*
 * Shows a long list of records through a fixed pool of cells. Init sizes the cells and fills the
 * pool; afterwards ResetItems, ScrollTo, Update and LateUpdate lead to Sync, which reads the
 * scroll position, works out the range of records to lay out and rebinds the cells that change.
 * The content's anchored y is the one store of that position, so movement by the ScrollRect and by
 * code meet there. Until Init succeeds, ResetItems only keeps the count and the scroll calls do
 * nothing.
 */
#include "engine/ui/GridAdapter.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void CellViewsHolder::CollectViews() {
    RectTransform* r = root.Get();
    if (!r) return;
    auto* first = r->childCount() > 0 ? dynamic_cast<RectTransform*>(r->GetChild(0)) : nullptr;
    views = first ? first : r;
}

GridAdapter::GridAdapter(const GridAdapter& o)
    : Behaviour(o), scrollRect(o.scrollRect), cellPrefab(o.cellPrefab), columns(o.columns), spacing(o.spacing) {}

GridAdapter::~GridAdapter() = default;

ScrollRect* GridAdapter::Scroll() const {
    if (ScrollRect* s = scrollRect.Get()) return s;
    return GetComponent<ScrollRect>();
}

RectTransform* GridAdapter::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.Get() : nullptr;
}

float GridAdapter::ViewHeight() const {
    ScrollRect* s = Scroll();
    RectTransform* v = s ? s->viewRect() : nullptr;
    return v ? v->rect().height : 0;
}

// The last row has no spacing below it: 10 records in 3 columns make 4 rows, so a row step of 110
// with spacing 10 gives 4 * 110 - 10 = 430.
float GridAdapter::ContentHeight() const {
    if (rowStep_ <= 0 || count_ <= 0) return 0;
    int cols = std::max(columns, 1);
    int rows = (count_ + cols - 1) / cols;
    return rows * rowStep_ - spacing;
}

float GridAdapter::ScrollPosition() const {
    RectTransform* c = Content();
    return c ? c->anchoredPosition().y : 0;
}

float GridAdapter::MaxScrollPosition() const { return std::max(0.0f, ContentHeight() - ViewHeight()); }

void GridAdapter::SetScrollPosition(float y) {
    if (RectTransform* c = Content()) c->SetAnchoredPosition({c->anchoredPosition().x, y});
}

void GridAdapter::Start() { Init(); }

// visible_ points at holders owned by pool_, so both are emptied together. The range of -1 matches
// no real one, so the next Sync with a filled pool cannot return early.
void GridAdapter::DropCells() {
    for (auto& h : pool_)
        if (RectTransform* r = h->root.Get()) DestroyImmediate(r->gameObject());
    pool_.clear();
    visible_.clear();
    firstIndex_ = endIndex_ = -1;
}

void GridAdapter::Init() {
    DropCells();
    initialized_ = false;
    ScrollRect* scroll = Scroll();
    RectTransform* content = Content();
    RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    GameObject* prefab = cellPrefab.Get();
    auto* prefabRect = prefab ? dynamic_cast<RectTransform*>(prefab->transform()) : nullptr;
    if (!content || !view || !prefabRect) {
        Log::Warning("GridAdapter on " + gameObject()->name + ": no scroll rectangle, content or cell template");
        return;
    }
    int cols = std::max(columns, 1);
    float viewW = view->rect().width;
    cellSize_ = {std::max(1.0f, (viewW - spacing * (cols - 1)) / cols),
                 std::max(1.0f, LayoutElement::PreferredSize(prefabRect).y)};
    rowStep_ = cellSize_.y + spacing;
    // One row more than the rounded-up fit, because a scrolled view can cut a row at both ends: a
    // height of 300 with a step of 110 gives 3 + 1 = 4 rows.
    int rows = static_cast<int>(std::ceil(view->rect().height / rowStep_)) + 1;
    size_t poolSize = static_cast<size_t>(rows * cols);
    pool_.reserve(poolSize);
    visible_.reserve(poolSize);
    for (size_t i = 0; i < poolSize; ++i) {
        GameObject* cell = Instantiate(prefab, content, false);
        cell->SetActive(false);
        auto h = CreateViewsHolder();
        h->root = dynamic_cast<RectTransform*>(cell->transform());
        h->CollectViews();
        pool_.push_back(std::move(h));
    }
    // Hung by its top edge from its parent's top, the content has its full height in sizeDelta.y
    // and the distance scrolled in anchoredPosition.y, as the rest of the class assumes.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, ContentHeight()});
    initialized_ = true;
    SetScrollPosition(std::clamp(ScrollPosition(), 0.0f, MaxScrollPosition()));
    Sync(true);
}

void GridAdapter::ResetItems(int count, bool contentEndEdgeStationary, bool keepVelocity) {
    // Measured before count_ changes, since ContentHeight depends on it. Content of 1000 scrolled
    // to 200 is 800 from its end; if it grows to 1500, the position becomes 700.
    float fromEnd = ContentHeight() - ScrollPosition();
    count_ = std::max(count, 0);
    if (!initialized_) return;
    if (RectTransform* c = Content()) c->SetSizeDelta({c->sizeDelta().x, ContentHeight()});
    float y = contentEndEdgeStationary ? ContentHeight() - fromEnd : ScrollPosition();
    SetScrollPosition(std::clamp(y, 0.0f, MaxScrollPosition()));
    if (!keepVelocity)
        if (ScrollRect* s = Scroll()) s->StopMovement();
    Sync(true);
}

void GridAdapter::Refresh(bool contentEndEdgeStationary, bool keepVelocity) {
    ResetItems(count_, contentEndEdgeStationary, keepVelocity);
}

// The scroll position that puts the row's pivot point at the wanted fraction of the view: a row at
// 550, 100 high, with pivot and offset 0.5 in a view of 300 gives 550 + 50 - 150 = 450. It can lie
// outside the content, so callers clamp it.
static float TargetOf(float rowTop, float cellH, float viewH, float offset, float pivot) {
    return rowTop + pivot * cellH - offset * viewH;
}

void GridAdapter::ScrollTo(int itemIndex, float normalizedOffsetFromViewStart, float normalizedPositionOfItemPivot) {
    if (!initialized_ || count_ <= 0) return;
    smooth_.active = false;
    int i = std::clamp(itemIndex, 0, count_ - 1);
    float rowTop = static_cast<float>(i / std::max(columns, 1)) * rowStep_;
    float y = TargetOf(rowTop, cellSize_.y, ViewHeight(), normalizedOffsetFromViewStart, normalizedPositionOfItemPivot);
    SetScrollPosition(std::clamp(y, 0.0f, MaxScrollPosition()));
    if (ScrollRect* s = Scroll()) s->StopMovement();
    Sync(false);
}

// Only records the movement; Update carries it out. The target is worked out once, from the count
// and sizes at this moment.
bool GridAdapter::SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewStart,
                                 float normalizedPositionOfItemPivot, std::function<bool(float)> onProgress,
                                 bool overrideCurrentScrollingAnimation) {
    if (!initialized_ || count_ <= 0) return false;
    if (smooth_.active && !overrideCurrentScrollingAnimation) return false;
    int i = std::clamp(itemIndex, 0, count_ - 1);
    float rowTop = static_cast<float>(i / std::max(columns, 1)) * rowStep_;
    float y = TargetOf(rowTop, cellSize_.y, ViewHeight(), normalizedOffsetFromViewStart, normalizedPositionOfItemPivot);
    smooth_.active = true;
    smooth_.from = ScrollPosition();
    smooth_.to = std::clamp(y, 0.0f, MaxScrollPosition());
    smooth_.duration = duration;
    smooth_.elapsed = 0;
    smooth_.onProgress = std::move(onProgress);
    return true;
}

void GridAdapter::Update() {
    if (!smooth_.active || !initialized_) return;
    smooth_.elapsed += Engine::Get().deltaTime();
    float t = smooth_.duration > 0 ? std::min(1.0f, smooth_.elapsed / smooth_.duration) : 1.0f;
    // Slow at both ends: t = 0.25 gives about 0.16, t = 0.5 gives 0.5. A duration of zero or less
    // arrives in a single step.
    float eased = t * t * (3 - 2 * t);
    SetScrollPosition(smooth_.from + (smooth_.to - smooth_.from) * eased);
    if (ScrollRect* s = Scroll()) s->StopMovement();
    if (t >= 1) smooth_.active = false;
    // The callback gets the linear t, not the eased share, and runs after the content has moved.
    if (smooth_.onProgress && !smooth_.onProgress(t)) smooth_.active = false;
    Sync(false);
}

// Picks up movement made outside this class, such as by the ScrollRect; Sync returns early while
// the range is unchanged.
void GridAdapter::LateUpdate() {
    if (initialized_) Sync(false);
}

void GridAdapter::Sync(bool rebindAll) {
    if (pool_.empty()) return;
    int cols = std::max(columns, 1);
    int poolSize = static_cast<int>(pool_.size());
    float s = std::clamp(ScrollPosition(), 0.0f, MaxScrollPosition());
    int firstRow = std::max(0, static_cast<int>(std::floor(s / rowStep_)));
    // With 3 columns, 12 cells and a step of 110, position 250 starts at row 2 and covers records
    // 6 up to but not including 18.
    int first = std::min(firstRow * cols, count_);
    int end = std::min(count_, first + poolSize);
    if (!rebindAll && first == firstIndex_ && end == endIndex_) return;
    firstIndex_ = first;
    endIndex_ = end;
    // Slot i % poolSize holds record i; a cell that moves to another record stays active, so a
    // steady scroll switches nothing on or off.
    visible_.clear();
    for (int i = first; i < end; ++i) {
        CellViewsHolder& h = *pool_[static_cast<size_t>(i % poolSize)];
        RectTransform* r = h.root.Get();
        if (!r) continue;
        visible_.push_back(&h);
        if (h.ItemIndex == i && !rebindAll) continue;
        int row = i / cols, col = i % cols;
        Vector2 p = r->pivot();
        r->SetAnchors({0, 1}, {0, 1});
        r->SetSizeDelta(cellSize_);
        // The anchored position is that of the cell's pivot, and y grows upwards: row 2 with step
        // 110, height 100 and pivot 0.5 lies at -220 - 50 = -270.
        r->SetAnchoredPosition({col * (cellSize_.x + spacing) + cellSize_.x * p.x,
                                -row * rowStep_ - cellSize_.y * (1 - p.y)});
        if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
        // Set before the call below, which reads the index to know what to show.
        h.ItemIndex = i;
        UpdateCellViewsHolder(h);
    }
    const int used = end - first;
    for (int k = 0; k < poolSize; ++k) {
        // Used slots start at first % poolSize and may wrap round. With 12 slots and records 18 to
        // 20, slot 8 is 2 past the start and stays, slot 9 is 3 past it and is freed.
        if (((k - first % poolSize) + poolSize) % poolSize < used) continue;
        CellViewsHolder& h = *pool_[static_cast<size_t>(k)];
        // Forgetting the record makes Sync place, activate and bind the cell again if the same
        // record returns.
        h.ItemIndex = -1;
        if (RectTransform* r = h.root.Get(); r && r->gameObject()->activeSelf()) r->gameObject()->SetActive(false);
    }
}

CellViewsHolder* GridAdapter::GetCellViewsHolder(int n) const {
    return n >= 0 && n < VisibleCellCount() ? visible_[static_cast<size_t>(n)] : nullptr;
}

CellViewsHolder* GridAdapter::GetCellViewsHolderIfVisible(int itemIndex) const {
    for (CellViewsHolder* h : visible_)
        if (h->ItemIndex == itemIndex) return h;
    return nullptr;
}

}  // namespace engine
