// The overseas more-games view: a panel that slides in over a background, top tiles and a grid of
// tiles filled from the overseas canvas's app list, icons loaded one at a time, "new" marks on a few
// random tiles. Does not open without apps; filled once; `Hide` slides it out and destroys it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonNode.h"
#include "engine/ui/Button.h"
#include "services/apps/RecommendedGameDisplayItem.h"

class RecommendedGameListCtrl_HonorOverseas : public engine::Behaviour {
    ENGINE_COMPONENT(RecommendedGameListCtrl_HonorOverseas, engine::Behaviour)
public:
    RecommendedGameListCtrl_HonorOverseas() = default;
    RecommendedGameListCtrl_HonorOverseas(const RecommendedGameListCtrl_HonorOverseas& o)
        : engine::Behaviour(o), backBtn(o.backBtn), topViewItems(o.topViewItems), itemPrefab(o.itemPrefab),
          subViewContent(o.subViewContent), ScrollViewContent(o.ScrollViewContent), markNew(o.markNew), BG(o.BG),
          moveItem(o.moveItem), centerPos(o.centerPos), outScreenPos(o.outScreenPos), rightPos(o.rightPos) {}

    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<RecommendedGameDisplayItem>> topViewItems;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::RectTransform> subViewContent;
    engine::Ref<engine::RectTransform> ScrollViewContent;
    engine::Ref<engine::GameObject> markNew;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::Transform> moveItem;
    engine::Ref<engine::Transform> centerPos;
    engine::Ref<engine::Transform> outScreenPos;
    engine::Ref<engine::Transform> rightPos;  // not used
    bool isInit = false;
    std::vector<engine::Ref<RecommendedGameDisplayItem>> displayItemList;
    int imageIndex = 0;
    int chuShiHuaXuHao = 0;

    void Show();
    void ShowItem(const std::vector<engine::JsonNode>& apps);
    void ShowNextImage();
    void Hide();

    static void Reflect(engine::TypeBuilder<RecommendedGameListCtrl_HonorOverseas>& t);

protected:
    void Start() override;

private:
    bool closing_ = false;
};
