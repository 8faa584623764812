/*
 * Fills and runs the more-games view, and holds the tile helpers that the overseas view also
 * calls. The first Show runs TopViewInit, which goes on to SubViewInit, which starts the icon
 * chain; later calls only show the two view parts again. Both fill steps append to
 * displayItemList, and the chain walks that list through imageIndex, with chuShiHuaXuHao telling
 * one fill from the next. Hide schedules the destruction, and OnDestroy then asks for the banner.
 */
#include "services/apps/RecommendedGameListCtrl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor.h"

engine::Ref<RecommendedGameListCtrl> RecommendedGameListCtrl::Instance;

namespace recommended {

void PlaceNewMarks(const std::vector<engine::Ref<RecommendedGameDisplayItem>>& tiles, engine::GameObject* mark, int count) {
    if (!mark) return;
    for (const auto& tile : ArrayTools::GetRandomItem(tiles, count)) {
        RecommendedGameDisplayItem* item = tile.Get();
        if (!item) continue;
        // A tile without an icon holder gets the mark on its own transform instead.
        engine::GameObject* holder = item->imagePack.Get();
        GameObjectTools::CreateEntity(mark, holder ? holder->transform() : item->transform());
    }
}

std::vector<engine::Ref<RecommendedGameDisplayItem>> ActiveTilesUnder(engine::Transform* node) {
    std::vector<engine::Ref<RecommendedGameDisplayItem>> out;
    if (!node) return out;
    for (int i = 0; i < node->childCount(); ++i) {
        engine::GameObject* child = node->GetChild(i)->gameObject();
        // A child already marked for destruction can still hang under the node, so it is filtered
        // out; otherwise a mark could land on a tile that is about to vanish.
        if (!child->activeSelf() || child->IsDestroyPending()) continue;
        if (auto* tile = child->GetComponent<RecommendedGameDisplayItem>()) out.emplace_back(tile);
    }
    return out;
}

std::string NamesOf(const std::vector<engine::Ref<RecommendedGameDisplayItem>>& tiles) {
    std::string out;
    for (const auto& tile : tiles) {
        const RecommendedGameDisplayItem* t = tile.Get();
        if (!t || !t->txt) continue;
        // The separator depends on the text so far, not on the position, so a skipped tile leaves
        // no stray comma: "A", an empty reference and "B" give "A, B".
        out += (out.empty() ? "" : ", ") + t->txt->text();
    }
    return out;
}

// The callback keeps references to the list, the index and the fill counter, so callers must pass
// fields that live as long as the owner, never locals.
void ShowNextImage(engine::Component* owner, std::vector<engine::Ref<RecommendedGameDisplayItem>>& list, int& index,
                   const int& currentFill) {
    while (index < static_cast<int>(list.size())) {
        RecommendedGameDisplayItem* tile = list[static_cast<size_t>(index)].Get();
        if (!tile) {
            ++index;  // a tile destroyed meanwhile is passed over
            continue;
        }
        // The copy freezes the fill number for this load, while currentFill stays live. If a load
        // starts in fill 1 and a new fill raises the counter to 2, the late callback sees 1
        // against 2 and stops, so it cannot advance the index of the new chain.
        const int fill = currentFill;
        tile->ShowImageWithAnim(engine::Action<>::Owned(owner, [owner, &list, &index, &currentFill, fill] {
            if (fill != currentFill) return;
            ++index;
            ShowNextImage(owner, list, index, currentFill);
        }));
        // Only one load is started per call; the callback resumes the walk at the next index.
        return;
    }
}

}  // namespace recommended

void RecommendedGameListCtrl::Reflect(engine::TypeBuilder<RecommendedGameListCtrl>& t) {
    t.Method("Show", &RecommendedGameListCtrl::Show)
        .Method("Test", &RecommendedGameListCtrl::Show)
        .Method("TopViewInit", &RecommendedGameListCtrl::TopViewInit)
        .Method("SubViewInit", &RecommendedGameListCtrl::SubViewInit)
        .Method("ShowNextImage", &RecommendedGameListCtrl::ShowNextImage)
        .Method("Hide", &RecommendedGameListCtrl::Hide);
}

void RecommendedGameListCtrl::Awake() {
    // The first view to wake keeps the slot; a later one does not replace it while the reference
    // holds.
    if (!Instance) Instance = this;
}

void RecommendedGameListCtrl::Start() {
    if (engine::Button* b = backBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &RecommendedGameListCtrl::Hide));
}

