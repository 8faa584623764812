// The exit dialog of the overseas store channel: asks whether to quit, recommends three apps of the
// overseas canvas's list and opens the more-games view. The back key opens it through the static
// `Instance` (the first dialog created).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/apps/RecommendedGameDisplayItem.h"
#include "ui/views/ViewItemDisplay.h"

class ExitWithRecommendedGame_HonorOverseas : public engine::Behaviour {
    ENGINE_COMPONENT(ExitWithRecommendedGame_HonorOverseas, engine::Behaviour)
public:
    static engine::Ref<ExitWithRecommendedGame_HonorOverseas> Instance;

    engine::Ref<ViewItemDisplay> BGView;
    engine::Ref<ViewItemDisplay> scaleView;
    engine::Ref<engine::Button> backBtn;      // "stay"
    engine::Ref<engine::Button> exitBtn;      // "quit"
    engine::Ref<engine::Button> moreGameBtn;  // opens the more-games view
    std::vector<engine::Ref<RecommendedGameDisplayItem>> displayItems;

    bool isShowing() const;
    void Show();
    void TopViewInit();
    void Hide();

    static void Reflect(engine::TypeBuilder<ExitWithRecommendedGame_HonorOverseas>& t);

protected:
    void Awake() override;
    void Start() override;
};
