// The domestic more-games view: a row of top tiles filled from the domestic canvas's top list and a
// scrolling grid of tiles made for its sub list, icons loaded one at a time in fill order, "new"
// marks on a few random tiles. Filled once; `Hide` closes it and destroys it 0.5 s later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "ui/views/ViewItemDisplay.h"

class RecommendedGameListCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(RecommendedGameListCtrl, engine::Behaviour)
public:
    RecommendedGameListCtrl() = default;
    RecommendedGameListCtrl(const RecommendedGameListCtrl& o)
        : engine::Behaviour(o), BGView(o.BGView), scaleView(o.scaleView), backBtn(o.backBtn),
          topViewItems(o.topViewItems), itemPrefab(o.itemPrefab), subViewContent(o.subViewContent),
          ScrollViewContent(o.ScrollViewContent), markNew(o.markNew), IsH(o.IsH) {}

    static engine::Ref<RecommendedGameListCtrl> Instance;

    engine::Ref<ViewItemDisplay> BGView;
    engine::Ref<ViewItemDisplay> scaleView;  // may be empty
    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<RecommendedGameDisplayItem>> topViewItems;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::RectTransform> subViewContent;
    engine::Ref<engine::RectTransform> ScrollViewContent;
    engine::Ref<engine::GameObject> markNew;
    bool isInit = false;
    std::vector<engine::Ref<RecommendedGameDisplayItem>> displayItemList;
    bool IsH = false;
    int imageIndex = 0;
    int chuShiHuaXuHao = 0;

    void Show();
    void TopViewInit();
    void SubViewInit();
    void ShowNextImage();
    void Hide();

    static void Reflect(engine::TypeBuilder<RecommendedGameListCtrl>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool closing_ = false;
};

namespace recommended {
// Up to `count` copies of the mark under the icon holders of tiles at distinct random positions.
void PlaceNewMarks(const std::vector<engine::Ref<RecommendedGameDisplayItem>>& tiles, engine::GameObject* mark, int count);
// The tiles under a node whose objects are active.
std::vector<engine::Ref<RecommendedGameDisplayItem>> ActiveTilesUnder(engine::Transform* node);
// The apps' names of the tiles, joined by ", ", for the log.
std::string NamesOf(const std::vector<engine::Ref<RecommendedGameDisplayItem>>& tiles);
// Loads the icon at `index` of the list and, once it is shown and the fill is still `fill`, the next.
void ShowNextImage(engine::Component* owner, std::vector<engine::Ref<RecommendedGameDisplayItem>>& list, int& index,
                   const int& currentFill);
}  // namespace recommended
