/*
 * Opens, fills and closes the overseas more-games panel. Show takes the app list from the canvas,
 * hides the banner, slides the panel in and calls ShowItem the first time only. ShowItem splits
 * the apps between top tiles and grid copies, then starts the icon chain over displayItemList with
 * the helpers shared with the domestic view. A back click leads to Hide after 0.25 s, and the end
 * of its slide destroys the object and asks the canvas for the banner.
 */
#include "services/apps/RecommendedGameListCtrl_HonorOverseas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/RecommendedGameListCtrl.h"

void RecommendedGameListCtrl_HonorOverseas::Reflect(engine::TypeBuilder<RecommendedGameListCtrl_HonorOverseas>& t) {
    t.Method("Show", &RecommendedGameListCtrl_HonorOverseas::Show)
        .Method("ShowNextImage", &RecommendedGameListCtrl_HonorOverseas::ShowNextImage)
        .Method("Hide", &RecommendedGameListCtrl_HonorOverseas::Hide);
}

void RecommendedGameListCtrl_HonorOverseas::Start() {
    if (engine::Button* b = backBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [this] {
            MySuperInvoke::Run(0.25f, engine::Action<>::Method(this, &RecommendedGameListCtrl_HonorOverseas::Hide));
        }));
}

void RecommendedGameListCtrl_HonorOverseas::Show() {
    Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance();
    const std::vector<engine::JsonNode>* apps = canvas ? canvas->GetAppDataList() : nullptr;
    // Leaves before anything is touched, so without apps the banner stays as it was.
    if (!apps || apps->empty()) return;
    MyADManager::StaticHideBanner();
    if (engine::GameObject* bg = BG.Get()) bg->SetActive(true);
    if (engine::Transform* panel = moveItem.Get()) {
        MyUGUI::FadeWithRay(panel, 1, 0);
        // A slide still running would keep moving the panel after it is placed at the outer mark,
        // so it is stopped first.
        engine::Tweens::Kill(panel);
        if (engine::Transform* out = outScreenPos.Get()) panel->SetPosition(out->position());
        if (engine::Transform* center = centerPos.Get())
            engine::Tweens::Move(panel, center->position(), 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (isInit) return;
    isInit = true;
    ShowItem(*apps);
}

void RecommendedGameListCtrl_HonorOverseas::ShowItem(const std::vector<engine::JsonNode>& apps) {
    engine::RectTransform* grid = subViewContent.Get();
    // Old children go before new copies are made; ActiveTilesUnder later leaves out those still
    // waiting for destruction.
    if (grid) MethodExtensionForTransform::DestoryAllChild(grid);
    const int n = static_cast<int>(apps.size());
    const int t = static_cast<int>(topViewItems.size());
    for (int i = 0; i < n && i < t; ++i) {
        RecommendedGameDisplayItem* tile = topViewItems[static_cast<size_t>(i)].Get();
        // An empty slot still uses up its app, because the grid starts at index t regardless.
        if (!tile) continue;
        tile->SetData(apps[static_cast<size_t>(i)]);
        displayItemList.emplace_back(tile);
    }
    // The grid holds what the top tiles do not, four a row: 11 apps and 4 top tiles leave 7, so
    // 1.75 is rounded up to 2 rows, and the scroll height becomes 270 * 1.32 + 1005 = 1361.4.
    const int rows = static_cast<int>(std::ceil((n - t) * 0.25));
    if (engine::RectTransform* scroll = ScrollViewContent.Get()) {
        scroll->SetSizeDelta({scroll->sizeDelta().x, static_cast<float>(135 * rows) * 1.32f + 1005});
        scroll->SetLocalPosition({0, 0, 0});
    }
    for (int i = t; i < n; ++i) {
        engine::GameObject* copy = engine::Instantiate(itemPrefab.Get(), grid);
        if (!copy) continue;
        auto* tile = copy->GetComponent<RecommendedGameDisplayItem>();
        if (!tile) continue;
        tile->SetData(apps[static_cast<size_t>(i)]);
        displayItemList.emplace_back(tile);
    }
    engine::Log::Info("More games list: " + recommended::NamesOf(displayItemList));
    recommended::PlaceNewMarks(topViewItems, markNew.Get(), 4);
    recommended::PlaceNewMarks(recommended::ActiveTilesUnder(grid), markNew.Get(), 6);
    ++chuShiHuaXuHao;
    imageIndex = 0;
    ShowNextImage();
}

void RecommendedGameListCtrl_HonorOverseas::ShowNextImage() {
    recommended::ShowNextImage(this, displayItemList, imageIndex, chuShiHuaXuHao);
}

void RecommendedGameListCtrl_HonorOverseas::Hide() {
    // A second call, such as from another click during the delay, must not restart the slide or
    // close the view twice.
    if (closing_) return;
    closing_ = true;
    engine::Transform* panel = moveItem.Get();
    // Built once for two paths: it runs at the end of the slide, or at once when the panel or the
    // outer mark is missing and nothing can slide.
    auto closed = engine::Action<>::Owned(this, [this] {
        if (engine::GameObject* bg = BG.Get()) bg->SetActive(false);
        if (engine::Transform* p = moveItem.Get()) MyUGUI::FadeWithRay(p, 0, 0);
        engine::Destroy(gameObject());
        if (Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance()) canvas->ShowBanner();
    });
    engine::Transform* center = centerPos.Get();
    engine::Transform* out = outScreenPos.Get();
    if (!panel || !out) {
        closed();
        return;
    }
    // If the opening slide is still running, it is stopped and the panel jumps to the centre, so
    // the way out starts from the same place each time.
    engine::Tweens::Kill(panel);
    if (center) panel->SetPosition(center->position());
    engine::Tweens::Move(panel, out->position(), 0.5f).SetEase(engine::Ease::OutExpo).OnComplete(std::move(closed));
}
