// A recycling grid over a ScrollRect: `count` records laid out in `columns` columns from the top of
// the scroll rectangle's content, of which only the cells in view plus one row exist. Each cell is a
// copy of `cellPrefab` held by a CellViewsHolder; as the content scrolls, the rows that leave the view
// are reused for the rows that enter it and rebound by item index (UpdateCellViewsHolder). A cell's
// size: the view's width shared by the columns (less `spacing`) by the template's preferred height
// (its LayoutElement, else its rectangle's height), read when the grid is (re-)initialised.
//
// Scrolling is measured from the top: position 0 shows the first row, the content's anchored y is the
// distance scrolled. ScrollTo places an item's pivot point (0 its top, 1 its bottom) at a fraction of
// the view's height from the view's top, held within the content; SmoothScrollTo goes there over a
// duration (eased in and out, scaled time), refused while another runs unless told to replace it.
// Records live outside the grid (SimpleListHolder keeps a list and tells the grid its count).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class ScrollRect;

// The views of one cell: `root` is the cell (the template's copy), `views` its first child (the cell
// itself when it has none); ItemIndex the record shown, -1 while unbound.
class CellViewsHolder {
public:
    virtual ~CellViewsHolder() = default;
    Ref<RectTransform> root;
    Ref<RectTransform> views;
    int ItemIndex = -1;
    // Finds the cell's views once, after the cell is made; overrides call the base first.
    virtual void CollectViews();
};

class GridAdapter : public Behaviour {
    ENGINE_COMPONENT(GridAdapter, Behaviour)
public:
    GridAdapter() = default;
    // Copies the settings; the copy builds its own cells.
    GridAdapter(const GridAdapter& o);
    ~GridAdapter() override;

    Ref<ScrollRect> scrollRect;  // unset: the ScrollRect on the adapter's object
    Ref<GameObject> cellPrefab;
    int columns = 1;
    float spacing = 0;

    bool IsInitialized() const { return initialized_; }
    // (Re-)initialises: drops the cells and builds the pool for the view's and the template's size.
    void Init();
    int GetItemsCount() const { return count_; }
    // A new number of records: every cell is rebound. With contentEndEdgeStationary the distance
    // scrolled from the content's end stays; without keepVelocity the scroll rectangle stops moving.
    void ResetItems(int count, bool contentEndEdgeStationary = false, bool keepVelocity = false);
    // Rebinds every cell in view (the count stays).
    void Refresh(bool contentEndEdgeStationary = false, bool keepVelocity = false);
    void ScrollTo(int itemIndex, float normalizedOffsetFromViewStart = 0, float normalizedPositionOfItemPivot = 0);
    // False (and nothing changes) while a smooth scroll runs and override is not asked for.
    // onProgress gets the share done (0..1] each step; false from it stops the scroll there.
    bool SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewStart = 0,
                        float normalizedPositionOfItemPivot = 0, std::function<bool(float)> onProgress = {},
                        bool overrideCurrentScrollingAnimation = false);
    bool IsSmoothScrolling() const { return smooth_.active; }
    void CancelSmoothScroll() { smooth_.active = false; }

    // Distance scrolled from the top, and its largest value.
    float ScrollPosition() const;
    float MaxScrollPosition() const;
    Vector2 cellSize() const { return cellSize_; }
    // The cells now laid out (bound to a record), in item order.
    int VisibleCellCount() const { return static_cast<int>(visible_.size()); }
    CellViewsHolder* GetCellViewsHolder(int n) const;
    CellViewsHolder* GetCellViewsHolderIfVisible(int itemIndex) const;
    // Cells made so far (the pool).
    int PoolSize() const { return static_cast<int>(pool_.size()); }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The holder of a new cell (derived grids return their own kind).
    virtual std::unique_ptr<CellViewsHolder> CreateViewsHolder() { return std::make_unique<CellViewsHolder>(); }
    // Shows the record of h.ItemIndex in the cell.
    virtual void UpdateCellViewsHolder(CellViewsHolder& h) { (void)h; }

private:
    ScrollRect* Scroll() const;
    RectTransform* Content() const;
    float ViewHeight() const;
    float ContentHeight() const;
    void SetScrollPosition(float y);
    // Lays out the cells for the current scroll position; `rebindAll` rebinds cells that keep their
    // item too.
    void Sync(bool rebindAll);
    void DropCells();

    struct Smooth {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        std::function<bool(float)> onProgress;
    };

    bool initialized_ = false;
    int count_ = 0;
    Vector2 cellSize_;
    float rowStep_ = 0;
    std::vector<std::unique_ptr<CellViewsHolder>> pool_;  // slot = item index % pool size
    std::vector<CellViewsHolder*> visible_;
    int firstIndex_ = -1, endIndex_ = -1;
    Smooth smooth_;
};

// Records of a grid: changes through it tell the adapter the new count.
template <class T>
class SimpleListHolder {
public:
    explicit SimpleListHolder(GridAdapter* adapter, bool keepVelocityOnCountChange = false)
        : adapter_(adapter), keepVelocity_(keepVelocityOnCountChange) {}

    std::vector<T> List;

    int Count() const { return static_cast<int>(List.size()); }
    T& operator[](int i) { return List[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return List[static_cast<size_t>(i)]; }

    void ResetItems(std::vector<T> items, bool contentEndEdgeStationary = false) {
        List = std::move(items);
        NotifyListChangedExternally(contentEndEdgeStationary);
    }
    // Index held within 0..Count.
    void InsertItems(int index, const std::vector<T>& items, bool contentEndEdgeStationary = false) {
        index = std::clamp(index, 0, Count());
        List.insert(List.begin() + index, items.begin(), items.end());
        NotifyListChangedExternally(contentEndEdgeStationary);
    }
    // The part of index .. index + count that lies in the list.
    void RemoveItems(int index, int count, bool contentEndEdgeStationary = false) {
        int from = std::clamp(index, 0, Count());
        int to = std::clamp(index + std::max(count, 0), from, Count());
        List.erase(List.begin() + from, List.begin() + to);
        NotifyListChangedExternally(contentEndEdgeStationary);
    }
    void NotifyListChangedExternally(bool contentEndEdgeStationary = false) {
        if (GridAdapter* a = adapter_.Get()) a->ResetItems(Count(), contentEndEdgeStationary, keepVelocity_);
    }

private:
    Ref<GridAdapter> adapter_;
    bool keepVelocity_;
};

}  // namespace engine
