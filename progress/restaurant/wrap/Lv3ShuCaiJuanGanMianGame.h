// Rolling the dough flat: the pin is offered with the bar at zero (this step's own bar, else the
// shared one, which is then kept). Its hint shows exactly while the pin is not held. The step ends
// 1 s after the pin has reached its last target.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;
class ProgressBar;

class Lv3ShuCaiJuanGanMianGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ShuCaiJuanGanMianGame, Lv3RecipeStep)
public:
    Lv3ShuCaiJuanGanMianGame() = default;
    Lv3ShuCaiJuanGanMianGame(const Lv3ShuCaiJuanGanMianGame&) = default;

    static constexpr float kFinishDelay = 1.0f;

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<DragItem> dragItem;
    engine::Ref<engine::Transform> dragItemGuide;

    void Play() override;
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3ShuCaiJuanGanMianGame>& t);

protected:
    void Start() override;

private:
    void PinDone();
};
