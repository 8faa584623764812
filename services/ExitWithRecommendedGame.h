// The exit dialog of the domestic store channel: asks whether to quit and recommends the maker's
// other apps. The back key opens it through the static `Instance` (the first dialog created).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ExitWithRecommendedGame : public engine::Behaviour {
    ENGINE_COMPONENT(ExitWithRecommendedGame, engine::Behaviour)
public:
    static engine::Ref<ExitWithRecommendedGame> Instance;

    // The dark background and the dialog panel: objects whose show/hide component takes "Show".
    engine::Ref<engine::GameObject> BGView;
    engine::Ref<engine::GameObject> scaleView;

    // Shows the background and the panel and hides the banner.
    void Show();

    static void Reflect(engine::TypeBuilder<ExitWithRecommendedGame>& t) { t.Method("Show", &ExitWithRecommendedGame::Show); }

protected:
    void Awake() override;
};
