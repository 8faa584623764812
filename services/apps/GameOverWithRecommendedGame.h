// The domestic game-over panel: a few tiles of the maker's other apps that the ad manager shows in
// place of some interstitials. Every `Show` fetches list 1 anew and fills the tiles with a random pick
// of the apps that are not installed once the reply lands; a new `Show` or `Hide` stops the fetch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "services/apps/HttpPostAndGet.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "ui/views/ViewItemDisplay.h"

class GameOverWithRecommendedGame : public engine::Behaviour {
    ENGINE_COMPONENT(GameOverWithRecommendedGame, engine::Behaviour)
public:
    GameOverWithRecommendedGame() = default;
    GameOverWithRecommendedGame(const GameOverWithRecommendedGame& o)
        : engine::Behaviour(o), BGView(o.BGView), scaleView(o.scaleView), backBtn(o.backBtn),
          displayItems(o.displayItems), closeEvent(o.closeEvent) {}

    static engine::Ref<GameOverWithRecommendedGame> Instance;

    engine::Ref<ViewItemDisplay> BGView;
    engine::Ref<ViewItemDisplay> scaleView;
    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<RecommendedGameDisplayItem>> displayItems;
    engine::Event<> closeEvent;

    void Show();
    void TopViewInit();
    void Hide();

    static void Reflect(engine::TypeBuilder<GameOverWithRecommendedGame>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopFetch();
    engine::CoroutineHandle fetch_;
    HttpReplyPtr reply_;
};
