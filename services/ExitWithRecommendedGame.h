// The exit dialog of the domestic store channel: asks whether to quit and recommends three of the
// maker's other apps. The back key opens it through the static `Instance` (the first dialog created).
// Every `Show` fetches list 1 anew and fills the tiles from the apps that are not installed once the
// reply lands; a new `Show` or `Hide` stops the running fetch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonNode.h"
#include "engine/ui/Button.h"
#include "services/apps/HttpPostAndGet.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "ui/views/ViewItemDisplay.h"

class ExitWithRecommendedGame : public engine::Behaviour {
    ENGINE_COMPONENT(ExitWithRecommendedGame, engine::Behaviour)
public:
    ExitWithRecommendedGame() = default;
    ExitWithRecommendedGame(const ExitWithRecommendedGame& o)
        : engine::Behaviour(o), BGView(o.BGView), scaleView(o.scaleView), backBtn(o.backBtn), exitBtn(o.exitBtn),
          displayItems(o.displayItems) {}

    static engine::Ref<ExitWithRecommendedGame> Instance;

    engine::Ref<ViewItemDisplay> BGView;
    engine::Ref<ViewItemDisplay> scaleView;
    engine::Ref<engine::Button> backBtn;  // "stay"
    engine::Ref<engine::Button> exitBtn;  // "quit"
    std::vector<engine::Ref<RecommendedGameDisplayItem>> displayItems;
    std::vector<engine::JsonNode> appInfoList;  // the pool of the last good reply

    bool isShowing() const;
    void Show();
    void TopViewInit();
    void Hide();

    static void Reflect(engine::TypeBuilder<ExitWithRecommendedGame>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopFetch();
    engine::CoroutineHandle fetch_;
    HttpReplyPtr reply_;
};