// Only Hide sets closing_, so a view destroyed in another way does not ask for the banner. The
// delayed lambda captures nothing because this object is gone when it runs.
void RecommendedGameListCtrl::OnDestroy() {
    // The banner comes back 0.1 s after the closed view is gone, also when a scene load came between.
    if (closing_) MySuperInvoke::Run(0.1f, [] { MyADManager::StaticShowBanner(); });
}

void RecommendedGameListCtrl::Show() {
    if (ViewItemDisplay* bg = BGView.Get()) bg->Show();
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Show();
    if (isInit) return;
    isInit = true;
    TopViewInit();
}

void RecommendedGameListCtrl::TopViewInit() {
    Canvas_Start_Honor* canvas = Canvas_Start_Honor::Instance();
    if (!canvas) {
        engine::Log::Info("获取数据失败");
        return;
    }
    const auto& list = canvas->topAppDataList;
    // Records and tiles pair up by position until the shorter list ends: 5 records and 4 tiles
    // fill 4. An empty slot uses up its record, which is not moved to the next tile.
    for (size_t i = 0; i < list.size() && i < topViewItems.size(); ++i) {
        RecommendedGameDisplayItem* tile = topViewItems[i].Get();
        if (!tile) continue;
        tile->SetData2(list[i]);
        displayItemList.emplace_back(tile);
    }
    // Runs after the top tiles are listed, so their icons load before those of the grid.
    SubViewInit();
}

void RecommendedGameListCtrl::SubViewInit() {
    Canvas_Start_Honor* canvas = Canvas_Start_Honor::Instance();
    if (!canvas) {
        engine::Log::Info("获取数据失败");
        return;
    }
    const auto& list = canvas->subAppDataList;
    const int n = static_cast<int>(list.size());
    int gridHeight = 0;
    float extra = 0;
    if (IsH) {
        // Six tiles a row, with the integer division rounding up: 13 apps give 18 / 6 = 3 rows, a
        // grid height of 525 and a scroll height of 525 + 589 = 1114.
        gridHeight = (n + 5) / 6 * 175;
        extra = 589;
    } else {
        // Four tiles a row: 9 apps give 2.25, rounded up to 3 rows, and 3 * 251.4 = 754.2 is
        // rounded to 754.
        const int rows = static_cast<int>(std::ceil(n * 0.25));
        gridHeight = static_cast<int>(std::lround(rows * 251.4));
        extra = 1200;
    }
    engine::RectTransform* grid = subViewContent.Get();
    if (grid) {
        grid->SetSizeDelta({grid->sizeDelta().x, static_cast<float>(gridHeight)});
        // The offset follows the height in whole units: a height of 525 puts the grid at -262.
        grid->SetAnchoredPosition({0, static_cast<float>(-(gridHeight / 2))});
    }
    if (engine::RectTransform* scroll = ScrollViewContent.Get())
        scroll->SetSizeDelta({scroll->sizeDelta().x, gridHeight + extra});
    for (const engine::JsonNode& record : list) {
        engine::GameObject* copy = engine::Instantiate(itemPrefab.Get(), grid);
        if (!copy) continue;
        auto* tile = copy->GetComponent<RecommendedGameDisplayItem>();
        if (!tile) continue;
        tile->SetData2(record);
        displayItemList.emplace_back(tile);
        if (IsH) copy->transform()->SetLocalScale({0.667f, 0.667f, 0.667f});
    }
    engine::Log::Info("More games list: " + recommended::NamesOf(displayItemList));
    // The new number and the reset index must be in place before the chain starts, since each load
    // remembers the number it began under.
    ++chuShiHuaXuHao;
    imageIndex = 0;
    ShowNextImage();
    recommended::PlaceNewMarks(topViewItems, markNew.Get(), 4);
    // Drawn after the copies exist and apart from the top tiles, so each group gets its own share
    // of marks. A null grid yields an empty list here.
    recommended::PlaceNewMarks(recommended::ActiveTilesUnder(grid), markNew.Get(), 6);
}

void RecommendedGameListCtrl::ShowNextImage() { recommended::ShowNextImage(this, displayItemList, imageIndex, chuShiHuaXuHao); }

void RecommendedGameListCtrl::Hide() {
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Hide();
    if (ViewItemDisplay* bg = BGView.Get()) bg->Hide();
    // Repeated calls still hide both parts, but the destruction is scheduled once.
    if (closing_) return;
    closing_ = true;
    engine::Destroy(gameObject(), 0.5f);
}
